#include "game/game_screens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_manager.h"
#include "game/builders.h"
#include "game/theme.h"
#include "platform/scene/animator.h"
#include "platform/device/application.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "screens/scene_names.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/ui_screen_game.h"
#include "services/ads_controller.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {
namespace {

using build::ButtonStyle;

// Vertical plan of the game screen, from the top of the safe area (reference units).
constexpr float kHeaderTop = 26;        // icon badge
constexpr float kBadgeSize = 104;
constexpr float kTitleTop = 138;
constexpr float kTitleHeight = 84;
constexpr float kLevelTop = 218;
constexpr float kLevelHeight = 64;
constexpr float kGridTop = 300;         // word grid area
constexpr float kGridHeight = 350;
constexpr float kTracedTop = 666;       // traced word / info message
constexpr float kTracedHeight = 112;
constexpr float kBoardTop = 800;        // letter board area, down to the bottom bar
constexpr float kBottomBar = 44;        // bottom bar's distance from the bottom
constexpr float kBoardBottom = kBottomBar + theme::kButtonHeight + 46;
// The selection stroke on a 3 x 3 board (the board scales it with the board size);
// it shows in the gaps between tiles, so it is most of a tile wide.
constexpr float kLineThickness = 84;

// A dimming layer over the whole screen, notch bands and banner strip too, although the
// panel it belongs to stands in the safe area; it slides with its screen.
class FullScreenScrim final : public Component {
    TILVORA_COMPONENT(FullScreenScrim)

public:
    // Dimming the screen now: shown, and its screen in the view or sliding through it.
    bool Up() const {
        const UIScreen* screen = GetComponentInParent<UIScreen>();
        if (!gameObject()->activeInHierarchy() || !screen || !screen->RectT()) return false;
        const auto* group = screen->GetComponent<CanvasGroup>();
        if (group && group->alpha <= 0) return false;
        const GameObject* area = screen->gameObject()->parent();
        const RectTransform* safe = area ? area->rectTransform() : nullptr;
        const Rect at = screen->RectT()->WorldRect();
        return !safe || std::abs(at.x - safe->WorldRect().x) < at.width * 0.5f;
    }

