// The usage examples at the top of the engine's headers, compiled: each test's body is
// its header's example, with just enough around it to run, so a rename breaks the build.
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/application.h"
#include "platform/device/clock.h"
#include "platform/device/date_time.h"
#include "platform/device/files.h"
#include "platform/device/input.h"
#include "platform/device/json_reader.h"
#include "platform/device/preferences.h"
#include "platform/device/random.h"
#include "platform/device/resources.h"
#include "platform/device/ui_types.h"
#include "platform/engine/engine.h"
#include "platform/engine/options.h"
#include "platform/scene/animator.h"
#include "platform/scene/event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/services/ad_client.h"
#include "platform/services/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/notification_service.h"
#include "platform/services/storage_persistence.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/layout_groups.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

// The examples of object.h and event.h name a letter tile and a screen of the game.
class LetterTile : public Component {
    TILVORA_COMPONENT(LetterTile)
public:
    Ref<Text> label;
    // Hands the reference to the visitor, so that a walk over the component's references reaches
    // the label. A Ref member added to this class has to be passed here as well.
    void VisitRefs(RefVisitor& v) override { v(label); }
    void Reveal() { revealed = true; }
    bool revealed = false;
};

// Carries no state: the Scene example looks it up by its type alone.
class GameManager : public Component {
    TILVORA_COMPONENT(GameManager)
};

class GameScreen : public Component {
    TILVORA_COMPONENT(GameScreen)
public:
    // Counts its calls, so the Event example can tell how often the bound listener ran.
    void OnHint() { ++hints; }
    int hints = 0;
};

class MainScreen : public Component {
    TILVORA_COMPONENT(MainScreen)
public:
    void OnContinue() { ++continues; }
    int continues = 0;
};

