/*
 * Shared helpers for the menu screens, which tolerate a missing image, list, template or audio
 * controller by doing nothing or returning null.
 */
#include "screens/menu_common.h"

#include "platform/widgets/scroll_rect.h"
#include "services/audio_controller.h"

namespace tilvora {

void ApplySprite(Image* image, const MenuSprite& sprite) {
    if (!image) return;
    image->sprite = sprite.picture;
    image->color = sprite.color;
}

void PlayMenuClick() {
    if (AudioController::Exists()) AudioController::Instance()->PlayClick();
}

void ScrollListToTop(ScrollRect* scroll) {
    if (!scroll) return;
    // Any movement still under way is stopped first, so it cannot carry the list away from the top
    // again.
    scroll->StopMovement();
    scroll->ScrollToTop();
}

}  // namespace tilvora

namespace tilvora {

std::shared_ptr<ObjectPool> MakeEntryPool(const Component* entryTemplate, GameObject* container) {
    if (!entryTemplate || !container) return nullptr;
    return std::make_shared<ObjectPool>(entryTemplate->gameObject(), 10, container);
}

}  // namespace tilvora
