#pragma once
// The game's preference store: typed values by key in one SQLite file. Every set is
// committed before it returns, and a damaged file is moved aside, never deleted.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefBatch;  // engine/storage/PrefBatch.h

enum class PrefType { None, Int, Float, String };

// What a write that has returned is guaranteed to survive.
enum class PrefDurability {
    // WAL with synchronous=NORMAL: the commit is in the kernel before the set returns,
    // so a killed or crashed game loses nothing; a power cut may undo the last few
    // writes but never corrupts the file. The default: ~7 µs a set, against ~150 µs
    // for an fsync on every set.
    ProcessKill,
    // WAL with synchronous=FULL: the log is fsynced on every commit.
    PowerLoss,
};

class PrefStore {
public:
    // Opens or creates the store at `path`. A file whose contents are damaged (not a
    // database, failing its quick check, or laid out differently) is renamed to
    // "<name>.corrupt-<YYYYMMDD-HHMMSS>" together with its -wal/-shm files, with one log
    // line, and a fresh store takes its place. A file that cannot be reached (missing
    // folder, no permission, held by another running copy of the game) is left alone:
    // one log line and nothing returned. The store holds its file exclusively while open.
    static std::optional<PrefStore> Open(const std::filesystem::path& path,
                                         PrefDurability durability = PrefDurability::ProcessKill);
    // A store that lives in memory only, with the same rules as a file.
    static std::optional<PrefStore> OpenInMemory();

    PrefStore(PrefStore&&) noexcept;
    PrefStore& operator=(PrefStore&&) noexcept;
    ~PrefStore();

    // Reads give the default when the key is missing or holds another type: an int
    // read as a string is a missing string.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    PrefType TypeOf(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> AllKeys() const;  // in byte order

    // A set replaces the key's value and type. True once committed; a failure is
    // logged with the key and the file.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Every write of the batch in one transaction, committed (with the store's
    // durability) before it returns: true when all of them landed. On a failure nothing
    // of the batch is kept and the failure is logged with the key and the file.
    bool Apply(const PrefBatch& batch);

    struct Impl;  // the connection and its statements, opaque here

private:
    explicit PrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
