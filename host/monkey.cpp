// The runner's seeded random player: taps what `buttons` lists, kills and relaunches, and fails on dead ends.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <istream>
#include <random>
#include <string>

#include "engine/core/director.h"
#include "engine/input/node_tap.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "game/progress/guide/guide_overlay.h"
#include "host_commands.h"
#include "host_runner.h"
#include "screen_report.h"
#include "screen.h"

namespace host {
namespace {

constexpr long long kMaxSteps = 100000;
constexpr int kAwayBeforeLeaving = 120;  // steps off the home before the monkey looks for a way out
constexpr int kLeavingSteps = 150;       // steps of looking for a way out before it is a dead end
constexpr double kMaxIdle = 30;          // seconds with nothing to tap before it is a dead end
constexpr int kGuideSteps = 20;          // steps a guide may point off the screen before it is a dead end

// What survives a kill: the run's place, beside the store.
struct MonkeyState {
    long long seed = 0, steps = 0, step = 0, awaySteps = 0;
};

std::filesystem::path stateFile() {
    return std::filesystem::path(engine::Settings::instance().path()).parent_path() / "host-monkey.txt";
}

bool loadState(MonkeyState& s) {
    std::ifstream in(stateFile());
    return static_cast<bool>(in >> s.seed >> s.steps >> s.step >> s.awaySteps);
}

void saveState(const MonkeyState& s) {
    std::ofstream out(stateFile(), std::ios::trunc);
    out << s.seed << ' ' << s.steps << ' ' << s.step << ' ' << s.awaySteps << '\n';
}

bool atHome(engine::Scene* scene) {
    return scene && std::string(scene->typeName()) == "HomeScene" && !topPopup(scene);
}

// A way out as a player who wants to leave looks for it.
bool looksLikeWayOut(const std::string& path) {
    std::string last = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    for (char& c : last) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"close", "back", "quit", "home", "exit", "return", "ok", "collect", "claim", "continue",
                             "sure", "confirm", "next", "skip", "later", "giveup", "leave", "no"})
        if (last.find(word) != std::string::npos) return true;
    return false;
}

// A visible guide whose target (its catcher) lies off the screen: the player cannot pass it.
std::string strandedGuide(engine::Scene* scene) {
    if (!scene) return {};
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, true);
    const engine::Director& d = engine::Director::instance();
    const engine::Vec2 o = d.getVisibleOrigin();
    const engine::Size s = d.getVisibleSize();
    for (engine::Node* n : order) {
        auto* guide = dynamic_cast<game::TutorialGuideLayer*>(n);
        if (!guide || !guide->catcher() || !guide->catcher()->isVisibleInTree()) continue;
        engine::Node* c = guide->catcher();
        const engine::Size& size = c->getContentSize();
        const engine::Vec2 at = c->convertToWorldSpace({size.width / 2, size.height / 2});
        if (at.x < o.x || at.y < o.y || at.x > o.x + s.width || at.y > o.y + s.height)
            return screenPath(n) + " points at " + std::to_string(static_cast<int>(at.x)) + "," +
                   std::to_string(static_cast<int>(at.y));
    }
    return {};
}

}  // namespace

bool Runner::monkeyTap(engine::Node* node, std::string& why) {
    engine::RefPtr<engine::Node> hold(node);
    const engine::NodeTouch touched = engine::touchDownOnNode(node);
    if (touched.result == engine::NodeTouch::Result::Reached || touched.result == engine::NodeTouch::Result::Covered ||
        touched.result == engine::NodeTouch::Result::Untaken)
        engine::TouchDispatcher::instance().endedAt(0, touched.at);
    watch();
    why = touched.problem();
    return touched.reached();
}

void Runner::monkey(std::istream& args) {
    long long seed = 0, steps = 0;
    std::string extra;
    if (!readInt(args, seed) || !readInt(args, steps) || steps < 1 || steps > kMaxSteps || (args >> extra)) {
        out_ << "error: monkey wants SEED STEPS (1.." << kMaxSteps << ")\n";
        return;
    }
    MonkeyState st;
    if (!loadState(st) || st.seed != seed || st.steps != steps) st = {seed, steps, 0, 0};
    else out_ << "monkey: goes on at step " << st.step << " after the relaunch\n";
    double idle = 0;
    int guideSteps = 0;  // a guide pointing off the screen may still pass on a tap anywhere
    const bool canRelaunch = !options_.script.empty();
    auto fail = [&](const std::string& what) {
        out_ << "error: monkey " << seed << ": dead end at step " << st.step << ": " << what << "\n";
        out_ << statusLine() << "\n";
        std::filesystem::remove(stateFile());
    };
    while (st.step < st.steps) {
        std::mt19937_64 rng(static_cast<std::uint64_t>(seed) * 1000003ULL + static_cast<std::uint64_t>(st.step));
        auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (const std::string guide = strandedGuide(scene); guide.empty()) guideSteps = 0;
        else if (++guideSteps > kGuideSteps)
            return fail("a guide " + guide + " for " + std::to_string(kGuideSteps) + " steps");
        st.awaySteps = atHome(scene) ? 0 : st.awaySteps + 1;
        if (st.awaySteps > kAwayBeforeLeaving + kLeavingSteps)
            return fail(std::to_string(st.awaySteps) + " steps and no way back home");
        const std::vector<Tappable> tappable = tappableNodes(scene);
        ++st.step;
        if (canRelaunch && chance(2)) {
            const bool clean = chance(30);
            out_ << "monkey: " << st.step << " " << (clean ? "restart" : "kill") << "\n";
            saveState(st);
            resumeSameLine_ = true;
            relaunch(clean, false);
            resumeSameLine_ = false;
            return;  // only when the relaunch failed (its error is printed)
        }
        if (chance(2)) {
            const double seconds = 60.0 * static_cast<double>(1 + rng() % 240);
            out_ << "monkey: " << st.step << " away " << seconds << "\n";
            away(seconds);
            continue;
        }
        if (tappable.empty()) {
            advance(0.5);
            idle += 0.5;
            if (idle > kMaxIdle) return fail("nothing takes a tap for " + std::to_string(static_cast<int>(idle)) + " s");
            continue;
        }
        idle = 0;
        std::vector<const Tappable*> pick;
        // Looking for a way out, a player still tries other things now and then.
        if (st.awaySteps > kAwayBeforeLeaving && chance(60))
            for (const Tappable& t : tappable)
                if (looksLikeWayOut(t.path)) pick.push_back(&t);
        if (pick.empty())
            for (const Tappable& t : tappable) pick.push_back(&t);
        const Tappable& t = *pick[rng() % pick.size()];
        std::string why;
        out_ << "monkey: " << st.step << " tap " << t.path << "\n";
        if (!monkeyTap(t.node, why)) out_ << "monkey: missed: it " << why << "\n";
        advance(0.1 * static_cast<double>(2 + rng() % 19));
    }
    std::filesystem::remove(stateFile());
    out_ << "monkey: " << seed << " done, " << st.steps << " steps\n" << statusLine() << "\n";
}

}  // namespace host
