/*
 * Runs test scripts, one command a line, against a host that supplies frames, input and the scene.
 * The whole source is parsed before the first command, so an open quote near the end stops the
 * script before it acts. Run looks each line up in a table of handlers and passes a ScriptCall,
 * through which the handler checks its arguments. Failures travel as exceptions to Run, which
 * stores and logs the message and returns 1; 0 means that every line succeeded.
 */
#include "platform/script/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"

namespace tilvora {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One line: the comment cut off, then the words. Returns false for an open quote.
bool ParseLine(std::string_view raw, ScriptLine& line) {
    // The first pass finds where the comment starts and whether the quotes balance; the second,
    // below, splits what is left into words.
    bool quoted = false;
    std::size_t end = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // Inside quotes a backslash shields the next character, so \" does not end the quoted
        // part.
        if (quoted && c == '\\' && i + 1 < raw.size()) {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || IsSpace(raw[i - 1]))) {
            // Only a # at the start or after a space begins a comment: a#b stays one word, while
            // in a #b the rest is cut.
            end = i;
            break;
        }
    }
    if (quoted) return false;
    // The offsets recorded below count from this trimmed text, not from the raw line.
    line.text = Trim(raw.substr(0, end));
    const std::string& t = line.text;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && IsSpace(t[i])) ++i;
        if (i >= t.size()) break;
        // For a quoted word this is the place of its opening quote, which RestFrom looks for.
        line.offsets.push_back(i);
        std::string word;
        if (t[i] == '"') {
            ++i;
            while (i < t.size() && t[i] != '"') {
                // The backslash is dropped and the next character taken as it stands, so \" gives
                // a quote and \n gives the letter n.
                if (t[i] == '\\' && i + 1 < t.size()) ++i;
                word += t[i++];
            }
            ++i;  // the closing quote
        } else {
            while (i < t.size() && !IsSpace(t[i])) word += t[i++];
        }
        line.words.push_back(std::move(word));
    }
    return true;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The label of an object: its own Text, else the first one below it.
const Text* LabelOf(const GameObject& object) {
    // The object's own label wins; the fallback also takes labels on inactive objects below it.
    if (const Text* t = object.GetComponent<Text>()) return t;
    return object.GetComponentInChildren<Text>(true);
}

bool ParsePoint(const std::string& word, glm::vec2& out) {
    auto comma = word.find(',');
    if (comma == std::string::npos) return false;
    try {
        // Comparing the used length with the whole string rejects trailing characters: for 12px,5
        // stof reads 2 of 4 characters and the point fails. An empty half, as in 10, makes stof
        // throw, which also gives false. On failure out may already hold a new x.
        std::size_t used = 0;
        std::string xs = word.substr(0, comma), ys = word.substr(comma + 1);
        out.x = std::stof(xs, &used);
        if (used != xs.size()) return false;
        out.y = std::stof(ys, &used);
        return used == ys.size();
    } catch (const std::exception&) {
        return false;
    }
}

GameObject* FindAny(const Scene& scene, std::string_view name) { return scene.Find(name); }

bool AnyActive(const GameObject& o, std::string_view name) {
    // An inactive object ends the search on its branch, so a child under it does not count,
    // whatever its own flag. Unlike FirstActive, this does not look at destroyPending.
    if (!o.activeSelf()) return false;
    if (o.name() == name) return true;
    for (const auto& c : o.children())
        if (AnyActive(*c, name)) return true;
    return false;
}

GameObject* FirstActive(const GameObject& o, std::string_view name) {
    if (!o.activeSelf() || o.destroyPending()) return nullptr;
    if (o.name() == name) return const_cast<GameObject*>(&o);
    for (const auto& c : o.children())
        if (GameObject* found = FirstActive(*c, name)) return found;
    return nullptr;
}

// Inactive objects are written too, with their flag. The rect, text and children keys appear only
// where the object has them, and pixels are rounded to whole numbers.
nlohmann::json DumpObject(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["active"] = o.activeSelf();
    if (const RectTransform* rt = o.rectTransform()) {
        Rect r = rt->WorldRect();
        j["rect"] = {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)};
    }
    if (const Text* t = o.GetComponent<Text>()) j["text"] = t->text;
    if (o.childCount() > 0) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& c : o.children()) children.push_back(DumpObject(*c));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

// Takes the original text from that word on, so inner spacing and quotes are kept. For click Play
// button, index 1 gives Play button. If the word is the last one and starts with a quote, its
// unquoted form is returned, so click "Play button" gives the same.
std::string ScriptLine::RestFrom(std::size_t index) const {
    if (index >= words.size()) return {};
    if (index + 1 == words.size() && text[offsets[index]] == '"') return words[index];
    return text.substr(offsets[index]);
}

