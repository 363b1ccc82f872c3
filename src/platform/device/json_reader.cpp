/*
 * Parses JSON-like text into a tree of Value objects and reads that tree leniently. Parse runs a
 * recursive-descent Parser over the text; its methods share the position pos_ and stop at the
 * first error, whose message and offset Document reports. Numbers and words are kept as raw text
 * and converted only when AsInt or AsBool is called. Lookups that find nothing return a shared
 * missing value, so they can be chained without checks.
 */
#include "platform/device/json_reader.h"

#include <climits>

#include <fmt/format.h>

namespace tilvora::json {

Value Value::MakeString(std::string text) {
    Value v;
    v.kind_ = Kind::String;
    v.text_ = std::move(text);
    return v;
}

// A token is an unquoted word such as 12, true or null, kept as text.
Value Value::MakeToken(std::string text) {
    Value v;
    v.kind_ = Kind::Token;
    v.text_ = std::move(text);
    return v;
}

Value Value::MakeArray(std::vector<Value> elements) {
    Value v;
    v.kind_ = Kind::Array;
    v.elements_ = std::move(elements);
    return v;
}

Value Value::MakeObject(std::vector<std::pair<std::string, Value>> members) {
    Value v;
    v.kind_ = Kind::Object;
    v.members_ = std::move(members);
    return v;
}

const Value& Value::Missing() {
    // One default-built value serves every failed lookup, so the returned reference stays valid
    // after the call.
    static const Value missing;
    return missing;
}

const Value& Value::operator[](std::string_view key) const {
    if (kind_ != Kind::Object) return Missing();
    // Searching from the back makes the last of several equal names win: {"a":1,"a":2} gives 2 for
    // "a".
    for (auto it = members_.rbegin(); it != members_.rend(); ++it)
        if (it->first == key) return it->second;
    return Missing();
}

const Value& Value::operator[](std::size_t index) const {
    if (kind_ != Kind::Array || index >= elements_.size()) return Missing();
    return elements_[index];
}

std::string Value::AsString() const {
    return kind_ == Kind::String || kind_ == Kind::Token ? text_ : std::string();
}

// Quoted and bare numbers read alike: "7" and 7 both give 7.
int Value::AsInt() const { return kind_ == Kind::String || kind_ == Kind::Token ? ParseInt(text_) : 0; }

bool Value::AsBool() const { return kind_ == Kind::String || kind_ == Kind::Token ? ParseBool(text_) : false; }

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Accepts spaces around an optional sign and decimal digits; other text gives 0, so a caller
// cannot tell a failure from a real zero. " -42 " gives -42, while "4.2" and "-" give 0.
int ParseInt(std::string_view s) {
    std::size_t i = 0, end = s.size();
    while (i < end && IsSpace(s[i])) ++i;
    while (end > i && IsSpace(s[end - 1])) --end;
    if (i == end) return 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    if (i == end) return 0;
    long long value = 0;
    for (; i < end; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // Stopping inside the loop keeps a long run of digits from overflowing value. The limit is
        // one above INT_MAX because 2147483648 is still needed to form INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    // Turns down 2147483648 without a minus sign, which the loop lets through.
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

// Only "true" and "false" in any letter case are recognized; other text is true unless empty, so
// "0" gives true.
bool ParseBool(std::string_view s) {
    auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // Only the input is folded to lower case, so the word passed in must be lower case
            // already.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    return !s.empty();
}

// The parser's way into a value it fills in place: values are built where they end
// up (an array's element, an object's member), never moved there.
struct ValueAccess {
    static void Set(Value& v, Value::Kind kind) { v.kind_ = kind; }
    static std::string& Text(Value& v) { return v.text_; }
    static std::vector<Value>& Elements(Value& v) { return v.elements_; }
    static std::vector<std::pair<std::string, Value>>& Members(Value& v) { return v.members_; }
};

namespace {

// Each parse method starts with pos_ at its value and on success leaves it just past the end. On
// failure it returns false with the output partly filled, and Document then discards the whole
// tree.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Value> Document(std::string* error) {
        SkipSpace();
        if (pos_ >= s_.size()) return Fail(error, "the text is empty");
        Value v;
        if (!ParseValue(v, 0)) return Fail(error, message_);
        SkipSpace();
        // One value makes up the document: "1 2" fails at offset 2.
        if (pos_ < s_.size()) return Fail(error, "unexpected text after the end of the value");
        return v;
    }

private:
    static constexpr int kMaxDepth = 256;
    using A = ValueAccess;

    std::optional<Value> Fail(std::string* error, const std::string& what) {
        // failPos_ is 0 when Document itself found the error, and pos_ is then the right place.
        if (error) *error = fmt::format("JSON parse error at offset {}: {}", failPos_ ? failPos_ : pos_, what);
        return std::nullopt;
    }
    // Keeps the first message and its position; the false result lets callers write `return
    // Error(...)`.
    bool Error(std::string what) {
        if (message_.empty()) {
            message_ = std::move(what);
            failPos_ = pos_;
        }
        return false;
    }

    void SkipSpace() {
        while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
    }

    static bool EndsToken(char c) { return c == ',' || c == ']' || c == '}' || c == ':' || IsSpace(c); }

    bool ParseValue(Value& out, int depth) {
        // Bounds the recursion, and so the stack used by hostile or broken nesting. The outermost
        // value has depth 0, so a value inside 256 arrays or objects is read and one inside 257 is
        // refused.
        if (depth > kMaxDepth) return Error("the values nest too deeply");
        SkipSpace();
        if (pos_ >= s_.size()) return Error("a value was expected before the end of the text");
        const char c = s_[pos_];
        if (c == '{') return ParseObject(out, depth);
        if (c == '[') return ParseArray(out, depth);
        if (c == '"') {
            A::Set(out, Value::Kind::String);
            return ParseString(A::Text(out));
        }
        // Without this check such a character would give an empty token. It is also what rejects
        // "[1,]", where ']' stands in place of the second element.
        if (c == ',' || c == ']' || c == '}' || c == ':') return Error(fmt::format("a value was expected, not '{}'", c));
        const std::size_t start = pos_;
        // The spelling of a token is not checked here. It also ends at a quote or an opening
        // bracket, so in [1"a"] the token is 1 and ParseArray then reports the missing comma.
        while (pos_ < s_.size() && !EndsToken(s_[pos_]) && s_[pos_] != '"' && s_[pos_] != '{' && s_[pos_] != '[')
            ++pos_;
        A::Set(out, Value::Kind::Token);
        A::Text(out).assign(s_.substr(start, pos_ - start));
        return true;
    }

    bool ParseString(std::string& out) {
        // `open` is kept so that an unclosed string is reported at its opening quote rather than
        // after it.
        const std::size_t open = pos_++;
        const auto close = s_.find('"', pos_);
        if (close == std::string_view::npos) {
            pos_ = open;
            return Error("a string is not closed");
        }
        // The text up to the next double quote is copied as written; a backslash is an ordinary
        // character.
        out.assign(s_.substr(pos_, close - pos_));
        pos_ = close + 1;
        return true;
    }

    bool ParseObject(Value& out, int depth) {
        ++pos_;  // {
        A::Set(out, Value::Kind::Object);
        auto& members = A::Members(out);
        SkipSpace();
        // The empty object is handled before the loop, since each round of the loop requires a
        // member.
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            if (pos_ >= s_.size()) return Error("an object is not closed");
            // This also refuses a comma before the closing brace, as in {"a":1,}.
            if (s_[pos_] != '"') return Error("a member name in double quotes was expected");
            members.emplace_back();
            // The reference holds while the member is parsed, because nested values grow their own
            // vectors and not this one.
            auto& member = members.back();
            if (!ParseString(member.first)) return false;
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != ':')
                return Error(fmt::format("':' was expected after \"{}\"", member.first));
            ++pos_;
            if (!ParseValue(member.second, depth + 1)) return false;
            SkipSpace();
            if (pos_ >= s_.size()) return Error("an object is not closed");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return Error("',' or '}' was expected in an object");
        }
    }

    bool ParseArray(Value& out, int depth) {
        ++pos_;  // [
        A::Set(out, Value::Kind::Array);
        auto& elements = A::Elements(out);
        SkipSpace();
        // Handled first because the loop adds an element before it looks at the text.
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            elements.emplace_back();
            // Parsing into the element already in the vector avoids moving a finished subtree.
            if (!ParseValue(elements.back(), depth + 1)) return false;
            SkipSpace();
            if (pos_ >= s_.size()) return Error("an array is not closed");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return Error("',' or ']' was expected in an array");
        }
    }

    // A view of the caller's text, which has to outlive the parser but not the result: values hold
    // copies.
    std::string_view s_;
    std::size_t pos_ = 0;
    std::string message_;
    std::size_t failPos_ = 0;
};

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) { return Parser(text).Document(error); }

}  // namespace tilvora::json
