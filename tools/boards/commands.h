#pragma once
// The subcommands of tilvora-boards, as functions so tests can run them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora::boards {

struct GenerateOptions {
    std::string lang;  // whose alphabet and case rules the words follow
    std::string id;
    std::string words;  // all words, separated by single spaces
    std::optional<std::int32_t> seed;
    std::optional<std::int64_t> restartMs;  // only without a seed
};

// Prints the board-file line and returns 0, or prints FAILED and returns 1; words a
// word list could not hold are refused as a build refuses them, with 2.
int Generate(const GenerateOptions& options, std::ostream& out, std::ostream& err);

struct BuildOptions {
    std::filesystem::path wordsDir;
    std::filesystem::path outDir;
    int jobs = 0;  // 0: every core
    // An attempt that takes more search steps than this is overdue and the next
    // seed is tried. Steps, not time, so every machine builds the same files.
    std::int64_t stepLimit = 250'000;
    int maxAttempts = 64;
    bool progress = false;  // draw a progress bar on err
};

// Builds OUT/<lang>/<id> for every line of every WORDS/<lang>/<Category>.txt.
// Returns 0 when every board was built, 1 otherwise, 2 when WORDS holds no list. A word
// is built in its board form (composed, upper case); a line with a word the game cannot
// show is refused by file, line and word (word_checks.h).
int Build(const BuildOptions& options, std::ostream& out, std::ostream& err);

// The seed of attempt `attempt` (0, 1, ...) of board `id` in language `lang`:
// (FNV-1a-32(lang + "/" + id) + attempt * 2654435761) mod 2147483647.
std::int32_t BuildSeed(std::string_view lang, std::string_view id, int attempt);

// Checks every board file under `dir`; one line per failing board on out.
// Returns 0 when all pass, 1 when any fails, 2 when `dir` is no directory.
int Check(const std::filesystem::path& dir, int jobs, std::ostream& out, std::ostream& err);

// Replays traces "WORD:p,p,p" on a fresh board state as the game does and
// prints accept or reject per trace. Returns 2 on unusable input.
int Trace(const std::filesystem::path& boardFile, const std::vector<std::string>& found, std::ostream& out,
          std::ostream& err);

}  // namespace tilvora::boards
