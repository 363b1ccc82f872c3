/*
 * Checks the text form of a board in both directions, along with board ids, saving and the exact
 * error texts. A line holds the id, the size, the words joined by underscores and three characters
 * per tile. Parsing yields either a board or an error, and text that the save file could not hold
 * is refused at this stage.
 */
#include "board/board_file.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace tilvora {
namespace {

// Each tile is a used flag, a letter flag and the letter, so 3 x 3 tiles take 27 characters.
constexpr const char* kColors = "Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y";

// For text expected to parse: a refusal fails the test with its error, and an empty board lets the
// test go on.
WordBoard Parse(std::string_view text) {
    WordBoardParse parse = ParseWordBoard(text);
    EXPECT_TRUE(parse.board) << parse.error;
    return parse.board ? std::move(*parse.board) : WordBoard{};
}

TEST(BoardFile, ParsesEveryField) {
    WordBoard board = Parse(kColors);
    EXPECT_EQ(board.id, "Colors_0");
    EXPECT_EQ(board.size, 3);
    EXPECT_EQ(board.words, (std::vector<std::u16string>{u"RED", u"TAN", u"SKY"}));
    ASSERT_EQ(board.wordTiles.size(), 9u);
    std::u16string letters;
    for (const auto& tile : board.wordTiles) {
        EXPECT_TRUE(tile.used);
        EXPECT_TRUE(tile.hasLetter);
        letters += tile.letter;
    }
    EXPECT_EQ(letters, u"REDTANSKY");
    EXPECT_EQ(board.State(), WordBoard::BoardState::Processing);
    // The text has no field for these values, so they keep their starting state after a parse.
    EXPECT_EQ(board.randSeed, 0);
    EXPECT_FALSE(board.rand);
    EXPECT_EQ(board.restartTime, 0);
}

TEST(BoardFile, FormatIsTheInverseOfParse) {
    EXPECT_EQ(FormatWordBoard(Parse(kColors)), kColors);
    // A position without a letter prints "0" as its letter.
    EXPECT_EQ(FormatWordBoard(Parse("X_1,2,AB,11A10Q00011B")), "X_1,2,AB,11A10000011B");
}

TEST(BoardFile, TrailingLineBreakIsIgnored) {
    // Both line ends are tried, as files may come with either; the last tile is checked because it
    // stands right before the break.
    for (std::string ending : {"\n", "\r\n"}) {
        WordBoard board = Parse(std::string(kColors) + ending);
        ASSERT_EQ(board.wordTiles.size(), 9u);
        EXPECT_EQ(board.wordTiles[8].letter, u'Y');
    }
}

TEST(BoardFile, TileCharactersAreReadLiterally) {
    // The tile field is cut in threes: 10X, 1?A, 000 and 11*. Fields after the fourth are ignored,
    // and the closing underscore of A_ leaves an empty second word.
    WordBoard board = Parse("T_0,2,A_,10X1?A00011*,extra,fields");
    EXPECT_EQ(board.words, (std::vector<std::u16string>{u"A", u""}));
    const auto& t = board.wordTiles;
    EXPECT_TRUE(t[0].used);
    EXPECT_FALSE(t[0].hasLetter);  // "0" as second character: no letter in play
    EXPECT_EQ(t[0].letter, u'X');  // though the character is still kept
    EXPECT_TRUE(t[1].used);
    EXPECT_FALSE(t[1].hasLetter);  // only "1" sets a flag
    EXPECT_EQ(t[1].letter, u'A');
    EXPECT_FALSE(t[2].used);
    EXPECT_FALSE(t[2].hasLetter);
    EXPECT_TRUE(t[3].hasLetter);
    EXPECT_EQ(t[3].letter, u'*');
}

TEST(BoardFile, LettersAreSixteenBitCharacters) {
    // These letters take two bytes each in UTF-8, so cutting the tiles by bytes would split them.
    // Cut after conversion to UTF-16, each tile is three units.
    WordBoard board = Parse("Renkler_0,2,İĞ_ÇŞ,11İ11Ğ11Ç11Ş");
    EXPECT_EQ(board.words[0], u"İĞ");
    EXPECT_EQ(board.wordTiles[3].letter, u'Ş');
    EXPECT_EQ(FormatWordBoard(board), "Renkler_0,2,İĞ_ÇŞ,11İ11Ğ11Ç11Ş");
}

TEST(BoardFile, SizeAllowsSignAndSurroundingSpace) {
    EXPECT_EQ(Parse("A_0, +1 ,A,11A").size, 1);
    EXPECT_EQ(Parse("A_0,\t1\n,A,11A").size, 1);
}

TEST(BoardFile, RefusesMalformedText) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"Colors_0,3,RED_TAN_SKY", "expected 4 comma-separated fields, found 3"},
        {"", "expected 4 comma-separated fields, found 1"},
        {"Colors_0,three,RED,11R", "the board size \"three\" is not an integer"},
        {"Colors_0,3x,RED,11R", "the board size \"3x\" is not an integer"},
        {"Colors_0,99999999999,RED,11R", "the board size \"99999999999\" is not an integer"},
        {"Colors_0,-1,RED,11R", "the board size -1 is negative"},
        // Play indexes tiles by row * size + column: too few would be read past the end.
        {"Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K", "8 tiles for a board of size 3 (expected 9)"},
        {"Colors_0,2,RED,11R11E11D11T11A", "5 tiles for a board of size 2 (expected 4)"},
    };
    // The error text is compared in full, so rewording a message in the parser means changing it
    // here too. Empty text counts as one empty field, and a size too big for an int gets the same
    // message as one that is no number.
    for (const Case& c : cases) {
        WordBoardParse parse = ParseWordBoard(c.text);
        EXPECT_FALSE(parse.board) << c.text;
        EXPECT_EQ(parse.error, c.error) << c.text;
    }
}

