/*
 * Builds small UI trees under a canvas, lets the layout run, and compares the world rectangles of
 * the children with positions worked out by hand. Layout settings and new children take effect in
 * the next RunFrame, so each test sets up first and measures after it; the last one forces a
 * rebuild instead. The y axis points up, so a child's y is its lower edge and rows further down
 * have smaller values.
 */
#include "platform/widgets/layout_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace tilvora {
namespace {

struct LayoutFixture : testing::EngineFixture, ::testing::Test {
    // A child the group places; `size` is its own size (used when the group does not control it).
    GameObject* Child(GameObject* parent, const std::string& name, glm::vec2 size = {100, 100}) {
        GameObject* o = scene.CreateUIObject(name, parent);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    // The preferred size counts on an axis whose size the group controls; otherwise the child's
    // own size stands. Tests pass -1 for the axis whose preference plays no part in the result.
    LayoutElement* Prefer(GameObject* o, float width, float height) {
        auto* e = o->AddComponent<LayoutElement>();
        e->preferredWidth = width;
        e->preferredHeight = height;
        return e;
    }
    static Rect R(GameObject* o) { return o->rectTransform()->WorldRect(); }
};

// The small tolerance absorbs float rounding in the layout sums. The checks are not fatal, so one
// wrong edge does not hide the others.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutFixture, AGridPlacesCellsInCreationOrderNPerRowWithCellSizeAndSpacing) {
    GameObject* board = Box("Board", canvas, {100, 100, 500, 500}, false);  // top edge at 600
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<GameObject*> cells;
    // Seven cells in three columns leave the last row partly filled. Their own size of 5 by 5 must
    // give way to cellSize.
    for (int i = 0; i < 7; ++i) cells.push_back(Child(board, "Cell" + std::to_string(i), {5, 5}));
    engine.RunFrame();

    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        // One step is cell plus spacing: 100 + 10 across, 80 + 20 down. The further 80 goes from
        // the top edge of a cell to its lower edge. Cell 4 is in column 1, row 1, so it sits at x
        // 210, y 600 - 100 - 80 = 420.
        ExpectRect(R(cells[i]), {100 + column * 110, 600 - row * 100 - 80, 100, 80});
    }
}

TEST_F(LayoutFixture, AGridFollowsALateChildAndAnInactiveOneLeavesNoGap) {
    GameObject* board = Box("Board", canvas, {0, 0, 300, 300}, false);
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    GameObject* a = Child(board, "A");
    GameObject* b = Child(board, "B");
    // A and B are laid out first, so the next frame has to move on from a finished layout.
    engine.RunFrame();
    GameObject* c = Child(board, "C");
    b->SetActive(false);
    engine.RunFrame();
    ExpectRect(R(a), {0, 200, 100, 100});
    // C takes the place B had. If the inactive B still held its cell, C would start the second row
    // at (0, 100).
    ExpectRect(R(c), {100, 200, 100, 100});
}

TEST_F(LayoutFixture, AHorizontalGroupCentresChildrenOfPreferredSizeWithSpacing) {
    GameObject* row = Box("Row", canvas, {0, 0, 1000, 200}, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childControlWidth = true;
    // Without expansion the spare width, 1000 - 440 = 560, is left to the alignment and not given
    // to the children.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // The width of 1 must be replaced by the preferred one, while the height of 50 is kept,
    // because height control is not switched on.
    GameObject* a = Child(row, "A", {1, 50});
    GameObject* b = Child(row, "B", {1, 50});
    GameObject* c = Child(row, "C", {1, 50});
    Prefer(a, 100, -1);
    Prefer(b, 200, -1);
    Prefer(c, 100, -1);
    engine.RunFrame();

    // 100 + 20 + 200 + 20 + 100 = 440 wide, so it starts at (1000 - 440) / 2.
    ExpectRect(R(a), {280, 75, 100, 50});
    // Each child starts where the one before ends plus the spacing: 280 + 100 + 20 = 400, then 400
    // + 200 + 20 = 620. Across the row, (200 - 50) / 2 = 75.
    ExpectRect(R(b), {400, 75, 200, 50});
    ExpectRect(R(c), {620, 75, 100, 50});
}

TEST_F(LayoutFixture, AHorizontalGroupWithoutSizeControlKeepsTheChildrensOwnSizes) {
    GameObject* row = Box("Row", canvas, {0, 0, 500, 100}, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    GameObject* a = Child(row, "A", {80, 80});
    GameObject* b = Child(row, "B", {120, 40});
    engine.RunFrame();
    // The children take 80 + 10 + 120 = 210, so the first starts at (500 - 210) / 2 = 145 and the
    // second at 145 + 80 + 10 = 235. Each is centred by its own height: (100 - 80) / 2 = 10 and
    // (100 - 40) / 2 = 30.
    ExpectRect(R(a), {145, 10, 80, 80});
    ExpectRect(R(b), {235, 30, 120, 40});
}

TEST_F(LayoutFixture, AVerticalGroupWithForceExpandWidthFillsTheWidthInsideThePadding) {
    GameObject* list = Box("List", canvas, {0, 0, 600, 1000}, false);
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // The order is left, right, top, bottom. The sides leave 600 - 20 - 20 = 560 for the children,
    // which replaces their preferred width of 50.
    group->padding = Padding{20, 20, 30, 0};
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    GameObject* a = Child(list, "A", {1, 1});
    GameObject* b = Child(list, "B", {1, 1});
    Prefer(a, 50, 100);
    Prefer(b, 50, 150);
    engine.RunFrame();

    ExpectRect(R(a), {20, 1000 - 30 - 100, 560, 100});
    ExpectRect(R(b), {20, 1000 - 30 - 100 - 10 - 150, 560, 150});
}

TEST_F(LayoutFixture, AContentSizeFitterSetsThePreferredHeightAndFollowsNewChildren) {
    // The starting height of 10 is far from the fitted 310, so the box's own size cannot pass the
    // check by chance.
    GameObject* list = Box("List", canvas, {0, 0, 600, 10}, false);
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = Padding{0, 0, 30, 20};
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Prefer(Child(list, "A"), -1, 100);
    Prefer(Child(list, "B"), -1, 150);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(R(list).height, 30 + 100 + 10 + 150 + 20);
    EXPECT_FLOAT_EQ(R(list).width, 600) << "the unfitted axis keeps its size";

    Prefer(Child(list, "C"), -1, 40);
    engine.RunFrame();
    // The third child adds its 40 and one more spacing of 10, taking the height from 310 to 360.
    EXPECT_FLOAT_EQ(R(list).height, 30 + 100 + 10 + 150 + 10 + 40 + 20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*list->rectTransform(), Axis::Vertical), 360);
}

TEST_F(LayoutFixture, ForcedRebuildAppliesAtOnce) {
    GameObject* row = Box("Row", canvas, {0, 0, 400, 100}, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // The empty row is laid out first; no frame runs after the children are added, so their places
    // come from the forced rebuild.
    engine.RunFrame();
    GameObject* a = Child(row, "A", {100, 100});
    GameObject* b = Child(row, "B", {100, 100});
    engine.layout().ForceRebuildLayoutImmediate(*row->rectTransform());
    EXPECT_FLOAT_EQ(R(a).x, 0);
    EXPECT_FLOAT_EQ(R(b).x, 100);
}

}  // namespace
}  // namespace tilvora