TEST(HeaderExamples, Application) {
    // The engine is called eng so that the name engine is free for the lambda below, which lets
    // the example's engine() calls compile outside a component.
    Engine eng{EngineConfig{}};
    // The return type is spelled out because a lambda would otherwise deduce a plain Engine and
    // try to return a copy.
    auto engine = [&eng]() -> Engine& { return eng; };  // as a component sees it
    engine().application().OpenURL("https://example.org/privacy");
    // Quit records a request and returns. The lines after it still run, and the owner of the main
    // loop is the one who acts on quitRequested.
    engine().application().Quit();
    const std::filesystem::path& dir = engine().application().persistentDataPath();
    (void)dir;
    EXPECT_EQ(engine().application().openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST(HeaderExamples, Clock) {
    Engine engine{EngineConfig{}};
    const Clock& clock = engine.clock();
    DateTime today = clock.Now().Date();
    double ms = clock.UtcMilliseconds();  // wall clock, for tweens
    float dt = clock.deltaTime();         // game clock, for waits
    // With a default config the clock starts on 1 January 2024, which keeps this check independent
    // of the day the test runs.
    EXPECT_EQ(today, DateTime::FromParts(2024, 1, 1));
    EXPECT_GT(ms, 0);
    // No frame has run yet, so the game clock has not advanced.
    EXPECT_EQ(dt, 0);
}

TEST(HeaderExamples, DateTime) {
    DateTime d = DateTime::FromParts(2024, 3, 5, 17, 30);
    DateTime next = d.Date().AddDays(1);  // 2024-03-06 00:00
    // From 17:30 to midnight is 6 hours 30 minutes, or 6.5 hours.
    TimeSpan left = next - d;             // 6.5 hours
    std::string s = d.ToString("yyyyMMdd");  // "20240305"
    auto parsed = DateTime::ParseExact("20240305", "yyyyMMdd");
    EXPECT_DOUBLE_EQ(left.totalHours(), 6.5);
    EXPECT_EQ(s, "20240305");
    ASSERT_TRUE(parsed.has_value());
    // The format has no time fields, so the parsed value is midnight and matches d.Date(), not d
    // with its 17:30.
    EXPECT_EQ(*parsed, d.Date());
}

TEST(HeaderExamples, Files) {
    TempDir tmp;
    const std::filesystem::path dataDir = tmp.path();
    const std::filesystem::path path = dataDir / "save.dat";
    const std::string json = "{\"currentHints\":3}";
    std::string parsed;
    // Keeps the text it is given, so the check below can tell that the read succeeded and reached
    // the callback.
    auto Parse = [&parsed](const std::string& text) { parsed = text; };
    files::WriteFileAtomic(dataDir / "save.dat", json);  // never leaves half a file
    if (auto text = files::ReadFile(path)) Parse(*text);
    // The shift gives 64 * 1,048,576 = 67,108,864 bytes as the largest file accepted.
    files::ReadResult r = files::ReadFileLimited(path, 64 << 20);  // says why it failed
    EXPECT_EQ(parsed, json);
    EXPECT_EQ(r.text, json);
}

TEST(HeaderExamples, Input) {
    Engine eng{EngineConfig{}};
    auto engine = [&eng]() -> Engine& { return eng; };
    bool back = false;
    auto GoBack = [&back] { back = true; };
    // Both events are fed first and take effect together in the one frame that follows.
    eng.eventSystem().FeedBackKey();
    eng.eventSystem().FeedPointer(PointerPhase::Down, {5, 6});
    eng.RunFrame();
    if (engine().input().GetKeyDown(Key::Back)) GoBack();
    glm::vec2 at{0, 0};
    // No release has been fed, so the pointer still counts as down after the frame.
    if (engine().input().pointerDown()) {
        glm::vec2 p = engine().input().pointerPosition();
        at = p;
    }
    EXPECT_TRUE(back);
    EXPECT_EQ(at, glm::vec2(5, 6));
}

TEST(HeaderExamples, JsonReader) {
    const std::string text = R"({"currentHints":3,"savedBoardStates":[{"wordBoardId":"Animals_0"}]})";
    std::vector<std::string> ids;
    bool soundMissing = false;

    std::string error;
    // The result is empty for malformed text. This literal is well formed, so the example goes
    // straight on to dereference it.
    auto root = json::Parse(text, &error);       // nullopt + error when malformed
    int hints = (*root)["currentHints"].AsInt();  // missing -> 0
    const json::Value& boards = (*root)["savedBoardStates"];
    for (std::size_t i = 0; i < boards.size(); ++i) ids.push_back(boards[i]["wordBoardId"].AsString());
    // AsInt gives 0 for a missing member as well as for a stored 0, so a caller who needs the
    // difference has to ask IsMissing.
    if ((*root)["SoundState"].IsMissing()) soundMissing = true;  // told apart from a present value

    EXPECT_EQ(hints, 3);
    EXPECT_EQ(ids, std::vector<std::string>{"Animals_0"});
    EXPECT_TRUE(soundMissing);
}

TEST(HeaderExamples, Preferences) {
    Engine eng{EngineConfig{}};
    auto engine = [&eng]() -> Engine& { return eng; };
    int shown = 0;
    auto ShowLanguages = [&shown] { ++shown; };
    Preferences& prefs = engine().preferences();
    // A new engine's preferences hold no language yet, so the list is shown once; after SetString
    // the same test would no longer show it.
    if (!prefs.HasKey("language")) ShowLanguages();
    prefs.SetString("language", "en");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prefs.GetString("language"), "en");
}

TEST(HeaderExamples, Random) {
    // The generator is shared static state. A fixed seed makes the run repeatable, while the
    // checks below test the ranges and not particular numbers.
    Random::InitState(42);
    // The argument types pick the overload and with it the meaning of the upper bound. Range(0, 1)
    // with integers could give nothing but 0, while the float form may return 1 itself.
    int i = Random::Range(0, 10);         // 0..9 (max exclusive)
    float f = Random::Range(0.0f, 1.0f);  // inclusive
    float v = Random::Value();            // 0..1
    EXPECT_TRUE(i >= 0 && i < 10);
    EXPECT_TRUE(f >= 0 && f <= 1);
    EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(HeaderExamples, Resources) {
    TempDir content;
    // The boards and en folders are not made beforehand, so the write has to create them on its
    // way to the file.
    ASSERT_TRUE(files::WriteFileAtomic(content.path() / "boards" / "en" / "Animals_0", "3"));
    ASSERT_TRUE(files::WriteFileAtomic(content.path() / "categories.json", "{}"));
    EngineConfig config;
    // The roots go into the config before the engine is built from it, and the names loaded below
    // are relative to them.
    config.contentRoots = Resources::RootsFor(content.path());
    Engine eng{config};
    auto engine = [&eng]() -> Engine& { return eng; };
    auto board = engine().resources().LoadText("en/Animals_0");  // boards/en/Animals_0
    // The caller leaves out both the folder and the extension: this name finds a .json file, the
    // one before it a file without any extension under boards.
    auto cats = engine().resources().LoadText("categories");     // categories.json
    EXPECT_EQ(board, "3");
    EXPECT_EQ(cats, "{}");
}

TEST(HeaderExamples, UiTypes) {
    // The upper right corner of this rectangle is at (110, 70).
    Rect r{10, 20, 100, 50};  // x, y (bottom left), width, height; y up
    Color amber = Rgba(255, 179, 0);
    TextAnchor a = TextAnchor::MiddleCenter;
    EXPECT_EQ(r.width, 100);
    // In hexadecimal 255 is FF, 179 is B3 and 0 is 00, so both calls describe the same colour.
    // Their default alpha has to agree too for the two to be equal.
    EXPECT_EQ(amber, Hex(0xFFB300));
    EXPECT_EQ(a, TextAnchor::MiddleCenter);
}

TEST(HeaderExamples, Engine) {
    // Takes the place of a window and renderer: it supplies events before each frame and accepts
    // the draw list after it.
    struct Backend {
        int frames = 0;
        void PumpEvents(EventSystem& events) {
            // The third pump feeds the key, the frame right after it sees the key and asks to
            // quit, and the loop ends with frames at 3. Without this the loop would not end.
            if (++frames == 3) events.FeedBackKey();
        }
        void Draw(const std::vector<DrawItem>&) {}
    } backend;
    auto BuildScene = [](Scene& scene) {
        struct QuitOnBack : Component {
            TILVORA_COMPONENT(QuitOnBack)
            void Update() override {
                if (engine().input().GetKeyDown(Key::Back)) engine().application().Quit();
            }
        };
        scene.CreateObject("Quitter")->AddComponent<QuitOnBack>();
    };
    AppOptions options;

    EngineConfig config = EngineConfig::FromOptions(options);  // or fill it in tests
    Engine engine(config);
    BuildScene(engine.scene());
    // The request is tested before each round, so the frame in which quitting is asked for is
    // still drawn.
    while (!engine.application().quitRequested()) {
        backend.PumpEvents(engine.eventSystem());  // FeedPointer / FeedBackKey
        engine.RunFrame();
        backend.Draw(engine.CollectDrawList());
    }
    EXPECT_EQ(backend.frames, 3);
}

TEST(HeaderExamples, Options) {
    const char* argv[] = {"tilvora", "--ads", "off"};
    // Counts the program name as well, as main's argc does.
    const int argc = 3;
    // Plays the part of main, so the example can return an exit code without ending the test
    // program.
    auto run = [&]() -> int {
        AppOptions options;
        if (auto exit = ParseOptions(argc, argv, options)) return *exit;  // --help, --version, errors
        // A value of the test's own choosing that shows parsing went through without asking for an
        // exit.
        return 100;
    };
    EXPECT_EQ(run(), 100);
}

TEST(HeaderExamples, Animator) {
    Engine engine{EngineConfig{}};
    GameObject* obj = engine.scene().CreateObject("Pulse");
    auto* anim = obj->AddComponent<Animator>();
    anim->AddState("pulse", {.duration = 0.6f, .loop = true, .sample = [](GameObject& o, float t) {
                                 // The factor is two pi, so the sine makes one full turn while t
                                 // goes from 0 to 1. The scale starts at 1.0, peaks at 1.1 when t
                                 // is 0.25 and dips to 0.9 at 0.75.
                                 float s = 1.0f + 0.1f * std::sin(t * 6.2831853f);
                                 o.transform()->SetLocalScale({s, s, 1});
                             }});
    anim->Play("pulse");
    EXPECT_TRUE(anim->isPlaying());
    // No frame has run since Play, and the sample at t = 0 would give the same scale, since the
    // sine of 0 is 0.
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.0f);
}

TEST(HeaderExamples, Event) {
    Engine engine{EngineConfig{}};
    auto* screen = engine.scene().CreateObject("Game")->AddComponent<GameScreen>();
    int plain = 0;

    Event<> onClick;
    // The id is the handle for taking this listener off again, so it has to be kept by whoever
    // wants to remove it.
    int id = onClick.AddListener([&plain] { ++plain; });  // a plain callback, copied as is
    onClick.AddListener(screen, &GameScreen::OnHint);      // bound to a component: follows
                                                           // Instantiate, skipped once gone
    onClick.Invoke();
    onClick.RemoveListener(id);

    // The plain listener is gone by now and stays at 1, while the bound one runs a second time and
    // reaches 2.
    onClick.Invoke();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(screen->hints, 2);
}

TEST(HeaderExamples, GameObject) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.scene();
    GameObject* parent = scene.CreateUIObject("Parent");
    // A first row with an active image under the same parent. If the search below left its own row
    // it could come back with this one, which the last check would notice.
    scene.CreateUIObject("Cell", scene.CreateUIObject("Row", parent))->AddComponent<Image>();

    GameObject* row = scene.CreateUIObject("Row", parent);
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 12;
    scene.CreateUIObject("Cell", row)->AddComponent<Image>();
    row->SetActive(false);  // deactivates the whole subtree
    // The row was just switched off, and with it the cell, so a search that skips inactive objects
    // would find nothing.
    auto* img = row->GetComponentInChildren<Image>(/*includeInactive=*/true);

    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->gameObject()->parent(), row);
}

