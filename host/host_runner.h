// The desktop runner: boots the game as the app would and runs commands from a script or stdin.
#pragma once
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace host {

struct Options {
    std::string dataDir = "data";
    std::string assetsDir;  // the source asset pack (the build's generated assets come first)
    unsigned seed = 1;
    std::string now;        // "YYYY-MM-DD HH:MM:SS"; empty: the system time, then frames move it
    std::string script;     // empty: standard input
    int autoplay = 0;       // above 0: plays that many levels, prints each result, and ends
};

// Parses argv; false with a message in error on a bad option.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

class Runner {
public:
    Runner(Options options, std::ostream& out);
    ~Runner();
    // Opens the store, sets clock, seed, roots and the host Java part; the first command launches.
    bool boot();
    // One command line; false on "quit" (or end).
    bool command(const std::string& line);
    int runScript(std::istream& in);

private:
    void advance(double seconds);
    void frame();
    void watch();  // prints scene changes and popups as they happen
    bool tapPath(const std::string& path);
    bool tapPoint(float x, float y);
    // A finger down at from, steps moves to to (a frame after each), up there; design units.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void launch();

    Options options_;
    std::ostream& out_;
    bool launched_ = false;
    const void* lastScene_ = nullptr;
    std::set<std::string> lastPopups_;
};

}  // namespace host
