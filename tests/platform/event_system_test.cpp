/*
 * Drives a headless engine with fed pointer and key events and checks which objects hear of them
 * and in what order. A test lays out boxes on the fixture's canvas, attaches handlers and runs one
 * frame before the first event; after that each event gets a frame of its own. Recorders append to
 * one list that the fixture owns and that they reach through a file-level pointer, so a whole
 * gesture is compared as one sequence of strings. Other checks read click counters, the selection
 * or the input state.
 */
#include "platform/widgets/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/widgets/button.h"

namespace tilvora {
namespace {

std::vector<std::string>* gEvents = nullptr;
// AddComponent is called without arguments, so a recorder's name travels through this variable:
// Record sets it just before the component is built.
std::string gNextName;

// Notes every pointer event it gets, with its object's name.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    TILVORA_COMPONENT(PointerRecorder)

public:
    // Read while the component is being constructed, so a later change of gNextName does not
    // rename it.
    std::string name = gNextName;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        // The cast drops the fraction, so a drag at x = 110 reads as "drag 110" and not "drag
        // 110.000000".
        Note("drag " + std::to_string(static_cast<int>(e.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const std::string& what) {
        // Outside a fixture's life the pointer is null and the note is dropped.
        if (gEvents) gEvents->push_back(name + " " + what);
    }
};

// Only clicks: a press on it is no drag target.
class ClickOnly : public Component, public IPointerClickHandler {
    TILVORA_COMPONENT(ClickOnly)

public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

struct EventFixture : testing::EngineFixture, ::testing::Test {
    EventFixture() {
        gEvents = &events;
        events.reserve(32);
    }
    // This body runs before the events member and the engine in the base class are destroyed, so a
    // recorder called during the engine's teardown finds null and not a dead vector.
    ~EventFixture() override { gEvents = nullptr; }

    PointerRecorder* Record(GameObject* o, const std::string& name) {
        gNextName = name;
        auto* r = o->AddComponent<PointerRecorder>();
        // Cleared again so that a recorder added without Record does not inherit this name.
        gNextName.clear();
        return r;
    }
    // Feeds one pointer event and runs the frame that handles it.
    void Pointer(PointerPhase phase, glm::vec2 p) {
        engine.eventSystem().FeedPointer(phase, p);
        engine.RunFrame();
    }
    // Press and release are handled in two separate frames.
    void Tap(glm::vec2 p) {
        Pointer(PointerPhase::Down, p);
        Pointer(PointerPhase::Up, p);
    }

    std::vector<std::string> events;
};

TEST_F(EventFixture, ThePointerGoesToTheTopMostTargetUnderIt) {
    // The boxes span 100 to 300 and 150 to 350 on both axes, so (120, 120) lies in the first alone
    // and (200, 200) in both.
    GameObject* below = Box("Below", canvas, {100, 100, 200, 200});
    GameObject* above = Box("Above", canvas, {150, 150, 200, 200});  // later sibling: drawn on top
    Record(below, "below");
    Record(above, "above");
    engine.RunFrame();

    Tap({120, 120});  // only below is there
    Tap({200, 200});  // both: above wins
    Tap({500, 500});  // nothing
    EXPECT_EQ(events, (std::vector<std::string>{"below down", "below up", "below click", "above down", "above up",
                                                "above click"}));
    // The raycast answers directly, with no event fed and no frame run, and gives null where
    // nothing is hit.
    EXPECT_EQ(engine.eventSystem().RaycastTop({200, 200}), above);
    EXPECT_EQ(engine.eventSystem().RaycastTop({500, 500}), nullptr);
}

TEST_F(EventFixture, AnEventBubblesToTheNearestParentWithAHandler) {
    GameObject* list = Box("List", canvas, {0, 0, 600, 600});
    // In canvas coordinates the entry covers x 100 to 300 and y 100 to 200, and the label fills it
    // completely. A tap at (150, 150) therefore meets the label first and has to climb one parent
    // to find a handler. The list is a parent too but hears nothing of that tap, because the climb
    // stops at the entry.
    GameObject* entry = Box("Entry", list, {100, 100, 200, 100});
    Box("Label", entry, {0, 0, 200, 100});  // on top, without handlers
    Record(list, "list");
    Record(entry, "entry");
    engine.RunFrame();

    Tap({150, 150});  // hits the label
    Tap({50, 50});    // hits the list itself
    EXPECT_EQ(events, (std::vector<std::string>{"entry down", "entry up", "entry click", "list down", "list up",
                                                "list click"}));
}

TEST_F(EventFixture, AnInactiveOrNonRaycastObjectIsNotHit) {
    GameObject* back = Box("Back", canvas, {0, 0, 400, 400});
    // Both later siblings cover the back box entirely, so either of them would take the tap if it
    // still counted as a target.
    GameObject* hidden = Box("Hidden", canvas, {0, 0, 400, 400});
    GameObject* glass = Box("Glass", canvas, {0, 0, 400, 400});
    Record(back, "back");
    Record(hidden, "hidden");
    Record(glass, "glass");
    hidden->SetActive(false);
    glass->GetComponent<Image>()->raycastTarget = false;
    engine.RunFrame();
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"back down", "back up", "back click"}));
}

TEST_F(EventFixture, MovesWithinTheDragThresholdStayAPress) {
    GameObject* tile = Box("Tile", canvas, {0, 0, 400, 400});
    Record(tile, "tile");
    engine.eventSystem().pixelDragThreshold = 10;
    engine.RunFrame();

    Pointer(PointerPhase::Down, {100, 100});
    // The pointer has moved 109 - 100 = 9 pixels, one short of the threshold.
    Pointer(PointerPhase::Move, {109, 100});
    Pointer(PointerPhase::Up, {109, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"tile down", "tile up", "tile click"}));
    EXPECT_FALSE(engine.eventSystem().IsDragging());
}

