/*
 * Builds the game's interface objects in code: nodes, images, texts, cards, buttons and badges in
 * the theme's sizes and colours. Small helpers create, place and fill one object, and the larger
 * builders combine them and return the pieces a caller goes on to change. Builders settle their
 * layout at the call, while three small components attached here adjust text sizes, column spacing
 * and widths again in LateUpdate, as the parent's size or the texts change. Those that record a
 * starting state need the objects sized and placed before they are attached.
 */
#include "game/builders.h"

#include <algorithm>
#include <cmath>

#include "game/theme.h"
#include "platform/widgets/button.h"
#include "platform/scene/game_object.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "platform/device/text_measure.h"

namespace tilvora::build {

GameObject* Node(Scene& scene, std::string_view name, GameObject* parent) {
    return scene.CreateUIObject(std::string(name), parent);
}

void Place(GameObject* object, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, glm::vec2 pivot) {
    RectTransform* rt = object->rectTransform();
    // With both anchors on one point the size delta is the object's own size, whatever the parent
    // measures.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
}

void Stretch(GameObject* object, Padding inset) {
    RectTransform* rt = object->rectTransform();
    // Anchored to opposite corners, the object follows its parent's size. Offsets count rightwards
    // and upwards, so the right and top insets are negated to point inwards.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({inset.left, inset.bottom});
    rt->SetOffsetMax({-inset.right, -inset.top});
}

void PlaceTop(GameObject* object, float top, float height, float side) {
    RectTransform* rt = object->rectTransform();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The anchors span the parent's top edge, so the width is given as a difference: under a
    // parent 1080 wide, a side of 40 leaves 1000. The height is absolute, as both anchors share
    // one y.
    rt->SetSizeDelta({-2 * side, height});
    rt->SetAnchoredPosition({0, -top});
}

Image* AddImage(GameObject* object, std::string_view picture, Color color, bool raycastTarget) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::string(picture);
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

namespace {

// Secondary has the size of Body and ButtonLight that of Button; these pairs differ in colour. The
// return after the switch covers a value outside the enum.
float FontSize(TextStyle style) {
    switch (style) {
        case TextStyle::Title: return theme::kFontTitle;
        case TextStyle::Heading: return theme::kFontHeading;
        case TextStyle::Subheading: return theme::kFontSubheading;
        case TextStyle::Body: return theme::kFontBody;
        case TextStyle::Secondary: return theme::kFontBody;
        case TextStyle::Small: return theme::kFontSmall;
        case TextStyle::Button: return theme::kFontButton;
        case TextStyle::ButtonLight: return theme::kFontButton;
        case TextStyle::Letter: return 60;
    }
    return theme::kFontBody;
}

// Button and Letter are dark, for light fills; ButtonLight falls to the default white, for the
// darker panel fill.
Color TextColour(TextStyle style) {
    switch (style) {
        case TextStyle::Secondary:
        case TextStyle::Small: return theme::kLavender;
        case TextStyle::Button:
        case TextStyle::Letter: return theme::kInk;
        default: return theme::kWhite;
    }
}

bool Bold(TextStyle style) {
    switch (style) {
        case TextStyle::Title:
        case TextStyle::Heading:
        case TextStyle::Subheading:
        case TextStyle::Button:
        case TextStyle::ButtonLight:
        case TextStyle::Letter: return true;
        default: return false;
    }
}

}  // namespace

Text* AddText(GameObject* object, std::string text, TextStyle style, TextAnchor alignment) {
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = FontSize(style);
    label->bold = Bold(style);
    label->color = TextColour(style);
    label->alignment = alignment;
    // Keeps a label from catching the touches meant for the button beneath it.
    label->raycastTarget = false;
    return label;
}

// A fontSize of 0 or less keeps the size the text already has. Without wrapping the text has to
// shrink to fit, down to minFontSize, which SharedTextSize also takes as its lower limit.
void ShrinkToFit(Text* text, float minFontSize, float fontSize) {
    if (fontSize > 0) text->fontSize = fontSize;
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = minFontSize;
}

GameObject* Label(Scene& scene, std::string_view name, GameObject* parent, std::string text, TextStyle style,
                  TextAnchor alignment) {
    GameObject* o = Node(scene, name, parent);
    AddText(o, std::move(text), style, alignment);
    return o;
}

GameObject* Background(Scene& scene, std::string_view name, GameObject* parent) {
    GameObject* o = Node(scene, name, parent);
    Stretch(o);
    AddImage(o, theme::kPicGradient, theme::kBackground);
    return o;
}

GameObject* Card(Scene& scene, std::string_view name, GameObject* parent, Color color, bool shadow) {
    // The card gets a picture but no place or size; that is left to the caller.
    GameObject* o = Node(scene, name, parent);
    AddImage(o, shadow ? theme::kPicCard : theme::kPicRounded, color);
    return o;
}

void StyleButton(Button* button, Graphic* target) {
    button->targetGraphic = target;
    // These are tints over the target's own colour, so white shows it unchanged. Selected matches
    // normal, so a button that stays selected after a press looks at rest.
    button->colors.normalColor = Color(1, 1, 1, 1);
    button->colors.highlightedColor = theme::kHighlightTint;
    button->colors.selectedColor = Color(1, 1, 1, 1);
    button->colors.pressedColor = theme::kPressedTint;
    button->colors.disabledColor = theme::kDisabledTint;
    button->colors.fadeDuration = theme::kButtonFade;
}

namespace {

Color Fill(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return theme::kAmber;
        case ButtonStyle::Secondary: return theme::kPanelStrong;
        case ButtonStyle::Light: return theme::kCream;
    }
    return theme::kAmber;
}

// Dark letters go on the amber and cream fills, white ones on the panel fill. It has to agree with
// Fill, or a label would lose its contrast.
TextStyle LabelStyle(ButtonStyle style) {
    return style == ButtonStyle::Primary || style == ButtonStyle::Light ? TextStyle::Button : TextStyle::ButtonLight;
}

// A button whose `picture`, filled in the style's colour, is what it tints.
template <typename Parts>
Parts StyledButton(Scene& scene, std::string_view name, GameObject* parent, std::string_view picture, glm::vec2 size,
                   ButtonStyle style) {
    GameObject* object = Node(scene, name, parent);
    // Centred as a starting point; a caller may call Place again, as BackButton does.
    Place(object, {0.5f, 0.5f}, size);
    Parts parts;
    parts.object = object;
    // The background is the raycast target, so the whole button face takes touches and not just
    // its label or icon.
    parts.background = AddImage(object, picture, Fill(style), true);
    parts.button = object->AddComponent<Button>();
    StyleButton(parts.button, parts.background);
    return parts;
}

}  // namespace

