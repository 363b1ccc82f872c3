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

// The parent folders are made first because fixtures name language folders that do not exist yet.
// Binary mode keeps the bytes as given, so "\r\n", a byte-order mark or broken UTF-8 reach the
// tool unchanged. The stream is a temporary that closes at the end of the statement, so the text
// is on disk before the tool opens the file.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Binary mode again, so that two boards are compared byte for byte, newline included. A file that
// cannot be opened reads as an empty string rather than raising an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Tool output ends in a newline, which leaves an empty last piece after the split: "a\nb\n" gives
// "a", "b", "". Just that one piece is dropped, so an unexpected blank line elsewhere still counts
// and shifts the indices the tests look at.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Build from DIR/words into DIR/<out> on `jobs` threads.
BuildOptions BuildIn(const TempDir& dir, const char* out = "boards", int jobs = 0) {
    BuildOptions options;
    options.wordsDir = dir.path() / "words";
    // Word lists and boards sit side by side in the temporary folder, so one list can be built
    // twice into different folders and the results compared.
    options.outDir = dir.path() / out;
    options.jobs = jobs;
    return options;
}

// Keeps the two streams apart: the board line belongs on out, and messages such as the drawn seed
// belong on err.
struct ToolRun {
    int status = 0;
    std::string out, err;
};

// Language and id are fixed here, so two runs can differ by words and seed alone. An empty seed is
// passed on as it is, which makes Generate draw its own.
ToolRun RunGenerate(const std::string& words, std::optional<std::int32_t> seed) {
    GenerateOptions options;
    options.lang = "en";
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
    // The prefix is 23 characters long and the last character is the newline, hence the extra 1: a
    // line of 51 characters leaves 27 for the tiles.
    const std::string tiles = r.out.substr(prefix.size(), r.out.size() - prefix.size() - 1);
    // A 3 by 3 board has 9 tiles of 3 characters each. This has to stop the test on a mismatch,
    // because the loop below reads tiles[i + 2] without a bounds check.
    ASSERT_EQ(tiles.size(), 27u) << r.out;
    std::multiset<char> letters;
    for (std::size_t i = 0; i < tiles.size(); i += 3) {
        EXPECT_EQ(tiles.substr(i, 2), "11") << "every position is used and lettered";
        letters.insert(tiles[i + 2]);
    }
    // Compared as a multiset because the seed decides where each letter lands; what matters is
    // that the nine letters of the three words appear once each and nothing else does.
    EXPECT_EQ(letters, (std::multiset<char>{'R', 'E', 'D', 'T', 'A', 'N', 'S', 'K', 'Y'}));
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(Generate, TheSameSeedGivesTheSameLineOnEveryMachine) {
    // Pinned: the generator's random source is the same bit for bit everywhere.
    EXPECT_EQ(RunGenerate("RED TAN SKY", 1).out, "Colors_0,3,RED_TAN_SKY,11T11E11R11D11A11K11N11S11Y\n");
    EXPECT_EQ(RunGenerate("RED TAN SKY", 2000000000).out, "Colors_0,3,RED_TAN_SKY,11R11S11K11A11E11Y11T11N11D\n")
        << "seeds above 161803398 too";
}

TEST(Generate, OtherSeedsUsuallyGiveOtherBoards) {
    std::set<std::string> lines;
    // The set folds equal lines into one. Two seeds may well arrive at the same board, so five
    // different lines out of ten are enough.
    for (std::int32_t seed = 1; seed <= 10; ++seed) lines.insert(RunGenerate("RED TAN SKY", seed).out);
    EXPECT_GE(lines.size(), 5u);
}

TEST(Generate, WithoutASeedItDrawsOneAndSaysWhich) {
    // The drawn seed is unknown here, so the tiles cannot be compared; the test looks at the start
    // of the line. The seed is reported on err, which leaves out holding nothing before the board
    // line.
    const ToolRun r = RunGenerate("RED TAN SKY", std::nullopt);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.starts_with("seed ")) << r.err;
    EXPECT_TRUE(r.out.starts_with("Colors_0,3,RED_TAN_SKY,"));
}

