/*
 * Plays the game at random from one seed: each step of Run makes one action through the script
 * host, lets some frames pass, then checks what is in view and the save file. Time passes through
 * Frames, which runs one frame and then Watch, so a stuck animation or a logged error stops the
 * run in the middle of an action too. Each action is noted before it is carried out, so Fail can
 * report the seed, the step and the actions that led there. RegisterMonkeyCommand at the end makes
 * this a script command.
 */
#include "game/monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/log.h"
#include "core/game_manager.h"
#include "game/game_commands.h"
#include "game/game_scene.h"
#include "platform/services/ad_client.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/device/json_reader.h"
#include "platform/scene/rect_transform.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "screens/scene_names.h"
#include "screens/ui_screen_complete_overlay.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {
namespace {

// Compared with Now, which counts frames rather than reading a clock, so a slow machine does not
// trip it. With frames of 1/60 s it is 120 frames.
constexpr double kLongest = 2.0;  // seconds a flight, a slide or an answer may take

// The name is for the notes; Resize may swap width and height, so each entry stands for both
// orientations.
struct Shape {
    const char* name;
    int width, height;
};
// Phones, a tablet, landscape windows and a tiny one.
constexpr Shape kShapes[] = {
    {"phone", 1080, 1920}, {"small phone", 720, 1480}, {"tablet", 1536, 2048}, {"landscape", 1920, 1080},
    {"desktop", 1200, 700}, {"tiny", 200, 300},       {"browser phone", 720, 1480},
};

// The advert network's own failures, which the exerciser provokes: the game reports them
// as errors, as a real network's client would.
bool NetworkFailure(std::string_view message) {
    // Just the beginning is compared, as the network's own error text follows it. A message
    // shorter than the prefix is cut to its own length and does not match.
    for (std::string_view prefix : {"Rewarded ad failed to load an ad with error : ",
                                    "Interstitial ad failed to load an ad with error : ",
                                    "Interstitial ad failed to open full screen content with error : "})
        if (message.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// One run of the command. The log sink set in the constructor holds `this`, so the object must
// stay where it is, which is why it cannot be copied.
class Monkey {
public:
    Monkey(ScriptCall& call, Engine& engine, const GameScene& scene, std::uint32_t seed, bool shapes)
        : call_(call), host_(call.host), engine_(engine), scene_(scene), seed_(seed), rng_(seed), shapes_(shapes) {
        // The sink passes every message on to the one it replaced. It merely records the first
        // error; Watch turns that into a failure after the frame, so Fail is not called from
        // inside a logging call. Later errors are dropped, since they may just follow from the
        // first.
        previousSink_ = log::SetSink([this](log::Level level, std::string_view message) {
            if (level == log::Level::Error && firstError_.empty() && !NetworkFailure(message))
                firstError_ = std::string(message);
            if (previousSink_) previousSink_(level, message);
        });
    }
    // The sink must go before the object does, or the next log message would reach a dead `this`.
    ~Monkey() { log::SetSink(previousSink_); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // The counter is a member because Fail and Note print it; it starts at 1.
    void Run(int steps) {
        for (step_ = 1; step_ <= steps; ++step_) {
            Act();
            // One step in four may wait up to 90 frames, the others up to 12. Short waits, down to
            // none, let the next action land while a word still flies or a screen still slides.
            Frames(Pick(0, 3) == 0 ? Pick(0, 90) : Pick(0, 12));
            Check();
        }
        // Fail does not return, so reaching this line means that no check failed.
        log::Info("Monkey", "Seed {}: {} steps, every check held", seed_, steps);
    }

private:
    // --- randomness: raw draws of the seeded generator, the same on every library
    int Pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // Pick includes both of its ends, so this draws 0 to 99: Chance(20) holds for 0 to 19. It uses
    // up one draw whatever the result.
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    // --- time
    double Now() const { return static_cast<double>(engine_.frameCount()) * host_.FrameSeconds(); }
    // The host is asked for single frames so that Watch sees each one; a count of 0 does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host_.RunFrames(1);
            Watch();
        }
    }
    // Flights and slides are timed frame by frame.
    void Watch() {
        // A start time of -1 means nothing is under way. The first busy frame stores the time,
        // later ones keep it and the first idle frame clears it: a flight first seen at 10.0 s
        // fails on the first frame past 12.0 s. Two flights with no idle frame between them count
        // as one.
        const double now = Now();
        const bool flying = scene_.gameManager && scene_.gameManager->AnimatingWord();
        const bool sliding = scene_.screens && scene_.screens->isAnimating;
        flyingSince_ = flying ? (flyingSince_ < 0 ? now : flyingSince_) : -1;
        slidingSince_ = sliding ? (slidingSince_ < 0 ? now : slidingSince_) : -1;
        if (flyingSince_ >= 0 && now - flyingSince_ > kLongest) Fail("a word has been flying for more than 2 s");
        if (slidingSince_ >= 0 && now - slidingSince_ > kLongest) Fail("a screen has been sliding for more than 2 s");
        if (!firstError_.empty()) Fail("an error in the log: " + firstError_);
    }
    // A finger held down counts as unrest too. A missing game manager or screen controller counts
    // as idle.
    bool AtRest() const {
        return !(scene_.gameManager && scene_.gameManager->AnimatingWord()) &&
               !(scene_.screens && scene_.screens->isAnimating) && !engine_.input().pointerDown();
    }
    // Returns false when the time runs out. Watch reports a flight or slide that takes too long,
    // but it does not time a held finger.
    bool WaitForRest() {
        const double until = Now() + kLongest;
        while (!AtRest() && Now() < until) Frames(1);
        return AtRest();
    }

    // Callers rely on this not returning: CheckInView, for one, uses the current screen after
    // failing on a null one.
    [[noreturn]] void Fail(const std::string& what) {
        std::string recent;
        for (const std::string& a : history_) recent += "\n    " + a;
        call_.Fail(fmt::format("monkey seed {} step {}: {} (screen {}); the last actions:{}", seed_, step_, what,
                               CurrentId(), recent));
    }
    // Call it before acting, so that an action which fails during its own frames is already in the
    // report.
    void Note(const std::string& action) {
        history_.push_back(fmt::format("{} @{:.2f}s {}", step_, Now(), action));
        log::Info("Monkey", "{}", history_.back());
        // Twelve actions are kept and the oldest goes first; the log has had them all.
        if (history_.size() > 12) history_.pop_front();
    }

    std::string CurrentId() const {
        const UIScreen* s = scene_.screens ? scene_.screens->Current() : nullptr;
        return s ? s->id : std::string("none");
    }

    // --- the actions
    void Act() {
        // The limits are cumulative, so each share is the gap between two of them: a drag has 30
        // in 100, a tap on some control 32, the back key 8. A roll of 65 is past 62 and below 70,
        // so it presses back. What is left, 95 to 99, idles.
        const int roll = Pick(0, 99);
        if (roll < 30) return Drag();
        if (roll < 62) return TapControl();
        if (roll < 70) return Back();
        if (roll < 76) return BackAnswers();
        if (roll < 79) return TapNamed(names::kRestartButton);
        if (roll < 82) return TapNamed(names::kHintButton);
        // With a fixed shape, these 7 rolls in 100 become taps and the other shares stay as they
        // are.
        if (roll < 86) return shapes_ ? Resize() : TapControl();
        if (roll < 89) return shapes_ ? SafeArea() : TapControl();
        if (roll < 93) return Adverts();
        if (roll < 95) return LostRelease();
        Note("idle");
        Frames(Pick(1, 120));
    }

    // A tap at the control's centre reaches it (no panel or other screen covers it).
    bool Tappable(GameObject* control) const {
        // The ray may hit a child, such as a button's label, so a hit below the control counts as
        // the control itself. The control needs a RectTransform; Controls leaves out those without
        // one.
        GameObject* top = engine_.eventSystem().RaycastTop(control->rectTransform()->WorldRect().center());
        return top && (top == control || top->IsChildOf(control));
    }

    // Interactable buttons whose centre is on the screen.
    std::vector<GameObject*> Controls() const {
        std::vector<GameObject*> out;
        // A screen parked to the side can still be active, so activity alone does not mean a
        // button can be reached; its centre must lie on the screen as well.
        const Rect screen{0, 0, static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height)};
        for (Button* b : engine_.scene().FindObjectsOfType<Button>()) {
            GameObject* o = b->gameObject();
            if (!o->activeInHierarchy() || !b->IsInteractable()) continue;
            const RectTransform* rt = o->rectTransform();
            if (!rt || !screen.Contains(rt->WorldRect().center())) continue;
            out.push_back(o);
        }
        return out;
    }

    // Press and release may fall in the same frame when the draw is 0. The last frame gives the
    // game time to handle the release.
    void Tap(glm::vec2 p, const std::string& what) {
        Note(fmt::format("tap {} at {:.0f},{:.0f}", what, p.x, p.y));
        host_.PointerDown(p);
        Frames(Pick(0, 2));
        host_.PointerUp(p);
        Frames(1);
    }

    // A control a tap reaches, drawn from the visible ones (a raycast each is dear, so a
    // few candidates are tried rather than every control).
    GameObject* PickTappable(std::vector<GameObject*> controls) {
        // The list is a copy, so a covered control can be struck off and is not drawn twice. The
        // result is null when the list runs out or twelve draws miss, even if a reachable control
        // is left. The test for an empty list also keeps Pick from dividing by zero.
        for (int tries = 0; tries < 12 && !controls.empty(); ++tries) {
            const std::size_t i = static_cast<std::size_t>(Pick(0, static_cast<int>(controls.size()) - 1));
            if (Tappable(controls[i])) return controls[i];
            controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return nullptr;
    }

    // The last resort of the other actions, which come here when their target is missing. It falls
    // back on the back key, which needs no target, so the chain of fallbacks ends there.
    void TapControl() {
        GameObject* o = PickTappable(Controls());
        if (!o) return Back();
        Tap(o->rectTransform()->WorldRect().center(), o->name());
    }

    // A control of the current screen by name, when it is shown.
    GameObject* OnCurrentScreen(std::string_view name) const {
        // The owner is compared because several screens may have a control of the same name. The
        // raycast comes last, after the cheap tests.
        const UIScreen* current = scene_.screens ? scene_.screens->Current() : nullptr;
        for (GameObject* o : Controls())
            if (o->name() == name && o->GetComponentInParent<UIScreen>() == current && Tappable(o)) return o;
        return nullptr;
    }

    void TapNamed(std::string_view name) {
        GameObject* o = OnCurrentScreen(name);
        if (!o) return TapControl();
        Tap(o->rectTransform()->WorldRect().center(), std::string(name));
    }

    // A finger goes down (on a tile or a control) and its release never arrives, as when
    // a call takes the screen; the next press must work all the same.
    void LostRelease() {
        // Any point of the screen will do, but with a board showing, 70 times in 100 the press
        // goes to a free tile, where a lost release would leave a selection begun.
        glm::vec2 p{static_cast<float>(Pick(0, engine_.screen().width)), static_cast<float>(Pick(0, engine_.screen().height))};
        if (LetterBoard* board = Board(); board && Chance(70)) {
            std::vector<int> chain = Walk(*board);
            if (!chain.empty()) p = Centre(*board, chain.front());
        }
        Note(fmt::format("press at {:.0f},{:.0f}, the release is lost", p.x, p.y));
        host_.PointerDown(p);
        Frames(1);
        // The finger drifts up to 80 pixels each way, so the loss can come in the middle of a drag
        // as well as a plain press.
        host_.PointerMove(p + glm::vec2(Pick(-80, 80), Pick(-80, 80)));
        Frames(Pick(0, 30));
        // The next press, without the lost release: it must be answered as any press.
        host_.PointerDown(p);
        Frames(1);
        host_.PointerUp(p);
        Frames(1);
    }

    // Pressed in any state, even during a slide, and the answer is not checked; BackAnswers does
    // that.
    void Back() {
        Note("back key");
        host_.BackKey();
        Frames(1);
    }

    // What the player sees change when something answers.
    std::string Signature() const {
        // A text to compare before and after a press: the current screen plus a mark for the
        // overlay, each open panel and a request to quit. Any difference counts as an answer.
        const UIScreenCompleteOverlay* overlay = scene_.completeOverlay;
        // The overlay can be active while parked aside, so it counts just when it lies within 1
        // unit of x = 0.
        const bool overlayIn = overlay && overlay->gameObject()->activeInHierarchy() &&
                               overlay->RectT() && std::abs(overlay->RectT()->anchoredPosition().x) < 1.0f;
        std::string s = CurrentId() + (overlayIn ? "+complete" : "");
        for (std::string_view panel :
             {names::kAdFullScreen, names::kRateGamePanel, names::kRewardedVideoPanel, names::kRatePanel})
            if (call_.runner.FindActive(panel)) s += "+" + std::string(panel);
        if (engine_.application().quitRequested()) s += "+quit";
        return s;
    }

    // At rest, the back key or the screen's own back button must answer within 2 s.
    void BackAnswers() {
        // A signature taken during a slide could change by itself and pass for an answer.
        if (!WaitForRest()) return;  // the slide or flight check reports it
        const std::string id = CurrentId();
        // Where the back key has nothing to do: the first choice of a language, and
        // an advert whose only way out is its close button.
        if (id == UIScreenController::LanguagesScreenId || call_.runner.FindActive(names::kAdFullScreen)) return;
        const std::string before = Signature();
        // Each back button found on the current screen has an even chance of being taken, and a
        // later one replaces an earlier. When none is found or taken, this stays null and the back
        // key is used.
        GameObject* button = nullptr;
        for (std::string_view name :
             {names::kGameBackButton, names::kInfoBackButton, names::kCategoriesBackButton, names::kLevelsBackButton})
            if (GameObject* o = OnCurrentScreen(name); o && Chance(50)) button = o;
        if (button && button->rectTransform()) {
            Note(fmt::format("back check: tap {}", button->name()));
            // The point is read once, so the release lands where the press did even if the button
            // moves in between.
            glm::vec2 p = button->rectTransform()->WorldRect().center();
            host_.PointerDown(p);
            Frames(1);
            host_.PointerUp(p);
        } else {
            Note("back check: back key");
            host_.BackKey();
        }
        const double until = Now() + kLongest;
        while (Now() < until) {
            Frames(1);
            if (Signature() != before) break;
        }
        // The loop ends on a change or when time is up; comparing once more tells the two apart.
        if (Signature() == before)
            Fail(fmt::format("the back {} did not answer within 2 s", button ? button->name() : std::string("key")));
        ComeBackAfterQuit();
    }

    // Quitting is a valid answer to back, so the request is cleared and the run goes on. Left set,
    // it would put "+quit" in both signatures, and a later quit would not show as a change.
    void ComeBackAfterQuit() {
        if (!engine_.application().quitRequested()) return;
        Note("the game quit; the player opens it again");
        engine_.application().ClearQuitRequest();
    }

    // The letter board while the game screen is current.
    LetterBoard* Board() const {
        // Null covers a missing or inactive board as well as another screen being current, so
        // callers need one test.
        LetterBoard* board = scene_.letterBoard;
        const UIScreen* current = scene_.screens ? scene_.screens->Current() : nullptr;
        if (!board || !board->gameObject()->activeInHierarchy() || !current ||
            current->id != UIScreenController::GameScreenId)
            return nullptr;
        return board;
    }

    // The position is not checked here, so it must be one that Free has accepted.
    glm::vec2 Centre(const LetterBoard& board, int p) const {
        return board.letterTiles[static_cast<std::size_t>(p)]->rectTransform()->WorldRect().center();
    }

    // Takes any number, negative ones too, so Walk can try a neighbour before knowing whether it
    // exists.
    bool Free(const LetterBoard& board, int p) const {
        if (p < 0 || p >= static_cast<int>(board.letterTiles.size())) return false;
        const LetterTile* t = board.letterTiles[static_cast<std::size_t>(p)].get();
        return t && !t->Found && t->gameObject()->activeInHierarchy();
    }

    // A chain of free tiles spelling an unfound word of the level, when one is found.
    std::vector<int> WordChain(const LetterBoard& board) {
        std::vector<std::u16string> words;
        for (const std::u16string& w : board.currentWords)
            if (!w.empty() && std::find(board.foundWords.begin(), board.foundWords.end(), w) == board.foundWords.end())
                words.push_back(w);
        // Pick over an empty list would divide by zero.
        if (words.empty()) return {};
        const std::u16string word = words[static_cast<std::size_t>(Pick(0, static_cast<int>(words.size()) - 1))];
        std::vector<int> chain;
        // The result can be ignored: when the search fails, every tile it added has been taken off
        // again and the chain is empty, which Drag takes as a sign to walk at random.
        Spell(board, word, chain);
        return chain;
    }
    // A depth-first search with backtracking. The length of the chain is also the index of the
    // next letter, so the word is spelled when the two sizes match.
    bool Spell(const LetterBoard& board, const std::u16string& word, std::vector<int>& chain) {
        if (chain.size() == word.size()) return true;
        const int n = board.currentBoardSize;
        for (int p = 0; p < static_cast<int>(board.letterTiles.size()); ++p) {
            if (!Free(board, p) || board.letterTiles[static_cast<std::size_t>(p)]->Letter != word[chain.size()]) continue;
            if (std::find(chain.begin(), chain.end(), p) != chain.end()) continue;
            // Tiles are numbered row by row, so p / n is the row and p % n the column; neighbours
            // differ by at most 1 in both, diagonals included. On a board 5 wide, 7 and 13 touch
            // (rows 1 and 2, columns 2 and 3), but 4 and 5 do not, as their columns are 4 and 0.
            // The first letter may be anywhere.
            if (!chain.empty() && (std::abs(chain.back() / n - p / n) > 1 || std::abs(chain.back() % n - p % n) > 1))
                continue;
            chain.push_back(p);
            if (Spell(board, word, chain)) return true;
            // No way on from this tile: it is freed for another place in the word and the next
            // candidate is tried.
            chain.pop_back();
        }
        return false;
    }

    // A chain of neighbouring free tiles from a random start, whatever their letters. It may step
    // back onto a tile it has passed, as in 7, 8, 7, which drags the finger back over the
    // selection.
    std::vector<int> Walk(const LetterBoard& board) {
        std::vector<int> free;
        for (int p = 0; p < static_cast<int>(board.letterTiles.size()); ++p)
            if (Free(board, p)) free.push_back(p);
        if (free.empty()) return {};
        std::vector<int> chain{free[static_cast<std::size_t>(Pick(0, static_cast<int>(free.size()) - 1))]};
        const int n = board.currentBoardSize;
        // The length is drawn once, 1 to 6, but the walk stops at the first bad step and may be
        // shorter. A length of 1 is a press on a single tile.
        for (int len = Pick(1, 6); static_cast<int>(chain.size()) < len;) {
            const int last = chain.back();
            const int next = last + Pick(-1, 1) * n + Pick(-1, 1);
            // Free comes before the column test because it rejects positions off the board. The
            // column test stops a step from wrapping round the edge: on a board 5 wide, 4 + 1 is
            // 5, the start of the next row.
            if (next == last || !Free(board, next) || std::abs(next % n - last % n) > 1) break;
            chain.push_back(next);
        }
        return chain;
    }

    void Drag() {
        LetterBoard* board = Board();
        if (!board || board->currentBoardSize <= 0) return TapControl();
        // 0 to 4 try a real word, the rest walk at random; 7 is also fast, and 8 and 9 let go away
        // from the chain. One in five of the others is fast as well.
        const int kind = Pick(0, 9);
        std::vector<int> chain = kind < 5 ? WordChain(*board) : Walk(*board);
        if (chain.empty()) chain = Walk(*board);
        if (chain.empty()) return TapControl();
        const bool fast = kind == 7 || Chance(20);
        const bool offBoard = kind >= 8;
        std::string positions;
        for (int p : chain) positions += (positions.empty() ? "" : ",") + std::to_string(p);
        Note(fmt::format("drag {}{}{}", positions, fast ? " fast" : "", offBoard ? " off the board" : ""));
        // All centres are taken before the press, so the drag does not have to look at tiles that
        // may vanish on the way.
        std::vector<glm::vec2> points;
        for (int p : chain) points.push_back(Centre(*board, p));
        host_.PointerDown(points.front());
        Frames(Pick(0, 2));
        if (!fast) {
            // A slow drag first moves 30% of the way, as a real finger starts gently; a fast one
            // jumps straight to the second tile. A chain of one tile has no second, so it aims 60
            // pixels to the right and moves 18.
            const glm::vec2 towards = points.size() > 1 ? points[1] : points.front() + glm::vec2(60, 0);
            host_.PointerMove(points.front() + (towards - points.front()) * 0.3f);
            Frames(1);
        }
        // Tiles may have left (a restart, a screen change) while the finger moves.
        for (std::size_t i = 1; i < points.size(); ++i) {
            host_.PointerMove(points[i]);
            Frames(Pick(0, 2));
        }
        glm::vec2 end = points.back();
        if (offBoard) {
            // The point is drawn from the whole screen, so it can still fall on the board.
            end = {static_cast<float>(Pick(0, engine_.screen().width)), static_cast<float>(Pick(0, engine_.screen().height))};
            host_.PointerMove(end);
            Frames(1);
        }
        // Now and then something else happens while the finger is still down.
        if (Chance(10)) {
            Note("back key with the finger down");
            host_.BackKey();
            Frames(Pick(1, 20));
        }
        // The release is sent whatever the back key did, at the finger's last position; a finger
        // left down would keep AtRest false and the view unchecked.
        host_.PointerUp(end);
        Frames(1);
    }

    void Resize() {
        const Shape& shape = kShapes[Pick(0, static_cast<int>(std::size(kShapes)) - 1)];
        // One time in four the sides are swapped, so the phone's 1080x1920 becomes 1920x1080.
        const bool rotate = Chance(25);
        const int w = rotate ? shape.height : shape.width, h = rotate ? shape.width : shape.height;
        Note(fmt::format("resize to {} {}x{}", shape.name, w, h));
        engine_.SetScreenSize(w, h);
        Frames(1);
    }

    void SafeArea() {
        ScreenInfo& s = engine_.screen();
        // Zero is listed twice, so top and bottom each have no inset one time in three. The sides
        // share one value from the first four entries, at most 48, and are above zero about one
        // time in ten.
        const float insets[] = {0, 0, 24, 48, 96, 132};
        s.safeTop = insets[Pick(0, 5)];
        s.safeBottom = insets[Pick(0, 5)];
        s.safeLeft = s.safeRight = Chance(20) ? insets[Pick(0, 3)] : 0;
        Note(fmt::format("safe area top {} bottom {} sides {}", s.safeTop, s.safeBottom, s.safeLeft));
        Frames(1);
    }

    void Adverts() {
        AdClient* client = nullptr;
        for (AdClient* c : engine_.scene().FindObjectsOfType<AdClient>(true)) client = c;
        if (!client) return Back();
        // Each draw changes one of the two rates and leaves the other, so no fill and failing to
        // open can be in force together. The setting stays for later steps, and the errors it
        // brings are the ones NetworkFailure lets through.
        switch (Pick(0, 3)) {
            case 0: client->settings.fillRate = 1.0; Note("adverts: every load fills"); break;
            case 1: client->settings.fillRate = 0.0; Note("adverts: no fill"); break;
            case 2: client->settings.openFailRate = 1.0; Note("adverts: they fail to open"); break;
            default: client->settings.openFailRate = 0.0; Note("adverts: they open"); break;
        }
        // An advert on screen is closed now and then (its close button is a control too).
        if (GameObject* close = call_.runner.FindActive(names::kAdCloseButton);
            close && Chance(50) && close->rectTransform())
            Tap(close->rectTransform()->WorldRect().center(), std::string(names::kAdCloseButton));
    }

    // --- the checks after every step
    void Check() {
        // The wait before this may have been 0 frames, so Watch runs once more to catch an error
        // logged since the last frame.
        ComeBackAfterQuit();
        Watch();
        // During a slide two screens are in view by design, so the view is checked at rest; the
        // save is checked every time.
        if (AtRest()) CheckInView();
        CheckSave();
    }

    // Exactly the current screen (and at most the overlay) is in view, and only their
    // controls take a tap.
    void CheckInView() {
        if (!scene_.screens) return;
        const UIScreen* current = scene_.screens->Current();
        // What shows or takes presses, as "expect shown" sees it: a parked screen may lie
        // anywhere as long as nothing of it is drawn or pressable.
        std::vector<std::string> inView;
        for (const std::string& id : ScreensInView(engine_, scene_, host_.ScreenSize())) {
            if (scene_.completeOverlay && id == scene_.completeOverlay->id) continue;
            const UIScreen* s = nullptr;
            for (const Ref<UIScreen>& ref : scene_.screens->uiScreens)
                if (ref && ref->id == id) s = ref.get();
            inView.push_back(s && s->RectT() ? fmt::format("{} at x {:.0f}", id, s->RectT()->anchoredPosition().x) : id);
        }
        // The id is compared with the space after it, so one id that begins another does not
        // match: "level " is not the start of "levels at x 0". The count is tested first, which
        // makes front() valid, and a missing current screen fails before its id is read.
        if (inView.size() != 1 || !current || inView.front().substr(0, current->id.size() + 1) != current->id + " ") {
            std::string list;
            for (const std::string& id : inView) list += (list.empty() ? "" : ", ") + id;
            Fail(fmt::format("one screen in view, the current one; in view: {}", list.empty() ? "none" : list));
        }
        // Controls outside any screen, such as those of a panel that belongs to none, have no
        // owner and are let pass. The overlay may take taps over the current screen.
        for (GameObject* control : Controls()) {
            const UIScreen* owner = control->GetComponentInParent<UIScreen>();
            if (owner && owner != current && owner != scene_.completeOverlay && Tappable(control))
                Fail(fmt::format("{} of the screen {} takes taps while {} is current", control->name(), owner->id,
                                 current->id));
        }
    }

    void CheckSave() {
        GameManager* gm = scene_.gameManager;
        if (!gm) return;
        // Saving may still be going on in the background; without the wait, a half-written file
        // could be read and reported as broken.
        gm->WaitForSaves();
        const auto path = gm->SaveDataPath();
        std::ifstream in(path, std::ios::binary);
        if (!in) return;  // nothing saved yet
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto root = json::Parse(text.str(), &error);
        // Text that parses but lacks this key fails too, so an empty object is not taken for a
        // good save. The parser's message is used when there is one.
        if (!root || root->IsMissing() || (*root)["currentHints"].IsMissing())
            Fail("save.dat does not load: " + (error.empty() ? std::string("no currentHints") : error));
    }

    ScriptCall& call_;
    ScriptHost& host_;
    Engine& engine_;
    const GameScene& scene_;
    // Kept for the messages, since the generator cannot give back the seed it started from.
    std::uint32_t seed_;
    std::mt19937 rng_;
    bool shapes_;  // resizes, rotations and safe-area changes among the actions
    int step_ = 0;
    // -1 while nothing flies or slides; see Watch.
    double flyingSince_ = -1, slidingSince_ = -1;
    std::string firstError_;
    log::Sink previousSink_;
    std::deque<std::string> history_;
};

}  // namespace

// The engine is captured by reference and must outlive the command. The scene is copied into the
// command, and Monkey refers to that copy, so the caller's own may go, but the objects it points
// to must stay.
void RegisterMonkeyCommand(ScriptRunner& runner, Engine& engine, const GameScene& scene) {
    runner.RegisterCommand("monkey", [&engine, scene](ScriptCall& c) {
        // The arguments are the seed, the number of steps and, if wanted, the word that keeps the
        // screen's shape fixed.
        c.ExpectArgs(2, 3);
        bool shapes = true;
        if (c.args.size() == 3) {
            if (c.arg(2) != "fixed-shape") c.Fail("fixed-shape or nothing after the steps", "\"" + c.arg(2) + "\"");
            shapes = false;
        }
        // A negative seed is accepted and wraps round: -1 becomes 4294967295. The report prints
        // the wrapped number.
        Monkey monkey(c, engine, scene, static_cast<std::uint32_t>(c.IntArg(0)), shapes);
        monkey.Run(c.IntArg(1));
    });
}

}  // namespace tilvora
