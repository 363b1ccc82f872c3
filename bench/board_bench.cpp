// Board creation, the acceptance rule and the content build, measured.
//
//   build/release/tilvora-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// or scripts/bench, which builds the release preset and prints the medians as one table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "board/acceptance.h"
#include "board/word_board.h"
#include "boards/commands.h"
#include "generator/placement.h"

namespace tilvora {
namespace {

// The seeds every creation benchmark runs over, the same on every run.
constexpr std::int32_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597};
constexpr int kSeedCount = static_cast<int>(sizeof(kSeeds) / sizeof(kSeeds[0]));
// An attempt beyond this many search steps counts as overdue (as in the content build).
constexpr std::int64_t kStepLimit = 250'000;

// `count` words with `total` letters between them, as even in length as possible,
// spelled from a fixed run of letters so no two words are equal.
std::vector<std::u16string> SyntheticWords(int total, int count) {
    static const std::u16string kLetters = u"TILVORASENDUKMBCHGPYZWFQJX";
    std::vector<std::u16string> words;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const int length = total / count + (i < total % count ? 1 : 0);
        std::u16string w;
        for (int k = 0; k < length; ++k) w += kLetters[static_cast<std::size_t>((used + k * 7 + i) % 26)];
        used += length;
        words.push_back(std::move(w));
    }
    return words;
}

struct Creation {
    bool success = false;
    std::int64_t steps = 0;
};

// One creation on the calling thread: exactly what a worker thread runs.
Creation Create(const std::vector<std::u16string>& words, std::int32_t seed) {
    WordBoard board;
    board.randSeed = seed;
    board.words = words;
    board.stepLimit = kStepLimit;
    generation::ProcessBoard(board, words);
    return {board.State() == WordBoard::BoardState::DoneSuccess, board.steps};
}

// Args: letter total, word count. One iteration creates one board for every fixed seed.
void BM_CreateBoard(benchmark::State& state) {
    const auto words = SyntheticWords(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::int64_t successes = 0, steps = 0;
    for (auto _ : state) {
        for (std::int32_t seed : kSeeds) {
            const Creation c = Create(words, seed);
            successes += c.success ? 1 : 0;
            steps += c.steps;
        }
    }
    const double boards = static_cast<double>(state.iterations()) * kSeedCount;
    state.SetItemsProcessed(static_cast<std::int64_t>(boards));
    // Seconds per board (printed with a unit prefix: 2.5m is 2.5 ms).
    state.counters["per_board"] = benchmark::Counter(boards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ok"] = static_cast<double>(successes) / boards;
    state.counters["steps"] = static_cast<double>(steps) / boards;
}

void CreationArgs(benchmark::internal::Benchmark* b) {
    for (int total : {9, 16, 25, 36})
        for (int count = 2; count <= 8; ++count)
            if (total / count >= 2) b->Args({total, count});  // words of at least two letters
}
BENCHMARK(BM_CreateBoard)->ArgNames({"letters", "words"})->Apply(CreationArgs)->Unit(benchmark::kMillisecond);

// A 6 x 6 board with `count` words, made once with the first seed that lays them.
struct PlayBoard {
    std::vector<std::u16string> words;
    std::vector<TileState> states;
    std::vector<char16_t> letters;
};

PlayBoard MakePlayBoard(int count) {
    const auto words = SyntheticWords(36, count);
    for (std::int32_t seed = 1; seed < 1000; ++seed) {
        WordBoard board;
        board.randSeed = seed;
        board.words = words;
        board.stepLimit = 5'000'000;
        generation::ProcessBoard(board, words);
        if (board.State() != WordBoard::BoardState::DoneSuccess) continue;
        PlayBoard play{words, {}, {}};
        for (const auto& tile : board.wordTiles) {
            play.states.push_back(tile.hasLetter ? TileState::UsedButNotFound : TileState::NotUsed);
            play.letters.push_back(tile.hasLetter ? tile.letter : char16_t{0});
        }
        return play;
    }
    throw std::runtime_error("no seed below 1000 lays the words");
}

// Args: word count, and 1 to ask with one letter taken off the board (so no order can
// place every word and the rule tries them all: its worst case), else 0 (no word
// found yet; the first order usually fits).
void BM_AcceptanceRule(benchmark::State& state) {
    PlayBoard play = MakePlayBoard(static_cast<int>(state.range(0)));
    if (state.range(1) == 1) {
        for (std::size_t p = 0; p < play.states.size(); ++p) {
            if (play.states[p] != TileState::UsedButNotFound) continue;
            play.states[p] = TileState::Found;
            break;
        }
    }
    const std::vector<bool> found(play.words.size(), false);
    bool accepted = false;
    for (auto _ : state) {
        accepted = CheckBoard(play.words, found, play.states, play.letters, 6);
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["accepted"] = accepted ? 1 : 0;
    state.counters["orders"] = static_cast<double>(AcceptanceRule::WordOrders(static_cast<int>(state.range(0))).size());
}
BENCHMARK(BM_AcceptanceRule)->ArgNames({"words", "rejected"})->ArgsProduct({{8, 12}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The content build over every core, on a small fixed word set.
const char* const kWordSet[] = {
    "CAT DOG COW",         "PIG HEN FOX",          "BEAR TIGER",          "DUCK SHEEP",
    "NOSE NECK FOOT BACK", "SHIRT SOCK VEST TIE",  "MINT PLUM AQUA JADE", "EAST WEST NORTH MAP",
    "WALK TALK PLAY COOK", "PUSH PULL LIFT DROP",  "PILOT BAKER FARMER NURSE CHEF",
    "BUS TRAIN BICYCLE TRAM SUBWAY",               "ATOM CELL LIGHT MAGNET ENERGY",
    "FRIDGE OVEN STOVE FREEZER POT",               "PAN PLATE SPOON FORK KNIFE CUP",
    "BUY SELL PAY SPEND SAVE BORROW",              "FRANCE ITALY SPAIN BRAZIL CANADA CUBA PERU",
    "EAGLE SPARROW PIGEON STORK PARROT SWAN OWL",
};

void BM_BuildAllCores(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("tilvora-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "words" / "en");
    {
        std::ofstream list(root / "words" / "en" / "Bench.txt");
        for (const char* line : kWordSet) list << line << "\n";
    }
    boards::BuildOptions options;
    options.wordsDir = root / "words";
    options.outDir = root / "boards";
    int status = 0;
    for (auto _ : state) {
        fs::remove_all(options.outDir);
        std::ostringstream out, err;
        status = boards::Build(options, out, err);
    }
    fs::remove_all(root);
    if (status != 0) state.SkipWithError("the build failed");
    state.counters["boards"] = static_cast<double>(sizeof(kWordSet) / sizeof(kWordSet[0]));
}
BENCHMARK(BM_BuildAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace tilvora

int main(int argc, char** argv) {
    // The creator's notes (letter totals that are no square) are not the figures.
    tilvora::log::SetSink([](tilvora::log::Level, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
