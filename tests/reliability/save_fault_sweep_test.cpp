// Every kind of bad input and device fault against save.dat, many of each: byte flips,
// cuts, repeated keys, bytes other tools leave, refused reads, refused and failing
// writes, a folder or a link in place of the file, a huge file, dates from a wrong
// clock. The data folder holds the previous generation (save.dat.prev, the example
// file: one completed level) and save.dat one step ahead (a second completed level,
// one more hint). After each case the game must hold at least the previous generation,
// and the newer progress too unless the game itself keeps a copy of the file that held
// it. The table it prints is the one in docs/reliability.md.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

std::string Newer() {
    std::string text = test::kExampleSave;
    auto replace = [&](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace(R"("currentHints":4)", R"("currentHints":5)");
    replace(R"("totalCompletedLevels":1)", R"("totalCompletedLevels":2)");
    replace(R"(["enAnimals_0"])", R"(["enAnimals_0","enColors_0"])");
    return text;
}

// What the player has after a case.
enum class Kept {
    Newer,               // everything of save.dat, as written
    NewerValueChanged,   // every level of save.dat; a number or text read as the damage left it
    Previous,            // the previous generation, and save.dat kept as .bad by the game
    OnlyPrevious,        // the previous generation, the only progress left on disk
    Unsaved,             // the newer progress in play and left untouched on disk; nothing saved this run
    Lost,                // progress gone with no copy the game brings back
};

const char* Describe(Kept k) {
    switch (k) {
        case Kept::Newer: return "all of save.dat";
        case Kept::NewerValueChanged: return "every level of save.dat; the changed value as read";
        case Kept::Previous: return "the previous generation (save.dat.prev); the damaged file kept as save.dat.bad";
        case Kept::OnlyPrevious: return "the previous generation, the only progress on disk";
        case Kept::Unsaved:
            return "that run the previous generation, nothing saved, the player told; save.dat untouched, all of it at "
                   "the next start";
        case Kept::Lost: return "LOST";
    }
    return "?";
}

struct Case {
    std::string save;                                    // save.dat's bytes (unless `prepare` makes it)
    std::function<void(const fs::path& dir)> prepare;    // instead of writing `save`
    files::FaultHook hook;                               // faults during the run
    bool newerOnDisk = true;                             // false: `prepare` leaves no newer file
};

class SaveFaultSweep : public ::testing::Test {
protected:
    SaveFaultSweep() { SetSelectedLanguage("en"); }
    ~SaveFaultSweep() override {
        files::SetFaultHook(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    Kept Play(const Case& c) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_);
        files::WriteFileAtomic(dir_ / "save.dat.prev", test::kExampleSave);
        if (c.prepare)
            c.prepare(dir_);
        else
            files::WriteFileAtomic(dir_ / "save.dat", c.save);
        files::SetFaultHook(c.hook);
        Kept kept = Kept::Lost;
        {
            log::Capture quiet;
            test::FreshRun run(dir_);
            GameManager& gm = *run.gm;
            const bool newer = gm.CompletedLevels().Contains("enColors_0");
            const bool previous = gm.CompletedLevels().Contains("enAnimals_0") &&
                                  gm.SavedBoardStates().Find("enAnimals_1") != nullptr;
            const bool copy = fs::exists(dir_ / "save.dat.bad");
            if (newer && previous) {
                kept = GameManagerTestPeer::SaveText(gm) == Newer() ? Kept::Newer : Kept::NewerValueChanged;
            } else if (previous && copy) {
                kept = Kept::Previous;
            } else if (previous && !c.newerOnDisk) {
                kept = Kept::OnlyPrevious;
            } else if (previous && gm.SavingFails()) {
                // Saving is off: what was on disk must still be there after a change.
                gm.AddHint();
                gm.WaitForSaves();
                kept = files::ReadFile(dir_ / "save.dat") == c.save ? Kept::Unsaved : Kept::Lost;
            }
            gm.AddHint();  // a change of progress, with the run's faults
        }
        files::SetFaultHook(nullptr);
        // Whatever the faults did, the progress the player saw is the least the next start finds.
        if (kept != Kept::Lost) {
            log::Capture quiet;
            test::FreshRun next(dir_);
            if (!next.gm->CompletedLevels().Contains("enAnimals_0")) kept = Kept::Lost;
            if ((kept == Kept::Newer || kept == Kept::NewerValueChanged || kept == Kept::Unsaved) &&
                !next.gm->CompletedLevels().Contains("enColors_0"))
                kept = Kept::Lost;
        }
        return kept;
    }

    void Sweep(const std::string& kind, const std::vector<Case>& cases) {
        std::map<Kept, int> outcomes;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Kept kept = Play(cases[i]);
            ++outcomes[kept];
            EXPECT_NE(kept, Kept::Lost) << kind << ", case " << i << ": " << cases[i].save.substr(0, 300);
        }
        std::string row = "| " + kind + " | " + std::to_string(cases.size()) + " | ";
        bool first = true;
        for (const auto& [kept, count] : outcomes) {
            row += (first ? "" : "; ") + std::to_string(count) + ": " + Describe(kept);
            first = false;
        }
        std::cout << row << " |\n";
    }

    static files::FaultHook Fail(files::Step step, int error) {
        return [step, error](files::Step s, const fs::path& path) {
            return s == step && path.filename() == "save.dat" ? error : 0;
        };
    }

    // In memory where there is such a folder: the sweep makes thousands of flushed writes.
    fs::path dir_ = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                    ("tilvora-sweep-" + std::to_string(::getpid()));
};

