/*
 * Builds the statistics screen and the share card, and adds the chart button and the daily streak
 * to an existing main screen. The two builders add the driving component early, wire the buttons
 * to its handlers and store the texts and bars in its fields; the additions to the main screen are
 * wired to and stored in UIScreenMain instead. Labels are created empty, so their wording has to
 * be set later through those fields. Positions are fixed numbers in reference units, so changing
 * one height or width means checking its neighbours.
 */
#include "game/statistics_screens.h"

#include <string>

#include "game/builders.h"
#include "game/theme.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "screens/scene_names.h"
#include "screens/share_card.h"
#include "screens/ui_screen_main.h"
#include "screens/ui_screen_statistics.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

using build::ButtonStyle;
using build::TextStyle;

constexpr float kColumn = 860;
// The chart card's height and the row loop follow this number, but the column does not: a seventh
// row would end the chart at 1460, below the share button's top edge at 1430.
constexpr int kChartRows = 6;
constexpr Color kTrack = Color(1, 1, 1, 0.12f);

Text* Caption(Scene& scene, std::string_view name, GameObject* parent, TextStyle style,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    return build::Label(scene, name, parent, "", style, alignment)->GetComponent<Text>();
}

// One figure with its caption under it, centred on `anchorX` of the parent.
struct FigureNames {
    // Holds views, not copies, so the names must stay alive for the length of the Figure call.
    std::string_view cell, value, caption;
};

void Figure(Scene& scene, const FigureNames& objectNames, GameObject* parent, float anchorX, glm::vec2 size,
            float valueSize, Color valueColor, Ref<Text>& value, Ref<Text>& caption) {
    GameObject* cell = build::Node(scene, objectNames.cell, parent);
    build::Place(cell, {anchorX, 0.5f}, size);
    Text* v = Caption(scene, objectNames.value, cell, TextStyle::Heading);
    build::PlaceTop(v->gameObject(), 0, valueSize * 1.25f);
    v->fontSize = valueSize;
    v->color = valueColor;
    Text* c = Caption(scene, objectNames.caption, cell, TextStyle::Secondary, TextAnchor::UpperCenter);
    build::PlaceTop(c->gameObject(), valueSize * 1.25f + 4, size.y - valueSize * 1.25f - 4, 6);
    c->fontSize = 34;
    c->bestFit = true;
    c->minFontSize = theme::kFontMinimum;
    value = v;
    caption = c;
}

}  // namespace

