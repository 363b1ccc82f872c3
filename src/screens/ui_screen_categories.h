#pragma once
// The category list ("categories"): the categories whose first level exists in the
// selected language, with the change-language and paid-edition entries in their
// configured places. Rebuilt from a pool of entries at every showing, and scrolled
// back to its top.
//
// Built by BuildMenuScreens (src/game/menu_screens.cpp, BuildCategories, with the entry
// template); its logic lives in ui_screen_categories.cpp and category_list_item.cpp.
#include <memory>

#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "playfield/object_pool.h"
#include "screens/category_list_item.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenCategories final : public UIScreen {
    TILVORA_COMPONENT(UIScreenCategories)

public:
    Ref<GameObject> categoriesListContainer;  // the scrolling content
    Ref<CategoryListItem> categoryListItemTemplate;
    Ref<Text> categoriesText;
    std::shared_ptr<ObjectPool> categoryItemObjectPool;
    // The scroll view around the container.
    Ref<ScrollRect> listScroll;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    void SetTranslations();
    void OnBackClicked();

    // Whether the list offers a category in the selected language: the special
    // entries always, the daily pseudo-category never, any other when the board file
    // of its level 0 ("<lang>/<name>_0", the name unchanged) exists.
    bool IsOffered(const CategoryInfo& category) const;

    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(categoriesListContainer);
        v(categoryListItemTemplate);
        v(categoriesText);
        v(listScroll);
    }
};

}  // namespace tilvora
