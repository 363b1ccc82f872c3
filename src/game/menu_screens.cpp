/*
 * Builds the five menu screens as trees of scene objects: main, categories, category levels,
 * general info and languages. BuildMenuScreens runs one builder per screen; each makes the screen
 * object, adds its component, lays out the widgets, then hands the widgets to the component's
 * fields and binds the buttons to its methods. The texts left empty here are passed to the
 * components as pointers. The two list screens share ListScreen and EntryCard, and their entry
 * templates, like the language button's, sit in an inactive holder beside the visible widgets.
 * Positions are for a base layout that FillHeight may then stretch on tall screens.
 */
#include "game/menu_screens.h"

#include <string>
#include <vector>

#include "core/daily_puzzle_button.h"
#include "game/builders.h"
#include "game/theme.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/scene.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "screens/category_list_item.h"
#include "screens/language_buttons_panel.h"
#include "screens/level_list_item.h"
#include "screens/scene_names.h"
#include "screens/ui_screen_categories.h"
#include "screens/ui_screen_category_levels.h"
#include "screens/ui_screen_general_info.h"
#include "screens/ui_screen_languages.h"
#include "screens/ui_screen_main.h"
#include "ui/progress_ring.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

using build::ButtonStyle;
using build::TextStyle;

using theme::kInkOnAmber;
using theme::kMutedInk;
using theme::kStarEmpty;

// Menu colours beyond the shared theme.
constexpr Color kLanguageRest = Color(1, 1, 1, 0.14f); // an unmarked language button
constexpr Color kLanguageHover = Color(1, 1, 1, 0.22f);

// The widest a column of the menus gets, so it fits the narrowest canvas (a 9:21
// window scales the 1080-wide reference down to about 940 units).
constexpr float kColumn = 860;

// Returns the Text component instead of the object, because the callers go on to set its size or
// colour, or store it in a screen's field; they reach the object again through gameObject().
Text* Caption(Scene& scene, std::string_view name, GameObject* parent, const std::string& text, TextStyle style,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* o = build::Label(scene, name, parent, text, style, alignment);
    return o->GetComponent<Text>();
}

// Where a screen's title sits: the row of the back button.
Text* Heading(Scene& scene, std::string_view name, GameObject* screen) {
    // The text starts empty and the caller stores the returned pointer in the screen's component.
    // The side inset of 200 keeps the title clear of the back button in the same row.
    Text* t = Caption(scene, name, screen, "", TextStyle::Heading);
    build::PlaceTop(t->gameObject(), 30, theme::kTouch, 200);
    build::ShrinkToFit(t, 36);
    return t;
}

// The game's name as a row of letter tiles, the way a board looks.
GameObject* LogoTiles(Scene& scene, const std::string& name, GameObject* parent, float tile) {
    const std::vector<std::string> letters = {"T", "I", "L", "V", "O", "R", "A"};
    // The gap follows the tile size, so the row keeps its proportions at the three sizes used
    // here: 104, 92 and 96.
    const float gap = tile * 0.12f;
    GameObject* row = build::Node(scene, name, parent);
    // Seven tiles and six gaps. A tile of 104 gives 728 + 6 * 12.48 = 802.88, which stays inside
    // kColumn (860); a tile much above 111 would not.
    const float width = letters.size() * tile + (letters.size() - 1) * gap;
    build::Place(row, {0.5f, 0.5f}, {width, tile});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The index keeps the object names apart within a row, and the row's own name keeps the
        // logos of different screens apart. Index 3, the V in the middle, is the amber one.
        GameObject* t = build::Card(scene, name + "Tile" + std::to_string(i), row,
                                    i == 3 ? theme::kAmber : theme::kCream, true);
        // The offset is to the tile's centre from the row's left edge: with tile 104 the first is
        // at 52 and the last at 6 * 116.48 + 52 = 750.88, so its right edge meets the row's
        // 802.88. Even tiles sit 6.24 above the middle line and odd ones 6.24 below it.
        build::Place(t, {0, 0.5f}, {tile, tile}, {i * (tile + gap) + tile / 2, (i % 2 ? -1.0f : 1.0f) * tile * 0.06f});
        Text* letter = Caption(scene, name + "Letter" + std::to_string(i), t, letters[i], TextStyle::Letter);
        // Replaces the size that the Letter style brings, so the letter scales with its tile.
        letter->fontSize = tile * theme::kLetterFraction;
        letter->color = theme::kInk;
        build::Stretch(letter->gameObject());
    }
    return row;
}

