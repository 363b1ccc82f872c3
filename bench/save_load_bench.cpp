// Loading save.dat: what the game manager's creation hook does with the file (read,
// parse, fill the maps, read the previous generation and compare, keep this one), for
// files of many records, after a session that saved (save.dat and save.dat.prev are
// two files). Loading must stay linear in the records: 100,000 load in well
// under 100 ms.
//
//   build/release/tilvora-game-bench --benchmark_filter=BM_LoadSave
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <string>

#include "bench/game_bench.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"
#include "platform/scene/game_object.h"

namespace tilvora::bench {
namespace {

// One unfinished 3 x 3 level as the game writes it.
std::string Record(int index) {
    return R"({"wordBoardId":"Bench_)" + std::to_string(index) +
           R"(","wordBoardSize":3,"nextHintIndex":0,"language":"en","words":["CAT","DOG","EEL"],)"
           R"("foundWords":[True,False,False],"tileStates":[1,1,1,2,2,2,2,2,2],)"
           R"("tileLetters":["C","A","T","D","O","G","E","E","L"],"hintLetters":["1,0"]})";
}

// A file the game could have written, with `records` completed levels and as many
// unfinished ones when `withBoardStates`.
std::string SaveWith(int records, bool withBoardStates) {
    std::string states, completed;
    for (int i = 0; i < records; ++i) {
        if (withBoardStates) states += (i ? "," : "") + Record(i);
        completed += (i ? "," : "") + ("\"enAnimals_" + std::to_string(i) + "\"");
    }
    return R"({"currentHints":7,"activeCategory":"Animals","activeLevelIndex":3,"ActiveDailyPuzzleIndex":-1,)"
           R"("NextDailyPuzzleAt":"20240301","LevelsToCompleteBeforeAd":2,"language":"en","SoundState":True,)"
           R"("gameIsRated":False,"totalCompletedLevels":)" +
           std::to_string(records) + R"(,"askedForRateGame":False,"savedBoardStates":[)" + states +
           R"(],"activeStates":[{"language":"en","category":"Animals","levelIndex":3,"dailyPuzzleIndex":-1}],)" +
           R"("completedLevels":[)" + completed + "]}";
}

void LoadSave(benchmark::State& state, bool withBoardStates) {
    const int records = static_cast<int>(state.range(0));
    QuietLog quiet(false);
    TempDir data("load");
    const std::string text = SaveWith(records, withBoardStates);
    if (!files::WriteFileAtomic(data.path() / "save.dat", text)) {
        state.SkipWithError("save.dat could not be written");
        return;
    }
    EngineConfig config;
    config.dataDir = data.path();
    config.contentRoots = Resources::RootsFor(ContentDir());
    auto start = [&config] {
        auto engine = std::make_unique<Engine>(config);
        GameManager* gm = engine->scene().CreateObject("GameManager")->AddComponent<GameManager>();
        if (auto loaded = LoadGameConfig(engine->resources())) ApplyGameConfig(*loaded, *gm);
        return std::make_pair(std::move(engine), gm);
    };
    {
        // The first start of this version: from here on save.dat.prev is there.
        auto [engine, gm] = start();
        engine->RunFrames(1);
    }
    for (auto _ : state) {
        auto [engine, gm] = start();
        {
            // As after a session that saved: save.dat is a newer file than save.dat.prev.
            auto [earlier, earlierGm] = start();
            earlier->RunFrames(1);
            earlierGm->Save();
            earlierGm->WaitForSaves();
        }
        const auto begin = std::chrono::steady_clock::now();
        engine->RunFrames(1);  // the creation hook loads save.dat
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (static_cast<int>(gm->CompletedLevels().size()) != records) {
            state.SkipWithError("the file did not load whole");
            return;
        }
    }
    state.counters["records"] = static_cast<double>(withBoardStates ? 2 * records : records);
    state.counters["file_mib"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

void BM_LoadSaveCompletedLevels(benchmark::State& state) { LoadSave(state, false); }
void BM_LoadSaveBoardStates(benchmark::State& state) { LoadSave(state, true); }

BENCHMARK(BM_LoadSaveCompletedLevels)->Arg(4000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveBoardStates)->Arg(4000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilvora::bench
