// Drawing and resuming the daily puzzle, and the button's countdown.
#include <gtest/gtest.h>

#include "core/daily_puzzle_button.h"
#include "core_scene.h"
#include "platform/widgets/button.h"

namespace tilvora {
namespace {

using test::CoreTest;
using C = UIScreenController;

class DailyPuzzleTest : public CoreTest {
protected:
    // Thirty seconds before midnight, so the wait after a completed puzzle is short and a test can
    // step across the change of day.
    DailyPuzzleTest() : CoreTest(DateTime::FromParts(2024, 3, 5, 23, 59, 30)) {}

    // The cast to a reference throws std::bad_cast if the engine runs on another kind of clock.
    VirtualClock& clock() { return dynamic_cast<VirtualClock&>(engine().clock()); }

    // The main screen's button with its two labels.
    void AddButton() {
        // Needs Boot first, since that fills screens. Both labels are assigned before the frame at
        // the end, so the button's first frame already finds them.
        GameObject* main = screens["main"]->gameObject();
        GameObject* o = scene().CreateUIObject("DailyPuzzle", main);
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        GameObject* time = scene().CreateUIObject("Time", o);
        GameObject* label = scene().CreateUIObject("Label", o);
        button = o->AddComponent<DailyPuzzleButton>();
        button->timeText = time->AddComponent<Text>();
        button->labelText = label->AddComponent<Text>();
        Frames(1);
    }
    // Wants all three signs at once: pressable, label shown, countdown hidden. A button that has
    // switched only some of them counts as closed.
    bool Open() {
        return button->button->interactable() && button->labelText->gameObject()->activeSelf() &&
               !button->timeText->gameObject()->activeSelf();
    }
    void CompleteDailyPuzzle() {
        // The three rows of the 3 x 3 board are its words, so tracing them in turn finishes the
        // puzzle. The waits add up to 3 x 40 + 150 = 270 frames of virtual time; changing them
        // shifts the countdown expected after a completion.
        for (const std::vector<int>& row : {std::vector<int>{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}) {
            Trace(row);
            Frames(40);
        }
        Frames(150);
    }

    DailyPuzzleButton* button = nullptr;
};

TEST_F(DailyPuzzleTest, ANewPlayerCanStartOneAtOnce) {
    Boot();
    AddButton();
    EXPECT_TRUE(Open());
    // Drops the sounds made so far, so that the first one read next is the click.
    TakeSounds();
    button->button->onClick.Invoke();
    EXPECT_EQ(TakeSounds().front(), "click");
    EXPECT_EQ(gm->ActiveCategory(), "DailyPuzzle");
    // The fixture's pool holds two puzzles and the draw may pick either, so the board id is
    // checked against the index drawn.
    const int index = gm->ActiveDailyPuzzleIndex();
    EXPECT_TRUE(index == 0 || index == 1);
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_EQ(gm->ActiveBoardState()->wordBoardId, "DailyPuzzle_" + std::to_string(index));
    Frames(20);
    EXPECT_EQ(controller->Current()->id, "game");
}

TEST_F(DailyPuzzleTest, CompletingOneClosesItUntilMidnightWithACountdown) {
    Boot();
    AddButton();
    controller->Show(C::GameScreenId, {.animate = false});
    gm->StartDailyPuzzle();
    CompleteDailyPuzzle();
    // The wait ends at the coming midnight, not 24 hours after the completion.
    EXPECT_EQ(gm->NextDailyPuzzleAt(), DateTime::FromParts(2024, 3, 6));
    Frames(1);
    EXPECT_FALSE(Open());
    // Completed at 23:59:30; the frames of the completion take a few seconds of the
    // virtual clock, and the countdown truncates what is left to whole seconds.
    EXPECT_EQ(button->timeText->text, "00:00:25");
    // Less than a second is left after this, so the text reads zero while the button stays closed:
    // opening goes by the exact time, not by the text shown. One second more crosses midnight.
    clock().AdvanceWall(25);
    Frames(1);
    EXPECT_FALSE(Open()) << "a fraction of a second is left";
    EXPECT_EQ(button->timeText->text, "00:00:00");
    clock().AdvanceWall(1);
    Frames(1);
    EXPECT_TRUE(Open());
}

TEST_F(DailyPuzzleTest, TheCountdownShowsTruncatedHoursMinutesAndSecondsButNoDays) {
    Boot();
    AddButton();
    struct Case {
        const char* name;
        std::int64_t leftMs;
        const char* shown;
    };
    constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
    // Fractions are cut, not rounded: 30 s less 200 ms is 29.8 s and shows 29. In the last case
    // the two whole days are dropped and only the 7 h 5 min 9.5 s beyond them shows, as 07:05:09.
    const Case cases[] = {
        {"completed at 10:00 sharp", 14 * kHour, "14:00:00"},
        {"completed at 10:00 and a fraction", 14 * kHour - 1, "13:59:59"},
        {"completed at 23:59:30 sharp", 30 * kSecond, "00:00:30"},
        {"completed at 23:59:30 and a fraction", 30 * kSecond - 200, "00:00:29"},
        {"the last millisecond", 1, "00:00:00"},
        {"clock set back two days", 2 * kDay + 7 * kHour + 5 * kMinute + 9 * kSecond + 500, "07:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The time left is set directly and Update is called by hand, so no frame moves the clock
        // in between; a single frame would spoil the cases that turn on one millisecond.
        GameManagerTestPeer::SetNextDailyPuzzleAt(*gm, engine().clock().Now().Add(TimeSpan::FromMilliseconds(c.leftMs)));
        button->Update();
        EXPECT_FALSE(Open());
        EXPECT_EQ(button->timeText->text, c.shown);
    }
    GameManagerTestPeer::SetNextDailyPuzzleAt(*gm, engine().clock().Now());
    button->Update();
    EXPECT_TRUE(Open()) << "open from NextDailyPuzzleAt on";
}

TEST_F(DailyPuzzleTest, WhileClosedTheChosenPuzzleIsResumed) {
    Boot();
    GameManagerTestPeer::SetActiveDailyPuzzleIndex(*gm, 1);
    // The clock stands at 23:59:30 on the day before, so the next puzzle is not open yet and index
    // 1 must be kept instead of drawn anew.
    GameManagerTestPeer::SetNextDailyPuzzleAt(*gm, DateTime::FromParts(2024, 3, 6));
    gm->StartDailyPuzzle();
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), 1);
    EXPECT_EQ(gm->ActiveBoardState()->wordBoardId, "DailyPuzzle_1");
}

TEST_F(DailyPuzzleTest, ANewDrawForgetsThePreviousPuzzle) {
    Boot();
    GameManagerTestPeer::SetActiveDailyPuzzleIndex(*gm, 1);
    GameManagerTestPeer::MarkCompleted(*gm, "enDailyPuzzle_1");
    for (int draw = 0; draw < 4; ++draw) {
        const std::string previous = "enDailyPuzzle_" + std::to_string(gm->ActiveDailyPuzzleIndex());
        gm->StartDailyPuzzle();
        const std::string current = "enDailyPuzzle_" + std::to_string(gm->ActiveDailyPuzzleIndex());
        EXPECT_EQ(gm->CompletedLevels().Find("enDailyPuzzle_1"), nullptr);
        // When the same index comes up again, the old key now belongs to the current board, so its
        // absence can be checked only after a change.
        if (previous != current) {
            EXPECT_EQ(gm->SavedBoardStates().Find(previous), nullptr);
        }
        EXPECT_NE(gm->SavedBoardStates().Find(current), nullptr);
    }
}

// While the daily puzzle drawn last is unfinished the button resumes it, open or not;
// only a completed one gives way to a new draw once the next one is open.
TEST_F(DailyPuzzleTest, AnUnfinishedPuzzleIsResumedAndOnlyACompletedOneIsDrawnAgain) {
    Boot();
    GameManagerTestPeer::SetHints(*gm, 3);
    gm->StartDailyPuzzle();
    const int index = gm->ActiveDailyPuzzleIndex();
    gm->DisplayNextHint();
    ASSERT_EQ(gm->ActiveBoardState()->hintLettersShown.size(), 1u);
    // Pressed several times, because a single wrong new draw from two puzzles could land on the
    // same index by chance.
    for (int press = 0; press < 6; ++press) {
        gm->StartDailyPuzzle();
        EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), index) << "press " << press;
        ASSERT_NE(gm->ActiveBoardState(), nullptr);
        EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown.size(), 1u) << "the revealed letter is carried";
    }
    // Three hints less the one shown: resuming neither costs a hint nor gives one back.
    EXPECT_EQ(gm->CurrentHints(), 2);

    // Completed, and open again (the day has turned): a new draw that forgets it.
    const std::string key = "enDailyPuzzle_" + std::to_string(index);
    // A new draw needs both a completed puzzle and an opening time that has been reached. It may
    // pick the same index again, so the checks look at the completed mark and the hints, not at a
    // changed index.
    GameManagerTestPeer::MarkCompleted(*gm, key);
    GameManagerTestPeer::SetNextDailyPuzzleAt(*gm, engine().clock().Now());
    gm->StartDailyPuzzle();
    EXPECT_EQ(gm->CompletedLevels().Find(key), nullptr);
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_TRUE(gm->ActiveBoardState()->hintLettersShown.empty()) << "a fresh puzzle, not the old one resumed";
}

TEST_F(DailyPuzzleTest, AnEmptyPoolStartsNothingButTheButtonStillShowsTheGame) {
    Boot();
    AddButton();
    gm->dailyPuzzles->clear();
    button->button->onClick.Invoke();
    EXPECT_EQ(gm->ActiveBoardState(), nullptr);
    // -1 stands for no daily puzzle chosen, the same value the example save holds for a player in
    // an ordinary level.
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), -1);
    Frames(20);
    EXPECT_EQ(controller->Current()->id, "game");
}

}  // namespace
}  // namespace tilvora