namespace {

// A label on a dark-ink fill turns white while its button is disabled: the disabled tint
// darkens the fill, and dark letters would vanish on it.
class LabelFollowsButton final : public Component {
    TILVORA_COMPONENT(LabelFollowsButton)

public:
    Ref<Button> button;
    Ref<Text> label;
    Color normal = theme::kInk;
    Color disabled = theme::kWhite;

    void LateUpdate() override {
        if (!button || !label) return;
        // Asks the button each time, so code that enables or disables it need not know about the
        // label.
        Color want = button->IsInteractable() ? normal : disabled;
        if (label->color != want) label->color = want;
    }
    void VisitRefs(RefVisitor& v) override {
        v(button);
        v(label);
    }
};

// Gives a group of labels one common size: the largest, in whole steps, at which each text fits
// its own box, though not below a label's minimum. It measures again when a shown text or a box
// size changes.
class SharedTextSize final : public Component {
    TILVORA_COMPONENT(SharedTextSize)

public:
    std::vector<Ref<Text>> labels;
    float fontSize = 0;  // the size the labels have when everything fits

    void LateUpdate() override {
        std::string key;
        for (const Ref<Text>& label : labels) {
            // One missing label leaves the whole group as it is.
            if (!label) return;
            glm::vec2 box = label->rectTransform()->size();
            // The separators keep text and numbers apart: without them "A1" in a box 20 wide and
            // "A" in a box 120 wide would give the same key.
            key += label->DisplayText() + '\x1f' + std::to_string(std::lround(box.x)) + 'x' +
                   std::to_string(std::lround(box.y)) + '\x1e';
        }
        // Measuring a text at many sizes is costly, so an unchanged group stops here.
        if (key == key_) return;
        key_ = key;
        const TextMeasurer& measure = engine().textMeasurer();
        float size = fontSize;
        for (const Ref<Text>& label : labels) {
            glm::vec2 box = label->rectTransform()->size();
            const std::string shown = label->DisplayText();
            // Each search starts from the size the labels before it allowed, so the common size
            // can only fall. From 40, a first label that fits at 36 and a second that fits at 32
            // leave 32 for both.
            float s = std::floor(size);
            for (; s > label->minFontSize; s -= 1.0f) {
                glm::vec2 need = measure.Measure(shown, tilvora::TextStyle{s, label->bold, label->lineSpacing}, 0);
                // Half a unit of slack accepts a text of 200.4 in a box of 200, so rounding does
                // not cost a step.
                if (need.x <= box.x + 0.5f && need.y <= box.y + 0.5f) break;
            }
            // A label that fits at no step gets its minimum size, even if the text is then wider
            // than its box.
            size = std::min(size, std::max(s, label->minFontSize));
        }
        for (const Ref<Text>& label : labels) {
            // Best fit is switched off because it would let each label shrink by itself and break
            // the common size.
            label->bestFit = false;
            if (label->fontSize != size) label->fontSize = size;
        }
    }
    void VisitRefs(RefVisitor& v) override {
        for (Ref<Text>& label : labels) v(label);
    }

private:
    std::string key_;
};

// Fits a column of items to the height its parent has free: it scales the column first, up to a
// limit, then spreads what height is left over the gaps between the items.
class ColumnFill final : public Component {
    TILVORA_COMPONENT(ColumnFill)

public:
    std::vector<Ref<RectTransform>> items;
    std::vector<float> baseY;
    glm::vec2 baseSize{0, 0};
    float topReserve = 0, bottomReserve = 0, maxScale = 1.2f, maxGap = 140;

