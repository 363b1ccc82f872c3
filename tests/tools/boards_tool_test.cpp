// The content tool's subcommands, run as functions on small fixtures.
#include "boards/commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "board/board_file.h"
#include "temp_dir.h"

namespace tilvora::boards {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Build from DIR/words into DIR/<out> on `jobs` threads.
BuildOptions BuildIn(const TempDir& dir, const char* out = "boards", int jobs = 0) {
    BuildOptions options;
    options.wordsDir = dir.path() / "words";
    options.outDir = dir.path() / out;
    options.jobs = jobs;
    return options;
}

struct ToolRun {
    int status = 0;
    std::string out, err;
};

ToolRun RunGenerate(const std::string& words, std::optional<std::int32_t> seed) {
    GenerateOptions options;
    options.id = "Colors_0";
    options.words = words;
    options.seed = seed;
    std::ostringstream out, err;
    ToolRun r;
    r.status = Generate(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// ------------------------------------------------------------------ generate

TEST(Generate, PrintsAFullyLetteredBoardLineForRedTanSky) {
    const ToolRun r = RunGenerate("RED TAN SKY", 1);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string prefix = "Colors_0,3,RED_TAN_SKY,";
    ASSERT_TRUE(r.out.starts_with(prefix)) << r.out;
    const std::string tiles = r.out.substr(prefix.size(), r.out.size() - prefix.size() - 1);
    ASSERT_EQ(tiles.size(), 27u) << r.out;
    std::multiset<char> letters;
    for (std::size_t i = 0; i < tiles.size(); i += 3) {
        EXPECT_EQ(tiles.substr(i, 2), "11") << "every position is used and lettered";
        letters.insert(tiles[i + 2]);
    }
    EXPECT_EQ(letters, (std::multiset<char>{'R', 'E', 'D', 'T', 'A', 'N', 'S', 'K', 'Y'}));
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(Generate, TheSameSeedGivesTheSameLineOnEveryMachine) {
    // Pinned: the generator's random source is the same bit for bit everywhere.
    EXPECT_EQ(RunGenerate("RED TAN SKY", 1).out, "Colors_0,3,RED_TAN_SKY,11T11E11R11D11A11K11N11S11Y\n");
    EXPECT_EQ(RunGenerate("RED TAN SKY", 1).out, RunGenerate("RED TAN SKY", 1).out);
    EXPECT_EQ(RunGenerate("RED TAN SKY", 2000000000).out, RunGenerate("RED TAN SKY", 2000000000).out)
        << "seeds above 161803398 too";
}

TEST(Generate, OtherSeedsUsuallyGiveOtherBoards) {
    std::set<std::string> lines;
    for (std::int32_t seed = 1; seed <= 10; ++seed) lines.insert(RunGenerate("RED TAN SKY", seed).out);
    EXPECT_GE(lines.size(), 5u);
}

TEST(Generate, WithoutASeedItDrawsOneAndSaysWhich) {
    const ToolRun r = RunGenerate("RED TAN SKY", std::nullopt);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.starts_with("seed ")) << r.err;
    EXPECT_TRUE(r.out.starts_with("Colors_0,3,RED_TAN_SKY,"));
}

// ------------------------------------------------------------------ build

TEST(Build, WritesOneFileALineThatCheckPassesAndRewritesNothingUnchanged) {
    TempDir dir;
    Write(dir.path() / "words" / "en" / "Colors.txt", "RED TAN SKY\nPINK GOLD TEAL LIME\r\n");
    Write(dir.path() / "words" / "tr" / "Renkler.txt", "\xEF\xBB\xBFMOR SARI AL\n");
    const BuildOptions options = BuildIn(dir, "boards", 2);
    // What a build killed while writing Colors_1 leaves: check and the rebuild pass over it.
    Write(options.outDir / "en" / ".Colors_1.tmp", "Colors_1,4,PINK_GO");
    std::ostringstream out, err;
    ASSERT_EQ(Build(options, out, err), 0) << out.str() << err.str();
    EXPECT_TRUE(Lines(out.str()).back().starts_with("3 boards, 3 written, 0 unchanged, 0 failures, ")) << out.str();

    const std::string first = Read(options.outDir / "en" / "Colors_0");
    const std::string second = Read(options.outDir / "en" / "Colors_1");
    EXPECT_TRUE(first.starts_with("Colors_0,3,RED_TAN_SKY,")) << first;
    EXPECT_TRUE(second.starts_with("Colors_1,4,PINK_GOLD_TEAL_LIME,")) << second;
    EXPECT_TRUE(Read(options.outDir / "tr" / "Renkler_0").starts_with("Renkler_0,3,MOR_SARI_AL,"))
        << "a byte-order mark is no part of the first word";
    for (const std::string& text : {first, second}) {
        WordBoardParse parse = ParseWordBoard(text);
        EXPECT_TRUE(parse.board) << parse.error;
    }

    std::ostringstream checkOut, checkErr;
    EXPECT_EQ(Check(options.outDir, 2, checkOut, checkErr), 0) << checkOut.str();
    EXPECT_EQ(checkErr.str(), "checked 3 boards, 0 failed\n");

    const auto stamp = fs::last_write_time(options.outDir / "en" / "Colors_0");
    std::ostringstream again, againErr;
    ASSERT_EQ(Build(options, again, againErr), 0);
    EXPECT_TRUE(Lines(again.str()).back().starts_with("3 boards, 0 written, 3 unchanged, 0 failures, ")) << again.str();
    EXPECT_EQ(fs::last_write_time(options.outDir / "en" / "Colors_0"), stamp);
}

TEST(Build, IsDeterministicWhateverTheNumberOfJobs) {
    TempDir dir;
    Write(dir.path() / "words" / "en" / "Animals.txt",
          "CAT DOG COW\nBEAR TIGER\nDUCK SHEEP\nGOAT HORSE\nNOSE NECK FOOT BACK\nPILOT BAKER FARMER NURSE CHEF\n");
    const BuildOptions one = BuildIn(dir, "one", 1);
    const BuildOptions many = BuildIn(dir, "many", 6);
    std::ostringstream out, err;
    ASSERT_EQ(Build(one, out, err), 0) << out.str();
    ASSERT_EQ(Build(many, out, err), 0) << out.str();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "Animals_" + std::to_string(i);
        EXPECT_EQ(Read(one.outDir / "en" / name), Read(many.outDir / "en" / name));
    }
}

TEST(Build, NamesTheLevelsThatCannotBeBuiltAndFails) {
    TempDir dir;
    Write(dir.path() / "words" / "en" / "Bad.txt",
          "RED TAN SKY\nRED RED SKY\n\nA B C D E F G H I J K L M\nRED  TAN SKY\nS_Y RED TAN\n");
    const BuildOptions options = BuildIn(dir);
    std::ostringstream out, err;
    EXPECT_EQ(Build(options, out, err), 1);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[0], "en/Bad_1: word \"RED\" appears twice; finding it once marks both, so the level cannot end");
    EXPECT_TRUE(lines[1].starts_with("en/Bad_2: line 3 of ")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(" is empty")) << lines[1];
    EXPECT_EQ(lines[2], "en/Bad_3: 13 words; a board of more than 12 can never be completed");
    EXPECT_EQ(lines[3], "en/Bad_4: word 2 is empty: two separators in a row");
    EXPECT_EQ(lines[4], "en/Bad_5: word \"S_Y\" contains \"_\"");
    EXPECT_TRUE(lines[5].starts_with("6 boards, 1 written, 0 unchanged, 5 failures, ")) << lines[5];
    EXPECT_TRUE(fs::exists(options.outDir / "en" / "Bad_0")) << "the good level is still built";
}

TEST(Build, SeedsComeFromLanguageAndIdAndMoveOnPerAttempt) {
    EXPECT_EQ(BuildSeed("en", "Colors_0", 0), BuildSeed("en", "Colors_0", 0));
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("tr", "Colors_0", 0));
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("en", "Colors_1", 0));
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("en", "Colors_0", 1));
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::int32_t seed = BuildSeed("ru", "Animals_12", attempt);
        EXPECT_GE(seed, 0);
        EXPECT_LT(seed, 2147483647);
    }
}

