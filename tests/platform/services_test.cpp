/*
 * Checks the services around the engine: atomic file writes, preferences, the choice of data
 * folder, resource lookup, opening web addresses and the quit request. File tests work inside a
 * TempDir and environment tests through ScopedEnv, so neither depends on the user's own folders or
 * settings. Persistence is tested by building a second object on the same path, which can know a
 * value only from disk. Failures are checked twice, by the return value and by the log lines a
 * Capture collects, so the Capture has to be created before the call it watches.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/log.h"
#include "platform/device/application.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/device/preferences.h"
#include "platform/device/resources.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // Copies the old value before changing anything, because the pointer from getenv may not
    // survive the setenv or unsetenv that follows.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Tells a variable that was unset from one that was empty, and restores exactly that state.
    // Nested guards on one name unwind in reverse order, each giving back what it found.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Counts direct entries, folders included, without descending. The tests use it to spot a leftover
// temporary file next to the real one. A missing folder makes directory_iterator throw.
int FilesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
}

// ------------------------------------------------------------------ files

TEST(Files, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const fs::path file = dir.path() / "sub" / "save.dat";
    ASSERT_TRUE(files::WriteFileAtomic(file, "a long first content"));
    // Shorter than the first content, so leftover bytes would show. The explicit length 7 keeps
    // the zero byte and the x after it; built from the literal alone, the string would end at
    // "short".
    ASSERT_TRUE(files::WriteFileAtomic(file, std::string("short\0x", 7)));
    EXPECT_EQ(files::ReadFile(file), std::string("short\0x", 7));
    // The "sub" folder did not exist before the first write, so WriteFileAtomic creates missing
    // parent folders.
    EXPECT_EQ(FilesIn(file.parent_path()), 1);
    EXPECT_TRUE(files::FileExists(file));
    EXPECT_FALSE(files::FileExists(file.parent_path())) << "a folder is not a file";
    EXPECT_FALSE(files::ReadFile(dir.path() / "none").has_value());
}

TEST(Files, AWriteThatCannotHappenIsLoggedAndLeavesWhatWasThere) {
    TempDir dir;
    // The target is a folder with a file in it: the final rename must fail.
    const fs::path target = dir.path() / "save.dat";
    // A folder that is not empty cannot be replaced by a rename, which makes the last step of the
    // write fail after the temporary file is already there.
    ASSERT_TRUE(files::WriteFileAtomic(target / "inside", "old"));
    log::Capture capture;
    EXPECT_FALSE(files::WriteFileAtomic(target, "new"));
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_EQ(files::ReadFile(target / "inside"), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1) << "the temporary file is removed";

    // This one fails earlier: "inside" is a regular file, so no folder can be made in its place.
    const fs::path underAFile = target / "inside" / "save.dat";
    EXPECT_FALSE(files::WriteFileAtomic(underAFile, "new")) << "a file where a folder should be";
}

// ------------------------------------------------------------------ preferences

TEST(Preferences, ValuesAreWrittenAtOnceAndReadBackByTheNextRun) {
    TempDir dir;
    const fs::path file = dir.path() / "preferences.txt";
    {
        // The inner scope ends this object before the next one opens the file, so whatever is read
        // later has travelled through the disk.
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("language"));
        prefs.SetString("language", "tr");
        // Holds the characters that would break a file of key=value lines: an equals sign and a
        // backslash in the key, line breaks and another equals sign in the value. They must come
        // back unchanged.
        prefs.SetString("odd key=\\", "line one\nline two\r=");
        prefs.SetInt("count", -12);
        EXPECT_TRUE(files::FileExists(file)) << "written on every change, not at exit";
    }
    Preferences again(file);
    EXPECT_TRUE(again.HasKey("language"));
    EXPECT_EQ(again.GetString("language"), "tr");
    EXPECT_EQ(again.GetString("odd key=\\"), "line one\nline two\r=");
    EXPECT_EQ(again.GetInt("count"), -12);
    EXPECT_EQ(again.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file is left";

    again.DeleteKey("language");
    // A fresh object reads the file again, so the deletion too was written at once and not just
    // dropped from memory.
    EXPECT_FALSE(Preferences(file).HasKey("language"));
}

TEST(Preferences, ABrokenLineIsSkippedWithAWarningAndTheRestIsKept) {
    TempDir dir;
    const fs::path file = dir.path() / "preferences.txt";
    ASSERT_TRUE(files::WriteFileAtomic(file, "language=en\nno equals sign\nbad=\\q\ncount=3\n"));
    log::Capture capture;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("language"), "en");
    EXPECT_EQ(prefs.GetInt("count"), 3);
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(capture.Count(log::Level::Warning), 2);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "[Preferences] Line 2 cannot be read and is skipped."));
}

TEST(Preferences, TheEngineKeepsThemInTheDataFolder) {
    TempDir dir;
    {
        // The first engine is gone before the second starts, as between two runs of the game.
        EngineConfig config;
        config.dataDir = dir.path();
        Engine engine(config);
        engine.preferences().SetString("language", "de");
    }
    EngineConfig config;
    config.dataDir = dir.path();
    Engine engine(config);
    EXPECT_EQ(engine.preferences().GetString("language"), "de");
    EXPECT_EQ(engine.application().persistentDataPath(), dir.path());
}

// ------------------------------------------------------------------ the data folder

TEST(DataFolder, XdgDataHomeThenHomeThenTheOption) {
    // The order of precedence is the folder given by option, then XDG_DATA_HOME, then .local/share
    // under HOME. The option is taken as it stands, while the other two get "tilvora" appended.
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(paths::DataDir(""), fs::path("/xdg/data/tilvora"));
    EXPECT_EQ(paths::DataDir("/tmp/elsewhere"), fs::path("/tmp/elsewhere")) << "--data-dir wins";
    {
        // Hides the outer value for this block only; the guard puts "/xdg/data" back at the
        // closing brace, so the blocks do not affect each other.
        ScopedEnv unset("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(paths::DataDir(""), fs::path("/home/player/.local/share/tilvora"));
    }
    {
        // A variable that is set but empty counts as unset.
        ScopedEnv empty("XDG_DATA_HOME", "");
        EXPECT_EQ(paths::DataDir(""), fs::path("/home/player/.local/share/tilvora"));
    }
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(paths::DataDir(""), fs::path("/home/player/.local/share/tilvora"))
            << "a relative XDG_DATA_HOME is ignored";
    }
}

TEST(DataFolder, TheEngineResolvesItFromTheOptions) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    AppOptions options;
    options.headless = true;
    EXPECT_EQ(EngineConfig::FromOptions(options).dataDir, fs::path("/xdg/data/tilvora"));
    // An explicit folder wins here too, although XDG_DATA_HOME is still set.
    options.dataDir = "/tmp/given";
    EXPECT_EQ(EngineConfig::FromOptions(options).dataDir, fs::path("/tmp/given"));
}

// ------------------------------------------------------------------ resources

TEST(Resources, TextsLoadByPathWithoutExtensionAndNeverOutsideTheirRoots) {
    TempDir dir;
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "config" / "categories.json", "{}"));
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "boards" / "en" / "Animals_0", "Animals_0,3,..."));
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "secret.txt", "no"));
    // The two objects differ in their starting folder. From the boards folder, "../secret" would
    // lead to the secret.txt written above, so that refusal is about leaving the root and not
    // about a missing file.
    Resources resources(Resources::RootsFor(dir.path() / "boards"));
    Resources content(Resources::RootsFor(dir.path()));
    EXPECT_EQ(content.LoadText("config/categories"), "{}");
    // Found under "boards" without naming that folder, while "config/categories" above is found
    // from the top folder and without its .json ending.
    EXPECT_EQ(content.LoadText("en/Animals_0"), "Animals_0,3,...");
    EXPECT_FALSE(content.LoadText("en/Animals_9").has_value());
    EXPECT_FALSE(resources.LoadText("../secret").has_value());
    EXPECT_FALSE(content.LoadText((dir.path() / "secret").string()).has_value()) << "absolute paths are refused";
}

// ------------------------------------------------------------------ open a web address

struct UrlCase {
    const char* url;
    bool openable;
};

TEST(OpenUrl, OnlyHttpAndHttpsAddressesWithoutSpacesOrControlCharacters) {
    const UrlCase cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/;rm -rf ~", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const UrlCase& c : cases) {
        // All cases share one expectation, so the trace is what names the address that failed.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::IsOpenableUrl(c.url), c.openable);
    }
}

TEST(OpenUrl, AHeadlessRunRecordsTheAddressInsteadOfOpeningIt) {
    // The first argument makes the run headless. An accepted address still returns true, so
    // callers behave as in a normal run; a refused one returns false and is not recorded.
    Application app(true, {});
    log::Capture capture;
    EXPECT_TRUE(app.OpenURL("https://example.org/privacy"));
    EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "[Application] Not opening \"file:///etc/passwd\": only http and https addresses "
                                 "are opened."));
}

TEST(OpenUrl, TheNextFrameReapsAnOpenerThatHasEnded) {
    EngineConfig config;
    // A headless run only records the address, so a real child process needs this off.
    config.headless = false;
    Engine engine(config);
    Application& app = engine.application();
    app.opener = "true";  // ends at once, as xdg-open does once it has handed the address on
    ASSERT_TRUE(app.OpenURL("https://example.org/privacy"));
    // An assertion, because front() below is undefined on an empty list.
    ASSERT_EQ(app.childProcesses().size(), 1u);
    const pid_t pid = app.childProcesses().front();
    // Until it has ended, leaving it to be reaped.
    siginfo_t info{};
    // WEXITED blocks until the child has ended, and WNOWAIT leaves it waitable. Without the first
    // the frame could come too early; without the second this call would do the reaping that
    // RunFrame is meant to do.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
    engine.RunFrame();
    EXPECT_TRUE(app.childProcesses().empty());
    int status = 0;
    // -1 means there is no such child to wait for, so the frame has already collected it; an ended
    // child still waiting would return its pid.
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1) << "the ended opener was left unreaped";
}

// Quit only raises a flag and returns, so the caller runs on and the loop decides when to stop.
TEST(Quit, IsARequestTheLoopReads) {
    Engine engine;
    EXPECT_FALSE(engine.application().quitRequested());
    engine.application().Quit();
    EXPECT_TRUE(engine.application().quitRequested());
}

}  // namespace
}  // namespace tilvora