// ------------------------------------------------------------------ build

TEST(Build, WritesOneFileALineThatCheckPassesAndRewritesNothingUnchanged) {
    TempDir dir;
    // The first level has 9 letters and the second 16, which gives boards of size 3 and 4. The
    // second line ends in "\r\n": the carriage return must not become part of LIME, which the
    // check for ",PINK_GOLD_TEAL_LIME," further down would show.
    Write(dir.path() / "words" / "en" / "Colors.txt", "RED TAN SKY\nPINK GOLD TEAL LIME\r\n");
    Write(dir.path() / "words" / "tr" / "Renkler.txt", "\xEF\xBB\xBFMOR SARI AL\n");
    const BuildOptions options = BuildIn(dir, "boards", 2);
    // What a build killed while writing Colors_1 leaves: check and the rebuild pass over it.
    Write(options.outDir / "en" / ".Colors_1.tmp", "Colors_1,4,PINK_GO");
    std::ostringstream out, err;
    ASSERT_EQ(Build(options, out, err), 0) << out.str() << err.str();
    // The summary is the last line of out. Its tail after the failure count is left out of the
    // comparison.
    EXPECT_TRUE(Lines(out.str()).back().starts_with("3 boards, 3 written, 0 unchanged, 0 failures, ")) << out.str();

    const std::string first = Read(options.outDir / "en" / "Colors_0");
    const std::string second = Read(options.outDir / "en" / "Colors_1");
    EXPECT_TRUE(first.starts_with("Colors_0,3,RED_TAN_SKY,")) << first;
    EXPECT_TRUE(second.starts_with("Colors_1,4,PINK_GOLD_TEAL_LIME,")) << second;
    EXPECT_TRUE(Read(options.outDir / "tr" / "Renkler_0").starts_with("Renkler_0,3,MOR_SARI_AL,"))
        << "a byte-order mark is no part of the first word";
    // Feeds the written files back through the board parser, so a line that merely starts
    // correctly is not enough.
    for (const std::string& text : {first, second}) {
        WordBoardParse parse = ParseWordBoard(text);
        EXPECT_TRUE(parse.board) << parse.error;
    }

    std::ostringstream checkOut, checkErr;
    // The en folder holds a leftover temporary file besides its two boards, yet the count must be
    // 3: two boards in en and one in tr.
    EXPECT_EQ(Check(options.outDir, 2, checkOut, checkErr), 0) << checkOut.str();
    EXPECT_EQ(checkErr.str(), "checked 3 boards, 0 failed\n");

    // The write time is taken between the two builds. The "unchanged" counter alone could be right
    // while the file was still written again with the same bytes.
    const auto stamp = fs::last_write_time(options.outDir / "en" / "Colors_0");
    std::ostringstream again, againErr;
    ASSERT_EQ(Build(options, again, againErr), 0);
    EXPECT_TRUE(Lines(again.str()).back().starts_with("3 boards, 0 written, 3 unchanged, 0 failures, ")) << again.str();
    EXPECT_EQ(fs::last_write_time(options.outDir / "en" / "Colors_0"), stamp);
}

