/*
 * The layout calculations and the enable and disable hooks do nothing, and the settings hash is
 * constantly 0.
 */
#include "platform/text.h"

#include "platform/engine.h"
#include "platform/rect_transform.h"

namespace tilvora {

void Text::CalculateLayoutInputHorizontal() {}
void Text::CalculateLayoutInputVertical() {}
std::uint64_t Text::LayoutSettingsHash() const { return 0; }
void Text::OnEnable() {}
void Text::OnDisable() {}

}  // namespace tilvora