// ------------------------------------------------------------------ check

TEST(Check, NamesEveryHandBrokenFileWithItsFault) {
    TempDir dir;
    const fs::path boards = dir.path() / "boards";
    Write(boards / "en" / "Colors_0", "Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    Write(boards / "en" / "Colors_1", "Colors_1,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K\n");
    Write(boards / "en" / "Colors_2", "Colors_9,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    Write(boards / "en" / "Colors_3", "Colors_3,3,RED_TAN_SKY,11R11E11D11T11A11N11S11Y11K\n");
    Write(boards / "en" / "Colors_4", "Colors_4,x,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    Write(boards / "en" / "Colors_5", "Colors_5,3,AB_BA_AABBA,11A11A11A11A11B11B11B11B11A\n");
    Write(boards / "en" / "Colors_6", "Colors_6,3,RED_RED_SKY,11R11E11D11R11E11D11S11K11Y\n");
    Write(boards / "en" / "Colors_7", "just some text");
    Write(boards / "en" / ".Colors_0.tmp", "ignored");
    std::ostringstream out, err;
    EXPECT_EQ(Check(boards, 3, out, err), 1);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  "en/Colors_1: does not load: 8 tiles for a board of size 3 (expected 9)",
                  "en/Colors_2: its id \"Colors_9\" differs from its file name",
                  "en/Colors_3: the words cannot be traced on the letters using every letter exactly once",
                  "en/Colors_4: does not load: the board size \"x\" is not an integer",
                  "en/Colors_5: finding the words in the order BA takes \"BA\" back",
                  "en/Colors_6: word \"RED\" appears twice; finding it once marks both, so the level cannot end",
                  "en/Colors_7: does not load: expected 4 comma-separated fields, found 1",
              }));
    EXPECT_EQ(err.str(), "checked 8 boards, 7 failed\n");
}

