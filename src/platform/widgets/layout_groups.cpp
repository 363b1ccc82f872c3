/*
 * Implements the arithmetic of the layout components, one axis at a time. For rows and columns the
 * calculate step stores total minimum, preferred and flexible sizes, and the set step divides the
 * actual rectangle by those totals, so it relies on the calculate step having run for that axis.
 * The grid reports totals the same way but works out its cells afresh when placing them. A
 * ContentSizeFitter reads the totals through LayoutUtility and resizes the rectangle. Settings
 * hashes let LayoutSystem notice field writes.
 */
#include "platform/widgets/layout_groups.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/scene/rect_transform.h"

namespace tilvora {

namespace {

// The result depends on the order of the calls, so swapping left and right padding changes the
// hash.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
// Hashes the bit pattern, because converting to an integer would lose a change from 0.25 to 0.5.
// Integer and enum arguments are cast to 64 bits by the callers, as a plain int would be ambiguous
// between the two overloads.
std::uint64_t Mix(std::uint64_t h, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return Mix(h, static_cast<std::uint64_t>(bits));
}
std::uint64_t MixPadding(std::uint64_t h, const Padding& p) {
    return Mix(Mix(Mix(Mix(h, p.left), p.right), p.top), p.bottom);
}

// Needed on enable and disable because the settings hashes do not include the enabled state, so
// the comparison at the end of the frame would miss it.
void MarkOwn(Component& c) {
    if (RectTransform* rt = c.rectTransform()) rt->MarkLayoutDirty();
}

}  // namespace

// ------------------------------------------------------------------ LayoutGroup

std::uint64_t LayoutGroup::ControllerSettingsHash() const {
    return Mix(MixPadding(17, padding), static_cast<std::uint64_t>(childAlignment));
}

void LayoutGroup::OnEnable() { MarkOwn(*this); }
void LayoutGroup::OnDisable() { MarkOwn(*this); }

// The minimum and preferred totals include the padding. A negative flexible total means no opinion
// and is skipped by the size queries.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : FractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // With size 400, padding 10 on both sides and content 300, the surplus is 80; centred, the
    // content starts at 10 + 40 = 50. If the content is too large the surplus is negative, and any
    // alignment fraction above 0 moves the start before the padding edge.
    const float surplus = available - requiredSpace;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Touches only the component for the given axis, so the horizontal and vertical passes do not
// overwrite each other's position or size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    glm::vec2 sd = child.sizeDelta();
    if (size >= 0) {
        sd[axis] = size;
        child.SetSizeDelta(sd);
    }
    // With a negative size argument this is the child's present size, so the child is only moved.
    const float s = sd[axis];
    glm::vec2 ap = child.anchoredPosition();
    // Positions are measured down from the top while y grows upwards, hence the sign. For pos 20,
    // size 100 and pivot 0.5 the result is 70 on x and -70 on y.
    ap[axis] = axis == 0 ? pos + s * child.pivot()[axis] : -pos - s * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(ap);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    const RectTransform* rt = rectTransform();
    return rt ? LayoutUtility::LayoutChildren(*rt) : std::vector<RectTransform*>{};
}

// ------------------------------------------------------------------ horizontal / vertical

std::uint64_t HorizontalOrVerticalLayoutGroup::ControllerSettingsHash() const {
    std::uint64_t h = Mix(LayoutGroup::ControllerSettingsHash(), spacing);
    // Each flag has its own bit, so no two combinations give the same value.
    h = Mix(h, static_cast<std::uint64_t>(childForceExpandWidth) | static_cast<std::uint64_t>(childForceExpandHeight) << 1 |
                   static_cast<std::uint64_t>(childControlWidth) << 2 | static_cast<std::uint64_t>(childControlHeight) << 3);
    return h;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child counts with its present size as both minimum and preferred, so it
    // neither shrinks nor grows.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, static_cast<Axis>(axis));
        preferred = LayoutUtility::GetPreferredSize(child, static_cast<Axis>(axis));
        flexible = LayoutUtility::GetFlexibleSize(child, static_cast<Axis>(axis));
    }
    // Applies to uncontrolled children too: their cell grows while they keep their size. A larger
    // flexible value of the child's own is kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the stacking direction, such as the width in a vertical
    // group. There the largest child decides; along the stacking direction the children add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto children = Children();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds one spacing per child, one too many. Three children of 100 with spacing 20 and
    // padding 10 + 10 give 20 + 360 - 20 = 360. An empty group keeps just its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred minus minimum from being negative, which the interpolation in
    // SetChildrenAlongAxis relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const auto children = Children();
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum. With size 400, padding 20 in total, minimum 50 and preferred
            // 200 this gives 200, or 380 when flexible. The inner std::max keeps the upper bound
            // of std::clamp from falling below the lower one.
            const float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its own size and is aligned inside the wider cell: a 100 wide
                // child centred in a 380 cell moves by 140.
                const float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    // These totals come from CalcAlongAxis for the same axis; changes made to the children after
    // it are not in them.
    const float totalPreferred = totalPreferred_[axis];
    const float totalMin = totalMin_[axis];
    const float totalFlexible = totalFlexible_[axis];
    // Space beyond the preferred total goes either to alignment or to flexible children. With size
    // 500, preferred 400 and flexible values 1 and 3, the multiplier is 25 and the children gain
    // 25 and 75.
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // GetStartOffset adds the padding itself, so it is taken out of the total first.
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        else if (totalFlexible > 0)
            itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred, all children grow by the same fraction: totals 200 and 400 in
    // a size of 300 give 0.5, so a child with 50 and 150 gets 100. Below the minimum total the
    // fraction is 0 and the children overflow. Equal totals are skipped to avoid dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children in expanded
        // cells stay evenly spread.
        pos += childSize + spacing;
    }
}