TEST(HeaderExamples, Object) {
    Engine engine{EngineConfig{}};
    GameObject* board = engine.scene().CreateUIObject("Board");

    GameObject* tile = engine.scene().CreateUIObject("Tile", board);
    auto* letter = tile->AddComponent<LetterTile>();
    // letter is a plain pointer and cannot tell that its target is gone; the handle can, and so
    // may be kept across frames.
    Ref<LetterTile> handle = letter;  // reads as absent once the tile is destroyed
    if (handle) handle->Reveal();

    EXPECT_TRUE(letter->revealed);
    engine.scene().Destroy(tile);
    // Destroy only marks the tile. The frame carries it out, and after that letter must not be
    // used.
    engine.RunFrame();
    EXPECT_FALSE(handle);
}

TEST(HeaderExamples, RectTransform) {
    Engine engine{EngineConfig{}};
    GameObject* canvas = engine.scene().CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* rt = engine.scene().CreateUIObject("Box", canvas)->rectTransform();

    // With both anchors on the same point the size delta is the size itself, hence the width of
    // 120 checked below.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // centred, fixed size
    rt->SetSizeDelta({120, 120});
    rt->SetAnchoredPosition({0, -300});
    // Taken as a copy before Stretch, which changes the rectangle it was read from.
    Rect centred = rt->WorldRect();
    // No frame runs in this test, so WorldRect has to reflect each setter at once.
    rt->Stretch();  // fill the parent
    Rect r = rt->WorldRect();  // screen pixels, y up

    EXPECT_FLOAT_EQ(centred.width, 120);
    EXPECT_FLOAT_EQ(r.width, canvas->rectTransform()->WorldRect().width);
}

