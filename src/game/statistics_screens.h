#pragma once
// The statistics screen, the share card and what the main screen shows of them (its
// chart button, the streak beside the daily-puzzle button), composed from the builders.
//
//   UIScreenStatistics* stats = BuildStatisticsScreen(scene, safeArea);
//   AddStreakAndStatistics(scene, *menus.main);
//   ShareCard* card = BuildShareCard(scene, safeArea);     // after every screen: it covers them
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// The names of the objects that scripts click or check, and the patterns of the ones
// made at run time, are in screens/scene_names.h.
namespace tilvora {

class GameObject;
class Scene;
class ShareCard;
class UIScreenMain;
class UIScreenStatistics;

UIScreenStatistics* BuildStatisticsScreen(Scene& scene, GameObject* parent);
void AddStreakAndStatistics(Scene& scene, UIScreenMain& main);
ShareCard* BuildShareCard(Scene& scene, GameObject* parent);

}  // namespace tilvora
