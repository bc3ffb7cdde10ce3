#pragma once
// Whole-file reads and writes, the plain-name rule for file names built from authored
// ids, and where the game keeps its data. Reads and writes are silent: callers know
// what the file is for and name it in their own log line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file; nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, fsyncs it, renames it over `path` and fsyncs
// the folder: readers see the old bytes or the new ones, never a torn file.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Letters, digits, '_' and '-' (ASCII), at least one: a name that cannot leave its
// folder, hide itself or clash with our own suffixes.
bool IsPlainName(std::string_view name);

// Removes the temporaries WriteFileAtomic leaves in `folder` when a process dies in the
// middle of a write (".<name>.tmp-<pid>-<n>"); only call it while no other process can
// be writing there (FolderLock). Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// When `path` is larger than `maxBytes`, renames it to "<path>.1" (replacing an older
// one), so that a file appended to on every run keeps at most two sizes' worth.
void RotateIfLarger(const std::filesystem::path& path, std::uintmax_t maxBytes);

// `--data-dir` when given, else $XDG_DATA_HOME/bindery, else ~/.local/share/bindery;
// created when missing. Nothing, with one log line, when it cannot be used.
std::optional<std::filesystem::path> ResolveDataDir(const std::optional<std::string>& dataDirArg);

}  // namespace engine
