// save.dat as a damaged device may hold it: wrong types, huge numbers, missing and
// extra members, duplicate keys, levels that are gone, and board records that are
// dropped (not an object, no id, sizes and arrays that do not agree, wrong types).
// None is as the game writes it: each is kept as save.dat.bad before anything can
// replace it, and (with no previous generation to fall back on) loads what it can and
// leaves a game whose levels start and play.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "core/core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using test::CoreTest;
using test::FreshRun;

// One board state of the fixture's Animals_1 (CAT DOG EEL in rows), as the game writes it;
// `extra` goes in after "wordBoardId".
std::string Record(const std::string& extra = "", const std::string& tiles = "2,2,2,2,2,2,2,2,2",
                   const std::string& letters = R"("C","A","T","D","O","G","E","E","L")") {
    return R"({"wordBoardId":"Animals_1",)" + extra + R"("wordBoardSize":3,"nextHintIndex":1,"language":"en",)" +
           R"("words":["CAT","DOG","EEL"],"foundWords":[False,False,False],"tileStates":[)" + tiles +
           R"(],"tileLetters":[)" + letters + R"(],"hintLetters":["1,0"]})";
}

struct BadSave {
    const char* name;
    std::string text;
    std::function<void(GameManager&)> check;  // what was kept, and how the rest reads
};

class BadSaveTest : public CoreTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveTest, LoadsKeepsWhatItCanAndPlays) {
    WriteSave(GetParam().text);
    log::Capture capture;
    Boot();
    EXPECT_EQ(capture.Count(log::Level::Error), 0) << "a readable file is no error";
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad"), GetParam().text) << "the original is kept";
    GetParam().check(*gm);

    // The game goes on from here: a level starts on a whole board and a word is found.
    gm->StartLevel("Animals", 0);
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_EQ(gm->ActiveBoardState()->tileStates.size(), 9u);
    EXPECT_TRUE(gm->CheckBoard({}));
    Trace({test::kAtCatC, test::kAtCatA2, test::kAtCatT2});
    Settle();
    EXPECT_TRUE(gm->ActiveBoardState()->foundWords[1]);

    // What was saved from it loads again as it was written.
    const std::string written = ReadSave();
    FreshRun second(dataDir());
    EXPECT_EQ(GameManagerTestPeer::SaveText(*second.gm), written);
}

