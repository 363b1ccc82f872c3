#pragma once
// The headless test driver: a script is one command a line, `#` starts a comment
// (at the start of a line or after a space, outside quotes). Words are separated by
// spaces; "double quotes" keep spaces and # in one word.
//
//   frames 2
//   click Continue                 # through the real pointer path
//   expect text Title "Hello, world"
//   screenshot main.png
//
// Commands come from a registry. The engine registers the generic ones (frames,
// wait, click, drag, key back, resize, screenshot, expect text|active|inactive|children,
// dump);
// the game adds its own with one call:
//
//   runner.RegisterCommand("expect screen", [&](ScriptCall& call) {
//       call.ExpectArgs(1);
//       if (current != call.arg(0)) call.Fail(call.arg(0), current);
//   });
// (The examples are compiled by tests/script/script_test.cpp.)
//
// A command name is one or two words; the two-word name wins when both exist.
// A handler reports a failure by throwing ScriptFailure (Fail and ExpectArgs do);
// the run stops there with exit status 1 and a message naming the line.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace tilvora {

class GameObject;
class Scene;

struct ScriptLine {
    int number = 0;                  // 1-based line in the file
    std::string text;                // the line without its comment, trimmed
    std::vector<std::string> words;  // quotes removed
    // Start offset in `text` of each word, for RestFrom.
    std::vector<std::size_t> offsets;

    // The text from word `index` to the end as written; a single quoted word
    // comes without its quotes. Empty when there are fewer words.
    std::string RestFrom(std::size_t index) const;
};

class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits a script into its command lines (blank and comment lines dropped).
// Throws ScriptFailure naming the line for an unterminated quote.
std::vector<ScriptLine> ParseScript(std::string_view source);

// What the generic commands need from the program that runs the script.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Scene& scene() = 0;
    // Runs whole frames of the game (input, updates, layout, drawing as usual).
    virtual void RunFrames(int count) = 0;
    virtual double FrameSeconds() const = 0;
    virtual glm::vec2 ScreenSize() const = 0;
    // Pointer in screen pixels, origin bottom left, y up.
    virtual void PointerDown(glm::vec2 position) = 0;
    virtual void PointerMove(glm::vec2 position) = 0;
    virtual void PointerUp(glm::vec2 position) = 0;
    virtual void BackKey() = 0;
    // Writes the current picture as a PNG; false with a reason in `error`.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Gives the window (the screen of a headless run) a new size in pixels and, when
    // `insets` is given, new safe-area insets (left, top, right, bottom); false with a
    // reason in `error` when the host cannot.
    virtual bool Resize(int /*width*/, int /*height*/, const int* /*insets*/, std::string& error) {
        error = "a host that can change its size";
        return false;
    }
    // Where a relative screenshot path goes (the shots folder, when one was given).
    virtual std::string ResolveShotPath(const std::string& path) const { return path; }
    // Compares the current picture with the PNG at `golden` (see platform/sdl/golden.h);
    // on a mismatch writes the differing pixels to `diffPath` and says how many in
    // `detail`. With `renew` it writes the current picture as the golden instead.
    virtual bool MatchesGolden(const std::string& golden, const std::string& diffPath, bool renew,
                               std::string& detail) {
        (void)golden, (void)diffPath, (void)renew;
        detail = "no pictures in this run";
        return false;
    }
};

class ScriptRunner;

// One command being run: its line, its arguments (the words after the name).
struct ScriptCall {
    ScriptRunner& runner;
    ScriptHost& host;
    const ScriptLine& line;
    std::string command;
    std::vector<std::string> args;
    std::size_t firstArgWord = 0;

    const std::string& arg(std::size_t i) const;
    // Arguments from `i` on, as written (see ScriptLine::RestFrom).
    std::string RestFrom(std::size_t i) const { return line.RestFrom(firstArgWord + i); }
    // Fails unless there are at least `min` (and at most `max`, when given) arguments.
    void ExpectArgs(std::size_t min, std::size_t max = static_cast<std::size_t>(-1)) const;
    int IntArg(std::size_t i) const;
    [[noreturn]] void Fail(const std::string& expected, const std::string& found) const;
    [[noreturn]] void Fail(const std::string& message) const;
};

class ScriptRunner {
public:
    using Handler = std::function<void(ScriptCall&)>;

    // Registers the generic commands.
    explicit ScriptRunner(ScriptHost& host);

    // Adds or replaces a command of one or two words.
    void RegisterCommand(const std::string& name, Handler handler);
    bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }

    // Runs every line in order. 0 when all passed; 1 at the first failure, whose
    // message ("<script>:<line>: <command>: expected ..., found ...") is logged as
    // an error and kept in failure().
    int Run(std::string_view source, const std::string& scriptName);
    int RunFile(const std::string& path);
    const std::string& failure() const { return failure_; }
    // The script being run, as it was named to Run.
    const std::string& scriptName() const { return scriptName_; }
    int commandsRun() const { return commandsRun_; }

    ScriptHost& host() { return host_; }

    // --- helpers for command handlers
    // The first active object of that name, depth first in drawing order; nullptr when none.
    GameObject* FindActive(std::string_view name) const;
    // The object's rectangle centre in screen pixels; the world position for objects
    // without a rectangle.
    static glm::vec2 ScreenCentre(const GameObject& object);
    // The scene as JSON: names, active flags, rectangles, texts.
    std::string DumpScene() const;

private:
    void RegisterBuiltIns();

    ScriptHost& host_;
    std::map<std::string, Handler> commands_;
    std::string failure_;
    std::string scriptName_;
    int commandsRun_ = 0;
};

}  // namespace tilvora
