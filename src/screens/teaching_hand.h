#pragma once
// The first level teaches itself: on a new player's first level, until the first drag,
// a hand traces the path of the first word slowly, rests and traces it again. It hides
// while the finger is on the board and comes back after a chain the board did not take;
// once a word is found it is gone for good (the preference "teachingHandDone", never
// save.dat).
//
//   auto* teacher = gameScreen->AddComponent<TeachingHand>();
//   teacher->letterBoard = board;
//   teacher->hand = handImage->gameObject();     // a picture above the board, no raycasts
//   gm->onWordAccepted = [teacher](auto&) { teacher->WordFound(); };
//
// Built by BuildGameScene (src/game/game_scene.cpp) over the game screen; its logic lives in
// teaching_hand.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "playfield/letter_board.h"

namespace tilvora {

class TeachingHand final : public Component {
    TILVORA_COMPONENT(TeachingHand)

public:
    static constexpr std::string_view kDonePreference = "teachingHandDone";

    Ref<LetterBoard> letterBoard;
    Ref<GameObject> hand;
    float restMs = 700;   // on the first tile, and again on the last
    float stepMs = 650;   // from one tile to the next

    // The first word was found: the hand goes, for good.
    void WordFound();
    bool Done() const;
    // The board positions the hand traces, first to last (empty while it is hidden).
    const std::vector<int>& Path() const { return path_; }

    void Update() override;
    void VisitRefs(RefVisitor& v) override {
        v(letterBoard);
        v(hand);
    }

private:
    bool ShouldShow();
    // A chain of free tiles spelling the first unfound word that the board would take.
    std::vector<int> FindPath() const;
    void Hide();

    std::vector<int> path_;
    std::string pathBoard_;
    double startMs_ = -1;
};

}  // namespace tilvora
