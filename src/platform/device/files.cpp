/*
 * Reads, writes and links whole files through POSIX calls, telling the caller how a step failed.
 * Writing and linking both prepare a temporary name in the target's folder, rename it over the
 * target and then flush the folder, so the target name is never seen half done. Most system calls
 * go through Checked, which first asks the shared fault hook whether to pretend that the step
 * failed. After a failure errno must be read or saved before another call can change it.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "base/log.h"

namespace tilvora::files {

namespace fs = std::filesystem;

namespace {

// Guards faultHook, which may be replaced while other threads are working on files.
std::mutex hookMutex;
FaultHook faultHook;

// The injected errno of a step, 0 when it may go on.
int Injected(Step step, const fs::path& path) {
    // The hook is copied under the lock and called after its release, so a hook may call
    // SetFaultHook itself without a deadlock.
    FaultHook hook;
    {
        std::lock_guard lock(hookMutex);
        hook = faultHook;
    }
    return hook ? hook(step, path) : 0;
}

// A system call's result with an injected fault in front: -1 with errno set, or the call.
template <typename Call>
auto Checked(Step step, const fs::path& path, Call call) -> decltype(call()) {
    // An injected fault looks just like a refused system call, so callers need a single error path
    // for both. The call itself is not made.
    if (const int injected = Injected(step, path)) {
        errno = injected;
        return -1;
    }
    return call();
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

void SetFaultHook(FaultHook hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as no file.
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt without a log line, unlike a read that breaks off
    // later.
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // The input stream is tested, not `out`: inserting an empty file sets failbit on `out`, yet it
    // is a good read of an empty string.
    if (in.bad()) {
        log::Error("Files", "Could not read {}", path.string());
        return std::nullopt;
    }
    return std::move(out).str();
}

ReadResult ReadFileLimited(const fs::path& path, std::uintmax_t maxBytes) {
    ReadResult result;
    // Not blocking: a pipe in the file's place must not stall the caller.
    const int fd = Checked(Step::OpenForReading, path,
                           [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        result.outcome = errno == ENOENT ? ReadResult::Outcome::Missing : ReadResult::Outcome::Failed;
        result.error = Reason(errno);
        return result;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file examined is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result.outcome = ReadResult::Outcome::Failed;
        result.error = Reason(errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        // A folder, a pipe or a device is no file of ours.
        result.outcome = ReadResult::Outcome::Missing;
        ::close(fd);
        return result;
    }
    // A file of exactly maxBytes still passes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.outcome = ReadResult::Outcome::TooLarge;
        result.error = fmt::format("{} bytes, more than {}", static_cast<std::uintmax_t>(info.st_size), maxBytes);
        ::close(fd);
        return result;
    }
    std::string text;
    // The size is only a hint for the allocation; the loop reads until read returns 0.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = Checked(Step::Read, path, [&] { return ::read(fd, buffer, sizeof buffer); });
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            result.outcome = ReadResult::Outcome::Failed;
            result.error = Reason(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same bound.
        if (text.size() > maxBytes) {
            result.outcome = ReadResult::Outcome::TooLarge;
            result.error = fmt::format("more than {} bytes", maxBytes);
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.outcome = ReadResult::Outcome::Read;
    result.text = std::move(text);
    return result;
}

bool EnsureDirectory(const fs::path& path) {
    // An empty path names no folder to create, so it counts as present.
    if (path.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec) {
        log::Error("Files", "Could not create the folder {}: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

bool SyncFolder(const fs::path& dir, std::string* error) {
#if defined(__EMSCRIPTEN__)
    // The browser's file systems have no folder flush; their writes are whole already.
    (void)dir;
    (void)error;
    return true;
#else
    // The hook stands in front of the open only; the fsync below is called directly.
    const int fd = Checked(Step::SyncFolder, dir, [&] { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    bool ok = fd >= 0;
    if (ok && ::fsync(fd) != 0) ok = false;
    // Saved before close, which may overwrite errno.
    const int savedErrno = errno;
    if (fd >= 0) ::close(fd);
    if (!ok && error) *error = Reason(savedErrno);
    return ok;
#endif
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents, int* errorCode) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    auto fail = [&](int code) {
        log::Error("Files", "Could not write {}: {}", path.string(), Reason(code));
        if (errorCode) *errorCode = code;
        return false;
    };
    // EnsureDirectory returns no code, so the caller sees ENOTDIR whatever the cause; the actual
    // reason is in its own log line.
    if (!EnsureDirectory(dir)) return fail(ENOTDIR);
    // It has to be in the target's folder because rename does not work across file systems. For
    // "save.dat" the pattern is ".save.dat.XXXXXX", and mkstemp replaces the X's in this string,
    // which then names the file to rename or remove.
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = Checked(Step::CreateTemporary, path, [&] { return ::mkstemp(temp.data()); });
    if (fd < 0) return fail(errno);
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    int failure = 0;
    // write may take only part of the data, so the loop moves on by what was taken. Empty contents
    // skip it and produce an empty file.
    while (left > 0) {
        const ssize_t n = Checked(Step::Write, path, [&] { return ::write(fd, p, left); });
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            failure = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on a file with missing contents.
    if (ok && Checked(Step::SyncFile, path, [&] { return ::fsync(fd); }) != 0) {
        ok = false;
        failure = errno;
    }
    // The descriptor is closed in every case, but a close error is recorded only when nothing
    // failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && Checked(Step::Rename, path, [&] { return ::rename(temp.c_str(), path.c_str()); }) != 0) {
        ok = false;
        failure = errno;
    }
    // The old target is still untouched here; only the temporary file has to go.
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(failure);
    }
    // Without it a power cut can still undo the rename: the new name lives in the folder.
    std::string syncError;
    // The new content is already in place, so a failed folder flush is a warning and the write
    // still counts as done.
    if (!SyncFolder(dir, &syncError))
        log::Warning("Files", "Wrote {} but could not flush its folder: {}", path.string(), syncError);
    return true;
}

bool LinkAtomic(const fs::path& from, const fs::path& to, std::string* error) {
    const fs::path dir = to.has_parent_path() ? to.parent_path() : fs::path(".");
    // A free name in the folder: made by mkstemp, then given up for the link.
    std::string temp = (dir / ("." + to.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = Reason(errno);
        return false;
    }
    ::close(fd);
    ::unlink(temp.c_str());
    // link refuses a name that exists, so it cannot replace `to` directly; the link gets the
    // temporary name and the rename below replaces `to` in one step.
    if (Checked(Step::Link, to, [&] { return ::link(from.c_str(), temp.c_str()); }) != 0) {
        if (error) *error = Reason(errno);
        return false;
    }
    if (Checked(Step::Rename, to, [&] { return ::rename(temp.c_str(), to.c_str()); }) != 0) {
        if (error) *error = Reason(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // A rename between two names of one file does nothing and leaves both.
    ::unlink(temp.c_str());
    // The result is dropped: the link is already in place.
    SyncFolder(dir);
    return true;
}

}  // namespace tilvora::files
