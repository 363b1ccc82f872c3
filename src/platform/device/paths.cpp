/*
 * Picks the data and content folders: an override wins outright, otherwise the environment decides
 * the data folder and a search for existing directories around the executable decides the content
 * folder.
 */
#include "platform/device/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace tilvora::paths {

namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path DataDir(std::string_view overrideDir) {
    if (!overrideDir.empty()) return fs::path(overrideDir);
    // A relative value is passed over, as the XDG rules require, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tilvora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "tilvora";
    return fs::path("tilvora-data");
}

fs::path ContentDir(std::string_view overrideDir) {
    if (!overrideDir.empty()) return fs::path(overrideDir);
    std::error_code ec;
    const fs::path exeDir = ExecutableDir();
    // For /opt/t/bin/tilvora these begin with /opt/t/bin/content and /opt/t/share/tilvora/content.
    const fs::path candidates[] = {
        exeDir / "content",
        exeDir.parent_path() / "share" / "tilvora" / "content",
#ifdef TILVORA_SOURCE_DIR
        fs::path(TILVORA_SOURCE_DIR) / "content",
#endif
    };
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec)) return c;
    return {};
}

}  // namespace tilvora::paths
