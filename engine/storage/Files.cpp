#include "engine/storage/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Reports the result of close itself: on some file systems that is where a
    // failed write shows up.
    bool Close() {
        if (fd < 0) return true;
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Hidden and unique per process and call, so two writers never share a temporary.
fs::path TemporaryBeside(const fs::path& path) {
    static std::atomic<std::uint64_t> counter = 0;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + std::string.
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return path.parent_path() / name;
}

#ifdef __EMSCRIPTEN__
// The web build's data folder lives in memory over IndexedDB (content/web/page.js mounts it):
// each finished write starts a copy of the changes to IndexedDB, which the browser
// completes within moments, also after the page is closed.
EM_JS(void, bindery_persist_files, (), {
    if (Module.persistFiles) Module.persistFiles();
});

bool SyncFolder(const fs::path&) {
    bindery_persist_files();
    return true;
}
#else
bool SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir && ::fsync(dir.Get()) == 0;
}
#endif

std::optional<fs::path> DefaultDataDir() {
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "bindery";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/bindery";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole size: a music clip is megabytes, too many to take a byte at a time.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = TemporaryBeside(path);
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) return false;
    bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    written = file.Close() && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself only survives a power cut once the folder is on disk.
    return SyncFolder(path.parent_path());
}

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // "." + target + ".tmp-" + pid + "-" + counter, as TemporaryBeside makes them.
        const auto tmp = name.rfind(".tmp-");
        if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp == 0) continue;
        const std::string tail = name.substr(tmp + 5);
        const auto dash = tail.find('-');
        auto digits = [](std::string_view text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (dash == std::string::npos || !digits(std::string_view(tail).substr(0, dash)) ||
            !digits(std::string_view(tail).substr(dash + 1)))
            continue;
        std::error_code removeError;
        if (entry.is_regular_file(removeError) && fs::remove(entry.path(), removeError)) ++removed;
    }
    return removed;
}

void RotateIfLarger(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size <= maxBytes) return;
    fs::rename(path, fs::path(path.string() + ".1"), ec);
}

bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::optional<fs::path> ResolveDataDir(const std::optional<std::string>& dataDirArg) {
    std::optional<fs::path> dir = dataDirArg ? std::optional<fs::path>(*dataDirArg) : DefaultDataDir();
    if (!dir || dir->empty()) {
        LogError("No data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    std::error_code ec;
    if (fs::exists(*dir, ec) && !fs::is_directory(*dir, ec)) {
        LogError("Cannot use the data folder " + dir->string() + ": it is a file");
        return std::nullopt;
    }
    fs::create_directories(*dir, ec);
    if (ec) {
        LogError("Cannot use the data folder " + dir->string() + ": " + ec.message());
        return std::nullopt;
    }
    fs::path absolute = fs::absolute(*dir, ec);
    return ec ? *dir : absolute;
}

}  // namespace engine