// Builds one list twice, on one thread and on six, into separate folders. The six lines give
// Animals_0 to Animals_5, with 9 letters in the first four, then 16 and 25, so board sizes 3, 4
// and 5 are covered. A result that depended on which thread took a level, or on the order of
// finishing, would make a pair of files differ.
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
    // Ids count from 0 and lines from 1, so line n becomes Bad_(n-1). The blank third line still
    // uses up its number: it is reported as Bad_2, and the line after it stays Bad_3. Skipping
    // blanks would rename every level below them.
    Write(dir.path() / "words" / "en" / "Bad.txt",
          "RED TAN SKY\nRED RED SKY\n\nA B C D E F G H I J K L M\nRED  TAN SKY\nS_Y RED TAN\n");
    const BuildOptions options = BuildIn(dir);
    std::ostringstream out, err;
    // Status 1 means that some levels failed while the rest were still built; the last check
    // confirms that Bad_0 exists.
    EXPECT_EQ(Build(options, out, err), 1);
    const std::vector<std::string> lines = Lines(out.str());
    // Five failures and the summary. The failures are expected in list order, although no job
    // count is given here.
    ASSERT_EQ(lines.size(), 6u) << out.str();
    const std::string list = (dir.path() / "words" / "en" / "Bad.txt").string();
    EXPECT_EQ(lines[0], "en/Bad_1: line 2 of " + list +
                            ": word \"RED\" appears twice; finding it once marks both, so the level cannot end");
    EXPECT_EQ(lines[1], "en/Bad_2: line 3 of " + list + " is empty");
    EXPECT_EQ(lines[2], "en/Bad_3: line 4 of " + list + ": 13 words; a board of more than 12 can never be completed");
    EXPECT_EQ(lines[3], "en/Bad_4: line 5 of " + list + ": word 2 is empty: two separators in a row");
    EXPECT_EQ(lines[4], "en/Bad_5: line 6 of " + list + ": word \"S_Y\" holds \"_\", which is no letter");
    EXPECT_TRUE(lines[5].starts_with("6 boards, 1 written, 0 unchanged, 5 failures, ")) << lines[5];
    EXPECT_TRUE(fs::exists(options.outDir / "en" / "Bad_0")) << "the good level is still built";
}

// One unfit line and the complaint it must cause. The path in front of the message depends on the
// temporary folder, so the test adds it at run time.
struct BadList {
    const char* name;
    const char* lang;
    const char* line;
    const char* message;  // after "line 2 of <list>: "
};

// Line 1 of every list is fit; line 2 holds what the game could not show or store.
TEST(Build, RefusesWordsTheGameCannotShowNamingFileLineAndWord) {
    // Characters that cannot be seen in a terminal are expected in the form <U+0009>, while
    // visible ones such as É are printed as they are, with the code point beside them. In "T\xC3N"
    // the byte C3 opens a two-byte sequence that N cannot complete, so it is shown as U+FFFD. A
    // hex escape runs on over every hex digit after it: \x07 and \xC3 end here because N is none,
    // but an A to F in its place would be swallowed.
    const BadList cases[] = {
        {"tab inside a word", "en", "RED\tTAN SKY", "word \"RED<U+0009>TAN\" holds a tab"},
        {"no-break space inside a word", "en", "RED\u00A0TAN SKY", "word \"RED<U+00A0>TAN\" holds white space (U+00A0)"},
        {"trailing space", "en", "RED TAN SKY ", "trailing space"},
        {"leading space", "en", " RED TAN SKY", "leading space"},
        {"combining mark on no letter", "fr", "\u0301TE MER SOL", "word \"<U+0301>TE\" holds a separate combining mark (U+0301) that makes no letter of the alphabet"},
        {"combining mark that composes to no letter of it", "en", "RE\u0301D TAN SKY", "word \"RÉD\" holds \"É\" (U+00C9), which is no letter of the en alphabet"},
        {"digit", "en", "RED TAN SK1", "word \"SK1\" holds the digit 1"},
        {"hyphen", "en", "RED-TAN SKY", "word \"RED-TAN\" holds a hyphen (U+002D)"},
        {"apostrophe", "fr", "L'EAU MER", "word \"L'EAU\" holds an apostrophe (U+0027)"},
        {"typographic apostrophe", "it", "L\u2019ORA MARE", "word \"L’ORA\" holds an apostrophe (U+2019)"},
        {"other non-letter", "en", "RED TAN SKY!", "word \"SKY!\" holds \"!\", which is no letter"},
        {"emoji", "en", "RED TAN SK\U0001F600", "word \"SK\U0001F600\" holds an emoji or symbol (U+1F600)"},
        {"letter of another alphabet", "en", "RED TAN SKÉ", "word \"SKÉ\" holds \"É\" (U+00C9), which is no letter of the en alphabet"},
        {"Latin letter in a Cyrillic list", "ru", "КОТ ПEС", "word \"ПEС\" holds \"E\" (U+0045), which is no letter of the ru alphabet"},
        {"Turkish letter outside its alphabet", "tr", "KAR WAR", "word \"WAR\" holds \"W\" (U+0057), which is no letter of the tr alphabet"},
        {"double quote", "en", "RED \"TAN\" SKY", "word \"\"TAN\"\" holds a double quote"},
        {"control character", "en", "RED T\x07N SKY", "word \"T<U+0007>N\" holds the control character U+0007"},
        {"zero-width space", "en", "RED T\u200BAN SKY", "word \"T<U+200B>AN\" holds an invisible character (U+200B)"},
        {"invalid UTF-8", "en", "RED T\xC3N SKY", "word \"T\uFFFDN\" is not valid UTF-8"},
        {"word too long for a row", "en", "ABCDEFGHIJK TAN", "word \"ABCDEFGHIJK\" has 11 letters; the answer rows show at most 10"},
        {"two spaces in a row", "en", "RED  TAN", "word 2 is empty: two separators in a row"},
    };
    for (const BadList& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The folder name is what tells the tool the language, and with it the alphabet that the
        // words are checked against.
        const fs::path list = dir.path() / "words" / c.lang / "Bad.txt";
        // The first line has to pass in its own language, or there would be two failures instead
        // of one. A Russian list therefore needs Cyrillic words, since Latin letters are refused
        // there.
        const std::string good = std::string(c.lang) == "ru" ? "КОТ ПЁС СОН" : std::string(c.lang) == "tr" ? "KAR SU AY" : "MER SOL TEA";
        Write(list, good + "\n" + c.line + "\n");
        std::ostringstream out, err;
        EXPECT_EQ(Build(BuildIn(dir, "boards", 1), out, err), 1);
        const std::vector<std::string> lines = Lines(out.str());
        // One failure and the summary. An ASSERT leaves the whole test function, so rows after a
        // failing one are not run; the EXPECT checks let the loop go on.
        ASSERT_EQ(lines.size(), 2u) << out.str() << err.str();
        EXPECT_EQ(lines[0], std::string(c.lang) + "/Bad_1: line 2 of " + list.string() + ": " + c.message);
        // A refused level must leave no board file behind, not even a partial one under its final
        // name.
        EXPECT_FALSE(fs::exists(dir.path() / "boards" / c.lang / "Bad_1"));
    }
}

