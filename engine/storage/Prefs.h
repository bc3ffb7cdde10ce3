#pragma once
// The process-wide preference store the game reads and writes through. Until a file
// is opened (and after Close) it is a store in memory, so tests and tools that never
// open one still get the same rules.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"

namespace engine {

class Prefs {
public:
    using Type = PrefType;

    // False (logged) when the file cannot be used; the game then goes on in memory.
    static bool Open(const std::filesystem::path& path);
    // Back to an empty store in memory, once every queued picture is written
    // (BackgroundWriter).
    static void Close();
    static bool IsOpen();  // a file is open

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
    // The batch as one committed transaction (PrefStore::Apply); false, logged, when
    // none of it landed.
    static bool Apply(const PrefBatch& batch);

    // Raised with the key after every committed set or delete (the run report lists them).
    static inline Event<const std::string&> onWrite;
};

}  // namespace engine
