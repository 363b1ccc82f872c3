#pragma once
// A board as a board file holds it, plus the fields the generator works with.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/subtractive_random.h"

namespace tilvora {

// Elapsed time of one generation attempt.
class Stopwatch {
public:
    void Start();
    void Stop();
    std::int64_t ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point started_{};
    Clock::duration accumulated_{};
    bool running_ = false;
};

class WordBoard {
public:
    struct WordTile {
        bool used = false;       // open for letters (set by the generator)
        bool hasLetter = false;  // a letter stands here and becomes a tile in play
        char16_t letter = 0;     // meaningful only with hasLetter
        std::int32_t region = 0;
        bool regionLocked = false;

        friend bool operator==(const WordTile&, const WordTile&) = default;
    };

    enum class BoardState : std::int32_t {
        Processing = 0,
        DoneSuccess = 1,
        DoneFailed = 2,
        Restart = 3,
    };

    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    WordBoard() = default;
    // Moving is for handing a board between owners; never while a worker runs on it.
    WordBoard(WordBoard&& other) noexcept;
    WordBoard& operator=(WordBoard&& other) noexcept;
    WordBoard(const WordBoard&) = delete;
    WordBoard& operator=(const WordBoard&) = delete;

    // Same id, size and size x size tiles; words and generation fields at their
    // defaults. The source must hold at least size x size tiles.
    WordBoard Copy() const;

    // The generation state is the one value the worker and the main thread
    // share: the worker publishes with release after all its writes to the
    // board, the main thread reads with acquire before anything else.
    BoardState State() const { return boardState.load(std::memory_order_acquire); }
    void SetState(BoardState state) { boardState.store(state, std::memory_order_release); }

    // Cooperative stop of a running generation (set by the owner, read by the worker).
    void RequestStop() { stopRequested.store(true, std::memory_order_release); }
    bool StopRequested() const { return stopRequested.load(std::memory_order_acquire); }

    std::string id;
    std::int32_t size = 0;
    std::vector<std::u16string> words;
    std::vector<WordTile> wordTiles;  // row-major: position = row * size + column
    std::atomic<BoardState> boardState{BoardState::Processing};

    // Generation fields; a loaded board leaves them at their defaults.
    std::int32_t randSeed = 0;
    std::optional<SubtractiveRandom> rand;
    std::optional<Stopwatch> stopwatch;
    std::int64_t restartTime = 0;  // ms; kNever means never
    // A bound on the search counted in placement steps rather than time, so a
    // batch build gives the same result on every machine. kNever means none.
    std::int64_t stepLimit = kNever;
    std::int64_t steps = 0;
    std::atomic<bool> stopRequested{false};
};

}  // namespace tilvora
