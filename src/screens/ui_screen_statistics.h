#pragma once
// The statistics screen ("statistics"), reached from the main screen's chart button:
// the current and best daily streak, daily puzzles and levels completed, hints used,
// and a small bar chart of the levels completed per category (the categories with the
// most first, the rest in the list's order, as many as there are rows). While today's
// daily puzzle is done, a share button opens the share card's line on the clipboard.
//
// Built by BuildStatisticsScreen (src/game/statistics_screens.cpp); its logic lives in
// ui_screen_statistics.cpp, the figures in src/core/player_statistics.cpp.
#include <vector>

#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "screens/share_card.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenStatistics final : public UIScreen {
    TILVORA_COMPONENT(UIScreenStatistics)

public:
    struct ChartRow {
        Ref<GameObject> row;
        Ref<Text> name;
        Ref<RectTransform> fill;  // anchored on the left; its width is the share of the longest bar
        Ref<Text> count;
    };

    Ref<Text> heading;
    Ref<Text> currentStreakValue, currentStreakCaption;
    Ref<Text> bestStreakValue, bestStreakCaption;
    Ref<Text> dailyValue, dailyCaption;
    Ref<Text> levelsValue, levelsCaption;
    Ref<Text> hintsValue, hintsCaption;
    Ref<Text> chartCaption;
    std::vector<ChartRow> chartRows;
    float chartBarWidth = 400;  // the longest bar
    Ref<GameObject> shareButton;
    Ref<Text> shareButtonText;
    Ref<ShareCard> shareCard;

    void OnShowing(const std::any& data) override;
    void OnBackClicked();
    void OnShareClicked();

    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(heading);
        v(currentStreakValue);
        v(currentStreakCaption);
        v(bestStreakValue);
        v(bestStreakCaption);
        v(dailyValue);
        v(dailyCaption);
        v(levelsValue);
        v(levelsCaption);
        v(hintsValue);
        v(hintsCaption);
        v(chartCaption);
        for (ChartRow& r : chartRows) {
            v(r.row);
            v(r.name);
            v(r.fill);
            v(r.count);
        }
        v(shareButton);
        v(shareButtonText);
        v(shareCard);
    }

private:
    void FillChart();
};

}  // namespace tilvora
