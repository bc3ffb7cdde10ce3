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

// Our stores carry SQLite's application id ("BNDY") and the layout's version, so that
// another program's database is never taken for one.
inline constexpr int kPrefStoreApplicationId = 0x424E4459;
inline constexpr int kPrefStoreSchemaVersion = 1;

class PrefStore {
public:
    // Opens or creates the store at `path`. A file that is not our store (not a
    // database, failing its quick check, another program's database, or ours replayed
    // with another database's log) is renamed to "<name>.corrupt-<YYYYMMDD-HHMMSS>"
    // together with its -wal/-shm files, with one log line; when the file alone, without
    // its log, is still our store that is what opens, else a fresh store.
    //
    // A store that can be read but not written (the file or its folder read-only) opens
    // as a copy in memory: ReadOnly() is true and nothing reaches the file. A file that
    // cannot be used at all (a folder in its place, a folder that cannot hold it, held
    // by another program, made by a newer version) is left alone: one log line, nothing
    // returned. Either way `problem` receives a plain sentence saying what is wrong and
    // where, for the player. The store holds its file exclusively while open.
    static std::optional<PrefStore> Open(const std::filesystem::path& path,
                                         PrefDurability durability = PrefDurability::ProcessKill,
                                         std::string* problem = nullptr);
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
    // A copy in memory of a file that could not be written (see Open).
    bool ReadOnly() const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> AllKeys() const;  // in byte order

    // A set replaces the key's value and type. True once committed; on a failure (a full
    // disk) LastError() says why and the caller decides what to log.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Every write of the batch in one transaction, committed (with the store's
    // durability) before it returns: true when all of them landed. On a failure nothing
    // of the batch is kept, and LastError() says why.
    bool Apply(const PrefBatch& batch);
    std::string LastError() const;

    struct Impl;  // the connection and its statements, opaque here

private:
    explicit PrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
