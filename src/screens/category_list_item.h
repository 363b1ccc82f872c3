#pragma once
// One entry of the category list: title, icon, a line with board size and progress,
// and a completed mark. Two configured records are special entries: "ChangeLanguage"
// opens the language screen and "TilvoraPRO" opens the paid edition's store page.
//
// The entry template is built by BuildMenuScreens (src/game/menu_screens.cpp,
// BuildCategoryTemplate); the category list copies it.
#include <string>
#include <memory>

#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/services/link_opener.h"
#include "platform/widgets/text.h"

namespace tilvora {

struct CategoryInfo;

class CategoryListItem final : public Component {
    TILVORA_COMPONENT(CategoryListItem)

public:
    static constexpr std::string_view kChangeLanguageName = "ChangeLanguage";
    static constexpr std::string_view kTilvoraProName = "TilvoraPRO";

    Ref<Text> categoryText;
    Ref<Text> infoText;
    Ref<Image> iconImage;  // a category badge (see category_icon.h)
    Ref<Image> completedImage;
    std::string categoryName;
    // Opens the TilvoraPRO entry's store page; unset, nothing opens.
    std::shared_ptr<LinkOpener> links;

    // Fills the entry; the object becomes Category_<name> so scripts can name it.
    void Setup(const CategoryInfo& categoryInfo);
    // Bound to the entry's button.
    void OnClick();

    void VisitRefs(RefVisitor& v) override {
        v(categoryText);
        v(infoText);
        v(iconImage);
        v(completedImage);
    }

private:
    // An entry without an info line centres its title: the title's place as built,
    // kept from the first Setup.
    void PlaceTitle(bool withInfo);
    bool titleKept_ = false;
    glm::vec2 titleOffsetMin_{0, 0};
    glm::vec2 titleOffsetMax_{0, 0};
    TextAnchor titleAlignment_ = TextAnchor::LowerLeft;
};

}  // namespace tilvora
