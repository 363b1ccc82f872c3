/*
 * Registers the script commands that play the game and check what it did. Commands that act send
 * pointer events through the script host and run frames between them, or call the game manager
 * directly; the expect commands read the game's state, or the save on disk, and end in Fail when
 * it differs from what the script wants. The handlers share one Context, which remembers a finger
 * left down by hold until release, and how far the recorded sounds have been checked. Fail has to
 * leave the handler, since the code after it uses what was just tested.
 */
#include "game/game_commands.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "core/game_manager.h"
#include "game/game_scene.h"
#include "game/monkey.h"
#include "localisation/selected_language.h"
#include "platform/widgets/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/device/json_reader.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "screens/save_notice.h"
#include "screens/scene_names.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/ui_screen_game.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Everything a command needs, shared by the handlers.
struct Context {
    Engine& engine;
    // A copy taken at registration: a component put into the caller's struct later isn't seen
    // here. The engine above is a reference and has to outlive the handlers.
    GameScene scene;
    RecordingAudio* recording = nullptr;
    std::size_t soundsChecked = 0;
    // Set by hold and cleared by release; `heldAt` has a meaning only while it is true, and is
    // where the finger has to be lifted.
    bool holding = false;
    glm::vec2 heldAt{0, 0};
};

// Turns a missing component into a failed command, so the callers can use the reference without a
// check of their own. Board does the same.
GameManager& Manager(const ScriptCall& c, const Context& ctx) {
    if (!ctx.scene.gameManager) c.Fail("the game manager in the scene", "none");
    return *ctx.scene.gameManager;
}

LetterBoard& Board(const ScriptCall& c, const Context& ctx) {
    if (!ctx.scene.letterBoard) c.Fail("the letter board in the scene", "none");
    return *ctx.scene.letterBoard;
}

// A tile still on the board: present, shown, not found.
LetterTile* FreeTile(const LetterBoard& board, int position) {
    if (position < 0 || position >= static_cast<int>(board.letterTiles.size())) return nullptr;
    LetterTile* tile = board.letterTiles[static_cast<std::size_t>(position)].get();
    if (!tile || tile->Found || !tile->gameObject()->activeInHierarchy()) return nullptr;
    return tile;
}

// Compares rows and columns, as the index alone misleads at the edges. On a board of 4, positions
// 3 and 4 are row 0, column 3 and row 1, column 0, so not neighbours, while 3 and 6 touch
// diagonally. `size` must not be 0.
bool Neighbours(int a, int b, int size) {
    int ra = a / size, ca = a % size, rb = b / size, cb = b % size;
    return a != b && std::abs(ra - rb) <= 1 && std::abs(ca - cb) <= 1;
}

// Every chain of free neighbouring tiles that spells the word (at most `limit`), depth
// first with start positions in ascending order.
void AllSpellings(const LetterBoard& board, const std::u16string& word, std::vector<int>& chain,
                  std::vector<std::vector<int>>& out, std::size_t limit) {
    // `chain` holds the positions chosen so far, so its size is also the index of the next letter
    // to find. An empty word would match at once with an empty chain, which is why the callers
    // refuse it beforehand.
    if (out.size() >= limit) return;
    if (chain.size() == word.size()) {
        out.push_back(chain);
        return;
    }
    const int count = static_cast<int>(board.letterTiles.size());
    for (int p = 0; p < count && out.size() < limit; ++p) {
        LetterTile* tile = FreeTile(board, p);
        if (!tile || tile->Letter != word[chain.size()]) continue;
        if (!chain.empty() && !Neighbours(chain.back(), p, board.currentBoardSize)) continue;
        // Neighbours already rules out staying on a tile; this also rules out coming back to one,
        // so ANA needs two different A tiles.
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) continue;
        // Tries the tile, goes one letter deeper, then takes it back, so `chain` is unchanged for
        // the next candidate and for the caller.
        chain.push_back(p);
        AllSpellings(board, word, chain, out, limit);
        chain.pop_back();
    }
}

std::string Positions(const std::vector<int>& chain) {
    std::string out;
    for (int p : chain) out += (out.empty() ? "" : ",") + std::to_string(p);
    return out;
}

