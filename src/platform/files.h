#pragma once
// Whole-file reading and writing.
//
//   if (auto text = files::ReadFile(path)) Parse(*text);
//   files::WriteFileAtomic(dataDir / "save.dat", json);   // never leaves half a file
//
// WriteFileAtomic writes a temporary file in the same folder, flushes it to disk, and
// renames it over the target, so a reader sees either the old or the new content.
// It creates missing parent folders. Failures are logged as errors and return false.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tilvora::files {

bool FileExists(const std::filesystem::path& path);
std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);
bool EnsureDirectory(const std::filesystem::path& path);

}  // namespace tilvora::files