const BadSave kBadSaves[] = {
    {"WrongTopLevelTypes",
     R"({"currentHints":"many","activeCategory":["Animals"],"activeLevelIndex":{"a":1},"LevelsToCompleteBeforeAd":1,)"
     R"("totalCompletedLevels":"x","savedBoardStates":{"k":1},"activeStates":"en","completedLevels":7,)"
     R"("NextDailyPuzzleAt":[2024]})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.CurrentHints(), 0);
         EXPECT_EQ(gm.ActiveCategory(), "");
         EXPECT_EQ(gm.LevelsToCompleteBeforeAd(), 1) << "the one good member is kept";
         EXPECT_EQ(gm.totalCompletedLevels(), 0);
         EXPECT_TRUE(gm.SavedBoardStates().empty());
         EXPECT_TRUE(gm.ActiveStates().empty());
         EXPECT_TRUE(gm.CompletedLevels().empty());
     }},
    {"WrongTypesInsideArrays",
     R"({"currentHints":6,"savedBoardStates":[1,"x",[],)" + Record() + R"(],)"
     R"("activeStates":[5,{"language":"de","category":"Colors","levelIndex":0,"dailyPuzzleIndex":-1}],)"
     R"("completedLevels":["enColors_0",{"k":"enAnimals_1"},["deAnimals_0"]]})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.CurrentHints(), 6);
         EXPECT_EQ(gm.SavedBoardStates().size(), 1u);
         EXPECT_NE(gm.ActiveStates().Find("de"), nullptr);
         EXPECT_TRUE(gm.CompletedLevels().Contains("enColors_0"));
     }},
    {"HugeNumbers",
     R"({"currentHints":99999999999,"activeCategory":"Animals","activeLevelIndex":4294967297,)"
     R"("totalCompletedLevels":2147483647,"ActiveDailyPuzzleIndex":-99999999999,"LevelsToCompleteBeforeAd":-2147483648,)"
     R"("savedBoardStates":[{"wordBoardId":"Colors_0","wordBoardSize":3,"nextHintIndex":99999999999,"language":"en",)"
     R"("words":["RED","TAN","SKY"],"foundWords":[False,False,False],"tileStates":[2,2,2,2,2,2,2,2,2],)"
     R"("tileLetters":["R","E","D","T","A","N","S","K","Y"],"hintLetters":["0,1"]}]})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.CurrentHints(), 0) << "not a 32-bit number";
         EXPECT_EQ(gm.ActiveLevelIndex(), 0);
         EXPECT_EQ(gm.totalCompletedLevels(), INT_MAX);
         EXPECT_EQ(gm.LevelsToCompleteBeforeAd(), INT_MIN);
         EXPECT_EQ(gm.ActiveDailyPuzzleIndex(), 0);
         ASSERT_EQ(gm.SavedBoardStates().size(), 1u);
         const BoardState& state = **gm.SavedBoardStates().Find("enColors_0");
         EXPECT_EQ(state.nextHintIndex, 0);
         EXPECT_EQ(state.hintLettersShown, (std::vector<BoardState::HintLetter>{{0, 1}}));
     }},
    {"MissingMembersInRecords",
     R"({"savedBoardStates":[{"wordBoardId":"Animals_1","wordBoardSize":3,"language":"en","words":["CAT","DOG","EEL"],)"
     R"("foundWords":[False,True,False],"tileStates":[2,2,2,1,1,1,2,2,2],"tileLetters":["C","A","T","D","O","G","E","E","L"]}],)"
     R"("activeStates":[{"language":"de","levelIndex":1}],"completedLevels":[]})",
     [](GameManager& gm) {
         const BoardState& state = **gm.SavedBoardStates().Find("enAnimals_1");
         EXPECT_EQ(state.nextHintIndex, 0);
         EXPECT_TRUE(state.hintLettersShown.empty());
         EXPECT_EQ(state.foundWords, (std::vector<bool>{false, true, false}));
         EXPECT_EQ(gm.ActiveStates().Find("de")->category, "");
     }},
    {"ExtraMembers",
     R"({"currentHints":2,"bonus":{"x":[1,2,{"y":"z"}]},"savedBoardStates":[)" + Record(R"("colour":"red",)") +
         R"(],"completedLevels":["enColors_0"],"future":True})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.CurrentHints(), 2);
         EXPECT_EQ(gm.SavedBoardStates().size(), 1u);
         EXPECT_EQ(gm.CompletedLevels().size(), 1u);
     }},
    {"DuplicateKeys",
     R"({"currentHints":1,"currentHints":9,"savedBoardStates":[],"savedBoardStates":[)" +
         Record(R"("wordBoardSize":2,)") + "," + Record() + R"(],"completedLevels":["enColors_0","enColors_0"]})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.CurrentHints(), 9) << "the last of a repeated key";
         EXPECT_EQ(gm.SavedBoardStates().size(), 1u) << "two records of one level are one";
         EXPECT_EQ((*gm.SavedBoardStates().Find("enAnimals_1"))->wordBoardSize, 3);
         EXPECT_EQ(gm.CompletedLevels().size(), 1u);
     }},
    {"LevelsThatAreGone",
     R"({"activeCategory":"Animals","activeLevelIndex":7,"savedBoardStates":[)"
     R"({"wordBoardId":"Animals_7","wordBoardSize":1,"language":"en","words":["A"],"foundWords":[False],)"
     R"("tileStates":[2],"tileLetters":["A"]}],"completedLevels":["enAnimals_7","enPlanets_0"]})",
     [](GameManager& gm) {
         EXPECT_EQ(gm.ActiveCategory(), "") << "no level 7 in Animals";
         EXPECT_NE(gm.SavedBoardStates().Find("enAnimals_7"), nullptr) << "kept, harmless";
         EXPECT_EQ(gm.GetCompletedLevelCount(*gm.GetCategoryInfo("Animals")), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Saves, BadSaveTest, ::testing::ValuesIn(kBadSaves),
                         [](const ::testing::TestParamInfo<BadSave>& p) { return std::string(p.param.name); });

// --- damaged board records: each is dropped, the rest of the file is kept


struct DamagedRecord {
    const char* name;
    std::string boardState;  // one element of "savedBoardStates"
};

const std::string kGoodRecord =
    R"({"wordBoardId":"Colors_0","wordBoardSize":2,"nextHintIndex":1,"language":"en","words":["RE","DS"],)"
    R"("foundWords":[False,False],"tileStates":[2,2,2,2],"tileLetters":["R","E","D","S"],"hintLetters":["1,1"]})";

class DamagedRecordTest : public CoreTest, public ::testing::WithParamInterface<DamagedRecord> {};

TEST_P(DamagedRecordTest, IsDroppedWithAWarningAndTheRestIsKept) {
    const std::string text = R"({"currentHints":5,"activeCategory":"Animals","savedBoardStates":[)" +
                             GetParam().boardState + "," + kGoodRecord + R"(],"completedLevels":["enColors_0"]})";
    WriteSave(text);
    log::Capture capture;
    Boot();
    EXPECT_GE(capture.Count(log::Level::Warning), 1);
    EXPECT_EQ(capture.Count(log::Level::Error), 0);
    EXPECT_EQ(files::ReadFile(dataDir() / "save.dat.bad"), text) << "the original is kept";
    EXPECT_EQ(gm->CurrentHints(), 5);
    ASSERT_EQ(gm->SavedBoardStates().size(), 1u);
    EXPECT_NE(gm->SavedBoardStates().Find("enColors_0"), nullptr);
    EXPECT_EQ(gm->CompletedLevels().size(), 1u);
    gm->StartLevel("Animals", 1);  // the level of the dropped record still plays
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    Trace({0, 1, 2});
    Settle();
    EXPECT_EQ(gm->ActiveBoardState()->foundWords[0], true);

    // What was saved from it loads again as it was written.
    const std::string written = ReadSave();
    FreshRun second(dataDir());
    EXPECT_EQ(GameManagerTestPeer::SaveText(*second.gm), written);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecordTest,
    ::testing::Values(
        DamagedRecord{"NotAnObject", "7"},
        DamagedRecord{"NoId", R"({"wordBoardSize":1,"words":["A"],"foundWords":[False],"tileStates":[2],"tileLetters":["A"]})"},
        DamagedRecord{"SizeZero", R"({"wordBoardId":"Animals_1","wordBoardSize":0,"language":"en"})"},
        DamagedRecord{"HugeSize", R"({"wordBoardId":"Animals_1","wordBoardSize":2000000000,"language":"en"})"},
        DamagedRecord{"TileStatesShort",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":3,"language":"en","words":["CAT"],"foundWords":[False],)"
                      R"("tileStates":[2,2,2],"tileLetters":["C","A","T","0","0","0","0","0","0"],"hintLetters":["0,0"]})"},
        DamagedRecord{"LetterOfTwoCharacters",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":1,"language":"en","words":["C"],"foundWords":[False],)"
                      R"("tileStates":[2],"tileLetters":["CA"]})"},
        DamagedRecord{"StateOutOfRange",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":1,"language":"en","words":["C"],"foundWords":[False],)"
                      R"("tileStates":[5],"tileLetters":["C"]})"},
        DamagedRecord{"LetterOnAnEmptyPosition",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":1,"language":"en","words":["C"],"foundWords":[False],)"
                      R"("tileStates":[0],"tileLetters":["C"]})"},
        DamagedRecord{"FoundWordsWrongLength",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":1,"language":"en","words":["C","D"],"foundWords":[False],)"
                      R"("tileStates":[2],"tileLetters":["C"]})"},
        DamagedRecord{"WrongTypes",
                      R"({"wordBoardId":"Animals_1","wordBoardSize":"three","language":["en"],"words":"CAT","foundWords":{},)"
                      R"("tileStates":"2","tileLetters":7})"},
        // Only the record with size x size positions and as many letters stays.
        DamagedRecord{"ArraysOfTheWrongLength",
                      Record("", "2,2,2,2,2,2,2,2,2,2") + "," + Record("", "2,2,2,2,2,2,2,2,2", R"("C","A","T")")}),
    [](const ::testing::TestParamInfo<DamagedRecord>& p) { return std::string(p.param.name); });

class BadActiveStateTest : public CoreTest {};

// The current level of another language is taken when the player switches to it: one
// that does not exist must not become the level the continue button starts.
TEST_F(BadActiveStateTest, ALevelThatIsGoneIsNoCurrentLevelAfterALanguageSwitch) {
    WriteSave(R"({"activeStates":[{"language":"de","category":"Planets","levelIndex":3,"dailyPuzzleIndex":-1},)"
              R"({"language":"fr","category":"Animals","levelIndex":2,"dailyPuzzleIndex":-1},)"
              R"({"language":"it","category":"Animals","levelIndex":-1,"dailyPuzzleIndex":-1},)"
              R"({"language":"pt","category":"Animals","levelIndex":1,"dailyPuzzleIndex":-1}]})");
    Boot();
    for (const char* language : {"de", "fr", "it"}) {
        SCOPED_TRACE(language);
        SetSelectedLanguage(language);
        gm->SetActiveState();
        EXPECT_EQ(gm->ActiveCategory(), "");
        EXPECT_EQ(gm->ActiveLevelIndex(), 0);
    }
    SetSelectedLanguage("pt");
    gm->SetActiveState();
    EXPECT_EQ(gm->ActiveCategory(), "Animals") << "a level that exists stays current";
    EXPECT_EQ(gm->ActiveLevelIndex(), 1);
}

// A daily puzzle index beyond the pool (a smaller pool now) gives way to a new draw.
TEST_F(BadActiveStateTest, ADailyPuzzleBeyondThePoolIsDrawnAnew) {
    WriteSave(R"({"ActiveDailyPuzzleIndex":40,"NextDailyPuzzleAt":"20240301","savedBoardStates":[)"
              R"({"wordBoardId":"DailyPuzzle_40","wordBoardSize":1,"language":"en","words":["A"],"foundWords":[False],)"
              R"("tileStates":[2],"tileLetters":["A"]}]})");
    Boot();
    gm->StartDailyPuzzle();
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_LT(gm->ActiveDailyPuzzleIndex(), 2);
    EXPECT_EQ(gm->ActiveBoardState()->tileStates.size(), 9u);
    EXPECT_EQ(gm->SavedBoardStates().Find("enDailyPuzzle_40"), nullptr) << "the old puzzle is forgotten";
}

}  // namespace
}  // namespace tilvora