// ------------------------------------------------------------------ grid

std::uint64_t GridLayoutGroup::ControllerSettingsHash() const {
    std::uint64_t h = LayoutGroup::ControllerSettingsHash();
    h = Mix(Mix(Mix(Mix(h, cellSize.x), cellSize.y), spacing.x), spacing.y);
    // The shifts leave four bits for each enum, enough for the values they have now, so the fields
    // do not overlap.
    h = Mix(h, static_cast<std::uint64_t>(startCorner) | static_cast<std::uint64_t>(startAxis) << 4 |
                   static_cast<std::uint64_t>(constraint) << 8);
    return Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(constraintCount)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(Children().size());
    // A count of zero or less is treated as 1, which also keeps the divisions below valid.
    const int n = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows need 3 columns. The small subtraction keeps float
        // error from pushing an exact result to the next column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns. The minimum of one column
        // lets a parent squeeze it to a single stack.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column brings its spacing and the last one is taken back: 3 columns of 150 with spacing
    // 10 need 470 plus padding.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    const int n = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        // Reads the width set by the horizontal pass, so the row count is right only after that
        // pass has run.
        const float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having none: width 470 with cells of 150
        // and spacing 10 gives 480 / 160 = 3. The 0.001 keeps an exact fit from being rounded down
        // to 2.
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    const float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : Children()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    // Also guarantees that the clamps below, from 1 to count, have a valid range.
    if (count == 0) return;
    const glm::vec2 size = rectTransform()->rect().size();
    const int n = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = n;
        // Integer division rounded up: 7 children in 3 columns give 2 full rows and one more. With
        // no more children than columns, one row remains.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell without positive extent would divide by zero or give a negative count. INT_MAX
        // means no limit, and the used cells are clamped to the child count further down.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom. Reordering the enum would break both lines.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // The actual counts are the cells in use, not those that would fit. Two children in a grid of
    // 3 columns use 2, so alignment centres a width of 310 for cells of 150 with spacing 10, not
    // 470.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    const glm::vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                             actualY * cellSize.y + (actualY - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        // The index runs along the main axis first. With 3 cells per line, child 5 is at column 2
        // of row 1 when horizontal, and at column 1, row 2 when vertical.
        if (startAxis == StartAxis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns: with 3 in use, child 3 moves from column 0 to column 2
        // of its row, so filling starts at the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// ------------------------------------------------------------------ element and fitter

std::uint64_t LayoutElement::SettingsHash() const {
    std::uint64_t h = Mix(31, static_cast<std::uint64_t>(ignoreLayout));
    for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}) h = Mix(h, v);
    return Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(layoutPriority)));
}

void LayoutElement::OnEnable() { MarkOwn(*this); }
void LayoutElement::OnDisable() { MarkOwn(*this); }

std::uint64_t ContentSizeFitter::ControllerSettingsHash() const {
    return Mix(static_cast<std::uint64_t>(horizontalFit), static_cast<std::uint64_t>(verticalFit));
}

void ContentSizeFitter::OnEnable() { MarkOwn(*this); }
void ContentSizeFitter::OnDisable() { MarkOwn(*this); }

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    // Unconstrained leaves the size on this axis as it is, so one fitter can drive the height
    // alone.
    if (mode == FitMode::Unconstrained || !rt) return;
    const Axis a = static_cast<Axis>(axis);
    // Reads what the other components on this object report, such as the totals of a group
    // measured just before. If none of them has an opinion the query returns 0, and the rectangle
    // is given size 0.
    rt->SetSizeWithCurrentAnchors(a, mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, a)
                                                              : LayoutUtility::GetPreferredSize(*rt, a));
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

}  // namespace tilvora
