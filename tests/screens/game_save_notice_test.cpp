// The save notice over every screen: told when saving starts to fail, quiet while it
// keeps failing, told when it works again, gone after its seconds, in the chosen
// language.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/device/files.h"
#include "screens/game_scene_fixture.h"
#include "screens/save_notice.h"

namespace tilvora {
namespace {

class SaveNoticeTest : public test::GameSceneTest {
protected:
    ~SaveNoticeTest() override { files::SetFaultHook(nullptr); }
    void FailWrites(int error) {
        files::SetFaultHook([error](files::Step step, const std::filesystem::path& path) {
            return step == files::Step::Write && path.filename() == "save.dat" ? error : 0;
        });
    }
    // Lets the writer finish and the notice hear of it.
    void Written() {
        gm().WaitForSaves();
        Frames(1);
    }
    SaveNotice& notice() { return *scene_.saveNotice; }
    std::string Shown() { return notice().Showing() ? notice().text->text : std::string("none"); }
};

TEST_F(SaveNoticeTest, ToldWhenSavingFailsAndWhenItWorksAgain) {
    Build();
    Start("Animals", 0);
    Written();
    EXPECT_EQ(Shown(), "none");

    FailWrites(ENOSPC);
    gm().AddHint();
    Written();
    EXPECT_EQ(Shown(), "Your progress cannot be saved: the device's storage is full.");
    EXPECT_EQ(notice().background->color, notice().failingColor);
    Seconds(notice().seconds + 0.1);
    EXPECT_EQ(Shown(), "none") << "it goes by itself";
    gm().AddHint();
    Written();
    EXPECT_EQ(Shown(), "none") << "not again at every failing save";

    files::SetFaultHook(nullptr);
    gm().AddHint();
    Written();
    EXPECT_EQ(Shown(), "Your progress is being saved again.");
    EXPECT_EQ(notice().background->color, notice().workingColor);
    EXPECT_EQ(CurrentScreen(), "game") << "the play goes on under it";
}

TEST_F(SaveNoticeTest, SpeaksTheChosenLanguageAndNamesOtherReasonsInTheSystemsWords) {
    Build();
    SetSelectedLanguage("de");
    FailWrites(EIO);
    gm().AddHint();
    Written();
    EXPECT_EQ(Shown(), "Dein Fortschritt kann nicht gespeichert werden: das Gerät hat abgelehnt (" +
                           std::string(std::strerror(EIO)) + ").");
}

}  // namespace
}  // namespace tilvora