std::vector<ScriptLine> ParseScript(std::string_view source) {
    std::vector<ScriptLine> lines;
    int number = 0;
    std::size_t pos = 0;
    // An empty piece at the very end is still visited; pos then passes the size and the loop
    // stops.
    while (pos <= source.size()) {
        std::size_t nl = source.find('\n', pos);
        if (nl == std::string_view::npos) nl = source.size();
        ++number;
        ScriptLine line;
        line.number = number;
        if (!ParseLine(source.substr(pos, nl - pos), line))
            throw ScriptFailure(fmt::format("line {}: a quote is not closed", number));
        // Blank and comment lines are dropped only after they were counted, so numbers in messages
        // match the file.
        if (!line.words.empty()) lines.push_back(std::move(line));
        pos = nl + 1;
    }
    return lines;
}

const std::string& ScriptCall::arg(std::size_t i) const {
    // Indexes start at 0 but the message counts from 1: a missing arg(1) is reported as argument
    // 2.
    if (i >= args.size()) Fail(fmt::format("argument {} is missing", i + 1));
    return args[i];
}

void ScriptCall::ExpectArgs(std::size_t min, std::size_t max) const {
    if (args.size() < min || args.size() > max) {
        // The largest size_t means no upper limit. With limits 1 and 1 and three arguments the
        // message reads: expected 1 argument(s), found 3.
        std::string want = min == max ? fmt::format("{}", min)
                           : max == static_cast<std::size_t>(-1) ? fmt::format("at least {}", min)
                                                                 : fmt::format("{} to {}", min, max);
        Fail(fmt::format("{} argument(s)", want), fmt::format("{}", args.size()));
    }
}

int ScriptCall::IntArg(std::size_t i) const {
    const std::string& s = arg(i);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses 12a, the error code refuses an empty word, +3 or a number too big for
    // int, and the last test refuses -3.
    if (ec != std::errc() || end != s.data() + s.size() || value < 0)
        Fail("a whole number, 0 or more", Quote(s));
    return value;
}

void ScriptCall::Fail(const std::string& expected, const std::string& found) const {
    throw ScriptFailure(fmt::format("expected {}, found {}", expected, found));
}

void ScriptCall::Fail(const std::string& message) const { throw ScriptFailure(message); }

ScriptRunner::ScriptRunner(ScriptHost& host) : host_(host) { RegisterBuiltIns(); }

void ScriptRunner::RegisterCommand(const std::string& name, Handler handler) {
    // Registering a name again replaces the earlier handler, built-in ones included.
    commands_[name] = std::move(handler);
}

int ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure_ = fmt::format("{}: the script cannot be read", path);
        log::Error(log::kNoTag, "{}", failure_);
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Run(buffer.str(), path);
}

int ScriptRunner::Run(std::string_view source, const std::string& scriptName) {
    // Cleared so that failure_ speaks of this run only; commandsRun_ is not reset and adds up over
    // several runs.
    failure_.clear();
    scriptName_ = scriptName;
    std::vector<ScriptLine> lines;
    try {
        lines = ParseScript(source);
    } catch (const ScriptFailure& e) {
        failure_ = fmt::format("{}: {}", scriptName, e.what());
        log::Error(log::kNoTag, "{}", failure_);
        return 1;
    }
    for (const ScriptLine& line : lines) {
        std::string name;
        std::size_t first = 0;
        // Two-word names are tried first. For expect text Title Hi the name is expect text, first
        // is 2 and the arguments are Title and Hi.
        if (line.words.size() >= 2 && commands_.count(line.words[0] + " " + line.words[1])) {
            name = line.words[0] + " " + line.words[1];
            first = 2;
        } else if (commands_.count(line.words[0])) {
            name = line.words[0];
            first = 1;
        }
        if (name.empty()) {
            failure_ = fmt::format("{}:{}: {}: unknown command", scriptName, line.number, line.text);
            log::Error(log::kNoTag, "{}", failure_);
            return 1;
        }
        ScriptCall call{*this, host_, line, name,
                        std::vector<std::string>(line.words.begin() + first, line.words.end()), first};
        try {
            commands_[name](call);
            ++commandsRun_;
        } catch (const std::exception& e) {
            // Any standard exception lands here, from the handler's own checks or from the host,
            // and gets the script name, line number and text in front.
            failure_ = fmt::format("{}:{}: {}: {}", scriptName, line.number, line.text, e.what());
            log::Error(log::kNoTag, "{}", failure_);
            return 1;
        }
    }
    return 0;
}

GameObject* ScriptRunner::FindActive(std::string_view name) const {
    // Roots are searched in order and each one depth first, so among equal names the first in tree
    // order wins.
    for (const auto& root : host_.scene().roots())
        if (GameObject* found = FirstActive(*root, name)) return found;
    return nullptr;
}