// A vertical list that follows drags and the mouse wheel: the view clips, the content
// grows with its entries.
struct ListParts {
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

// `top` is the space left free above the list for the heading row. The view is fixed to the screen
// while the content moves inside it, so entries belong under `content`, not under `view`.
ListParts ScrollList(Scene& scene, std::string_view name, std::string_view contentName, GameObject* screen,
                     float top) {
    ListParts parts;
    parts.view = build::Node(scene, name, screen);
    // The insets run left, right, top, bottom; the zero lets the list reach the bottom edge of the
    // screen.
    build::Stretch(parts.view, {40, 40, top, 0});
    // The 80 taken off the maximum is the two side margins of 40 that the stretch above leaves.
    build::CapWidth(parts.view, theme::kColumnMax - 80, 40);
    // Catches drags that start between entries.
    build::AddImage(parts.view, theme::kPicRounded, Color(1, 1, 1, 0), true);
    // Cuts off the entries that are scrolled past the view's edges; without it they would be drawn
    // over the heading row.
    parts.view->AddComponent<RectMask>();
    parts.content = build::Node(scene, contentName, parts.view);
    RectTransform* rt = parts.content->rectTransform();
    // Anchored along the top edge with the pivot at the top: when the height changes, the top
    // stays put and the list grows downwards. A centred pivot would push the first entries up out
    // of the view.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // No extra width beyond the anchors, so the content is as wide as the view. The zero height is
    // just a start, since the size fitter below sets it from the entries.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* stack = parts.content->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 26;
    stack->padding = {20, 20, 24, 60};
    stack->childControlWidth = true;
    // The stack sets the entries' heights from their preferred height, which EntryCard gives
    // through a LayoutElement. An entry without one would not keep its intended height.
    stack->childControlHeight = true;
    stack->childForceExpandWidth = true;
    // Extra height is not shared out, so a short list keeps its entries at their own height,
    // packed together.
    stack->childForceExpandHeight = false;
    // Makes the content as tall as the stack asks for, which gives the scroll its range. Three
    // category entries of 196 need 3 * 196 + 2 * 26 for the gaps + 24 + 60 of padding = 724 units.
    parts.content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    parts.scroll = parts.view->AddComponent<ScrollRect>();
    parts.scroll->content = rt;
    parts.scroll->scrollSensitivity = 90;
    return parts;
}

// A holder for templates: inactive, so nothing in it is drawn, laid out or clicked.
GameObject* Templates(Scene& scene, const std::string& name, GameObject* screen) {
    GameObject* holder = build::Node(scene, name, screen);
    build::Stretch(holder);
    // The holder is already inactive when it is returned, so the templates are built under an
    // inactive parent from their first component on.
    holder->SetActive(false);
    return holder;
}

// A mark in a small circle (the completed check, the lock).
GameObject* Mark(Scene& scene, const std::string& name, GameObject* parent, std::string_view picture, Color disc,
                 Color mark, float size) {
    GameObject* o = build::Node(scene, name, parent);
    // Puts the right edge of the disc 40 units in from the parent's right edge: a size of 80 has
    // its centre at -80 and spans -120 to -40.
    build::Place(o, {1, 0.5f}, {size, size}, {-40 - size / 2, 0});
    build::AddImage(o, theme::kPicCircle, disc);
    // The icon is the disc's first child, and BuildLevelTemplate relies on that when it turns the
    // arrow. Hiding the returned object hides the disc and the icon together.
    build::Icon(scene, name + "Icon", o, picture, mark, size * 0.56f);
    return o;
}

// Turns an existing card into a button, with the card's own image as the picture to style. The
// callers switch on raycastTarget for that image, since a click has to hit it to reach the button.
Button* EntryButton(GameObject* entry, Image* card) {
    auto* button = entry->AddComponent<Button>();
    build::StyleButton(button, card);
    return button;
}

// --- main -----------------------------------------------------------------------

UIScreenMain* BuildMain(Scene& scene, GameObject* parent) {
    GameObject* screen = build::ScreenObject(scene, names::kMainScreen, parent);
    auto* main = screen->AddComponent<UIScreenMain>();
    // The id is taken from the controller's constant instead of being written out here, so the
    // screen and the controller cannot drift apart on the name.
    main->id = std::string(UIScreenController::MainScreenId);

    // Top bar: language on the left, about and sound on the right.
    auto language = build::PillButton(scene, names::kLanguageButton, screen, "TR", ButtonStyle::Secondary);
    // Anchor and pivot are both the top left corner, so the offset is the distance of the button's
    // corner from the screen's: y grows upwards, and -30 means 30 units below the top edge.
    build::Place(language.object, {0, 1}, {210, theme::kTouch}, {theme::kMargin, -30}, {0, 1});
    language.label->gameObject()->SetName(std::string(names::kLanguageText));
    language.label->fontSize = 50;
    language.button->onClick.AddListener(main, &UIScreenMain::ChangeLanguage);
    main->languageText = language.label;

    auto about = build::IconButton(scene, names::kAboutButton, screen, theme::kPicCircle, ButtonStyle::Secondary);
    build::Place(about.object, {1, 1}, {theme::kTouch, theme::kTouch}, {-theme::kMargin, -30}, {1, 1});
    // The button is made with a circle as its icon, but a letter serves as the sign here, so the
    // icon is switched off and the text stretched over the button. The sound button does the same
    // with its note.
    about.icon->SetEnabled(false);
    Text* i = Caption(scene, "AboutGlyph", about.object, "i", TextStyle::Heading);
    i->fontSize = 66;
    build::Stretch(i->gameObject());
    about.button->onClick.AddListener(main, &UIScreenMain::AboutButtonClicked);

    auto sound = build::IconButton(scene, names::kSoundButton, screen, theme::kPicCircle, ButtonStyle::Secondary);
    // One button width and a gap of 30 further left than the about button, which has the same
    // anchor and pivot.
    build::Place(sound.object, {1, 1}, {theme::kTouch, theme::kTouch}, {-theme::kMargin - theme::kTouch - 30, -30},
                 {1, 1});
    sound.icon->SetEnabled(false);
    Text* note = Caption(scene, "SoundGlyph", sound.object, "\u266B", TextStyle::Heading);
    note->fontSize = 64;
    build::Stretch(note->gameObject(), {0, 0, 0, 6});
    GameObject* slash = build::Icon(scene, "SoundOffSlash", sound.object, theme::kPicLineSegment, theme::kRose, 10);
    // The line segment is laid flat across the middle of the button and then turned by -45
    // degrees, clockwise, so it runs from the upper left to the lower right over the note.
    build::Place(slash, {0.5f, 0.5f}, {104, 12});
    slash->transform()->SetLocalEulerAngles({0, 0, -45});
    sound.button->onClick.AddListener(main, &UIScreenMain::OnSoundButtonClicked);
    // The component gets the background image and the two looks for it. Both use the same circle
    // and differ in colour, so the state shows in the ground, the glyph's colour and the slash.
    main->soundButtonImage = sound.background;
    main->soundOn = {std::string(theme::kPicCircle), theme::kAmber};
    main->soundOff = {std::string(theme::kPicCircle), theme::kPanelStrong};
    main->soundOffMark = slash;
    // Dark on the amber of "on", white on the dark ground of "off".
    main->soundGlyph = note;
    main->soundGlyphOn = theme::kOnLight;
    main->soundGlyphOff = theme::kWhite;

    // The middle, kept together so it fits 3:4 and does not drift apart at 9:21: the
    // logo, the progress ring with its caption, the continue card, the two buttons.
    GameObject* column = build::Node(scene, "MainColumn", screen);
    // The height is the logo's zone of 170 plus the 1140 of MainMiddle. The whole column sits 100
    // below the centre, leaving more room for the top bar.
    build::Place(column, {0.5f, 0.5f}, {kColumn, 1310}, {0, -100});
    GameObject* logo = LogoTiles(scene, "MainLogo", column, 104);
    // LogoTiles leaves the row centred; this moves it to the top of the column and passes its own
    // size back in, because placing sets the size too. The 8 units leave room for the tiles raised
    // by 6.24.
    build::Place(logo, {0.5f, 1}, logo->rectTransform()->sizeDelta(), {0, -8}, {0.5f, 1});
    GameObject* middle = build::Node(scene, "MainMiddle", column);
    // Inside this node the blocks are placed from its top: ring 0 to 380, caption 392 to 456, card
    // 520 to 756, categories 800 to 950, daily puzzle 980 to 1130. Changing one height means
    // moving the blocks below it.
    build::PlaceTop(middle, 170, 1140);

    ProgressRingLook look;
    look.size = 380;
    look.fontSize = 92;
    look.trackColor = Color(1, 1, 1, 0.14f);
    look.fillColor = theme::kAmber;
    ProgressRing* ring = BuildProgressRing(scene, middle, look);
    ring->gameObject()->SetName(std::string(names::kMainProgressRing));
    build::Place(ring->gameObject(), {0.5f, 1}, {look.size, look.size}, {0, 0}, {0.5f, 1});
    main->progressRing = ring;
    // The caption hangs under the ring (as wide as the column), so the two move together.
    Text* complete = Caption(scene, names::kCompleteText, ring->gameObject(), "", TextStyle::Secondary);
    // A negative inset widens the caption past its parent: (860 - 380) / 2 = 240 on either side
    // turns the ring's 380 into the column's 860.
    build::PlaceTop(complete->gameObject(), look.size + 12, 64, -(kColumn - look.size) / 2);
    complete->fontSize = 40;
    complete->bold = true;
    main->completeText = complete;

    GameObject* card = build::Card(scene, names::kContinueButton, middle, theme::kAmber, true);
    build::PlaceTop(card, 520, 236);
    Image* cardImage = card->GetComponent<Image>();
    // The card serves as the button's surface, so its image has to take part in hit tests.
    cardImage->raycastTarget = true;
    Button* cont = EntryButton(card, cardImage);
    cont->onClick.AddListener(main, &UIScreenMain::OnContinueButtonClicked);
    main->continueBtn = cont;
    auto badge = build::CategoryBadge(scene, "ContinueIcon", card, 156);
    // The badge spans 40 to 196 from the card's left edge, so the texts that start at 230 clear
    // it.
    build::Place(badge.object, {0, 0.5f}, {156, 156}, {40 + 78, 0});
    main->continueBtnImage = badge.badge;
    Text* top = Caption(scene, names::kContinueTopText, card, "", TextStyle::Button, TextAnchor::LowerLeft);
    // In the card's 236 units the upper text gets 30 to 118 and the lower one 126 to 212. The
    // upper is aligned to its bottom and the lower to its top, so the two lines stay close
    // together even when one of them shrinks.
    build::Stretch(top->gameObject(), {230, 150, 30, 118});
    build::ShrinkToFit(top, 36, 64);
    main->continueBtnTopText = top;
    Text* bottom = Caption(scene, names::kContinueBottomText, card, "", TextStyle::Body, TextAnchor::UpperLeft);
    build::Stretch(bottom->gameObject(), {230, 150, 126, 24});
    bottom->color = kInkOnAmber;
    build::ShrinkToFit(bottom, theme::kFontMinimum, 40);
    main->continueBtnBottomText = bottom;
    GameObject* play = build::Icon(scene, "ContinueArrow", card, theme::kPicArrow, theme::kInk, 76);
    // The arrow takes up 50 to 126 units from the right edge, within the 150 that both texts leave
    // free there.
    build::Place(play, {1, 0.5f}, {76, 76}, {-50 - 38, 0});
    play->transform()->SetLocalEulerAngles({0, 0, 180});  // the picture points left

    auto categories = build::PillButton(scene, names::kCategoriesButton, middle, "", ButtonStyle::Light);
    build::Place(categories.object, {0.5f, 1}, {kColumn - 120, 150}, {0, -800}, {0.5f, 1});
    categories.label->gameObject()->SetName(std::string(names::kCategoriesText));
    categories.label->fontSize = 58;
    categories.button->onClick.AddListener(main, &UIScreenMain::OnCategoryButtonClicked);
    main->categoriesText = categories.label;

    auto daily = build::PillButton(scene, names::kDailyPuzzleButton, middle, "", ButtonStyle::Secondary);
    build::Place(daily.object, {0.5f, 1}, {kColumn - 120, 150}, {0, -980}, {0.5f, 1});
    daily.label->gameObject()->SetName(std::string(names::kDailyPuzzleText));
    daily.label->fontSize = 52;
    // Clear of the star on the left; long names ("TÄGLICHES PUZZLE") shrink to fit.
    build::Stretch(daily.label->gameObject(), {125, 60, 0, 0});
    // While the puzzle is closed: what the time counts down to, over the time.
    Text* time =
        Caption(scene, names::kDailyPuzzleTime, daily.object, "", TextStyle::ButtonLight, TextAnchor::UpperCenter);
    // The button is 150 tall: the caption takes 14 to 72 and the time 76 to 142. Both share the
    // left inset of 125 with the label.
    build::Stretch(time->gameObject(), {125, 60, 76, 8});
    time->fontSize = 52;
    // Starts hidden, as does the caption below, because both lie over the area of the label, which
    // is visible at first.
    time->gameObject()->SetActive(false);
    Text* nextIn = Caption(scene, "DailyPuzzleNextIn", daily.object, "", TextStyle::ButtonLight, TextAnchor::LowerCenter);
    build::Stretch(nextIn->gameObject(), {125, 60, 14, 78});
    build::ShrinkToFit(nextIn, theme::kFontMinimum, 38);
    nextIn->gameObject()->SetActive(false);
    GameObject* calendar = build::Icon(scene, "DailyPuzzleCalendar", daily.object, theme::kPicCalendar, theme::kAmber, 78);
    // Spans 33 to 111 from the left edge, so it ends before the texts, which begin at 125.
    build::Place(calendar, {0, 0.5f}, {78, 78}, {72, 0});
    // Tall screens: the column grows a little and spreads its gaps instead of leaving
    // empty bands above and below.
    build::FillHeight(column, {logo, ring->gameObject(), card, categories.object, daily.object}, 190, 40);
    auto* dailyButton = daily.object->AddComponent<DailyPuzzleButton>();
    dailyButton->labelText = daily.label;
    dailyButton->timeText = time;
    dailyButton->nextPuzzleInText = nextIn;
    // The same label is also held by the DailyPuzzleButton above, so two components can write to
    // it; a change to its text or visibility has to consider both.
    main->dailyPuzzleText = daily.label;
    return main;
}

// --- categories -----------------------------------------------------------------

// A list entry: a cream card of `height` that is the entry's button, bound to the
// item's OnClick.
template <typename Item>
Item* EntryCard(Scene& scene, const std::string& name, GameObject* holder, float height) {
    GameObject* entry = build::Card(scene, name, holder, theme::kCream, true);
    // The list's layout group controls the entries' heights and reads this value, so `height`
    // takes effect through it and not through the card's own size.
    entry->AddComponent<LayoutElement>()->preferredHeight = height;
    Image* card = entry->GetComponent<Image>();
    card->raycastTarget = true;
    auto* item = entry->AddComponent<Item>();
    // `Item` must have a member function OnClick that a button can call. The item is on the same
    // object as the button.
    EntryButton(entry, card)->onClick.AddListener(item, &Item::OnClick);
    return item;
}

// A list screen: the back button, the heading in its row and the scrolling list under
// them; the entry template goes into an inactive holder named `templates`.
struct ListScreenParts {
    GameObject* screen = nullptr;
    build::IconButtonParts back;
    Text* heading = nullptr;
    ListParts list;
    GameObject* templates = nullptr;
};

// The callers fill this by position, so the order of the fields matters: swapping two would
// compile and give objects each other's names. The views are read during ListScreen and not kept
// in its result.
struct ListScreenNames {
    std::string_view screen, back, heading, list, listContent, templates;
};

// Builds what the two list screens have in common and binds nothing: the caller adds its own
// component and then connects the back button, the heading, the list and the template to it.
ListScreenParts ListScreen(Scene& scene, GameObject* parent, const ListScreenNames& objectNames) {
    ListScreenParts parts;
    parts.screen = build::ScreenObject(scene, objectNames.screen, parent);
    parts.back = build::BackButton(scene, objectNames.back, parts.screen);
    parts.heading = Heading(scene, objectNames.heading, parts.screen);
    // The list begins 190 units from the top, below the row of the back button and the heading.
    parts.list = ScrollList(scene, objectNames.list, objectNames.listContent, parts.screen, 190);
    parts.templates = Templates(scene, std::string(objectNames.templates), parts.screen);
    return parts;
}

// Fills the item's fields with the widgets of this one entry. The caller gets the item, and its
// card stays in the inactive holder.
CategoryListItem* BuildCategoryTemplate(Scene& scene, GameObject* holder) {
    auto* item = EntryCard<CategoryListItem>(scene, "CategoryItem", holder, 196);
    GameObject* entry = item->gameObject();

    auto badge = build::CategoryBadge(scene, "CategoryIcon", entry, 140);
    build::Place(badge.object, {0, 0.5f}, {140, 140}, {30 + 70, 0});
    item->iconImage = badge.badge;
    Text* title = Caption(scene, "CategoryTitle", entry, "", TextStyle::Button, TextAnchor::LowerLeft);
    build::Stretch(title->gameObject(), {200, 150, 24, 98});
    build::ShrinkToFit(title, theme::kFontMinimum, 52);
    title->allCaps = true;  // "Change Language" among the upper-case titles
    item->categoryText = title;
    Text* info = Caption(scene, "CategoryInfo", entry, "", TextStyle::Small, TextAnchor::UpperLeft);
    build::Stretch(info->gameObject(), {200, 150, 110, 20});
    info->color = kMutedInk;
    build::ShrinkToFit(info, theme::kFontMinimum, 38);
    item->infoText = info;
    GameObject* done = build::Icon(scene, "CategoryDone", entry, theme::kPicCheck, theme::kTeal, 84);
    build::Place(done, {1, 0.5f}, {84, 84}, {-40 - 42, 0});
    item->completedImage = done->GetComponent<Image>();
    return item;
}

UIScreenCategories* BuildCategories(Scene& scene, GameObject* parent) {
    ListScreenParts parts =
        ListScreen(scene, parent,
                   {names::kCategoriesScreen, names::kCategoriesBackButton, names::kCategoriesHeading,
                    names::kCategoriesList, names::kCategoriesListContent, "CategoryTemplates"});
    auto* categories = parts.screen->AddComponent<UIScreenCategories>();
    categories->id = std::string(UIScreenController::CategoriesScreenId);
    parts.back.button->onClick.AddListener(categories, &UIScreenCategories::OnBackClicked);
    categories->categoriesText = parts.heading;
    // New entries go under the list's content, while the template stays in its separate holder, so
    // the template takes no place in the list.
    categories->categoriesListContainer = parts.list.content;
    categories->listScroll = parts.list.scroll;
    categories->categoryListItemTemplate = BuildCategoryTemplate(scene, parts.templates);
    return categories;
}

// --- category levels ------------------------------------------------------------

LevelListItem* BuildLevelTemplate(Scene& scene, GameObject* holder) {
    auto* item = EntryCard<LevelListItem>(scene, "LevelItem", holder, 168);
    GameObject* entry = item->gameObject();
    // The card's own image is the background that the three colours below are meant for: amber for
    // an open level, cream for a completed one and the see-through shade for a locked one.
    item->background = entry->GetComponent<Image>();
    item->normalColor = theme::kAmber;
    item->completedColor = theme::kCream;
    // Locked: a see-through card with white letters and the lock, a shade apart from
    // the cream and amber ones (no fade: faded letters fall under the contrast limit).
    item->lockedColor = theme::kLockedCard;
    item->labelColor = theme::kInk;
    item->lockedLabelColor = theme::kWhite;
    item->fade = entry->AddComponent<CanvasGroup>();
    // Full opacity: a locked entry differs by its colours and its mark, not by fading. A lower
    // value would fade the whole entry through the CanvasGroup, its text included.
    item->lockedAlpha = 1.0f;

    auto badge = build::CategoryBadge(scene, "LevelIcon", entry, 112);
    build::Place(badge.object, {0, 0.5f}, {112, 112}, {30 + 56, 0});
    item->iconImage = badge.badge;
    Text* label = Caption(scene, "LevelLabel", entry, "", TextStyle::Button, TextAnchor::MiddleLeft);
    build::Stretch(label->gameObject(), {170, 150, 0, 0});
    build::ShrinkToFit(label, theme::kFontMinimum, 48);
    item->levelText = label;
    // The three marks share one spot, 40 to 120 units from the right edge. Showing more than one
    // at a time would stack them.
    item->completedImage = Mark(scene, "LevelDone", entry, theme::kPicCheck, theme::kTeal, theme::kWhite, 80);
    item->lockedImage = Mark(scene, "LevelLocked", entry, theme::kPicLock, theme::kWhite, theme::kInk, 80);
    GameObject* open = Mark(scene, "LevelOpen", entry, theme::kPicArrow, theme::kInk, theme::kAmber, 80);
    // Child 0 is the icon that Mark puts on the disc. If Mark ever adds another child before it,
    // this would turn the wrong object.
    open->GetChild(0)->transform()->SetLocalEulerAngles({0, 0, 180});  // the picture points left
    item->openImage = open;
    return item;
}

UIScreenCategoryLevels* BuildCategoryLevels(Scene& scene, GameObject* parent) {
    // Follows the same steps as BuildCategories, with the back button bound to this screen's own
    // component and the level entry as the template.
    ListScreenParts parts = ListScreen(scene, parent,
                                       {names::kCategoryLevelsScreen, names::kLevelsBackButton, names::kLevelsHeading,
                                        names::kLevelsList, names::kLevelsListContent, "LevelTemplates"});
    auto* levels = parts.screen->AddComponent<UIScreenCategoryLevels>();
    levels->id = std::string(UIScreenController::CategoryLevelsScreenId);
    parts.back.button->onClick.AddListener(levels, &UIScreenCategoryLevels::OnBackClicked);
    levels->levelsText = parts.heading;
    levels->levelListContainer = parts.list.content;
    levels->listScroll = parts.list.scroll;
    levels->levelListItemTemplate = BuildLevelTemplate(scene, parts.templates);
    return levels;
}

// --- information ----------------------------------------------------------------

UIScreenGeneralInfo* BuildGeneralInfo(Scene& scene, GameObject* parent) {
    GameObject* screen = build::ScreenObject(scene, names::kGeneralInfoScreen, parent);
    auto* info = screen->AddComponent<UIScreenGeneralInfo>();
    info->id = std::string(UIScreenController::GeneralInfosScreenId);
    // An empty and a filled star are the same picture in two colours, so a rating shows by tint
    // alone.
    info->emptyStarSprite = {std::string(theme::kPicStar), kStarEmpty};
    info->filledStarSprite = {std::string(theme::kPicStar), theme::kAmber};

    auto back = build::BackButton(scene, names::kInfoBackButton, screen);
    back.button->onClick.AddListener(info, &UIScreenGeneralInfo::OnBackClicked);
    GameObject* logo = LogoTiles(scene, "InfoLogo", screen, 92);
    build::Place(logo, {0.5f, 1}, logo->rectTransform()->sizeDelta(), {0, -250});

    GameObject* body = build::Node(scene, "InfoBody", screen);
    // The blocks are placed from the top of the body: card 0 to 590, store link 650 to 780, pro
    // link 805 to 935, social links 960 to 1090, privacy 1125 to 1245, all within its 1250.
    build::Place(body, {0.5f, 0.5f}, {kColumn, 1250}, {0, -110});

    // The rating card, or the thanks in its place once rated.
    GameObject* panel = build::Card(scene, names::kRatePanel, body, theme::kDialog, true);
    build::PlaceTop(panel, 0, 590);
    info->ratePanel = panel;
    Text* rateUs = Caption(scene, names::kRateUsText, panel, "", TextStyle::Subheading);
    build::PlaceTop(rateUs->gameObject(), 40, 130, 40);
    rateUs->fontSize = 48;
    rateUs->bestFit = true;
    rateUs->minFontSize = theme::kFontMinimum;
    rateUs->allCaps = true;
    info->rateUsText = rateUs;
    GameObject* stars = build::Node(scene, "RateStars", panel);
    build::PlaceTop(stars, 250, 140, 40);
    auto* row = stars->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 18;
    row->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the stars stay together in the middle instead of spreading over the
    // row: 5 * 136 + 4 * 18 = 752 units, which fits the 780 that the insets leave of the column's
    // width.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    for (int n = 1; n <= 5; ++n) {
        GameObject* star = build::Node(scene, names::kRateStars[n - 1], stars);
        star->rectTransform()->SetSizeDelta({136, 136});
        Image* picture = build::AddImage(star, theme::kPicStar, kStarEmpty, true);
        auto* button = star->AddComponent<Button>();
        build::StyleButton(button, picture);
        // The five stars share one handler and no star number is bound here. rateButtons keeps
        // them in row order, so index 0 is the first star; the names use the same n - 1.
        button->onClick.AddListener(info, &UIScreenGeneralInfo::RateButtonClicked);
        info->rateButtons.push_back(button);
    }
    GameObject* pointer = build::Icon(scene, names::kPointDown, panel, theme::kPicArrow, theme::kAmber, 72);
    // The pointer's centre is 206 below the card's top, so it spans 170 to 242: between the text,
    // which ends at 170, and the stars, which start at 250.
    build::Place(pointer, {0.5f, 1}, {72, 72}, {0, -206});
    pointer->transform()->SetLocalEulerAngles({0, 0, 90});  // from left to down
    info->pointDownImage = pointer;
    auto send = build::PillButton(scene, names::kSendRateButton, panel, "", ButtonStyle::Primary);
    // Anchored to the card's bottom edge, 36 above it. In a card of 590 that is 424 to 554 from
    // the top, below the stars, which end at 390.
    build::Place(send.object, {0.5f, 0}, {460, 130}, {0, 36}, {0.5f, 0});
    send.label->gameObject()->SetName(std::string(names::kSendText));
    send.button->onClick.AddListener(info, &UIScreenGeneralInfo::SendRateButtonClicked);
    info->sendRateButton = send.button;
    info->sendText = send.label;

