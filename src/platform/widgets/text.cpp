/*
 * Measures a label for the layout system and hashes the settings that change the result. Both
 * passes measure the text as drawn, capitals included. The height is taken at the width the
 * rectangle has at that moment, so the width has to be settled before the vertical pass.
 */
#include "platform/widgets/text.h"

#include <cstring>
#include <functional>

#include "base/text.h"
#include "platform/device/text_measure.h"
#include "platform/scene/scene.h"
#include "platform/scene/rect_transform.h"

namespace tilvora {

namespace {
TextStyle StyleOf(const Text& t) { return {t.fontSize, t.bold, t.lineSpacing}; }
}  // namespace

void Text::CalculateLayoutInputHorizontal() {
    if (!gameObject()) return;
    preferred_.x = scene().textMeasurer().Measure(DisplayText(), StyleOf(*this), 0).x;
}

void Text::CalculateLayoutInputVertical() {
    if (!gameObject()) return;
    const float width = rectTransform() ? rectTransform()->rect().width : 0;
    // A wrap width of 0 stands for no wrapping, so a collapsed rectangle is measured at 1 instead.
    preferred_.y = scene().textMeasurer().Measure(DisplayText(), StyleOf(*this), wrap ? std::max(width, 1.0f) : 0).y;
}

std::uint64_t Text::LayoutSettingsHash() const {
    // Hashing the displayed text also covers caseLanguage, but only where it changes the letters.
    std::uint64_t h = std::hash<std::string>{}(allCaps ? DisplayText() : text);
    std::uint32_t bits;
    for (float v : {fontSize, lineSpacing}) {
        std::memcpy(&bits, &v, sizeof bits);
        h = h * 1000003u ^ bits;
    }
    return h * 31u + (bold ? 1u : 0u) + (wrap ? 2u : 0u);
}

void Text::OnEnable() {
    if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
}

void Text::OnDisable() {
    if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
}

std::string Text::DisplayText() const {
    if (!allCaps) return text;
    return UpperCase(text, caseLanguage.empty() ? std::string_view(CasingLanguage()) : std::string_view(caseLanguage));
}

}  // namespace tilvora
