// The information screen: rating with stars, the thanks once rated, and the links.
#include "menu_scene.h"
#include "platform/widgets/button.h"
#include "screens/ui_screen_general_info.h"

namespace tilvora::test {
namespace {

// Opens the information screen from the main menu and checks its rating stars, the thanks that
// replace them and its links. Open brings each test to the screen; the tests then click objects by
// name and read the result from the screen's fields, from Find, which gives null for parts not on
// show, and from the list of opened addresses. A rating is chosen with a star and takes effect
// only when it is sent.
class InfoScreenTest : public MenuTest {
protected:
    UIScreenGeneralInfo* Info() { return engine().scene().FindObjectOfType<UIScreenGeneralInfo>(); }
    // Returns void because ASSERT_EQ can only be used in a function that does.
    void Open() {
        Boot("en");
        Click("AboutButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "general_info");
    }
    // Tells a filled star by its colour alone, so the count holds only while filled and empty
    // stars differ in colour.
    int FilledStars() {
        int filled = 0;
        for (const auto& star : Info()->rateButtons)
            if (static_cast<Image*>(star->targetGraphic.get())->color == Info()->filledStarSprite.color) ++filled;
        return filled;
    }
    const std::vector<std::string>& Opened() { return engine().application().openedUrls(); }
};

TEST_F(InfoScreenTest, FirstVisitShowsFiveEmptyStarsAndNoSend) {
    Open();
    EXPECT_EQ(Info()->rateButtons.size(), 5u);
    EXPECT_EQ(FilledStars(), 0);
    EXPECT_FALSE(Info()->sendRateButton->interactable());
    EXPECT_NE(Find("PointDown"), nullptr);
    EXPECT_EQ(Find("ThanksText"), nullptr);
    EXPECT_EQ(TextOf("RateUsText"), "Please Rate Us");
}

TEST_F(InfoScreenTest, AStarFillsUpToItselfAndAnotherChangesTheChoice) {
    Open();
    // The stars are named by their number, counted from one, and rateIndex uses the same count.
    Click("3");
    EXPECT_EQ(Info()->rateIndex, 3);
    EXPECT_EQ(FilledStars(), 3);
    EXPECT_TRUE(Info()->sendRateButton->interactable());
    EXPECT_EQ(Find("PointDown"), nullptr);
    // Choosing a lower star must empty the ones above it: stars 2 and 3 go out and only the first
    // stays filled.
    Click("1");
    EXPECT_EQ(FilledStars(), 1);
    EXPECT_TRUE(Info()->sendRateButton->interactable());
}

struct SendCase {
    // Serves both as the name of the object to click and as the end of the test's name, as in
    // Star4.
    const char* star;
    bool opensStore;
};

class SendRating : public InfoScreenTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendRating, RecordsTheRatingAndOpensTheStoreOnlyForFourOrMore) {
    Open();
    Click(GetParam().star);
    Click("SendRateButton");
    EXPECT_TRUE(gm()->gameIsRated());
    EXPECT_EQ(Find("RatePanel"), nullptr);
    EXPECT_EQ(TextOf("ThanksText"), "Thanks For\nRating Us");
    if (GetParam().opensStore) {
        EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.org/store/tilvora"});
    } else {
        EXPECT_TRUE(Opened().empty());
    }
}

// 3 and 4 are the values on either side of the store's threshold; 1 and 5 are the ends of the
// scale.
INSTANTIATE_TEST_SUITE_P(Stars, SendRating,
                         ::testing::Values(SendCase{"1", false}, SendCase{"3", false}, SendCase{"4", true},
                                           SendCase{"5", true}),
                         [](const auto& param_info) { return std::string("Star") + param_info.param.star; });

TEST_F(InfoScreenTest, OnceRatedEveryVisitShowsOnlyTheThanks) {
    Open();
    Click("2");
    Click("SendRateButton");
    // Leaves and comes back, so the thanks must come from the remembered rating and not from the
    // state left by the click on send.
    Click("InfoBackButton");
    Settle();
    Click("AboutButton");
    Settle();
    EXPECT_EQ(Find("RatePanel"), nullptr);
    EXPECT_NE(Find("ThanksText"), nullptr);
}

TEST_F(InfoScreenTest, TheLinksOpenTheirAddresses) {
    Open();
    // Clicked in the order of the expected list, since the opened addresses are compared as a
    // sequence.
    for (const char* name :
         {"TilvoraLinkButton", "TilvoraProLinkButton", "FacebookButton", "TwitterButton", "PrivacyPolicyButton"})
        Click(name);
    EXPECT_EQ(Opened(), (std::vector<std::string>{
                            "https://example.org/store/tilvora", "https://example.org/store/tilvora-pro",
                            "https://example.org/facebook/tilvora", "https://example.org/twitter/tilvora",
                            "https://example.org/privacy"}));
    EXPECT_EQ(CurrentScreen(), "general_info");
}

}  // namespace
}  // namespace tilvora::test