// A bad part ends up below 0, whatever the reason: text that is no number or a number too large
// for int (both throw), a negative one, or digits with a tail. For 3x, stoi returns 3 but has used
// 1 of 2 characters, so it is refused too.
std::vector<int> ParsePositions(const ScriptCall& c, const std::string& text) {
    std::vector<int> chain;
    for (const std::string& part : Split(text, ',')) {
        int value = -1;
        try {
            std::size_t used = 0;
            value = std::stoi(part, &used);
            if (used != part.size()) value = -1;
        } catch (const std::exception&) {
            value = -1;
        }
        if (value < 0) c.Fail("positions p,p,p (whole numbers)", Quote(text));
        chain.push_back(value);
    }
    return chain;
}

// The chain the command names: the given positions (checked against the word) or the
// first chain that spells it.
std::vector<int> ChainFor(const ScriptCall& c, const LetterBoard& board, const std::u16string& word,
                          const std::string& positions) {
    std::vector<int> chain;
    if (word.empty()) c.Fail("a word of one letter or more", "an empty word");
    if (positions.empty()) {
        std::vector<std::vector<int>> found;
        AllSpellings(board, word, chain, found, 1);
        if (found.empty())
            c.Fail(fmt::format("free neighbouring tiles spelling {}", Quote(ToUtf8(word))), "none on the board");
        return found.front();
    }
    chain = ParsePositions(c, positions);
    std::u16string spelled;
    // Checks that the given tiles are free and spell the word, not that they touch: the drag is
    // done as written and the game decides what to make of it.
    for (int p : chain) {
        LetterTile* tile = FreeTile(board, p);
        if (!tile) c.Fail(fmt::format("a free tile at position {}", p), "none");
        spelled += tile->Letter;
    }
    if (spelled != word)
        c.Fail(fmt::format("tiles at {} spelling {}", positions, Quote(ToUtf8(word))), Quote(ToUtf8(spelled)));
    return chain;
}

// Presses the first tile and moves across the centres of the others as a finger does: a
// short step inside the first tile starts the drag, then one move per tile.
glm::vec2 DragAcross(const ScriptCall& c, const LetterBoard& board, const std::vector<int>& chain) {
    ScriptHost& host = c.host;
    if (chain.empty()) c.Fail("a chain of one tile or more to drag across", "none");
    std::vector<glm::vec2> centres;
    for (int p : chain)
        centres.push_back(ScriptRunner::ScreenCentre(*board.letterTiles[static_cast<std::size_t>(p)]->gameObject()));
    // A frame runs after each pointer event, so the game meets the press, the start of the drag
    // and the tiles as separate steps. With several moves in one frame, tiles in between could be
    // missed.
    host.PointerDown(centres.front());
    host.RunFrames(1);
    // The first move goes 30 % of the way to the next tile, short of the halfway line between
    // equal tiles: with centres 100 apart it is 30. A one-letter word has no next tile, so the
    // step is 18 to the right (30 % of 60).
    glm::vec2 towards = centres.size() > 1 ? centres[1] : centres.front() + glm::vec2(60, 0);
    glm::vec2 start = centres.front() + (towards - centres.front()) * 0.3f;
    host.PointerMove(start);
    host.RunFrames(1);
    for (std::size_t i = 1; i < centres.size(); ++i) {
        host.PointerMove(centres[i]);
        host.RunFrames(1);
    }
    // The finger is still down here. The caller lifts it at this point, or keeps the point for
    // release.
    return centres.back();
}

// True when the overlay is active and within 1 unit of its resting place at x 0. While it slides
// in or out the answer is false, although part of it may be visible.
bool OverlayIn(const Context& ctx) {
    const UIScreenCompleteOverlay* overlay = ctx.scene.completeOverlay;
    return overlay && overlay->gameObject()->activeInHierarchy() &&
           std::abs(overlay->RectT()->anchoredPosition().x) < 1.0f;
}

std::string CurrentScreenId(const Context& ctx) {
    UIScreen* current = ctx.scene.screens ? ctx.scene.screens->Current() : nullptr;
    return current ? current->id : std::string("none");
}

std::vector<std::string> ScreensInView(const Context& ctx, ScriptHost& host) {
    return ScreensInView(ctx.engine, ctx.scene, host.ScreenSize());
}

