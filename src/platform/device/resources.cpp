/*
 * Resolves a resource path to the first existing file and reads it from disk on each LoadText,
 * with nothing cached here.
 */
#include "platform/device/resources.h"

#include "platform/device/files.h"

namespace tilvora {

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

std::vector<std::filesystem::path> Resources::RootsFor(const std::filesystem::path& contentDir) {
    // An empty folder must give no roots, or the second would become a relative boards folder
    // under the working directory.
    if (contentDir.empty()) return {};
    return {contentDir, contentDir / "boards"};
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    const std::filesystem::path rel(path);
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    for (const auto& root : roots_) {
        for (const char* ext : {"", ".txt", ".json"}) {
            std::filesystem::path candidate = root / rel;
            // += appends to the name as it stands, so "a.b" is tried as "a.b.txt".
            candidate += ext;
            if (files::FileExists(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto found = Locate(path);
    if (!found) return std::nullopt;
    return files::ReadFile(*found);
}

}  // namespace tilvora
