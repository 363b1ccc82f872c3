// Frame time on the main thread: the real game scene, headless at 1080 x 1920 on SDL's
// software renderer (as `tilvora --headless` draws), in the states a player sees most.
// One frame is the engine's update (input, tweens, routines, layout) plus drawing the
// whole picture; the counters split it and give the slowest frame of the run.
//
//   build/release/tilvora-game-bench --benchmark_filter=BM_Frame
//
// The game plays the content in TILVORA_BENCH_CONTENT (default: the source tree's
// content/), which must hold the built boards (tilvora-boards build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/game_bench.h"
#include "core/game_manager.h"
#include "game/game_commands.h"
#include "game/game_scene.h"
#include "game/theme.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "platform/sdl/app.h"
#include "ui/ui_screen_controller.h"

namespace tilvora::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

AppOptions HeadlessOptions(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    AppOptions options;
    options.headless = true;
    options.now = "2024-03-01T12:00:00";
    options.seed = 1;
    options.dataDir = dataDir.string();
    options.contentDir = contentDir.string();
    // Banners on as shipped; no interstitial, which would wait for a click to close.
    options.ads = "fill=1,interstitials=off";
    return options;
}

// The game as `tilvora --headless` runs it, at the main screen of an English player.
class Game {
public:
    explicit Game(const std::filesystem::path& contentDir = ContentDir())
        : data_("frame"),
          options_(HeadlessOptions(data_.path(), contentDir)),
          engine_(EngineConfig::FromOptions(options_)),
          app_(engine_, options_) {
        if (!app_.Start()) throw std::runtime_error("the headless renderer did not start");
        app_.SetBackground(theme::kBackgroundDeep);
        GameSceneOptions game;
        game.ads = options_.ads;
        scene_ = BuildGameScene(engine_, app_.audio(), game);
        RegisterGameCommands(app_.script(), engine_, scene_, app_.recordingAudio());
        Script("frames 2\nclick English\nsettle\nexpect screen main\n");
    }

    void Script(const std::string& lines) {
        if (app_.script().Run(lines, "bench") != 0) throw std::runtime_error(app_.script().failure());
    }

    // One frame as the program runs it; returns its update and drawing times.
    std::pair<double, double> Frame() {
        const auto begin = Clock::now();
        engine_.RunFrame();
        const auto updated = Clock::now();
        app_.Draw();
        const auto drawn = Clock::now();
        return {MsBetween(begin, updated), MsBetween(updated, drawn)};
    }

    // A level started afresh from the main screen (the back key first leads there).
    void StartLevel(const std::string& category, int index) {
        if (onGame_) Script("key back\nsettle\nexpect screen main\n");
        Script(fmt::format("start {} {}\n", category, index));
        onGame_ = true;
    }

    sdl::SdlApp& app() { return app_; }
    const GameScene& scene() const { return scene_; }
    GameManager& manager() { return *scene_.gameManager; }
    bool ScreensBusy() const { return scene_.screens && scene_.screens->isAnimating; }

    glm::vec2 TileCentre(int position) const {
        return ScriptRunner::ScreenCentre(
            *scene_.letterBoard->letterTiles[static_cast<std::size_t>(position)]->gameObject());
    }

    // The level's words, in board order.
    std::vector<std::u16string> Words() {
        const BoardState* state = manager().ActiveBoardState();
        if (!state) throw std::runtime_error("no level on the board");
        return state->words;
    }

private:
    TempDir data_;
    AppOptions options_;
    Engine engine_;
    sdl::SdlApp app_;
    GameScene scene_;
    bool onGame_ = false;
};

// Times the frames `measured` says count, preparing the state again with `prepare`
// whenever `done` says it is over. Preparation runs unmeasured and undrawn.
void MeasureFrames(benchmark::State& state, Game& game, const std::function<void()>& prepare,
                   const std::function<bool()>& done, const std::function<bool()>& measured) {
    double update = 0, draw = 0, slowest = 0;
    std::int64_t frames = 0;
    int idle = 0;  // frames passed or preparations made since the last measured frame
    prepare();
    for (auto _ : state) {
        while (done() || !measured()) {
            if (done()) prepare();
            else game.app().RunFrames(1);
            if (++idle > 2000) throw std::runtime_error("the state to measure did not come about");
        }
        idle = 0;
        auto [u, d] = game.Frame();
        state.SetIterationTime((u + d) / 1000.0);
        update += u;
        draw += d;
        slowest = std::max(slowest, u + d);
        ++frames;
    }
    if (frames > 0) {
        state.counters["update_ms"] = update / static_cast<double>(frames);
        state.counters["draw_ms"] = draw / static_cast<double>(frames);
        state.counters["slowest_ms"] = slowest;
    }
}

