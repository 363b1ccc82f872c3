// Whole-file writes and reads: the order of a write's steps down to the folder's
// flush, reads that say why they failed, second names of a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/device/files.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // The hook is set through a free function and outlives the test body, so it is removed here
    // even when an assertion ends a test early. Otherwise the next test would run with a hook
    // whose captured locals are gone.
    ~FilesTest() override { files::SetFaultHook(nullptr); }
    TempDir dir{"tilvora-files"};
};

TEST_F(FilesTest, AWriteFlushesTheFileThenRenamesThenFlushesTheFolder) {
    std::vector<files::Step> steps;
    std::vector<fs::path> paths;
    // The hook is called for each step of the write. Returning 0 lets the step go ahead; an errno
    // value makes it fail with that error.
    files::SetFaultHook([&](files::Step step, const fs::path& path) {
        steps.push_back(step);
        paths.push_back(path);
        return 0;
    });
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "save.dat", "{}"));
    using S = files::Step;
    // The contents are flushed before the rename, so the final name does not come to stand for
    // data that is not yet on disk. The folder is flushed last because the rename is a change to
    // the folder.
    EXPECT_EQ(steps, (std::vector<S>{S::CreateTemporary, S::Write, S::SyncFile, S::Rename, S::SyncFolder}));
    EXPECT_EQ(paths.back(), dir.path()) << "the folder that holds the new name";
}

TEST_F(FilesTest, AFailedStepLeavesTheOldFileAndNoTemporaryAndSaysWhy) {
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "save.dat", "old"));
    // SyncFolder is not in this list: it comes after the rename, when the name already leads to
    // the new contents and "old" could not be expected.
    for (files::Step failing : {files::Step::CreateTemporary, files::Step::Write, files::Step::SyncFile,
                                files::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        files::SetFaultHook([failing](files::Step step, const fs::path&) { return step == failing ? ENOSPC : 0; });
        int error = 0;
        log::Capture quiet;
        EXPECT_FALSE(files::WriteFileAtomic(dir.path() / "save.dat", "new", &error));
        EXPECT_EQ(error, ENOSPC);
        files::SetFaultHook(nullptr);
        EXPECT_EQ(files::ReadFile(dir.path() / "save.dat"), "old");
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
        // The one entry is save.dat itself.
        EXPECT_EQ(entries, 1) << "no temporary file is left";
    }
}

TEST_F(FilesTest, ALimitedReadTellsMissingTooLargeAndRefusedApart) {
    const fs::path file = dir.path() / "f";
    // Nothing has been written under this name yet.
    EXPECT_EQ(files::ReadFileLimited(file, 10).outcome, files::ReadResult::Outcome::Missing);
    ASSERT_TRUE(files::WriteFileAtomic(file, "0123456789"));
    files::ReadResult whole = files::ReadFileLimited(file, 10);
    EXPECT_EQ(whole.outcome, files::ReadResult::Outcome::Read);
    EXPECT_EQ(whole.text, "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are too large with 9.
    EXPECT_EQ(files::ReadFileLimited(file, 9).outcome, files::ReadResult::Outcome::TooLarge);
    EXPECT_EQ(files::ReadFileLimited(dir.path(), 10).outcome, files::ReadResult::Outcome::Missing) << "a folder";
    // Opening a pipe for reading normally blocks until a writer opens it, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(files::ReadFileLimited(dir.path() / "pipe", 10).outcome, files::ReadResult::Outcome::Missing)
        << "a pipe, without waiting for a writer";
    // The file exists and fits the limit, so the injected read error is what turns the outcome
    // into Failed.
    files::SetFaultHook([](files::Step step, const fs::path&) { return step == files::Step::Read ? EIO : 0; });
    files::ReadResult refused = files::ReadFileLimited(file, 10);
    EXPECT_EQ(refused.outcome, files::ReadResult::Outcome::Failed);
    EXPECT_EQ(refused.error, std::strerror(EIO));
}

TEST_F(FilesTest, ALinkIsASecondNameThatAWriteDoesNotChange) {
    const fs::path file = dir.path() / "save.dat", second = dir.path() / "save.dat.prev";
    ASSERT_TRUE(files::WriteFileAtomic(file, "one"));
    ASSERT_TRUE(files::LinkAtomic(file, second));
    ASSERT_TRUE(files::LinkAtomic(file, second)) << "again, onto the same file";
    // Both names lead to the same file, not to two files with equal contents.
    EXPECT_TRUE(fs::equivalent(file, second));
    ASSERT_TRUE(files::WriteFileAtomic(file, "two"));
    // The write put a new file under the first name by renaming, so the second name still holds
    // the old one. Writing in place would have changed both.
    EXPECT_EQ(files::ReadFile(second), "one");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace tilvora
