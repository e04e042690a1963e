// The desktop runner's options, boot and commands.
#include "host_runner.h"
#include "host_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/app_startup.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/progress/packed_record.h"
#include "engine/input/touch_dispatcher.h"

namespace host {
namespace {

bool parseNow(const std::string& text, engine::LocalDateTime& t) {
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return true;
}

std::shared_ptr<game::HostJavaPart> gJava;

// A popup is a direct child of the running scene whose name starts with "Layer" or that a layer
// route names.
bool isPopupName(const std::string& name) { return name.rfind("Layer", 0) == 0; }

}  // namespace

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--now") {
            if (!value(o.now)) return false;
            engine::LocalDateTime t;
            if (!parseNow(o.now, t)) {
                error = "--now wants \"YYYY-MM-DD HH:MM:SS\"";
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            unsigned long n = std::strtoul(v.c_str(), &end, 10);
            if (!end || *end || v.empty()) {
                error = "--seed wants a number";
                return false;
            }
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (!end || *end || v.empty() || n < 1 || n > 4600) {
                error = "--autoplay wants a count 1..4600";
                return false;
            }
            o.autoplay = static_cast<int>(n);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

Runner::Runner(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {}

Runner::~Runner() {
    engine::Director::instance().end();
    engine::Settings::instance().close();
}

bool Runner::boot() {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    auto& s = engine::Settings::instance();
    if (!s.open((std::filesystem::path(options_.dataDir) / "settings.db").string())) {
        out_ << "error: cannot open the settings store in " << options_.dataDir << "\n";
    }
    engine::LocalDateTime t;
    if (!options_.now.empty() && parseNow(options_.now, t))
        engine::LocalClock::setFixed(t);
    else
        engine::LocalClock::setFixedWallSeconds(engine::LocalClock::wallSeconds());
    engine::Random::seed(options_.seed);

    auto& files = engine::Files::instance();
    files.clearRoots();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(options_.assetsDir.empty() ? std::string(GAME_SOURCE_ASSETS_DIR) : options_.assetsDir);

    gJava = std::make_shared<game::HostJavaPart>();
    gJava->setValue(1, 216);  // a 2.16 screen
    gJava->setValue(20, 10);
    gJava->setValue(21, 20);
    gJava->setValue(22, 120);
    gJava->setOnMessage([this](int n) { out_ << "java: request " << n << "\n"; });
    gJava->setOnEvent([this](const game::HostJavaPart::Event& e) {
        out_ << "event: " << e.name << " " << e.fields << "\n";
    });
    game::setJavaPart(gJava);
    return true;
}

void Runner::launch() {
    launched_ = true;
    if (!game::AppStartup::instance().applicationDidFinishLaunching()) out_ << "error: no first scene\n";
    frame();
}

void Runner::frame() {
    auto& d = engine::Director::instance();
    d.tick(static_cast<float>(d.getAnimationInterval()));
    watch();
}

void Runner::advance(double seconds) {
    const double dt = engine::Director::instance().getAnimationInterval();
    long frames = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < frames; ++i) frame();
}

void Runner::watch() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene != lastScene_) {
        lastScene_ = scene;
        lastPopups_.clear();
        out_ << "scene: " << (scene ? scene->typeName() : "none");
        if (scene && !scene->getName().empty()) out_ << " " << scene->getName();
        out_ << "\n";
    }
    if (!scene) return;
    std::set<std::string> now;
    for (const auto& c : scene->getChildren())
        if (isPopupName(c->getName())) now.insert(c->getName());
    for (const auto& n : now)
        if (!lastPopups_.count(n)) out_ << "popup: " << n << " opened\n";
    for (const auto& n : lastPopups_)
        if (!now.count(n)) out_ << "popup: " << n << " closed\n";
    lastPopups_ = std::move(now);
}

bool Runner::tapPoint(float x, float y) {
    auto& touch = engine::TouchDispatcher::instance();
    touch.beganAt(0, {x, y});
    touch.endedAt(0, {x, y});
    watch();
    return true;
}

