#pragma once
// Measuring text for layout and best fit. The SDL backend installs a measurer that uses
// the real font (Engine::SetTextMeasurer); the default estimates from character counts
// so that headless layout is stable without a font.
#include <string_view>

#include <glm/glm.hpp>

namespace tilvora {

struct TextStyle {
    float fontSize = 40;
    bool bold = false;
    float lineSpacing = 1.0f;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Size of the text block. maxWidth <= 0: no wrapping (lines break only at '\n').
    virtual glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) const = 0;
};

// Every character is 0.55 (bold 0.6) of the font size wide; lines are 1.2 font sizes high.
class EstimatingTextMeasurer final : public TextMeasurer {
public:
    glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) const override;
};

}  // namespace tilvora
