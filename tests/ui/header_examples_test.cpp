// The usage examples at the top of the UI toolkit's headers, compiled: each test's body
// is its header's example, with just enough around it to run, so a rename breaks the build.
#include <any>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "localisation/translation_manager.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "scene_fixture.h"
#include "ui/banner_ads.h"
#include "ui/camera.h"
#include "ui/canvas_helper.h"
#include "ui/progress_ring.h"
#include "ui/singleton_component.h"
#include "ui/tween.h"
#include "ui/ui_screen.h"
#include "ui/ui_screen_controller.h"
#include "ui/ui_utilities.h"

namespace tilvora {
namespace {

using HeaderExamples = test::SceneTest;

// banner_ads.h: the advertising controller's side, as the example declares it.
class AdsController : public SingletonComponent<AdsController>, public BannerAds {
    TILVORA_COMPONENT(AdsController)
public:
    bool IsBannerAdsEnabled() const override { return true; }
    void ShowBannerAd(BannerPosition) override {}
    void HideBannerAd() override {}

protected:
    // Overriding Awake replaces the base version, so it has to be called by hand. It comes first,
    // before the object is registered as the current advertising controller; the test then expects
    // Current() and Instance() to be the same object.
    void Awake() override {
        SingletonComponent::Awake();
        BannerAds::Register(this);
    }
};

TEST_F(HeaderExamples, BannerAds) {
    scene().CreateObject("Ads")->AddComponent<AdsController>();
    Frames();
    EXPECT_EQ(BannerAds::Current(), AdsController::Instance());
}

TEST_F(HeaderExamples, Camera) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Frames();
    float ww = ui::WorldWidth();  // 2 * size * aspect of the main camera
    EXPECT_FLOAT_EQ(ww, 1080);
}

TEST_F(HeaderExamples, CanvasHelper) {
    int changes = 0;

    GameObject* canvas = scene().CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* safe = scene().CreateUIObject("SafeArea", canvas);
    safe->rectTransform()->Stretch();  // zero offsets: covers the safe area
    canvas->AddComponent<CanvasHelper>();
    // The id is kept because the event is static and outlives this test, while the listener refers
    // to a local counter. Without RemoveListener a later resize would call into a variable that no
    // longer exists.
    int id = CanvasHelper::onResolutionChange.AddListener([&changes] { ++changes; });

    Frames();
    engine().SetScreenSize(800, 1200);
    // The resize must raise the event once; the second frame would reveal a repeat.
    Frames(2);
    CanvasHelper::onResolutionChange.RemoveListener(id);
    EXPECT_EQ(changes, 1);
}

// ProgressRing's example.
TEST_F(HeaderExamples, ProgressRing) {
    // The local name lets the example's line read as it does in the header. "this->" is required:
    // inside its own initialiser a plain "scene" would already mean the new reference and not the
    // fixture's method.
    Scene& scene = this->scene();
    GameObject* parent = MakeCanvas();

    ProgressRing* ring = BuildProgressRing(scene, parent, ProgressRingLook{});
    Frames();
    ring->SetProgress(0.25f);  // "25%", the first half at 90 degrees

    EXPECT_EQ(ring->percentText->text, "25%");
}

// singleton_component.h's example class, with a Play as its use line needs.
class AudioController : public SingletonComponent<AudioController> {
    TILVORA_COMPONENT(AudioController)
public:
    // Notes the clip instead of playing it, which gives the test something to read back.
    void Play(std::string clip) { played = std::move(clip); }
    std::string played;

protected:
    // As in the controller above, the base Awake must be called from the override, before the
    // component's own set-up.
    void Awake() override { SingletonComponent::Awake(); /* own set-up */ }
};

TEST_F(HeaderExamples, SingletonComponent) {
    scene().CreateObject("Audio")->AddComponent<AudioController>();
    Frames();
    if (AudioController::Exists()) AudioController::Instance()->Play("click");
    EXPECT_EQ(AudioController::Instance()->played, "click");
}

TEST_F(HeaderExamples, Tween) {
    GameObject* canvas = MakeCanvas();
    GameObject* screen = scene().CreateUIObject("Screen", canvas);
    GameObject* obj = scene().CreateUIObject("Tile", canvas);
    Transform* tile = obj->transform();
    Image* image = obj->AddComponent<Image>();
    const Color from = Rgba(0, 0, 0), to = Rgba(255, 255, 255);
    std::u16string landed;

    Tween* t = Tween::PositionX(screen->transform(), TweenStyle::EaseOut, 1080, 0, 300);
    t->SetUseAnchoredPosition(true);  // move the UI layout position
    t->SetFinishCallback([&landed](GameObject*, const Tween::Bundle& bundle) {
        // any_cast needs the exact stored type, which is why the bundle is built from
        // std::u16string(u"CAT"). A bare literal would be stored as a pointer, and the cast would
        // throw std::bad_any_cast.
        auto word = std::any_cast<std::u16string>(bundle[0]);
        landed = word;
    }, {std::u16string(u"CAT")});

    Tween::ScaleX(tile, TweenStyle::Linear, 1, 0.5f, 400, LoopType::Reverse);
    Tween::Colour(image, TweenStyle::Linear, from, to, 250);
    // Removes by object and type, so the scale tween ends while the colour tween on the same
    // object runs on. The colour check at the end relies on that.
    Tween::RemoveTween(obj, TweenType::ScaleX);

    // Enough frames for the slide of 300 and the colour change of 250 to finish: the callback
    // comes at the end of the slide, and the colour is compared with its final value.
    Frames(30);
    EXPECT_EQ(landed, u"CAT");
    EXPECT_EQ(image->color, to);
}

// ui_screen.h's example screen.
class UIScreenMain : public UIScreen {
    TILVORA_COMPONENT(UIScreenMain)
public:
    Ref<Text> title;
    int initialized = 0;
    void Initialize() override {
        UIScreen::Initialize();
        // Counted so that a test can tell one initialisation from several.
        ++initialized;
    }
    void OnShowing(const std::any& data) override {
        UIScreen::OnShowing(data);
        // Writes through title unchecked, so whoever builds this screen must set it before the
        // screen is first shown.
        title->text = TranslationManager::Get(TranslationManager::CATEGORIES);
    }
    // A screen that adds a Ref of its own must pass it to the visitor and call the base version
    // for the inherited ones; one left out would not be visited.
    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(title);
    }
};