// The component comes before the buttons because their listeners point at it. Inside the column
// the parts run from the top: streak 0 to 300, totals 340 to 590, chart caption 630 to 710, chart
// 720 to 1360, share button 1430 to 1560.
UIScreenStatistics* BuildStatisticsScreen(Scene& scene, GameObject* parent) {
    GameObject* screen = build::ScreenObject(scene, names::kStatisticsScreen, parent);
    auto* stats = screen->AddComponent<UIScreenStatistics>();
    stats->id = std::string(UIScreenController::StatisticsScreenId);

    auto back = build::BackButton(scene, names::kStatisticsBackButton, screen);
    back.button->onClick.AddListener(stats, &UIScreenStatistics::OnBackClicked);
    Text* heading = Caption(scene, names::kStatisticsHeading, screen, TextStyle::Heading);
    build::PlaceTop(heading->gameObject(), 30, theme::kTouch, 200);
    build::ShrinkToFit(heading, 36);
    stats->heading = heading;

    GameObject* column = build::Node(scene, "StatisticsColumn", screen);
    // Set 120 below the centre to clear the heading: in a parent 1920 high, the column runs from
    // 300 below the top to 60 above the bottom.
    build::Place(column, {0.5f, 0.5f}, {kColumn, 1560}, {0, -120});

    // The streak: the two figures a daily player looks for first.
    GameObject* streak = build::Card(scene, "StreakCard", column, theme::kDialog, true);
    build::PlaceTop(streak, 0, 300);
    Figure(scene, {"CurrentStreak", names::kCurrentStreakValue, names::kCurrentStreakCaption}, streak, 0.25f,
           {400, 250}, 120, theme::kAmber, stats->currentStreakValue, stats->currentStreakCaption);
    Figure(scene, {"BestStreak", names::kBestStreakValue, names::kBestStreakCaption}, streak, 0.75f, {400, 250}, 120,
           theme::kWhite, stats->bestStreakValue, stats->bestStreakCaption);

    GameObject* totals = build::Card(scene, "TotalsCard", column, theme::kDialog, true);
    build::PlaceTop(totals, 340, 250);
    // Anchors at 1/6, 1/2 and 5/6 are the centres of three equal thirds, each about 287 wide, so
    // cells of 270 do not touch.
    Figure(scene, {"DailyCompleted", names::kDailyCompletedValue, names::kDailyCompletedCaption}, totals, 1.0f / 6,
           {270, 210}, 80, theme::kWhite, stats->dailyValue, stats->dailyCaption);
    Figure(scene, {"LevelsCompleted", names::kLevelsCompletedValue, names::kLevelsCompletedCaption}, totals, 0.5f,
           {270, 210}, 80, theme::kWhite, stats->levelsValue, stats->levelsCaption);
    Figure(scene, {"HintsUsed", names::kHintsUsedValue, names::kHintsUsedCaption}, totals, 5.0f / 6, {270, 210}, 80,
           theme::kWhite, stats->hintsValue, stats->hintsCaption);

    Text* chartCaption = Caption(scene, names::kChartCaption, column, TextStyle::Subheading);
    build::PlaceTop(chartCaption->gameObject(), 630, 80);
    build::ShrinkToFit(chartCaption, theme::kFontMinimum, 44);
    stats->chartCaption = chartCaption;

    // The chart: one row per category, its name on the left, the bar and the count.
    GameObject* chart = build::Card(scene, "ChartCard", column, theme::kDialog, true);
    build::PlaceTop(chart, 720, 40 + kChartRows * 100.0f);
    constexpr float kNameWidth = 300, kCountWidth = 90;
    // What a row has left after 40 of margin on each side, the name, the count and two gaps of 20:
    // 860 - 80 - 300 - 90 - 40 = 350. It must be set before the loop, which sizes the tracks from
    // it.
    stats->chartBarWidth = kColumn - 80 - kNameWidth - kCountWidth - 40;
    for (int i = 0; i < kChartRows; ++i) {
        const std::string n = std::to_string(i);
        GameObject* row = build::Node(scene, names::Named(names::kChartRow, n), chart);
        build::PlaceTop(row, 20 + i * 100.0f, 100, 40);
        Text* name = Caption(scene, names::Named(names::kChartName, n), row, TextStyle::Body, TextAnchor::MiddleLeft);
        build::Place(name->gameObject(), {0, 0.5f}, {kNameWidth, 90}, {0, 0}, {0, 0.5f});
        build::ShrinkToFit(name, theme::kFontMinimum, 34);
        GameObject* track = build::Node(scene, names::Named(names::kChartTrack, n), row);
        build::Place(track, {0, 0.5f}, {stats->chartBarWidth, 44}, {kNameWidth + 20, 0}, {0, 0.5f});
        build::AddImage(track, theme::kPicPill, kTrack);
        GameObject* bar = build::Node(scene, names::Named(names::kChartBar, n), track);
        // Anchor and pivot are on the track's left edge, so a change of width moves only the right
        // end. 24 is the starting width.
        build::Place(bar, {0, 0.5f}, {24, 44}, {0, 0}, {0, 0.5f});
        build::AddImage(bar, theme::kPicPill, i == 0 ? theme::kAmber : theme::kTeal);
        Text* count =
            Caption(scene, names::Named(names::kChartCount, n), row, TextStyle::Subheading, TextAnchor::MiddleRight);
        build::Place(count->gameObject(), {1, 0.5f}, {kCountWidth, 90}, {0, 0}, {1, 0.5f});
        count->fontSize = 40;
        stats->chartRows.push_back({row, name, bar->rectTransform(), count});
    }

    auto share = build::PillButton(scene, names::kStatsShareButton, column, "", ButtonStyle::Primary);
    build::Place(share.object, {0.5f, 0}, {480, 130}, {0, 0}, {0.5f, 0});
    share.button->onClick.AddListener(stats, &UIScreenStatistics::OnShareClicked);
    stats->shareButton = share.object;
    stats->shareButtonText = share.label;
    return stats;
}

