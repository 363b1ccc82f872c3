#pragma once
// One entry of a category's level list: completed, open (the first level not
// completed, the only one that is) or locked.
//
// The entry template is built by BuildMenuScreens (src/game/menu_screens.cpp,
// BuildLevelTemplate); the level list copies it.
#include <cstdint>
#include <string>

#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"

namespace tilvora {

struct CategoryInfo;

class LevelListItem final : public Component {
    TILVORA_COMPONENT(LevelListItem)

public:
    enum class Type : std::int32_t { Normal, Locked, Completed };

    Ref<Text> levelText;
    Ref<Image> iconImage;  // a category badge (see category_icon.h)
    Ref<GameObject> completedImage;
    Ref<GameObject> lockedImage;
    std::string categoryName;
    std::int32_t levelIndex = 0;
    Type type = Type::Normal;

    // Optional looks: the entry's card tinted per type (the open level stands out),
    // a mark on the open level, and a fade of the whole entry while locked.
    Ref<Image> background;
    Color normalColor{1, 1, 1, 1};
    Color lockedColor{1, 1, 1, 1};
    Color completedColor{1, 1, 1, 1};
    // The label's colour on the open and completed cards, and on a locked one.
    Color labelColor{0, 0, 0, 1};
    Color lockedLabelColor{1, 1, 1, 1};
    Ref<GameObject> openImage;
    Ref<CanvasGroup> fade;
    float lockedAlpha = 0.5f;

    // Fills the entry; the object becomes Level_<board id> (Level_Animals_0).
    void Setup(const CategoryInfo& categoryInfo, std::int32_t levelIndex, Type type);
    // Bound to the entry's button: starts the level unless it is locked.
    void OnClick();

    void VisitRefs(RefVisitor& v) override {
        v(levelText);
        v(iconImage);
        v(completedImage);
        v(lockedImage);
        v(background);
        v(openImage);
        v(fade);
    }
};

}  // namespace tilvora
