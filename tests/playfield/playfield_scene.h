#pragma once
// A minimal working play field in a headless scene: the letter board and the word grid
// with every object and field they need, the shared letter-tile pool, and a sound player
// that records what it plays. The game's scene builder configures the same pieces.
//
//   PlayfieldScene pf(scene());           // inside a test::SceneTest
//   Frames();                             // canvases fitted, sound player started
//   pf.board->Setup(state); pf.grid->Setup(state);
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "platform/device/audio.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/object_pool.h"
#include "playfield/word_grid.h"
#include "services/audio_controller.h"

namespace tilvora::test {

struct PlayfieldLook {
    float boardSide = 900;        // the letter board's square area, layout units
    float tileSpacing = 10;
    float tileTouchOffset = 0.9f;
    float letterTileSide = 200;   // the template's own size; tiles are scaled to the cells
    float lineThickness = 56;
    float gridWidth = 1000;
    float gridTileSize = 80;
};

struct PlayfieldScene {
    explicit PlayfieldScene(Scene& scene, PlayfieldLook look = {}) {
        canvas = scene.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();

        // Templates live inactive under one holder; their copies keep that look.
        GameObject* templates = scene.CreateUIObject("Templates", canvas);
        templates->SetActive(false);
        letterTileTemplate = MakeLetterTileTemplate(scene, templates, look.letterTileSide);
        // A thick translucent stroke (a deeper amber, so it shows on traced tiles) with a round end cap.
        GameObject* segment = MakeImage(scene, "line_segment", templates, {200, look.lineThickness}, Rgba(232, 110, 16, 170));
        segment->GetComponent<Image>()->sprite = "line_segment";
        GameObject* end = MakeImage(scene, "line_end", templates, {look.lineThickness * 1.6f, look.lineThickness * 1.6f},
                                    Rgba(232, 110, 16, 170));
        end->GetComponent<Image>()->sprite = "line_cap";
        // Answer slots: translucent white squares.
        GameObject* slot = MakeImage(scene, "answer_slot", templates, {100, 100}, Rgba(255, 255, 255, 60));
        slot->GetComponent<Image>()->sprite = "rounded";

        // The game manager's object holds the letter-tile pool.
        poolHolder = scene.CreateUIObject("GameManager", canvas);
        letterTilePool = std::make_unique<ObjectPool>(letterTileTemplate, 16, poolHolder);

        // Letter board: a square in the upper half, a transparent image to catch presses.
        GameObject* boardObject = scene.CreateUIObject("LetterBoard", canvas);
        RectTransform* boardRect = boardObject->rectTransform();
        boardRect->SetSizeDelta({look.boardSide, look.boardSide});
        boardRect->SetAnchoredPosition({0, 300});
        boardObject->AddComponent<Image>()->color = Rgba(0, 0, 0, 0);  // catches presses between tiles
        GameObject* cells = scene.CreateUIObject("Cells", boardObject);
        cells->rectTransform()->Stretch();
        cells->AddComponent<GridLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
        GameObject* line = scene.CreateUIObject("Line", boardObject);
        line->rectTransform()->Stretch();

        board = boardObject->AddComponent<LetterBoard>();
        board->uiCanvas = canvas->GetComponent<Canvas>();
        board->letterTileContainer = cells->rectTransform();
        board->tileTouchOffset = look.tileTouchOffset;
        board->tileSpacing = look.tileSpacing;
        board->enableLine = true;
        board->lineSegmentTemplate = segment->GetComponent<Image>();
        board->lineEndTemplate = end->GetComponent<Image>();
        board->lineContainer = line->rectTransform();
        board->letterTilePool = letterTilePool.get();
        board->Initialize();

        // Word grid: below the board, rows growing down from its top edge.
        GameObject* gridObject = scene.CreateUIObject("WordGrid", canvas);
        RectTransform* gridRect = gridObject->rectTransform();
        gridRect->SetSizeDelta({look.gridWidth, 600});
        gridRect->SetAnchoredPosition({0, -550});
        GameObject* rows = scene.CreateUIObject("Rows", gridObject);
        RectTransform* rowsRect = rows->rectTransform();
        rowsRect->SetAnchors({0, 1}, {1, 1});
        rowsRect->SetPivot({0.5f, 1});
        rowsRect->SetSizeDelta({0, 0});
        GameObject* flown = scene.CreateUIObject("Flown", gridObject);
        flown->rectTransform()->Stretch();

        grid = gridObject->AddComponent<WordGrid>();
        grid->tileTemplate = slot;
        grid->tileContainer = rowsRect;
        grid->animationContainer = flown->rectTransform();
        grid->tileSize = look.gridTileSize;
        grid->spaceBetweenLetters = 10;
        grid->spaceBetweenWords = 40;
        grid->spaceBetweenRows = 10;
        grid->letterTilePool = letterTilePool.get();
        grid->Initialize();

        GameObject* audioObject = scene.CreateObject("Audio");
        audioObject->AddComponent<AudioSource>()->output = &audio;
        audioController = audioObject->AddComponent<AudioController>();
    }

