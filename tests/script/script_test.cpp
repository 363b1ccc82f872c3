/*
 * Checks the script language in two stages: first the parser alone, from source text to numbered
 * lines of words, then whole scripts run against a real engine. In the second stage ScriptRunner
 * talks to a small host that passes frames and pointer events on to the engine and records frames,
 * screenshots and resizes. The fixture builds a canvas with one button, one text and one hidden
 * object, and its buttons write their names into a shared list when clicked. A run gives 0 on
 * success or 1 on failure, and the runner then holds the failure text, which many tests compare
 * word for word.
 */
#include "platform/script/script.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"

namespace tilvora {
namespace {

// --- parsing

TEST(ScriptParse, DropsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto lines = ParseScript("# heading\n\nframes 2   # two frames\n  click  Play \n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"frames", "2"}));
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, "click  Play");
}

TEST(ScriptParse, QuotesKeepSpacesAndHashes) {
    // The quoted part is a single word although it holds spaces and a hash; only the hash after
    // the closing quote starts a comment.
    auto lines = ParseScript("expect text Title \"Level #3  done\" # comment\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].words.back(), "Level #3  done");
    EXPECT_EQ(lines[0].RestFrom(3), "Level #3  done");
}

// A hash starts a comment only at the start of a word, so "C#" survives without quotes.
TEST(ScriptParse, HashInsideAWordIsNotAComment) {
    auto lines = ParseScript("expect text Lang C#\n");
    EXPECT_EQ(lines[0].words.back(), "C#");
}

TEST(ScriptParse, RestKeepsTheTextAsWritten) {
    auto lines = ParseScript("expect text Title Hello,  wide world\n");
    // Word 3 is "Hello,". The rest is cut from the written line and not joined from the words,
    // which would lose the double space.
    EXPECT_EQ(lines[0].RestFrom(3), "Hello,  wide world");
    // The line has six words; an index past the last gives an empty string and no error.
    EXPECT_EQ(lines[0].RestFrom(9), "");
}

TEST(ScriptParse, OpenQuoteNamesTheLine) {
    try {
        // The quote is opened on the second line, so the message must carry that number and not
        // the number of the call or of the first line.
        ParseScript("frames 1\nexpect text A \"open\n");
        FAIL() << "no failure";
    } catch (const ScriptFailure& e) {
        EXPECT_STREQ(e.what(), "line 2: a quote is not closed");
    }
}

// --- running against a real engine

class Host final : public ScriptHost {
public:
    Engine engine;
    std::vector<std::string> shots;
    // Counts the frames asked for through this host. Frames a test runs on the engine directly are
    // not included.
    int frames = 0;

    Scene& scene() override { return engine.scene(); }
    void RunFrames(int count) override {
        frames += count;
        engine.RunFrames(count);
    }
    // A fixed step, so that waits in milliseconds turn into the same number of frames on every
    // machine.
    double FrameSeconds() const override { return 1.0 / 60.0; }
    glm::vec2 ScreenSize() const override { return {1080, 1920}; }
    void PointerDown(glm::vec2 p) override { engine.eventSystem().FeedPointer(PointerPhase::Down, p); }
    void PointerMove(glm::vec2 p) override { engine.eventSystem().FeedPointer(PointerPhase::Move, p); }
    void PointerUp(glm::vec2 p) override { engine.eventSystem().FeedPointer(PointerPhase::Up, p); }
    void BackKey() override { engine.eventSystem().FeedBackKey(); }
    // Writes no image. A path containing "bad" stands for a failed write, and any other path is
    // recorded for the test to compare.
    bool Screenshot(const std::string& path, std::string& error) override {
        if (path.find("bad") != std::string::npos) {
            error = "disk full";
            return false;
        }
        shots.push_back(path);
        return true;
    }
    // The added folder shows whether the runner resolved a path before using it.
    std::string ResolveShotPath(const std::string& path) const override { return "shots/" + path; }
    bool Resize(int width, int height, const int*, std::string&) override {
        // Notes how many frames had run when the resize came, so a test can tell whether a frame
        // followed it.
        resizedAtFrame = frames;
        size = {width, height};
        return true;
    }
    // -1 means no resize yet, which keeps it apart from a resize before the first frame, recorded
    // as 0.
    int resizedAtFrame = -1;
    glm::ivec2 size{1080, 1920};
};

class ScriptRun : public ::testing::Test {
protected:
    // The canvas comes first because AddButton and the other objects use it as their parent.
    void SetUp() override {
        Scene& scene = host.engine.scene();
        canvas = scene.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        play = AddButton("Play", {0, 0});
        auto* title = scene.CreateUIObject("Title", canvas)->AddComponent<Text>();
        title->text = "Hello, world";
        // The text is created after Play and could lie over it; as a raycast target it would take
        // the clicks meant for the button.
        title->raycastTarget = false;
        GameObject* hidden = scene.CreateUIObject("Hidden", canvas);
        hidden->SetActive(false);
    }

    // Needs the canvas to exist. The Image gives the pointer something to hit.
    Button* AddButton(const std::string& name, glm::vec2 position) {
        GameObject* o = host.engine.scene().CreateUIObject(name, canvas);
        o->rectTransform()->SetSizeDelta({200, 100});
        o->rectTransform()->SetAnchoredPosition(position);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // The name is captured by value, since the parameter is gone by the time the button is
        // clicked.
        b->onClick.AddListener([this, name] { clicked.push_back(name); });
        return b;
    }

    // The name given here is the prefix of each failure, as in "t.script:1:".
    int Run(const std::string& source) { return runner.Run(source, "t.script"); }

    log::Capture capture;
    Host host;
    // Built from host, so it must stay declared after it; members are constructed in the order of
    // declaration.
    ScriptRunner runner{host};
    GameObject* canvas = nullptr;
    Button* play = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(ScriptRun, FramesAndWaitAdvanceWholeFrames) {
    EXPECT_EQ(Run("frames 3\nwait 1000\nwait 10\n"), 0) << runner.failure();
    // 1000 ms at 60 frames a second is 60 frames. 10 ms is only 0.6 of a frame and is rounded up
    // to 1, so a short wait still advances.
    EXPECT_EQ(host.frames, 3 + 60 + 1);
}

TEST_F(ScriptRun, ClickPressesTheButtonThroughThePointer) {
    EXPECT_EQ(Run("frames 1\nclick Play\n"), 0) << runner.failure();
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play"}));
}

// The cover has the same centre as Play, is larger and is created later, so it takes the press.
// The run still returns 0: a click needs an active object to aim at, not a button that reacts.
TEST_F(ScriptRun, ClickOnACoveredButtonDoesNothing) {
    GameObject* cover = host.engine.scene().CreateUIObject("Cover", canvas);
    cover->rectTransform()->SetSizeDelta({400, 400});
    cover->AddComponent<Image>();
    EXPECT_EQ(Run("frames 1\nclick Play\n"), 0) << runner.failure();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScriptRun, ClickOnAnUnpressableButtonDoesNothing) {
    // The object stays active, so the click finds its target and the script goes on; only the
    // button ignores the press.
    play->SetInteractable(false);
    EXPECT_EQ(Run("frames 1\nclick Play\n"), 0) << runner.failure();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScriptRun, ClickOnAMissingOrInactiveObjectFails) {
    EXPECT_EQ(Run("click Nowhere\n"), 1);
    // The failure reads file, line, command, then what was expected and what was found.
    EXPECT_EQ(runner.failure(), "t.script:1: click Nowhere: expected an active object named \"Nowhere\", found none");
    EXPECT_EQ(Run("frames 1\nclick Hidden\n"), 1);
    EXPECT_NE(runner.failure().find("found only inactive ones"), std::string::npos) << runner.failure();
}

// Words after the object's name form one text, with or without quotes around it.
TEST_F(ScriptRun, ExpectTextComparesTheWholeRest) {
    EXPECT_EQ(Run("expect text Title Hello, world\n"), 0) << runner.failure();
    EXPECT_EQ(Run("expect text Title \"Hello, world\"\n"), 0) << runner.failure();
    // The failing command is put on the second line to show that the failure carries its own line
    // number.
    EXPECT_EQ(Run("frames 1\nexpect text Title Goodbye\n"), 1);
    EXPECT_EQ(runner.failure(),
              "t.script:2: expect text Title Goodbye: expected text \"Goodbye\" on \"Title\", found \"Hello, world\"");
    // The failure is also logged as an error, with the same text.
    EXPECT_TRUE(capture.Contains(log::Level::Error, runner.failure()));
}

TEST_F(ScriptRun, ExpectActiveAndInactive) {
    EXPECT_EQ(Run("expect active Play\nexpect inactive Hidden\n"), 0) << runner.failure();
    EXPECT_EQ(Run("expect active Hidden\n"), 1);
    EXPECT_NE(runner.failure().find("found it inactive"), std::string::npos);
    EXPECT_EQ(Run("expect inactive Play\n"), 1);
    // A name that exists nowhere is a mistake in the script, not a pass.
    EXPECT_EQ(Run("expect inactive Typo\n"), 1);
    EXPECT_NE(runner.failure().find("no object of that name"), std::string::npos);
}

TEST_F(ScriptRun, ExpectChildrenNamesTheActiveChildrenInOrder) {
    // Canvas holds Play, Title and the inactive Hidden.
    EXPECT_EQ(Run("expect children Canvas Play Title\nexpect children Title\n"), 0) << runner.failure();
    // Each row is a script that must fail and a part of the message it must give. "extra" names
    // Hidden, which is a child of Canvas but inactive and so not among those found.
    struct Case {
        const char* name;
        const char* script;
        const char* failure;
    } cases[] = {
        {"missing", "expect children Canvas Play\n", "found Play Title"},
        {"extra", "expect children Canvas Play Title Hidden\n", "found Play Title"},
        {"order", "expect children Canvas Title Play\n", "found Play Title"},
        {"none wanted", "expect children Canvas\n", "\"Canvas\": none, found Play Title"},
        {"inactive parent", "expect children Hidden\n", "found only inactive ones"},
        {"no parent", "expect children Nowhere\n", "found none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script), 1);
        EXPECT_NE(runner.failure().find(c.failure), std::string::npos) << runner.failure();
    }
    // Checks the full message left by the last row of the table, so that row has to stay last.
    EXPECT_EQ(runner.failure(),
              "t.script:1: expect children Nowhere: expected an active object named \"Nowhere\", found none");
}

TEST_F(ScriptRun, UnknownCommandStopsTheRunAtItsLine) {
    EXPECT_EQ(Run("frames 1\njump high\nframes 1\n"), 1);
    EXPECT_EQ(runner.failure(), "t.script:2: jump high: unknown command");
    // One frame and not two: the command after the unknown one was never run.
    EXPECT_EQ(host.frames, 1);
}

// Covers a word that is no number, a missing argument, a drag with a single point, a point with a
// bad coordinate and an unknown key.
TEST_F(ScriptRun, BadArgumentsFail) {
    EXPECT_EQ(Run("frames many\n"), 1);
    EXPECT_NE(runner.failure().find("expected a whole number"), std::string::npos);
    EXPECT_EQ(Run("frames\n"), 1);
    EXPECT_EQ(Run("drag 10,10\n"), 1);
    EXPECT_EQ(Run("drag 10,10 x,20\n"), 1);
    EXPECT_EQ(Run("key home\n"), 1);
}

TEST_F(ScriptRun, ResizeLaysTheSceneOutBeforeTheNextCommand) {
    // A screenshot straight after a resize must not show the old layout.
    EXPECT_EQ(Run("resize 1280 720\nscreenshot a.png\n"), 0) << runner.failure();
    EXPECT_EQ(host.size, glm::ivec2(1280, 720));
    EXPECT_EQ(host.resizedAtFrame, 0);
    // The script asks for no frame itself, so this one was run by the resize command, after the
    // host had resized at frame 0.
    EXPECT_EQ(host.frames, 1);
}

TEST_F(ScriptRun, ScreenshotGoesToTheResolvedPathAndReportsFailure) {
    EXPECT_EQ(Run("screenshot a.png\n"), 0);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"shots/a.png"}));
    EXPECT_EQ(Run("screenshot bad.png\n"), 1);
    EXPECT_NE(runner.failure().find("disk full"), std::string::npos);
}

// "expect" begins built-in commands too, so "expect screen" is found only if the two-word name is
// tried as a whole.
TEST_F(ScriptRun, RegisteredCommandsJoinAndTwoWordNamesWin) {
    std::vector<std::string> seen;
    runner.RegisterCommand("expect screen", [&](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (c.arg(0) != "main") c.Fail("screen main", c.arg(0));
        seen.push_back("screen " + c.arg(0));
    });
    // Arguments count from after the command's name: RestFrom(0) of "trace CAT DOG" is "CAT DOG".
    runner.RegisterCommand("trace", [&](ScriptCall& c) { seen.push_back("trace " + c.RestFrom(0)); });
    EXPECT_EQ(Run("expect screen main\ntrace CAT DOG\n"), 0) << runner.failure();
    EXPECT_EQ(seen, (std::vector<std::string>{"screen main", "trace CAT DOG"}));
    EXPECT_EQ(Run("expect screen game\n"), 1);
    EXPECT_EQ(runner.failure(), "t.script:1: expect screen game: expected screen main, found game");
}

// Looks for single pieces of the output, so new fields can be added to the dump without breaking
// the test. The frame beforehand lets the layout settle the rectangles.
TEST_F(ScriptRun, DumpListsNamesActiveFlagsRectanglesAndTexts) {
    host.engine.RunFrames(1);
    std::string json = runner.DumpScene();
    EXPECT_NE(json.find("\"name\": \"Play\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"text\": \"Hello, world\""), std::string::npos);
    // Comes from Hidden, which the dump must list although it is inactive.
    EXPECT_NE(json.find("\"active\": false"), std::string::npos);
    EXPECT_NE(json.find("\"rect\""), std::string::npos);
}

TEST_F(ScriptRun, DragMovesThePointerThroughEveryPoint) {
    struct Dragged final : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
        TILVORA_COMPONENT(Dragged)
    public:
        // Set from outside after AddComponent has made the object, and before the drag, because
        // the handlers use it unchecked.
        std::vector<glm::vec2>* seen = nullptr;
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData& e) override { seen->push_back(e.position); }
        // The end is recorded as well, so the last entry is the point where the pointer was
        // released.
        void OnEndDrag(PointerEventData& e) override { seen->push_back(e.position); }
    };
    std::vector<glm::vec2> seen;
    GameObject* pad = host.engine.scene().CreateUIObject("Pad", canvas);
    pad->rectTransform()->Stretch();
    pad->AddComponent<Image>();
    pad->AddComponent<Dragged>()->seen = &seen;
    EXPECT_EQ(Run("frames 1\ndrag 100,100 200,100 300,150\n"), 0) << runner.failure();
    // Guards the call to back, which must not be made on an empty vector.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), glm::vec2(300, 150));
}

// script.h's examples: its script, and a command the game adds (compiled by this test).
TEST_F(ScriptRun, HeaderExample) {
    // Placed 300 units from Play; both are 100 high, so neither covers the other.
    AddButton("Continue", {0, 300});
    std::string current = "main";
    // The command reads the variable by reference at each call, so it compares with the value
    // current at that moment.
    runner.RegisterCommand("expect screen", [&](ScriptCall& call) {
        call.ExpectArgs(1);
        if (current != call.arg(0)) call.Fail(call.arg(0), current);
    });
    const std::string script = "frames 2\n"
                               "click Continue                 # through the real pointer path\n"
                               "expect text Title \"Hello, world\"\n"
                               "screenshot main.png\n";

    EXPECT_EQ(Run(script + "expect screen main\n"), 0) << runner.failure();
    EXPECT_EQ(clicked, std::vector<std::string>{"Continue"});
    EXPECT_EQ(host.shots, std::vector<std::string>{"shots/main.png"});
    EXPECT_EQ(Run("expect screen game\n"), 1);
}

}  // namespace
}  // namespace tilvora