    void LateUpdate() override {
        RectTransform* rt = rectTransform();
        RectTransform* parent = rt && rt->parent() ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
        // A base height of 0 would be divided by below, and each item needs its recorded position.
        if (!parent || baseSize.y <= 0 || items.size() != baseY.size()) return;
        const glm::vec2 room = parent->size();
        const float avail = room.y - topReserve - bottomReserve;
        if (avail <= 0) return;
        // The tightest of three limits wins: the allowed maximum, the free height, and the
        // parent's width less both margins.
        float scale = std::min({maxScale, avail / baseSize.y, (room.x - 2 * theme::kMargin) / baseSize.x});
        // The column shrinks no further than half size, even where the room asks for less.
        scale = std::max(scale, 0.5f);
        // With a base height of 1000, 1500 free, a scale of 1.2 and five items, this is 1250; the
        // 250 to spare give four gaps 62.5 each, and the column at 1250 times 1.2 fills the 1500.
        const float inner = avail / scale;  // the column's height in its own units
        // A single item has no gaps; 1 avoids a division by zero.
        const float gaps = items.size() > 1 ? static_cast<float>(items.size() - 1) : 1.0f;
        // Never negative, so items do not move closer than they were placed. Height beyond maxGap
        // stays free around the column.
        const float perGap = std::clamp((inner - baseSize.y) / gaps, 0.0f, maxGap);
        const float height = baseSize.y + perGap * gaps;
        rt->SetSizeDelta({baseSize.x, height});
        // Shifts the column to the middle of the free area: with 200 reserved above and 100 below
        // it moves down by 50.
        rt->SetAnchoredPosition({0, (bottomReserve - topReserve) * 0.5f});
        if (std::abs(rt->localScale().x - scale) > 1e-4f) rt->SetLocalScale({scale, scale, 1});
        for (std::size_t i = 0; i < items.size(); ++i) {
            RectTransform* item = items[i].get();
            if (!item) continue;
            // Counted from the recorded position and not the current one, so repeated passes do
            // not add up. Items must be listed from top to bottom: the first stays and the fifth
            // drops by four gaps.
            const float y = baseY[i] - perGap * static_cast<float>(i);
            if (std::abs(item->anchoredPosition().y - y) > 0.01f) item->SetAnchoredPosition({item->anchoredPosition().x, y});
        }
    }
    void VisitRefs(RefVisitor& v) override {
        for (Ref<RectTransform>& item : items) v(item);
    }
};

// Keeps an object centred and no wider than maxWidth, with at least margin on either side. It sets
// horizontal offsets alone, so the object's anchors have to span the parent's width.
class WidthCap final : public Component {
    TILVORA_COMPONENT(WidthCap)

public:
    float maxWidth = 1000;
    float margin = 0;

