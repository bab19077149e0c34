#pragma once
// Plays a driver script against the running game, one command per line ("#" starts a comment):
//
//   wait SECONDS | frames N | tap PATH | drag PATH DX DY | back | clock YYYY-MM-DDTHH:MM:SS
//   shot FILE.png | expect-text PATH TEXT | expect-active PATH | expect-inactive PATH | tree | where PATH | quit
//
// PATH is "Root/Child/..." from a root of the scene or of the survivors; quote it ("A B/C") when a
// name has spaces. A step "Name#2" is the second object of that name there (a step "Name" the first). TEXT is the rest of the line, spaces kept, with "\n" for a line break. The whole
// script is checked before it runs. A failed expectation or a path that is not there stops the run
// with a message naming the script line.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/SaveNotice.h"

namespace engine {
class Backend;
class GameObject;
class World;
}  // namespace engine

namespace app {

class ScriptDriver {
public:
    // Exit statuses of a run.
    static constexpr int kPassed = 0;
    static constexpr int kExpectationFailed = 1;
    static constexpr int kScriptError = 2;

    // `backend` may be null when no screenshots are taken.
    ScriptDriver(engine::World& world, engine::Backend* backend, double step);

    // Reads and checks the script; false with a message naming the file and line.
    bool Load(const std::string& file, std::string& error);
    bool LoadText(const std::string& text, const std::string& file, std::string& error);
    // Runs the script; returns an exit status and writes progress and failures to the streams.
    int Run(std::ostream& out, std::ostream& err);

    // Runs one frame as the driver does: the game step, the clock, drawing when there is a backend.
    void Frame();

private:
    // The object at a script path, or null.
    engine::GameObject* FindNamed(std::string_view path) const;
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
    };

    int Execute(const Command& c, std::ostream& out, std::ostream& err);
    std::string Where(const Command& c) const;

    engine::World& world;
    engine::Backend* backend;
    SaveNotice notice;
    // The backend's frame shows the world as it is now: a screenshot taken then is written as drawn.
    bool drawn = false;
    double step;
    std::string file;
    std::vector<Command> commands;
};

}  // namespace app