TEST(Build, RefusesAnEmptyListAndAFolderWithoutLists) {
    TempDir dir;
    const fs::path list = dir.path() / "words" / "en" / "Empty.txt";
    // A list without any line has no level to name, so the message says "en/Empty" without an
    // index. The good list beside it shows that this counts as a failed level (status 1) and not
    // as a run with nothing to do (status 2).
    Write(list, "");
    Write(dir.path() / "words" / "en" / "Colors.txt", "RED TAN SKY\n");
    std::ostringstream out, err;
    EXPECT_EQ(Build(BuildIn(dir), out, err), 1);
    EXPECT_EQ(Lines(out.str())[0], "en/Empty: " + list.string() + " is empty: a list holds one level a line");

    TempDir bare;
    fs::create_directories(bare.path() / "words" / "en");
    // The folder is not empty, but its file does not end in .txt and so is no word list. With no
    // list at all the build stops with status 2 and reports on err rather than on out.
    Write(bare.path() / "words" / "en" / "spelling.allow", "TEA drink\n");
    std::ostringstream bareOut, bareErr;
    EXPECT_EQ(Build(BuildIn(bare), bareOut, bareErr), 2);
    EXPECT_EQ(bareErr.str(), "tilvora-boards: " + (bare.path() / "words").string() +
                                 " holds no word lists (<lang>/<Category>.txt): nothing to build\n");
}

// A line as somebody might type it, and the word field it must turn into, with "_" between the
// words.
struct Normalised {
    const char* lang;
    const char* line;
    const char* words;  // of the built board
};