TEST(Check, AFolderThatIsNotThereIsAnErrorOfItsOwn) {
    std::ostringstream out, err;
    EXPECT_EQ(Check("/nonexistent/boards", 1, out, err), 2);
    EXPECT_EQ(err.str(), "tilvora-boards: /nonexistent/boards is not a directory\n");
}

// ------------------------------------------------------------------ trace

TEST(Trace, ReplaysFoundWordsAndTakesBackWhatStrandsALetter) {
    TempDir dir;
    const fs::path file = dir.path() / "Animals_0";
    Write(file, "Animals_0,3,AT_CAT,11A11T00000000000011C11A11T\n");
    std::ostringstream out, err;
    EXPECT_EQ(Trace(file, {"AT:7,8", "AT:0,1", "CAT:6,7,8"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "reject\naccept\naccept\n");
}

struct BadTrace {
    const char* trace;
    const char* message;
};

TEST(Trace, RefusesTracesTheLetterBoardWouldNeverReport) {
    TempDir dir;
    const fs::path file = dir.path() / "Animals_0";
    Write(file, "Animals_0,3,AT_CAT,11A11T00000000000011C11A11T\n");
    const BadTrace cases[] = {
        {"AT", "tilvora-boards: trace \"AT\": expected WORD:p,p,p\n"},
        {"AT:0,x", "tilvora-boards: trace \"AT:0,x\": \"x\" is not a position\n"},
        {"AT:0,9", "tilvora-boards: trace \"AT:0,9\": position 9 is off the board\n"},
        {"DOG:0,1,2", "tilvora-boards: trace \"DOG:0,1,2\": \"DOG\" is not an unfound word of the board\n"},
        {"AT:1,0", "tilvora-boards: trace \"AT:1,0\": the positions do not spell the word on free letters\n"},
        {"CAT:6,7", "tilvora-boards: trace \"CAT:6,7\": the positions do not spell the word\n"},
        {"AT:0,8", "tilvora-boards: trace \"AT:0,8\": positions 0 and 8 are no neighbours\n"},
    };
    for (const BadTrace& c : cases) {
        SCOPED_TRACE(c.trace);
        std::ostringstream out, err;
        EXPECT_EQ(Trace(file, {c.trace}, out, err), 2);
        EXPECT_EQ(err.str(), c.message);
    }
}

}  // namespace
}  // namespace tilvora::boards

namespace tilvora::boards {
namespace {

// ------------------------------------------------------------------ save-unsafe text

// save.dat keeps words between double quotes without escapes: a word it cannot hold
// would make the player's whole file unreadable once the level is played.
TEST(SaveUnsafeText, BuildRefusesItNamingFileLineAndWord) {
    TempDir dir;
    const fs::path list = dir.path() / "words" / "en" / "Pets.txt";
    Write(list, "CAT DOG COW\nC\"T DOG COW\nCAT D\x01G COW\n");
    const BuildOptions options = BuildIn(dir);
    std::ostringstream out, err;
    EXPECT_EQ(Build(options, out, err), 1);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_EQ(lines[0], "en/Pets_1: " + list.string() +
                            ", line 2: the word \"C\\\"T\" holds a double quote, which the save file cannot hold");
    EXPECT_EQ(lines[1], "en/Pets_2: " + list.string() +
                            ", line 3: the word \"D<U+0001>G\" holds the control character U+0001, which the save "
                            "file cannot hold");
    EXPECT_FALSE(fs::exists(options.outDir / "en" / "Pets_1"));
    EXPECT_TRUE(fs::exists(options.outDir / "en" / "Pets_0"));
}

TEST(SaveUnsafeText, CheckRefusesItNamingFileLineAndWord) {
    TempDir dir;
    const fs::path boards = dir.path() / "boards";
    Write(boards / "en" / "Pets_0", "Pets_0,3,C\"T_DOG_COW,11C11\"11T11D11O11G11C11O11W\n");
    Write(boards / "en" / "Pets_1", "Pets_1,3,CAT_D\tG_COW,11C11A11T11D11\t11G11C11O11W\n");
    std::ostringstream out, err;
    EXPECT_EQ(Check(boards, 1, out, err), 1);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  "en/Pets_0: line 1: the word \"C\\\"T\" holds a double quote, which the save file cannot hold",
                  "en/Pets_1: line 1: the word \"D<U+0009>G\" holds the control character U+0009, which the save "
                  "file cannot hold",
              }));
}

}  // namespace
}  // namespace tilvora::boards
