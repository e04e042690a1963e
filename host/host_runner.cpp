// The desktop runner's options, boot and commands.
#include "host_runner.h"
#include "host_commands.h"
#include "relaunch.h"
#include "screen.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/core/director.h"
#include "engine/input/node_tap.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/app_startup.h"
#include "game/app/java_bridge.h"
#include "game/app/popup.h"

namespace host {
namespace {

constexpr std::size_t kMaxLine = 64 * 1024;
constexpr double kMaxAdvance = 3600;          // longer gaps go through `away`
constexpr double kMaxAway = 86400.0 * 400;
// Keeps the item number of `java bought` well inside an int before it is cast.
constexpr long long kMaxItem = 9999;

// The trailing %c catches anything after the seconds. "2024-05-06 07:08:09" fills six fields and
// passes; with an "x" behind it seven are filled and it is refused. t is written only after every
// check has passed.
bool parseNow(const std::string& text, engine::LocalDateTime& t) {
    int y, mo, d, h, mi, s;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return true;
}

// The whole text must be one number that fits T; empty text, trailing characters and overflow give
// false. Unlike readInt, it takes no leading '+'. For "12x" it returns false although out already
// holds 12, so callers must not use out after a failure.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && at == end;
}

// Set by boot() and read by the `requests` and `analytics` commands, so boot() has to come before
// any command.
std::shared_ptr<game::HostJavaPart> gJava;

// Popups by path, in tree order.
std::vector<std::string> popupPaths(engine::Scene* scene) {
    std::vector<std::string> out;
    for (engine::Node* n : openPopups(scene)) out.push_back(describeNode(n));
    return out;
}

// One line of at most kMaxLine characters; the rest of a longer line is read and dropped. Standard
// input is read a byte at a time, so that a relaunched process goes on where this one stopped.
class LineSource {
public:
    // Takes over the descriptor and closes it at the end, except 0: standard input stays open for
    // the process. Pass buffered as false for a descriptor that a relaunched process goes on
    // reading.
    explicit LineSource(int fd, bool buffered) : fd_(fd), buffered_(buffered) {}
    ~LineSource() {
        if (fd_ > 0) ::close(fd_);
    }
    // False at the end of input.
    bool next(std::string& line, bool& tooLong) {
        // Returning `any` makes a last line without a newline count: a file ending in "quit" still
        // delivers it, and the call after that returns false. An empty line returns true with
        // empty text, so it is not mistaken for the end.
        line.clear();
        tooLong = false;
        char c;
        bool any = false;
        while (get(c)) {
            any = true;
            if (c == '\n') return true;
            // Characters past the limit are still read up to the newline, otherwise the tail of a
            // long line would come back as the next command.
            if (line.size() < kMaxLine) line += c;
            else tooLong = true;
        }
        return any;
    }

private:
    bool get(char& c) {
        if (!buffered_) return ::read(fd_, &c, 1) == 1;
        // Both counters start at 0, so the first call fills the buffer. A read error and the end
        // of the file are treated alike: no more input.
        if (at_ == size_) {
            const ssize_t n = ::read(fd_, buf_, sizeof buf_);
            if (n <= 0) return false;
            at_ = 0;
            size_ = static_cast<std::size_t>(n);
        }
        c = buf_[at_++];
        return true;
    }
    int fd_;
    bool buffered_;
    char buf_[8192];
    std::size_t at_ = 0, size_ = 0;
};

}  // namespace

// ---- error counting ----

void ErrorCountingBuf::see(char c) {
    // matched_ is the number of prefix characters seen since the line began, or -1 once the line
    // is settled. "error: x" is counted at its colon, while "scene: error:" fails on its first
    // letter and is ignored until the next newline. The state lives between calls, so a prefix
    // written in several pieces is still found.
    static constexpr char kPrefix[] = "error:";
    if (c == '\n') {
        matched_ = 0;
        return;
    }
    if (matched_ < 0) return;
    if (c != kPrefix[matched_]) {
        matched_ = -1;
        return;
    }
    // Six is the length of "error:". Going to -1 right after counting keeps a line from being
    // counted twice and the index inside the prefix.
    if (++matched_ == 6) {
        ++errors_;
        matched_ = -1;
    }
}

// An eof argument carries no character, so nothing is counted or written; not_eof reports success.
// Any other character is counted first and then passed on.
int ErrorCountingBuf::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    see(static_cast<char>(c));
    return sink_->sputc(static_cast<char>(c));
}

// A stream may write through here or through overflow(), so both must feed see(); with one left
// out, errors printed that way would not reach the exit status.
std::streamsize ErrorCountingBuf::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) see(s[i]);
    return sink_->sputn(s, n);
}

// Passes a flush of out_ on to the real sink; this buffer holds no text itself.
int ErrorCountingBuf::sync() { return sink_->pubsync(); }

// ---- paths ----

