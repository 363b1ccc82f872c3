#include "platform/draw_list.h"

#include "platform/scene.h"

namespace tilvora {

std::vector<DrawItem> CollectDrawList(const Scene&) { return {}; }

}  // namespace tilvora
