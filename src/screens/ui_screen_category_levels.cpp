/*
 * Turns a category name, received as the screen's data, into a list of level entries. LevelTypes
 * works out the state of each level in one pass, and OnShowing sets up one pooled entry per state,
 * using the same index for the level and its type. Nothing is remembered between showings, so
 * progress made in the meantime appears when the list is shown again.
 */
#include "screens/ui_screen_category_levels.h"

#include <string>

#include "base/log.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "screens/menu_common.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void UIScreenCategoryLevels::Initialize() {
    UIScreen::Initialize();
    levelItemObjectPool = MakeEntryPool(levelListItemTemplate.get(), levelListContainer.get());
}

// Completion counts only up to the first gap: with levels 0, 1 and 3 of 5 completed, the result is
// Completed, Completed, Normal, Locked, Locked. A fully completed category has no Normal entry.
// Without a game manager level 0 is Normal and the rest are Locked.
std::vector<LevelListItem::Type> UIScreenCategoryLevels::LevelTypes(const CategoryInfo& category) {
    std::vector<LevelListItem::Type> types;
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    bool stillOpen = true;
    for (int i = 0; i < category.LevelCount(); ++i) {
        if (!stillOpen) {
            types.push_back(LevelListItem::Type::Locked);
        } else if (gm && gm->IsLevelCompleted(category, i)) {
            types.push_back(LevelListItem::Type::Completed);
        } else {
            types.push_back(LevelListItem::Type::Normal);
            // The first uncompleted level closes the run, so each level after it is locked without
            // asking the game manager.
            stillOpen = false;
        }
    }
    return types;
}

void UIScreenCategoryLevels::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    // Emptied before the category is looked up, so an unknown name does not leave the previous
    // category's levels on display.
    if (levelItemObjectPool) levelItemObjectPool->ReturnAllObjectsToPool();
    std::string name;
    // any_cast matches the exact stored type and its pointer form yields null on a mismatch, so
    // each way of passing a string needs its own test. Data of another type, or a null character
    // pointer, leaves the name empty.
    if (const auto* s = std::any_cast<std::string>(&data)) name = *s;
    else if (const auto* v = std::any_cast<std::string_view>(&data)) name = std::string(*v);
    else if (const auto* c = std::any_cast<const char*>(&data); c && *c) name = *c;
    std::shared_ptr<CategoryInfo> category;
    if (GameManager::Exists()) category = GameManager::Instance()->GetCategoryInfo(name);
    if (!category) {
        // Shown without a known category (a fault of the caller): an empty list rather
        // than a crash.
        log::Warning("UIScreenCategoryLevels", "No category to list: \"{}\"", name);
    } else if (levelItemObjectPool) {
        std::vector<LevelListItem::Type> types = LevelTypes(*category);
        for (int i = 0; i < static_cast<int>(types.size()); ++i) {
            // Stops at the first entry that cannot be shown, so the list has no gap in its level
            // order.
            if (!ShowNextEntry<LevelListItem>(*levelItemObjectPool, "UIScreenCategoryLevels",
                                              "level " + std::to_string(i) + " of \"" + category->name + "\"",
                                              [&](LevelListItem& item) { item.Setup(*category, i, types[i]); }))
                break;
        }
    }
    SetTranslations();
    ScrollListToTop(listScroll.get());
}

void UIScreenCategoryLevels::SetTranslations() {
    if (levelsText) levelsText->text = TranslationManager::Get(Utilities::SelectedLanguage(), TranslationManager::LEVELS);
}

void UIScreenCategoryLevels::OnBackClicked() {
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::CategoriesScreenId, {.fromLeft = true});
}

}  // namespace tilvora
