#pragma once
// The save file's background writer: converts each snapshot to text and writes it
// through a temporary file and a rename, one write at a time, in the order the
// snapshots were handed over. Handing over never waits for the disk. When several
// snapshots for the same file are waiting, only the newest is written: the file ends
// with the latest state either way.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "core/utilities.h"

namespace tilvora {

class SaveWriter {
public:
    // How a text reaches its file: files::WriteFileAtomic, or a test's stand-in that
    // holds a write to see what queues up behind it.
    using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view, int* error)>;

    SaveWriter();
    explicit SaveWriter(FileWriter writeFile);
    // Writes what is still waiting, then stops the worker.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(std::filesystem::path path, JsonData snapshot);
    // Returns once every snapshot handed over so far is written (or failed, logged).
    void WaitIdle();

    // How the latest write went: ok, or the errno of its failure.
    struct Outcome {
        bool ok = true;
        int error = 0;
    };
    // The outcome of the newest write finished since the last call, if any.
    std::optional<Outcome> TakeOutcome();

private:
    struct Job {
        std::filesystem::path path;
        JsonData snapshot;
    };
    void Run();
    void WriteNow(const Job& job);

    FileWriter writeFile_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::mutex outcomeMutex_;  // apart: WriteNow runs outside mutex_ on the worker
    std::optional<Outcome> outcome_;
    std::thread worker_;
};

}  // namespace tilvora
