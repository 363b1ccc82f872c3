// The save file's background writer: of the snapshots that queue up while a write is
// under way, only the newest reaches the file, however many there are.
#include "core/save_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace tilvora {
namespace {

// Records every text written and holds the first write until Release(), so that the
// snapshots handed over meanwhile are certainly waiting together.
class HeldFile {
public:
    bool Write(const std::filesystem::path&, std::string_view text, int*) {
        std::unique_lock lock(mutex_);
        texts_.emplace_back(text);
        if (texts_.size() == 1) {
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        }
        return true;
    }
    void WaitForTheFirstWrite() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !texts_.empty(); });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    std::vector<std::string> Texts() {
        std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::vector<std::string> texts_;
};

std::string Snapshot(int hints) { return "{\"currentHints\":" + std::to_string(hints) + "}"; }

class QueuedSnapshotsTest : public ::testing::TestWithParam<int> {};

TEST_P(QueuedSnapshotsTest, OnlyTheNewestIsWritten) {
    const int queued = GetParam();
    HeldFile file;
    SaveWriter writer([&file](const std::filesystem::path& path, std::string_view text, int* error) {
        return file.Write(path, text, error);
    });
    const std::filesystem::path path = "save.dat";
    writer.Write(path, JsonData::Map{{"currentHints", 0}});
    file.WaitForTheFirstWrite();
    for (int i = 1; i <= queued; ++i) writer.Write(path, JsonData::Map{{"currentHints", i}});
    file.Release();
    writer.WaitIdle();
    EXPECT_EQ(file.Texts(), (std::vector<std::string>{Snapshot(0), Snapshot(queued)}));
    const std::optional<SaveWriter::Outcome> outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->ok);
}

// Even counts too: a writer that kept the older of each pair would still end on the
// newest after an odd number.
INSTANTIATE_TEST_SUITE_P(Counts, QueuedSnapshotsTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param) + "Queued"; });

TEST(SaveWriter, SnapshotsOfDifferentFilesAreAllWritten) {
    HeldFile file;
    std::vector<std::string> paths;
    std::mutex pathsMutex;
    SaveWriter writer([&](const std::filesystem::path& path, std::string_view text, int* error) {
        {
            std::lock_guard lock(pathsMutex);
            paths.push_back(path.string());
        }
        return file.Write(path, text, error);
    });
    writer.Write("save.dat", JsonData::Map{{"currentHints", 0}});
    file.WaitForTheFirstWrite();
    writer.Write("a.dat", JsonData::Map{{"currentHints", 1}});
    writer.Write("b.dat", JsonData::Map{{"currentHints", 2}});
    file.Release();
    writer.WaitIdle();
    EXPECT_EQ(paths, (std::vector<std::string>{"save.dat", "a.dat", "b.dat"}));
}

}  // namespace
}  // namespace tilvora
