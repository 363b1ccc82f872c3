#include "screens/select_language_button.h"

#include "localisation/selected_language.h"
#include "platform/scene/scene.h"
#include "screens/scene_names.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

void SelectLanguageButton::Setup(const LangWithAbbr& row) {
    if (nameLabel) {
        nameLabel->text = row.displayName;
        nameLabel->caseLanguage = row.abbr;  // a language's name is cased by its own rules
    }
    langWithAbbr = row;
    gameObject()->SetName(row.displayName);
    if (selectedMark) {
        selectedMark->SetName(names::Named(names::kSelectedMark, row.abbr));
        selectedMark->SetActive(false);
    }
    if (Button* b = button()) {
        normalColor = b->colors.normalColor;
        highLightedColor = b->colors.pressedColor;
    }
    if (SelectedLanguage() == row.abbr) SetButtonColor();
}

namespace {

// The button shows its state colour only when its state changes; a resting button
// takes the swapped colour at once (without a fade, so the first frame is right).
void ShowRestingColour(Button* b) {
    if (b->currentState() != Selectable::State::Normal) return;
    if (Graphic* g = b->targetGraphic.get())
        g->CrossFadeColor(b->colors.normalColor * b->colors.colorMultiplier, 0, /*instant=*/true);
}

}  // namespace

void SelectLanguageButton::SetButtonColor() {
    if (Button* b = button()) {
        b->colors.normalColor = highLightedColor;
        b->colors.pressedColor = normalColor;
        ShowRestingColour(b);
    }
    if (selectedMark) selectedMark->SetActive(true);
    if (nameLabel) nameLabel->color = markedLabelColor;
    marked_ = true;
}

void SelectLanguageButton::ResetButtonColor() {
    if (Button* b = button()) {
        b->colors.normalColor = normalColor;
        b->colors.pressedColor = highLightedColor;
        ShowRestingColour(b);
    }
    if (selectedMark) selectedMark->SetActive(false);
    if (nameLabel) nameLabel->color = labelColor;
    marked_ = false;
}

void SelectLanguageButton::selectLanguage() {
    // The buttons in the scene, not the inactive template they were copied from: it
    // never went through Setup, so a reset would give it colours it never had.
    for (SelectLanguageButton* other : scene().FindObjectsOfType<SelectLanguageButton>()) other->ResetButtonColor();
    SetButtonColor();
    if (UIScreenController::Exists())
        UIScreenController::Instance()->selectLanguageButtonClicked(langWithAbbr.abbr);
}

}  // namespace tilvora