TEST_F(EventFixture, MovingPastTheThresholdBeginsADragThatEndsOnReleaseWithoutAClick) {
    GameObject* tile = Box("Tile", canvas, {0, 0, 400, 400});
    Record(tile, "tile");
    engine.eventSystem().pixelDragThreshold = 10;
    engine.RunFrame();

    Pointer(PointerPhase::Down, {100, 100});
    // Exactly 10 pixels is enough, so the threshold itself already counts as a drag. The same move
    // delivers both the begin and the first drag.
    Pointer(PointerPhase::Move, {110, 100});
    EXPECT_TRUE(engine.eventSystem().IsDragging());
    Pointer(PointerPhase::Move, {600, 100});  // outside the tile: the drag stays with it
    Pointer(PointerPhase::Up, {600, 100});
    // On release the up comes before the end of the drag.
    EXPECT_EQ(events, (std::vector<std::string>{"tile down", "tile begin", "tile drag 110", "tile drag 600",
                                                "tile up", "tile end"}));
    EXPECT_FALSE(engine.eventSystem().IsDragging());
}

TEST_F(EventFixture, AReleaseOverAnotherObjectIsNoClick) {
    GameObject* a = Box("A", canvas, {0, 0, 100, 100});
    GameObject* b = Box("B", canvas, {300, 0, 100, 100});
    auto* clickA = a->AddComponent<ClickOnly>();
    auto* clickB = b->AddComponent<ClickOnly>();
    engine.RunFrame();
    Pointer(PointerPhase::Down, {50, 50});
    // The press was on A and the release is over B. Neither gets a click, since a click needs both
    // on the same target; the tap that follows shows that B can be clicked.
    Pointer(PointerPhase::Up, {350, 50});
    EXPECT_EQ(clickA->clicks, 0);
    EXPECT_EQ(clickB->clicks, 0);
    Tap({350, 50});
    EXPECT_EQ(clickB->clicks, 1);
}

TEST_F(EventFixture, AButtonClicksOnlyWhenPressableAndSelectsItself) {
    GameObject* o = Box("Button", canvas, {0, 0, 300, 120});
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = o->GetComponent<Image>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine.RunFrame();

    Tap({150, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.eventSystem().currentSelectedGameObject(), o);

    button->SetInteractable(false);
    Tap({150, 60});
    // The count stays at 1 because the second tap met a button that was not interactable.
    EXPECT_EQ(clicks, 1);

    Tap({900, 900});
    EXPECT_EQ(engine.eventSystem().currentSelectedGameObject(), nullptr) << "a press elsewhere clears the selection";
}

TEST_F(EventFixture, TheBackKeyIsDownForExactlyOneFrame) {
    engine.RunFrame();
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Back));
    engine.eventSystem().FeedBackKey();
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Back)) << "fed keys wait for the next frame";
    bool seenInUpdate = false;
    // Looks at the key from inside a frame, where game code would. The pointer starts as null and
    // is set after AddComponent, hence the check in Update.
    struct Probe : Component {
        TILVORA_COMPONENT(Probe)
    public:
        bool* seen = nullptr;
        void Update() override {
            if (seen && engine().input().GetKeyDown(Key::Back)) *seen = true;
        }
    };
    scene.CreateObject("Probe")->AddComponent<Probe>()->seen = &seenInUpdate;
    engine.RunFrame();
    EXPECT_TRUE(seenInUpdate);
    // One more frame with nothing fed is enough to end the key's down state.
    engine.RunFrame();
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Back));
}

TEST_F(EventFixture, APointerStateFollowsDownAndUp) {
    engine.RunFrame();
    // No box is under the pointer here: the input state follows the fed events whether or not they
    // hit something.
    Pointer(PointerPhase::Down, {10, 20});
    EXPECT_TRUE(engine.input().pointerDown());
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(10, 20));
    EXPECT_EQ(engine.input().touchCount(), 1);
    Pointer(PointerPhase::Up, {10, 20});
    EXPECT_FALSE(engine.input().pointerDown());
    EXPECT_EQ(engine.input().touchCount(), 0);
}

}  // namespace
}  // namespace tilvora