    void LateUpdate() override {
        RectTransform* rt = rectTransform();
        const GameObject* parent = gameObject()->parent();
        const RectTransform* holder = parent ? parent->rectTransform() : nullptr;
        const UIScreen* screen = GetComponentInParent<UIScreen>();
        const Canvas* canvas = GetComponentInParent<Canvas>();
        const GameObject* area = screen ? screen->gameObject()->parent() : nullptr;
        if (!rt || !holder || !screen || !screen->RectT() || !canvas || !area || !area->rectTransform()) return;
        // A new screen size or safe area is laid out only at the end of the frame; lay it
        // out now, so the layer covers the new screen from its first frame on and nothing
        // beneath takes a press meanwhile.
        const ScreenInfo& s = engine().screen();
        const std::array<float, 6> shape{static_cast<float>(s.width), static_cast<float>(s.height),
                                         s.safeLeft, s.safeTop, s.safeRight, s.safeBottom};
        if (shape != shape_) {
            shape_ = shape;
            engine().layout().ForceRebuildLayoutImmediate(*canvas->rectTransform());
        }
        const Rect whole = canvas->rectTransform()->WorldRect();
        const Rect inner = holder->WorldRect();
        const float scale = holder->rect().width > 0 ? inner.width / holder->rect().width : 1.0f;
        if (!(scale > 0)) return;
        // How far the screen stands from its place in the view.
        const float dx = screen->RectT()->WorldRect().x - area->rectTransform()->WorldRect().x;
        const glm::vec2 min{(whole.x + dx - inner.x) / scale, (whole.y - inner.y) / scale};
        const glm::vec2 max{(whole.x + whole.width + dx - (inner.x + inner.width)) / scale,
                            (whole.y + whole.height - (inner.y + inner.height)) / scale};
        if (rt->anchorMin() != glm::vec2(0, 0) || rt->anchorMax() != glm::vec2(1, 1)) rt->SetAnchors({0, 0}, {1, 1});
        if (glm::length(rt->offsetMin() - min) > 0.01f) rt->SetOffsetMin(min);
        if (glm::length(rt->offsetMax() - max) > 0.01f) rt->SetOffsetMax(max);
    }

private:
    std::array<float, 6> shape_{};
};

// Dims what the screens' layers cannot reach while a dimming layer is up: the game
// screen's banner strip, drawn after its content, and the banners above the game.
class ScrimShades final : public Component {
    TILVORA_COMPONENT(ScrimShades)

public:
    void Start() override {
        const Canvas* canvas = GetComponentInParent<Canvas>();
        if (canvas)
            for (FullScreenScrim* scrim : canvas->gameObject()->GetComponentsInChildren<FullScreenScrim>(true))
                scrims_.emplace_back(scrim);
    }
    void LateUpdate() override {
        const bool up = std::any_of(scrims_.begin(), scrims_.end(), [](const Ref<FullScreenScrim>& s) { return s && s->Up(); });
        const Color shade = theme::kScrim;
        if (const UIScreen* screen = GetComponent<UIScreen>(); screen && screen->adPlacement) {
            if (auto* strip = screen->adPlacement->GetComponent<Image>()) {
                const Color base = screen->bannerPlacementColor;
                const Color dimmed{base.r * (1 - shade.a) + shade.r * shade.a, base.g * (1 - shade.a) + shade.g * shade.a,
                                   base.b * (1 - shade.a) + shade.b * shade.a, base.a};
                strip->color = up ? dimmed : base;
            }
        }
        AdsController* ads = AdsController::Exists() ? AdsController::Instance() : nullptr;
        if (ads && ads->network) ads->network->ShadeBanners(up ? shade : Color{0, 0, 0, 0});
    }
    void VisitRefs(RefVisitor& v) override { v(scrims_); }

private:
    std::vector<Ref<FullScreenScrim>> scrims_;
};

// A full-screen dimmed layer with a card in the middle: a question and two buttons.
struct Modal {
    GameObject* panel = nullptr;
    Text* question = nullptr;
    build::PillButtonParts yes;
    build::PillButtonParts no;
};

struct ModalNames {
    std::string_view panel, scrim, card, question, yes, no;
};

Modal BuildModal(Scene& scene, GameObject* parent, const ModalNames& objectNames) {
    Modal m;
    m.panel = build::Node(scene, objectNames.panel, parent);
    build::Stretch(m.panel);
    // The scrim takes every press, so the board below cannot be traced meanwhile.
    GameObject* scrim = build::Node(scene, objectNames.scrim, m.panel);
    build::Stretch(scrim);
    build::AddImage(scrim, "white", theme::kScrim, true);
    scrim->AddComponent<FullScreenScrim>();

    GameObject* card = build::Card(scene, objectNames.card, m.panel, theme::kDialog, true);
    build::Place(card, {0.5f, 0.5f}, {920, 600}, {0, 40});

    GameObject* question = build::Label(scene, objectNames.question, card, "", build::TextStyle::Subheading);
    build::PlaceTop(question, 60, 300, 60);
    m.question = question->GetComponent<Text>();
    m.question->lineSpacing = 1.15f;
    m.question->bestFit = true;
    m.question->minFontSize = theme::kFontMinimum;

    m.yes = build::PillButton(scene, objectNames.yes, card, "", ButtonStyle::Primary);
    build::Place(m.yes.object, {0.5f, 0}, {370, theme::kButtonHeight}, {-200, 70}, {0.5f, 0});
    m.no = build::PillButton(scene, objectNames.no, card, "", ButtonStyle::Secondary);
    build::Place(m.no.object, {0.5f, 0}, {370, theme::kButtonHeight}, {200, 70}, {0.5f, 0});
    build::ShareTextSize(card, {m.yes.label, m.no.label});
    m.panel->SetActive(false);
    return m;
}

// The rewarded-video button's two states: resting, and a gentle pulse that draws the
// eye while the player has no hints.
void AddRewardVideoStates(Animator* animator) {
    animator->AddState(UIScreenGame::kIdleState, {.duration = 0.0f,
                                                  .loop = false,
                                                  .sample = [](GameObject& o, float) {
                                                      o.transform()->SetLocalScale({1, 1, 1});
                                                  }});
    animator->AddState(UIScreenGame::kRewardVideoState,
                       {.duration = 1.1f, .loop = true, .sample = [](GameObject& o, float t) {
                            float s = 1.0f + 0.09f * std::sin(t * 6.2831853f);
                            o.transform()->SetLocalScale({s, s, 1});
                        }});
}

// Keeps the answer rows in the vertical middle of their area: the rows grow downwards
// from the top of the word grid, so the whole grid moves down by half the room they leave;
// rows taller than the area shrink the grid (flights aim at world positions, so they follow).
// Before shrinking, a level's slots get smaller so more words share a row: the rows use
// the width first, and the letters keep as large as the area allows.
class CentreRowsInArea final : public Component {
    TILVORA_COMPONENT(CentreRowsInArea)

public:
    Ref<RectTransform> rows;
    Ref<WordGrid> grid;
    float top = 0;     // of the area, from the screen's top
    float height = 0;  // of the area
    float largestSlot = 84;
    float smallestSlot = 60;

