#pragma once
// What the game asks of the device to open a web address (the store page, the privacy
// policy): the device's browser shows it. The desktop and browser builds open it through
// the application (xdg-open without a shell, a new tab in a browser, recorded in a
// headless run); a phone build hands its system's opener to the scene.
//
//   ApplicationLinks links(engine.application());
//   links.OpenURL("https://example.org/privacy");
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <string_view>

#include "platform/device/application.h"

namespace tilvora {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the address was refused (only http and https are opened) or could not
    // be handed on; the reason is logged.
    virtual bool OpenURL(std::string_view url) = 0;
};

class ApplicationLinks final : public LinkOpener {
public:
    explicit ApplicationLinks(Application& application) : application_(application) {}
    bool OpenURL(std::string_view url) override { return application_.OpenURL(url); }

private:
    Application& application_;
};

}  // namespace tilvora
