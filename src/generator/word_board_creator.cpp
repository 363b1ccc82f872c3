/*
 * Runs each board creation on a thread of its own and brings the result back to the thread that
 * calls Poll. The StartCreatingBoard variants differ only in seed and restart time and end in
 * StartCreation, which prepares the board, starts the worker and files a record in activeThreads_.
 * Poll reads the board states and either hands a board to its callback or replaces the creation
 * with a new one. No lock guards activeThreads_, so calls have to come from one thread.
 */
#include "generator/word_board_creator.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "generator/placement.h"
#include "platform/device/random.h"

namespace tilvora {
namespace {

// Used for trimming only; SplitWords cuts at the plain space, so a tab between two words stays
// inside a piece.
bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Keeps empty pieces: two spaces in a row give an empty word between them, and an empty text gives
// one empty word.
std::vector<std::u16string> SplitWords(std::u16string_view text) {
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(u' ', start);
        pieces.emplace_back(text.substr(start, pos == std::u16string_view::npos ? pos : pos - start));
        if (pos == std::u16string_view::npos) break;
        start = pos + 1;
    }
    return pieces;
}

std::u16string JoinWords(const std::vector<std::u16string>& words) {
    std::u16string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) joined += u' ';
        joined += words[i];
    }
    return joined;
}

}  // namespace

WordBoardCreator::WordBoardCreator() = default;

WordBoardCreator::WordBoardCreator(const WordBoardCreator& other)
    : Component(other), seedSource_(other.seedSource_), work_(other.work_) {}

// A std::thread destroyed while still joinable terminates the program, so the workers are joined
// first.
WordBoardCreator::~WordBoardCreator() { AbortAll(); }

std::int32_t WordBoardCreator::DrawSeed() {
    if (seedSource_) return seedSource_();
    return Random::Range(0, 2147483647);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                                          OnBoardFinished callback) {
    return StartCreation(id, words, std::move(callback), DrawSeed(), WordBoard::kNever);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                                          OnBoardFinished callback, std::int64_t restartTimer) {
    return StartCreation(id, words, std::move(callback), DrawSeed(), restartTimer);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::u16string>& words,
                                          std::int32_t randomNumberSeed, OnBoardFinished callback) {
    return StartCreation(id, words, std::move(callback), randomNumberSeed, WordBoard::kNever);
}

bool WordBoardCreator::StartCreation(const std::string& id, const std::vector<std::u16string>& words,
                                     OnBoardFinished callback, std::int32_t randomNumberSeed,
                                     std::int64_t restartTime, std::int64_t stepLimit) {
    if (IsCreatingBoard(id)) {
        log::Error(log::kNoTag, "Could not start board creation because the id \"{}\" already exist.", id);
        return false;
    }
    if (!callback || words.empty()) {
        log::Error(log::kNoTag, "Could not start board creation of \"{}\" without {}.", id,
                   callback ? "a word list" : "a callback");
        return false;
    }

    std::vector<std::u16string> list = SplitWords(Trim(words[0]));
    std::size_t total = 0;
    for (const std::u16string& w : list) total += w.size();
    // These totals fill squares of side 3 to 6; another total, such as 12, is logged and the
    // creation still starts.
    if (total != 9 && total != 16 && total != 25 && total != 36)
        log::Info(log::kNoTag, "Check data Error on board {} . Length of words: {}", id, total);

    // The fields are set before the thread starts, so the worker sees them without further
    // synchronisation.
    auto board = std::make_unique<WordBoard>();
    board->id = id;
    board->randSeed = randomNumberSeed;
    board->words = list;
    board->rand.emplace(randomNumberSeed);
    board->SetState(WordBoard::BoardState::Processing);
    board->stopwatch.emplace();
    board->restartTime = restartTime;
    board->stepLimit = stepLimit;

    auto record = std::make_unique<ActiveThread>();
    record->id = id;
    record->callback = std::move(callback);
    // The board keeps its heap address when its owner moves into the record, and the record is
    // kept until the worker is joined, so this pointer holds for the worker's whole run.
    WordBoard* worked = board.get();
    record->board = std::move(board);
    Work work = work_ ? work_ : Work(generation::ProcessBoard);
    // The worker owns its word list and its copy of the work function, so a later SetWork does not
    // reach it.
    record->thread = std::thread([worked, list = std::move(list), work = std::move(work)] { work(*worked, list); });
    activeThreads_.push_back(std::move(record));
    return true;
}