    void LateUpdate() override {
        FitSlotsToLevel();
        RectTransform* rt = rectTransform();
        if (!rt || !rows) return;
        float content = rows->size().y;
        float scale = content > height && content > 0 ? height / content : 1.0f;
        if (std::abs(rt->localScale().x - scale) > 1e-4f) rt->SetLocalScale({scale, scale, 1});
        float room = std::max(0.0f, height - content * scale);
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -(top + room * 0.5f)});
    }
    void VisitRefs(RefVisitor& v) override {
        v(rows);
        v(grid);
    }

    // The rows' height for slots of `slot`, packed by the word grid's own rule.
    static float RowsHeight(const std::vector<std::u16string>& words, float slot, float width, const WordGrid& g) {
        int rowsUsed = words.empty() ? 0 : 1;
        float running = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const float letters = static_cast<float>(words[i].size());
            float w = slot * letters + g.spaceBetweenLetters * (letters - 1);
            if (i > 0) w += g.spaceBetweenWords;
            if (i > 0 && running + w > width) {
                ++rowsUsed;
                running = 0;
            }
            running += w;
        }
        return rowsUsed * slot + std::max(0, rowsUsed - 1) * g.spaceBetweenRows;
    }

private:
    void FitSlotsToLevel() {
        WordGrid* g = grid.get();
        RectTransform* container = g ? g->tileContainer.get() : nullptr;
        const BoardState* state = GameManager::Exists() ? GameManager::Instance()->ActiveBoardState() : nullptr;
        if (!g || !container || !state || g->currentWords != state->words || g->currentWords == fittedWords_) return;
        if (GameManager::Instance()->AnimatingWord()) return;
        fittedWords_ = g->currentWords;
        const float width = container->size().x;
        float slot = largestSlot;
        while (slot > smallestSlot && RowsHeight(g->currentWords, slot, width, *g) > height) slot -= 2;
        if (std::abs(slot - g->tileSize) < 0.5f) return;
        g->tileSize = slot;
        g->Setup(*state);
    }

    std::vector<std::u16string> fittedWords_;
};

// Revealed hint letters of words still to be found wear their own look in the answer
// rows, so the player tells a given letter from a found one; every other letter shown in
// the rows wears the tile's normal look (pooled tiles come and go between looks).
class HintLetterLook final : public Component {
    TILVORA_COMPONENT(HintLetterLook)

public:
    Color background = theme::kHintLetter;
    Color letter = theme::kOnLight;
    std::string sprite = std::string(theme::kPicTileHint);

