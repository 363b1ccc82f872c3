/*
 * Times generation attempts and hands boards on by move or by partial copy. The stopwatch adds up
 * finished runs plus the current one, so it can be read while running. A move carries the words
 * and generation fields along, while a copy leaves them at their defaults.
 */
#include "board/word_board.h"

namespace tilvora {

void Stopwatch::Start() {
    // A repeated Start must not move the start point, or the time already run would be lost.
    if (running_) return;
    started_ = Clock::now();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulated_ += Clock::now() - started_;
    running_ = false;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    Clock::duration total = accumulated_;
    if (running_) total += Clock::now() - started_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

// The members start at their defaults and the assignment does the work, so a field added to the
// class must be added there.
WordBoard::WordBoard(WordBoard&& other) noexcept { *this = std::move(other); }

WordBoard& WordBoard::operator=(WordBoard&& other) noexcept {
    if (this == &other) return *this;
    id = std::move(other.id);
    size = other.size;
    words = std::move(other.words);
    wordTiles = std::move(other.wordTiles);
    // Atomics cannot be moved, so the value is loaded and stored; the move as a whole is not
    // atomic.
    boardState.store(other.boardState.load(std::memory_order_acquire), std::memory_order_release);
    randSeed = other.randSeed;
    rand = std::move(other.rand);
    stopwatch = std::move(other.stopwatch);
    restartTime = other.restartTime;
    stepLimit = other.stepLimit;
    steps = other.steps;
    stopRequested.store(other.stopRequested.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
}

WordBoard WordBoard::Copy() const {
    WordBoard copy;
    copy.id = id;
    copy.size = size;
    // Converted before multiplying, so the product is not formed in signed 32-bit arithmetic; a
    // zero or negative size gives no tiles.
    const std::size_t count = size > 0 ? static_cast<std::size_t>(size) * static_cast<std::size_t>(size) : 0;
    // A short source (which no valid board is) gives empty tiles rather than a read past its end.
    copy.wordTiles.resize(count);
    for (std::size_t i = 0; i < count && i < wordTiles.size(); ++i) copy.wordTiles[i] = wordTiles[i];
    return copy;
}

}  // namespace tilvora
