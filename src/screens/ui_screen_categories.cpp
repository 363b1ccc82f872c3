#include "screens/ui_screen_categories.h"

#include "base/log.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "platform/engine.h"
#include "screens/menu_common.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void UIScreenCategories::Initialize() {
    UIScreen::Initialize();
    if (categoryListItemTemplate && categoriesListContainer)
        categoryItemObjectPool = std::make_shared<ObjectPool>(categoryListItemTemplate->gameObject(), 10,
                                                              categoriesListContainer.get());
}

bool UIScreenCategories::IsOffered(const CategoryInfo& category) const {
    if (category.name == GameManager::dailyPuzzleId) return false;
    if (category.name == CategoryListItem::TilvoraProName || category.name == CategoryListItem::ChangeLanguageName)
        return true;
    return engine().resources().Locate(Utilities::SelectedLanguage() + "/" + category.name + "_0").has_value();
}

void UIScreenCategories::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    if (categoryItemObjectPool) categoryItemObjectPool->ReturnAllObjectsToPool();
    if (GameManager::Exists() && categoryItemObjectPool) {
        for (const auto& category : GameManager::Instance()->CategoryInfos()) {
            if (!category || !IsOffered(*category)) continue;
            GameObject* entry = categoryItemObjectPool->GetObject();
            if (!entry) break;
            // Entries are laid out in child order, which is the order they are taken in.
            entry->SetAsLastSibling();
            try {
                entry->GetComponent<CategoryListItem>()->Setup(*category);
            } catch (const MissingTranslation& e) {
                // A content fault: the list ends before this entry, and the screen still shows.
                log::Error("[UIScreenCategories] The list stops at \"" + category->name + "\": " + e.what());
                break;
            }
            entry->SetActive(true);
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
        UIScreenController::Instance()->Show(UIScreenController::MainScreenId, /*fromLeft=*/true);
}

}  // namespace tilvora
