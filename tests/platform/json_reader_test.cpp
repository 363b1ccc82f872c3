/*
 * Feeds literal texts to Parse and checks the Value tree that comes back, or the error text when
 * there is none. Unquoted tokens keep their text and are converted when read, so a bad number
 * shows up as 0 and not as a parse error. Accepted texts go through ParseOk; the malformed ones
 * call Parse directly to see the message.
 */
#include "platform/device/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace tilvora::json {
namespace {

// What the save writer produces: no white space, bare True/False, raw strings.
const char* const kSave =
    R"({"currentHints":4,"activeCategory":"Animals","SoundState":True,"gameIsRated":False,)"
    R"("savedBoardStates":[{"wordBoardId":"Animals_1","words":["CAT","DOG"],"foundWords":[True,False]}],)"
    R"("completedLevels":[]})";

// Hands back a copy, so the result outlives the optional. The check is not fatal: after a failed
// parse the error is reported and the caller goes on with a default Value.
Value ParseOk(std::string_view text) {
    std::string error;
    auto v = Parse(text, &error);
    EXPECT_TRUE(v.has_value()) << error;
    return v ? *v : Value();
}

TEST(JsonReader, ReadsWhatTheSaveWriterWrites) {
    const Value root = ParseOk(kSave);
    EXPECT_EQ(root["currentHints"].AsInt(), 4);
    EXPECT_EQ(root["activeCategory"].AsString(), "Animals");
    EXPECT_TRUE(root["SoundState"].AsBool());
    EXPECT_FALSE(root["gameIsRated"].AsBool());
    const Value& boards = root["savedBoardStates"];
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["wordBoardId"].AsString(), "Animals_1");
    ASSERT_EQ(boards[0]["words"].size(), 2u);
    EXPECT_EQ(boards[0]["words"][1].AsString(), "DOG");
    EXPECT_TRUE(boards[0]["foundWords"][0].AsBool());
    EXPECT_FALSE(boards[0]["foundWords"][1].AsBool());
    // The type is checked besides the size, because an absent key also has size 0.
    EXPECT_TRUE(root["completedLevels"].IsArray());
    EXPECT_EQ(root["completedLevels"].size(), 0u);
}

TEST(JsonReader, AMissingKeyReadsAsEmptyAndIsToldApartFromAPresentOne) {
    const Value root = ParseOk(R"({"zero":0,"empty":"","no":False,"none":[]})");
    const Value& missing = root["nothing"];
    EXPECT_TRUE(missing.IsMissing());
    EXPECT_FALSE(root.Has("nothing"));
    EXPECT_EQ(missing.AsInt(), 0);
    EXPECT_EQ(missing.AsString(), "");
    EXPECT_FALSE(missing.AsBool());
    EXPECT_EQ(missing.size(), 0u);
    EXPECT_TRUE(missing[0].IsMissing()) << "elements of a missing array are missing too";
    EXPECT_TRUE(missing["deeper"].IsMissing());

    // The same readings from present values, which say they are present.
    for (const char* key : {"zero", "empty", "no", "none"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(root.Has(key));
        EXPECT_FALSE(root[key].IsMissing());
    }
    // These equal the readings of the missing value above, so a caller that cares about the
    // difference has to ask Has or IsMissing.
    EXPECT_EQ(root["zero"].AsInt(), 0);
    EXPECT_EQ(root["empty"].AsString(), "");
    EXPECT_FALSE(root["no"].AsBool());
    EXPECT_EQ(root["none"].size(), 0u);
}

TEST(JsonReader, UnquotedTokensKeepTheirText) {
    // Parse does not judge a bare token: 12x is accepted here and turns into 0 only in AsInt.
    const Value root = ParseOk(R"({"a":-12,"b":True,"c":12x})");
    EXPECT_TRUE(root["a"].IsToken());
    EXPECT_EQ(root["a"].AsString(), "-12");
    EXPECT_EQ(root["b"].AsString(), "True");
    EXPECT_EQ(root["c"].AsString(), "12x");
}

struct IntCase {
    const char* text;
    int value;
};

TEST(JsonReader, IntegersAreDecimal32BitAndZeroWhenTheTextIsNotOne) {
    // The whole text must be a number: 12x gives 0, not 12, though blanks around a number are
    // allowed. One past the largest value, 2147483648, gives 0 and neither wraps nor stops at the
    // limit. The smallest value is written as a subtraction because the literal 2147483648 does
    // not fit an int.
    const IntCase cases[] = {{"12", 12},           {"-7", -7},  {"+5", 5},           {" 42 ", 42},
                             {"12x", 0},           {"x12", 0},  {"", 0},             {"-", 0},
                             {"1.5", 0},           {"0x10", 0}, {"2147483647", 2147483647},
                             {"-2147483648", -2147483647 - 1},  {"2147483648", 0},   {"99999999999", 0}};
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInt(c.text), c.value);
        EXPECT_EQ(Value::MakeToken(c.text).AsInt(), c.value);
    }
    EXPECT_EQ(ParseOk(R"({"n":"17"})")["n"].AsInt(), 17) << "a quoted number reads the same";
}

