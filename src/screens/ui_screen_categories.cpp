/*
 * Fills the category list from pooled entries. Initialize creates the pool, and OnShowing then
 * returns the old entries, sets one up for each category that IsOffered accepts, in the game
 * manager's order, and finally refreshes the title and the scroll position. Since the offer is
 * tested at each showing, a changed language takes effect the next time the list opens.
 */
#include "screens/ui_screen_categories.h"

#include "base/log.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "screens/menu_common.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void UIScreenCategories::Initialize() {
    UIScreen::Initialize();
    categoryItemObjectPool = MakeEntryPool(categoryListItemTemplate.get(), categoriesListContainer.get());
}

bool UIScreenCategories::IsOffered(const CategoryInfo& category) const {
    if (category.name == GameManager::dailyPuzzleId) return false;
    // These two entries are accepted before the resource test, as they are offered whether or not
    // a board file carries their name.
    if (category.name == CategoryListItem::kTilvoraProName || category.name == CategoryListItem::kChangeLanguageName)
        return true;
    // Only level 0 is looked up: with language "de" and a category named "food", that is
    // "de/food_0".
    return engine().resources().Locate(Utilities::SelectedLanguage() + "/" + category.name + "_0").has_value();
}

void UIScreenCategories::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    // Entries of the previous showing go back first; otherwise they would remain in the list
    // beside the new ones.
    if (categoryItemObjectPool) categoryItemObjectPool->ReturnAllObjectsToPool();
    if (GameManager::Exists() && categoryItemObjectPool) {
        for (const auto& category : GameManager::Instance()->CategoryInfos()) {
            if (!category || !IsOffered(*category)) continue;
            // A false result ends the filling, and the entries already placed stay.
            if (!ShowNextEntry<CategoryListItem>(*categoryItemObjectPool, "UIScreenCategories",
                                                 "\"" + category->name + "\"",
                                                 [&](CategoryListItem& item) { item.Setup(*category); }))
                break;
        }
    }
    SetTranslations();
    ScrollListToTop(listScroll.get());
}

void UIScreenCategories::SetTranslations() {
    if (categoriesText) categoriesText->text = TranslationManager::Get(TranslationManager::CATEGORIES);
}

void UIScreenCategories::OnBackClicked() {
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::MainScreenId, {.fromLeft = true});
}

}  // namespace tilvora