TEST(BoardFile, ReadLogsTheRefusalOnce) {
    log::Capture capture;
    // The second argument is the name the message gives to the board file.
    EXPECT_FALSE(ReadWordBoard("Colors_0,3,RED", "en/Colors_0"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, log::Level::Error);
    EXPECT_EQ(capture.Entries()[0].message,
              "Board file \"en/Colors_0\" is malformed: expected 4 comma-separated fields, found 3.");
    // Emptied so that the next check proves a good board logs nothing.
    capture.Clear();
    EXPECT_TRUE(ReadWordBoard(kColors, "en/Colors_0"));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(BoardId, FormatsCategoryAndIndex) {
    struct Case {
        const char* category;
        int index;
        const char* id;
    } cases[] = {
        {"Animals", 12, "Animals_12"},     {"Flag Colors", 0, "Flag_Colors_0"},
        {"Flag Colors 2", 0, "Flag_Colors_2_0"}, {"My_Pets", 1, "My_Pets_1"},
        {"Colors", 10, "Colors_10"},       {"DailyPuzzle", 3, "DailyPuzzle_3"},
    };
    // Spaces turn into underscores and existing underscores stay, so "My Pets" and "My_Pets" would
    // share their ids. A number at the end of the category is kept before the index: "Flag Colors
    // 2" with 0 gives Flag_Colors_2_0.
    for (const Case& c : cases) EXPECT_EQ(FormatBoardId(c.category, c.index), c.id);
}

TEST(SaveWordBoard, ReportsOnlyForColorsBoards) {
    log::Capture capture;
    WordBoard board = Parse(kColors);
    SaveWordBoard(board, "TilvoraBoardFiles");
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_EQ(capture.Entries().size(), 1u);
    capture.Clear();
    // Only the id changes between the two calls, which shows that it alone decides whether an
    // error is logged.
    board.id = "Animals_0";
    SaveWordBoard(board, "TilvoraBoardFiles");
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(FormatWordBoard(board), "Animals_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y");
}

}  // namespace
}  // namespace tilvora

namespace tilvora {
namespace {

// The save file writes ids, words and letters between double quotes, unchanged.
TEST(BoardFile, RefusesTextTheSaveFileCannotHold) {
    struct Case {
        // A std::string, not a pointer as in the other tables, because one case contains a zero
        // character that would end a C string early.
        std::string text;
        const char* error;
    };
    // In the emoji case four bytes become the two units D83D and DE00. The tiles are then 1 1
    // D83D, DE00 1 B, 1 1 C and 1 1 D: four, as size 2 needs, so the count passes and the half
    // character in tile 0 is what gets reported.
    const Case cases[] = {
        {R"(Animals_0,3,C"T_DOG_COW,11C11"11T11D11O11G11C11O11W)",
         R"(the word "C\"T" holds a double quote, which the save file cannot hold)"},
        {std::string("Animals_0,1,A\tB,11A"), "the word \"A<U+0009>B\" holds the control character U+0009, which the "
                                              "save file cannot hold"},
        {std::string("Animals_0,1,A,11") + '\0', "the letter of tile 0 is the control character U+0000, which the save "
                                                 "file cannot hold"},
        {"Animals_0,1,A,11\xC2\x85", "the letter of tile 0 is the control character U+0085, which the save file "
                                     "cannot hold"},
        // An emoji as one tile's letter leaves half of it.
        {"Animals_0,2,A,11\xF0\x9F\x98\x80" "1B11C11D", "the letter of tile 0 is half of a character beyond 16 bits "
                                                      "(U+D83D), which the save file cannot hold"},
        {R"(Ani"mals_0,1,A,11A)", R"(the board id "Ani\"mals_0" holds a double quote, which the save file cannot hold)"},
    };
    for (const Case& c : cases) {
        WordBoardParse parse = ParseWordBoard(c.text);
        EXPECT_FALSE(parse.board) << c.text;
        EXPECT_EQ(parse.error, c.error) << c.text;
    }
    // What it can hold: letters beyond ASCII, a whole character beyond 16 bits in a word,
    // a backslash, and any character on a position without a letter.
    EXPECT_TRUE(ParseWordBoard("Renkler_0,1,\xC4\xB0\\\xF0\x9F\x98\x80,11\xC4\xB0").board);
    // The tiles are 11A, then a quote, a zero and a control character, each with letter flag 0.
    // Such a position is written with "0" as its letter, so the character itself is not kept in
    // the output.
    EXPECT_TRUE(ParseWordBoard(std::string("A_0,2,A,11A10\"00") + '\0' + "00\x01").board);
}

TEST(BoardFile, FindsTheFirstSaveUnsafeCharacter) {
    EXPECT_EQ(FindSaveUnsafeCharacter(u"CAT"), std::nullopt);
    // The result is a position counted from 0 in 16-bit units, or nothing when the text can be
    // saved.
    EXPECT_EQ(FindSaveUnsafeCharacter(u"C\"T"), 1u);
    // U+007F counts as a control character although it lies above the printable ASCII range.
    EXPECT_EQ(FindSaveUnsafeCharacter(u"CA\x7F"), 2u);
    EXPECT_EQ(FindSaveUnsafeCharacter(u"\U0001F600"), std::nullopt) << "a whole pair";
    EXPECT_EQ(FindSaveUnsafeCharacter(std::u16string(1, u'\xDE00')), 0u) << "a low half alone";
    // The unit after D83D is B, not a low half, so the pair is broken at index 1.
    EXPECT_EQ(FindSaveUnsafeCharacter(std::u16string{u'A', u'\xD83D', u'B'}), 1u) << "a high half alone";
}

}  // namespace
}  // namespace tilvora
