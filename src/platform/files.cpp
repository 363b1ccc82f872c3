/*
 * Reads and writes whole files and reports failure through return values. A write goes to a
 * temporary file that replaces the target only after each earlier step has succeeded, so a failed
 * write leaves the old target as it was.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "base/log.h"

namespace tilvora::files {

namespace fs = std::filesystem;

bool FileExists(const fs::path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a failed lookup counts as no file, and so does a
    // folder.
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is not logged, so callers can probe for optional files. An
    // empty file gives an empty string, not nullopt.
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        log::Error(fmt::format("[Files] Could not read {}", path.string()));
        return std::nullopt;
    }
    return std::move(out).str();
}

bool EnsureDirectory(const fs::path& path) {
    // An empty path names no folder to create, so it counts as success.
    if (path.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec) {
        log::Error(fmt::format("[Files] Could not create the folder {}: {}", path.string(), ec.message()));
        return false;
    }
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!EnsureDirectory(dir)) return false;
    // The temporary file shares the target's folder because rename is atomic only within one file
    // system. mkstemp fills in the X characters in place, hence the mutable string.
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log::Error(fmt::format("[Files] Could not write {}: {}", path.string(), std::strerror(errno)));
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop advances by n until nothing is
        // left.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the new name does not reach the disk ahead of its data.
    if (ok && ::fsync(fd) != 0) ok = false;
    const int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        log::Error(fmt::format("[Files] Could not write {}: {}", path.string(),
                               std::strerror(errno ? errno : savedErrno)));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace tilvora::files