    void LateUpdate() override {
        auto* grid = GetComponent<WordGrid>();
        const BoardState* state = GameManager::Exists() ? GameManager::Instance()->ActiveBoardState() : nullptr;
        if (!grid) return;
        for (auto& [word, slots] : grid->allGridTiles)
            for (std::size_t i = 0; i < slots.size(); ++i) {
                GameObject* shown = slots[i].letterTileObject.get();
                LetterTile* tile = shown ? shown->GetComponent<LetterTile>() : nullptr;
                if (!tile) continue;
                bool hint = state && IsUnfoundHint(*state, word, static_cast<int>(i));
                Paint(*tile, hint ? background : tile->backgroundNormalColor, hint ? letter : tile->letterNormalColor,
                      hint ? sprite : tile->normalSprite);
            }
    }

private:
    static bool IsUnfoundHint(const BoardState& state, const std::u16string& word, int letterIndex) {
        for (const BoardState::HintLetter& h : state.hintLettersShown) {
            auto w = static_cast<std::size_t>(h.first);
            if (w < state.words.size() && state.words[w] == word && h.second == letterIndex && w < state.foundWords.size() &&
                !state.foundWords[w])
                return true;
        }
        return false;
    }
    static void Paint(LetterTile& tile, Color back, Color front, const std::string& picture) {
        if (Image* image = tile.backgroundImage.get(); image && image->color != back) image->color = back;
        if (Image* image = tile.backgroundImage.get(); image && image->sprite != picture) image->sprite = picture;
        if (Text* text = tile.letterText.get(); text && text->color != front) text->color = front;
    }
};

// The banner strip keeps the banner's own height on screens taller than the reference:
// the screen's content takes the extra room. Runs after the screen controller has
// initialised the screens (and built the strip), which comes first in the scene.
class BannerStripFit final : public Component {
    TILVORA_COMPONENT(BannerStripFit)

public:
    void Start() override {
        GameObject* screen = gameObject();
        auto* stack = screen->GetComponent<VerticalLayoutGroup>();
        GameObject* content = screen->FindChild("screen_content");
        if (!stack || !content) return;  // no banner on this run
        stack->childForceExpandHeight = false;
        if (auto* element = content->GetComponent<LayoutElement>()) element->flexibleHeight = 1;
    }
};

}  // namespace

LetterTile* BuildLetterTileTemplate(Scene& scene, GameObject* templates) {
    // Tiles are scaled to their cells, so the template is drawn large for crisp letters.
    constexpr float kSide = 200;
    GameObject* tile = build::Node(scene, names::kLetterTile, templates);
    build::Place(tile, {0.5f, 0.5f}, {kSide, kSide});
    Image* background = build::AddImage(tile, theme::kPicCard, theme::kCream, false);
    GameObject* letter = build::Label(scene, names::kLetter, tile, "", build::TextStyle::Letter);
    build::Stretch(letter);
    Text* text = letter->GetComponent<Text>();
    text->fontSize = kSide * theme::kLetterFraction;
    text->wrap = false;

    auto* lt = tile->AddComponent<LetterTile>();
    lt->backgroundImage = background;
    lt->letterText = text;
    lt->backgroundNormalColor = theme::kCream;
    lt->backgroundSelectedColor = theme::kAmber;
    lt->letterNormalColor = theme::kInk;
    lt->letterSelectedColor = theme::kOnLight;
    lt->normalSprite = std::string(theme::kPicCard);
    // A traced tile wears a thick dark border as well as the amber: the states stay
    // apart for eyes that do not tell the colours apart.
    lt->selectedSprite = std::string(theme::kPicTileTraced);
    lt->SetSelected(false);
    return lt;
}

