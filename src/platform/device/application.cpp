/*
 * Checks a web address and then records it, opens a browser tab or starts an opener program,
 * depending on the kind of run. Started programs are kept as process ids until ReapChildren
 * collects them, so it has to be called regularly or ended ones stay behind as zombies.
 */
#include "platform/device/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "base/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace tilvora {

Application::Application(bool headless, std::filesystem::path dataDir)
    : headless_(headless), dataDir_(std::move(dataDir)) {}

Application::~Application() { ReapChildren(); }

void Application::ReapChildren() {
    if (children_.empty()) return;
    std::vector<int> still;
    for (int pid : children_) {
        int status = 0;
        // With WNOHANG, 0 means still running. An ended child returns its pid and an error returns
        // -1; both drop out of the list.
        if (::waitpid(pid, &status, WNOHANG) == 0) still.push_back(pid);
    }
    children_ = std::move(still);
}

bool Application::IsOpenableUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    std::size_t rest;
    if (startsWithNoCase("https://"))
        rest = 8;
    else if (startsWithNoCase("http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest) return false;  // a host is needed
    // unsigned char keeps UTF-8 bytes above 0x7f from turning negative and being taken for control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("Application", "Not opening \"{}\": only http and https addresses are opened.", url);
        return false;
    }
    if (headless_) {
        opened_.emplace_back(url);
        log::Info("Application", "Would open {}", url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    // In a browser: a new tab (the address was checked above, so it is http or https).
    const std::string address(url);
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    opened_.emplace_back(url);
    return true;
#else
    // The program needs writable, null-terminated arguments, which a string_view does not
    // guarantee, hence the copies.
    std::string arg(url);
    std::string program = opener;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::Error("Application", "Could not start {}: {}", program, std::strerror(rc));
        return false;
    }
    opened_.emplace_back(url);
    // Never wait for the browser; the frames reap it once it has ended.
    children_.push_back(pid);
    return true;
#endif
}

}  // namespace tilvora
