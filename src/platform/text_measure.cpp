/*
 * Reports a size of zero by zero for every text.
 */
#include "platform/text_measure.h"

namespace tilvora {

glm::vec2 EstimatingTextMeasurer::Measure(std::string_view, const TextStyle&, float) const { return {0, 0}; }

}  // namespace tilvora