TEST(HeaderExamples, Routine) {
    struct Overlay : Component {
        TILVORA_COMPONENT(Overlay)
    public:
        void Hide() { ++hidden; }
        int hidden = 0;
    };
    struct Waiter : Component {
        TILVORA_COMPONENT(Waiter)
    public:
        Overlay* overlay = nullptr;
        int done = 0;
        void Begin() {
            // The steps are queued here and run in later frames. They capture this, so they rely
            // on the component still being there when they run.
            StartRoutine(Routine()
                             .WaitSeconds(1.0)  // on the game clock
                             .Do([this] { overlay->Hide(); })
                             .WaitFrame()
                             .Do([this] { ++done; }));
        }
    };
    Engine engine{EngineConfig{}};
    GameObject* obj = engine.scene().CreateObject("Waiter");
    auto* waiter = obj->AddComponent<Waiter>();
    // Set before Begin, because the step after the wait dereferences it.
    waiter->overlay = obj->AddComponent<Overlay>();
    engine.RunFrame();
    waiter->Begin();
    // Seventy frames have to span the one second wait and the extra frame after it. Both counters
    // ending at 1 shows that the routine ran once and did not start over.
    engine.RunFrames(70);
    EXPECT_EQ(waiter->overlay->hidden, 1);
    EXPECT_EQ(waiter->done, 1);
}