bool WordBoardCreator::IsCreatingBoard(const std::string& id) const {
    return std::any_of(activeThreads_.begin(), activeThreads_.end(),
                       [&](const std::unique_ptr<ActiveThread>& r) { return r->id == id; });
}

std::vector<std::string> WordBoardCreator::CurrentlyCreatingBoards() const {
    std::vector<std::string> ids;
    for (const auto& r : activeThreads_) ids.push_back(r->id);
    return ids;
}

// The stop request has to come before the join, which would otherwise wait for the whole search. A
// replaced work function must also return for the join to end.
void WordBoardCreator::Stop(std::unique_ptr<ActiveThread> record) {
    record->board->RequestStop();
    if (record->thread.joinable()) record->thread.join();
    // The board goes with the record; its worker has ended and wrote nothing final.
}

void WordBoardCreator::AbortBoardCreation(const std::string& id) {
    auto it = std::find_if(activeThreads_.begin(), activeThreads_.end(),
                           [&](const std::unique_ptr<ActiveThread>& r) { return r->id == id; });
    if (it == activeThreads_.end()) {
        log::Warning(log::kNoTag, "Could not abort board creation because the id \"{}\" does not exist.", id);
        return;
    }
    // Moved out first, since erasing the entry with the record still in it would destroy a thread
    // not yet joined.
    std::unique_ptr<ActiveThread> record = std::move(*it);
    activeThreads_.erase(it);
    Stop(std::move(record));
}

void WordBoardCreator::AbortAll() {
    while (!activeThreads_.empty()) {
        std::unique_ptr<ActiveThread> record = std::move(activeThreads_.back());
        activeThreads_.pop_back();
        Stop(std::move(record));
    }
}

void WordBoardCreator::Poll() {
    // Counting down, an erase at k shifts only entries already looked at. A callback may abort
    // others: if it empties a list of three at k = 2, the check below skips 1 and 0.
    for (std::size_t k = activeThreads_.size(); k-- > 0;) {
        if (k >= activeThreads_.size()) continue;  // a callback shortened the list
        const WordBoard::BoardState state = activeThreads_[k]->board->State();
        if (state == WordBoard::BoardState::DoneSuccess || state == WordBoard::BoardState::DoneFailed) {
            // Taken out of the list before the callback runs, so the callback may start a new
            // creation under the same id.
            std::unique_ptr<ActiveThread> record = std::move(activeThreads_[k]);
            activeThreads_.erase(activeThreads_.begin() + static_cast<std::ptrdiff_t>(k));
            record->thread.join();  // the final state was the worker's last write; it is ending
            record->callback(std::move(record->board));
        } else if (state == WordBoard::BoardState::Restart) {
            const ActiveThread& record = *activeThreads_[k];
            // Copied because AbortBoardCreation destroys the record these values come from. It
            // must run before StartCreation, which would refuse the id as taken.
            const std::string id = record.id;
            // Joined back into one string, as StartCreation reads only the first element.
            const std::vector<std::u16string> words{JoinWords(record.board->words)};
            const std::int64_t restartTime = record.board->restartTime;
            const std::int64_t stepLimit = record.board->stepLimit;
            OnBoardFinished callback = record.callback;
            AbortBoardCreation(id);
            StartCreation(id, words, std::move(callback), DrawSeed(), restartTime, stepLimit);
        }
    }
}

}  // namespace tilvora