std::string describeNode(const engine::Node* node) { return screenPath(node); }

// ---- options ----

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    // Stops at the first bad option with `error` filled in. The options before it are already
    // stored in o, so o should not be used after a false.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. An option that stands last has no value and fails here.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return false;
            if (o.dataDir.empty()) {
                error = "--data wants a folder";
                return false;
            }
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
            // With an error_code the check returns false for a path that cannot be examined,
            // instead of throwing.
            std::error_code ec;
            if (!std::filesystem::is_directory(o.assetsDir, ec)) {
                error = "--assets " + o.assetsDir + " is not a folder";
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return false;
            std::error_code ec;
            // Being a regular file is not enough, so read permission is asked for too. A bad
            // script is then refused before the game starts.
            if (!std::filesystem::is_regular_file(o.script, ec) || ::access(o.script.c_str(), R_OK) != 0) {
                error = "--script " + o.script + " is not a readable file";
                return false;
            }
        } else if (a == "--now") {
            if (!value(o.now)) return false;
            // Parsed only to refuse bad text early; the result is dropped, and boot() parses o.now
            // again when it sets the clock.
            engine::LocalDateTime t;
            if (!parseNow(o.now, t)) {
                error = "--now wants \"YYYY-MM-DD HH:MM:SS\"";
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parseWhole(v, o.seed)) {
                error = "--seed wants a whole number";
                return false;
            }
        } else if (a == "--aspect") {
            if (!value(v)) return false;
            // 216 stands for a long side 2.16 times the short one; 100 is a square.
            if (!parseWhole(v, o.aspect) || o.aspect < 100 || o.aspect > 400) {
                error = "--aspect wants the screen's long side over its short side times 100, 100..400";
                return false;
            }
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            if (!parseWhole(v, o.autoplay) || o.autoplay < 1 || o.autoplay > 4600) {
                error = "--autoplay wants a count 1..4600";
                return false;
            }
        } else if (a == "--sweep") {
            if (!value(o.sweepDir)) return false;
        } else if (a == "--sweep-lines") {
            if (!value(v)) return false;
            // A repeated option replaces the earlier list instead of adding to it.
            o.sweepLines.clear();
            std::size_t from = 0;
            // The <= lets an empty last piece be seen and refused. For "3,7" the pieces are 3 and
            // 7, after which from is 4, past the size of 3. For "3," from becomes 2, equal to the
            // size, and the empty piece is an error.
            while (from <= v.size()) {
                // Without another comma find() gives npos, which min() turns into the end of the
                // text.
                const std::size_t comma = std::min(v.find(',', from), v.size());
                long n = 0;
                if (!parseWhole(v.substr(from, comma - from), n) || n < 1)
                    return error = "--sweep-lines wants line numbers, comma-separated", false;
                o.sweepLines.push_back(n);
                from = comma + 1;
            }
        } else if (a == "--sweep-jobs") {
            if (!value(v) || !parseWhole(v, o.sweepJobs) || o.sweepJobs < 1 || o.sweepJobs > 16)
                return error = "--sweep-jobs wants 1..16", false;
        } else if (a == "--resume-line") {
            // The --resume options are written by relaunch() for the process that follows, and the
            // help text leaves them out. Their names and formats must change in both places
            // together.
            if (!value(v) || !parseWhole(v, o.resumeLine) || o.resumeLine < 1) return error = "bad --resume-line", false;
        } else if (a == "--resume-errors") {
            if (!value(v) || !parseWhole(v, o.resumeErrors) || o.resumeErrors < 0)
                return error = "bad --resume-errors", false;
        } else if (a == "--resume-lock-fd") {
            if (!value(v) || !parseWhole(v, o.resumeLockFd)) return error = "bad --resume-lock-fd", false;
        } else if (a == "--resume-clock") {
            if (!value(v)) return false;
            // The form is WHOLE:FRACTION, as in "1700000000:0.25". The parts travel separately so
            // that a large whole number does not cost the fraction its precision. With no colon,
            // the fraction stays empty and the option is refused.
            const std::size_t colon = v.find(':');
            const std::string frac = colon == std::string::npos ? "" : v.substr(colon + 1);
            const char* fend = frac.data() + frac.size();
            auto [at, ec] = std::from_chars(frac.data(), fend, o.resumeFraction);
            if (colon == std::string::npos || !parseWhole(v.substr(0, colon), o.resumeWhole) || ec != std::errc() ||
                at != fend)
                return error = "bad --resume-clock", false;
            o.resumeClock = true;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// The fixed text comes first and the registered commands are added from the registry, so a
// feature's command shows up without an edit here.
std::string helpText() {
    std::string text =
        "usage: game-host [options]\n"
        "Runs the game on the stand-in engine, driven by a script or by commands on standard input.\n"
        "\n"
        "options:\n"
        "  --data DIR        the data folder (settings store); one game-host per folder (default: data)\n"
        "  --assets DIR      an asset folder tried before the built-in pack\n"
        "  --seed N          the random seed (default 1); every launch starts from it\n"
        "  --aspect N        the screen's shape: its long side over its short one times 100 (default 216;\n"
        "                    178 is 16:9, 133 is 4:3)\n"
        "  --now \"YYYY-MM-DD HH:MM:SS\"  the local time at start (default: the system time)\n"
        "  --script FILE     the commands to run (default: standard input)\n"
        "  --autoplay N      plays N levels, prints each result and ends (skips the home and the lives\n"
        "                    check, as the autoplay command does)\n"
        "  --sweep DIR --sweep-lines L1,L2 [--sweep-jobs N]  the kill sweep: before the player step on\n"
        "                    each line, forked copies play it killed at several moments (and skip it),\n"
        "                    each printing its store to DIR/line<L>-<variant>.out (tests/host/kill_sweep.py)\n"
        "  --help            this text\n"
        "\n"
        "commands, one a line; \"#\" starts a comment; an \"error:\" line makes the exit status 1. Paths:\n"
        "a segment is a name, or the type of an unnamed child; NAME#2 is the second sibling of that name;\n"
        "every path the runner prints (tree, buttons, tap) can be tapped back.\n"
        "\n"
        "what a player does:\n"
        "  tap PATH          taps the node's centre; says which node took the touch; an error when\n"
        "                    another node covers it (a cover the runner sees gets no touch at all)\n"
        "  touch X Y         a raw finger on a design point; says which node took it; an error outside\n"
        "                    the screen\n"
        "  drag X1 Y1 X2 Y2 [S]  one finger from a design point to another in S moves (4), a frame\n"
        "                    after each; says which node took it\n"
        "  swipe PATH|X1 Y1 X2 Y2 [S]  a finger down on the node's centre (an error when it is\n"
        "                    covered, as for tap) or on a point, moved to X2 Y2 over S seconds (0.3),\n"
        "                    a move each frame, then lifted\n"
        "  advance S         runs S seconds of frames at 60 a second (S up to 3600)\n"
        "  away S            the app goes to the background, the clock moves S seconds, it comes back\n"
        "  background | foreground   the app leaves or comes back\n"
        "\n"
        "what the phone does:\n"
        "  kill              ends the process at once, without committing the frame, and relaunches\n"
        "  restart [fresh]   quits cleanly and starts a new game-host process on the same data folder\n"
        "                    (fresh: the store is deleted first, as a new install)\n"
        "  java bought N | video-status S | video-watched | big-ad   a report of the Java part\n"
        "  requests | analytics   the Java requests and analytics events so far\n"
        "  clock             prints the local date and time\n"
        "  quit              ends the script\n"
        "\n"
        "what inspects the screen and the store:\n"
        "  tree [--all] [PATH]  the scene tree (or a part of it): texts, pictures, cards, enabled,\n"
        "                    progress; invisible subtrees only with --all\n"
        "  popups            lists every open popup, wherever it sits\n"
        "  settings [PREFIX] prints the stored keys\n";
    // The names must equal the groups that features register under; a command in any other group
    // would be missing from the help. "inspect" has no heading because the fixed text above
    // already ends with its list.
    const std::vector<std::pair<std::string, std::string>> groups = {
        {"inspect", ""}, {"checks", "\nchecks:\n"
                   "  monkey SEED STEPS a seeded random player: taps what `buttons` lists, with kills, restarts\n"
                   "                    and time away among the taps (goes on after its own relaunches); an error\n"
                   "                    on a dead end: nothing to tap for 30 s, no way home within 270 steps, or\n"
                   "                    a guide whose target lies off the screen for 20 steps\n"},
        {"shortcuts", "\nshortcuts that bypass taps (a player cannot do these):\n"
                      "  set KEY VALUE     stores a value (committed at the next frame; `kill` before that loses it)\n"}};
    for (const auto& [group, heading] : groups) {
        text += heading;
        for (const auto& [name, usage] : hostCommandUsages(group))
            text += "  " + name + (usage.empty() ? std::string() : " " + usage) + "\n";
    }
    return text;
}

// ---- the runner ----

Runner::Runner(Options options, std::ostream& sink)
    : options_(std::move(options)), buf_(sink.rdbuf()), out_(&buf_) {}

// Covers a runner that goes away without finish(); once that has run, the director and the store
// are already closed and must not be closed again here.
Runner::~Runner() {
    if (!finished_) {
        engine::Director::instance().end();
        engine::Settings::instance().close();
    }
    engine::TouchDispatcher::instance().setTakeObserver(nullptr);
}

// Adds the count handed over by the process before a relaunch, so an error printed before a
// `restart` still makes the final exit status 1.
int Runner::errors() const { return options_.resumeErrors + buf_.errors(); }

bool Runner::boot() {
    std::error_code ec;
    // ec is not looked at; whether the lock below can be taken decides if the boot goes on.
    std::filesystem::create_directories(options_.dataDir, ec);
    std::string why;
    // The lock comes before the store is opened, so that a second runner on the same folder is
    // turned away before it touches the store. After a relaunch the descriptor from the earlier
    // process is passed in.
    lockFd_ = lockDataFolder(options_.dataDir, options_.resumeLockFd, why);
    if (lockFd_ < 0) {
        std::cerr << "game-host: " << why << "\n";
        return false;
    }
    auto& s = engine::Settings::instance();
    // A store that does not open is an error line, not the end: the boot goes on, and the failure
    // counts towards the exit status.
    if (!s.open((std::filesystem::path(options_.dataDir) / "settings.db").string())) {
        out_ << "error: cannot open the settings store in " << options_.dataDir << "\n";
    }
    engine::LocalDateTime t;
    // The order of choice is a resumed clock, then --now, then the system time. A resumed clock is
    // put together from its two parts: whole seconds are set and the fraction is added by
    // advancing.
    if (options_.resumeClock) {
        engine::LocalClock::setFixedWallSeconds(options_.resumeWhole);
        engine::LocalClock::advance(options_.resumeFraction);
    } else if (!options_.now.empty() && parseNow(options_.now, t)) {
        engine::LocalClock::setFixed(t);
    } else {
        engine::LocalClock::setFixedWallSeconds(engine::LocalClock::wallSeconds());
    }
    // relaunch() passes the same seed on, so a relaunched process starts the same random sequence
    // again and does not continue the old one.
    engine::Random::seed(options_.seed);

    auto& files = engine::Files::instance();
    // Old roots go first, then the order of adding matters: the folder from --assets comes before
    // the built-in ones, so its files are found first.
    files.clearRoots();
    if (!options_.assetsDir.empty()) files.addRoot(options_.assetsDir);
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);

    gJava = std::make_shared<game::HostJavaPart>();
    gJava->setValue(1, options_.aspect);
    gJava->setValue(20, 10);
    gJava->setValue(21, 20);
    gJava->setValue(22, 120);
    // Prints each request when it is made; the part also keeps them, and the `requests` command
    // lists them later.
    gJava->setOnMessage([this](int n) { out_ << "java: request " << n << "\n"; });
    gJava->setOnEvent([this](const game::HostJavaPart::Event& e) {
        out_ << "event: " << e.name << " " << e.fields << "\n";
    });
    game::setJavaPart(gJava);
    // Without a resumed line the launch is left to command() or finish().
    if (options_.resumeLine > 0) launch();  // a relaunch is an app start
    return true;
}

