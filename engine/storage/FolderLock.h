#pragma once
// One running copy of the game per data folder: the copy that holds the folder's lock
// file ("bindery.lock", flock) owns its saves, log, analytics and pictures. The lock
// goes with the process however it ends, a kill included, so it is never stale.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
public:
    // Nothing, with `problem` saying who holds it, when another process has the folder.
    // A folder where no lock file can be made (read-only) is taken without one: nothing
    // can be written there by either copy.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string& problem);

    FolderLock(FolderLock&& other) noexcept : fd(other.fd) { other.fd = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* kFileName = "bindery.lock";

private:
    explicit FolderLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace engine