// Waits for the saves under way before opening the file, otherwise the check could read the state
// before the last change. A file that is missing or can't be parsed fails the command, so the
// result holds a value whenever this returns.
std::optional<json::Value> ReadSave(const ScriptCall& c, GameManager& gm) {
    gm.WaitForSaves();
    std::filesystem::path path = gm.SaveDataPath();
    std::ifstream in(path, std::ios::binary);
    if (!in) c.Fail(fmt::format("a save file at {}", path.string()), "none");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string error;
    auto root = json::Parse(buffer.str(), &error);
    if (!root) c.Fail("a readable save file", error);
    return root;
}

// For an array one element equal to `want` is enough, and an empty array holds nothing; any other
// value is compared as a whole by its text.
bool SaveHolds(const json::Value& value, const std::string& want) {
    if (value.IsArray()) {
        for (const json::Value& e : value.elements())
            if (e.AsString() == want) return true;
        return false;
    }
    return value.AsString() == want;
}

std::string Describe(const json::Value& value) {
    if (value.IsMissing()) return "no such member";
    if (!value.IsArray()) return Quote(value.AsString());
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i ? "," : "") + Quote(value[i].AsString());
    return out + "]";
}

}  // namespace

void RegisterGameCommands(ScriptRunner& runner, Engine& engine, const GameScene& scene, RecordingAudio* recording) {
    auto ctx = std::make_shared<Context>(Context{engine, scene, recording});

    // Frames until the screen controller takes requests again.
    auto untilScreensIdle = [ctx](ScriptHost& host) {
        // At most 600 frames, ten seconds at 60 a second, so a screen change that doesn't end
        // can't hang the script. Running out isn't reported here; the command simply goes on.
        for (int i = 0; i < 600 && ctx->scene.screens && ctx->scene.screens->isAnimating; ++i) host.RunFrames(1);
    };

    runner.RegisterCommand("start", [ctx, untilScreensIdle](ScriptCall& c) {
        c.ExpectArgs(2, 2);
        // Waits on both sides: before, because a request made during a screen change would not be
        // taken, and after, so the next command finds the game screen in place.
        untilScreensIdle(c.host);
        if (!StartLevelAndShowGame(ctx->scene, c.arg(0), c.IntArg(1)))
            c.Fail(fmt::format("level {} of {} started", c.arg(1), Quote(c.arg(0))), "no such level (see the log)");
        c.host.RunFrames(1);
        untilScreensIdle(c.host);
    });

    // Shared by trace and hold, which differ in the ending: trace lifts the finger on the last
    // tile, hold leaves it down and notes where. One held position is kept, so a second trace is
    // refused until release has lifted the finger.
    auto trace = [ctx](ScriptCall& c, bool hold) {
        c.ExpectArgs(1, 2);
        if (ctx->holding) c.Fail("the finger up before a new trace", "it still held (use release)");
        LetterBoard& board = Board(c, *ctx);
        std::u16string word = ToUtf16(c.arg(0));
        std::vector<int> chain = ChainFor(c, board, word, c.args.size() > 1 ? c.arg(1) : std::string());
        log::Info("Script", "Tracing {} over {}", c.arg(0), Positions(chain));
        glm::vec2 last = DragAcross(c, board, chain);
        if (hold) {
            ctx->holding = true;
            ctx->heldAt = last;
            return;
        }
        c.host.PointerUp(last);
        c.host.RunFrames(1);
    };
    runner.RegisterCommand("trace", [trace](ScriptCall& c) { trace(c, false); });
    runner.RegisterCommand("hold", [trace](ScriptCall& c) { trace(c, true); });
    runner.RegisterCommand("release", [ctx](ScriptCall& c) {
        c.ExpectArgs(0, 0);
        if (!ctx->holding) c.Fail("a finger held by hold", "none");
        ctx->holding = false;
        c.host.PointerUp(ctx->heldAt);
        c.host.RunFrames(1);
    });

    // Frames until the accepted word has landed in the word grid.
    auto untilLanded = [ctx](ScriptHost& host) {
        for (int i = 0; i < 600 && ctx->scene.gameManager && ctx->scene.gameManager->AnimatingWord(); ++i)
            host.RunFrames(1);
    };

    // solve [N]: traces the level's unfound words (the first N of them) until it is done.
    runner.RegisterCommand("solve", [ctx, untilLanded](ScriptCall& c) {
        c.ExpectArgs(0, 1);
        // Stands for "no limit": far more words than a level has, so the loop ends when none are
        // left or the level changes.
        long long words = 1LL << 40;
        if (!c.args.empty()) {
            auto n = ParseWholeInteger(c.arg(0));
            if (!n || *n < 1) c.Fail("a number of words, 1 or more", Quote(c.arg(0)));
            words = *n;
        }
        GameManager& gm = Manager(c, *ctx);
        LetterBoard& board = Board(c, *ctx);
        if (!gm.ActiveBoardState()) c.Fail("a level on the board", "none");
        // A copy, not a reference: the state may be replaced when the last word completes the
        // level, and this id is what tells the old level from the new one.
        const std::string level = gm.ActiveBoardState()->wordBoardId;
        // Word by word in board order; a chain that is taken back gives way to the next one.
        for (long long solved = 0; solved < words; ++solved) {
            const BoardState* state = gm.ActiveBoardState();
            if (!state || state->wordBoardId != level) break;  // completed, the next level is on
            std::size_t next = 0;
            while (next < state->words.size() && state->foundWords[next]) ++next;
            if (next == state->words.size()) break;
            const std::u16string word = state->words[next];
            // A damaged board file (an empty word field) lists a word no chain can spell.
            if (word.empty()) c.Fail("a word of one letter or more", fmt::format("an empty word in {}", Quote(level)));
            // One word can be spelled over different tiles and the game may refuse some of those
            // chains, so up to 64 are collected and tried in turn. They are worked out before the
            // first drag, so this relies on a refused drag leaving the tiles as they were.
            std::vector<std::vector<int>> chains;
            std::vector<int> chain;
            AllSpellings(board, word, chain, chains, 64);
            bool accepted = false;
            for (const std::vector<int>& candidate : chains) {
                log::Info("Script", "Solving: {} over {}", ToUtf8(word), Positions(candidate));
                glm::vec2 last = DragAcross(c, board, candidate);
                c.host.PointerUp(last);
                c.host.RunFrames(1);
                untilLanded(c.host);
                const BoardState* now = gm.ActiveBoardState();
                // The order of the tests matters: `next` is an index into this level's list, so
                // `foundWords` is read once the state is known to exist and to be the same level.
                // A state that is gone or belongs to another level counts as accepted, since the
                // word completed the level.
                if (!now || now->wordBoardId != level || now->foundWords[next]) {
                    accepted = true;
                    break;
                }
            }
            if (!accepted) c.Fail(fmt::format("a chain for {} that the game accepts", Quote(ToUtf8(word))), "none");
        }
    });

    runner.RegisterCommand("daily", [ctx, untilScreensIdle](ScriptCall& c) {
        c.ExpectArgs(0, 0);
        untilScreensIdle(c.host);
        GameManager& gm = Manager(c, *ctx);
        gm.StartDailyPuzzle();
        ctx->scene.screens->Show(UIScreenController::GameScreenId);
        c.host.RunFrames(1);
        untilScreensIdle(c.host);
    });

    runner.RegisterCommand("hint", [](ScriptCall& c) {
        c.ExpectArgs(0, 0);
        GameObject* button = c.runner.FindActive(names::kHintButton);
        if (!button) c.Fail("an active HintButton", "none (is the game screen shown?)");
        // A press at the button's centre rather than a call to the game, with a frame between down
        // and up, so the button's own wiring takes part.
        glm::vec2 p = ScriptRunner::ScreenCentre(*button);
        c.host.PointerDown(p);
        c.host.RunFrames(1);
        c.host.PointerUp(p);
        c.host.RunFrames(1);
    });

    runner.RegisterCommand("language", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        // Comes first, so an unknown code fails before the stored preference is touched. After
        // that both the preference and the game's own save are written.
        if (!SetSelectedLanguage(c.arg(0))) c.Fail("one of the eight language codes", Quote(c.arg(0)));
        ctx->engine.preferences().SetString("language", c.arg(0));
        ctx->engine.preferences().Save();
        GameManager& gm = Manager(c, *ctx);
        gm.SetActiveState();
        gm.Save();
        c.host.RunFrames(1);
    });

    runner.RegisterCommand("settle", [ctx](ScriptCall& c) {
        c.ExpectArgs(0, 0);
        GameManager& gm = Manager(c, *ctx);
        const int limit = static_cast<int>(20.0 / c.host.FrameSeconds());
        bool overlaySeen = false;
        for (int i = 0; i < limit; ++i) {
            // Busy means a word is flying, the screens are changing or the overlay is in place. An
            // overlay that stays keeps the loop going up to the limit, about 1200 frames at 1/60
            // of a second each, and then fails the command.
            bool busy = gm.AnimatingWord() || (ctx->scene.screens && ctx->scene.screens->isAnimating) || OverlayIn(*ctx);
            overlaySeen = overlaySeen || OverlayIn(*ctx);
            if (!busy) {
                // An overlay that slides out moves for a while after it left the centre.
                if (overlaySeen) c.host.RunFrames(static_cast<int>(std::ceil(0.4 / c.host.FrameSeconds())));
                return;
            }
            c.host.RunFrames(1);
        }
        if (c.runner.FindActive(names::kAdFullScreen))
            c.Fail("the game at rest within 20 seconds", "an advert on screen (click AdCloseButton)");
        c.Fail("the game at rest within 20 seconds", "it still busy");
    });

    // "expect found WORD" and "expect unfound WORD"; a word the level lacks is unfound.
    auto expectFound = [ctx](ScriptCall& c, bool want) {
        c.ExpectArgs(1, 1);
        const std::string expected = fmt::format("{} {}", Quote(c.arg(0)), want ? "found" : "not found");
        const BoardState* state = Manager(c, *ctx).ActiveBoardState();
        if (!state) c.Fail(expected, "no level on the board");
        const std::u16string word = ToUtf16(c.arg(0));
        auto it = std::find(state->words.begin(), state->words.end(), word);
        const bool onLevel = it != state->words.end();
        const bool found = onLevel && state->foundWords[static_cast<std::size_t>(it - state->words.begin())];
        if (found == want) return;
        if (want && !onLevel) c.Fail(expected, "no such word on the level");
        c.Fail(expected, found ? "it found" : "it not found");
    };
    runner.RegisterCommand("expect found", [expectFound](ScriptCall& c) { expectFound(c, true); });
    runner.RegisterCommand("expect unfound", [expectFound](ScriptCall& c) { expectFound(c, false); });

    runner.RegisterCommand("expect landed", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        const WordGrid* grid = ctx->scene.wordGrid;
        if (!grid) c.Fail("the word grid in the scene", "none");
        auto it = grid->allGridTiles.find(ToUtf16(c.arg(0)));
        if (it == grid->allGridTiles.end()) c.Fail(fmt::format("{} in the word grid", Quote(c.arg(0))), "no such row");
        // Every letter tile shown anywhere in the grid, flown or revealed.
        std::vector<LetterTile*> shown = grid->gameObject()->GetComponentsInChildren<LetterTile>();
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const WordGrid::GridTile& slot = it->second[i];
            if (!slot.gridTileObject) c.Fail(fmt::format("slot {} of {}", i, Quote(c.arg(0))), "none");
            glm::vec2 at = ScriptRunner::ScreenCentre(*slot.gridTileObject);
            // Looks for a tile by letter and place, so it doesn't matter which tile object got
            // there. Centres less than 3 pixels apart count as landed: 2 across and 2 down is
            // about 2.8 and passes, 3 straight across doesn't.
            bool landed = std::any_of(shown.begin(), shown.end(), [&](const LetterTile* t) {
                return t->Letter == slot.letter && glm::length(ScriptRunner::ScreenCentre(*t->gameObject()) - at) < 3.0f;
            });
            if (!landed)
                c.Fail(fmt::format("the letter {} on slot {} of {}", Quote(ToUtf8(slot.letter)), i, Quote(c.arg(0))),
                       "no tile there");
        }
    });

    runner.RegisterCommand("expect hints", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        int want = c.IntArg(0);
        int have = Manager(c, *ctx).CurrentHints();
        if (have != want) c.Fail(fmt::format("{} hints", want), std::to_string(have));
    });

    runner.RegisterCommand("expect screen", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        std::string current = CurrentScreenId(*ctx);
        if (current != c.arg(0)) c.Fail(fmt::format("the screen {}", Quote(c.arg(0))), Quote(current));
    });

    runner.RegisterCommand("expect overlay", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        bool in = OverlayIn(*ctx);
        if (c.arg(0) == "none") {
            if (in) c.Fail("no overlay", "\"complete\" in view");
        } else if (c.arg(0) != UIScreenController::CompleteScreenId) {
            c.Fail("\"complete\" or none", Quote(c.arg(0)));
        } else if (!in) {
            c.Fail("the overlay \"complete\" in view", "none");
        }
    });

    runner.RegisterCommand("expect message", [ctx](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string want = c.RestFrom(0);
        const UIScreenGame* game = ctx->scene.gameScreen;
        // The text counts while its panel is active, since the label may keep an old message after
        // the panel is hidden. "none" is taken as the wish for no message, so a message with that
        // very text can't be expected.
        bool shown = game && game->infoTextPanel && game->infoTextPanel->activeInHierarchy();
        std::string text = shown && game->infoText ? game->infoText->text : std::string();
        if (want == "none") {
            if (shown) c.Fail("no message", Quote(text));
            return;
        }
        if (!shown) c.Fail(fmt::format("the message {}", Quote(want)), "none");
        if (text != want) c.Fail(fmt::format("the message {}", Quote(want)), Quote(text));
    });

    // The save notice over every screen: its text, or none. The saves handed over so far
    // are written first and one frame runs, so the notice has heard of them.
    runner.RegisterCommand("expect notice", [ctx](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string want = c.RestFrom(0);
        if (ctx->scene.gameManager) {
            ctx->scene.gameManager->WaitForSaves();
            c.host.RunFrames(1);
        }
        const SaveNotice* notice = ctx->scene.saveNotice;
        const bool shown = notice && notice->Showing();
        std::string text = shown && notice->text ? notice->text->text : std::string();
        if (want == "none") {
            if (shown) c.Fail("no notice", Quote(text));
            return;
        }
        if (!shown) c.Fail(fmt::format("the notice {}", Quote(want)), "none");
        if (text != want) c.Fail(fmt::format("the notice {}", Quote(want)), Quote(text));
    });

    runner.RegisterCommand("expect traced", [ctx](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string want = c.RestFrom(0);
        const UIScreenGame* game = ctx->scene.gameScreen;
        std::string text = game && game->selectedWordText ? game->selectedWordText->text : std::string();
        if (text != want) c.Fail(fmt::format("the traced letters {}", Quote(want)), Quote(text));
    });

    runner.RegisterCommand("expect level", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 2);
        GameManager& gm = Manager(c, *ctx);
        std::string have = gm.ActiveBoardState()
                               ? fmt::format("{} {}", gm.ActiveCategory(), gm.ActiveLevelIndex())
                               : std::string("none");
        // With one argument the text is compared as it stands, so none matches an empty board.
        // With two, the second is read as a number and the pair is written in the form of `have`,
        // such as Animals 3.
        std::string want = c.args.size() == 1 ? c.arg(0) : fmt::format("{} {}", c.arg(0), c.IntArg(1));
        if (have != want) c.Fail(fmt::format("the level {} on the board", Quote(want)), Quote(have));
    });

    runner.RegisterCommand("expect revealed", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        const BoardState* state = Manager(c, *ctx).ActiveBoardState();
        if (!state) c.Fail("a level on the board", "none");
        int want = c.IntArg(0);
        int have = static_cast<int>(state->hintLettersShown.size());
        if (have != want) c.Fail(fmt::format("{} revealed letters", want), std::to_string(have));
    });

    runner.RegisterCommand("expect completed", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        GameManager& gm = Manager(c, *ctx);
        // "daily" names the daily puzzle last drawn, in the selected language.
        std::string key = c.arg(0) == "daily"
                              ? GameManager::LevelKey(GameManager::dailyPuzzleId, gm.ActiveDailyPuzzleIndex())
                              : c.arg(0);
        const bool* done = gm.CompletedLevels().Find(key);
        if (!done || !*done) c.Fail(fmt::format("{} completed", Quote(key)), "it not completed");
    });

    runner.RegisterCommand("expect save", [ctx](ScriptCall& c) {
        c.ExpectArgs(2);
        // The file on disk is checked, not the manager's memory, so the check covers the writing
        // too. The wanted text is the rest of the line from the second argument and may contain
        // spaces.
        auto root = ReadSave(c, Manager(c, *ctx));
        std::string want = c.RestFrom(1);
        const json::Value& value = (*root)[c.arg(0)];
        if (!SaveHolds(value, want))
            c.Fail(fmt::format("save.dat {} holding {}", Quote(c.arg(0)), Quote(want)), Describe(value));
    });

    runner.RegisterCommand("expect nosave", [ctx](ScriptCall& c) {
        c.ExpectArgs(2);
        auto root = ReadSave(c, Manager(c, *ctx));
        std::string want = c.RestFrom(1);
        const json::Value& value = (*root)[c.arg(0)];
        if (SaveHolds(value, want))
            c.Fail(fmt::format("save.dat {} without {}", Quote(c.arg(0)), Quote(want)), Describe(value));
    });

    // "expect shown ID [ID]": exactly these screens show anything in the view or take
    // presses there (the current one, and an overlay in place).
    runner.RegisterCommand("expect shown", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 2);
        std::vector<std::string> want(c.args.begin(), c.args.end());
        // ScreensInView returns its ids sorted, so the script may name them in either order. An
        // extra screen fails as much as a missing one.
        std::sort(want.begin(), want.end());
        const std::vector<std::string> have = ScreensInView(*ctx, c.host);
        auto names = [](const std::vector<std::string>& ids) {
            std::string out;
            for (const std::string& id : ids) out += (out.empty() ? "" : " ") + id;
            return out.empty() ? std::string("none") : out;
        };
        if (have != want) c.Fail(fmt::format("only {} in view", names(want)), names(have));
    });

    // "expect flying no|yes": a found word still on its way into the word grid.
    runner.RegisterCommand("expect flying", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (c.arg(0) != "no" && c.arg(0) != "yes") c.Fail("no or yes", Quote(c.arg(0)));
        GameManager& gm = Manager(c, *ctx);
        // Two sources are asked, the manager's flag and the grid itself, and either one counts.
        // The failure text prints the flag, which tells whether the grid alone still had a flight.
        const bool flying = gm.AnimatingWord() || (ctx->scene.wordGrid && ctx->scene.wordGrid->HasFlights());
        if (flying != (c.arg(0) == "yes"))
            c.Fail(c.arg(0) == "yes" ? "a word in flight" : "no word in flight (AnimatingWord false)",
                   flying ? fmt::format("one (AnimatingWord {})", gm.AnimatingWord()) : std::string("none"));
    });

    // "expect tiles normal": every tile on the letter board wears the tile's normal look.
    runner.RegisterCommand("expect tiles", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (c.arg(0) != "normal") c.Fail("normal", Quote(c.arg(0)));
        for (const Ref<LetterTile>& entry : Board(c, *ctx).letterTiles) {
            const LetterTile* tile = entry.get();
            // Hidden tiles are skipped. Colours are compared exactly, so a tile still fading back
            // to normal fails.
            if (!tile || !tile->gameObject()->activeInHierarchy()) continue;
            const Image* back = tile->backgroundImage.get();
            const Text* letter = tile->letterText.get();
            if ((back && (back->color != tile->backgroundNormalColor || back->sprite != tile->normalSprite)) ||
                (letter && letter->color != tile->letterNormalColor))
                c.Fail(fmt::format("the tile at {} in its normal look", tile->TileIndex),
                       fmt::format("a background of {:.2f},{:.2f},{:.2f} \"{}\", a letter of {:.2f},{:.2f},{:.2f}",
                                   back ? back->color.r : 0, back ? back->color.g : 0, back ? back->color.b : 0,
                                   back ? back->sprite : std::string(), letter ? letter->color.r : 0,
                                   letter ? letter->color.g : 0, letter ? letter->color.b : 0));
        }
    });

    // "expect view W H": the game's screen in pixels (a column of a wide window).
    runner.RegisterCommand("expect view", [](ScriptCall& c) {
        c.ExpectArgs(2, 2);
        const glm::vec2 size = c.host.ScreenSize();
        const std::string have = fmt::format("{} x {}", std::lround(size.x), std::lround(size.y));
        const std::string want = fmt::format("{} x {}", c.IntArg(0), c.IntArg(1));
        if (have != want) c.Fail(want, have);
    });

    // "expect covers NAME": the object's rectangle covers the whole screen.
    runner.RegisterCommand("expect covers", [](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        GameObject* o = c.runner.FindActive(c.arg(0));
        if (!o || !o->rectTransform()) c.Fail(fmt::format("an active {}", c.arg(0)), "none");
        const Rect r = o->rectTransform()->WorldRect();
        const glm::vec2 view = c.host.ScreenSize();
        // Half a pixel is allowed on each side for rounding. In a view 1080 wide, edges at 0.4 and
        // 1079.6 pass and a left edge at 0.6 doesn't; a rectangle reaching past the view passes as
        // well.
        if (r.x > 0.5f || r.y > 0.5f || r.x + r.width < view.x - 0.5f || r.y + r.height < view.y - 0.5f)
            c.Fail(fmt::format("{} over 0,0 {}x{}", c.arg(0), std::lround(view.x), std::lround(view.y)),
                   fmt::format("{},{} {}x{}", std::lround(r.x), std::lround(r.y), std::lround(r.width),
                               std::lround(r.height)));
    });

    runner.RegisterCommand("expect sound", [ctx](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (!ctx->recording) c.Fail("a headless run that records its sound", "a window");
        const std::vector<std::string>& played = ctx->recording->Played();
        // Fewer sounds than already checked means the recording was started over, so the search
        // begins at its front again.
        if (ctx->soundsChecked > played.size()) ctx->soundsChecked = 0;
        for (std::size_t i = ctx->soundsChecked; i < played.size(); ++i)
            if (played[i] == c.arg(0)) {
                // Moves past the match and the sounds before it. After click then chime, expecting
                // chime passes and that click can't be matched any more, so a script asks in
                // playing order.
                ctx->soundsChecked = i + 1;
                return;
            }
        std::string heard;
        for (std::size_t i = ctx->soundsChecked; i < played.size(); ++i) heard += (heard.empty() ? "" : " ") + played[i];
        c.Fail(fmt::format("the sound {}", Quote(c.arg(0))), heard.empty() ? "none since the last check" : heard);
    });

    RegisterMonkeyCommand(runner, engine, scene);
}