template <class Fn>
void Guarded(benchmark::State& state, Fn fn) {
    if (!BoardsPresent()) {
        state.SkipWithError("no boards in the content folder (tilvora-boards build, or set TILVORA_BENCH_CONTENT)");
        return;
    }
    QuietLog quiet;
    try {
        fn();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The main screen with nothing moving.
void BM_Frame_MainIdle(benchmark::State& state) {
    Guarded(state, [&] {
        Game game;
        MeasureFrames(
            state, game, [] {}, [] { return false; }, [] { return true; });
    });
}
BENCHMARK(BM_Frame_MainIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The game screen while a finger sweeps to and fro across three tiles of the top row:
// letters are traced and taken back, the selection line follows the finger.
void BM_Frame_GameDrag(benchmark::State& state) {
    Guarded(state, [&] {
        Game game;
        game.StartLevel("Animals", 0);
        const glm::vec2 from = game.TileCentre(0), to = game.TileCentre(2);
        game.app().PointerDown(from);
        game.app().RunFrames(1);
        int step = 0;
        constexpr int kSweep = 40;  // frames from one end to the other
        MeasureFrames(
            state, game, [] {}, [] { return false; },
            [&] {
                const int phase = step++ % (2 * kSweep);
                const float t = static_cast<float>(phase < kSweep ? phase : 2 * kSweep - phase) / kSweep;
                game.app().PointerMove(from + (to - from) * t + glm::vec2(0.0f, 12.0f * std::sin(t * 6.0f)));
                return true;
            });
    });
}
BENCHMARK(BM_Frame_GameDrag)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first word of a fresh level flying from the board into its answer slots.
void BM_Frame_WordFlight(benchmark::State& state) {
    Guarded(state, [&] {
        Game game;
        bool flown = false;
        MeasureFrames(
            state, game,
            [&] {
                game.StartLevel("Animals", 0);
                game.Script("trace " + ToUtf8(game.Words().front()) + "\n");
                flown = false;
            },
            [&] { return flown || !game.manager().AnimatingWord(); },
            [&] {
                // The frame after the last one that flew ends the flight.
                flown = !game.manager().AnimatingWord();
                return !flown;
            });
    });
}
BENCHMARK(BM_Frame_WordFlight)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The completion overlay sliding in over the game screen and, a second later, out.
void BM_Frame_OverlaySlide(benchmark::State& state) {
    Guarded(state, [&] {
        Game game;
        std::string level;
        bool finished = false;
        MeasureFrames(
            state, game,
            [&] {
                game.StartLevel("Animals", 0);
                level = game.manager().ActiveBoardState()->wordBoardId;
                const std::vector<std::u16string> words = game.Words();
                for (const std::u16string& w : words) {
                    game.Script("trace " + ToUtf8(w) + "\n");
                    while (game.manager().AnimatingWord()) game.app().RunFrames(1);
                }
                finished = false;
            },
            [&] {
                // Over once the next level is on the board and the screens are at rest.
                const BoardState* now = game.manager().ActiveBoardState();
                if (now && now->wordBoardId != level && !game.ScreensBusy()) finished = true;
                return finished;
            },
            [&] { return game.ScreensBusy(); });
    });
}
BENCHMARK(BM_Frame_OverlaySlide)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The content folder with Animals given `levels` levels: every other entry links to
// the real content (a level list needs no boards beyond level 0).
class ContentWithLevels {
public:
    explicit ContentWithLevels(int levels) : dir_("content") {
        for (const auto& entry : std::filesystem::directory_iterator(ContentDir())) {
            if (entry.path().filename() != "categories.json")
                std::filesystem::create_symlink(entry.path(), dir_.path() / entry.path().filename());
        }
        std::string json = ReadFile(ContentDir() / "categories.json");
        const std::string animals = "\"name\": \"Animals\"";
        const std::size_t at = json.find(animals);
        const std::size_t count = at == std::string::npos ? at : json.find("\"levels\": 20", at);
        if (count == std::string::npos) throw std::runtime_error("categories.json lists no Animals of 20 levels");
        json.replace(count, std::string("\"levels\": 20").size(), fmt::format("\"levels\": {}", levels));
        WriteFile(dir_.path() / "categories.json", json);
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    TempDir dir_;
};

// The level list of a category with range(0) levels, at rest at its top: how frame
// time grows with entries that are out of view (about eight are in it).
void BM_Frame_LevelList(benchmark::State& state) {
    Guarded(state, [&] {
        ContentWithLevels content(static_cast<int>(state.range(0)));
        Game game(content.path());
        game.Script("click CategoriesButton\nsettle\nclick Category_Animals\nsettle\n"
                    "expect screen category_levels\n");
        MeasureFrames(
            state, game, [] {}, [] { return false; }, [] { return true; });
    });
}
BENCHMARK(BM_Frame_LevelList)->ArgName("entries")->Arg(20)->Arg(200)->Arg(2000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace tilvora::bench
