// Keeping the player's progress through damaged files and failing devices: the previous
// generation save.dat.prev, copies of damaged files, bytes other tools leave, read
// errors, a huge file, a symbolic link, and dates from a clock that was far wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using test::CoreTest;
using test::Logged;

// A run of the game on a data folder (an engine with a configured game manager, past
// its creation hook) that keeps what it logged.
struct GameRun {
    // The manager is configured before the first frame runs, and tests read the loaded state as
    // soon as the constructor returns. Files and a fault hook meant to affect loading must
    // therefore be in place beforehand. The opening-time cases count from the default clock.
    explicit GameRun(const fs::path& dataDir, DateTime start = DateTime::FromParts(2024, 3, 5, 17, 30))
        : engine(Config(dataDir, start)) {
        gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
        if (auto config = LoadGameConfig(test::CoreFixtureDir())) ApplyGameConfig(*config, *gm);
        engine.RunFrames(1);
    }
    // The body runs before the members are destroyed, so gm still points into a live engine.
    // Waiting here means a save queued in this run is finished before the test reads the folder or
    // starts another run on it.
    ~GameRun() { gm->WaitForSaves(); }
    static EngineConfig Config(const fs::path& dataDir, DateTime start) {
        EngineConfig config = test::CoreEngineConfig(start);
        config.dataDir = dataDir;
        return config;
    }
    // The member's own name hides the using-declaration inside this struct, so the helper has to
    // be called with its namespace.
    bool Logged(log::Level level, std::string_view part) const { return test::Logged(capture, level, part); }

    // Being first also means it is built before the engine, so it is already there for what is
    // logged while the save file loads, which is what most tests here look for.
    log::Capture capture;  // first: it outlives the engine's last words
    Engine engine;
    GameManager* gm = nullptr;
};

