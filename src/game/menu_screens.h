#pragma once
// The five menu screens of the scene: main, categories, category levels, information
// and languages. Each is one full-size screen panel under `parent` (stretched to it, so
// give it the canvas's "SafeArea" or a holder inside it) with its UIScreen component
// and every button wired. The caller lists the screens in
// UIScreenController::uiScreens; the builder does not touch the controller. Backgrounds are not part of the screens (they are transparent panels
// that slide over the scene's shared background). The screen controller has to come
// before the screens in the scene, so the stored language is selected before the
// language screen marks its button.
//
//   GameObject* safe = canvas->FindChild("SafeArea");
//   MenuScreens menus = BuildMenuScreens(scene, safe);
//   for (UIScreen* s : menus.All()) controller->uiScreens.push_back(s);
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// The names of the objects that scripts click or check, and the patterns of the ones
// made at run time, are in screens/scene_names.h.
#include <vector>

namespace tilvora {

class GameObject;
class Scene;
class UIScreen;
class UIScreenCategories;
class UIScreenCategoryLevels;
class UIScreenGeneralInfo;
class UIScreenLanguages;
class UIScreenMain;

struct MenuScreens {
    UIScreenMain* main = nullptr;
    UIScreenCategories* categories = nullptr;
    UIScreenCategoryLevels* categoryLevels = nullptr;
    UIScreenGeneralInfo* generalInfo = nullptr;
    UIScreenLanguages* languages = nullptr;

    // In the order above.
    std::vector<UIScreen*> All() const;
};

// All five, in the order of MenuScreens.
MenuScreens BuildMenuScreens(Scene& scene, GameObject* parent);

}  // namespace tilvora
