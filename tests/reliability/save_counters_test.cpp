// Counters of save.dat at the ends of their range: the game goes on counting from
// there without overflowing.
#include <gtest/gtest.h>

#include <climits>

#include "core/core_scene.h"

namespace tilvora {
namespace {

class SaveCountersTest : public test::CoreTest {};

TEST_F(SaveCountersTest, CountersAtTheEndOfTheirRangeStayThere) {
    WriteSave(R"({"currentHints":2147483647,"totalCompletedLevels":2147483647,)"
              R"("LevelsToCompleteBeforeAd":-2147483648,"ActiveDailyPuzzleIndex":-1})");
    Boot();
    gm->AddHint();
    EXPECT_EQ(gm->CurrentHints(), INT_MAX);

    gm->StartDailyPuzzle();  // completing it earns a hint as well
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    for (int row = 0; row < 3; ++row) Trace({row * 3, row * 3 + 1, row * 3 + 2});  // its words run along the rows
    Settle();
    EXPECT_EQ(gm->ActiveBoardState(), nullptr) << "the daily puzzle was completed";
    EXPECT_EQ(gm->CurrentHints(), INT_MAX);
    EXPECT_EQ(gm->totalCompletedLevels(), INT_MAX);
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), INT_MIN);
    EXPECT_NE(ReadSave().find(R"("currentHints":2147483647,)"), std::string::npos);
}

}  // namespace
}  // namespace tilvora
