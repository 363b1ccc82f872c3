#pragma once
// The share card that the main screen shows after a completed daily puzzle: the day's
// result as a short text ("Tilvora daily 2026-12-25: 5 words, 1 hint, streak 4") with a
// share button that puts it on the device's clipboard and says so, and a close button.
// It covers the main screen (a scrim catches the presses behind it); the back key closes
// it and then does what it does on the screen below (on the main screen: quit).
//
//   card->clipboard = &app.clipboard();
//   card->Show(ShareCard::ShareText(result, streak));
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// Built by BuildShareCard (src/game/statistics_screens.cpp); its logic lives in share_card.cpp.
#include <string>

#include "core/player_statistics.h"
#include "platform/services/clipboard.h"
#include "platform/widgets/text.h"
#include "platform/scene/object.h"

namespace tilvora {

class ShareCard final : public Component {
    TILVORA_COMPONENT(ShareCard)

public:
    Clipboard* clipboard = nullptr;  // not owned; without one the share button does nothing
    Ref<Text> titleText;
    Ref<Text> resultText;
    Ref<Text> shareText;
    Ref<Text> closeText;
    Ref<Text> confirmationText;
    std::string shareLine;

    // The share line of a daily result in the selected language.
    static std::string ShareText(const DailyResult& result, int streak);

    // Shows the card (its own object) with the line to share.
    void Show(const std::string& line);
    bool IsShown() const;
    // Bound to the buttons.
    void OnShareClicked();
    void OnCloseClicked();

    void VisitRefs(RefVisitor& v) override {
        v(titleText);
        v(resultText);
        v(shareText);
        v(closeText);
        v(confirmationText);
    }
};

}  // namespace tilvora