TEST(HeaderExamples, Scene) {
    Engine engine{EngineConfig{}};
    // The template is an ordinary object of the scene; Instantiate takes it by reference and
    // leaves it where it is.
    GameObject* tileTemplate = engine.scene().CreateUIObject("Tile");
    tileTemplate->AddComponent<LetterTile>();
    engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();

    Scene& scene = engine.scene();
    GameObject* canvas = scene.CreateUIObject("Canvas");
    GameObject* board = scene.CreateUIObject("Board", canvas);
    GameObject* tile = scene.Instantiate(*tileTemplate, board);  // deep copy, refs remapped
    auto* gm = scene.FindObjectOfType<GameManager>();
    scene.Destroy(tile);  // at the end of the frame

    // The tile may still be read here, because no frame has run since Destroy.
    EXPECT_EQ(tile->parent(), board);
    EXPECT_NE(gm, nullptr);
}

TEST(HeaderExamples, Transform) {
    Engine engine{EngineConfig{}};
    Transform* t = engine.scene().CreateObject("Moved")->transform();
    Transform* other = engine.scene().CreateObject("Other")->transform();
    other->SetLocalPosition({1, 2, 0});

    t->SetLocalPosition({10, 20, 0});
    // This replaces the local position set just before. The other object has no parent, so its
    // world position equals its local (1, 2, 0).
    t->SetPosition(other->transform()->position());  // world
    t->SetLocalEulerAngles({0, 0, 45});              // degrees
    // The local origin maps to the object's own position whatever its rotation, so the 45 degrees
    // do not show in the result.
    glm::vec3 w = t->TransformPoint({0, 0, 0});

    EXPECT_EQ(w, glm::vec3(1, 2, 0));
}