void Runner::launch() {
    // Set before the start-up call, so a start that fails is reported once and not tried again by
    // the next command.
    launched_ = true;
    if (!game::AppStartup::instance().applicationDidFinishLaunching()) out_ << "error: no first scene\n";
    frame();
}

// Every frame of the runner goes through here, so a scene or popup change is reported right after
// the frame that made it.
void Runner::frame() {
    auto& d = engine::Director::instance();
    d.tick(static_cast<float>(d.getAnimationInterval()));
    watch();
}

void Runner::advance(double seconds) {
    const double dt = engine::Director::instance().getAnimationInterval();
    // Rounds to the nearest whole frame. At 60 frames a second, 0.3 s gives 18 frames and 0.005 s
    // gives none.
    const long frames = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < frames; ++i) frame();
}

// The clock jumps between the two calls and no frame runs in the gap, so the game meets the lost
// time only on its return. One frame then lets it react.
void Runner::away(double seconds) {
    auto& app = game::AppStartup::instance();
    app.applicationDidEnterBackground();
    engine::LocalClock::advance(seconds);
    app.applicationWillEnterForeground();
    frame();
}

// Compares the screen with what was last reported and prints the differences; with no change it
// prints nothing, so it can be called after every step.
void Runner::watch() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // A new scene starts with an empty popup list: popups of the old scene are not reported as
    // closed, and those already open in the new one are reported as opened.
    if (scene != lastScene_) {
        lastScene_ = scene;
        lastPopups_.clear();
        out_ << "scene: " << (scene ? scene->typeName() : "none");
        if (scene && !scene->getName().empty()) out_ << " " << scene->getName();
        // A watcher of the runner (or a launch timer) sees a new scene when it comes, not at exit.
        out_ << std::endl;
    }
    std::vector<std::string> now = popupPaths(scene);
    if (now == lastPopups_) return;
    // Popups are told apart by path. Going from A and B to B and C prints that C opened and then
    // that A closed. A mere change of order prints nothing.
    for (const auto& n : now)
        if (std::find(lastPopups_.begin(), lastPopups_.end(), n) == lastPopups_.end())
            out_ << "popup: " << n << " opened\n";
    for (const auto& n : lastPopups_)
        if (std::find(now.begin(), now.end(), n) == now.end()) out_ << "popup: " << n << " closed\n";
    lastPopups_ = std::move(now);
}

