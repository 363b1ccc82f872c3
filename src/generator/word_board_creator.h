#pragma once
// Builds boards from word lists, one worker thread per board. The per-frame
// step (Update) runs on the main thread: it hands finished boards to their
// callbacks and restarts overdue creations with a fresh seed. Nothing here
// blocks for long: a stopped worker notices its stop at its next search step.
// The content tool drives the same component; outside a scene, call Poll().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/word_board.h"
#include "platform/scene/object.h"

namespace tilvora {

class WordBoardCreator : public Component {
    TILVORA_COMPONENT(WordBoardCreator)

public:
    // Receives the finished board, in state DoneSuccess or DoneFailed.
    using OnBoardFinished = std::function<void(std::unique_ptr<WordBoard> board)>;
    // Draws seeds in [0, 2147483647) for creations without a given seed; the
    // engine's general random source unless replaced.
    using SeedSource = std::function<std::int32_t()>;
    // What a worker does with its board; the generation unless replaced (tests
    // replace it to hold a worker at a known point).
    using Work = std::function<void(WordBoard& board, const std::vector<std::u16string>& words)>;

    struct ActiveThread {
        std::string id;
        std::thread thread;
        std::unique_ptr<WordBoard> board;
        OnBoardFinished callback;
    };

    WordBoardCreator();
    // A copy starts with no creations of its own.
    WordBoardCreator(const WordBoardCreator& other);
    WordBoardCreator& operator=(const WordBoardCreator&) = delete;
    ~WordBoardCreator() override;

    void Update() override { Poll(); }
    // Every running creation is aborted, the last first; no callback is called.
    void OnDestroy() override { AbortAll(); }

    // `words` is read at its first element only: all words separated by single spaces.
    bool StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                            OnBoardFinished callback);
    bool StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                            OnBoardFinished callback, std::int64_t restartTimer);
    bool StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                            std::int32_t randomNumberSeed, OnBoardFinished callback);
    // The start all of the above forward to. A step limit (counted in search
    // steps, so machine-independent) ends an attempt as DoneFailed with
    // board.steps above the limit; the batch build uses it instead of a time.
    bool StartCreation(const std::string& id, const std::vector<std::u16string>& words, OnBoardFinished callback,
                       std::int32_t randomNumberSeed, std::int64_t restartTime,
                       std::int64_t stepLimit = WordBoard::kNever);

    bool IsCreatingBoard(const std::string& id) const;
    std::vector<std::string> CurrentlyCreatingBoards() const;
    // Stops a creation; its callback is never called.
    void AbortBoardCreation(const std::string& id);
    void AbortAll();

    // The per-frame check.
    void Poll();

    void SetSeedSource(SeedSource source) { seedSource_ = std::move(source); }
    void SetWork(Work work) { work_ = std::move(work); }
    std::int32_t DrawSeed();

private:
    void Stop(std::unique_ptr<ActiveThread> record);

    std::vector<std::unique_ptr<ActiveThread>> activeThreads_;
    SeedSource seedSource_;
    Work work_;
};

}  // namespace tilvora
