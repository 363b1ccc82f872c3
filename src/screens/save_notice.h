#pragma once
// The notice over every screen that tells the player when progress cannot be saved
// ("Your progress cannot be saved: " and why), and when it is saved again. It shows
// for a few seconds and takes no input, so the play goes on under it.
//
// Scene set-up (src/game builds it): the component sits on an object that stays active
// above the screens; `panel` (inactive at first) holds `text`; `failingColor` and
// `workingColor` tint `background` for the two kinds of notice.
//
// Built by BuildGameScene (src/game/game_scene.cpp); its logic lives in save_notice.cpp.
#include <cstdint>

#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"

namespace tilvora {

class SaveNotice final : public Component {
    TILVORA_COMPONENT(SaveNotice)

public:
    Ref<GameObject> panel;
    Ref<Text> text;
    Ref<Image> background;
    Color failingColor;
    Color workingColor;
    double seconds = 4.0;

    void Update() override;
    void VisitRefs(RefVisitor& v) override;

    bool Showing() const;

private:
    std::uint64_t hideRoutine_ = 0;
};

}  // namespace tilvora
