#pragma once
// The level list of one category ("category_levels", shown with the category's name
// as its data): the leading run of completed levels, then the one open level, then
// locked ones. Rebuilt from a pool of entries at every showing, and scrolled back to
// its top.
//
// Built by BuildMenuScreens (src/game/menu_screens.cpp, BuildCategoryLevels, with the
// entry template); its logic lives in ui_screen_category_levels.cpp and level_list_item.cpp.
#include <memory>
#include <vector>

#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "playfield/object_pool.h"
#include "screens/level_list_item.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenCategoryLevels final : public UIScreen {
    TILVORA_COMPONENT(UIScreenCategoryLevels)

public:
    Ref<GameObject> levelListContainer;  // the scrolling content
    Ref<LevelListItem> levelListItemTemplate;
    Ref<Text> levelsText;
    std::shared_ptr<ObjectPool> levelItemObjectPool;
    // The scroll view around the container.
    Ref<ScrollRect> listScroll;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    void SetTranslations();
    void OnBackClicked();

    // The type of every level of the category in the selected language.
    static std::vector<LevelListItem::Type> LevelTypes(const CategoryInfo& category);

    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(levelListContainer);
        v(levelListItemTemplate);
        v(levelsText);
        v(listScroll);
    }
};

}  // namespace tilvora
