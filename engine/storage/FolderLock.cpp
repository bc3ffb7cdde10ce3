#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string& problem) {
    const std::filesystem::path path = folder / kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FolderLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        const std::string pid = n > 0 ? std::string(text, std::size_t(n)) : std::string();
        ::close(fd);
        problem = "another copy of the game" +
                  (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? std::string()
                                                                                          : " (process " + pid + ")") +
                  " is using the data folder " + folder.string();
        return std::nullopt;
    }
    // Who holds it, for the message the next copy prints.
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // A read-only lock file still locks; the pid is only for the message.
    }
    return FolderLock(fd);
}

FolderLock::~FolderLock() {
    if (fd >= 0) ::close(fd);  // releases the lock
}

}  // namespace engine