TEST_F(SaveFaultSweep, DamagedContent) {
    const std::string newer = Newer();
    {
        std::vector<Case> cases;
        std::mt19937 random(20261225);
        for (int i = 0; i < 150; ++i) {
            std::string text = newer;
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            char to;
            do to = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            while (to == text[at]);
            text[at] = to;
            cases.push_back({text, {}, {}});
        }
        Sweep("One byte changed at random", cases);
    }
    {
        std::vector<Case> cases;
        for (std::size_t length = 0; length < newer.size(); ++length) cases.push_back({newer.substr(0, length), {}, {}});
        Sweep("Cut short (every length)", cases);
    }
    {
        std::vector<Case> cases;
        const char* members[][2] = {
            {"currentHints", "0"},        {"activeCategory", "\"\""},     {"activeLevelIndex", "0"},
            {"ActiveDailyPuzzleIndex", "0"}, {"NextDailyPuzzleAt", "\"\""}, {"LevelsToCompleteBeforeAd", "0"},
            {"language", "\"\""},         {"SoundState", "False"},        {"gameIsRated", "False"},
            {"totalCompletedLevels", "0"}, {"askedForRateGame", "False"}, {"savedBoardStates", "[]"},
            {"activeStates", "[]"},       {"completedLevels", "[]"},
        };
        for (const auto& [key, empty] : members) {
            std::string text = newer;
            text.insert(text.size() - 1, std::string(",\"") + key + "\":" + empty);  // after: the reader takes it
            cases.push_back({text, {}, {}});
        }
        Sweep("A member repeated with an empty value", cases);
    }
    {
        const std::string bom = "\xEF\xBB\xBF";
        std::vector<Case> cases = {{bom + newer, {}, {}},
                                   {bom + newer + "\n", {}, {}},
                                   {newer + std::string(1, '\0'), {}, {}},
                                   {newer + std::string(4096, '\0'), {}, {}},
                                   {newer + "\n", {}, {}},
                                   {newer + "\r\n", {}, {}},
                                   {newer + " \t\n" + std::string(3, '\0'), {}, {}}};
        Sweep("A byte-order mark in front, zero bytes or white space after", cases);
    }
    {
        std::vector<Case> cases = {{std::string((64u << 20) + 1, ' ') + newer, {}, {}}};
        Sweep("Larger than 64 MiB", cases);
    }
}

TEST_F(SaveFaultSweep, DeviceFaults) {
    const std::string newer = Newer();
    Sweep("Read refused (permission denied, I/O error)",
          {{newer, {}, Fail(files::Step::OpenForReading, EACCES)}, {newer, {}, Fail(files::Step::Read, EIO)}});
    Sweep("Read-only folder (every save of the run refused)",
          {{newer, {}, Fail(files::Step::CreateTemporary, EROFS)}, {newer, {}, Fail(files::Step::CreateTemporary, EACCES)},
           {newer, {}, Fail(files::Step::Rename, EROFS)}});
    Sweep("Full disk (write, flush, quota)",
          {{newer, {}, Fail(files::Step::Write, ENOSPC)}, {newer, {}, Fail(files::Step::SyncFile, ENOSPC)},
           {newer, {}, Fail(files::Step::Write, EDQUOT)}});
    Sweep("A folder in place of save.dat",
          {{"", [](const fs::path& d) { fs::create_directories(d / "save.dat" / "inside"); }, {}, false}});
    Sweep("save.dat a symbolic link (to the file, dangling)",
          {{newer,
            [newer](const fs::path& d) {
                files::WriteFileAtomic(d / "target.json", newer);
                fs::create_symlink(d / "target.json", d / "save.dat");
            },
            {}},
           {"", [](const fs::path& d) { fs::create_symlink(d / "nowhere.json", d / "save.dat"); }, {}, false}});
}

TEST_F(SaveFaultSweep, Dates) {
    const std::string newer = Newer();
    std::vector<Case> cases;
    // The clock reads 2024-03-05: a clock that was in 2100, the calendar's last day, a
    // clock set back two days, the text the writer once wrote after 9999-12-31.
    for (const char* date : {"21000101", "99991231", "20240307", "100000101"}) {
        std::string text = newer;
        text.replace(text.find("00010101"), 8, date);
        cases.push_back({text, {}, {}});
    }
    Sweep("Stored daily opening times (2100, 9999-12-31, two days ahead, 100000101)", cases);
}

}  // namespace
}  // namespace tilvora
