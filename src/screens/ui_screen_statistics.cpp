/*
 * Shows the player's totals and a bar chart of completed levels by category. OnShowing writes the
 * figures from the statistics record and then calls FillChart, which gathers one bar per countable
 * category, sorts them and lays them into the rows the scene provides. Where no PlayerStatistics
 * exists, an empty record takes its place, so the same code runs without special cases. Sharing
 * depends on a daily puzzle recorded for today, tested both at showing and at the press.
 */
#include "screens/ui_screen_statistics.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_manager.h"
#include "core/player_statistics.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/rect_transform.h"
#include "screens/menu_common.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

// Takes finished text by value and moves it into the label, so callers do their own translating.
void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

void UIScreenStatistics::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    using TM = TranslationManager;
    // The reference r below may bind to this object, so it has to live as long as r is used.
    const StatsRecord empty;
    const bool have = PlayerStatistics::Exists();
    const StatsRecord& r = have ? PlayerStatistics::Instance()->record : empty;
    const DateTime now = engine().clock().Now();
    SetText(heading, TM::Get(TM::STATISTICS));
    SetText(currentStreakValue, std::to_string(r.CurrentStreak(now)));
    SetText(currentStreakCaption, TM::Get(TM::STAT_CURRENT_STREAK));
    SetText(bestStreakValue, std::to_string(r.BestStreak()));
    SetText(bestStreakCaption, TM::Get(TM::STAT_BEST_STREAK));
    SetText(dailyValue, std::to_string(r.DailyCompleted()));
    SetText(dailyCaption, TM::Get(TM::STAT_DAILY_COMPLETED));
    SetText(levelsValue, std::to_string(r.LevelsCompleted()));
    SetText(levelsCaption, TM::Get(TM::STAT_LEVELS_COMPLETED));
    SetText(hintsValue, std::to_string(r.HintsUsed()));
    SetText(hintsCaption, TM::Get(TM::STAT_HINTS_USED));
    SetText(chartCaption, TM::Get(TM::STAT_BY_CATEGORY));
    SetText(shareButtonText, TM::Get(TM::SHARE));
    // Hidden unless today's daily puzzle is on record, since the share text is made from it.
    if (shareButton) shareButton->SetActive(r.TodaysDaily(now).has_value());
    FillChart();
}

void UIScreenStatistics::FillChart() {
    struct Bar {
        std::string title;
        int count;
        std::size_t order;
    };
    std::vector<Bar> bars;
    if (GameManager::Exists()) {
        const StatsRecord empty;
        const StatsRecord& r = PlayerStatistics::Exists() ? PlayerStatistics::Instance()->record : empty;
        const auto& categories = GameManager::Instance()->CategoryInfos();
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const auto& category = categories[i];
            // Entries without levels (the language and store links) have nothing to count.
            if (!category || category->name == GameManager::dailyPuzzleId || category->LevelCount() == 0) continue;
            std::string title;
            try {
                title = TranslationManager::Get(category->displayName);
            } catch (const MissingTranslation&) {
                continue;  // not offered in this language
            }
            bars.push_back({std::move(title), r.LevelsIn(category->name), i});
        }
    }
    // Largest count first. The sort is stable, so ties keep the category list's order: counts 2,
    // 5, 2 become 5 and then the two 2s as they were listed.
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.count > b.count; });
    // The first bar is the longest after sorting. At least 1 is used, so when all counts are 0 the
    // division below gives 0 and not NaN; the 0 for an empty chart is never divided by, as no row
    // is filled then.
    const int longest = bars.empty() ? 0 : std::max(1, bars.front().count);
    // The chart's card holds as many rows as it shows.
    if (!chartRows.empty() && chartRows.front().row && chartRows.front().row->parent()) {
        if (RectTransform* card = chartRows.front().row->parent()->rectTransform()) {
            // Bars beyond the available rows add no height, and an empty chart keeps room for one
            // row: 3 bars in 5 rows give 40 + 300 = 340, no bars give 140. The width stays as it
            // was.
            const std::size_t shown = std::max<std::size_t>(1, std::min(bars.size(), chartRows.size()));
            card->SetSizeDelta({card->sizeDelta().x, 40.0f + 100.0f * static_cast<float>(shown)});
        }
    }
    // Rows without a bar are hidden. If there are more bars than rows, those left out have the
    // lowest counts, thanks to the sort.
    for (std::size_t i = 0; i < chartRows.size(); ++i) {
        ChartRow& row = chartRows[i];
        const bool shown = i < bars.size();
        if (row.row) row.row->SetActive(shown);
        if (!shown) continue;
        SetText(row.name, bars[i].title);
        SetText(row.count, std::to_string(bars[i].count));
        if (RectTransform* fill = row.fill.get()) {
            // Lengths are relative to the longest bar, not to the levels a category has: with 12
            // as the highest count, a category with 3 gets a quarter of chartBarWidth.
            const float share = static_cast<float>(bars[i].count) / static_cast<float>(longest);
            // An empty bar keeps a sliver, so the row still reads as a bar.
            fill->SetSizeDelta({std::max(share * chartBarWidth, 24.0f), fill->sizeDelta().y});
        }
    }
}

void UIScreenStatistics::OnBackClicked() {
    PlayMenuClick();
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::MainScreenId, {.fromLeft = true});
}

// Looks the puzzle up again instead of relying on the button's visibility: if the day has changed
// since the screen was shown, there may be none for today, and the press does nothing.
void UIScreenStatistics::OnShareClicked() {
    if (!PlayerStatistics::Exists() || !shareCard) return;
    const StatsRecord& r = PlayerStatistics::Instance()->record;
    const DateTime now = engine().clock().Now();
    if (auto today = r.TodaysDaily(now)) shareCard->Show(ShareCard::ShareText(*today, r.CurrentStreak(now)));
}

}  // namespace tilvora