// With no view there is no visible area to compare with, so each point passes. The edges count as
// inside.
bool Runner::onScreen(float x, float y) const {
    engine::Director& d = engine::Director::instance();
    if (!d.getView()) return true;
    const engine::Vec2 o = d.getVisibleOrigin();
    const engine::Size s = d.getVisibleSize();
    return x >= o.x && y >= o.y && x <= o.x + s.width && y <= o.y + s.height;
}

void Runner::touchPoint(float x, float y) {
    std::string taker;
    auto& touch = engine::TouchDispatcher::instance();
    // Keeps the first taker and ignores later calls. The lambda refers to a local variable, so the
    // observer must be removed before this method returns.
    touch.setTakeObserver([&](engine::Node* node, int priority, bool) {
        if (!taker.empty()) return;
        taker = node ? describeNode(node) : "a listener of priority " + std::to_string(priority);
    });
    touch.beganAt(0, {x, y});
    touch.setTakeObserver(nullptr);
    touch.endedAt(0, {x, y});
    out_ << "touch: " << x << " " << y << " taken by " << (taker.empty() ? std::string("nothing") : taker) << "\n";
    watch();
}

void Runner::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    // One finger, a frame between steps, so that followers and inertia see the motion.
    std::string taker;
    auto& touch = engine::TouchDispatcher::instance();
    touch.setTakeObserver([&](engine::Node* node, int priority, bool) {
        if (!taker.empty()) return;
        taker = node ? describeNode(node) : "a listener of priority " + std::to_string(priority);
    });
    touch.beganAt(0, from);
    touch.setTakeObserver(nullptr);
    out_ << "drag: " << from.x << " " << from.y << " taken by " << (taker.empty() ? std::string("nothing") : taker)
         << "\n";
    frame();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x 0 to x 100 the finger goes to 25, 50, 75 and 100; the last t is
        // exactly 1, so the finger is lifted where it already is. steps must be at least 1, which
        // command() checks.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch.movedTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    touch.endedAt(0, to);
    watch();
}