// A temporary data folder with the example file loaded once (so it is the previous
// generation) and then a hint more saved: save.dat is one step ahead of save.dat.prev.
class SaveRecoveryTest : public ::testing::Test {
protected:
    // The folder's name is the same for each test in a process, so whatever an earlier test left
    // is cleared first. Removing a folder that does not exist is no error.
    SaveRecoveryTest() {
        SetSelectedLanguage("en");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~SaveRecoveryTest() override {
        // A failed ASSERT returns from a test early and can leave its fault hook set. Clearing it
        // first keeps the injected errors out of the tests that follow. The error_code overloads
        // below report failures without throwing, as an exception leaving a destructor would end
        // the program.
        files::SetFaultHook(nullptr);
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }
    fs::path save() const { return dir_ / "save.dat"; }
    fs::path prev() const { return dir_ / "save.dat.prev"; }
    fs::path bad() const { return dir_ / "save.dat.bad"; }
    // ASSERT_TRUE returns from this helper alone: a failed write marks the test as failed, but the
    // test's body carries on.
    void Write(const fs::path& path, const std::string& text) { ASSERT_TRUE(files::WriteFileAtomic(path, text)); }
    std::string Read(const fs::path& path) { return files::ReadFile(path).value_or("<none>"); }

    // save.dat.prev holds the example; save.dat the example with 5 hints.
    void TwoGenerations() {
        // Loading the example makes it the previous generation, and the hint then takes save.dat
        // from 4 hints to 5. The run's destructor waits for that save, so both files are on disk
        // when this returns.
        Write(save(), test::kExampleSave);
        GameRun first(dir_);
        first.gm->AddHint();
    }
    // The count of 4 hints is what tells the two generations apart: a run that had loaded the
    // newer file of TwoGenerations() would show 5.
    static void ExpectTheExample(GameManager& gm) {
        EXPECT_EQ(gm.CurrentHints(), 4);
        EXPECT_TRUE(gm.CompletedLevels().Contains("enAnimals_0"));
        EXPECT_NE(gm.SavedBoardStates().Find("enAnimals_1"), nullptr);
        EXPECT_EQ(gm.totalCompletedLevels(), 1);
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path dir_ = fs::temp_directory_path() / ("tilvora-recovery-" + std::to_string(::getpid()));
};

// --- the previous generation

TEST_F(SaveRecoveryTest, ACleanLoadKeepsTheFileAsThePreviousGenerationWhichSavesNeverRewrite) {
    Write(save(), test::kExampleSave);
    {
        GameRun run(dir());
        EXPECT_EQ(Read(prev()), test::kExampleSave);
        // Sharing one file between two names works because a save puts a new file in place of
        // save.dat. Writing into the existing file would change the previous generation along with
        // it.
        EXPECT_TRUE(fs::equivalent(save(), prev())) << "a second name of the file that loaded, not a copy";
        run.gm->AddHint();
        run.gm->WaitForSaves();
        EXPECT_EQ(Read(prev()), test::kExampleSave) << "saves replace save.dat, not its previous generation";
        EXPECT_NE(Read(save()), test::kExampleSave);
    }
    // The first run has ended with its scope, so this one loads the finished file with 4 + 1 = 5
    // hints, and that load moves the previous generation forward.
    GameRun second(dir());
    EXPECT_EQ(second.gm->CurrentHints(), 5);
    EXPECT_EQ(Read(prev()), Read(save())) << "the newer file is the previous generation now";
}

TEST_F(SaveRecoveryTest, EveryCutShortSaveStartsThePlayerAtThePreviousGoodState) {
    TwoGenerations();
    const std::string newer = Read(save());
    // The cuts are 0, 7, 14 and so on, starting with an empty file. The bound is strict, so the
    // complete text is never among them.
    for (std::size_t length = 0; length < newer.size(); length += 7) {
        SCOPED_TRACE(length);
        // Without this, the copy kept in the lap before could satisfy the check on save.dat.bad.
        fs::remove(bad());
        Write(save(), newer.substr(0, length));
        GameRun run(dir());
        ExpectTheExample(*run.gm);
        EXPECT_EQ(Read(bad()), newer.substr(0, length)) << "the cut file is kept";
        EXPECT_TRUE(run.Logged(log::Level::Warning, "the game loaded the previous generation"));
        // A load that falls back must not advance the previous generation, or the next lap would
        // have no good state to return to.
        EXPECT_EQ(Read(prev()), test::kExampleSave);
    }
}

TEST_F(SaveRecoveryTest, WithoutASaveFileThePreviousGenerationLoads) {
    TwoGenerations();
    fs::remove(save());
    GameRun run(dir());
    ExpectTheExample(*run.gm);
}

// --- files that parse but are not as the game writes them

struct Damage {
    // One way to damage the example: the first occurrence of from is replaced by to, which may be
    // longer, shorter or empty. The name becomes part of the test's name.
    const char* name;
    std::string from;
    std::string to;
};

class DamagedMembersTest : public SaveRecoveryTest, public ::testing::WithParamInterface<Damage> {
protected:
    std::string Damaged() {
        std::string text = test::kExampleSave;
        const std::size_t at = text.find(GetParam().from);
        // This is an EXPECT because ASSERT macros need a function that returns void. If the text
        // is not found, replace() throws out_of_range on npos, so the test cannot go on with an
        // undamaged file.
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, GetParam().from.size(), GetParam().to);
    }
};

TEST_P(DamagedMembersTest, WithAPreviousGenerationLoadThatAndKeepTheOriginal) {
    TwoGenerations();
    const std::string damaged = Damaged();
    Write(save(), damaged);
    GameRun run(dir());
    ExpectTheExample(*run.gm);
    EXPECT_EQ(Read(bad()), damaged);
    EXPECT_TRUE(run.Logged(log::Level::Warning, "is damaged"));
}

TEST_P(DamagedMembersTest, WithoutOneKeepACopyBeforeAnythingOverwritesIt) {
    const std::string damaged = Damaged();
    Write(save(), damaged);
    {
        GameRun run(dir());
        // The copy must exist right after loading, before the hint below causes a save that
        // replaces the damaged original. The closing scope waits for that save, so the last check
        // sees the folder after it.
        EXPECT_EQ(Read(bad()), damaged);
        EXPECT_TRUE(run.Logged(log::Level::Warning, "a copy was kept as"));
        EXPECT_FALSE(fs::exists(prev())) << "a damaged file is no good generation";
        run.gm->AddHint();
    }
    EXPECT_EQ(Read(bad()), damaged) << "the copy outlives the next save";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMembersTest,
    ::testing::Values(Damage{"RenamedKey", R"("completedLevels")", R"("completedLevelz")"},
                      Damage{"DuplicateKeyWithAnEmptyList", R"("completedLevels":["enAnimals_0"])",
                             R"("completedLevels":["enAnimals_0"],"completedLevels":[])"},
                      Damage{"MissingMember", R"("currentHints":4,)", ""},
                      Damage{"MalformedBool", R"("SoundState":True)", R"("SoundState":Trxe)"},
                      Damage{"MalformedNumber", R"("currentHints":4)", R"("currentHints":4x)"},
                      Damage{"ListInsteadOfText", R"("activeCategory":"Animals")", R"("activeCategory":["Animals"])"},
                      Damage{"RecordKeyRenamed", R"("tileStates")", R"("tileStatez")"},
                      Damage{"RecordListed twice", R"("savedBoardStates":[{)",
                             R"("savedBoardStates":[{"wordBoardId":"Animals_1","wordBoardSize":1,"nextHintIndex":0,)"
                             R"("language":"en","words":["C"],"foundWords":[False],"tileStates":[2],)"
                             R"("tileLetters":["C"],"hintLetters":[]},{)"}),
    [](const ::testing::TestParamInfo<Damage>& p) {
        std::string name = p.param.name;
        // GoogleTest accepts no spaces in parameter names, so "RecordListed twice" becomes
        // "RecordListed_twice".
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(SaveRecoveryTest, AFileThatLostCompletedLevelsOfThePreviousGenerationIsDamaged) {
    TwoGenerations();
    std::string lost = Read(save());
    const std::size_t at = lost.find(R"("enAnimals_0")");
    ASSERT_NE(at, std::string::npos);
    // The 13 characters are the 11 of the key and its two quotes. The result is still well-formed
    // JSON with a plausible list, so the loss shows only in comparison with the previous
    // generation, which has enAnimals_0.
    lost.replace(at, 13, R"("enAnimalr_0")");  // one byte flipped inside a level key
    Write(save(), lost);
    GameRun run(dir());
    ExpectTheExample(*run.gm);
    EXPECT_EQ(Read(bad()), lost);
}

// --- bytes other tools leave

TEST_F(SaveRecoveryTest, AByteOrderMarkAndZeroBytesOrWhiteSpaceAfterTheEndAreReadPast) {
    // The zero bytes come from the count-and-character constructor, because a string literal
    // converted to std::string would end at its first zero.
    const std::string cases[] = {"\xEF\xBB\xBF" + test::kExampleSave, test::kExampleSave + std::string(3, '\0'),
                                 test::kExampleSave + "\r\n", test::kExampleSave + " \n" + std::string(2, '\0'),
                                 "\xEF\xBB\xBF" + test::kExampleSave + "\n"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        // With no previous generation to fall back on, the example's progress can only have come
        // from save.dat itself.
        fs::remove(prev());
        Write(save(), text);
        GameRun run(dir());
        ExpectTheExample(*run.gm);
        EXPECT_TRUE(run.Logged(log::Level::Warning, "read past"));
        EXPECT_FALSE(fs::exists(bad()));
        EXPECT_EQ(GameManagerTestPeer::SaveText(*run.gm), test::kExampleSave) << "written back in the game's form";
    }
}

// --- the system refuses to read

TEST_F(SaveRecoveryTest, AReadErrorLeavesTheFileAloneAndSavesNothingThatRun) {
    // The two errors strike at different steps: EACCES when the file is opened, EIO when an opened
    // file is read. Both must be treated as a file that may be whole, not as a damaged one.
    for (int error : {EACCES, EIO}) {
        SCOPED_TRACE(error);
        fs::remove(prev());
        Write(save(), test::kExampleSave);
        const files::Step failing = error == EACCES ? files::Step::OpenForReading : files::Step::Read;
        // The hook returns the error to inject, or 0 to let the step proceed. It captures the
        // lap's variables by reference, so it must be cleared before the lap ends.
        files::SetFaultHook([&](files::Step step, const fs::path& path) {
            return step == failing && path.filename() == "save.dat" ? error : 0;
        });
        GameRun run(dir());
        // Clearing the hook here shows that the missing save is the game's own decision for the
        // rest of the run, not another injected error. Read() below also needs the file to be
        // readable again.
        files::SetFaultHook(nullptr);
        EXPECT_TRUE(run.Logged(log::Level::Error, "nothing is saved this run"));
        EXPECT_TRUE(run.gm->SavingFails());
        const auto notice = run.gm->TakeSaveNotice();
        ASSERT_TRUE(notice.has_value()) << "the player is told";
        EXPECT_TRUE(notice->failing);
        EXPECT_EQ(notice->problem, GameManager::SaveProblem::Unreadable);
        run.gm->AddHint();
        run.gm->WaitForSaves();
        EXPECT_EQ(Read(save()), test::kExampleSave) << "left where it is, as it is";
        EXPECT_FALSE(fs::exists(bad()));
    }
}

TEST_F(SaveRecoveryTest, AReadErrorWithAPreviousGenerationShowsThatProgress) {
    TwoGenerations();
    const std::string newer = Read(save());
    // The name has to match exactly, so save.dat.prev stays readable and can supply the progress
    // shown.
    files::SetFaultHook([](files::Step step, const fs::path& path) {
        return step == files::Step::OpenForReading && path.filename() == "save.dat" ? EACCES : 0;
    });
    GameRun run(dir());
    files::SetFaultHook(nullptr);
    ExpectTheExample(*run.gm);
    run.gm->AddHint();
    run.gm->WaitForSaves();
    EXPECT_EQ(Read(save()), newer) << "not replaced by the older progress";
}

// --- a file beyond any player's

TEST_F(SaveRecoveryTest, ASaveFileAbove64MiBIsRefusedUnreadAndKept) {
    TwoGenerations();
    // It would parse: white space in front of the example.
    Write(save(), std::string((64u << 20) + 1, ' ') + test::kExampleSave);
    // The padding alone is 67,108,864 + 1 bytes, one more than 64 MiB. Comparing sizes is enough
    // to show that the whole file was kept.
    const auto size = fs::file_size(save());
    GameRun run(dir());
    EXPECT_TRUE(run.Logged(log::Level::Error, "larger than any save file"));
    ExpectTheExample(*run.gm);
    EXPECT_EQ(fs::file_size(bad()), size);
}

// --- a symbolic link in place of save.dat

TEST_F(SaveRecoveryTest, ALinkedSaveFileIsReadReplacedByARegularFileAndNamedInAWarning) {
    const fs::path target = dir() / "elsewhere.json";
    Write(target, test::kExampleSave);
    fs::create_symlink(target, save());
    GameRun run(dir());
    EXPECT_TRUE(run.Logged(log::Level::Warning, save().string() + " is a symbolic link to " + target.string()));
    ExpectTheExample(*run.gm);
    run.gm->AddHint();
    run.gm->WaitForSaves();
    // Both checks are needed, since is_regular_file follows links and would also accept a link to
    // a regular file.
    EXPECT_FALSE(fs::is_symlink(save()));
    EXPECT_TRUE(fs::is_regular_file(save()));
    EXPECT_EQ(Read(target), test::kExampleSave) << "the link's target is never written";
}

// --- dates

TEST_F(SaveRecoveryTest, AnOpeningTimeMoreThanSevenDaysAheadCountsAsTheNextMidnight) {
    // The clock reads 2024-03-05 17:30.
    struct Case {
        const char* stored;
        DateTime loaded;
    };
    // Seven days from the clock end on 12 March at 17:30. Midnight on 12 March is 6 days and 6.5
    // hours ahead and is kept; midnight on 13 March lies past the limit and becomes 6 March, the
    // next midnight.
    const Case cases[] = {
        {"21000101", DateTime::FromParts(2024, 3, 6)},      // a clock set to 2100 for one completion
        {"20240313", DateTime::FromParts(2024, 3, 6)},      // 7 days and 6.5 hours ahead
        {"20240312", DateTime::FromParts(2024, 3, 12)},     // within seven days: kept
        {"20240307", DateTime::FromParts(2024, 3, 7)},      // a clock set back two days: closed until then
        {"20240301", DateTime::FromParts(2024, 3, 1)},      // past: open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string text = test::kExampleSave;
        // Both dates have eight digits, so nothing else in the file changes. The example must
        // contain this date, as replace() throws if find() returns npos.
        text.replace(text.find("00010101"), 8, c.stored);
        Write(save(), text);
        GameRun run(dir());
        EXPECT_EQ(run.gm->NextDailyPuzzleAt(), c.loaded);
    }
}

class LastDayTest : public CoreTest {
protected:
    // The midnight after this day falls in the year 10000, which does not fit the eight-digit form
    // of stored dates.
    LastDayTest() : CoreTest(DateTime::FromParts(9999, 12, 31, 12, 0)) {}
};

TEST_F(LastDayTest, ADailyPuzzleCompletedOnTheCalendarsLastDayStoresADateTheReaderTakes) {
    Boot();
    gm->StartDailyPuzzle();
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    // The first row spells out its type because the list's element type is deduced from it; the
    // other rows are then converted to it.
    for (const std::vector<int>& row : {std::vector<int>{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}) {
        Trace(row);
        Frames(40);
    }
    Frames(150);
    EXPECT_NE(ReadSave().find(R"("NextDailyPuzzleAt":"99991231")"), std::string::npos) << ReadSave();
    // The second run uses the same last-day clock. The stored date means midnight, twelve hours
    // before that noon, so it is read back unchanged and not as a date too far ahead.
    GameRun second(dataDir(), DateTime::FromParts(9999, 12, 31, 12, 0));
    EXPECT_FALSE(second.Logged(log::Level::Warning, "is not a date"));
    EXPECT_EQ(second.gm->NextDailyPuzzleAt(), DateTime::FromParts(9999, 12, 31));
}

}  // namespace
}  // namespace tilvora

namespace tilvora {
namespace {

// --- saves that fail

TEST_F(SaveRecoveryTest, AFailingSaveIsToldOnceKeptTryingAndToldWhenItWorksAgain) {
    Write(save(), test::kExampleSave);
    GameRun run(dir());
    // The order matters: the hint queues a save, the wait lets the background write finish, and
    // the frame then runs with its outcome known, before the test asks for a notice.
    auto saveAndFrame = [&] {
        run.gm->AddHint();
        run.gm->WaitForSaves();
        run.engine.RunFrames(1);
    };
    ASSERT_FALSE(run.gm->TakeSaveNotice().has_value()) << "nothing to tell after a clean load";

    // Writing save.dat fails as on a full disk until the hook is cleared; other files and steps
    // are untouched.
    files::SetFaultHook([](files::Step step, const fs::path& path) {
        return step == files::Step::Write && path.filename() == "save.dat" ? ENOSPC : 0;
    });
    saveAndFrame();
    auto notice = run.gm->TakeSaveNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->failing);
    EXPECT_EQ(notice->problem, GameManager::SaveProblem::Full);
    EXPECT_TRUE(run.gm->SavingFails());
    saveAndFrame();
    EXPECT_FALSE(run.gm->TakeSaveNotice().has_value()) << "told once, not at every save";
    EXPECT_EQ(Read(save()), test::kExampleSave) << "the old file is whole";

    files::SetFaultHook(nullptr);
    saveAndFrame();
    notice = run.gm->TakeSaveNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_FALSE(notice->failing) << "it works again";
    EXPECT_FALSE(run.gm->SavingFails());
    // Three hints were added to the example's 4, two of them while saving failed. The count in
    // memory kept growing, so the save that works carries all three.
    EXPECT_EQ(run.gm->CurrentHints(), 7);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(Read(save()).rfind(R"({"currentHints":7,)", 0), 0u) << "the retry wrote the latest state";
}

TEST_F(SaveRecoveryTest, FailuresNameTheirReason) {
    struct Case {
        const char* name;
        int error;  // injected at the temporary file's creation; 0: a folder named save.dat
        GameManager::SaveProblem problem;
    };
    const Case cases[] = {
        {"read-only folder", EROFS, GameManager::SaveProblem::ReadOnly},
        {"no permission", EACCES, GameManager::SaveProblem::ReadOnly},
        {"disk full", ENOSPC, GameManager::SaveProblem::Full},
        {"save.dat is a folder", 0, GameManager::SaveProblem::FolderInTheWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(save());
        fs::remove_all(prev());
        // The folder is given content so that it cannot be replaced or removed as an empty one.
        // This case has to stay last, because the check after the loop looks for the content and
        // each lap begins by clearing save.dat.
        if (c.error == 0) fs::create_directories(save() / "inside");
        const int error = c.error;
        // The path is ignored, so creating any temporary file fails with the case's error. In the
        // folder case the hook returns 0 and the folder itself is what makes the save fail.
        files::SetFaultHook([error](files::Step step, const fs::path&) {
            return step == files::Step::CreateTemporary ? error : 0;
        });
        GameRun run(dir());
        run.gm->AddHint();
        run.gm->WaitForSaves();
        run.engine.RunFrames(1);
        // The hook is cleared before the ASSERT below, which may leave the test early.
        files::SetFaultHook(nullptr);
        const auto notice = run.gm->TakeSaveNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->problem, c.problem);
        EXPECT_FALSE(notice->detail.empty());
    }
    EXPECT_TRUE(fs::exists(save() / "inside")) << "a folder in the way is left alone";
}

}  // namespace
}  // namespace tilvora