glm::vec2 ScriptRunner::ScreenCentre(const GameObject& object) {
    // A rectangle gives the middle of its world rect; other objects give their world position
    // without z.
    if (const RectTransform* rt = object.rectTransform()) return rt->WorldRect().center();
    glm::vec3 p = object.transform()->position();
    return {p.x, p.y};
}

std::string ScriptRunner::DumpScene() const {
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& root : host_.scene().roots()) roots.push_back(DumpObject(*root));
    nlohmann::json j;
    glm::vec2 size = host_.ScreenSize();
    j["screen"] = {std::lround(size.x), std::lround(size.y)};
    j["roots"] = std::move(roots);
    // The 1 is the indent, which puts each value on its own line.
    return j.dump(1);
}

void ScriptRunner::RegisterBuiltIns() {
    RegisterCommand("frames", [](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        c.host.RunFrames(c.IntArg(0));
    });
    RegisterCommand("wait", [](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        int ms = c.IntArg(0);
        // Enough whole frames to cover the time; a hair of slack keeps 1000 ms at 60 frames.
        double frames = ms / 1000.0 / c.host.FrameSeconds();
        // At 60 frames a second, 50 ms is 3 frames and 51 ms, being 3.06, becomes 4. A wait of 0
        // runs none.
        c.host.RunFrames(static_cast<int>(std::ceil(frames - 1e-6)));
    });
    RegisterCommand("click", [](ScriptCall& c) {
        c.ExpectArgs(1);
        // The rest of the line is the name, so a name with spaces needs no quotes.
        std::string name = c.RestFrom(0);
        GameObject* target = c.runner.FindActive(name);
        if (!target) {
            // Fail throws, so target is not null below. The second search only decides whether the
            // message speaks of inactive objects or of none.
            c.Fail(fmt::format("an active object named {}", Quote(name)),
                   FindAny(c.host.scene(), name) ? "only inactive ones" : "none");
        }
        // Fixed before the press: the release goes to the same point even if the object moves in
        // the frame between.
        glm::vec2 p = ScreenCentre(*target);
        c.host.PointerDown(p);
        c.host.RunFrames(1);
        c.host.PointerUp(p);
        c.host.RunFrames(1);
    });
    RegisterCommand("drag", [](ScriptCall& c) {
        c.ExpectArgs(2);
        // All points are parsed before the pointer goes down, so a bad one fails the line without
        // leaving a press behind.
        std::vector<glm::vec2> points;
        for (const std::string& w : c.args) {
            glm::vec2 p;
            if (!ParsePoint(w, p)) c.Fail("a point X,Y", Quote(w));
            points.push_back(p);
        }
        c.host.PointerDown(points.front());
        c.host.RunFrames(1);
        // Each step gets its own frame: three points make one press, two moves and a release, four
        // frames in all.
        for (std::size_t i = 1; i < points.size(); ++i) {
            c.host.PointerMove(points[i]);
            c.host.RunFrames(1);
        }
        c.host.PointerUp(points.back());
        c.host.RunFrames(1);
    });
    RegisterCommand("key", [](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (c.arg(0) != "back") c.Fail("the key \"back\"", Quote(c.arg(0)));
        c.host.BackKey();
        c.host.RunFrames(1);
    });
    // resize W H [L T R B]: a new window size, and new safe-area insets when given.
    RegisterCommand("resize", [](ScriptCall& c) {
        if (c.args.size() != 2 && c.args.size() != 6) c.Fail("resize W H, or resize W H L T R B", c.RestFrom(0));
        const int width = c.IntArg(0), height = c.IntArg(1);
        // IntArg lets 0 through, so an empty size has to be refused here.
        if (width <= 0 || height <= 0) c.Fail("a size above 0 x 0", c.RestFrom(0));
        int insets[4] = {0, 0, 0, 0};
        // Arguments 2 to 5 fill slots 0 to 3 in the order given; with only two arguments the loop
        // does not run and Resize gets a null pointer.
        for (std::size_t i = 2; i < c.args.size(); ++i) insets[i - 2] = c.IntArg(i);
        std::string error;
        if (!c.host.Resize(width, height, c.args.size() == 6 ? insets : nullptr, error)) c.Fail(error, "none");
        // A window lays the scene out at its new size before it draws again; without this
        // frame a screenshot right after would show the old layout on the new surface.
        c.host.RunFrames(1);
    });
    RegisterCommand("screenshot", [](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string path = c.host.ResolveShotPath(c.RestFrom(0));
        std::string error;
        if (!c.host.Screenshot(path, error)) c.Fail(fmt::format("a screenshot at {}", path), error);
        log::Info(log::kNoTag, "Screenshot: {}", path);
    });
    // expect looks NAME: the picture matches golden/NAME beside the script (anti-aliasing
    // noise aside). TILVORA_RENEW_GOLDENS=1 in the environment writes it anew instead.
    RegisterCommand("expect looks", [](ScriptCall& c) {
        c.ExpectArgs(1);
        const std::string name = c.RestFrom(0);
        // For the script tests/menu.txt and the name main.png this is tests/golden/main.png.
        const std::filesystem::path golden =
            std::filesystem::path(c.runner.scriptName()).parent_path() / "golden" / name;
        const char* renewFlag = std::getenv("TILVORA_RENEW_GOLDENS");
        // Unset, empty and 0 all mean compare; any other value renews.
        const bool renew = renewFlag != nullptr && *renewFlag != '\0' && std::string_view(renewFlag) != "0";
        std::string detail;
        // Only the last part of the name is used, so a golden in a subfolder still gives a plain
        // diff- file name.
        const std::string diff = c.host.ResolveShotPath("diff-" + std::filesystem::path(name).filename().string());
        if (!c.host.MatchesGolden(golden.string(), diff, renew, detail))
            c.Fail(fmt::format("the look of {}", golden.string()), detail);
        if (renew) log::Info(log::kNoTag, "Golden renewed: {}", golden.string());
    });
    RegisterCommand("expect text", [](ScriptCall& c) {
        c.ExpectArgs(1);
        // The object's name is a single word here, quoted if it has spaces, because everything
        // after it is the wanted text.
        const std::string& name = c.arg(0);
        std::string want = c.RestFrom(1);
        GameObject* target = c.runner.FindActive(name);
        // An active object is preferred, but the label of a hidden one can be checked as well.
        if (!target) target = FindAny(c.host.scene(), name);
        if (!target) c.Fail(fmt::format("text {} on {}", Quote(want), Quote(name)), "no object of that name");
        const Text* label = LabelOf(*target);
        if (!label) c.Fail(fmt::format("text {} on {}", Quote(want), Quote(name)), "no text label");
        // The match is exact, case and spaces included. With no text given, want is empty and only
        // an empty label passes.
        if (label->text != want)
            c.Fail(fmt::format("text {} on {}", Quote(want), Quote(name)), Quote(label->text));
    });
    RegisterCommand("expect active", [](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string name = c.RestFrom(0);
        if (c.runner.FindActive(name)) return;
        c.Fail(fmt::format("{} active", Quote(name)),
               FindAny(c.host.scene(), name) ? "it inactive" : "no object of that name");
    });
    RegisterCommand("expect inactive", [](ScriptCall& c) {
        c.ExpectArgs(1);
        std::string name = c.RestFrom(0);
        // A name that is nowhere is more likely a typo than a pass.
        if (!FindAny(c.host.scene(), name))
            c.Fail(fmt::format("{} inactive", Quote(name)), "no object of that name");
        // Several objects may share the name, so every root is searched and a single active one
        // fails the line.
        for (const auto& root : c.host.scene().roots())
            if (AnyActive(*root, name)) c.Fail(fmt::format("{} inactive", Quote(name)), "it active");
    });
    // The active children of an active object, in order, are exactly the names given (none:
    // no active child): what a list shows, and nothing more, without naming what it lacks.
    RegisterCommand("expect children", [](ScriptCall& c) {
        c.ExpectArgs(1);
        const std::string& name = c.arg(0);
        GameObject* parent = c.runner.FindActive(name);
        if (!parent)
            c.Fail(fmt::format("an active object named {}", Quote(name)),
                   FindAny(c.host.scene(), name) ? "only inactive ones" : "none");
        std::vector<std::string> want(c.args.begin() + 1, c.args.end());
        std::vector<std::string> have;
        // The same two conditions as in FirstActive, applied to direct children only.
        for (const auto& child : parent->children())
            if (child->activeSelf() && !child->destroyPending()) have.push_back(child->name());
        // Order and repeats count: A B does not match B A, nor A B B.
        if (have == want) return;
        auto join = [](const std::vector<std::string>& names) {
            std::string out;
            for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
            return out.empty() ? std::string("none") : out;
        };
        c.Fail(fmt::format("the active children of {}: {}", Quote(name), join(want)), join(have));
    });
    RegisterCommand("dump", [](ScriptCall& c) {
        c.ExpectArgs(0, 1);
        std::string json = c.runner.DumpScene();
        if (c.args.empty()) {
            std::cout << json << std::endl;
            return;
        }
        std::string path = c.host.ResolveShotPath(c.arg(0));
        std::ofstream out(path, std::ios::binary);
        // A file that could not be opened also fails here, since writing to such a stream leaves
        // it in a failed state.
        if (!(out << json << '\n')) c.Fail(fmt::format("{} written", path), "it could not be written");
    });
}

}  // namespace tilvora
