#pragma once
// One button of the language screen. It shows a language's own name and marks the
// selected language by swapping the button's normal and pressed colours, so the
// marked button rests in the pressed colour. A press unmarks every language button,
// marks this one and hands the code to the screen controller.
//
//   auto* b = copy->GetComponent<SelectLanguageButton>();
//   b->Setup(LangWithAbbr("German", "Deutsche", "de"));   // marks itself when "de" is selected
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// The template is built by BuildMenuScreens (src/game/menu_screens.cpp,
// BuildLanguageTemplate); the language panel copies it.
#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace tilvora {

struct LangWithAbbr {
    std::string langName;     // the platform's name of the system language
    std::string displayName;  // the language's own name, shown on its button
    std::string abbr;         // the language code

    LangWithAbbr() = default;
    LangWithAbbr(std::string langName_, std::string displayName_, std::string abbr_)
        : langName(std::move(langName_)), displayName(std::move(displayName_)), abbr(std::move(abbr_)) {}
};

class SelectLanguageButton final : public Component {
    TILVORA_COMPONENT(SelectLanguageButton)

public:
    Ref<Text> nameLabel;
    LangWithAbbr langWithAbbr;
    Color highLightedColor{1, 1, 1, 1};
    Color normalColor{1, 1, 1, 1};
    // The label's colour when unmarked, and on the marked (pressed-colour) button.
    Color labelColor{1, 1, 1, 1};
    Color markedLabelColor{1, 1, 1, 1};
    // The check shown while this language is marked (optional): the colours alone are
    // easy to miss on a small phone.
    Ref<GameObject> selectedMark;

    // Fills the button from a row of the supported languages. The object becomes
    // <displayName>, the check Selected_<abbr>, so scripts can name them.
    void Setup(const LangWithAbbr& row);
    // Mark as the selected language / unmark.
    void SetButtonColor();
    void ResetButtonColor();
    // Bound to the button.
    void selectLanguage();

    bool Marked() const { return marked_; }

    void VisitRefs(RefVisitor& v) override {
        v(nameLabel);
        v(selectedMark);
    }

private:
    Button* button() const { return GetComponent<Button>(); }
    bool marked_ = false;
};

}  // namespace tilvora
