#pragma once
// Packaged read-only text resources, by path without extension.
//
//   auto board = engine().resources().LoadText("en/Animals_0");   // boards/en/Animals_0
//   auto cats  = engine().resources().LoadText("categories");     // categories.json
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Search roots, in order: the content folder and its boards/ folder (so board files,
// which live at content/boards/<lang>/<id>, load by "<lang>/<id>"). In each root the
// path is tried as written, then with ".txt" and ".json". The content folder is
// --content-dir, else content/ next to the executable, else <prefix>/share/tilvora/content
// (the executable in <prefix>/bin), else the source tree's content/ (developer builds).
// Paths that are absolute or contain ".." are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora {

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots = {});
    // The roots for one content folder: {content, content/boards}.
    static std::vector<std::filesystem::path> RootsFor(const std::filesystem::path& contentDir);

    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace tilvora
