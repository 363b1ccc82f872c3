#include "screens/ui_screen_languages.h"

#include <string>

#include "core/game_manager.h"
#include "localisation/selected_language.h"
#include "platform/engine/engine.h"
#include "screens/menu_common.h"
#include "services/notification_controller.h"

namespace tilvora {

void UIScreenLanguages::SelectLanguage(std::string_view selectedLang) {
    PlayMenuClick();
    // An unknown code would make every later look-up fail; it is refused (and logged)
    // and nothing is stored.
    if (!SetSelectedLanguage(selectedLang)) return;
    engine().preferences().SetString("language", selectedLang);
    if (GameManager::Exists()) {
        GameManager* gm = GameManager::Instance();
        gm->SetActiveState();
        gm->Save();
    }
    if (NotificationController::Exists()) NotificationController::Instance()->CreateNotifications();
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::MainScreenId, {.fromLeft = true});
}

}  // namespace tilvora
