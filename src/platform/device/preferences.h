#pragma once
// Preferences: text values under text keys, kept in one file in the data folder
// ("preferences.txt"), rewritten atomically after every change.
//
//   Preferences& prefs = engine().preferences();
//   if (!prefs.HasKey("language")) ShowLanguages();
//   prefs.SetString("language", "en");
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// File format: one "key=value" a line; backslash, newline, carriage return, and '=' in
// keys are written as \\, \n, \r and \=. Unreadable lines are logged and skipped.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tilvora {

class Preferences {
public:
    // Loads the file when it exists. An empty path keeps preferences in memory only.
    explicit Preferences(std::filesystem::path file = {});

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save() const;

    const std::filesystem::path& file() const { return file_; }

    static std::string Encode(const std::map<std::string, std::string, std::less<>>& values);
    static std::map<std::string, std::string, std::less<>> Decode(std::string_view text);

private:
    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tilvora