    static GameObject* MakeImage(Scene& scene, const char* name, GameObject* parent, glm::vec2 size, Color color) {
        GameObject* o = scene.CreateUIObject(name, parent);
        o->rectTransform()->SetSizeDelta(size);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        image->raycastTarget = false;
        return o;
    }

    static GameObject* MakeLetterTileTemplate(Scene& scene, GameObject* parent, float side) {
        GameObject* tile = scene.CreateUIObject("letter_tile", parent);
        tile->rectTransform()->SetSizeDelta({side, side});
        auto* background = tile->AddComponent<Image>();
        GameObject* labelObject = scene.CreateUIObject("Letter", tile);
        labelObject->rectTransform()->Stretch();
        auto* label = labelObject->AddComponent<Text>();
        label->fontSize = side * 0.6f;
        label->bold = true;
        label->alignment = TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        auto* letter = tile->AddComponent<LetterTile>();
        letter->backgroundImage = background;
        letter->letterText = label;
        // Warm cream with dark indigo letters; traced: amber with white letters.
        letter->normalSprite = "rounded_shadow";
        letter->selectedSprite = "rounded_shadow";
        letter->backgroundNormalColor = Rgba(255, 243, 214);
        letter->backgroundSelectedColor = Rgba(255, 179, 0);
        letter->letterNormalColor = Rgba(38, 30, 92);
        letter->letterSelectedColor = Rgba(255, 255, 255);
        letter->SetSelected(false);
        return tile;
    }

    // Clips played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> played = audio.Played();
        audio.Clear();
        return played;
    }

    RecordingAudio audio;
    GameObject* canvas = nullptr;
    GameObject* poolHolder = nullptr;
    GameObject* letterTileTemplate = nullptr;
    std::unique_ptr<ObjectPool> letterTilePool;
    LetterBoard* board = nullptr;
    WordGrid* grid = nullptr;
    AudioController* audioController = nullptr;
};

// A board state from rows of letters ('.' for an empty position) and words; `found`
// flags words as found and marks the positions listed in `foundPositions` Found.
inline BoardState MakeBoardState(const std::vector<std::u16string>& rows, const std::vector<std::u16string>& words,
                                 const std::vector<bool>& found = {}, const std::vector<int>& foundPositions = {}) {
    BoardState state;
    state.language = "en";
    state.wordBoardId = "Test_0";
    state.wordBoardSize = static_cast<std::int32_t>(rows.size());
    state.words = words;
    state.foundWords = found.empty() ? std::vector<bool>(words.size(), false) : found;
    for (const std::u16string& row : rows)
        for (char16_t c : row) {
            state.tileLetters.push_back(c == u'.' ? 0 : c);
            state.tileStates.push_back(c == u'.' ? TileState::NotUsed : TileState::UsedButNotFound);
        }
    for (int p : foundPositions) state.tileStates[static_cast<std::size_t>(p)] = TileState::Found;
    return state;
}

// A T .
// . . .
// C A T      words AT (0, 1) and CAT (6, 7, 8)
inline BoardState AtCat() { return MakeBoardState({u"AT.", u"...", u"CAT"}, {u"AT", u"CAT"}); }

}  // namespace tilvora::test
