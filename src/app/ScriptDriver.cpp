/*
 * Turns a text script into a list of commands and plays them against the world. LoadText checks
 * each line's words and numbers, which is why Execute converts the arguments without testing them
 * again. Run hands the commands to Execute in order and stops at the first status that is not a
 * pass. Game time moves through Frame, which also draws and shows save notices when there is a
 * backend. The drawn flag links Frame, the clock command and screenshots.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "engine/Backend.h"
#include "engine/Clock.h"
#include "engine/RegularFile.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace app {
namespace {

// Splits off one word (or a quoted run) from the front of `rest`.
bool NextWord(std::string& rest, std::string& word) {
    size_t i = rest.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (rest[i] == '"') {
        const size_t end = rest.find('"', i + 1);
        // A quote that is never closed yields no word and leaves the text untouched, so a command
        // that needs this word is refused.
        if (end == std::string::npos) return false;
        word = rest.substr(i + 1, end - i - 1);
        rest = rest.substr(end + 1);
        return true;
    }
    size_t end = rest.find_first_of(" \t", i);
    word = rest.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // The blank after the word stays in the rest; expect-text depends on it to find where its text
    // begins.
    rest = end == std::string::npos ? std::string() : rest.substr(end);
    return true;
}

constexpr double kLongestWait = 7 * 24 * 3600.0;  // a week of game time
constexpr double kLongestAwait = 600;             // ten minutes of real time
constexpr long kMostFrames = 100'000'000;

// 4 MiB, handed to the file reader as its limit.
constexpr std::size_t kLargestScript = 4u * 1024 * 1024;

// The whole word is one decimal number: "1.5", "-50", "10"; never hex ("0x10"), a leading "+", spaces or
// anything after it (a NUL byte included).
std::optional<double> Number(const std::string& s, bool integer) {
    if (s.empty() || s[0] == '+') return std::nullopt;
    if (integer) {
        long n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The parser stops at the first character it cannot use, so comparing its end with the
        // word's end is what refuses "10x". Negative counts and counts above kMostFrames are
        // refused too.
        if (ec != std::errc() || end != s.data() + s.size() || n < 0 || n > kMostFrames) return std::nullopt;
        return static_cast<double>(n);
    }
    double v = 0;
    // The fixed format knows no exponent: "1e3" is read as 1 with "e3" left over and so refused.
    // The test for a finite value below turns away "inf" and "nan".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsNumber(const std::string& s, bool integer) { return Number(s, integer).has_value(); }

// Only a backslash followed by n becomes a line break; another backslash, also one at the very
// end, stays as it is.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Prints the object and then its children, two spaces deeper for each level. The inactive mark
// tells the object's own flag, so a child hidden only through its parent carries no mark of its
// own.
void PrintTree(std::ostream& out, engine::GameObject& o, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.Name();
    if (!o.ActiveSelf()) out << " (inactive)";
    if (o.Tag() != "Untagged") out << " [" << o.Tag() << "]";
    if (auto* t = o.GetComponent<engine::Text>()) out << " \"" << Escape(t->GetText()) << "\"";
    out << "\n";
    for (int i = 0; i < o.ChildCount(); ++i) PrintTree(out, *o.Child(i), depth + 1);
}

}  // namespace

ScriptDriver::ScriptDriver(engine::World& w, engine::Backend* b, double s) : world(w), backend(b), step(s) {}

bool ScriptDriver::Load(const std::string& path, std::string& error) {
    engine::RegularFile::Result read = engine::RegularFile::Read(path, kLargestScript);
    if (!read) {
        error = path + ": cannot open the script: " + read.error;
        return false;
    }
    return LoadText(read.bytes, path, error);
}

// Replaces the commands of an earlier script. On failure the list still holds the lines before the
// bad one, so Run must not follow a false result.
bool ScriptDriver::LoadText(const std::string& text, const std::string& path, std::string& error) {
    file = path;
    commands.clear();
    // A byte-order mark some editors put first is not part of the first command.
    std::istringstream lines(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines and comments are skipped, so messages give the line number an
        // editor shows.
        ++number;
        // Lines that end in a carriage return and a line feed would otherwise carry the return
        // into their last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string rest = line, name;
        // A '#' starts a comment only at the front of the line's first word; later it belongs to
        // an argument, as in a path step "Name#2".
        if (!NextWord(rest, name) || name[0] == '#') continue;
        Command c{number, name, {}};
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        // Takes exactly n words into the arguments and is false when there are fewer or when
        // another word follows.
        auto words = [&](size_t n) {
            std::string w;
            for (size_t i = 0; i < n; ++i) {
                if (!NextWord(rest, w)) return false;
                c.args.push_back(w);
            }
            std::string extra;
            return !NextWord(rest, extra);
        };
        if (name == "wait") {
            // The order of the tests matters: words() fills the argument, and IsNumber must hold
            // before the optional number is read.
            if (!words(1) || !IsNumber(c.args[0], false) || *Number(c.args[0], false) < 0 || *Number(c.args[0], false) > kLongestWait)
                return fail("wait takes seconds up to a week, e.g. 'wait 1.5'");
        } else if (name == "await") {
            if (!words(2) || !IsNumber(c.args[1], false) || *Number(c.args[1], false) <= 0 || *Number(c.args[1], false) > kLongestAwait)
                return fail("await takes an object path and seconds of real time up to ten minutes, e.g. 'await Boot/Board 10'");
        } else if (name == "frames") {
            if (!words(1) || !IsNumber(c.args[0], true)) return fail("frames takes a count, e.g. 'frames 10'");
        } else if (name == "tap" || name == "where" || name == "expect-active" || name == "expect-inactive") {
            if (!words(1)) return fail(name + " takes an object path");
        } else if (name == "drag") {
            if (!words(3) || !IsNumber(c.args[1], false) || !IsNumber(c.args[2], false))
                return fail("drag takes a path and two distances, e.g. 'drag Canvas/Thing 200 -50'");
        } else if (name == "back" || name == "tree" || name == "quit") {
            if (!words(0)) return fail(name + " takes nothing after it");
        } else if (name == "clock") {
            // The parsed value is thrown away; the same parse is repeated when the command runs
            // and is used there without a test.
            if (!words(1) || !engine::DateTime::Parse(c.args[0])) return fail("clock takes a date-time, e.g. 'clock 2026-12-23T10:00:00'");
        } else if (name == "shot") {
            if (!words(1)) return fail("shot takes a PNG file name");
        } else if (name == "expect-text") {
            std::string path;
            if (!NextWord(rest, path)) return fail("expect-text takes a path and the text");
            // A quoted path may end with no blank behind it, so the separator is checked on its
            // own. Exactly one blank is then dropped: two blanks before "hi" mean the text " hi",
            // and nothing after the path means an empty text.
            c.args.push_back(path);
            // The text is the rest of the line after one separating space, spaces kept.
            if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t') return fail("expect-text needs a space between the path and the text");
            c.args.push_back(Unescape(rest.empty() ? std::string() : rest.substr(1)));
        } else {
            return fail("unknown command '" + name + "'");
        }
        commands.push_back(std::move(c));
    }
    return true;
}

std::string ScriptDriver::Where(const Command& c) const { return file + ":" + std::to_string(c.line) + ": " + c.name; }

// The world steps first, then a fixed clock moves on by the same step, so game time and the clock
// stay together; a running real clock is left alone. Drawing comes last and shows the state after
// the step.
void ScriptDriver::Frame() {
    world.Step(step);
    if (engine::Clock::IsFixed()) engine::Clock::Advance(engine::TimeSpan::FromSeconds(step));
    if (backend) {
        world.Render(backend->GetCanvas());
        drawn = true;
        backend->Present();
        notice.Check(*backend);
    }
}

int ScriptDriver::Run(std::ostream& out, std::ostream& err) {
    for (const Command& c : commands) {
        const int status = Execute(c, out, err);
        // The negative status marks the quit command. Like a quit asked for by the game itself, it
        // ends the run as passed, with the remaining commands left out.
        if (status < 0) return kPassed;  // quit
        if (status != kPassed) return status;
        if (world.QuitRequested()) return kPassed;
    }
    return kPassed;
}

// Walks the path one step at a time, from the roots to the children of each object found. A
// leading slash is accepted, and an empty path gives null.
engine::GameObject* ScriptDriver::FindNamed(std::string_view path) const {
    // Each step is a name, or "name#N" for the N-th (from 1) of the objects there with that name.
    const auto split = [](std::string_view step, std::string_view& name) {
        name = step;
        const size_t hash = step.rfind('#');
        // A '#' with nothing behind it is part of the name.
        if (hash == std::string_view::npos || hash + 1 == step.size()) return 1;
        int n = 0;
        for (char ch : step.substr(hash + 1)) {
            // The limit on n is tested before each new digit, which keeps the number from
            // overflowing: n is at most 100000 before it is multiplied by ten.
            if (ch < '0' || ch > '9' || n > 100000) return 1;  // not a count: the '#' belongs to the name
            n = n * 10 + (ch - '0');
        }
        if (n < 1) return 1;
        name = step.substr(0, hash);
        return n;
    };
    const auto nth = [&](const std::vector<engine::GameObject*>& among, std::string_view step) -> engine::GameObject* {
        std::string_view name;
        int n = split(step, name);
        // The count drops only for objects whose name matches. For "Name#2" the first match takes
        // it from 2 to 1 and the second to 0, which is the one returned.
        for (engine::GameObject* o : among)
            if (o->Name() == name && --n == 0) return o;
        return nullptr;
    };
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    engine::GameObject* at = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        std::vector<engine::GameObject*> among;
        // The first step is looked up among the roots, later ones among the children of the object
        // reached so far.
        if (!at) among = world.Roots();
        else
            for (int i = 0; i < at->ChildCount(); ++i) among.push_back(at->Child(i));
        at = nth(among, step);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// Carries out one checked command. A missing object is a script error, while an object in the
// wrong state is a failed expectation, so the two exit statuses tell a bad script from a
// misbehaving game.
int ScriptDriver::Execute(const Command& c, std::ostream& out, std::ostream& err) {
    auto find = [&](const std::string& path) -> engine::GameObject* {
        engine::GameObject* o = FindNamed(path);
        if (!o) err << Where(c) << ": no object at '" << path << "'\n";
        return o;
    };
    if (c.name == "wait" || c.name == "frames") {
        // Seconds are rounded to the nearest whole number of frames: 1.5 seconds at a step of 0.02
        // are 75 frames, and less than half a step runs none.
        const long n = c.name == "frames" ? std::atol(c.args[0].c_str())
                                          : std::lround(std::strtod(c.args[0].c_str(), nullptr) / step);
        for (long i = 0; i < n && !world.QuitRequested(); ++i) Frame();
        return kPassed;
    }
    if (c.name == "await") {
        // What comes from outside the game (a download) arrives in real time, however fast the frames
        // run: frames run, a millisecond apart, until the object shows or the seconds have passed.
        const double seconds = std::strtod(c.args[1].c_str(), nullptr);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!world.QuitRequested()) {
            // Looked up afresh each round, because the object may not exist at first. One that is
            // already showing passes without a frame being run.
            if (engine::GameObject* o = FindNamed(c.args[0]); o && o->ActiveInHierarchy()) return kPassed;
            if (std::chrono::steady_clock::now() >= until) break;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The lookup is repeated to tell an object that never appeared from one that is there but
        // hidden.
        if (!find(c.args[0])) return kScriptError;
        err << Where(c) << ": '" << c.args[0] << "' is still hidden after " << c.args[1] << " s\n";
        return kExpectationFailed;
    }
    if (c.name == "tap" || c.name == "drag") {
        engine::GameObject* o = find(c.args[0]);
        if (!o) return kScriptError;
        if (!o->ActiveInHierarchy()) {
            err << Where(c) << ": '" << c.args[0] << "' is hidden\n";
            return kExpectationFailed;
        }
        const engine::Vec2 at = o->WorldRect().Center();
        engine::GameObject* hit = world.HitTest(at);
        // The touch may land on the object, on something inside it such as a label, or on
        // something that contains it. A hit anywhere else means the object is covered.
        if (!hit || (hit != o && !hit->IsAncestorOf(*o) && !o->IsAncestorOf(*hit))) {
            err << Where(c) << ": '" << c.args[0] << "' cannot be touched: "
                << (hit ? "'" + hit->Path() + "' is in front of it" : std::string("it takes no touches")) << "\n";
            return kExpectationFailed;
        }
        world.PointerDown(at);
        if (c.name == "drag") {
            const engine::Vec2 d{std::strtof(c.args[1].c_str(), nullptr), std::strtof(c.args[2].c_str(), nullptr)};
            constexpr int kSteps = 10;
            Frame();
            // After the press has had its own frame, the path is split into ten moves with a frame
            // each, so the game sees a finger travelling: "200 -50" goes 20 right and 5 down per
            // frame. The release gets the frame after the branches, as a tap does.
            for (int i = 1; i <= kSteps; ++i) {
                world.PointerMove(at + d * (static_cast<float>(i) / kSteps));
                Frame();
            }
            world.PointerUp(at + d);
        } else {
            world.PointerUp(at);
        }
        Frame();
        return kPassed;
    }
    if (c.name == "back") {
        // Held for exactly one frame, then released.
        world.SetBackHeld(true);
        Frame();
        world.SetBackHeld(false);
        return kPassed;
    }
    if (c.name == "clock") {
        engine::Clock::SetFixed(*engine::DateTime::Parse(c.args[0]));
        drawn = false;  // what the world shows of the time may be drawn from it
        return kPassed;
    }
    if (c.name == "shot") {
        if (!backend) {
            err << Where(c) << ": no renderer to take a screenshot with\n";
            return kScriptError;
        }
        // After a frame the world is already drawn; it is drawn here only when nothing has been yet or
        // the clock was set since.
        if (!drawn) world.Render(backend->GetCanvas());
        drawn = true;
        if (!backend->SaveScreenshot(c.args[0])) {
            err << Where(c) << ": could not write '" << c.args[0] << "'\n";
            return kScriptError;
        }
        out << "shot " << c.args[0] << "\n";
        return kPassed;
    }
    if (c.name == "expect-text") {
        engine::GameObject* o = find(c.args[0]);
        if (!o) return kScriptError;
        auto* text = o->GetComponent<engine::Text>();
        if (!text) {
            err << Where(c) << ": '" << c.args[0] << "' has no text\n";
            return kExpectationFailed;
        }
        if (text->GetText() != c.args[1]) {
            err << Where(c) << ": '" << c.args[0] << "' shows \"" << Escape(text->GetText()) << "\", expected \"" << Escape(c.args[1])
                << "\"\n";
            return kExpectationFailed;
        }
        return kPassed;
    }
    if (c.name == "expect-active" || c.name == "expect-inactive") {
        engine::GameObject* o = find(c.args[0]);
        if (!o) return kScriptError;
        const bool want = c.name == "expect-active";
        if (o->ActiveInHierarchy() != want) {
            err << Where(c) << ": '" << c.args[0] << "' is " << (want ? "hidden" : "shown") << "\n";
            return kExpectationFailed;
        }
        return kPassed;
    }
    if (c.name == "tree") {
        for (engine::GameObject* r : world.Roots()) PrintTree(out, *r, 0);
        return kPassed;
    }
    if (c.name == "where") {
        engine::GameObject* o = find(c.args[0]);
        if (!o) return kScriptError;
        // Canvas pixels from the top left, as a screen or a window shows the canvas.
        const engine::Rect r = o->WorldRect();
        const engine::Vec2 centre = r.Center();
        // World y runs up, so it is turned over: on a canvas 1000 high, a centre at y 900 is
        // printed as 100. The size follows the position.
        out << "where " << c.args[0] << " " << centre.x << " " << world.ScreenSize().y - centre.y << " " << r.w << " " << r.h
            << "\n";
        return kPassed;
    }
    // LoadText lets no unknown name through, so quit is what remains here. The value lies outside
    // the exit statuses so that Run can tell it apart.
    return -1;  // quit
}

}  // namespace app