TEST(HeaderExamples, Button) {
    Engine engine{EngineConfig{}};
    GameObject* obj = engine.scene().CreateUIObject("Continue");
    obj->AddComponent<Image>();
    auto* screen = engine.scene().CreateObject("Main")->AddComponent<MainScreen>();

    auto* button = obj->AddComponent<Button>();
    button->targetGraphic = obj->GetComponent<Image>();  // tinted by state
    button->colors.pressedColor = Rgba(200, 200, 200);
    button->onClick.AddListener(screen, &MainScreen::OnContinue);
    button->SetInteractable(false);  // shows disabledColor, ignores input

    // Invoking the event directly goes past the interactable state, which holds back input and not
    // the listeners. That is why the count is 1 on a disabled button.
    button->onClick.Invoke();
    EXPECT_EQ(screen->continues, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST(HeaderExamples, Canvas) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.scene();

    GameObject* root = scene.CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();  // 1080 x 1920 reference
    scaler->matchWidthOrHeight = 0.5f;

    engine.RunFrame();
    // The exact width depends on the configured screen, so the check asks no more than that the
    // canvas has been given a size.
    EXPECT_GT(root->rectTransform()->WorldRect().width, 0);
}

TEST(HeaderExamples, DrawList) {
    Engine engine{EngineConfig{}};
    GameObject* canvas = engine.scene().CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    engine.scene().CreateUIObject("Picture", canvas)->AddComponent<Image>();
    engine.scene().CreateUIObject("Label", canvas)->AddComponent<Text>()->text = "A";
    int images = 0, texts = 0;
    auto DrawImage = [&images](const Image&, const DrawItem&) { ++images; };
    auto DrawText = [&texts](const Text&, const DrawItem&) { ++texts; };
    // Runs before the list is collected, as in the main loop of the Engine example.
    engine.RunFrame();

    for (const DrawItem& item : engine.CollectDrawList()) {
        // An item holds its graphic through a base pointer, so the cast finds the kind to draw. A
        // graphic that is neither an image nor a text falls through without an error.
        if (auto* img = dynamic_cast<const Image*>(item.graphic)) DrawImage(*img, item);
        else if (auto* txt = dynamic_cast<const Text*>(item.graphic)) DrawText(*txt, item);
    }

    EXPECT_EQ(images, 1);
    EXPECT_EQ(texts, 1);
}

TEST(HeaderExamples, EventSystem) {
    // Implements neither the begin nor the end of a drag: OnDrag is delivered without them.
    struct Tile : public Component, public IPointerDownHandler, public IDragHandler {
        TILVORA_COMPONENT(Tile)
    public:
        int downs = 0, drags = 0;
        void OnPointerDown(PointerEventData&) override { ++downs; }
        void OnDrag(PointerEventData&) override { ++drags; }
    };
    Engine engine{EngineConfig{}};
    GameObject* canvas = engine.scene().CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* tileObject = engine.scene().CreateUIObject("Tile", canvas);
    tileObject->rectTransform()->Stretch();
    // The image gives the pointer something to hit; the tile component by itself has no picture.
    tileObject->AddComponent<Image>();
    auto* tile = tileObject->AddComponent<Tile>();
    engine.RunFrame();

    engine.eventSystem().FeedPointer(PointerPhase::Down, {540, 960});
    // The move covers 60 pixels, which is past the default drag threshold, so it arrives as one
    // drag.
    engine.eventSystem().FeedPointer(PointerPhase::Move, {600, 960});
    engine.eventSystem().FeedPointer(PointerPhase::Up, {600, 960});
    engine.eventSystem().FeedScroll({540, 960}, {0, -1});
    // Nothing in this scene reacts to the scroll or the key; they show the calls and have no
    // effect on the counts.
    engine.eventSystem().FeedBackKey();
    // All five events wait for this single frame and are handled in the order in which they were
    // fed.
    engine.RunFrame();

    EXPECT_EQ(tile->downs, 1);
    EXPECT_EQ(tile->drags, 1);
}

TEST(HeaderExamples, Graphic) {
    Engine engine{EngineConfig{}};
    // There is no canvas above this object, so the test sets the fields and reads one back without
    // drawing anything.
    GameObject* obj = engine.scene().CreateUIObject("Ring");

    auto* img = obj->AddComponent<Image>();
    img->sprite = "rounded";  // picture name the renderer knows
    img->color = Rgba(255, 248, 225);
    img->type = Image::Type::Filled;  // half ring: fillMethod Radial360, fillAmount 0.5
    img->raycastTarget = false;       // let pointer events pass through

    EXPECT_EQ(obj->GetComponent<Image>()->sprite, "rounded");
}

TEST(HeaderExamples, Layout) {
    Engine engine{EngineConfig{}};
    GameObject* list = engine.scene().CreateUIObject("List");
    // Lets the group set its children's heights, here from the preferred height of the entry.
    list->AddComponent<VerticalLayoutGroup>()->childControlHeight = true;
    engine.scene().CreateUIObject("Entry", list)->AddComponent<LayoutElement>()->preferredHeight = 160;
    RectTransform* rt = list->rectTransform();
    // A second name for the same rectangle, since the example uses both.
    RectTransform* listContent = rt;
    engine.RunFrame();

    float h = LayoutUtility::GetPreferredSize(*rt, Axis::Vertical);
    // Rebuilds at once instead of waiting for a frame. The height was measured before this call,
    // so the check does not depend on it.
    engine.layout().ForceRebuildLayoutImmediate(*listContent);

    EXPECT_FLOAT_EQ(h, 160);
}

TEST(HeaderExamples, LayoutGroups) {
    Engine engine{EngineConfig{}};
    GameObject* canvas = engine.scene().CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* board = engine.scene().CreateUIObject("Board", canvas);
    GameObject* list = engine.scene().CreateUIObject("List", canvas);
    GameObject* child = engine.scene().CreateUIObject("Entry", list);

    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {150, 150};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // A full row would be 3 * 150 + 2 * 10 = 470 wide. The board has no children here, so the grid
    // has nothing to place.
    grid->constraintCount = 3;  // cells in creation order, 3 per row

    auto* row = list->AddComponent<VerticalLayoutGroup>();
    row->spacing = 20;
    row->childControlHeight = true;
    row->childForceExpandHeight = false;
    // Makes the list as tall as its contents ask for. With one entry of 160 the spacing of 20 has
    // no second child to separate, so the list comes out at 160.
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    child->AddComponent<LayoutElement>()->preferredHeight = 160;

    engine.RunFrame();
    EXPECT_FLOAT_EQ(list->rectTransform()->WorldRect().height, 160);
}

TEST(HeaderExamples, ScrollRect) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.scene();
    GameObject* screen = scene.CreateUIObject("Screen");

    GameObject* view = scene.CreateUIObject("List", screen);  // has the viewport's size
    view->AddComponent<Image>()->color = {0, 0, 0, 0};        // catches the pointer
    // Limits what is shown of the content to this object's rectangle.
    view->AddComponent<RectMask>();
    GameObject* content = scene.CreateUIObject("Content", view);
    // content: anchors top stretch, pivot (0.5, 1), a VerticalLayoutGroup and a
    // ContentSizeFitter (vertical PreferredSize)
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->ScrollToTop();

    // The position is normalized, with 1 standing for the top.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST(HeaderExamples, Text) {
    Engine engine{EngineConfig{}};
    GameObject* obj = engine.scene().CreateUIObject("Label");

    auto* label = obj->AddComponent<Text>();
    label->text = "Continue";
    label->fontSize = 56;
    label->bold = true;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Rgba(255, 255, 255);

    engine.RunFrame();
    // The width depends on the font's measurements, so the check is limited to its being positive.
    EXPECT_GT(LayoutUtility::GetPreferredSize(*obj->rectTransform(), Axis::Horizontal), 0);
}

