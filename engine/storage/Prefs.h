#pragma once
// The process-wide preference store the game reads and writes through. Until a file
// is opened (and after Close) it is a store in memory, so tests and tools that never
// open one still get the same rules.
//
// A write the file refuses (a full disk) is not dropped: it is kept, read back as if
// saved, and tried again before every later write and on RetryFailedWrites, until it
// lands. Saves() says whether this run's progress is reaching the file, and
// SavesProblem() says why not, in words for the player.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"

namespace engine {

enum class SaveState {
    Saving,    // every write so far is in the file
    Retrying,  // some writes failed; they are kept and tried again
    ReadOnly,  // the file was read, but nothing can be written to it
    NotSaved,  // no file could be used: the run lives in memory only
};

class Prefs {
public:
    using Type = PrefType;

    // False (logged) when the file cannot be written; the game then goes on in memory,
    // from the file's contents when it could at least be read (SaveState::ReadOnly).
    static bool Open(const std::filesystem::path& path);
    // Back to an empty store in memory, once every queued picture is written
    // (BackgroundWriter) and the failed writes have had a last try. False when some of
    // this run's progress never reached the file.
    static bool Close();
    static bool IsOpen();  // a file is open for writing

    static SaveState Saves();
    static std::string SavesProblem();  // empty while saving
    // Tries the kept writes again; true when none is left.
    static bool RetryFailedWrites();
    static int FailedWrites();

    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static Type TypeOf(std::string_view key);
    static bool HasKey(std::string_view key);
    static std::vector<std::string> AllKeys();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    // The batch as one committed transaction (PrefStore::Apply). False when it did not
    // land now: its writes are then kept, read back as saved, and tried again together.
    static bool Apply(const PrefBatch& batch);

    // Raised with the key after every committed set or delete (the run report lists them).
    static inline Event<const std::string&> onWrite;
};

}  // namespace engine