    Text* thanks = Caption(scene, names::kThanksText, body, "", TextStyle::Heading);
    build::PlaceTop(thanks->gameObject(), 120, 300, 40);
    thanks->fontSize = 60;
    thanks->allCaps = true;
    info->thanksForRatingUsText = thanks;
    // Its box, 120 to 420 in the body, lies over the rating card, so it starts hidden while the
    // card is shown.
    thanks->gameObject()->SetActive(false);

    // The links.
    auto store = build::PillButton(scene, names::kTilvoraLinkButton, body, "TILVORA", ButtonStyle::Light);
    build::Place(store.object, {0.5f, 1}, {kColumn - 120, 130}, {0, -650}, {0.5f, 1});
    store.button->onClick.AddListener(info, &UIScreenGeneralInfo::OpenTilvoraLink);
    auto pro = build::PillButton(scene, names::kTilvoraProLinkButton, body, "TILVORA PRO", ButtonStyle::Primary);
    build::Place(pro.object, {0.5f, 1}, {kColumn - 120, 130}, {0, -805}, {0.5f, 1});
    pro.button->onClick.AddListener(info, &UIScreenGeneralInfo::OpenTilvoraProLink);
    GameObject* social = build::Node(scene, "SocialLinks", body);
    build::Place(social, {0.5f, 1}, {kColumn - 120, 130}, {0, -960}, {0.5f, 1});
    auto facebook = build::PillButton(scene, names::kFacebookButton, social, "Facebook", ButtonStyle::Secondary);
    // Two buttons of 355 with a gap of 30 make 740, the width of the row (860 - 120). Their
    // centres are therefore 177.5 + 15 = 192.5 to the left and right of the middle.
    build::Place(facebook.object, {0.5f, 1}, {355, 130}, {-(355 / 2.0f + 15), 0}, {0.5f, 1});
    facebook.button->onClick.AddListener(info, &UIScreenGeneralInfo::OpenFacebookLink);
    auto twitter = build::PillButton(scene, names::kTwitterButton, social, "Twitter", ButtonStyle::Secondary);
    build::Place(twitter.object, {0.5f, 1}, {355, 130}, {355 / 2.0f + 15, 0}, {0.5f, 1});
    twitter.button->onClick.AddListener(info, &UIScreenGeneralInfo::OpenTwitterLink);
    build::ShareTextSize(body, {facebook.label, twitter.label});
    build::ShareTextSize(store.object, {store.label, pro.label});
    auto privacy = build::PillButton(scene, names::kPrivacyPolicyButton, body, "", ButtonStyle::Secondary);
    build::Place(privacy.object, {0.5f, 1}, {kColumn - 120, 120}, {0, -1125}, {0.5f, 1});
    // Overrides the ground of the Secondary style with a fainter one, so this button stands back
    // behind the links above it.
    privacy.background->color = Color(1, 1, 1, 0.06f);
    privacy.label->gameObject()->SetName(std::string(names::kPrivacyPolicyText));
    privacy.label->fontSize = 42;
    privacy.label->color = theme::kLavender;
    privacy.button->onClick.AddListener(info, &UIScreenGeneralInfo::OnPrivacyPolicyClicked);
    info->privacyPolicyText = privacy.label;
    // Under the logo, the card and the links spread over the height a tall screen has.
    build::FillHeight(body, {panel, store.object, pro.object, social, privacy.object}, 390, 40);
    return info;
}