TEST(HeaderExamples, Clipboard) {
    RecordingClipboard clipboard;
    bool copied = false;
    auto ShowCopied = [&copied] { copied = true; };
    // SetText reports whether the copy worked, so the confirmation is shown only on success.
    if (clipboard.SetText("Tilvora daily 2026-12-25: 5 words")) ShowCopied();
    EXPECT_TRUE(copied);
    EXPECT_EQ(clipboard.Text(), "Tilvora daily 2026-12-25: 5 words");
}

TEST(HeaderExamples, AdClient) {
    Engine engine{EngineConfig{}};
    GameObject* obj = engine.scene().CreateObject("Ads");
    AdClientSettings settings;
    // With reports arriving on this thread, the callbacks below can write to the test's locals
    // without a lock.
    settings.serviceThread = false;  // reports on this thread, during Update
    settings.rewardSeconds = 0.5;
    const std::string unitId = "unit/example";
    // Stays empty until the load callback stores a result, and also if that callback brings an
    // error.
    std::shared_ptr<RewardedAd> ad;
    bool initialized = false, closed = false, bannerLoaded = false;
    double rewarded = 0;

    AdClient* client = obj->AddComponent<AdClient>();       // one per scene
    client->settings = settings;                             // before the first request
    // Requests go through the interface, while client is kept for the settings and for closing the
    // ad, which the test does in the player's place.
    AdNetwork& network = *client;
    network.Initialize([&initialized](const InitializationStatus& status) { initialized = status.ready; });
    RewardedAd::Load(network, unitId, AdRequest(),
        [&ad](std::shared_ptr<RewardedAd> loaded, std::optional<AdError> error) { if (!error) ad = loaded; });
    engine.RunFrames(60);  // past the latency
    // Ends the test here if no ad arrived, because the lines below dereference it.
    ASSERT_TRUE(ad);
    ad->OnAdFullScreenContentClosed = [&closed] { closed = true; };
    if (ad->CanShowAd()) ad->Show([&rewarded](const Reward& reward) { rewarded = reward.amount; });
    // These frames have to cover the half second set in rewardSeconds, so the reward is earned
    // before the ad is closed.
    engine.RunFrames(60);  // past the reward's countdown
    client->CloseFullScreen();
    auto banner = BannerView::Create(network, unitId, AdSize::SmartBanner(), AdPosition::Top);
    // Attached before LoadAd, so the report of the load cannot come before there is anyone to hear
    // it.
    banner->OnBannerAdLoaded = [&bannerLoaded] { bannerLoaded = true; };
    banner->LoadAd(AdRequest());
    engine.RunFrames(60);

    EXPECT_TRUE(initialized);
    EXPECT_EQ(rewarded, settings.rewardAmount);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(bannerLoaded);
}

