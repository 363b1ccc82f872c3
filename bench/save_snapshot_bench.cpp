// The save snapshot: what GameManager::Save does on the main thread (the progress
// turned into the JSON tree that is handed to the background writer, which converts
// and writes it; its work is not counted, it runs between the saves), with 200
// saved board states of 6 x 6 levels, half of them part played with revealed letters.
// Save runs after every found word, hint and completion, so it must stay far below a
// frame.
//
//   build/release/tilvora-game-bench --benchmark_filter=BM_SaveSnapshot
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/game_bench.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"
#include "platform/scene/game_object.h"

namespace tilvora::bench {
namespace {

// One saved board state as save.dat holds it: a 6 x 6 board of six words of six letters.
std::string BoardStateJson(int index) {
    static const char* kLanguages[] = {"en", "de", "es", "fr", "it", "pt", "ru", "tr"};
    const std::string language = kLanguages[index % 8];
    const bool played = index % 2 == 1;
    std::string words, found, states, letters;
    for (int w = 0; w < 6; ++w) {
        std::string word;
        for (int k = 0; k < 6; ++k) word += static_cast<char>('A' + (index + w * 5 + k * 3) % 26);
        words += (w ? "," : "") + ("\"" + word + "\"");
        const bool isFound = played && w < 3;
        found += (w ? "," : "") + std::string(isFound ? "true" : "false");
        for (int k = 0; k < 6; ++k) {
            const int p = w * 6 + k;
            states += (p ? "," : "") + std::string(isFound ? "1" : "2");
            letters += (p ? "," : "") + ("\"" + std::string(1, word[static_cast<std::size_t>(k)]) + "\"");
        }
    }
    const std::string hints = played ? R"("3,0","4,0","3,1")" : "";
    return "{\"wordBoardId\":\"Bench_" + std::to_string(index) + "\",\"wordBoardSize\":6,\"nextHintIndex\":" +
           (played ? "1" : "0") + ",\"language\":\"" + language + "\",\"words\":[" + words + "],\"foundWords\":[" +
           found + "],\"tileStates\":[" + states + "],\"tileLetters\":[" + letters + "],\"hintLetters\":[" + hints +
           "]}";
}

std::string SaveWithBoardStates(int count) {
    std::string states, completed;
    for (int i = 0; i < count; ++i) {
        states += (i ? "," : "") + BoardStateJson(i);
        completed += (i ? "," : "") + ("\"enAnimals_" + std::to_string(i) + "\"");
    }
    return R"({"currentHints":7,"activeCategory":"Animals","activeLevelIndex":3,"ActiveDailyPuzzleIndex":-1,)"
           R"("NextDailyPuzzleAt":"20240301","LevelsToCompleteBeforeAd":2,"language":"en","SoundState":true,)"
           R"("gameIsRated":false,"totalCompletedLevels":200,"askedForRateGame":false,"savedBoardStates":[)" +
           states + R"(],"activeStates":[{"language":"en","category":"Animals","levelIndex":3,"dailyPuzzleIndex":-1}],)" +
           R"("completedLevels":[)" + completed + "]}";
}

void BM_SaveSnapshot(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // A game manager without its play field reports that on every frame: not the figure.
    QuietLog quiet(false);
    TempDir data("save");
    if (!files::WriteFileAtomic(data.path() / "save.dat", SaveWithBoardStates(count))) {
        state.SkipWithError("save.dat could not be written");
        return;
    }
    EngineConfig config;
    config.dataDir = data.path();
    config.contentRoots = Resources::RootsFor(ContentDir());
    Engine engine(config);
    GameManager* gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    if (auto loaded = LoadGameConfig(engine.resources())) ApplyGameConfig(*loaded, *gm);
    engine.RunFrames(1);  // the creation hook reads save.dat
    gm->WaitForSaves();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        gm->Save();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        // As in play, the writer is done with the last save before the next one comes.
        gm->WaitForSaves();
    }
    gm->WaitForSaves();
    state.counters["board_states"] = static_cast<double>(count);
    const auto text = files::ReadFile(data.path() / "save.dat");
    state.counters["save_kib"] = text ? static_cast<double>(text->size()) / 1024.0 : 0.0;
    if (!text || text->find("Bench_" + std::to_string(count - 1)) == std::string::npos)
        state.SkipWithError("the board states did not survive the load and save");
}
BENCHMARK(BM_SaveSnapshot)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilvora::bench
