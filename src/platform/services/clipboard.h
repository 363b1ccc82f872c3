#pragma once
// The device's clipboard as the game needs it: put a short text on it for the player to
// paste elsewhere. The SDL backend writes the system clipboard (the page's clipboard in
// a browser); headless runs keep the last text so scripts can read it back.
//
//   if (clipboard.SetText("Tilvora daily 2026-12-25: 5 words")) ShowCopied();
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <string>
#include <string_view>

namespace tilvora {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the device refused the text (the reason is logged).
    virtual bool SetText(std::string_view text) = 0;
};

class RecordingClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override {
        text_ = std::string(text);
        ++writes_;
        return true;
    }
    const std::string& Text() const { return text_; }
    int Writes() const { return writes_; }

private:
    std::string text_;
    int writes_ = 0;
};

}  // namespace tilvora
