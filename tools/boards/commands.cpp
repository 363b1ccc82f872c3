/*
 * Turns word lists into board files and tests such files; each command returns 2 when it cannot
 * use its input, 1 when a board failed and 0 otherwise. In a build, a level passes from its line
 * of text through the word checks to a seeded creation polled on the calling thread, then to a
 * background check and at last to a write that skips identical content. A rejected board sends its
 * level round again with the next seed, whereas a fault in the words is final. Checking existing
 * files applies the same test for shippable boards, spread over threads that share an index
 * counter and fill separate result slots.
 */
#include "boards/commands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "board/acceptance.h"
#include "board/board_check.h"
#include "board/board_file.h"
#include "boards/word_checks.h"
#include "generator/word_board_creator.h"
#include "platform/device/files.h"

namespace tilvora::boards {
namespace fs = std::filesystem;
namespace {

using State = WordBoard::BoardState;
using files::ReadFile;

// Writes only when the content differs, through a temporary file so a board
// file is never left half written. Returns whether it wrote.
bool WriteIfChanged(const fs::path& path, const std::string& content, std::string& error) {
    // Returning false with error untouched means "already up to date". The caller tells this from
    // a failure by error still being empty, so it has to pass in an empty string.
    if (std::optional<std::string> existing = ReadFile(path); existing && *existing == content) return false;
    std::error_code ec;
    // A failure here is not reported by itself: without the directory the stream below cannot
    // open, and that produces the message.
    fs::create_directories(path.parent_path(), ec);
    // Hidden, so that check and a rebuild pass over what a killed build leaves behind.
    const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    {
        // Binary mode keeps line breaks as they are on every platform, so the next run can compare
        // the bytes.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        // Also true when the file could not be opened, as a stream in that state ignores the
        // output.
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    // The block above has closed the stream, so its buffer is flushed before the rename. Both
    // paths lie in the same directory, hence on the same file system, which a plain rename needs.
    fs::rename(temporary, path, ec);
    if (ec) error = "cannot write " + path.string() + ": " + ec.message();
    return !ec;
}

// Zero or less asks for one job per hardware thread. The library may report 0 when it does not
// know their number, and max raises that to 1.
int Jobs(int requested) {
    if (requested > 0) return requested;
    return std::max(1u, std::thread::hardware_concurrency());
}

// One line on the stream that is redrawn in place. When disabled it prints nothing, so callers
// need not ask first. The stream is held by reference and must outlive the bar.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, bool enabled, std::size_t total) : err_(err), enabled_(enabled), total_(total) {}
    void Show(std::size_t done, std::size_t failed) {
        if (!enabled_) return;
        const auto now = std::chrono::steady_clock::now();
        // Redraws at most every 100 ms, except for the final count, which has to appear however
        // soon it comes.
        if (done != total_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        constexpr std::size_t kWidth = 40;
        // Integer division rounds down: 7 of 20 fill 14 of the 40 places. A total of zero counts
        // as a full bar and avoids dividing by it.
        const std::size_t filled = total_ == 0 ? kWidth : done * kWidth / total_;
        err_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '-') << "] " << done << "/" << total_;
        if (failed > 0) err_ << " (" << failed << " failed)";
        err_ << std::flush;
    }
    void Clear() {
        // Back to the first column, then the terminal sequence that erases to the end of the line,
        // so later messages start on a clean one.
        if (enabled_) err_ << "\r\033[K" << std::flush;
    }

private:
    std::ostream& err_;
    bool enabled_;
    std::size_t total_;
    std::chrono::steady_clock::time_point last_{};
};

// One space between words whatever the spacing in the source was; an empty list gives an empty
// string.
std::string JoinWords(const std::vector<std::u16string>& words) {
    std::string line;
    for (const std::u16string& word : words) {
        if (!line.empty()) line += ' ';
        line += ToUtf8(word);
    }
    return line;
}

// Board text the save file cannot hold: it keeps words between double quotes, unchanged
// and without escapes (a double quote, a control character). "line N: the word ..."
// for the first such word, or nothing.
std::optional<std::string> SaveUnsafeWord(const std::vector<std::u16string>& words, std::size_t line) {
    for (const std::u16string& word : words) {
        // The word may hold control characters, so the message shows its printable form and
        // describes the offending character in words.
        if (std::optional<std::size_t> at = FindSaveUnsafeCharacter(word))
            return Format("line {0}: the word \"{1}\" holds {2}, which the save file cannot hold", std::to_string(line),
                          PrintableText(word), DescribeSaveUnsafeCharacter(word, *at));
    }
    return std::nullopt;
}

// One line of a word list on its way to becoming a board file. The attempt starts at 0 and selects
// the seed, so it rises with each board that is turned down.
struct Level {
    std::string lang;
    std::string id;
    std::string words;
    fs::path file;
    int attempt = 0;
    std::string lastReason;
};

}  // namespace

// The same language, id and attempt give the same seed, so repeated builds ask for the same
// boards. A hash of 100 gives 100 for attempt 0 and (100 + 2654435761) mod 2147483647 = 506952214
// for attempt 1.
std::int32_t BuildSeed(std::string_view lang, std::string_view id, int attempt) {
    const std::string key = std::string(lang) + "/" + std::string(id);
    // Added up in 64 bits, since the sum can exceed 32. The remainder lies between 0 and
    // 2147483646 and so fits a non-negative int32.
    const std::uint64_t v = (static_cast<std::uint64_t>(Fnv1a32(key)) +
                             static_cast<std::uint64_t>(attempt) * 2654435761ull) % 2147483647ull;
    return static_cast<std::int32_t>(v);
}

int Generate(const GenerateOptions& options, std::ostream& out, std::ostream& err) {
    WordLineCheck checked = CheckWordLine(options.lang, options.words);
    // Runs only if the line itself passed, so the first problem found is the one reported.
    if (!checked.problem) checked.problem = FindWordListProblem(checked.words);
    if (checked.problem) {
        err << "tilvora-boards: --words: " << *checked.problem << "\n";
        return 2;
    }
    WordBoardCreator creator;
    std::unique_ptr<WordBoard> result;
    auto done = [&result](std::unique_ptr<WordBoard> board) { result = std::move(board); };
    // The creator gets a single string with the words joined by spaces, not one element per word.
    const std::vector<std::u16string> words{ToUtf16(JoinWords(checked.words))};
    bool started;
    // A given seed wins over a restart time; with neither, the creator uses its own defaults.
    if (options.seed)
        started = creator.StartCreatingBoard(options.id, words, *options.seed, done);
    else if (options.restartMs)
        started = creator.StartCreatingBoard(options.id, words, done, *options.restartMs);
    else
        started = creator.StartCreatingBoard(options.id, words, done);
    if (!started) return 2;
    // The callback fills result while the creator is polled. The short sleep keeps the wait from
    // occupying a processor.
    while (!result) {
        creator.Poll();
        if (!result) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The seed goes to the error stream, so the output holds just the board while the run can
    // still be repeated with that seed.
    if (!options.seed) err << "seed " << result->randSeed << "\n";
    if (result->State() != State::DoneSuccess) {
        out << "FAILED\n";
        return 1;
    }
    out << FormatWordBoard(*result) << "\n";
    return 0;
}

// Problems with single lists or levels are collected and the rest is still built, so one run
// reports them all. Only a missing directory, or one without any list, ends it early.
int Build(const BuildOptions& options, std::ostream& out, std::ostream& err) {
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    if (!fs::is_directory(options.wordsDir, ec)) {
        err << "tilvora-boards: " << options.wordsDir.string() << " is not a directory\n";
        return 2;
    }

    std::vector<Level> levels;
    std::map<std::string, std::string> failures;  // "lang/id" -> reason, sorted for a stable report
    std::vector<fs::path> languages;
    for (const auto& entry : fs::directory_iterator(options.wordsDir))
        if (entry.is_directory() && !entry.path().filename().string().starts_with(".")) languages.push_back(entry.path());
    // Directory iteration has no defined order; sorting languages and lists makes the order of
    // work the same from run to run.
    std::sort(languages.begin(), languages.end());
    std::size_t listCount = 0;
    for (const fs::path& langDir : languages) {
        const std::string lang = langDir.filename().string();
        std::vector<fs::path> lists;
        for (const auto& entry : fs::directory_iterator(langDir))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") lists.push_back(entry.path());
        std::sort(lists.begin(), lists.end());
        // Counts lists that turn out unreadable or empty too, so zero really means that there was
        // no list and not that no level was usable.
        listCount += lists.size();
        for (const fs::path& list : lists) {
            const std::string category = list.stem().string();
            std::optional<std::string> text = ReadFile(list);
            if (!text) {
                // There are no level ids for a list that cannot be read, so the failure is filed
                // under the category instead.
                failures[lang + "/" + category] = "cannot read " + list.string();
                continue;
            }
            // Removes a UTF-8 byte order mark, which would otherwise become part of the first
            // word.
            if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
            std::vector<std::string> lines = Split(*text, '\n');
            // "a\nb\n" splits into "a", "b" and "". Only that one piece is dropped, so a further
            // blank line at the end is reported as an empty level.
            if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final line break
            if (lines.empty()) {
                failures[lang + "/" + category] = list.string() + " is empty: a list holds one level a line";
                continue;
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i];
                // Takes off the carriage return that files with Windows line ends leave on each
                // line.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // Ids count from 0 and messages from 1. A faulty line still uses up its number, so
                // the ids of the levels after it do not shift.
                const std::string id = FormatBoardId(category, static_cast<int>(i));
                const std::string key = lang + "/" + id;
                if (line.empty()) {
                    failures[key] = Format("line {0} of {1} is empty", std::to_string(i + 1), list.string());
                    continue;
                }
                // No seed can mend these.
                const std::string where = Format("line {0} of {1}: ", std::to_string(i + 1), list.string());
                WordLineCheck words = CheckWordLine(lang, line);
                if (!words.problem) words.problem = FindWordListProblem(words.words);
                if (words.problem) {
                    failures[key] = where + *words.problem;
                    continue;
                }
                levels.push_back({lang, id, JoinWords(words.words), options.outDir / lang / id});
            }
        }
    }

    if (listCount == 0) {
        err << "tilvora-boards: " << options.wordsDir.string()
            << " holds no word lists (<lang>/<Category>.txt): nothing to build\n";
        return 2;
    }

    const int jobs = Jobs(options.jobs);
    // Failures found while reading are part of the total and of the finished count, so with 3 of
    // them the bar starts at 3 and can still reach its end.
    const std::size_t total = levels.size() + failures.size();
    ProgressBar bar(err, options.progress, total);
    std::size_t finished = failures.size(), written = 0, unchanged = 0;

    // The creator's notes (letter totals that are no square) would cut through the bar.
    std::vector<std::string> notes;
    // Redirects log messages into a local vector, so the earlier sink has to be put back before
    // this function returns.
    log::Sink previousSink = log::SetSink([&notes](log::Level, std::string_view message) {
        notes.emplace_back(message);
    });

    WordBoardCreator creator;
    // Indexes into levels. The vector no longer grows from here on, so indexes and references to
    // its elements stay valid.
    std::deque<std::size_t> pending;
    for (std::size_t i = 0; i < levels.size(); ++i) pending.push_back(i);
    // A created board whose check is running. The board is shared with the task, so it lives as
    // long as either side needs it; an empty verdict means that it passed.
    struct Checking {
        std::size_t level;
        std::shared_ptr<WordBoard> board;
        std::future<std::optional<std::string>> verdict;
    };
    std::vector<Checking> checking;
    // Rises when a creation starts and falls when it finishes, then the same for its check. The
    // main loop may end only when this is zero and nothing is pending.
    int busy = 0;  // creations plus checks in flight

    // Final for the level: it is recorded and counted as finished, and must not be queued again.
    auto fail = [&](Level& level, const std::string& reason) {
        failures[level.lang + "/" + level.id] = reason;
        ++finished;
    };
    auto retry = [&](std::size_t index, const std::string& reason) {
        Level& level = levels[index];
        level.lastReason = reason;
        // Incremented before the comparison: with a maximum of 3, attempts 0, 1 and 2 get their
        // seeds and the third refusal is final.
        if (++level.attempt >= options.maxAttempts) {
            fail(level, Format("no fit board in {0} seeds; the last: {1}", std::to_string(options.maxAttempts), reason));
            return;
        }
        // To the front, so a troublesome level is settled before new ones are begun.
        pending.push_front(index);
    };

    while (!pending.empty() || busy > 0) {
        bool progressed = false;
        // Checks occupy places too, so creations and checks together are held to the number of
        // jobs.
        while (busy < jobs && !pending.empty()) {
            const std::size_t index = pending.front();
            pending.pop_front();
            Level& level = levels[index];
            const std::int32_t seed = BuildSeed(level.lang, level.id, level.attempt);
            // Index and seed are copied because the callback may run after this pass of the loop
            // has ended; everything else is a local of the function and outlives the loop.
            auto onFinished = [&, index, seed](std::unique_ptr<WordBoard> board) {
                --busy;
                Level& l = levels[index];
                if (board->State() == State::DoneSuccess) {
                    board->id = l.id;
                    std::shared_ptr<WordBoard> shared(std::move(board));
                    ++busy;
                    // The explicit launch policy matters: a deferred task would never report ready
                    // to the zero wait below, and the loop would not end.
                    checking.push_back({index, shared, std::async(std::launch::async, [shared] {
                                            return CheckShippableBoard(*shared);
                                        })});
                } else if (board->steps > board->stepLimit) {
                    // Running out of steps depends on the seed, so another seed is worth trying.
                    retry(index, Format("seed {0} was overdue", std::to_string(seed)));
                } else {
                    // Ended within the step limit but without success, which is taken as the fault
                    // of the words; no further seed is tried.
                    fail(l, "the words cannot be laid on a board");
                }
            };
            // The limit is a number of steps and not a time, so whether a seed is overdue does not
            // depend on how fast the machine is.
            if (creator.StartCreation(level.lang + "/" + level.id, {ToUtf16(level.words)}, onFinished, seed,
                                      WordBoard::kNever, options.stepLimit)) {
                ++busy;
            } else {
                // Nothing was started, so busy stays as it is.
                fail(level, "could not start its creation");
            }
        }

        creator.Poll();
        for (std::size_t k = 0; k < checking.size();) {
            // A zero wait merely asks. Blocking here would hold up the creations, which advance
            // only through Poll.
            if (checking[k].verdict.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++k;
                continue;
            }
            // Moved out before the erase, as a future cannot be copied. The next entry slides into
            // place k, so k is not advanced.
            Checking done = std::move(checking[k]);
            checking.erase(checking.begin() + static_cast<std::ptrdiff_t>(k));
            --busy;
            progressed = true;
            Level& level = levels[done.level];
            if (std::optional<std::string> reason = done.verdict.get()) {
                retry(done.level, Format("seed {0}: {1}", std::to_string(done.board->randSeed), *reason));
                continue;
            }
            std::string error;
            // Three outcomes: written, failed with a message, or false without one, meaning that
            // the file already held this board.
            if (WriteIfChanged(level.file, FormatWordBoard(*done.board) + "\n", error)) {
                ++written;
            } else if (!error.empty()) {
                fail(level, error);
                continue;
            } else {
                ++unchanged;
            }
            // Reached for written and unchanged boards only. A failure has already been counted by
            // fail, and a retried level is not finished yet.
            ++finished;
        }
        bar.Show(finished, failures.size());
        // Sleeps only when no verdict came in during this round, so finished checks are followed
        // up without delay.
        if (!progressed) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Has to come before notes goes out of scope, since the temporary sink refers to it.
    log::SetSink(std::move(previousSink));
    bar.Clear();
    // The set drops repeats, so a note that came up for several seeds of a level is printed once,
    // and in sorted order.
    for (const std::string& note : std::set<std::string>(notes.begin(), notes.end())) err << note << "\n";

    for (const auto& [key, reason] : failures) out << key << ": " << reason << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ostringstream summary;
    summary.setf(std::ios::fixed);
    summary.precision(1);
    summary << seconds;
    // The total counts levels plus entries that failed while reading; a list that could not be
    // read counts as one.
    out << Format("{0} boards, {1} written, {2} unchanged, {3} failures, {4} s", std::to_string(total),
                  std::to_string(written), std::to_string(unchanged), std::to_string(failures.size()), summary.str())
        << "\n";
    return failures.empty() ? 0 : 1;
}

int Check(const fs::path& dir, int jobs, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        err << "tilvora-boards: " << dir.string() << " is not a directory\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) {
            // Skipping the entry alone would still let the iterator descend into a hidden
            // directory.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    // One slot per file, so the workers write without a lock, and the report follows the sorted
    // order however the threads interleave. An empty slot means that the file passed.
    std::vector<std::optional<std::string>> reasons(files.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // fetch_add hands out each index once, so no file is checked twice and a worker stops when
        // the numbers run past the end.
        for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
            const fs::path& file = files[i];
            std::optional<std::string> text = ReadFile(file);
            if (!text) {
                reasons[i] = "cannot be read";
                continue;
            }
            // The words field, on the line where it starts.
            if (const std::vector<std::string> fields = Split(*text, ','); fields.size() >= 3) {
                // Offset of the third field: the lengths of the first two plus their commas. In
                // "ab,5,cat_dog" that is 2 + 1 + 2 = 5, the place of the "c"; the line breaks
                // before it give the line number.
                const auto start = static_cast<std::ptrdiff_t>(fields[0].size() + fields[1].size() + 2);
                const auto line = static_cast<std::size_t>(std::count(text->begin(), text->begin() + start, '\n')) + 1;
                std::vector<std::u16string> words;
                for (const std::string& w : Split(fields[2], '_')) words.push_back(ToUtf16(w));
                // Done before the parse, so an unsafe word is reported with its line even if the
                // board would not load either.
                if (std::optional<std::string> unsafe = SaveUnsafeWord(words, line)) {
                    reasons[i] = *unsafe;
                    continue;
                }
            }
            WordBoardParse parse = ParseWordBoard(*text);
            if (!parse.board) {
                reasons[i] = "does not load: " + parse.error;
                continue;
            }
            if (parse.board->id != file.filename().string()) {
                reasons[i] = Format("its id \"{0}\" differs from its file name", parse.board->id);
                continue;
            }
            reasons[i] = CheckShippableBoard(*parse.board);
        }
    };
    std::vector<std::thread> threads;
    // No more threads than files, but at least one; with no files it finds the counter at the end
    // and returns.
    const int count = std::min<int>(Jobs(jobs), static_cast<int>(std::max<std::size_t>(files.size(), 1)));
    for (int t = 0; t < count; ++t) threads.emplace_back(worker);
    // All workers must be done before their slots are read below.
    for (std::thread& t : threads) t.join();

    std::size_t failed = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!reasons[i]) continue;
        ++failed;
        // The generic form uses forward slashes on every platform, which keeps the report the
        // same.
        out << fs::relative(files[i], dir, ec).generic_string() << ": " << *reasons[i] << "\n";
    }
    err << Format("checked {0} boards, {1} failed", std::to_string(files.size()), std::to_string(failed)) << "\n";
    return failed > 0 ? 1 : 0;
}