// A screen counts as in view in two ways: something of it is drawn inside the view, or it takes a
// press there. The second catches a screen with nothing visible that still blocks what lies below.
// The list is empty when there is no screen controller.
std::vector<std::string> ScreensInView(Engine& engine, const GameScene& scene, glm::vec2 view) {
    std::vector<std::string> out;
    if (!scene.screens) return out;
    const std::vector<DrawItem> items = engine.CollectDrawList();
    for (const Ref<UIScreen>& entry : scene.screens->uiScreens) {
        const UIScreen* screen = entry.get();
        if (!screen) continue;
        const GameObject* root = screen->gameObject();
        bool seen = std::any_of(items.begin(), items.end(), [&](const DrawItem& item) {
            if (!item.graphic || item.color.a <= 0.01f || !item.graphic->gameObject()->IsChildOf(root)) return false;
            glm::vec2 lo = item.corners[0], hi = item.corners[0];
            for (const glm::vec2& p : item.corners) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // The overlap with the view, zero or negative when they are apart. More than 1 pixel
            // is needed both ways: with a view 1080 wide, a screen parked from 1079.5 onwards
            // overlaps by 0.5 and isn't seen.
            const float w = std::min(hi.x, view.x) - std::max(lo.x, 0.0f);
            const float h = std::min(hi.y, view.y) - std::max(lo.y, 0.0f);
            return w > 1.0f && h > 1.0f;
        });
        for (int i = 0; !seen && i <= 8; ++i)
            for (int j = 0; !seen && j <= 8; ++j) {
                // Probes up to 81 points, from about 5 % to 89 % of the width and the height, and
                // stops at the first hit. RaycastTop gives the topmost object, so a screen covered
                // by another at these points isn't found this way.
                const glm::vec2 p{view.x * (0.5f + static_cast<float>(i)) / 9.5f, view.y * (0.5f + static_cast<float>(j)) / 9.5f};
                const GameObject* hit = engine.eventSystem().RaycastTop(p);
                seen = hit && hit->IsChildOf(root);
            }
        if (seen) out.push_back(screen->id);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tilvora
