/*
 * Polls the game manager each frame for a save notice and shows it on a panel for a set time.
 * Update picks the text and tint, then starts a routine that hides the panel; hideRoutine_ holds
 * that routine's id, with 0 meaning none is waiting.
 */
#include "screens/save_notice.h"

#include "base/text.h"
#include "core/game_manager.h"
#include "localisation/translation_manager.h"
#include "platform/scene/routine.h"

namespace tilvora {

namespace {

std::string Reason(const GameManager::SaveNotice& notice) {
    using P = GameManager::SaveProblem;
    using TM = TranslationManager;
    switch (notice.problem) {
        case P::ReadOnly: return TM::Get(TM::SAVE_REASON_READ_ONLY);
        case P::Full: return TM::Get(TM::SAVE_REASON_FULL);
        case P::FolderInTheWay: return TM::Get(TM::SAVE_REASON_FOLDER);
        case P::Unreadable: return TM::Get(TM::SAVE_REASON_UNREADABLE);
        case P::None:
        case P::Other: break;
    }
    // Problems without a text of their own put the notice's detail into the general reason.
    return Format(TM::Get(TM::SAVE_REASON_OTHER), notice.detail);
}

}  // namespace

void SaveNotice::Update() {
    if (!GameManager::Exists()) return;
    const std::optional<GameManager::SaveNotice> notice = GameManager::Instance()->TakeSaveNotice();
    if (!notice) return;
    if (text)
        text->text = notice->failing ? Format(TranslationManager::Get(TranslationManager::SAVE_FAILED), Reason(*notice))
                                     : TranslationManager::Get(TranslationManager::SAVE_WORKS_AGAIN);
    if (background) background->color = notice->failing ? failingColor : workingColor;
    if (panel) panel->SetActive(true);
    // A newer notice keeps the panel up for its own span.
    if (hideRoutine_ != 0) StopRoutine(hideRoutine_);
    Ref<GameObject> shown = panel;
    // With 4 seconds set, a second notice 3 seconds after the first cancels the old wait, and the
    // panel hides at 7 seconds instead of 4.
    hideRoutine_ = StartRoutine(Routine().WaitSeconds(seconds).Do([this, shown] {
        // Cleared as the routine ends, so the next notice does not try to stop a finished one.
        hideRoutine_ = 0;
        if (shown) shown->SetActive(false);
    }));
}

bool SaveNotice::Showing() const { return panel && panel->activeInHierarchy(); }

void SaveNotice::VisitRefs(RefVisitor& v) {
    v(panel);
    v(text);
    v(background);
}

}  // namespace tilvora