// Puts the finger down on the node (the shared hit test says whether it got it); false (with the
// error printed) when it did not.
bool Runner::touchDownOn(const std::string& path, engine::Vec2& centre, std::string& reached) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The reference keeps the node alive through the touch, whose handlers may remove it from the
    // scene; its path is still read afterwards.
    engine::RefPtr<engine::Node> target(scene ? findByPath(scene, path) : nullptr);
    if (!target) {
        out_ << "error: no node " << path << "\n";
        return false;
    }
    // A cover the runner can see for sure gets no touch at all, as a player's finger would stop short.
    const TapForecast forecast = forecastTap(target.get());
    // Only a cover that is certain stops here. A doubtful one goes on to the real touch, and the
    // result of that decides.
    if (forecast.result == TapForecast::Result::Covered && forecast.certain) {
        out_ << "error: " << path << " " << forecast.problem() << "; nothing was touched\n";
        return false;
    }
    const engine::NodeTouch touched = engine::touchDownOnNode(target.get());
    centre = touched.at;
    reached = touched.takenBy;
    // The runner's own path, so that a second sibling of a name is printed as one that taps back.
    if (reached == engine::nodePath(target.get())) reached = screenPath(target.get());
    // On success the finger is still down at centre, and the caller must lift it there: tapPath()
    // does so at once, swipe() after its moves.
    if (touched.reached()) return true;
    // Whoever took it instead still sees the finger lift where it went down.
    if (touched.result == engine::NodeTouch::Result::Covered || touched.result == engine::NodeTouch::Result::Untaken)
        engine::TouchDispatcher::instance().endedAt(0, centre);
    out_ << "error: " << path << " " << touched.problem() << "\n";
    watch();
    return false;
}

void Runner::tapPath(const std::string& path) {
    engine::Vec2 centre;
    std::string reached;
    if (!touchDownOn(path, centre, reached)) return;
    // The finger goes up with no frame in between, so a tap takes no game time.
    engine::TouchDispatcher::instance().endedAt(0, centre);
    out_ << "tap: " << path << " taken by " << reached << "\n";
    watch();
}