TEST(HeaderExamples, NotificationScheduler) {
    TempDir tmp;
    const std::filesystem::path dataDir = tmp.path();
    Engine engine{EngineConfig{}};
    std::vector<int> pending;

    NotificationScheduler scheduler(NotificationScheduler::FileIn(dataDir), engine.clock());
    // Clearing an empty schedule is allowed, so a caller can cancel and reschedule at each start
    // without asking what is pending.
    scheduler.CancelAllNotifications();
    NotificationRequest request;
    request.id = 42;
    request.delay = TimeSpan::FromDays(3);
    request.title = "TILVORA";
    request.message = request.tickerText = "We missed you!";
    scheduler.ScheduleNotification(request);      // fires 3 days from the clock's now
    for (const auto& n : scheduler.Pending()) pending.push_back(n.request.id);

    EXPECT_EQ(pending, std::vector<int>{42});
    // A day has 86,400,000 milliseconds, so three days add 259,200,000. No frame has run since the
    // request, so the clock still gives the same now.
    EXPECT_DOUBLE_EQ(scheduler.Pending()[0].fireTimeUtcMs, engine.clock().UtcMilliseconds() + 3 * 86400e3);
    // The file is there without a separate save call and while the scheduler is still alive.
    EXPECT_TRUE(std::filesystem::exists(dataDir / NotificationScheduler::kFileName));
}

TEST(HeaderExamples, NotificationService) {
    Engine engine{EngineConfig{}};
    NotificationScheduler scheduler(std::filesystem::path(), engine.clock());  // in memory
    // The calls go through the interface, as a game screen would make them; the checks use the
    // scheduler, which is the same object.
    NotificationService& service = scheduler;

    service.CancelAllNotifications();
    NotificationRequest request;
    request.id = 42;
    request.delay = TimeSpan::FromDays(3);
    request.title = "TILVORA";
    request.message = request.tickerText = "We missed you!";
    service.ScheduleNotification(request);      // shown 3 days from now

    ASSERT_EQ(scheduler.Pending().size(), 1u);
    EXPECT_EQ(scheduler.Pending()[0].request.message, "We missed you!");
    EXPECT_DOUBLE_EQ(scheduler.Pending()[0].fireTimeUtcMs, engine.clock().UtcMilliseconds() + 3 * 86400e3);
}

TEST(HeaderExamples, StoragePersistence) {
    RecordingStoragePersistence recording;
    // The request is made through the interface, and the recording object behind it counts it.
    StoragePersistence& storage = recording;
    storage.RequestPersistence();   // after the first completed level; asking again is harmless
    EXPECT_EQ(recording.Requests(), 1);
}

TEST(HeaderExamples, LinkOpener) {
    Engine engine{EngineConfig{}};
    // Forwards to the application, so the opened address shows up in the application's own list.
    ApplicationLinks links(engine.application());
    links.OpenURL("https://example.org/privacy");
    EXPECT_EQ(engine.application().openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace tilvora
