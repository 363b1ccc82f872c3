// The shipped content against its configuration: every language plays every configured
// level, so a player who completes them all sees the main screen's ring reach 100 %.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/board_file.h"
#include "core/game_config.h"

namespace tilvora {
namespace {

const char* const kLanguages[] = {"en", "tr", "de", "fr", "es", "pt", "it", "ru"};

TEST(ShippedContentTest, EveryLanguageHasEveryConfiguredLevel) {
    const std::filesystem::path content(SHIPPED_CONTENT_DIR);
    auto config = LoadGameConfig(content);
    ASSERT_TRUE(config.has_value());
    for (const char* lang : kLanguages) {
        // The ring's arithmetic: levels a player can complete over levels it counts.
        std::int64_t playable = 0;
        std::int64_t counted = 0;
        for (const auto& category : config->categories) {
            for (std::int32_t i = 0; i < category.levels; ++i) {
                ++counted;
                const auto file = content / "boards" / lang / FormatBoardId(category.name, i);
                if (std::filesystem::is_regular_file(file)) {
                    ++playable;
                } else {
                    ADD_FAILURE() << lang << ": no board " << file.filename().string();
                }
            }
        }
        EXPECT_EQ(playable, counted) << lang;
        for (std::int32_t i = 0; i < config->dailyPuzzleLevels; ++i) {
            const auto file = content / "boards" / lang / FormatBoardId("DailyPuzzle", i);
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << lang << ": no daily board " << i;
        }
    }
}

}  // namespace
}  // namespace tilvora