// --- languages ------------------------------------------------------------------

SelectLanguageButton* BuildLanguageTemplate(Scene& scene, GameObject* holder) {
    auto parts = build::PillButton(scene, "LanguageButtonTemplate", holder, "", ButtonStyle::Secondary);
    parts.object->rectTransform()->SetSizeDelta({700, 124});
    // The panel's layout group takes the height from here. The same 124 is part of kPanelHeight in
    // BuildLanguages, so the two have to change together.
    parts.object->AddComponent<LayoutElement>()->preferredHeight = 124;
    // The button's own tint does the marking, so the picture stays white.
    parts.background->color = theme::kWhite;
    parts.button->colors.normalColor = kLanguageRest;
    parts.button->colors.highlightedColor = kLanguageHover;
    // Pressed and selected share one colour, so a press already looks like the mark that follows a
    // choice.
    parts.button->colors.pressedColor = theme::kAmber;
    parts.button->colors.selectedColor = theme::kAmber;
    parts.label->fontSize = 54;
    auto* select = parts.object->AddComponent<SelectLanguageButton>();
    select->nameLabel = parts.label;
    select->labelColor = theme::kWhite;
    select->markedLabelColor = theme::kOnLight;  // the mark is amber
    parts.button->onClick.AddListener(select, &SelectLanguageButton::selectLanguage);
    GameObject* check = build::Node(scene, "SelectedMark", parts.object);
    build::Place(check, {1, 0.5f}, {76, 76}, {-30 - 38, 0});
    build::AddImage(check, theme::kPicCircle, theme::kWhite);
    build::Icon(scene, "SelectedTick", check, theme::kPicCheck, theme::kAmberDeep, 46);
    // The component gets the circle, with the tick as its child, so one switch shows or hides
    // both.
    select->selectedMark = check;
    return select;
}