// A controller over the screens the examples below name; every screen records its data.
class RecordingScreen : public UIScreen {
    TILVORA_COMPONENT(RecordingScreen)
public:
    std::string textData;  // the last text handed to OnShowing
    void OnShowing(const std::any& data) override {
        UIScreen::OnShowing(data);
        // Given a pointer, any_cast returns null for another type or an empty value instead of
        // throwing. The overlay is shown with a bool, for example, and simply leaves textData as
        // it was.
        if (auto* text = std::any_cast<std::string>(&data)) textData = *text;
    }
};

// Builds a complete set of screens in the constructor, so each test begins after the first frame
// with the main screen already showing.
class ControllerExamples : public test::SceneTest {
protected:
    ControllerExamples() {
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* canvas = MakeCanvas();
        controller_ = scene().CreateObject("Screens")->AddComponent<UIScreenController>();
        controller_->animationSpeed = 100;
        // Set before the first frame, because the main screen asks for its translated title during
        // that frame.
        engine().preferences().SetString("language", "en");
        for (std::string_view id : {UIScreenController::MainScreenId, UIScreenController::CategoriesScreenId,
                                    UIScreenController::CategoryLevelsScreenId, UIScreenController::CompleteScreenId,
                                    UIScreenController::LanguagesScreenId}) {
            GameObject* o = scene().CreateUIObject(std::string(id), canvas);
            o->rectTransform()->Stretch();
            UIScreen* screen = nullptr;
            if (id == UIScreenController::MainScreenId) {
                auto* main = o->AddComponent<UIScreenMain>();
                // The title exists before any frame runs, as OnShowing writes to it.
                main->title = scene().CreateUIObject("Title", o)->AddComponent<Text>();
                screen = main;
            } else {
                // The same pointer goes into the map, for tests that read the recorded data, and
                // into the common variable used below for id and registration.
                screen = screens_[std::string(id)] = o->AddComponent<RecordingScreen>();
            }
            screen->id = std::string(id);
            controller_->uiScreens.emplace_back(screen);
        }
        // Ids and the screen list must be complete by now: in this frame the controller
        // initialises the screens and shows the main one.
        Frames();
    }
    UIScreenController* controller_ = nullptr;
    // Plain pointers to components owned by the scene. The main screen has another type and is not
    // in this map.
    std::map<std::string, RecordingScreen*> screens_;
};

TEST_F(ControllerExamples, UIScreen) {
    auto* main = scene().FindObjectOfType<UIScreenMain>();
    // No further frame has run, so this is the state the controller's start leaves: initialised
    // exactly once and shown with its title set.
    EXPECT_EQ(main->initialized, 1);
    EXPECT_EQ(main->title->text, TranslationManager::Get(TranslationManager::CATEGORIES));
}

TEST_F(ControllerExamples, UIScreenController) {
    bool overlayIn = false;
    // Lets a transition finish before the next call, so that the examples run one after another
    // and do not overlap.
    auto settle = [this] { Frames(10); };

    auto* screens = UIScreenController::Instance();
    screens->Show(UIScreenController::CategoriesScreenId);                   // forward slide
    settle();
    screens->Show(UIScreenController::MainScreenId, {.fromLeft = true});     // backward slide
    settle();
    screens->Show(UIScreenController::CategoryLevelsScreenId,
                  {.data = std::string("Animals")});                        // data for OnShowing
    settle();
    // Designated initialisers must follow the order in which the members are declared, so these
    // options cannot be rearranged freely. The callback runs when the overlay has arrived, which
    // the flag records for the check at the end.
    screens->Show(UIScreenController::CompleteScreenId,
                  {.overlay = true, .onTweenFinished = [&overlayIn] { overlayIn = true; /* overlay is in */ }, .data = true});
    settle();
    screens->HideOverlay(UIScreenController::CompleteScreenId, true, TweenStyle::EaseIn);
    settle();

    // An overlay does not replace the current screen: after showing and hiding it, the levels
    // screen is still the current one and still has the "Animals" it was given.
    EXPECT_EQ(screens->Current()->id, UIScreenController::CategoryLevelsScreenId);
    EXPECT_EQ(screens_[std::string(UIScreenController::CategoryLevelsScreenId)]->textData, "Animals");
    EXPECT_TRUE(overlayIn);
}

TEST_F(HeaderExamples, UiUtilities) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Frames();
    double ms = ui::SystemTimeInMilliseconds(engine());  // inside a component
    float ww = ui::WorldWidth();                         // main camera's visible width
    // No frame passes between the two readings, so the clock must give the same value for both.
    EXPECT_DOUBLE_EQ(ms, engine().clock().UtcMilliseconds());
    EXPECT_FLOAT_EQ(ww, 1080);
}

}  // namespace
}  // namespace tilvora
