#pragma once
// The screen "complete": shown as an overlay over the game screen when a level is
// completed. It shows the completed category and level, the "complete" label and, when
// the completion earned a hint, the plus-one-hint note. Its data is that flag (bool).
//
// Built by BuildCompleteOverlay (src/game/game_screens.cpp); its logic lives in
// ui_screen_complete_overlay.cpp, and the game manager shows and hides it.
#include <any>

#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenCompleteOverlay final : public UIScreen {
    TILVORA_COMPONENT(UIScreenCompleteOverlay)

public:
    Ref<Image> categoryIconImage;
    Ref<Text> categoryNameText;
    Ref<Text> categoryLevelText;
    Ref<GameObject> plusOneHintText;
    Ref<Text> completedText;
    // Layout: the label inside the plus-one-hint note ("+1 HINT"), filled at each showing (optional).
    Ref<Text> plusOneHintLabel;

    void OnShowing(const std::any& data) override;

    void VisitRefs(RefVisitor& v) override;
};

}  // namespace tilvora
