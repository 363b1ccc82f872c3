#include "base/log.h"

#include <gtest/gtest.h>

namespace tilvora::log {
namespace {

TEST(Log, CaptureSeesMessagesVerbatimAndRestoresPreviousSink) {
    Capture outer;
    {
        Capture inner;
        Error("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        EXPECT_TRUE(inner.Contains(Level::Error,
                                   "[GameManager] No activeBoardState when SetupActiveBoard was called."));
        EXPECT_EQ(inner.Count(Level::Warning), 0);
    }
    Warning("after");
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].message, "after");
}

}  // namespace
}  // namespace tilvora::log