void Runner::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    // One finger, a frame between steps, so that followers and inertia see the motion.
    auto& touch = engine::TouchDispatcher::instance();
    touch.beganAt(0, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch.movedTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    touch.endedAt(0, to);
    watch();
}

bool Runner::tapPath(const std::string& path) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::Node* node = scene ? scene->getChildByPath(path) : nullptr;
    if (!node) {
        out_ << "error: no node " << path << "\n";
        return false;
    }
    const auto& size = node->getContentSize();
    engine::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    return tapPoint(centre.x, centre.y);
}

bool Runner::command(const std::string& raw) {
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
        line = line.substr(0, hash);
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) return true;
    // The game launches with the first command, unless that command launches it itself.
    if (!launched_ && cmd != "restart") launch();
    out_ << "> " << line << "\n";
    auto& settings = engine::Settings::instance();
    if (cmd == "quit") return false;
    if (cmd == "advance") {
        double s = 0;
        if (!(in >> s) || s < 0 || s > 86400 * 400) out_ << "error: advance wants seconds\n";
        else advance(s);
    } else if (cmd == "tap") {
        std::string path;
        in >> path;
        tapPath(path);
    } else if (cmd == "touch") {
        float x, y;
        if (in >> x >> y) tapPoint(x, y);
        else out_ << "error: touch wants X Y\n";
    } else if (cmd == "drag") {
        float x1, y1, x2, y2;
        int steps = 4;
        if (!(in >> x1 >> y1 >> x2 >> y2)) {
            out_ << "error: drag wants X1 Y1 X2 Y2 [STEPS]\n";
        } else {
            if (!(in >> steps)) steps = 4;
            drag({x1, y1}, {x2, y2}, std::clamp(steps, 1, 600));
        }
    } else if (cmd == "tree") {
        std::string path;
        in >> path;
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        engine::Node* node = scene && !path.empty() ? scene->getChildByPath(path) : scene;
        if (node) out_ << node->describeTree();
        else out_ << "error: no node " << path << "\n";
    } else if (cmd == "popups") {
        for (const auto& n : lastPopups_) out_ << n << "\n";
    } else if (cmd == "settings") {
        std::string prefix;
        in >> prefix;
        for (const auto& [k, v] : settings.entries(prefix)) out_ << k << " = " << v << "\n";
    } else if (cmd == "set") {
        std::string key, value;
        in >> key;
        std::getline(in, value);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        if (key.empty()) out_ << "error: set wants KEY VALUE\n";
        else settings.setString(key, value);
    } else if (cmd == "java") {
        std::string what;
        in >> what;
        int n = 0;
        if (what == "bought" && (in >> n)) game::java_reports::itemBought(n);
        else if (what == "video-status" && (in >> n)) game::java_reports::videoStatus(n);
        else if (what == "video-watched") game::java_reports::videoWatched();
        else if (what == "big-ad") game::java_reports::showOurBigAd();
        else out_ << "error: java bought N | video-status S | video-watched | big-ad\n";
    } else if (cmd == "requests") {
        for (int m : gJava->messages()) out_ << m << "\n";
    } else if (cmd == "events") {
        for (const auto& e : gJava->events()) out_ << e.name << " " << e.fields << "\n";
    } else if (cmd == "restart") {
        std::string how;
        in >> how;
        engine::Director::instance().end();
        if (how == "fresh") settings.clearAll();
        game::PackedRecord::unloadAll();  // a new process holds no record yet
        engine::Random::seed(options_.seed);  // a restart is a new process: the same draws again
        lastScene_ = nullptr;
        launch();
    } else if (cmd == "background") {
        game::AppStartup::instance().applicationDidEnterBackground();
    } else if (cmd == "foreground") {
        game::AppStartup::instance().applicationWillEnterForeground();
    } else if (runHostCommand(cmd, in, out_)) {
    } else {
        out_ << "error: unknown command " << cmd << "\n";
    }
    return true;
}

int Runner::runScript(std::istream& in) {
    std::string line;
    while (std::getline(in, line))
        if (!command(line)) break;
    if (!launched_) launch();
    return 0;
}

}  // namespace host
