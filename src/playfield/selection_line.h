#pragma once
// The geometry of the selection line drawn through a traced chain: one segment per step
// between two cell centres and an end cap on the last cell. Pure functions over the cells'
// anchored positions; the letter board applies the results to its pooled segment images
// and its one end-cap image.
//
//   SegmentPlacement seg = PlaceSegment(a, b, 3.0f / boardSize, thickness);
//   rect->SetAnchoredPosition(seg.position);
//   rect->SetSizeDelta(seg.size);
//   rect->SetLocalEulerAngles({0, 0, seg.rotationZ});
// (The example is compiled by tests/playfield/header_examples_test.cpp.)
//
// Angles are degrees about z, counter-clockwise, in the y-up space of the cells.
#include <glm/glm.hpp>

namespace tilvora {

struct SegmentPlacement {
    glm::vec2 position{0, 0};  // anchored position: the midpoint of the step
    glm::vec2 size{0, 0};      // before the scale: step length / scale + thickness, thickness
    glm::vec2 scale{1, 1};
    float rotationZ = 0;       // the segment's x axis points from a to b
};

struct EndCapPlacement {
    glm::vec2 position{0, 0};  // anchored position of the last cell
    glm::vec2 scale{1, 1};     // x is mirrored (negative) when the last step went right
    float rotationZ = 0;       // the cap's (mirrored) x axis points back to the previous cell
};

// Unsigned angle in degrees between the x axis and d; 0 for a vanishing d.
float AngleFromXAxis(glm::vec2 d);

// The segment between the cells at a and b (anchored positions), drawn at `scale`
// (3 / board size) with the template's height `thickness`.
SegmentPlacement PlaceSegment(glm::vec2 a, glm::vec2 b, float scale, float thickness);

// The end cap on `last`, coming from `previous`; a chain of one tile has no previous
// (hasPrevious false): the cap is then neither rotated nor mirrored.
EndCapPlacement PlaceEndCap(glm::vec2 last, glm::vec2 previous, bool hasPrevious, float scale);

}  // namespace tilvora
