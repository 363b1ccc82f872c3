/*
 * Lookups by key or index return one shared missing value, so chained lookups yield a valid
 * reference. Conversions give 0 or false, except AsString, which returns the stored text.
 */
#include "platform/json_reader.h"

namespace tilvora::json {

const Value& Value::Missing() {
    static const Value missing;
    return missing;
}
const Value& Value::operator[](std::string_view) const { return Missing(); }
const Value& Value::operator[](std::size_t) const { return Missing(); }
int Value::AsInt() const { return 0; }
bool Value::AsBool() const { return false; }
std::string Value::AsString() const { return text_; }
std::optional<Value> Parse(std::string_view, std::string*) { return std::nullopt; }
int ParseInt(std::string_view) { return 0; }
bool ParseBool(std::string_view) { return false; }

}  // namespace tilvora::json
