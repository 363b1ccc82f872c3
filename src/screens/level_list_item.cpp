/*
 * Shows one level of a category as open, locked or completed, and starts it on a tap. Setup keeps
 * the category name, index and type, and OnClick relies on those three alone, so a change of
 * progress reaches the entry only through another Setup.
 */
#include "screens/level_list_item.h"

#include "base/text.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "screens/category_icon.h"
#include "screens/menu_common.h"
#include "screens/scene_names.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void LevelListItem::Setup(const CategoryInfo& categoryInfo, std::int32_t levelIndex_, Type type_) {
    categoryName = categoryInfo.name;
    levelIndex = levelIndex_;
    type = type_;
    gameObject()->SetName(names::Named(names::kLevelEntry, Utilities::FormatBoardId(categoryName, levelIndex)));
    // The index counts from 0 but players see it from 1: index 0 reads as level 1, while the
    // object's name keeps the 0.
    if (levelText)
        levelText->text = Format("{0} - {1} {2}", TranslationManager::Get(categoryInfo.displayName),
                                 TranslationManager::Get(TranslationManager::LEVEL), std::to_string(levelIndex + 1));
    SetCategoryIcon(iconImage.get(), categoryInfo.icon);
    // Each mark is set on or off every time, so an entry filled again keeps no mark from its
    // previous level.
    if (completedImage) completedImage->SetActive(type == Type::Completed);
    if (lockedImage) lockedImage->SetActive(type == Type::Locked);
    if (openImage) openImage->SetActive(type == Type::Normal);
    if (levelText) levelText->color = type == Type::Locked ? lockedLabelColor : labelColor;
    if (fade) fade->alpha = type == Type::Locked ? lockedAlpha : 1.0f;
    if (background) {
        background->color = type == Type::Locked ? lockedColor : type == Type::Completed ? completedColor : normalColor;
    }
}

void LevelListItem::OnClick() {
    if (type == Type::Locked) return;
    PlayMenuClick();
    // The level is started before the game screen is shown.
    if (GameManager::Exists()) GameManager::Instance()->StartLevel(categoryName, levelIndex);
    if (UIScreenController::Exists()) UIScreenController::Instance()->Show(UIScreenController::GameScreenId);
}

}  // namespace tilvora
