// save.dat: its exact form, loading with defaults, damaged files, and writes that
// survive the process being killed (damaged records of a readable file are in
// tests/reliability, with the other bad input).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using test::CoreTest;
using test::FreshRun;
using TS = TileState;

// Checks save.dat in both directions: text to state at start-up, and state to text after a change.
// Tests put a file in place before Boot(), or open a second FreshRun on the same folder to see
// what the next start would read. Missing keys get defaults, single bad records are mended, and a
// file that cannot be read as a whole is moved aside before a new one is written. The last test
// kills a saving process again and again and expects a loadable file each time.
const std::string& kExample = test::kExampleSave;

class SaveFileTest : public CoreTest {};

TEST_F(SaveFileTest, TheExampleFileLoadsAsItSaysAndSavesBackTheSame) {
    WriteSave(kExample);
    Boot();
    EXPECT_EQ(gm->CurrentHints(), 4);
    EXPECT_EQ(gm->ActiveCategory(), "Animals");
    EXPECT_EQ(gm->ActiveLevelIndex(), 1);
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), -1);
    EXPECT_EQ(gm->NextDailyPuzzleAt(), DateTime::MinValue());
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), 2);
    EXPECT_TRUE(gm->soundState());
    EXPECT_FALSE(gm->gameIsRated());
    EXPECT_EQ(gm->totalCompletedLevels(), 1);
    EXPECT_FALSE(gm->askedForRateGame());
    ASSERT_EQ(gm->SavedBoardStates().size(), 1u);
    // Find gives a pointer to the stored smart pointer, hence the two dereferences; the key is the
    // language followed by the board id.
    const BoardState& state = **gm->SavedBoardStates().Find("enAnimals_1");
    EXPECT_EQ(state.wordBoardId, "Animals_1");
    EXPECT_EQ(state.wordBoardSize, 3);
    EXPECT_EQ(state.nextHintIndex, 2);
    EXPECT_EQ(state.words, (std::vector<std::u16string>{u"CAT", u"DOG", u"EEL"}));
    EXPECT_EQ(state.foundWords, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(state.tileStates[0], TS::Found);
    EXPECT_EQ(state.tileStates[3], TS::UsedButNotFound);
    EXPECT_EQ(state.tileLetters[8], u'L');
    EXPECT_EQ(state.hintLettersShown, (std::vector<BoardState::HintLetter>{{1, 0}}));
    const auto* active = gm->ActiveStates().Find("en");
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->category, "Animals");
    EXPECT_EQ(active->levelIndex, 1);
    EXPECT_EQ(active->dailyPuzzleIndex, -1);
    EXPECT_TRUE(gm->IsLevelCompleted(*gm->GetCategoryInfo("Animals"), 0));

    gm->Save();
    // The match is exact, so key order, spacing and the True/False spelling are all part of the
    // format. A new or reordered key needs a new example text.
    EXPECT_EQ(ReadSave(), kExample);
}

