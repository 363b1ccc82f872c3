#pragma once
// Where things live on this machine.
//
//   DataDir("")  -> $XDG_DATA_HOME/tilvora, else ~/.local/share/tilvora (else ./tilvora-data)
//   DataDir("/tmp/x") -> /tmp/x    (--data-dir)
//   ContentDir("") -> first existing of: <exe dir>/content, <exe dir>/../share/tilvora/content,
//                     the source tree's content/ ; empty when none exists
#include <filesystem>
#include <string_view>

namespace tilvora::paths {

std::filesystem::path ExecutableDir();
std::filesystem::path DataDir(std::string_view overrideDir);
std::filesystem::path ContentDir(std::string_view overrideDir);

}  // namespace tilvora::paths