UIScreenLanguages* BuildLanguages(Scene& scene, GameObject* parent) {
    GameObject* screen = build::ScreenObject(scene, names::kLanguagesScreen, parent);
    auto* languages = screen->AddComponent<UIScreenLanguages>();
    languages->id = std::string(UIScreenController::LanguagesScreenId);

    // One column, centred: it fits a 3:4 window and stays together in a 9:21 one.
    constexpr float kPanelHeight = 8 * 124 + 7 * 20;
    GameObject* column = build::Node(scene, "LanguagesColumn", screen);
    // kPanelHeight is eight buttons and seven gaps, 992 + 140 = 1132, so the column is 1432 tall:
    // logo 0 to 96, badge 140 to 260, panel from 300 to the end. A ninth button would need another
    // 144 units.
    build::Place(column, {0.5f, 0.5f}, {kColumn, 300 + kPanelHeight}, {0, 0});
    GameObject* logo = LogoTiles(scene, "LanguagesLogo", column, 96);
    build::Place(logo, {0.5f, 1}, logo->rectTransform()->sizeDelta(), {0, 0}, {0.5f, 1});
    auto globe = build::CategoryBadge(scene, "LanguagesIcon", column, 120);
    build::Place(globe.object, {0.5f, 1}, {120, 120}, {0, -140}, {0.5f, 1});
    globe.badge->color = theme::kSky;
    globe.glyph->text = "Aa";

    GameObject* panel = build::Node(scene, names::kLanguageButtons, column);
    build::Place(panel, {0.5f, 1}, {700, kPanelHeight}, {0, -300}, {0.5f, 1});
    auto* stack = panel->AddComponent<VerticalLayoutGroup>();
    // The gap is the 20 counted in kPanelHeight.
    stack->spacing = 20;
    stack->childControlWidth = true;
    stack->childControlHeight = true;
    stack->childForceExpandWidth = true;
    stack->childForceExpandHeight = false;
    build::FillHeight(column, {logo, globe.object, panel}, 60, 60, 1.15f, 100);
    auto* buttons = panel->AddComponent<LanguageButtonsPanel>();
    // The holder goes under the screen and not under the panel, so the layout group of the panel
    // does not count it among the buttons.
    buttons->selectLanguageButtonTemplate = BuildLanguageTemplate(scene, Templates(scene, "LanguageTemplates", screen));
    return languages;
}

}  // namespace

// Builds a new list of plain pointers on each call. A screen added to the struct has to be added
// here as well, or code that goes through this list will miss it.
std::vector<UIScreen*> MenuScreens::All() const {
    return {main, categories, categoryLevels, generalInfo, languages};
}

// The builders share nothing but the scene and the parent, and no screen gets a pointer to
// another. The result holds plain pointers to components on scene objects, so it must not be used
// once those objects are gone.
MenuScreens BuildMenuScreens(Scene& scene, GameObject* parent) {
    MenuScreens screens;
    screens.main = BuildMain(scene, parent);
    screens.categories = BuildCategories(scene, parent);
    screens.categoryLevels = BuildCategoryLevels(scene, parent);
    screens.generalInfo = BuildGeneralInfo(scene, parent);
    screens.languages = BuildLanguages(scene, parent);
    return screens;
}

}  // namespace tilvora