TEST_F(SaveFileTest, AWrittenFileLoadsBackEveryField) {
    Boot();
    gm->StartLevel("Animals", 0);  // positions without a letter
    // With two words, AT and CAT, two hints reveal the first letter of each, and the index goes 0,
    // 1 and back to 0, as checked in the text below.
    gm->DisplayNextHint();
    gm->DisplayNextHint();
    Trace({0, 1});
    Settle();
    SetSelectedLanguage("de");
    gm->StartLevel("Animals", 1);
    // Only the selection changes back; the German board state stays in the list and must be
    // written along with the English one.
    SetSelectedLanguage("en");
    gm->FlipSoundState();
    const std::string written = ReadSave();
    // An unused cell's letter 0 goes into the file as a real NUL character. It is added separately
    // as '\0' because a string built from a plain literal would end there.
    EXPECT_NE(written.find(std::string(R"("tileLetters":["A","T",")") + '\0' + R"(",")"), std::string::npos);
    EXPECT_NE(written.find(R"("hintLetters":["0,0","1,0"])"), std::string::npos);
    EXPECT_NE(written.find(R"("nextHintIndex":0,"language":"en")"), std::string::npos);

    FreshRun second(dataDir());
    // Loading and producing the text again must change nothing, which covers the fields not
    // checked singly below.
    EXPECT_EQ(GameManagerTestPeer::SaveText(*second.gm), written);
    const BoardState& state = **second.gm->SavedBoardStates().Find("enAnimals_0");
    EXPECT_EQ(state.tileLetters[2], 0);
    EXPECT_EQ(state.tileStates[2], TS::NotUsed);
    EXPECT_EQ(state.tileStates[0], TS::Found);
    EXPECT_EQ(state.hintLettersShown, (std::vector<BoardState::HintLetter>{{0, 0}, {1, 0}}));
    EXPECT_EQ(state.foundWords, (std::vector<bool>{true, false}));
    EXPECT_NE(second.gm->SavedBoardStates().Find("deAnimals_1"), nullptr);
    EXPECT_FALSE(second.gm->soundState());
}

TEST_F(SaveFileTest, EmptyListsAreWrittenAsEmptyArrays) {
    Boot();
    gm->StartLevel("Animals", 0);
    const std::string written = ReadSave();
    EXPECT_NE(written.find(R"("hintLetters":[])"), std::string::npos);
    EXPECT_NE(written.find(R"("completedLevels":[])"), std::string::npos);
}

TEST_F(SaveFileTest, TheDailyDateIsWrittenAsItsDayAndReadAsMidnight) {
    Boot();
    // The half past five is there to be lost: only 20240305 is written, so the next run reads 5
    // March at 00:00.
    GameManagerTestPeer::SetNextDailyPuzzleAt(*gm, DateTime::FromParts(2024, 3, 5, 17, 30));
    gm->Save();
    EXPECT_NE(ReadSave().find(R"("NextDailyPuzzleAt":"20240305")"), std::string::npos);
    FreshRun second(dataDir());
    EXPECT_EQ(second.gm->NextDailyPuzzleAt(), DateTime::FromParts(2024, 3, 5));
}

TEST_F(SaveFileTest, AnEmptyOrUnreadableDateOpensTheDailyPuzzleNow) {
    // Empty, the wrong layout, and eight digits that name month 13 and day 40: being all digits is
    // not enough for a date.
    for (const char* date : {"", "2024-03-05", "20241340"}) {
        SCOPED_TRACE(date);
        ASSERT_TRUE(files::WriteFileAtomic(savePath(), fmt::format(R"({{"NextDailyPuzzleAt":"{}"}})", date)));
        FreshRun second(dataDir());
        // The fallback is the clock of the run that loads the file, so the puzzle is open at once.
        EXPECT_EQ(second.gm->NextDailyPuzzleAt(), second.engine.clock().Now());
    }
}

TEST_F(SaveFileTest, MissingKeysTakeTheirDefaults) {
    WriteSave(R"({"savedBoardStates":[{"wordBoardId":"Colors_0","wordBoardSize":1,"language":"en","words":["A"],)"
              R"("foundWords":[False],"tileStates":[2],"tileLetters":["A"]}]})");
    Boot();
    // A readable file without these keys gives 0, not the new player's 3 hints, 2 levels before an
    // advert and daily index -1. Only sound defaults to on.
    EXPECT_EQ(gm->CurrentHints(), 0);
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), 0);
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), 0);
    EXPECT_TRUE(gm->soundState());
    EXPECT_FALSE(gm->gameIsRated());
    EXPECT_FALSE(gm->askedForRateGame());
    EXPECT_EQ(gm->totalCompletedLevels(), 0);
    EXPECT_EQ(gm->NextDailyPuzzleAt(), engine().clock().Now());
    EXPECT_EQ((*gm->SavedBoardStates().Find("enColors_0"))->nextHintIndex, 0);
}

TEST_F(SaveFileTest, FiveSavesInOneFrameLeaveTheFifth) {
    Boot();
    // Each AddHint() asks for a save within the same frame. However these are written, the last
    // must win: 3 + 5 = 8.
    for (int i = 0; i < 5; ++i) gm->AddHint();
    EXPECT_EQ(ReadSave().rfind(R"({"currentHints":8,)", 0), 0u);
}

