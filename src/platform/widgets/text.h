#pragma once
// A text label: UTF-8 text drawn in the one game font inside its RectTransform.
//
//   auto* label = obj->AddComponent<Text>();
//   label->text = "Continue";
//   label->fontSize = 56; label->bold = true;
//   label->alignment = TextAnchor::MiddleCenter;
//   label->color = Rgba(255, 255, 255);
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// As a layout element it reports its preferred size through the engine's TextMeasurer
// (the backend installs one that knows the real font; headless runs use an estimate):
// width = the unwrapped line width, height = the height when wrapped to the current
// width. Changes of text, size, boldness or wrapping mark the layout dirty.
#include <string>

#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"

namespace tilvora {

class Text final : public Graphic, public ILayoutElement {
    TILVORA_COMPONENT(Text)

public:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // wrap at the rectangle's width; false: one line per '\n'
    float lineSpacing = 1.0f;    // multiple of the font's line height
    // Shrinks the size (down to minFontSize) until the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 10;
    // Drawn (and measured) in capitals, by the rules of `caseLanguage` (empty: the
    // casing language of base/text.h). `text` itself keeps its case.
    bool allCaps = false;
    std::string caseLanguage;

    // The text as drawn.
    std::string DisplayText() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return preferred_.x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return preferred_.y; }
    float flexibleHeight() const override { return -1; }
    std::uint64_t LayoutSettingsHash() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 preferred_{0, 0};
};

}  // namespace tilvora