struct BoolCase {
    const char* text;
    bool value;
};

TEST(JsonReader, BoolsAreTrueOrFalseInAnyCaseElseTrueWhenNotEmpty) {
    // Text that is neither word is true unless empty, so "0" is true here although AsInt reads it
    // as 0.
    const BoolCase cases[] = {{"True", true},   {"true", true}, {"TRUE", true}, {"False", false},
                              {"false", false}, {"fAlSe", false}, {"yes", true}, {"0", true}, {"", false}};
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseBool(c.text), c.value);
    }
}

TEST(JsonReader, StringsAreTakenAsTheyStandZeroByteIncluded) {
    // The zero byte is added as a char; a plain C string would end there. The last element comes
    // from a raw literal, so it holds two characters, a backslash and an n.
    const std::string text = std::string(R"({"tileLetters":["A",")") + '\0' + R"(","\n"]})";
    const Value root = ParseOk(text);
    const Value& letters = root["tileLetters"];
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].AsString(), "A");
    EXPECT_EQ(letters[1].AsString(), std::string(1, '\0'));
    EXPECT_EQ(letters[1].AsString().size(), 1u);
    EXPECT_EQ(letters[2].AsString(), "\\n") << "no escape sequences: a backslash stays a backslash";
}

TEST(JsonReader, WhiteSpaceBetweenTokensIsSkippedAndTheLastOfTwoKeysWins) {
    const Value root = ParseOk(" { \"a\" : [ 1 , 2 ] ,\n\"a\" : 3 } ");
    EXPECT_EQ(root["a"].AsInt(), 3);
}

// The message is searched for as a part of the error, which lets the nesting case leave out its
// offset.
struct MalformedCase {
    const char* name;
    std::string text;
    const char* message;
};

TEST(JsonReader, MalformedInputGivesAClearParseError) {
    // Offsets count from 0. An unclosed object is reported at the end of the text, as in {"a":1
    // with 6 characters and offset 6, but an open string at its opening quote, offset 5.
    const MalformedCase cases[] = {
        {"empty", "", "JSON parse error at offset 0: the text is empty"},
        {"cut short", R"({"a":1,"b":)", "JSON parse error at offset 11: a value was expected before the end of the text"},
        {"open string", R"({"a":"xyz)", "JSON parse error at offset 5: a string is not closed"},
        {"open object", R"({"a":1)", "JSON parse error at offset 6: an object is not closed"},
        {"open array", R"({"a":[1,2)", "JSON parse error at offset 9: an array is not closed"},
        {"bare key", R"({a:1})", "JSON parse error at offset 1: a member name in double quotes was expected"},
        {"no colon", R"({"a" 1})", "JSON parse error at offset 5: ':' was expected after \"a\""},
        {"trailing text", R"({"a":1} x)", "JSON parse error at offset 8: unexpected text after the end of the value"},
        {"missing value", R"({"a":,"b":1})", "JSON parse error at offset 5: a value was expected, not ','"},
        {"deep nesting", std::string(100000, '['), "the values nest too deeply"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_FALSE(Parse("{").has_value()) << "no error text asked for: still no crash";
}

}  // namespace
}  // namespace tilvora::json