TEST_F(SaveFileTest, WithoutADataFolderNothingIsWritten) {
    EngineConfig config = test::CoreEngineConfig();
    // An empty path means no data folder. The engine is built by hand because the fixture's own
    // always has one.
    config.dataDir.clear();
    Engine bare(config);
    auto* manager = bare.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    // In place before the first frame, so a warning given at start and a second one from either
    // AddHint() would both be counted.
    log::Capture capture;
    bare.RunFrames(1);
    manager->AddHint();
    manager->AddHint();
    manager->WaitForSaves();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "[GameManager] No persistent data folder: progress is not saved."));
    EXPECT_EQ(capture.Count(log::Level::Warning), 1) << "said once";
}

// --- damaged files

struct DamagedFile {
    const char* name;
    // Owned text rather than a pointer, since one case is cut from the example at run time.
    std::string content;
};

class DamagedSaveTest : public CoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSaveTest, IsMovedAsideAndTheGameStartsAfresh) {
    WriteSave(GetParam().content);
    // Boot() is what reads the file, so the capture has to come first to see its error.
    log::Capture capture;
    Boot();
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_EQ(gm->CurrentHints(), 3) << "a new player's defaults";
    EXPECT_FALSE(files::FileExists(savePath()));
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad"), GetParam().content);
    gm->AddHint();
    // The new file starts from the defaults, 3 + 1 = 4, and takes nothing from the damaged one.
    EXPECT_EQ(ReadSave().rfind(R"({"currentHints":4,)", 0), 0u);
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad"), GetParam().content) << "the copy is kept";
}

// Four ways to be unreadable: half a file, no bytes at all, valid JSON that is no object, and
// bytes that are not JSON.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedFile{"CutShort", kExample.substr(0, kExample.size() / 2)},
                                           DamagedFile{"Empty", ""}, DamagedFile{"NotAnObject", "[1,2,3]"},
                                           DamagedFile{"Garbage", std::string("\x01\x02{{", 4)}),
                         [](const ::testing::TestParamInfo<DamagedFile>& p) { return std::string(p.param.name); });

TEST_F(SaveFileTest, AnEarlierMovedAsideCopyIsNotOverwritten) {
    ASSERT_TRUE(files::WriteFileAtomic(dataDir() / "save.dat.bad", "first"));
    ASSERT_TRUE(files::WriteFileAtomic(dataDir() / "save.dat.bad.1", "second"));
    WriteSave("third");
    Boot();
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad"), "first");
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad.1"), "second");
    // The first free name is taken: .bad and .bad.1 exist, so the third copy becomes .bad.2 and no
    // older one is lost.
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad.2"), "third");
}

