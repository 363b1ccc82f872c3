/*
 * Runs real frames on small scenes and checks the order of component hooks, the moment destruction
 * takes effect, how Instantiate redirects references, how lookups treat inactive objects, and the
 * arithmetic of transforms. The hook tests go through HookFixture: each Recorder appends
 * "tag.Hook" to a shared journal reached through a global pointer, and a test compares that
 * journal with the exact sequence it expects. They clear the journal between steps so that each
 * comparison covers one step alone. RunFrame drives the scene, and hooks are held back until its
 * first call. The transform tests mostly build an engine of their own and compare positions worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/log.h"
#include "fixture.h"
#include "platform/widgets/text.h"

namespace tilvora {
namespace {

using testing::EngineFixture;

// Points into the running HookFixture and is null outside one, so a Recorder needs no pointer to
// its fixture.
std::vector<std::string>* gJournal = nullptr;
// A component added to a running scene is awoken inside AddComponent, before the
// caller can set a field, so the tag is handed over ahead of time.
std::string gNextTag;

// Turns hook calls into text such as "a.Awake", so one vector comparison checks which hooks ran,
// on which component and in what order.
class Recorder : public Component {
    TILVORA_COMPONENT(Recorder)

public:
    // Read once, during construction. A Recorder made while gNextTag is empty starts with an empty
    // tag.
    std::string tag = gNextTag;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // The null check matters during teardown, when hooks can still run after the fixture has
        // let go of its journal.
        if (gJournal) gJournal->push_back(tag + "." + hook);
    }
};

// The destructor body clears gJournal before the journal member and then the EngineFixture base
// are destroyed, so a hook run while the base is torn down finds null instead of a dead vector.
struct HookFixture : EngineFixture, ::testing::Test {
    HookFixture() { gJournal = &journal; }
    ~HookFixture() override { gJournal = nullptr; }
    // Sets the tag before AddComponent because the constructor reads it there, and clears it
    // afterwards so that no later Recorder picks it up by accident.
    Recorder* Add(GameObject* o, const std::string& tag) {
        gNextTag = tag;
        auto* r = o->AddComponent<Recorder>();
        gNextTag.clear();
        return r;
    }
    std::vector<std::string> journal;
};

// Awake and OnEnable come as a pair for each component, parent before child, while Start waits
// until all pairs are done. A Start may therefore rely on every other component of the first frame
// being awake.
TEST_F(HookFixture, FirstFrameRunsEveryAwakeThenEveryStartThenUpdates) {
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B", a);
    Add(a, "a");
    Add(b, "b");
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";

    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                 "b.Start", "a.Update", "b.Update"}));
    // The second frame shows that Awake, OnEnable and Start are not repeated.
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(HookFixture, ComponentAddedLaterIsAwokenAtOnceAndStartedBeforeItsFirstUpdate) {
    GameObject* a = scene.CreateObject("A");
    // This frame has nothing to record, but it sets the scene running. Without it the Add below
    // would stay silent until the next RunFrame, as in the test above.
    engine.RunFrame();
    Add(a, "late");
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update"}));
}

// The component sits on the child while only the parent is switched, so the test also covers
// activity inherited through the hierarchy.
TEST_F(HookFixture, InactiveObjectsWaitForTheirFirstActivation) {
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", parent);
    Add(child, "c");
    parent->SetActive(false);
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());
    // activeSelf is the child's own flag and stays true; activeInHierarchy also takes the parent
    // into account, and that is what holds the hooks back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // Awake and OnEnable run inside SetActive, before any frame; Start still waits for the next
    // RunFrame.
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Update"}));
    journal.clear();

    // The journal is read only after another frame, so the lone OnDisable also proves that no
    // Update follows it.
    parent->SetActive(false);
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

// Enabled is a flag of the component, apart from the object's active flag: Awake depends on the
// object alone, while OnEnable, Start and Update also need the component enabled.
TEST_F(HookFixture, DisabledComponentGetsAwakeButNoStartOrUpdate) {
    GameObject* a = scene.CreateObject("A");
    Recorder* r = Add(a, "r");
    r->SetEnabled(false);
    // Two frames, so that a Start or Update put off by one frame would show up too.
    engine.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    journal.clear();
    // Awake is not repeated on enabling; the skipped Start is made up for before the first Update.
    r->SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}

// Fails in each Update, with a text the test can look for in the log.
class Thrower : public Component {
    TILVORA_COMPONENT(Thrower)

public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(HookFixture, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Must exist before the frame runs, since the error is logged inside RunFrame.
    log::Capture capture;
    GameObject* a = scene.CreateObject("Bad");
    a->AddComponent<Thrower>();
    // Created after the failing object, so its Update would be missing if the exception ended the
    // pass over the components.
    Add(scene.CreateObject("Good"), "g");
    engine.RunFrame();
    // The message names the hook, the component type, the object and the exception's own text, so
    // a failure can be traced to one component.
    EXPECT_TRUE(capture.Contains(log::Level::Error, "[Scene] Update of Thrower on 'Bad' failed: boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "g.Update"), journal.end());
}

// ------------------------------------------------------------------ destroy and handles

TEST_F(HookFixture, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesThenReadAbsent) {
    GameObject* a = scene.CreateObject("A");
    GameObject* child = scene.CreateObject("Child", a);
    Recorder* r = Add(child, "c");
    Ref<GameObject> objectHandle = a;
    Ref<Recorder> componentHandle = r;
    engine.RunFrame();
    journal.clear();

    // Only the parent is destroyed, yet the child and its Recorder go with it. The journal later
    // holds no "c.Update", so an object waiting for destruction is no longer updated even though
    // its handles still read as present.
    scene.Destroy(a);
    EXPECT_TRUE(objectHandle) << "still there until the end of the frame";
    EXPECT_TRUE(componentHandle);
    engine.RunFrame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    // A handle to a destroyed component yields null rather than a stale pointer, so code that
    // keeps a Ref across frames can test it before use.
    EXPECT_EQ(componentHandle.get(), nullptr);
    EXPECT_EQ(scene.Find("Child"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(HookFixture, DestroyedComponentLeavesItsObject) {
    GameObject* a = scene.CreateObject("A");
    Recorder* r = Add(a, "r");
    Ref<Recorder> handle = r;
    engine.RunFrame();
    // From here to the end of the frame the two views differ: GetComponent already skips the
    // component, while a Ref to it is only checked as absent after the next frame.
    scene.Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr) << "pending destruction is no longer found";
    engine.RunFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(a->components().size(), 1u) << "only the transform is left";
}

// Handles compare by the object they point to, so separate handles to one object are equal, and a
// default one equals nullptr.
TEST(Handles, DefaultAndNullHandlesAreAbsentAndCompareByObject) {
    Engine engine;
    GameObject* a = engine.scene().CreateObject("A");
    Ref<GameObject> none;
    Ref<GameObject> one = a, two = a;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_TRUE(one == two);
    EXPECT_TRUE(one == a);
    Ref<Transform> t = a->transform();
    // A handle to a derived type converts to a handle to its base and still yields the same
    // object.
    Ref<Component> asBase = t;
    EXPECT_EQ(asBase.get(), a->transform());
}

// ------------------------------------------------------------------ Instantiate

class Tile : public Component {
    TILVORA_COMPONENT(Tile)

public:
    Ref<Text> label;
    Ref<GameObject> board;  // outside the template
    std::vector<Ref<GameObject>> parts;
    int value = 0;
    // A counter rather than a flag, so a second Awake on the same copy would be noticed.
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    // Shows the visitor each handle field, the vector in one call. This is how Instantiate can
    // reach the handles and redirect those that point inside the copied tree; plain fields such as
    // value are copied without being listed.
    void VisitRefs(RefVisitor& v) override {
        v(label);
        v(board);
        v(parts);
    }
};

// Mixes references into the template (its label) with references out of it (the board), because
// the two must be treated differently: the first move to the copy, the second stay.
TEST_F(HookFixture, InstantiateCopiesTheTreeAndPointsInnerReferencesIntoTheCopy) {
    GameObject* board = scene.CreateUIObject("Board", canvas);
    GameObject* tmpl = scene.CreateUIObject("Tile", canvas);
    GameObject* labelObj = scene.CreateUIObject("Label", tmpl);
    auto* text = labelObj->AddComponent<Text>();
    text->text = "A";
    auto* tile = tmpl->AddComponent<Tile>();
    tile->label = text;
    tile->board = board;
    // One inner and one outer reference in the same vector, so elements have to be decided one by
    // one and keep their order.
    tile->parts = {labelObj, board};
    tile->value = 7;
    tmpl->rectTransform()->SetSizeDelta({120, 130});
    // Switched off before the first frame, the template is never awoken and its count stays 0. The
    // copy's counts of 0 and then 1 below therefore come from the copy alone.
    tmpl->SetActive(false);
    engine.RunFrame();

    GameObject* copy = scene.Instantiate(*tmpl, board);
    ASSERT_NE(copy, tmpl);
    EXPECT_EQ(copy->parent(), board);
    EXPECT_EQ(copy->name(), "Tile");
    EXPECT_FALSE(copy->activeSelf()) << "the copy keeps the template's active flag";
    auto* copiedTile = copy->GetComponent<Tile>();
    ASSERT_NE(copiedTile, nullptr);
    EXPECT_NE(copiedTile, tile);
    EXPECT_EQ(copiedTile->value, 7);
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), glm::vec2(120, 130));

    // Looked up by name under the copy, which gives a second route to the object that the
    // redirected handles must point to.
    GameObject* copiedLabel = copy->FindChild("Label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedTile->label.get(), copiedLabel->GetComponent<Text>()) << "own label points to the copy's label";
    EXPECT_EQ(copiedTile->label->text, "A");
    EXPECT_EQ(copiedTile->board.get(), board) << "references outside the template stay";
    ASSERT_EQ(copiedTile->parts.size(), 2u);
    EXPECT_EQ(copiedTile->parts[0].get(), copiedLabel);
    EXPECT_EQ(copiedTile->parts[1].get(), board);
    EXPECT_EQ(tile->label.get(), text) << "the template is untouched";

    EXPECT_EQ(copiedTile->awakeCount, 0) << "an inactive copy is not awoken";
    // The copy is awoken inside SetActive, with no frame in between.
    copy->SetActive(true);
    EXPECT_EQ(copiedTile->awakeCount, 1);
}

TEST_F(HookFixture, InstantiatedActiveCopyIsAwokenAtOnce) {
    GameObject* tmpl = scene.CreateObject("T");
    Add(tmpl, "t");
    engine.RunFrame();
    journal.clear();
    // gNextTag is empty by now, so the "t" in the journal was copied from the template's field.
    // Start is missing because it waits for the next frame.
    scene.Instantiate(*tmpl);
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

// ------------------------------------------------------------------ finding

TEST_F(HookFixture, FindsComponentsOnObjectsChildrenAndScene) {
    GameObject* root = scene.CreateUIObject("Root", canvas);
    GameObject* hidden = scene.CreateUIObject("Hidden", root);
    auto* text = hidden->AddComponent<Text>();
    // Hides the only Text, so each lookup below has one answer with inactive objects included and
    // another without.
    hidden->SetActive(false);
    GameObject* shown = scene.CreateUIObject("Shown", root);
    auto* image = shown->AddComponent<Image>();

    EXPECT_EQ(root->GetComponent<Image>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Image>(), image);
    EXPECT_EQ(root->GetComponentInChildren<Text>(), nullptr) << "inactive children are skipped by default";
    EXPECT_EQ(root->GetComponentInChildren<Text>(true), text);
    // Text and Image both count as Graphic, so a lookup by base type gathers them; the hidden Text
    // is counted because of the true flag.
    EXPECT_EQ(root->GetComponentsInChildren<Graphic>(true).size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Image>(), image);
    EXPECT_EQ(scene.FindObjectOfType<Text>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Text>(true), text);
    // Lookup by name finds inactive objects with no flag, unlike FindObjectOfType.
    EXPECT_EQ(scene.Find("Hidden"), hidden);
    // A slash steps down one level, starting from the object the call is made on.
    EXPECT_EQ(canvas->FindChild("Root/Shown"), shown);
    EXPECT_EQ(image->GetComponentInParent<Canvas>(), canvas->GetComponent<Canvas>());
}

// ------------------------------------------------------------------ transforms

TEST(Transforms, WorldIsParentTimesLocal) {
    Engine engine;
    GameObject* parent = engine.scene().CreateObject("P");
    GameObject* child = engine.scene().CreateObject("C", parent);
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    child->transform()->SetLocalPosition({10, 0, 0});
    // Scale applies first, then rotation, then translation: (10, 0) doubles to (20, 0), turns by
    // 90 degrees to (0, 20) and moves by (100, 50) to (100, 70).
    const glm::vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 70, 1e-4);
    // p is the child's own origin in world space, so taking it back into the child's space must
    // give zero.
    const glm::vec3 back = child->transform()->InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// b and c start at the same place and differ only in the flag, which decides what survives the
// move: the world position or the local values.
TEST(Transforms, SetParentKeepsWorldPositionOrLocalValues) {
    Engine engine;
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B");
    GameObject* c = engine.scene().CreateObject("C");
    a->transform()->SetLocalPosition({100, 100, 0});
    b->transform()->SetLocalPosition({5, 6, 0});
    c->transform()->SetLocalPosition({5, 6, 0});

    // Keeping the world position means recomputing the local one: 5 - 100 = -95 and 6 - 100 = -94.
    b->SetParent(a, true);
    EXPECT_EQ(b->transform()->position(), glm::vec3(5, 6, 0));
    EXPECT_EQ(b->transform()->localPosition(), glm::vec3(-95, -94, 0));
    // Keeping the local values shifts the object by its new parent: 5 + 100 = 105 and 6 + 100 =
    // 106.
    c->SetParent(a, false);
    EXPECT_EQ(c->transform()->localPosition(), glm::vec3(5, 6, 0));
    EXPECT_EQ(c->transform()->position(), glm::vec3(105, 106, 0));
    EXPECT_EQ(a->GetChild(0), b);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    // Children are appended in the order they arrive, so c was at index 1; moving it to the front
    // pushes b back.
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
}

// Putting a below its own child would close a loop in the hierarchy, so the call changes nothing
// and logs one error.
TEST(Transforms, ParentingUnderOwnDescendantIsRefused) {
    log::Capture capture;
    Engine engine;
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
}

TEST(RectTransforms, AnchorsPivotAndSizeGiveTheWorldRectangle) {
    EngineFixture f;
    f.engine.RunFrame();  // fits the canvas to 1080 x 1920
    GameObject* panel = f.scene.CreateUIObject("Panel", f.canvas);
    RectTransform* rt = panel->rectTransform();
    rt->SetAnchors({0, 1}, {1, 1});  // top edge, full width
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-40, 200});  // 20 px margins
    rt->SetAnchoredPosition({0, -10});
    // The anchors span the full width, so the width is 1080 - 40 = 1040, while the height is 0 +
    // 200. The pivot, the middle of the top edge, lands at (540, 1920 - 10), so the lower left
    // corner is (540 - 520, 1910 - 200) = (20, 1710).
    EXPECT_EQ(rt->WorldRect(), (Rect{20, 1710, 1040, 200}));
    EXPECT_TRUE(rt->ContainsScreenPoint({540, 1800}));
    EXPECT_FALSE(rt->ContainsScreenPoint({10, 1800}));

    // SetPosition places the pivot, not the centre: the top edge moves to 1000 and the bottom to
    // 1000 - 200 = 800.
    rt->SetPosition({540, 1000, 0});
    EXPECT_EQ(rt->WorldRect(), (Rect{20, 800, 1040, 200}));
}

// The screen is half the reference size, 540 / 1080 = 0.5. Layout goes on in reference units, so
// the root still measures 1080 x 1920, and only WorldRect shows screen pixels.
TEST(RectTransforms, CanvasScalerMapsReferenceUnitsToScreenPixels) {
    EngineConfig config;
    config.width = 540;
    config.height = 960;
    Engine engine(config);
    GameObject* root = engine.scene().CreateUIObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* box = engine.scene().CreateUIObject("Box", root);
    box->rectTransform()->SetSizeDelta({1080, 1920});
    engine.RunFrame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(root->rectTransform()->rect().size(), glm::vec2(1080, 1920));
    EXPECT_EQ(box->rectTransform()->WorldRect(), (Rect{0, 0, 540, 960}));
}

}  // namespace
}  // namespace tilvora