// Lower case and letters written as a letter and a combining mark are no fault: the
// board holds the word as the game shows it.
TEST(Build, BuildsWordsInUpperCaseByTheLanguagesRulesAndComposed) {
    // Turkish has two letters i: "istanbul ılık" must become İSTANBUL_ILIK, where the usual
    // upper-casing would turn both into I. The German ß stays one letter instead of growing to SS,
    // and the capital ẞ (U+1E9E) ends up as the same ß. A base letter followed by a combining mark
    // is joined: E and U+0301 give É, и and U+0306 give Й.
    const Normalised cases[] = {
        {"tr", "istanbul ılık", "İSTANBUL_ILIK"},
        {"en", "cat dog cow", "CAT_DOG_COW"},
        {"de", "straße öl", "STRAßE_ÖL"},
        {"de", "STRA\u1E9EE EIS", "STRAßE_EIS"},
        {"fr", "E\u0301TE\u0301 ME\u0300RE", "ÉTÉ_MÈRE"},
        {"ru", "ёж кот", "ЁЖ_КОТ"},
        {"ru", "и\u0306од кот", "ЙОД_КОТ"},
    };
    for (const Normalised& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        Write(dir.path() / "words" / c.lang / "Mixed.txt", std::string(c.line) + "\n");
        std::ostringstream out, err;
        ASSERT_EQ(Build(BuildIn(dir, "boards", 1), out, err), 0) << out.str();
        const std::string board = Read(dir.path() / "boards" / c.lang / "Mixed_0");
        // The commas on both sides make the whole field match: ",CAT_DOG_COW," would not be found
        // if a word were added or cut short. The board size between id and words is not compared,
        // as the table does not hold it.
        EXPECT_TRUE(board.starts_with(std::string("Mixed_0,")) && board.find(std::string(",") + c.words + ",") != std::string::npos)
            << board;
    }
}