// `from` is a copy. For a swipe on a node it comes in unused and touchDownOn() fills it with the
// node's centre; for a swipe from a point, path is empty and `from` is used as given.
void Runner::swipe(const std::string& path, engine::Vec2 from, engine::Vec2 to, double seconds) {
    auto& touch = engine::TouchDispatcher::instance();
    if (!path.empty()) {
        std::string reached;
        // The error has already been printed and any finger that needed it lifted, so there is
        // nothing left to undo.
        if (!touchDownOn(path, from, reached)) return;
        out_ << "swipe: " << path << " taken by " << reached << "\n";
    } else {
        std::string taker;
        touch.setTakeObserver([&](engine::Node* node, int priority, bool) {
            if (!taker.empty()) return;
            taker = node ? describeNode(node) : "a listener of priority " + std::to_string(priority);
        });
        touch.beganAt(0, from);
        touch.setTakeObserver(nullptr);
        out_ << "swipe: " << from.x << " " << from.y << " taken by "
             << (taker.empty() ? std::string("nothing") : taker) << "\n";
    }
    // One move a frame, so what follows the finger sees its speed as a phone would give it.
    const double dt = engine::Director::instance().getAnimationInterval();
    // At least one frame: a time such as 0.001 s would round to 0, and then the finger would never
    // move to its end point.
    const long frames = std::max(1L, static_cast<long>(seconds / dt + 0.5));
    for (long i = 1; i <= frames; ++i) {
        // The frame comes before the move, so the game has a frame with the finger resting where
        // it went down. The last move is followed by the lift with no idle frame between them.
        frame();
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        touch.movedTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touch.endedAt(0, to);
    watch();
}

// Success means the store is open and no write is left waiting after the commit. It has to be
// asked before close(), since a closed store gives false.
bool Runner::storeSaved() {
    auto& s = engine::Settings::instance();
    s.commit();
    return s.isOpen() && s.pendingWrites() == 0;
}

// Called in three ways: `restart` commits, `restart fresh` commits and then wipes, `kill` does
// neither. On success it does not return, because the process is replaced.
void Runner::relaunch(bool commitStore, bool fresh) {
    auto& settings = engine::Settings::instance();
    // The order is end, save, close: whatever the game stores while ending is still part of the
    // commit. The director is ended only if the game was launched.
    if (commitStore) {
        if (launched_) engine::Director::instance().end();
        if (!storeSaved())
            out_ << "error: progress was not saved: the store in " << options_.dataDir << " cannot be written\n";
        settings.close();
    }
    if (fresh) {
        // The store must be closed before its files are deleted.
        settings.close();
        wipeStore(options_.dataDir);
    }
    // A kill lands between two frames: the frames already ended are on disk by then (their
    // background write takes microseconds), the changes of none in progress are.
    if (!commitStore && !fresh) settings.finishBackgroundCommits();
    // Rebuilds the command line from the options. --now is left out on purpose of the clock:
    // --resume-clock carries the current time, whereas --now would set it back to the start.
    std::vector<std::string> args = {"--data", options_.dataDir, "--seed", std::to_string(options_.seed), "--aspect",
                                     std::to_string(options_.aspect)};
    if (!options_.assetsDir.empty()) args.insert(args.end(), {"--assets", options_.assetsDir});
    if (!options_.script.empty()) args.insert(args.end(), {"--script", options_.script});
    if (!options_.sweepDir.empty()) {
        std::string lines;
        // Joins the numbers back into the form parseOptions() reads, such as "3,7".
        for (long n : options_.sweepLines) lines += (lines.empty() ? "" : ",") + std::to_string(n);
        args.insert(args.end(), {"--sweep", options_.sweepDir, "--sweep-lines", lines, "--sweep-jobs",
                                 std::to_string(options_.sweepJobs)});
    }
    char fraction[40];
    // Seventeen significant digits are enough to read back the same double, so repeated relaunches
    // do not shift the clock through rounding.
    std::snprintf(fraction, sizeof fraction, "%.17g", engine::LocalClock::wallSecondsExact() -
                                                          static_cast<double>(engine::LocalClock::wallSeconds()));
    args.insert(args.end(), {"--resume-line", std::to_string(lineNo_ + (resumeSameLine_ ? 0 : 1)), "--resume-errors", std::to_string(errors()),
                             "--resume-lock-fd", std::to_string(lockFd_), "--resume-clock",
                             std::to_string(engine::LocalClock::wallSeconds()) + ":" + fraction});
    // Replacing the process discards text still sitting in its buffers, so everything is flushed
    // first.
    out_.flush();
    std::cout.flush();
    std::cerr.flush();
    std::string why;
    // Returns only when the new process could not be started; `why` then says so.
    execSelf(args, lockFd_, why);
    out_ << "error: " << why << "\n";
}

// Returns false for `quit` alone. A bad command prints its error and returns true, so a script
// carries on and reports every failure.
bool Runner::command(const std::string& raw) {
    std::string line = raw;
    // A '#' starts a comment at the start of the line or after a space; elsewhere it belongs to a
    // path. "advance 1 # wait" is cut before the '#', while "tap Shop#2" stays whole.
    if (auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
        line = line.substr(0, hash);
    std::istringstream in(line);
    std::string cmd;
    // Blank and comment lines stop here, so they neither launch the game nor get echoed.
    if (!(in >> cmd)) return true;
    // The game launches with the first command, unless that command starts a new process.
    if (!launched_ && cmd != "restart" && cmd != "kill") launch();
    out_ << "> " << line << "\n";
    auto& settings = engine::Settings::instance();
    // True when no word is left. It uses up a word, so it must come last in a condition, after all
    // arguments have been read; that is how "advance 5 6" is refused.
    auto rest = [&] {
        std::string extra;
        return !(in >> extra);
    };
    if (cmd == "quit") return false;
    if (cmd == "advance" || cmd == "away") {
        const double bound = cmd == "advance" ? kMaxAdvance : kMaxAway;
        double s = 0;
        if (!readNumber(in, s) || s < 0 || s > bound || !rest())
            out_ << "error: " << cmd << " wants seconds 0.." << bound << (cmd == "advance" ? " (away for more)" : "")
                 << "\n";
        else if (cmd == "advance") advance(s);
        else away(s);
    } else if (cmd == "tap") {
        std::string path;
        if (!(in >> path) || !rest()) out_ << "error: tap wants PATH\n";
        else tapPath(path);
    } else if (cmd == "touch") {
        double x = 0, y = 0;
        if (!readNumber(in, x) || !readNumber(in, y) || !rest()) {
            out_ << "error: touch wants X Y\n";
        } else if (!onScreen(static_cast<float>(x), static_cast<float>(y))) {
            const engine::Vec2 o = engine::Director::instance().getVisibleOrigin();
            const engine::Size s = engine::Director::instance().getVisibleSize();
            out_ << "error: touch " << x << " " << y << " is outside the screen (" << o.x << "," << o.y << " to "
                 << o.x + s.width << "," << o.y + s.height << "); nothing was touched\n";
        } else {
            touchPoint(static_cast<float>(x), static_cast<float>(y));
        }
    } else if (cmd == "drag") {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        long long steps = 4;
        bool ok = readNumber(in, x1) && readNumber(in, y1) && readNumber(in, x2) && readNumber(in, y2);
        std::string more;
        // The word is taken first and parsed afterwards, which tells a missing step count, where 4
        // stands, from a bad one, which is an error.
        if (ok && (in >> more)) {
            std::istringstream count(more);
            ok = readInt(count, steps) && steps >= 1 && steps <= 600 && rest();
        }
        if (!ok) out_ << "error: drag wants X1 Y1 X2 Y2 [STEPS 1..600]\n";
        else drag({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)},
                  static_cast<int>(steps));
    } else if (cmd == "swipe") {
        // swipe (PATH | X1 Y1) X2 Y2 [S]
        std::vector<std::string> words;
        // All words are collected first, because the first one decides the form of the command and
        // how many must follow.
        for (std::string w; in >> w;) words.push_back(w);
        auto number = [](const std::string& w, double& v) {
            std::istringstream one(w);
            return readNumber(one, v);
        };
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0.3;
        std::string path;
        std::size_t next = 0;
        bool ok = !words.empty();
        // A first word that reads as a number means a point. "swipe 100 200 300 200 0.5" has its
        // end point at index 2; "swipe Map 300 200" has it at index 1 and keeps the 0.3 seconds.
        if (ok && number(words[0], x1)) {
            ok = words.size() >= 2 && number(words[1], y1);
            next = 2;
        } else if (ok) {
            path = words[0];
            next = 1;
        }
        // The size tests stand before the indexing, so && stops before a word that is not there is
        // read. One word beyond the end point is allowed, the seconds.
        ok = ok && words.size() >= next + 2 && words.size() <= next + 3 && number(words[next], x2) &&
             number(words[next + 1], y2) &&
             (words.size() == next + 2 || (number(words[next + 2], seconds) && seconds > 0 && seconds <= 10));
        if (!ok) out_ << "error: swipe wants PATH or X1 Y1, then X2 Y2 [SECONDS up to 10]\n";
        else swipe(path, {static_cast<float>(x1), static_cast<float>(y1)},
                   {static_cast<float>(x2), static_cast<float>(y2)}, seconds);
    } else if (cmd == "tree") {
        std::string path, word;
        bool all = false;
        while (in >> word) {
            if (word == "--all") all = true;
            else path = word;
        }
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        // Without a path the whole scene is printed. With no running scene node is null, which
        // ends in the error below.
        engine::Node* node = scene && !path.empty() ? findByPath(scene, path) : scene;
        if (node) out_ << screenTree(node, all);
        else out_ << "error: no node " << path << "\n";
    } else if (cmd == "popups") {
        const std::vector<std::string> open = popupPaths(engine::Director::instance().getRunningScene());
        for (const auto& n : open) out_ << n << "\n";
        if (open.empty()) out_ << "(no popup)\n";
    } else if (cmd == "settings") {
        std::string prefix;
        in >> prefix;
        for (const auto& [k, v] : settings.entries(prefix)) out_ << k << " = " << v << "\n";
    } else if (cmd == "set") {
        std::string key, value;
        in >> key;
        // The value is the rest of the line, inner spaces included, less the one space after the
        // key: "set name a b" stores "a b". A key alone stores empty text.
        std::getline(in, value);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        if (key.empty()) out_ << "error: set wants KEY VALUE\n";
        else settings.setString(key, value);
    } else if (cmd == "java") {
        std::string what;
        in >> what;
        long long n = 0;
        // Each test reads its number only after the word has matched, and checks the range before
        // the cast to int. Whatever fails falls through to the usage line at the end.
        if (what == "bought" && readInt(in, n) && n >= 0 && n <= kMaxItem && rest())
            game::java_reports::itemBought(static_cast<int>(n));
        else if (what == "video-status" && readInt(in, n) && n >= -1 && n <= 9 && rest())
            game::java_reports::videoStatus(static_cast<int>(n));
        else if (what == "video-watched" && rest()) game::java_reports::videoWatched();
        else if (what == "big-ad" && rest()) game::java_reports::showOurBigAd();
        else out_ << "error: java bought N (0.." << kMaxItem << ") | video-status S | video-watched | big-ad\n";
    } else if (cmd == "clock") {
        const engine::LocalDateTime t = engine::LocalClock::now();
        char text[48];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        out_ << "clock: " << text << "\n";
    } else if (cmd == "requests") {
        for (int m : gJava->messages()) out_ << m << "\n";
    } else if (cmd == "analytics") {
        for (const auto& e : gJava->events()) out_ << e.name << " " << e.fields << "\n";
    } else if (cmd == "restart") {
        std::string how;
        in >> how;
        // Any word but "fresh" is refused, so a misspelt `restart` does not quietly keep the old
        // store.
        if ((!how.empty() && how != "fresh") || !rest()) out_ << "error: restart [fresh]\n";
        else relaunch(true, how == "fresh");
    } else if (cmd == "kill") {
        if (!rest()) out_ << "error: kill takes no argument\n";
        else relaunch(false, false);
    } else if (cmd == "monkey") {
        monkey(in);
    } else if (cmd == "background") {
        game::AppStartup::instance().applicationDidEnterBackground();
    } else if (cmd == "foreground") {
        game::AppStartup::instance().applicationWillEnterForeground();
    } else if (runHostCommand(cmd, in, out_)) {
    } else {
        // The registry is asked after the built-in names, so a feature cannot replace a built-in
        // command; this line is reached when neither knows the word.
        out_ << "error: unknown command " << cmd << "\n";
    }
    // A program that drives the runner through a pipe sees each command's lines when it ends.
    out_.flush();
    return true;
}

int Runner::run() {
    // 0 is standard input, used when no script is given.
    int fd = 0;
    if (!options_.script.empty()) {
        // O_CLOEXEC closes the script on a relaunch; the new process opens it again from the top
        // and skips to its resume line.
        fd = ::open(options_.script.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            out_ << "error: cannot read " << options_.script << "\n";
            return finish();
        }
    }
    // Only a script is read in blocks. Bytes read ahead from standard input would be lost to a
    // relaunched process.
    LineSource source(fd, fd != 0);
    std::string line;
    bool tooLong = false;
    while (source.next(line, tooLong)) {
        ++lineNo_;
        // Skipped lines are still counted, so numbers in messages match the script. Standard input
        // needs no skipping, since the earlier lines have already been consumed.
        if (!options_.script.empty() && lineNo_ < options_.resumeLine) continue;
        if (tooLong) {
            // The line is not run in its shortened form, as a cut command could do something else;
            // it counts as an error and the script goes on.
            out_ << "error: line " << lineNo_ << " is longer than " << kMaxLine << " characters; skipped\n";
            continue;
        }
        // The sweep for a listed line comes before the line's own command, which then runs here as
        // usual.
        if (!options_.sweepDir.empty() &&
            std::find(options_.sweepLines.begin(), options_.sweepLines.end(), lineNo_) != options_.sweepLines.end())
            sweepStep(line);
        if (!command(line)) break;
    }
    return finish();
}

int Runner::finish() {
    // A second call does nothing more and just repeats the exit status.
    if (finished_) return errors() > 0 ? 1 : 0;
    // Input with no command at all still launches the game, so an empty script shows whether it
    // starts.
    if (!launched_) launch();
    finished_ = true;
    // Same order as for a restart: end, save, close. The exit status is worked out last, so a
    // failed save also makes it 1.
    engine::Director::instance().end();
    if (!storeSaved())
        out_ << "error: progress was not saved: the store in " << options_.dataDir << " cannot be written\n";
    engine::Settings::instance().close();
    out_.flush();
    return errors() > 0 ? 1 : 0;
}

}  // namespace host
