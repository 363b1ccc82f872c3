/*
 * Checks what the log functions emit by reading it back from Capture objects, which record entries
 * while they live. Covered are the bracketed tag, the formatting, the level and the hand-over
 * between nested captures.
 */
#include "base/log.h"

#include <gtest/gtest.h>

namespace tilvora::log {
namespace {

TEST(Log, CaptureSeesMessagesVerbatimAndRestoresPreviousSink) {
    Capture outer;
    {
        // While it lives, this capture takes the messages instead of the outer one. The error
        // below must not reach outer, which is why outer ends with a single entry.
        Capture inner;
        Error("GameManager", "No activeBoardState when SetupActiveBoard was called.");
        EXPECT_TRUE(inner.Contains(Level::Error,
                                   "[GameManager] No activeBoardState when SetupActiveBoard was called."));
        EXPECT_EQ(inner.Count(Level::Warning), 0);
    }
    Warning(kNoTag, "after");
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].message, "after");
}

TEST(Log, TheTagStandsInBracketsBeforeTheFormattedText) {
    Capture capture;
    const std::string category = "Animals";
    Info("Save", "Saved {} levels", 3);
    Warning("GameScene", "{} has no level {}", category, 25);
    Error(kNoTag, "Rewarded ad failed to load an ad with error : {}", std::string_view("No fill"));
    // Doubled braces collapse to single ones even when the call has no arguments.
    Info("Tween", "braces {{}} stay braces");
    const std::vector<std::string> want{"[Save] Saved 3 levels", "[GameScene] Animals has no level 25",
                                        "Rewarded ad failed to load an ad with error : No fill",
                                        "[Tween] braces {} stay braces"};
    // Stops here on a wrong count, since the loop would index past the end.
    ASSERT_EQ(capture.Entries().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(capture.Entries()[i].message, want[i]);
    EXPECT_EQ(capture.Entries()[1].level, Level::Warning);
    EXPECT_EQ(capture.Entries()[2].level, Level::Error);
}

}  // namespace
}  // namespace tilvora::log
