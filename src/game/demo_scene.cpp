/*
 * Builds demonstration scenes object by object and picks one by name in BuildDemo. A scene starts
 * with a canvas, its scaler and a gradient background, and later objects hang below that canvas
 * and draw over the gradient. The first two scenes use the local helpers Box, AddImage, AddLabel
 * and Label; the icon uses the shared build:: functions. Two components do what has to wait until
 * after building: DemoButton reacts to presses, DemoRingValue sets a ring's value. Offsets from a
 * top anchor are negative, as y grows upwards.
 */
#include "game/demo_scene.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "game/builders.h"
#include "game/theme.h"
#include "platform/device/audio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"
#include "screens/scene_names.h"
#include "ui/progress_ring.h"

namespace tilvora {
namespace {

// One theme for the demo: deep indigo, warm cream tiles, an amber accent.
constexpr Color kIndigo = Hex(0x34308A);
constexpr Color kInk = Hex(0x241E5C);
constexpr Color kCream = Hex(0xFFF3DA);
constexpr Color kAmber = Hex(0xFFB020);
constexpr Color kLavender = Hex(0xC9C3F5);
constexpr Color kTeal = Hex(0x2EC4A6);
constexpr Color kWhite = Hex(0xFFFFFF);

// Both anchors are set to the same point, so the size delta is the object's real size and
// `position` runs from that point to the object's centre. With anchor {0.5, 1} and y -500, a box
// 330 high spans 335 to 665 below the parent's top edge.
GameObject* Box(Scene& scene, std::string_view name, GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                glm::vec2 position) {
    GameObject* o = scene.CreateUIObject(std::string(name), parent);
    RectTransform* rt = o->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return o;
}

// `raycast` is off by default, so pictures that merely decorate don't take presses; the one behind
// the demo button passes true.
Image* AddImage(GameObject* o, const std::string& sprite, Color color, bool raycast = false) {
    auto* image = o->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Text* AddLabel(GameObject* o, const std::string& text, float size, bool bold, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = bold;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Unlike build::Label, this one places the object at once, hung from the middle of the parent's
// top edge, with `y` as the offset to its centre. The height is 1.5 times the font size, so the
// 120 title at -150 gets a box 180 high, from 60 to 240 below the top.
GameObject* Label(Scene& scene, std::string_view name, GameObject* parent, float y, const std::string& text,
                  float size, bool bold, Color color) {
    GameObject* o = Box(scene, name, parent, {0.5f, 1.0f}, {960, size * 1.5f}, {0, y});
    AddLabel(o, text, size, bold, color);
    return o;
}

// Counts presses and moves the button's colour along a small palette.
class DemoButton final : public Component {
    TILVORA_COMPONENT(DemoButton)

public:
    Ref<Image> background;
    Ref<Text> label;
    // A plain pointer, left out of VisitRefs: the audio output has to outlive the button. When
    // null, presses are silent.
    AudioOutput* audio = nullptr;
    int presses = 0;

    void VisitRefs(RefVisitor& v) override {
        v(background);
        v(label);
    }
    // The count goes up before the colour is picked, so the first press shows teal (1 % 4), not
    // the amber the button starts with, and the fourth returns to amber. Background and label are
    // tested separately, so one can be gone while the other still updates.
    void OnPressed() {
        ++presses;
        static const Color palette[] = {kAmber, kTeal, Hex(0xF2668B), Hex(0x6C8CFF)};
        if (background) background->color = palette[presses % 4];
        if (label) label->text = Format(presses == 1 ? "Pressed {0} time" : "Pressed {0} times", std::to_string(presses));
        if (audio) audio->Play(clips::kClick);
    }
};

}  // namespace

GameObject* BuildDemoScene(Engine& engine, AudioOutput& audio) {
    Scene& scene = engine.scene();
    GameObject* canvas = scene.CreateUIObject(std::string(names::kCanvas));
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;

    GameObject* background = scene.CreateUIObject("Background", canvas);
    background->rectTransform()->Stretch();
    AddImage(background, "gradient", kIndigo);

    Label(scene, names::kDemoTitle, canvas, -150, "Tilvora", 120, true, kWhite);
    Label(scene, "Subtitle", canvas, -265, "Find the hidden words", 48, false, kLavender);

    // The three scripts the game's font must cover.
    GameObject* panel = Box(scene, "LanguagePanel", canvas, {0.5f, 1.0f}, {960, 330}, {0, -500});
    AddImage(panel, "rounded", Color(1, 1, 1, 0.10f));
    struct Line {
        std::string_view name;
        const char* text;
    };
    const Line lines[] = {{names::kEnglishText, "English: Drag across the letters"},
                          {names::kTurkishText, "Türkçe: Harfleri sürükle — İı Şş Ğğ"},
                          {names::kRussianText, "русский: Проведи по буквам — Жж Ёё"}};
    for (int i = 0; i < 3; ++i) {
        GameObject* line = Box(scene, lines[i].name, panel, {0.5f, 1.0f}, {900, 80}, {0, -70.0f - 95.0f * i});
        AddLabel(line, lines[i].text, 44, false, i == 0 ? kWhite : kLavender);
    }

    // A 4 x 4 board of letter tiles, two of them traced (amber); between the language
    // panel (down to 665 from the top) and the icon row (up to 505 from the bottom).
    GameObject* board = Box(scene, "Board", canvas, {0.5f, 0.5f}, {680, 680}, {0, -80});
    // Four cells of 155 and three gaps of 20 make 680, exactly the board's side; change one of
    // these numbers and the others must follow.
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {155, 155};
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::MiddleCenter;
    const std::u16string letters = u"TİLVŞĞORЖЯЮAÇÖÜЁ";
    // Indexing by char16_t works because these letters each take a single UTF-16 unit; a character
    // that needs two would be split over two tiles.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        bool traced = i == 5 || i == 6;
        GameObject* tile = scene.CreateUIObject("Tile" + std::to_string(i), board);
        AddImage(tile, "rounded_shadow", traced ? kAmber : kCream);
        GameObject* letter = scene.CreateUIObject("Letter", tile);
        letter->rectTransform()->Stretch();
        AddLabel(letter, ToUtf8(letters[i]), 100, true, traced ? kWhite : kInk);
    }

    // A row of the generated pictures.
    GameObject* icons = Box(scene, "Icons", canvas, {0.5f, 0.0f}, {900, 130}, {0, 440});
    auto* row = icons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    const char* pictures[] = {"star", "check", "lock", "arrow", "circle"};
    for (const char* name : pictures) {
        GameObject* icon = scene.CreateUIObject(std::string("Icon_") + name, icons);
        icon->rectTransform()->SetSizeDelta({110, 110});
        Image* image = AddImage(icon, name, std::string(name) == "star" ? kAmber : kLavender);
        // The names are plain C strings, so they become std::string first; == on the pointers
        // would compare addresses instead of text.
        if (std::string(name) == "circle") {
            // A filled picture: a pie at 70 %.
            image->type = Image::Type::Filled;
            image->fillAmount = 0.7f;
            image->color = kTeal;
        }
    }

    GameObject* button = Box(scene, names::kDemoButton, canvas, {0.5f, 0.0f}, {600, 150}, {0, 250});
    Image* buttonImage = AddImage(button, "pill", kAmber, true);
    auto* b = button->AddComponent<Button>();
    b->targetGraphic = buttonImage;
    b->colors.pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    GameObject* buttonLabel = scene.CreateUIObject(std::string(names::kDemoButtonLabel), button);
    buttonLabel->rectTransform()->Stretch();
    Text* text = AddLabel(buttonLabel, "Press me", 56, true, kInk);
    auto* demo = button->AddComponent<DemoButton>();
    demo->background = buttonImage;
    demo->label = text;
    demo->audio = &audio;
    b->onClick.AddListener(demo, &DemoButton::OnPressed);

    Label(scene, "Footer", canvas, -1860, "Türkçe · English · русский", 36, false, Color(kLavender.r, kLavender.g, kLavender.b, 0.7f));
    return canvas;
}

namespace {

// The ring shows 0 % from its creation hook on; this sets the demo's value after it.
class DemoRingValue final : public Component {
    TILVORA_COMPONENT(DemoRingValue)

public:
    Ref<ProgressRing> ring;
    float fraction = 0;

