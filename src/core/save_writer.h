#pragma once
// The save file's background writer: converts each snapshot to text and writes it
// through a temporary file and a rename, one write at a time, in the order the
// snapshots were handed over. Handing over never waits for the disk. When several
// snapshots for the same file are waiting, only the newest is written: the file ends
// with the latest state either way.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "core/utilities.h"

namespace tilvora {

class SaveWriter {
public:
    SaveWriter() = default;
    // Writes what is still waiting, then stops the worker.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(std::filesystem::path path, JsonData snapshot);
    // Returns once every snapshot handed over so far is written (or failed, logged).
    void WaitIdle();

private:
    struct Job {
        std::filesystem::path path;
        JsonData snapshot;
    };
    void Run();
    static void WriteNow(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace tilvora