// Call this once the main screen is laid out: the daily button is found by name and its position
// is read a single time. The streak parts start hidden.
void AddStreakAndStatistics(Scene& scene, UIScreenMain& main) {
    GameObject* screen = main.gameObject();
    // The chart button, beside the language button in the top bar: three bars.
    auto button = build::IconButton(scene, names::kStatisticsButton, screen, theme::kPicCircle, ButtonStyle::Secondary);
    build::Place(button.object, {0, 1}, {theme::kTouch, theme::kTouch}, {theme::kMargin + 210 + 30, -30}, {0, 1});
    button.icon->SetEnabled(false);
    const float heights[] = {30, 58, 44};
    for (int i = 0; i < 3; ++i) {
        GameObject* bar = build::Node(scene, "StatisticsBar" + std::to_string(i), button.object);
        // Raising each centre by half the bar's height puts all three on one base line, 30 below
        // the button's centre: the 58-high bar is centred at -1 and spans -30 to 28. Steps of 24
        // leave gaps of 8 between bars 16 wide.
        build::Place(bar, {0.5f, 0.5f}, {16, heights[i]}, {(i - 1) * 24.0f, heights[i] / 2 - 30}, {0.5f, 0.5f});
        build::AddImage(bar, theme::kPicRounded, theme::kWhite);
    }
    button.button->onClick.AddListener(&main, &UIScreenMain::OnStatisticsButtonClicked);

    // The streak: a badge on the top right corner of the daily-puzzle button, clear of
    // its centred caption and countdown, and a caption beside the button.
    GameObject* daily = screen->FindInChildren(names::kDailyPuzzleButton);
    // Without a daily button the chart button still stands, but the streak fields of main are left
    // as they were.
    if (!daily) return;
    GameObject* badge = build::Icon(scene, names::kDailyStreakBadge, daily, theme::kPicCircle, theme::kAmber, 92);
    build::Place(badge, {1, 1}, {92, 92}, {-56, -6});
    Text* days = Caption(scene, names::kDailyStreakText, badge, TextStyle::Button);
    build::Stretch(days->gameObject());
    build::ShrinkToFit(days, theme::kFontMinimum, 50);
    badge->SetActive(false);
    main.streakBadge = badge;
    main.streakBadgeText = days;
    Text* caption = Caption(scene, names::kDailyStreakCaption, daily->parent(), TextStyle::Secondary);
    const RectTransform* rect = daily->rectTransform();
    // The caption is a sibling of the button, so its y is worked out from the button's: the bottom
    // edge less 6. This holds for a button anchored and pivoted at its parent's top; one at -900
    // and 200 high puts the caption at -1106.
    build::Place(caption->gameObject(), {0.5f, 1}, {kColumn - 120, 56},
                 {0, rect->anchoredPosition().y - rect->sizeDelta().y - 6}, {0.5f, 1});
    caption->fontSize = 38;
    caption->bold = true;
    caption->color = theme::kAmber;
    caption->gameObject()->SetActive(false);
    main.streakCaption = caption;
}

// The component sits on the full-size holder, so switching that one object on or off takes the
// scrim and the dialog with it.
ShareCard* BuildShareCard(Scene& scene, GameObject* parent) {
    GameObject* holder = build::Node(scene, names::kShareCard, parent);
    build::Stretch(holder);
    // As a raycast target the scrim catches taps beside the dialog, which would otherwise reach
    // the controls beneath.
    build::AddImage(holder, "white", theme::kScrim, /*raycastTarget=*/true);
    auto* card = holder->AddComponent<ShareCard>();
    GameObject* dialog = build::Card(scene, "ShareDialog", holder, theme::kDialog, true);
    // Texts are placed from the top of this 860-high card and buttons from its bottom: the
    // confirmation ends at 460 and the share button begins at 860 - 190 - 140 = 530, so 70 stays
    // free between them.
    build::Place(dialog, {0.5f, 0.5f}, {kColumn, 860});
    Text* title = Caption(scene, names::kShareTitle, dialog, TextStyle::Heading);
    build::PlaceTop(title->gameObject(), 50, 100, 40);
    build::ShrinkToFit(title, 34, 56);
    card->titleText = title;
    Text* result = Caption(scene, names::kShareResultText, dialog, TextStyle::Body);
    build::PlaceTop(result->gameObject(), 180, 200, 60);
    result->fontSize = 44;
    card->resultText = result;
    Text* confirmation = Caption(scene, names::kShareConfirmation, dialog, TextStyle::Subheading);
    build::PlaceTop(confirmation->gameObject(), 390, 70, 40);
    confirmation->color = theme::kTeal;
    build::ShrinkToFit(confirmation, theme::kFontMinimum, 40);
    card->confirmationText = confirmation;
    auto share = build::PillButton(scene, names::kShareButton, dialog, "", ButtonStyle::Primary);
    build::Place(share.object, {0.5f, 0}, {560, theme::kButtonHeight}, {0, 190}, {0.5f, 0});
    share.button->onClick.AddListener(card, &ShareCard::OnShareClicked);
    card->shareText = share.label;
    auto close = build::PillButton(scene, names::kShareCloseButton, dialog, "", ButtonStyle::Secondary);
    build::Place(close.object, {0.5f, 0}, {560, 120}, {0, 50}, {0.5f, 0});
    close.button->onClick.AddListener(card, &ShareCard::OnCloseClicked);
    card->closeText = close.label;
    holder->SetActive(false);
    return card;
}

}  // namespace tilvora