GameScreenParts BuildGameScreen(Scene& scene, GameObject* parent, GameObject* templates) {
    GameScreenParts parts;
    GameObject* root = build::ScreenObject(scene, names::kGameScreen, parent);
    auto* screen = root->AddComponent<UIScreenGame>();
    screen->id = std::string(UIScreenController::GameScreenId);
    screen->levelFontSize = theme::kFontLevelLine;
    screen->dailyNoteFontSize = theme::kFontDailyNote;
    // The one screen with a banner: a strip below the bottom bar while adverts are on.
    screen->showBannerAd = true;
    screen->bannerPosition = BannerPosition::Bottom;
    screen->bannerPlacementColor = theme::kBackgroundDeep;
    root->AddComponent<BannerStripFit>();
    root->AddComponent<ScrimShades>();
    parts.screen = screen;

    // Everything but the modal panels stands in a column of the reference width, centred,
    // so a wide screen keeps the controls together; the panels dim the whole screen.
    GameObject* column = build::Node(scene, "GameColumn", root);
    {
        RectTransform* rt = column->rectTransform();
        rt->SetAnchors({0.5f, 0}, {0.5f, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({theme::kReferenceWidth, 0});
        rt->SetAnchoredPosition({0, 0});
    }

    // --- header: back, icon, title, level line, restart
    auto back = build::BackButton(scene, names::kGameBackButton, column);
    back.button->onClick.AddListener(screen, &UIScreenGame::OnBackClicked);

    auto restart = build::IconButton(scene, names::kRestartButton, column, "", ButtonStyle::Secondary);
    build::Place(restart.object, {1, 1}, {theme::kTouch, theme::kTouch}, {-theme::kMargin, -30}, {1, 1});
    // No picture for it: the icon is a glyph of the game font.
    restart.icon->gameObject()->SetActive(false);
    GameObject* restartGlyph = build::Label(scene, "RestartGlyph", restart.object, "\u21BB", build::TextStyle::ButtonLight);
    build::Stretch(restartGlyph, {0, 0, 0, 8});
    restartGlyph->GetComponent<Text>()->fontSize = 70;
    parts.restartButton = restart.button;

    auto badge = build::CategoryBadge(scene, names::kGameIcon, column, kBadgeSize);
    build::Place(badge.object, {0.5f, 1}, {kBadgeSize, kBadgeSize}, {0, -kHeaderTop}, {0.5f, 1});
    screen->iconImage = badge.badge;

    GameObject* title = build::Label(scene, names::kGameCategoryText, column, "", build::TextStyle::Heading);
    build::PlaceTop(title, kTitleTop, kTitleHeight, 190);
    Text* titleText = title->GetComponent<Text>();
    build::ShrinkToFit(titleText, 36);
    screen->categoryText = titleText;

    GameObject* level = build::Label(scene, names::kGameLevelText, column, "", build::TextStyle::Secondary);
    build::PlaceTop(level, kLevelTop, kLevelHeight, 120);
    Text* levelText = level->GetComponent<Text>();
    levelText->bold = true;
    build::ShrinkToFit(levelText, theme::kFontMinimum);
    screen->levelText = levelText;

    // --- word grid: answer rows grow downwards from the top of their area
    GameObject* gridArea = build::Node(scene, names::kWordGrid, column);
    build::PlaceTop(gridArea, kGridTop, kGridHeight, theme::kMargin);
    auto* wordGrid = gridArea->AddComponent<WordGrid>();
    GameObject* tileContainer = build::Node(scene, "WordGridTiles", gridArea);
    {
        RectTransform* rt = tileContainer->rectTransform();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    GameObject* flights = build::Node(scene, "WordGridFlights", gridArea);
    build::Stretch(flights);
    GameObject* slotTemplate = build::Node(scene, "AnswerSlot", templates);
    build::Place(slotTemplate, {0.5f, 0.5f}, {100, 100});
    build::AddImage(slotTemplate, theme::kPicRounded, theme::kAnswerSlot);
    wordGrid->tileTemplate = slotTemplate;
    wordGrid->tileContainer = tileContainer->rectTransform();
    wordGrid->animationContainer = flights->rectTransform();
    wordGrid->tileSize = 84;
    wordGrid->spaceBetweenLetters = 8;
    wordGrid->spaceBetweenWords = 40;
    wordGrid->spaceBetweenRows = 14;
    parts.wordGrid = wordGrid;
    gridArea->AddComponent<HintLetterLook>();
    auto* centring = gridArea->AddComponent<CentreRowsInArea>();
    centring->rows = tileContainer->rectTransform();
    centring->grid = wordGrid;
    centring->largestSlot = wordGrid->tileSize;
    centring->top = kGridTop;
    centring->height = kGridHeight;

    // --- the traced letters, and the take-back message in the same place
    GameObject* traced = build::Card(scene, names::kSelectedWordPanel, column, theme::kAmber, true);
    build::Place(traced, {0.5f, 1}, {560, kTracedHeight}, {0, -kTracedTop}, {0.5f, 1});
    auto* tracedFit = traced->AddComponent<HorizontalLayoutGroup>();
    tracedFit->padding = {56, 56, 0, 0};
    tracedFit->childControlWidth = true;
    tracedFit->childControlHeight = true;
    tracedFit->childForceExpandWidth = true;
    tracedFit->childForceExpandHeight = true;
    traced->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* tracedText = build::Label(scene, names::kSelectedWordText, traced, "", build::TextStyle::Heading);
    Text* selected = tracedText->GetComponent<Text>();
    selected->color = theme::kOnLight;
    selected->wrap = false;
    selected->fontSize = 64;
    screen->selectedWordText = selected;
    screen->selectedWordPanel = traced;

    GameObject* info = build::Card(scene, names::kInfoTextPanel, column, theme::kRose, true);
    build::Place(info, {0.5f, 1}, {960, 124}, {0, -(kTracedTop - 6)}, {0.5f, 1});
    GameObject* infoLabel = build::Label(scene, names::kInfoText, info, "", build::TextStyle::Body);
    build::Stretch(infoLabel, {40, 40, 10, 10});
    Text* infoText = infoLabel->GetComponent<Text>();
    infoText->bold = true;
    infoText->color = theme::kOnLight;
    infoText->fontSize = 40;
    infoText->bestFit = true;
    infoText->minFontSize = theme::kFontMinimum;
    screen->infoText = infoText;
    screen->infoTextPanel = info;
    info->SetActive(false);

    // --- letter board: the square fits the area between the traced word and the bottom bar
    GameObject* boardObject = build::Node(scene, names::kLetterBoard, column);
    build::Stretch(boardObject, {theme::kMargin, theme::kMargin, kBoardTop, kBoardBottom});
    // A transparent image so a press anywhere on the board starts the drag.
    build::AddImage(boardObject, "white", Color(1, 1, 1, 0), true);
    auto* letterBoard = boardObject->AddComponent<LetterBoard>();
    // The line runs beneath the tiles, so it never covers a letter: between the traced
    // (amber) tiles it joins them into one amber chain. Its pieces are copied from
    // hidden templates.
    GameObject* lines = build::Node(scene, "LineContainer", boardObject);
    build::Stretch(lines);
    GameObject* cells = build::Node(scene, names::kLetterTileContainer, boardObject);
    build::Stretch(cells);
    cells->AddComponent<GridLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
    GameObject* segment = build::Node(scene, names::kLineSegment, templates);
    build::Place(segment, {0.5f, 0.5f}, {200, kLineThickness});
    Image* segmentImage = build::AddImage(segment, theme::kPicLineSegment, theme::kSelectionLine);
    GameObject* cap = build::Node(scene, names::kLineEnd, templates);
    build::Place(cap, {0.5f, 0.5f}, {kLineThickness, kLineThickness});
    Image* capImage = build::AddImage(cap, theme::kPicLineCap, theme::kSelectionLine);
    letterBoard->letterTileContainer = cells->rectTransform();
    letterBoard->lineContainer = lines->rectTransform();
    letterBoard->lineSegmentTemplate = segmentImage;
    letterBoard->lineEndTemplate = capImage;
    letterBoard->tileSpacing = 22;
    letterBoard->tileTouchOffset = 0.86f;
    letterBoard->enableLine = true;
    screen->letterBoard = letterBoard;
    parts.letterBoard = letterBoard;

    // --- bottom bar: hints and the rewarded video
    auto hint = build::PillButton(scene, names::kHintButton, column, "", ButtonStyle::Primary);
    build::Place(hint.object, {0.5f, 0}, {680, theme::kButtonHeight}, {-80, kBottomBar}, {0.5f, 0});
    hint.label->gameObject()->SetName(std::string(names::kHintButtonText));
    build::Stretch(hint.label->gameObject(), {136, 44, 0, 0});
    GameObject* bulb = build::Icon(scene, "HintIcon", hint.object, theme::kPicBulb, theme::kInk, 76);
    build::Place(bulb, {0, 0.5f}, {76, 76}, {46, 0}, {0, 0.5f});
    screen->hintBtnText = hint.label;
    parts.hintButton = hint.button;

    auto video = build::IconButton(scene, names::kRewardVideoButton, column, "", ButtonStyle::Secondary);
    build::Place(video.object, {0.5f, 0}, {theme::kButtonHeight, theme::kButtonHeight}, {350, kBottomBar}, {0.5f, 0});
    video.background->color = theme::kTeal;
    video.icon->gameObject()->SetActive(false);
    GameObject* playGlyph = build::Label(scene, "RewardVideoGlyph", video.object, "\u25B6", build::TextStyle::Button);
    build::Stretch(playGlyph, {10, 0, 0, 0});
    playGlyph->GetComponent<Text>()->fontSize = 60;
    playGlyph->GetComponent<Text>()->color = theme::kOnLight;  // white on teal is too faint
    video.button->onClick.AddListener(screen, &UIScreenGame::showRewardedVideoPanelClicked);
    auto* animator = video.object->AddComponent<Animator>();
    AddRewardVideoStates(animator);
    screen->rewardVideoAnimation = animator;

    // --- modal panels, above everything of the screen
    Modal rate = BuildModal(scene, root,
                            {names::kRateGamePanel, names::kRateGamePanelScrim, names::kRateGamePanelCard,
                             names::kRateGameText, names::kRateYesButton, names::kRateNoButton});
    screen->rateGamePanel = rate.panel;
    screen->rateGameText = rate.question;
    screen->yesButtonText = rate.yes.label;
    screen->noButtonText = rate.no.label;
    rate.yes.button->onClick.AddListener(screen, &UIScreenGame::yesToRateGame);
    rate.no.button->onClick.AddListener(screen, &UIScreenGame::noToRateGame);

    Modal reward = BuildModal(scene, root,
                              {names::kRewardedVideoPanel, names::kRewardedVideoPanelScrim,
                               names::kRewardedVideoPanelCard, names::kRewardedInfoText, names::kWatchVideoButton,
                               names::kNoVideoButton});
    screen->rewardedVideoPanel = reward.panel;
    screen->rewardedInfoText = reward.question;
    screen->yesVideoText = reward.yes.label;
    screen->noVideoText = reward.no.label;
    // The watch label starts with spaces for the play mark in front of it.
    GameObject* play = build::Label(scene, "WatchIcon", reward.yes.object, "\u25B6", build::TextStyle::Button);
    build::Place(play, {0, 0.5f}, {60, 60}, {44, 0}, {0, 0.5f});
    build::Stretch(reward.yes.label->gameObject(), {70, 40, 0, 0});
    reward.no.button->onClick.AddListener(screen, &UIScreenGame::closeRewardedVideoPanelClicked);
    parts.watchVideoButton = reward.yes.button;
    parts.watchVideoImage = reward.yes.background;
    return parts;
}

UIScreenCompleteOverlay* BuildCompleteOverlay(Scene& scene, GameObject* parent) {
    GameObject* root = build::ScreenObject(scene, names::kCompleteOverlay, parent);
    auto* overlay = root->AddComponent<UIScreenCompleteOverlay>();
    overlay->id = std::string(UIScreenController::CompleteScreenId);
    // The dimmed layer takes every press while the overlay is in.
    GameObject* scrim = build::Node(scene, names::kCompleteScrim, root);
    build::Stretch(scrim);
    build::AddImage(scrim, "white", theme::kScrim, true);
    scrim->AddComponent<FullScreenScrim>();

    // The card stacks its contents and fits their height, so it shrinks when the
    // plus-one-hint note is hidden; the star medallion sits on its top edge.
    GameObject* card = build::Card(scene, names::kCompleteCard, root, theme::kDialog, true);
    build::Place(card, {0.5f, 0.5f}, {900, 800}, {0, 0});
    auto* stack = card->AddComponent<VerticalLayoutGroup>();
    stack->padding = {50, 50, 150, 80};
    stack->spacing = 18;
    stack->childAlignment = TextAnchor::UpperCenter;
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    card->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto medallionPiece = [&](const char* name, std::string_view picture, Color colour, float size) {
        GameObject* o = build::Icon(scene, name, card, picture, colour, size);
        build::Place(o, {0.5f, 1}, {size, size}, {0, -10});
        o->AddComponent<LayoutElement>()->ignoreLayout = true;
        return o;
    };
    medallionPiece("CompleteMedallion", theme::kPicCircle, theme::kDialog, 300);
    medallionPiece("CompleteHalo", theme::kPicCircle, Color(1, 1, 1, 0.09f), 250);
    medallionPiece("CompleteStar", theme::kPicStar, theme::kAmber, 190);

    GameObject* completed = build::Label(scene, names::kCompletedText, card, "", build::TextStyle::Title);
    build::Place(completed, {0.5f, 1}, {800, 140});
    Text* completedText = completed->GetComponent<Text>();
    completedText->color = theme::kAmber;
    build::ShrinkToFit(completedText, 40, 96);
    overlay->completedText = completedText;

    auto badge = build::CategoryBadge(scene, names::kCompleteIcon, card, 150);
    overlay->categoryIconImage = badge.badge;

    GameObject* name = build::Label(scene, names::kCompleteCategoryName, card, "", build::TextStyle::Heading);
    build::Place(name, {0.5f, 1}, {800, 90});
    Text* nameText = name->GetComponent<Text>();
    build::ShrinkToFit(nameText, 36);
    overlay->categoryNameText = nameText;

    GameObject* level = build::Label(scene, names::kCompleteLevelText, card, "", build::TextStyle::Secondary);
    build::Place(level, {0.5f, 1}, {800, 64});
    Text* levelText = level->GetComponent<Text>();
    levelText->bold = true;
    levelText->fontSize = 48;
    overlay->categoryLevelText = levelText;

    GameObject* plus = build::Card(scene, names::kPlusOneHint, card, theme::kTeal, false);
    build::Place(plus, {0.5f, 1}, {620, 120});
    GameObject* plusBulb = build::Icon(scene, "PlusOneHintBulb", plus, theme::kPicBulb, theme::kOnLight, 76);
    build::Place(plusBulb, {0, 0.5f}, {76, 76}, {36, 0}, {0, 0.5f});
    GameObject* plusLabel = build::Label(scene, names::kPlusOneHintText, plus, "", build::TextStyle::Button);
    build::Stretch(plusLabel, {116, 30, 0, 0});
    Text* plusText = plusLabel->GetComponent<Text>();
    build::ShrinkToFit(plusText, theme::kFontMinimum);
    overlay->plusOneHintText = plus;
    overlay->plusOneHintLabel = plusText;
    plus->SetActive(false);
    return overlay;
}

}  // namespace tilvora