// Replays traced words on a board, printing one verdict for each. A malformed or impossible trace
// ends the run with 2, leaving the earlier verdicts printed; a "reject" is an ordinary answer and
// still leads to 0.
int Trace(const fs::path& boardFile, const std::vector<std::string>& found, std::ostream& out, std::ostream& err) {
    std::optional<std::string> text = ReadFile(boardFile);
    if (!text) {
        err << "tilvora-boards: cannot read " << boardFile.string() << "\n";
        return 2;
    }
    WordBoardParse parse = ParseWordBoard(*text);
    if (!parse.board) {
        err << "tilvora-boards: " << boardFile.string() << " does not load: " << parse.error << "\n";
        return 2;
    }
    const WordBoard& board = *parse.board;
    const int positions = board.size * board.size;
    // Carried over from one trace to the next, so the order of traces matters: a word already
    // found cannot be traced again.
    BoardState state = NewBoardState(board, {});

    for (const std::string& trace : found) {
        const std::size_t colon = trace.rfind(':');
        // Returns the exit code so that a check can report and leave in one statement.
        auto bad = [&](const std::string& why) {
            err << "tilvora-boards: trace \"" << trace << "\": " << why << "\n";
            return 2;
        };
        if (colon == std::string::npos) return bad("expected WORD:p,p,p");
        const std::u16string word = ToUtf16(trace.substr(0, colon));
        std::vector<int> path;
        for (const std::string& piece : Split(trace.substr(colon + 1), ',')) {
            char* end = nullptr;
            // The whole piece has to be a number: "3x" stops at the "x" and is refused. An empty
            // piece would pass that test and is checked by itself; a value too large is clamped by
            // strtol and then fails the range check.
            const long p = std::strtol(piece.c_str(), &end, 10);
            if (piece.empty() || *end != '\0') return bad("\"" + piece + "\" is not a position");
            if (p < 0 || p >= positions) return bad("position " + piece + " is off the board");
            path.push_back(static_cast<int>(p));
        }
        // The letter board reports only unfound words traced over free neighbouring letters.
        bool unfound = false;
        // A board may list a word more than once; one copy not yet found is enough.
        for (std::size_t i = 0; i < board.words.size(); ++i) unfound |= board.words[i] == word && !state.foundWords[i];
        if (!unfound) return bad("\"" + ToUtf8(word) + "\" is not an unfound word of the board");
        // Also guards the loop below, which reads word[i] for each position of the path.
        if (path.size() != word.size()) return bad("the positions do not spell the word");
        for (std::size_t i = 0; i < path.size(); ++i) {
            const auto p = static_cast<std::size_t>(path[i]);
            if (state.tileStates[p] != TileState::UsedButNotFound || state.tileLetters[p] != word[i])
                return bad("the positions do not spell the word on free letters");
            if (std::count(path.begin(), path.end(), path[i]) > 1) return bad("a position is used twice");
            if (i > 0) {
                // Rows and columns may each differ by at most one, so diagonals count. On a board
                // of size 4, positions 3 and 4 are consecutive but lie in columns 3 and 0, and are
                // no neighbours.
                const int a = path[i - 1], b = path[i];
                if (std::abs(a / board.size - b / board.size) > 1 || std::abs(a % board.size - b % board.size) > 1)
                    return bad("positions " + std::to_string(a) + " and " + std::to_string(b) + " are no neighbours");
            }
        }

        // The checks above only make sure that the trace is possible; whether the word counts is
        // decided here, and state is updated for the traces that follow.
        const bool accepted = EnterTracedWord(state, word, path);
        out << (accepted ? "accept" : "reject") << "\n";
    }
    return 0;
}

}  // namespace tilvora::boards