    void VisitRefs(RefVisitor& v) override { v(ring); }
    // Has to run after the builder has filled in `ring` and `fraction`, which happens once the
    // component is already added.
    void Start() override {
        if (ring) ring->SetProgress(fraction);
    }
};

GameObject* BuildRingDemo(Engine& engine) {
    Scene& scene = engine.scene();
    GameObject* canvas = scene.CreateUIObject(std::string(names::kCanvas));
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;

    GameObject* background = scene.CreateUIObject("Background", canvas);
    background->rectTransform()->Stretch();
    AddImage(background, "gradient", kIndigo);
    Label(scene, names::kDemoTitle, canvas, -150, "Progress ring", 96, true, kWhite);

    // Two rings a row, the last one centred: 0, 25 / 50, 75 / 100 %.
    const float fractions[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        // Traced: i = 3 gives row 1, x 250 and y -980; i = 4 is alone in row 2 at x 0, y -1480.
        // Slots of 420 at steps of 500 leave gaps of 80 both ways.
        const int row = i / 2;
        const bool alone = i == 4;
        const float x = alone ? 0.0f : (i % 2 == 0 ? -250.0f : 250.0f);
        const float y = -480.0f - 500.0f * row;
        // The percentage becomes part of the name, such as 25 for 0.25. The cast drops any
        // fraction, which changes nothing here because these five values multiply out exactly.
        const std::string name = names::Named(names::kDemoRing, std::to_string(static_cast<int>(fractions[i] * 100)));
        GameObject* slot = Box(scene, name, canvas, {0.5f, 1.0f}, {420, 420}, {x, y});
        auto* value = slot->AddComponent<DemoRingValue>();
        value->ring = BuildProgressRing(scene, slot, ProgressRingLook{});
        value->fraction = fractions[i];
    }
    return canvas;
}

// The game's icon: the first letters of the logo as a 2 x 2 board of its tiles on the
// deep background, square at any size. `maskable` keeps the tiles inside the circle a
// launcher may cut the icon to (the middle 80 %), with the background to the edges.
GameObject* BuildIcon(Engine& engine, bool maskable) {
    Scene& scene = engine.scene();
    GameObject* canvas = scene.CreateUIObject(std::string(names::kCanvas));
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // A square reference makes one canvas unit a thousandth of the icon's side, and on a square
    // screen the width and height ratios agree, so the matching weight makes no difference.
    scaler->referenceResolution = {1000, 1000};
    scaler->matchWidthOrHeight = 0.5f;
    build::Background(scene, "Background", canvas);

    // The maskable board's diagonal is 500 x 1.41, about 707, within a circle 800 across. The gap
    // is 6 % of the board and the tiles share the rest: 30 and 235 for a board of 500, 43.2 and
    // 338.4 for 720.
    const float board = maskable ? 500.0f : 720.0f;
    const float gap = board * 0.06f;
    const float tile = (board - gap) / 2;
    GameObject* tiles = build::Node(scene, names::kIconBoard, canvas);
    build::Place(tiles, {0.5f, 0.5f}, {board, board});
    const char* letters[] = {"T", "I", "L", "V"};
    for (int i = 0; i < 4; ++i) {
        const bool accent = i == 3;  // the logo's amber V
        GameObject* t = build::Card(scene, names::Named(names::kIconTile, std::to_string(i)), tiles,
                                    accent ? theme::kAmber : theme::kCream, true);
        // Half a tile is added because build::Place positions the centre. On a board of 500, tile
        // 3 has its centre at 382.5, -382.5 from the top-left corner, so its far edges land at
        // 500.
        const float x = (i % 2) * (tile + gap) + tile / 2;
        const float y = -((i / 2) * (tile + gap) + tile / 2);
        build::Place(t, {0, 1}, {tile, tile}, {x, y});
        GameObject* label = build::Label(scene, names::Named(names::kIconLetter, std::to_string(i)), t, letters[i],
                                         build::TextStyle::Letter);
        Text* letter = label->GetComponent<Text>();
        letter->fontSize = tile * theme::kLetterFraction;
        letter->color = accent ? theme::kWhite : theme::kInk;
        build::Stretch(label);
    }
    return canvas;
}

}  // namespace

bool BuildDemo(const std::string& name, Engine& engine, AudioOutput& audio) {
    if (name.empty() || name == "engine") {
        BuildDemoScene(engine, audio);
        return true;
    }
    if (name == "ring") {
        BuildRingDemo(engine);
        return true;
    }
    if (name == "icon" || name == "icon-maskable") {
        BuildIcon(engine, name == "icon-maskable");
        return true;
    }
    log::Error(log::kNoTag, "Unknown demo \"{}\"; the demos are: engine, ring, icon, icon-maskable.", name);
    return false;
}

}  // namespace tilvora
