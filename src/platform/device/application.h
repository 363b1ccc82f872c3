#pragma once
// Services of the device: the data folder, opening a web address, quitting, the screen.
//
//   engine().application().OpenURL("https://example.org/privacy");
//   engine().application().Quit();
//   const std::filesystem::path& dir = engine().application().persistentDataPath();
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// OpenURL accepts only http:// and https:// addresses without spaces or control
// characters; anything else is logged as a warning and refused. A windowed run starts
// xdg-open with an argument vector (posix_spawnp, no shell); a headless run records the
// address instead (openedUrls) so tests can read it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/ui_types.h"

namespace tilvora {

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    // Insets in pixels from each edge that the system covers (notch, bars).
    float safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;

    // The safe area as a screen rectangle (origin bottom left, y up).
    Rect safeArea() const {
        return {safeLeft, safeBottom, width - safeLeft - safeRight, height - safeTop - safeBottom};
    }
    bool portrait() const { return height >= width; }
};

class Application {
public:
    Application(bool headless, std::filesystem::path dataDir);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool headless() const { return headless_; }
    const std::filesystem::path& persistentDataPath() const { return dataDir_; }

    static bool IsOpenableUrl(std::string_view url);
    bool OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    // The program a windowed run starts with the address (found on PATH).
    std::string opener = "xdg-open";
    // Started openers not yet reaped.
    const std::vector<int>& childProcesses() const { return children_; }
    // Reaps the openers that have ended, without waiting for the others (every frame).
    void ReapChildren();

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Forgets a request: a browser page leaves quitting to the browser, and the headless
    // exerciser carries on as a player who came back.
    void ClearQuitRequest() { quitRequested_ = false; }

    ScreenInfo& screen() { return screen_; }
    const ScreenInfo& screen() const { return screen_; }

private:
    bool headless_;
    std::filesystem::path dataDir_;
    std::vector<std::string> opened_;
    bool quitRequested_ = false;
    ScreenInfo screen_;
    std::vector<int> children_;
};

}  // namespace tilvora
