#pragma once
// Small pieces the menu screens share: a picture with its tint (what a screen swaps
// into an image, such as the stars and the sound switch), the click sound when the
// audio controller is there, and the slide arguments the menus use.
#include <memory>
#include <string>

#include "base/log.h"
#include "localisation/translation_manager.h"
#include "platform/widgets/graphic.h"
#include "playfield/object_pool.h"

namespace tilvora {

class Image;
class ScrollRect;

struct MenuSprite {
    std::string picture;
    Color color{1, 1, 1, 1};
};

// Sets the image's picture and tint; nothing for a null image.
void ApplySprite(Image* image, const MenuSprite& sprite);

// The click sound, when the scene has an audio controller.
void PlayMenuClick();

// Every list starts at its top when its screen is shown.
void ScrollListToTop(ScrollRect* scroll);

// The pool of a list screen: 10 copies of the entry template made up front under the
// list's container; none without a template or a container.
std::shared_ptr<ObjectPool> MakeEntryPool(const Component* entryTemplate, GameObject* container);

// Takes the next entry of a list from the pool, fills its Item with `setup(item)` and
// shows it. False when the list has to end here: the pool made nothing, or the entry
// needs a translation the selected language lacks (a content fault, logged with
// `entryName`; the screen still shows).
template <typename Item, typename Setup>
bool ShowNextEntry(ObjectPool& pool, const char* screenName, const std::string& entryName, Setup&& setup) {
    GameObject* entry = pool.GetObject();
    if (!entry) return false;
    // Entries are laid out in child order, which is the order they are taken in.
    entry->SetAsLastSibling();
    try {
        setup(*entry->GetComponent<Item>());
    } catch (const MissingTranslation& e) {
        log::Error(screenName, "The list stops at {}: {}", entryName, e.what());
        return false;
    }
    entry->SetActive(true);
    return true;
}

}  // namespace tilvora
