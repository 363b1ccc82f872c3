#pragma once
// Layout components: grid, horizontal and vertical groups, layout element, content-size
// fitter. Settings are plain fields; the layout notices changes at the end of the frame.
//
//   auto* grid = board->AddComponent<GridLayoutGroup>();
//   grid->cellSize = {150, 150};
//   grid->spacing = {10, 10};
//   grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
//   grid->constraintCount = 3;                    // cells in creation order, 3 per row
//
//   auto* row = list->AddComponent<VerticalLayoutGroup>();
//   row->spacing = 20; row->childControlHeight = true; row->childForceExpandHeight = false;
//   list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
//
//   child->AddComponent<LayoutElement>()->preferredHeight = 160;
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Groups place children from the top left: children's anchors are set to the top/left
// edge and their anchoredPosition and (when controlled) sizeDelta are written.
#include "platform/widgets/layout.h"
#include "platform/scene/object.h"

namespace tilvora {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    std::uint64_t ControllerSettingsHash() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Start position of content of `requiredSpaceWithoutPadding` along an axis (from the
    // left for 0, from the top for 1), honouring padding and childAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Sets position (and size when size >= 0) of a child from the left (0) / top (1) edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    std::vector<RectTransform*> Children() const;

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// Shared by HorizontalLayoutGroup and VerticalLayoutGroup.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;   // false: children keep their own width
    bool childControlHeight = false;

    std::uint64_t ControllerSettingsHash() const override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    TILVORA_COMPONENT(HorizontalLayoutGroup)

public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    TILVORA_COMPONENT(VerticalLayoutGroup)

public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup final : public LayoutGroup {
    TILVORA_COMPONENT(GridLayoutGroup)

public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::uint64_t ControllerSettingsHash() const override;

private:
    void SetCells();
};

// Overrides the sizes an object reports to its parent's layout group. Negative = unset.
// Its values win over those of other components on the object (layoutPriority 1).
class LayoutElement final : public Component {
    TILVORA_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;  // the parent's group leaves this object alone
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    std::uint64_t SettingsHash() const;
    std::uint64_t lastSeenSettings = ~0ull;  // kept by LayoutSystem

    void OnEnable() override;
    void OnDisable() override;
};

// Sizes its own rectangle to the preferred (or minimum) size of its content.
class ContentSizeFitter final : public Component, public ILayoutSelfController {
    TILVORA_COMPONENT(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::uint64_t ControllerSettingsHash() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace tilvora
