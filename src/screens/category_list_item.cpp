/*
 * Fills one category entry from its record and answers taps on it. Setup stores the record's name,
 * which OnClick later uses to choose between the store page, the language screen and the
 * category's levels, so Setup has to run before a tap means anything. Setup also decides whether
 * there is an info line, and PlaceTitle moves the title to suit.
 */
#include "screens/category_list_item.h"

#include "base/text.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "screens/category_icon.h"
#include "screens/menu_common.h"
#include "screens/scene_names.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void CategoryListItem::Setup(const CategoryInfo& categoryInfo) {
    categoryName = categoryInfo.name;
    gameObject()->SetName(names::Named(names::kCategoryEntry, categoryInfo.name));
    const int total = categoryInfo.LevelCount();
    // Without a game manager the entry still fills in, with progress counted as 0.
    const int completed = GameManager::Exists() ? GameManager::Instance()->GetCompletedLevelCount(categoryInfo) : 0;
    if (categoryText) categoryText->text = TranslationManager::Get(categoryInfo.displayName);
    bool done = false;
    std::string info;
    // The special records are recognised here by displayName but in OnClick by name, so such a
    // record needs the constant in both fields.
    if (categoryInfo.displayName == kTilvoraProName) {
        info = "PRO (Advertisement -->)";
    } else if (categoryInfo.displayName == kChangeLanguageName) {
        info.clear();
    } else {
        info = Format("{0}: {1} - {2}: {3}/{4}", TranslationManager::Get(TranslationManager::SIZE),
                      categoryInfo.description, TranslationManager::Get(TranslationManager::LEVEL),
                      std::to_string(completed), std::to_string(total));
        // With 3 of 20 levels completed the line ends in "3/20" and the mark stays off; at 20/20
        // it comes on. The special entries never reach this line, so they carry no mark.
        done = completed == total;
    }
    if (infoText) {
        infoText->text = info;
        infoText->gameObject()->SetActive(!info.empty());
    }
    PlaceTitle(!info.empty());
    if (completedImage) completedImage->SetEnabled(done);
    SetCategoryIcon(iconImage.get(), categoryInfo.icon);
}

void CategoryListItem::PlaceTitle(bool withInfo) {
    if (!categoryText) return;
    RectTransform* rt = categoryText->rectTransform();
    if (!rt) return;
    // The built offsets and alignment are read once, before anything here changes them. Reading
    // them again after an entry without an info line would take the moved title for the original.
    if (!titleKept_) {
        titleOffsetMin_ = rt->offsetMin();
        titleOffsetMax_ = rt->offsetMax();
        titleAlignment_ = categoryText->alignment;
        titleKept_ = true;
    }
    if (withInfo) {
        // Restores the built place, because an earlier Setup on this same entry may have moved the
        // title.
        rt->SetOffsetMin(titleOffsetMin_);
        rt->SetOffsetMax(titleOffsetMax_);
        categoryText->alignment = titleAlignment_;
    } else {
        // The whole height of the entry, between the title's own side insets.
        rt->SetOffsetMin({titleOffsetMin_.x, 0});
        rt->SetOffsetMax({titleOffsetMax_.x, 0});
        categoryText->alignment = TextAnchor::MiddleLeft;
    }
}

void CategoryListItem::OnClick() {
    PlayMenuClick();
    if (categoryName == kTilvoraProName) {
        if (links) links->OpenURL(Utilities::TILVORA_PRO_LINK);
        return;
    }
    if (!UIScreenController::Exists()) return;
    UIScreenController* screens = UIScreenController::Instance();
    if (categoryName == kChangeLanguageName) {
        screens->Show(UIScreenController::LanguagesScreenId);
    } else {
        // The category's name travels as the screen's data, telling it which levels to list.
        screens->Show(UIScreenController::CategoryLevelsScreenId, {.data = categoryName});
    }
}

}  // namespace tilvora
