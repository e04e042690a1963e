// The desktop runner: boots the game as the app would and runs commands from a script or stdin.
#pragma once
#include <iosfwd>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "screen.h"

namespace engine {
class Node;
}

namespace host {

struct Options {
    std::string dataDir = "data";
    std::string assetsDir;  // tried before the built-in pack; empty: the built-in pack alone
    unsigned seed = 1;
    int aspect = 216;       // the screen's long side over its short one, times 100, as the Java part reports it
    std::string now;        // "YYYY-MM-DD HH:MM:SS"; empty: the system time, then frames move it
    std::string script;     // empty: standard input
    int autoplay = 0;       // above 0: plays that many levels, prints each result, and ends
    bool help = false;
    // The kill sweep: before each player step on these script lines, forked copies of the game
    // play it to a kill at several moments (and skip it) in folders under sweepDir.
    std::string sweepDir;
    std::vector<long> sweepLines;
    int sweepJobs = 2;

    // Handed from a process to the one that replaces it (restart, kill); not for people.
    long resumeLine = 0;        // above 0: the script's first line to run, the game launched at once
    int resumeErrors = 0;       // "error:" lines printed by the earlier processes
    int resumeLockFd = -1;      // the data folder's lock, still held
    bool resumeClock = false;   // the local clock goes on from resumeWhole + resumeFraction
    long long resumeWhole = 0;
    double resumeFraction = 0;
};

// Parses argv; false with a message in error on a bad option.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
// The options and commands, for --help.
std::string helpText();

// Counts the lines that start with "error:" on their way to the sink.
class ErrorCountingBuf : public std::streambuf {
public:
    explicit ErrorCountingBuf(std::streambuf* sink) : sink_(sink) {}
    int errors() const { return errors_; }

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void see(char c);
    std::streambuf* sink_;
    int errors_ = 0;
    int matched_ = 0;  // characters of "error:" matched at the start of this line; -1: no match
};

class Runner {
public:
    Runner(Options options, std::ostream& sink);
    ~Runner();
    // Takes the data folder, opens the store, sets clock, seed, roots and the host Java part. False
    // (with a line on stderr) when the data folder belongs to another game-host.
    bool boot();
    // One command line; false on "quit".
    bool command(const std::string& line);
    // Runs the script (or stdin) to its end or "quit", then finish().
    int run();
    // Ends the game, commits the store and gives the exit status: non-zero when any "error:" line
    // was printed (by this process or the ones it replaced) or progress could not be saved.
    int finish();
    int errors() const;

private:
    void advance(double seconds);
    void away(double seconds);
    void frame();
    void watch();  // prints scene changes and popups as they happen
    void tapPath(const std::string& path);
    // The finger down on the node's centre; false, with the error printed, when another node got it.
    bool touchDownOn(const std::string& path, engine::Vec2& centre, std::string& reached);
    // From the node's centre (path) or from, to to over seconds; design units.
    void swipe(const std::string& path, engine::Vec2 from, engine::Vec2 to, double seconds);
    void touchPoint(float x, float y);
    bool onScreen(float x, float y) const;
    // A finger down at from, steps moves to to (a frame after each), up there; design units.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void launch();
    // The kill sweep's variants of the step on this line, each in a forked copy (kill_sweep.cpp).
    void sweepStep(const std::string& line);
    [[noreturn]] void runSweepVariant(const std::string& name, const std::vector<std::string>& tail);
    // restart (clean), restart fresh (store wiped) and kill (no commit): a new process.
    void relaunch(bool commitStore, bool fresh);
    bool storeSaved();
    // monkey SEED STEPS: random taps on what `buttons` lists, with kills, restarts and time away.
    void monkey(std::istream& args);
    // One monkey tap; false with the reason in why when the forecast was wrong (no error: the
    // runner's guess, not the game, missed).
    bool monkeyTap(engine::Node* node, std::string& why);

    Options options_;
    ErrorCountingBuf buf_;
    std::ostream out_;
    int lockFd_ = -1;
    bool launched_ = false;
    bool finished_ = false;
    bool resumeSameLine_ = false;  // a relaunch runs the current line again (the monkey goes on)
    long lineNo_ = 0;
    const void* lastScene_ = nullptr;
    std::vector<std::string> lastPopups_;
};

// The node's path from its scene: names, or types for unnamed nodes, "#k" for the k-th of a name.
std::string describeNode(const engine::Node* node);

}  // namespace host
