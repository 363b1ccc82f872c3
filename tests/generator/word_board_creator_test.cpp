/*
 * Drives the creation of boards on background workers through start, poll, restart, abort and
 * destruction. A start hands words to a worker, and `Poll` later passes the finished board to its
 * callback on the polling thread, so tests poll until `Delivered` holds what they wait for. Tests
 * that need a worker to stay busy replace the search with `Hold` through `SetWork`; the others run
 * the real one. Seeds not given by a test come from a counter in the fixture, which makes each
 * draw visible.
 */
#include "generator/word_board_creator.h"

#include <thread>

#include <gtest/gtest.h>

#include "base/log.h"
#include "board/board_check.h"
#include "board/board_file.h"
#include "generator/placement.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace tilvora {
namespace {

using State = WordBoard::BoardState;

// Keeps a worker busy until it is stopped, optionally reporting itself overdue.
WordBoardCreator::Work Hold(bool overdue) {
    // The flag is captured by value because the worker runs after `Hold` has returned.
    return [overdue](WordBoard& board, const std::vector<std::u16string>&) {
        // The real search sets the same state when its time is up and also carries on, so the
        // creator has to stop this worker itself.
        if (overdue) board.SetState(State::Restart);
        while (!board.StopRequested()) std::this_thread::yield();
    };
}

// Frames until `done` holds; workers run on their own, so the loop yields between polls.
template <typename Done>
bool PollUntil(WordBoardCreator& creator, Done done) {
    // The bound turns a board that never arrives into a failed assertion instead of an endless
    // test.
    for (int frame = 0; frame < 5'000'000; ++frame) {
        creator.Poll();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

// Takes ownership of the boards it receives. Its callback keeps a pointer to this object, which
// must therefore stay in place and outlive any creation that uses it.
struct Delivered {
    std::vector<std::unique_ptr<WordBoard>> boards;
    WordBoardCreator::OnBoardFinished Callback() {
        return [this](std::unique_ptr<WordBoard> board) { boards.push_back(std::move(board)); };
    }
};

class BoardCreator : public ::testing::Test {
protected:
    BoardCreator() {
        // The first draw gives 100, so `nextSeed` minus 100 is the number of seeds drawn so far.
        creator.SetSeedSource([this] { return nextSeed++; });
    }
    std::int32_t nextSeed = 100;
    Delivered delivered;
    // Declared last and so destroyed first, while the counter and the delivered boards its
    // functions refer to still exist.
    WordBoardCreator creator;
};

TEST_F(BoardCreator, DeliversTheBoardOfTheGivenSeedOnTheMainThread) {
    log::Capture capture;
    ASSERT_TRUE(creator.StartCreatingBoard("Colors_0", {u"RED TAN SKY"}, 1, delivered.Callback()));
    // The id counts as in creation until the board has been handed over, even if the worker is
    // already done.
    EXPECT_TRUE(creator.IsCreatingBoard("Colors_0"));
    ASSERT_TRUE(PollUntil(creator, [&] { return !delivered.boards.empty(); }));
    const WordBoard& board = *delivered.boards[0];
    EXPECT_EQ(board.State(), State::DoneSuccess);
    EXPECT_EQ(board.id, "Colors_0");
    EXPECT_EQ(board.randSeed, 1);
    EXPECT_EQ(board.restartTime, WordBoard::kNever);
    // The words came in as one string and were split at the spaces.
    EXPECT_EQ(board.words, (std::vector<std::u16string>{u"RED", u"TAN", u"SKY"}));
    // The same board as a direct generation from that seed.
    WordBoard direct;
    direct.id = "Colors_0";
    direct.words = board.words;
    direct.randSeed = 1;
    generation::ProcessBoard(direct, direct.words);
    // Neither the worker nor the polling may influence the layout; the seed and words alone decide
    // it.
    EXPECT_EQ(FormatWordBoard(board), FormatWordBoard(direct));
    EXPECT_FALSE(creator.IsCreatingBoard("Colors_0"));
    // Nine letters make a full square, so the start has nothing to report.
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(BoardCreator, BuildsSeveralBoardsInParallel) {
    // The second entry has spaces at both ends, which must not turn into empty words.
    const char16_t* lists[] = {u"LION BEAR WOLF DEER", u"  HORSE TIGER ZEBRA CAMEL MOUSE  ", u"CAT DOG EMU",
                               u"AB CD EF GH IJ KL MN OP"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(creator.StartCreatingBoard(FormatBoardId("Mixed", i), {lists[i]}, delivered.Callback()));
    EXPECT_EQ(creator.CurrentlyCreatingBoards(), (std::vector<std::string>{"Mixed_0", "Mixed_1", "Mixed_2", "Mixed_3"}));
    ASSERT_TRUE(PollUntil(creator, [&] { return delivered.boards.size() == 4; }));
    // Workers may finish in any order, so the checks don't tie a board's place in the list to its
    // id.
    for (const auto& board : delivered.boards) {
        EXPECT_EQ(board->State(), State::DoneSuccess) << board->id;
        EXPECT_TRUE(FindWordChains(*board)) << FormatWordBoard(*board);
    }
    EXPECT_TRUE(creator.CurrentlyCreatingBoards().empty());
}

TEST_F(BoardCreator, LetterTotalThatIsNoSquareIsReportedAndStillBuilt) {
    log::Capture capture;
    ASSERT_TRUE(creator.StartCreatingBoard("Pets_0", {u"CAT DOG"}, delivered.Callback()));
    // The message is information only: the start still returns true and a board of size 3 is built
    // for the six letters.
    EXPECT_TRUE(capture.Contains(log::Level::Information, "Check data Error on board Pets_0 . Length of words: 6"));
    EXPECT_EQ(capture.Entries().size(), 1u);
    ASSERT_TRUE(PollUntil(creator, [&] { return !delivered.boards.empty(); }));
    EXPECT_EQ(delivered.boards[0]->size, 3);
    // No seed was passed, so the first one from the fixture's counter was used.
    EXPECT_EQ(delivered.boards[0]->randSeed, 100);  // drawn
}

TEST_F(BoardCreator, DuplicateIdIsRefusedAndTheFirstKeepsRunning) {
    // The held worker can't finish, so the id is certain to be taken when the second start comes.
    creator.SetWork(Hold(false));
    ASSERT_TRUE(creator.StartCreatingBoard("Colors_0", {u"RED TAN SKY"}, delivered.Callback()));
    log::Capture capture;
    EXPECT_FALSE(creator.StartCreatingBoard("Colors_0", {u"CAT DOG EMU"}, 5, delivered.Callback()));
    EXPECT_TRUE(capture.Contains(log::Level::Error,
                                 "Could not start board creation because the id \"Colors_0\" already exist."));
    EXPECT_EQ(creator.CurrentlyCreatingBoards(), (std::vector<std::string>{"Colors_0"}));
    creator.Poll();
    EXPECT_TRUE(creator.IsCreatingBoard("Colors_0"));
    // Ids are compared with case.
    EXPECT_FALSE(creator.IsCreatingBoard("colors_0"));
}

TEST_F(BoardCreator, OverdueCreationRestartsWithANewSeedUnderTheSameId) {
    creator.SetWork(Hold(true));
    // The last argument is the restart time; 0 makes a creation overdue at once.
    ASSERT_TRUE(creator.StartCreatingBoard("Colors_0", {u"RED TAN SKY"}, delivered.Callback(), 0));
    EXPECT_EQ(nextSeed, 101);
    ASSERT_TRUE(PollUntil(creator, [&] {
        // Checked on every frame: the id must stay listed while one worker is replaced by the
        // next, or a second start could slip in under it.
        EXPECT_EQ(creator.CurrentlyCreatingBoards(), (std::vector<std::string>{"Colors_0"}));
        // The start drew 100 and the restarts 101, 102 and 103, which leaves the counter at 104.
        return nextSeed == 104;  // three restarts, each with a fresh seed
    }));
    // A restart is not reported to the caller.
    EXPECT_TRUE(delivered.boards.empty());

    // Once a worker can finish, the board arrives with everything the first start gave it.
    creator.SetWork(nullptr);
    // The worker drawn last still holds, so at least one more restart is needed before the real
    // search gets its turn.
    ASSERT_TRUE(PollUntil(creator, [&] { return !delivered.boards.empty(); }));
    const WordBoard& board = *delivered.boards[0];
    EXPECT_EQ(board.id, "Colors_0");
    EXPECT_EQ(board.words, (std::vector<std::u16string>{u"RED", u"TAN", u"SKY"}));
    EXPECT_EQ(board.restartTime, 0);
    // How many restarts it takes varies with timing, so the seed is compared with the last one
    // drawn and not with a fixed number.
    EXPECT_EQ(board.randSeed, nextSeed - 1);
    EXPECT_EQ(board.State(), State::DoneSuccess);
    EXPECT_EQ(delivered.boards.size(), 1u);
    EXPECT_FALSE(creator.IsCreatingBoard("Colors_0"));
}

TEST_F(BoardCreator, RestartTimeZeroWithTheRealSearchStillDelivers) {
    ASSERT_TRUE(creator.StartCreatingBoard("Colors_0", {u"RED TAN SKY"}, delivered.Callback(), 0));
    ASSERT_TRUE(PollUntil(creator, [&] { return !delivered.boards.empty(); }));
    EXPECT_EQ(delivered.boards[0]->State(), State::DoneSuccess);
    // The real search may finish first or be restarted several times; in either case the delivered
    // board must carry the newest seed.
    EXPECT_EQ(delivered.boards[0]->randSeed, nextSeed - 1);
}

TEST_F(BoardCreator, AbortCallsNoCallback) {
    creator.SetWork(Hold(false));
    for (const char* id : {"A_0", "A_1", "A_2"})
        ASSERT_TRUE(creator.StartCreatingBoard(id, {u"RED TAN SKY"}, delivered.Callback()));
    creator.AbortBoardCreation("A_1");
    EXPECT_EQ(creator.CurrentlyCreatingBoards(), (std::vector<std::string>{"A_0", "A_2"}));
    creator.AbortAll();
    EXPECT_TRUE(creator.CurrentlyCreatingBoards().empty());
    // Polls once more, so that a board wrongly kept after the abort would show up as a delivery.
    creator.Poll();
    EXPECT_TRUE(delivered.boards.empty());
    // An id is free again once its creation is gone.
    creator.SetWork(nullptr);
    EXPECT_TRUE(creator.StartCreatingBoard("A_1", {u"RED TAN SKY"}, 3, delivered.Callback()));
    ASSERT_TRUE(PollUntil(creator, [&] { return !delivered.boards.empty(); }));
}

TEST_F(BoardCreator, AbortingTheRealSearchMidwayStopsIt) {
    // A 36-letter board keeps its worker busy for a while; the abort must not wait for it.
    ASSERT_TRUE(creator.StartCreatingBoard("Big_0", {u"I ZDNOV FNZ LABFZT JKZXQEV CZM NKT HPIG DEEF"}, 603,
                                           delivered.Callback()));
    creator.AbortBoardCreation("Big_0");
    // The id is gone as soon as the abort returns, and the next poll must not bring the board
    // back.
    EXPECT_FALSE(creator.IsCreatingBoard("Big_0"));
    creator.Poll();
    EXPECT_TRUE(delivered.boards.empty());
}

TEST_F(BoardCreator, AbortingAnUnknownIdWarnsAndChangesNothing) {
    creator.SetWork(Hold(false));
    ASSERT_TRUE(creator.StartCreatingBoard("A_0", {u"RED TAN SKY"}, delivered.Callback()));
    log::Capture capture;
    creator.AbortBoardCreation("B_0");
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "Could not abort board creation because the id \"B_0\" does not exist."));
    // The creation under the other id is untouched.
    EXPECT_EQ(creator.CurrentlyCreatingBoards(), (std::vector<std::string>{"A_0"}));
}

TEST_F(BoardCreator, DestroyingTheServiceCallsNoCallback) {
    int calls = 0;
    {
        WordBoardCreator local;
        // Applies to all three creations, the long word list included. These workers end only when
        // asked to stop, so the destructor has to ask them when the scope closes.
        local.SetWork(Hold(false));
        for (const char* id : {"A_0", "A_1"})
            local.StartCreatingBoard(id, {u"RED TAN SKY"}, [&](std::unique_ptr<WordBoard>) { ++calls; });
        local.StartCreatingBoard("A_2", {u"I ZDNOV FNZ LABFZT JKZXQEV CZM NKT HPIG DEEF"}, 603,
                                 [&](std::unique_ptr<WordBoard>) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(BoardCreator, CallbackMayStartTheNextCreation) {
    std::vector<std::string> order;
    // A `std::function` is used because the lambda passes itself on by name. It is captured by
    // reference and so has to outlive the whole chain.
    std::function<void(std::unique_ptr<WordBoard>)> next = [&](std::unique_ptr<WordBoard> board) {
        order.push_back(board->id);
        if (order.size() < 3) {
            // Reusing the id works only if the finished creation was removed before its callback
            // ran. The seeds are 0, 1 and 2, and the third delivery starts nothing.
            EXPECT_TRUE(creator.StartCreatingBoard(board->id, {u"RED TAN SKY"}, static_cast<int>(order.size()), next));
        }
    };
    ASSERT_TRUE(creator.StartCreatingBoard("Chain_0", {u"RED TAN SKY"}, 0, next));
    ASSERT_TRUE(PollUntil(creator, [&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"Chain_0", "Chain_0", "Chain_0"}));
}

TEST_F(BoardCreator, StartWithoutCallbackOrWordsIsRefused) {
    log::Capture capture;
    // An empty function counts as no callback.
    EXPECT_FALSE(creator.StartCreatingBoard("A_0", {u"RED TAN SKY"}, WordBoardCreator::OnBoardFinished{}));
    EXPECT_FALSE(creator.StartCreatingBoard("A_0", {}, delivered.Callback()));
    // One error for each refused start, and neither leaves an id behind.
    EXPECT_EQ(capture.Count(log::Level::Error), 2);
    EXPECT_TRUE(creator.CurrentlyCreatingBoards().empty());
}

// In the scene the per-frame step is the component's Update.
TEST(BoardCreatorInScene, FramesDeliverAndDestroyingTheObjectAbortsSilently) {
    Engine engine;
    GameObject* object = engine.scene().CreateObject("BoardCreator");
    auto* creator = object->AddComponent<WordBoardCreator>();
    Delivered delivered;
    ASSERT_TRUE(creator->StartCreatingBoard("Colors_0", {u"RED TAN SKY"}, 1, delivered.Callback()));
    for (int frame = 0; frame < 5'000'000 && delivered.boards.empty(); ++frame) {
        // There is no call to `Poll` here: running the frame has to deliver the board.
        engine.RunFrame();
        std::this_thread::yield();
    }
    ASSERT_EQ(delivered.boards.size(), 1u);
    EXPECT_EQ(delivered.boards[0]->State(), State::DoneSuccess);

    // Keeps the second creation unfinished, so that the object is destroyed while a worker is
    // still running.
    creator->SetWork(Hold(false));
    ASSERT_TRUE(creator->StartCreatingBoard("Colors_1", {u"RED TAN SKY"}, delivered.Callback()));
    engine.scene().Destroy(object);
    // Gives the destruction and any late delivery two frames to show. The count stays at the one
    // board from before, and `creator` must not be used any more.
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(delivered.boards.size(), 1u);
}

}  // namespace
}  // namespace tilvora
