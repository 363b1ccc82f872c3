/*
 * Keeps text settings in a sorted map and mirrors them to one file. The constructor fills the map
 * through Decode; after that reads are answered from memory, and a change goes to the map and then
 * to Save, which writes the whole map again through Encode. Escape and Decode are two halves of
 * one format, so a new escape has to be added to both. The integer methods are a thin layer over
 * the stored text.
 */
#include "platform/device/preferences.h"

#include <charconv>

#include "base/log.h"
#include "platform/device/files.h"

namespace tilvora {

namespace {

// Only keys escape '=', because Decode splits at the first unescaped one and takes later ones as
// value text. Key "a=b" with value "c=d" becomes a\=b=c=d.
std::string Escape(std::string_view s, bool key) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=':
                if (key) {
                    out += "\\=";
                    break;
                }
                [[fallthrough]];
            default: out += c;
        }
    }
    return out;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty() || !files::FileExists(file_)) return;
    if (auto text = files::ReadFile(file_)) values_ = Decode(*text);
}

std::string Preferences::Encode(const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    for (const auto& [k, v] : values) out += Escape(k, true) + "=" + Escape(v, false) + "\n";
    return out;
}

std::map<std::string, std::string, std::less<>> Preferences::Decode(std::string_view text) {
    std::map<std::string, std::string, std::less<>> values;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The rest is cut off before the line is examined, so each continue below still moves on.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Empty lines count too, so the number in the warning matches the file.
        ++lineNumber;
        if (line.empty()) continue;
        std::string key, value;
        std::string* target = &key;
        bool ok = false, bad = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '\\') {
                if (i + 1 >= line.size()) {
                    bad = true;
                    break;
                }
                const char e = line[++i];
                if (e == 'n') *target += '\n';
                else if (e == 'r') *target += '\r';
                else if (e == '\\' || e == '=') *target += e;
                else {
                    bad = true;
                    break;
                }
            } else if (c == '=' && target == &key) {
                target = &value;
                ok = true;
            } else {
                *target += c;
            }
        }
        if (!ok || bad) {
            log::Warning("Preferences", "Line {} cannot be read and is skipped.", lineNumber);
            continue;
        }
        values[key] = value;
    }
    return values;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    // Setting the value already held writes no file.
    if (it != values_.end() && it->second == value) return;
    // find accepts a string_view thanks to std::less<>, but operator[] needs a real std::string.
    values_[std::string(key)] = std::string(value);
    Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    int v = 0;
    const auto& s = it->second;
    // The whole text must be a number in range: "12x", "+5", an empty text and "99999999999" all
    // give the default.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

bool Preferences::Save() const {
    // Without a file there is nothing to write, and that counts as success.
    if (file_.empty()) return true;
    return files::WriteFileAtomic(file_, Encode(values_));
}

}  // namespace tilvora
