// Stands in for the menu screens until their builders are in the tree (the build leaves
// this file out as soon as menu_screens.cpp exists): no menu screens at all, so the
// game is reached with --start or the script command "start".
#include "game/menu_screens.h"

#include "base/log.h"

namespace tilvora {

std::vector<UIScreen*> MenuScreens::All() const { return {}; }

MenuScreens BuildMenuScreens(Scene&, GameObject*) {
    log::Warning("[GameScene] This build has no menu screens; start a level with --start CATEGORY,INDEX.");
    return {};
}

}  // namespace tilvora
