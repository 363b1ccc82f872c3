#pragma once
// The lenient JSON reader of the save file. It reads what the game's own writer writes:
//   - objects of members, arrays, quoted strings and unquoted tokens;
//   - a string is the text between two double quotes exactly as it stands: no escape
//     sequences, any byte allowed (the zero byte too), so it cannot hold a '"';
//   - an unquoted token (numbers, True, False, anything else up to , ] } : or white
//     space) keeps its text;
//   - white space between tokens is skipped; when a key occurs twice the last one wins.
//
//   std::string error;
//   auto root = json::Parse(text, &error);           // nullopt + error when malformed
//   int hints = (*root)["currentHints"].AsInt();      // missing -> 0
//   const json::Value& boards = (*root)["savedBoardStates"];
//   for (std::size_t i = 0; i < boards.size(); ++i) boards[i]["wordBoardId"].AsString();
//   if ((*root)["SoundState"].IsMissing()) ...        // told apart from a present value
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Reading a value: AsInt parses its text as a decimal 32-bit integer (optional sign,
// surrounding white space allowed), 0 when that fails ("12x" is 0). AsBool is true or
// false for those words in any letter case; any other text is true when not empty.
// AsString gives the text of a string or token (empty for objects and arrays).
// A missing value reads as 0, empty text, false, and an empty array.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilvora::json {

class Value {
public:
    enum class Kind { Missing, Object, Array, String, Token };

    Value() = default;  // missing
    static Value MakeString(std::string text);
    static Value MakeToken(std::string text);
    static Value MakeArray(std::vector<Value> elements);
    static Value MakeObject(std::vector<std::pair<std::string, Value>> members);

    Kind kind() const { return kind_; }
    bool IsMissing() const { return kind_ == Kind::Missing; }
    bool IsPresent() const { return kind_ != Kind::Missing; }
    bool IsObject() const { return kind_ == Kind::Object; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsToken() const { return kind_ == Kind::Token; }

    // Object member by key (the last of that name); a missing value otherwise.
    const Value& operator[](std::string_view key) const;
    const Value& Get(std::string_view key) const { return (*this)[key]; }
    bool Has(std::string_view key) const { return (*this)[key].IsPresent(); }
    // Array element; a missing value when out of range or not an array.
    const Value& operator[](std::size_t index) const;
    const Value& operator[](int index) const { return (*this)[static_cast<std::size_t>(index < 0 ? SIZE_MAX : index)]; }
    // Array length (0 for anything else).
    std::size_t size() const { return kind_ == Kind::Array ? elements_.size() : 0; }
    const std::vector<Value>& elements() const { return elements_; }
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
    const std::string& text() const { return text_; }

    static const Value& Missing();

private:
    friend struct ValueAccess;  // the parser fills values in place
    Kind kind_ = Kind::Missing;
    std::string text_;
    std::vector<Value> elements_;
    std::vector<std::pair<std::string, Value>> members_;
};

// Parses one value (normally an object) filling the whole text. On malformed input returns
// nullopt and, when `error` is given, a message with the byte offset of the fault.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// The integer rule on its own: decimal 32-bit, 0 when the text is not one.
int ParseInt(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace tilvora::json