    void LateUpdate() override {
        RectTransform* rt = rectTransform();
        RectTransform* parent = rt && rt->parent() ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
        if (!parent) return;
        const float width = parent->size().x;
        // With a maximum of 1000 and a margin of 40, a parent of 1400 gives sides of 200 and a
        // width of 1000; a parent of 1040 gives sides of 40 and a width of 960.
        const float side = std::max(margin, (width - maxWidth) * 0.5f);
        if (std::abs(rt->offsetMin().x - side) > 0.01f) rt->SetOffsetMin({side, rt->offsetMin().y});
        if (std::abs(rt->offsetMax().x + side) > 0.01f) rt->SetOffsetMax({-side, rt->offsetMax().y});
    }
};

}  // namespace

// Attaches the cap without applying it; the offsets change at the component's next LateUpdate.
void CapWidth(GameObject* object, float maxWidth, float margin) {
    auto* cap = object->AddComponent<WidthCap>();
    cap->maxWidth = maxWidth;
    cap->margin = margin;
}

// Call it once the column has its size and the items their places, because both are recorded here
// as the base layout. Items moved later are put back to the recorded heights.
void FillHeight(GameObject* column, std::vector<GameObject*> items, float topReserve, float bottomReserve,
                float maxScale, float maxGap) {
    auto* fill = column->AddComponent<ColumnFill>();
    RectTransform* rt = column->rectTransform();
    // On a single anchor point the size delta read next is the column's real size, and the centre
    // is what ColumnFill positions it from.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fill->baseSize = rt->sizeDelta();
    fill->topReserve = topReserve;
    fill->bottomReserve = bottomReserve;
    fill->maxScale = maxScale;
    fill->maxGap = maxGap;
    for (GameObject* item : items) {
        fill->items.emplace_back(item->rectTransform());
        fill->baseY.push_back(item->rectTransform()->anchoredPosition().y);
    }
}

// Takes the largest current font size as the starting size, so set the labels' sizes before
// calling. The minimum sizes are read later, at measuring.
void ShareTextSize(GameObject* holder, std::vector<Text*> labels) {
    auto* shared = holder->AddComponent<SharedTextSize>();
    for (Text* label : labels) {
        shared->labels.emplace_back(label);
        shared->fontSize = std::max(shared->fontSize, label->fontSize);
    }
}