TEST_F(SaveFileTest, TemporaryFilesOfCutShortWritesAreClearedAtStart) {
    WriteSave(R"({"currentHints":6})");
    ASSERT_TRUE(files::WriteFileAtomic(dataDir() / ".save.dat.Ab12Cd", R"({"currentHi)"));
    // Contains the same text but does not start with ".save.dat.", so the clean-up must leave it
    // alone.
    ASSERT_TRUE(files::WriteFileAtomic(dataDir() / "notes.save.dat.Ab12Cd", "kept"));
    Boot();
    EXPECT_EQ(gm->CurrentHints(), 6);
    EXPECT_FALSE(files::FileExists(dataDir() / ".save.dat.Ab12Cd"));
    EXPECT_TRUE(files::FileExists(dataDir() / "notes.save.dat.Ab12Cd"));
}

TEST_F(SaveFileTest, RevealedLettersOutsideTheirWordsAndAStrayHintIndexAreMended) {
    // Both words have two letters. "2,0" names a third word, "0,5" a sixth letter and "x" is no
    // pair, so these go; "1,1" and "0,1" stay in order. The hint index 9 is beyond two words and
    // becomes 0. Three letters, the index and the note about the copy make the 5 warnings below.
    WriteSave(R"({"savedBoardStates":[{"wordBoardId":"Colors_0","wordBoardSize":2,"nextHintIndex":9,"language":"en",)"
              R"("words":["RE","DS"],"foundWords":[False,False],"tileStates":[2,2,2,2],"tileLetters":["R","E","D","S"],)"
              R"("hintLetters":["1,1","2,0","0,5","x","0,1"]}]})");
    log::Capture capture;
    Boot();
    const BoardState& state = **gm->SavedBoardStates().Find("enColors_0");
    EXPECT_EQ(state.hintLettersShown, (std::vector<BoardState::HintLetter>{{1, 1}, {0, 1}}));
    EXPECT_EQ(state.nextHintIndex, 0);
    // One per mended thing, and one that says the original was kept.
    EXPECT_EQ(capture.Count(log::Level::Warning), 5);
    EXPECT_TRUE(test::Logged(capture, log::Level::Warning, "a copy was kept as"));
}

TEST_F(SaveFileTest, ARecordOfABoardThatIsNotShippedStaysHarmless) {
    WriteSave(R"({"activeCategory":"Planets","activeLevelIndex":3,"savedBoardStates":[{"wordBoardId":"Planets_3",)"
              R"("wordBoardSize":1,"language":"en","words":["A"],"foundWords":[False],"tileStates":[2],)"
              R"("tileLetters":["A"]}]})");
    Boot();
    // The unknown category is dropped as the current level, yet its board state stays in the list
    // and is written again by the next save.
    EXPECT_EQ(gm->ActiveCategory(), "");
    EXPECT_NE(gm->SavedBoardStates().Find("enPlanets_3"), nullptr);
    gm->AddHint();
    EXPECT_NE(ReadSave().find(R"("wordBoardId":"Planets_3")"), std::string::npos) << "kept, not lost";
}

// --- a saving process killed at random moments

TEST(SaveFileKillTest, AKilledSaverAlwaysLeavesALoadableFile) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tilvora-core-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetSelectedLanguage("en");
    // A fixed seed, so a failing run can be repeated with the same sequence of delays.
    std::mt19937 random(12345);
    int lastHints = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: its loop has no end, and only SIGKILL stops it, so
        // it cannot run on into the parent's checks.
        if (child == 0) {
            // A burst of saves of a state with several board states, until killed.
            log::SetSink([](log::Level, std::string_view) {});
            // Works on the same folder every round, so each child first loads what the last killed
            // one left behind.
            Engine engine(FreshRun::Config(dir));
            auto* gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
            if (auto config = LoadGameConfig(test::CoreFixtureDir())) ApplyGameConfig(*config, *gm);
            engine.RunFrames(1);
            gm->StartLevel("Animals", 0);
            gm->StartLevel("Animals", 1);
            gm->StartLevel("Colors", 0);
            // Two saves are asked for in each frame, so the kill may land at any step of a write
            // or between two.
            for (;;) {
                gm->AddHint();
                gm->AddHint();
                engine.RunFrame();
            }
        }
        // A loaded machine (a sanitizer build, a busy CI) can take longer than the shortest
        // delay to start the child: the kill lands inside the burst, not before it.
        for (int wait = 0; wait < 1000 && !files::FileExists(dir / "save.dat"); ++wait) ::usleep(10000);
        ::usleep(std::uniform_int_distribution<int>(2000, 60000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // True only if a signal ended the child; one that had stopped by itself would make the
        // round meaningless.
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_TRUE(files::FileExists(dir / "save.dat")) << "the first save is made right after start-up";
        // Loads the file in the parent as a normal start would, including the clearing of
        // half-written temporary files.
        FreshRun after(dir);
        EXPECT_FALSE(files::FileExists(dir / "save.dat.bad")) << "save.dat could not be read";
        // The child only adds hints, so a lower number would mean that an older state had replaced
        // a newer one.
        EXPECT_GE(after.gm->CurrentHints(), lastHints);
        // One for each level the child starts; later rounds start the same three, which replace
        // their entries instead of adding to them.
        EXPECT_EQ(after.gm->SavedBoardStates().size(), 3u);
        lastHints = after.gm->CurrentHints();
    }
    // More than the 3 of a new player, so saves from the bursts did reach the disk and the checks
    // above were not passed by the starting state alone.
    EXPECT_GT(lastHints, 3);
    // Looked at after the last FreshRun, whose start has cleared what the final kill may have
    // left.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".save.dat."))
            << entry.path() << ": a cut-short write is cleared away at the next start";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tilvora
