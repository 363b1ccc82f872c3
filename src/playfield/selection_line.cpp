#include "playfield/selection_line.h"

#include <algorithm>
#include <cmath>

namespace tilvora {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

float AngleFromXAxis(glm::vec2 d) {
    const float length = glm::length(d);
    if (length < 1e-15f) return 0;
    return std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * kRadToDeg;
}

SegmentPlacement PlaceSegment(glm::vec2 a, glm::vec2 b, float scale, float thickness) {
    const glm::vec2 d = b - a;
    const float a_ = AngleFromXAxis(d);
    SegmentPlacement seg;
    seg.scale = {scale, scale};
    seg.position = a + d * 0.5f;
    // Scaled by `scale`, the segment spans centre to centre plus one thickness, so
    // consecutive segments overlap on the tiles.
    seg.size = {glm::length(d) / scale + thickness, thickness};
    seg.rotationZ = a.y > b.y ? -a_ : a_;
    return seg;
}

EndCapPlacement PlaceEndCap(glm::vec2 last, glm::vec2 previous, bool hasPrevious, float scale) {
    EndCapPlacement cap;
    cap.position = last;
    if (!hasPrevious) {
        cap.scale = {scale, scale};
        cap.rotationZ = 0;
        return cap;
    }
    const glm::vec2 v = last - previous;
    const float vLength = glm::length(v);
    const float normalisedX = vLength > 1e-5f ? v.x / vLength : 0.0f;
    // Mirrored after a step to the right, so the cap's picture always faces back.
    const float m = normalisedX > 0 ? -1.0f : 1.0f;
    cap.scale = {scale * m, scale};
    const glm::vec2 w = previous - last;
    const float sm = scale * m;
    const float root = std::sqrt(glm::dot(w, w) * sm * sm);
    const float angle = root < 1e-15f ? 0.0f : std::acos(std::clamp((w.x * sm) / root, -1.0f, 1.0f)) * kRadToDeg;
    cap.rotationZ = last.y * m > previous.y * m ? -angle : angle;
    return cap;
}

}  // namespace tilvora