// The same word rules as in Build, reached through the command line: the message names --words in
// place of a file and line, the status is 2, and out stays empty so that no half-made board line
// can be taken for a result.
TEST(Generate, RefusesWhatBuildRefuses) {
    struct Case {
        const char* lang;
        const char* words;
        const char* message;
    };
    const Case cases[] = {
        {"en", "RED TAN SKY ", "tilvora-boards: --words: trailing space\n"},
        {"en", "RED TAN SK\U0001F600", "tilvora-boards: --words: word \"SK\U0001F600\" holds an emoji or symbol (U+1F600)\n"},
        {"en", "RED RED SKY", "tilvora-boards: --words: word \"RED\" appears twice; finding it once marks both, so the level cannot end\n"},
        {"xx", "RED TAN SKY", "tilvora-boards: --words: no alphabet is defined for the language \"xx\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        GenerateOptions options;
        options.lang = c.lang;
        options.id = "Colors_0";
        options.words = c.words;
        // With a seed given there is no drawn one to announce, so err can be compared as a whole.
        options.seed = 1;
        std::ostringstream out, err;
        EXPECT_EQ(Generate(options, out, err), 2);
        EXPECT_EQ(err.str(), c.message);
        EXPECT_EQ(out.str(), "");
    }
    GenerateOptions turkish;
    turkish.lang = "tr";
    turkish.id = "Renkler_0";
    // Typed in lower case to show that Generate applies the Turkish case rules too: ı becomes I,
    // while the i of "iz" becomes İ.
    turkish.words = "mor sarı iz";
    turkish.seed = 1;
    std::ostringstream out, err;
    EXPECT_EQ(Generate(turkish, out, err), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("Renkler_0,3,MOR_SARI_İZ,")) << out.str();
}

TEST(Build, SeedsComeFromLanguageAndIdAndMoveOnPerAttempt) {
    // FNV-1a-32("en/Colors_0") and one step on, worked out apart from this code: the
    // shipped boards were built from these seeds.
    EXPECT_EQ(BuildSeed("en", "Colors_0", 0), 309897801);
    EXPECT_EQ(BuildSeed("en", "Colors_0", 1), 816849915);
    // Language, id and attempt must each change the seed on their own. Otherwise the lists of two
    // languages with the same category name would start from equal seeds, or a further attempt
    // would repeat the one before it.
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("tr", "Colors_0", 0));
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("en", "Colors_1", 0));
    EXPECT_NE(BuildSeed("en", "Colors_0", 0), BuildSeed("en", "Colors_0", 1));
    // The seed has to stay within 0 to 2147483646 however often the attempt moves it on; the
    // largest 32-bit value itself is excluded.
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
    // The one sound board among the broken ones: it must not appear in the output, but it does
    // count towards the 8 checked. The leftover temporary file below does neither.
    Write(boards / "en" / "Colors_0", "Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    Write(boards / "en" / "Colors_1", "Colors_1,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K\n");
    Write(boards / "en" / "Colors_2", "Colors_9,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    // The last two letters are swapped, which puts S at position 6 and K at position 8. They are
    // two columns apart, so SKY cannot be traced although the letters are all there.
    Write(boards / "en" / "Colors_3", "Colors_3,3,RED_TAN_SKY,11R11E11D11T11A11N11S11Y11K\n");
    Write(boards / "en" / "Colors_4", "Colors_4,x,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y\n");
    // This board can be solved: on the rows AAA, ABB, BBA the word AABBA fits 0,1,4,7,8, AB fits
    // 2,5 and BA fits 6,3. The fault shows only when words are found in another order, which is
    // why the message names an order.
    Write(boards / "en" / "Colors_5", "Colors_5,3,AB_BA_AABBA,11A11A11A11A11B11B11B11B11A\n");
    // The tiles spell RED, RED and SKY row by row, so loading and tracing succeed and the repeated
    // word is the single fault.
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

// Status 2 separates "could not check" from status 1, "checked and found faults".
TEST(Check, AFolderThatIsNotThereIsAnErrorOfItsOwn) {
    std::ostringstream out, err;
    EXPECT_EQ(Check("/nonexistent/boards", 1, out, err), 2);
    EXPECT_EQ(err.str(), "tilvora-boards: /nonexistent/boards is not a directory\n");
}

// ------------------------------------------------------------------ trace

TEST(Trace, ReplaysFoundWordsAndTakesBackWhatStrandsALetter) {
    TempDir dir;
    const fs::path file = dir.path() / "Animals_0";
    // The rows are A T -, then an empty row, then C A T, where "000" is an unused position;
    // positions count from 0 at the top left.
    Write(file, "Animals_0,3,AT_CAT,11A11T00000000000011C11A11T\n");
    std::ostringstream out, err;
    // AT on 7,8 spells the word but takes the A and T that CAT needs: the C at 6 has no other A
    // beside it, so the find is taken back. AT therefore remains unfound and 7,8 are free again,
    // which lets the next two traces through. A reject is a normal answer, so the status is still
    // 0.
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
    // Each row breaks one rule on the board above. Position 9 is the first one beyond 0 to 8, and
    // 1,0 reads T then A. In the last row 0 and 8 do hold A and T, so spelling alone would let it
    // pass, and it is the distance between them that stops it.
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
        // Status 2 marks input that is refused, unlike a rejected word, which is printed on out
        // with status 0. Every row starts again from the file, so no found word carries over to
        // the next.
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
    // The escape \x01 ends before G because G is no hex digit. The first line is fit, so Pets_0
    // must still be built beside the two refusals.
    Write(list, "CAT DOG COW\nC\"T DOG COW\nCAT D\x01G COW\n");
    const BuildOptions options = BuildIn(dir);
    std::ostringstream out, err;
    EXPECT_EQ(Build(options, out, err), 1);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 3u) << out.str();
    // The word checks of the lists meet these first, with the file, line and word.
    EXPECT_EQ(lines[0], "en/Pets_1: line 2 of " + list.string() + ": word \"C\"T\" holds a double quote");
    EXPECT_EQ(lines[1], "en/Pets_2: line 3 of " + list.string() + ": word \"D<U+0001>G\" holds the control character U+0001");
    EXPECT_FALSE(fs::exists(options.outDir / "en" / "Pets_1"));
    EXPECT_TRUE(fs::exists(options.outDir / "en" / "Pets_0"));
}

TEST(SaveUnsafeText, CheckRefusesItNamingFileLineAndWord) {
    TempDir dir;
    const fs::path boards = dir.path() / "boards";
    // Written by hand, since Build refuses such words. The quote and the tab have tiles of their
    // own and the words lie row by row, so both boards can be read and traced, and the text itself
    // is what Check must object to. Unlike Build, Check prints the quote with a backslash in
    // front.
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
