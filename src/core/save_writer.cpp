/*
 * Moves the saving of snapshots off the caller's thread. Write queues a job and wakes the worker,
 * which takes jobs from the front and writes them with the queue unlocked, leaving the result for
 * TakeOutcome. One mutex guards the queue and its flags, another the outcome. The build without
 * threads writes inside Write and leaves the queue unused.
 */
#include "core/save_writer.h"

#include "base/log.h"
#include "platform/device/files.h"

namespace tilvora {

// A WebAssembly build without threads writes at once, on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TILVORA_SAVE_WITHOUT_THREADS 1
#endif

SaveWriter::SaveWriter()
    : SaveWriter([](const std::filesystem::path& path, std::string_view text, int* error) {
          return files::WriteFileAtomic(path, text, error);
      }) {}

SaveWriter::SaveWriter(FileWriter writeFile) : writeFile_(std::move(writeFile)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveWriter::WriteNow(const Job& job) {
    const std::string text = Utilities::ConvertToJsonString(job.snapshot);
    Outcome outcome;
    if (!writeFile_(job.path, text, &outcome.error)) {
        outcome.ok = false;
        log::Error("GameManager", "Could not write the save file {}", job.path.string());
    }
    // Locked after the disk work, so TakeOutcome does not wait for a write in progress.
    std::lock_guard lock(outcomeMutex_);
    outcome_ = outcome;
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
    std::lock_guard lock(outcomeMutex_);
    std::optional<Outcome> taken = outcome_;
    outcome_.reset();
    return taken;
}

void SaveWriter::Write(std::filesystem::path path, JsonData snapshot) {
#ifdef TILVORA_SAVE_WITHOUT_THREADS
    WriteNow(Job{std::move(path), std::move(snapshot)});
#else
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(Job{std::move(path), std::move(snapshot)});
        // The first Write starts the worker; holding the mutex keeps two callers from both
        // starting one.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
#endif
}

void SaveWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last job may have left it and still be on its way to
    // disk.
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) {
            // Leaves on stop once the queue is empty, which is how the destructor gets waiting
            // jobs written.
            if (stop_) return;
            continue;
        }
        Job job = std::move(pending_.front());
        // Compared with the next job alone: A1, A2, B writes A2, then B. A skipped job leaves
        // another queued, so no idle signal is due.
        pending_.pop_front();
        // A newer snapshot of the same file supersedes this one.
        if (!pending_.empty() && pending_.front().path == job.path) continue;
        busy_ = true;
        lock.unlock();
        WriteNow(job);
        lock.lock();
        busy_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace tilvora