PillButtonParts PillButton(Scene& scene, std::string_view name, GameObject* parent, std::string label,
                           ButtonStyle style) {
    auto parts = StyledButton<PillButtonParts>(scene, name, parent, theme::kPicPill,
                                               {theme::kButtonWidth, theme::kButtonHeight}, style);
    GameObject* text = Label(scene, "Label", parts.object, std::move(label), LabelStyle(style));
    Stretch(text, {40, 40, 0, 0});
    parts.label = text->GetComponent<Text>();
    ShrinkToFit(parts.label, theme::kFontMinimum);
    parts.label->allCaps = true;  // every button label is in capitals, whatever its table says
    // A Secondary label is white already and needs no change when the button is disabled.
    if (style != ButtonStyle::Secondary) {
        auto* follow = parts.object->AddComponent<LabelFollowsButton>();
        follow->button = parts.button;
        follow->label = parts.label;
    }
    return parts;
}

IconButtonParts IconButton(Scene& scene, std::string_view name, GameObject* parent, std::string_view picture,
                           ButtonStyle style, float rotationDegrees) {
    auto parts = StyledButton<IconButtonParts>(scene, name, parent, theme::kPicCircle,
                                               {theme::kTouch, theme::kTouch}, style);
    GameObject* icon = Node(scene, "Icon", parts.object);
    Stretch(icon, {30, 30, 30, 30});
    // Turns the icon alone, so one picture can point in several directions while the background
    // stays as it is.
    icon->transform()->SetLocalEulerAngles({0, 0, rotationDegrees});
    Color tint = style == ButtonStyle::Primary || style == ButtonStyle::Light ? theme::kInk : theme::kWhite;
    parts.icon = AddImage(icon, picture, tint);
    return parts;
}

IconButtonParts BackButton(Scene& scene, std::string_view name, GameObject* parent) {
    IconButtonParts parts = IconButton(scene, name, parent, theme::kPicArrow, ButtonStyle::Secondary, 0);
    // Replaces the centred placement from StyledButton: anchor and pivot are both the top left
    // corner, so the button sits one margin in and 30 down.
    Place(parts.object, {0, 1}, {theme::kTouch, theme::kTouch}, {theme::kMargin, -30}, {0, 1});
    return parts;
}

GameObject* Icon(Scene& scene, std::string_view name, GameObject* parent, std::string_view picture, Color color,
                 float size) {
    GameObject* o = Node(scene, name, parent);
    Place(o, {0.5f, 0.5f}, {size, size});
    AddImage(o, picture, color);
    return o;
}

BadgeParts CategoryBadge(Scene& scene, std::string_view name, GameObject* parent, float size) {
    BadgeParts parts;
    parts.object = Node(scene, name, parent);
    Place(parts.object, {0.5f, 0.5f}, {size, size});
    parts.badge = AddImage(parts.object, theme::kPicCircle, theme::kSky);
    GameObject* glyph = Label(scene, "Glyph", parts.object, "", TextStyle::Heading);
    Stretch(glyph);
    parts.glyph = glyph->GetComponent<Text>();
    // Replaces the Heading size so that the glyph grows with the badge: a size of 100 gives a font
    // size of 52, and the picture's insets of 22 leave it 56.
    parts.glyph->fontSize = size * 0.52f;
    parts.glyph->wrap = false;
    parts.glyph->color = theme::kOnLight;  // every badge colour is light
    // Icons that are pictures rather than glyphs (the daily puzzle's calendar).
    GameObject* picture = Node(scene, "Picture", parts.object);
    Stretch(picture, {size * 0.22f, size * 0.22f, size * 0.22f, size * 0.22f});
    AddImage(picture, "", theme::kOnLight);
    // Hidden at first, so a new badge shows its glyph. The returned parts hold no pointer to the
    // picture, so it has to be looked up under the badge object.
    picture->SetActive(false);
    return parts;
}

// Fills its parent like Background but draws nothing, which makes it a plain container for a
// screen's content.
GameObject* ScreenObject(Scene& scene, std::string_view name, GameObject* parent) {
    GameObject* o = Node(scene, name, parent);
    Stretch(o);
    return o;
}

}  // namespace tilvora::build
