#pragma once
// Whole-file reading and writing.
//
//   if (auto text = files::ReadFile(path)) Parse(*text);
//   files::WriteFileAtomic(dataDir / "save.dat", json);   // never leaves half a file
//   files::ReadResult r = files::ReadFileLimited(path, 64 << 20);  // says why it failed
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// WriteFileAtomic writes a temporary file in the same folder, flushes it to disk,
// renames it over the target and flushes the folder (where the platform has that), so
// a reader sees either the old or the new content, also after a power cut. It creates
// missing parent folders. Failures are logged as errors and return false.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tilvora::files {

bool FileExists(const std::filesystem::path& path);
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// `errorCode`, when given, receives the errno of a failure (std::strerror names it).
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents, int* errorCode = nullptr);
bool EnsureDirectory(const std::filesystem::path& path);

// A read that tells its failures apart: the file is not there (or is no regular file:
// a folder, a pipe, a device), it is larger than
// `maxBytes` (nothing is read then), or the system refused (permission, I/O error;
// `error` is its reason). Only `Read` carries text.
struct ReadResult {
    enum class Outcome { Read, Missing, TooLarge, Failed };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string error;
};
ReadResult ReadFileLimited(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Makes `to` a second name of the file `from` (a hard link, put in place by a rename
// and a flush of the folder), so neither is ever rewritten in place. False with the
// system's reason when the file system has no hard links or refuses.
bool LinkAtomic(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// Flushes a folder's entries (the names made, renamed or removed in it) to disk.
// Does nothing where the platform has no such flush.
bool SyncFolder(const std::filesystem::path& dir, std::string* error = nullptr);

// Test seam for faults a test cannot make for real (the tests run as root, so
// permissions do not stop them; a full disk needs a mount): called before each step
// of the calls above with the path it works on; a non-zero errno makes that step fail
// as if the system had refused. Unset (the default) nothing is injected.
enum class Step { OpenForReading, Read, CreateTemporary, Write, SyncFile, Rename, Link, SyncFolder };
using FaultHook = std::function<int(Step, const std::filesystem::path&)>;
void SetFaultHook(FaultHook hook);

}  // namespace tilvora::files
