// The runner's monkey-run commands: `run open` starts a run of the stored stage, `run state` prints it.
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/run_screen_hooks.h"
#include "game/sidegames/runner/runner_monkey.h"
#include "host_commands.h"

namespace host {
namespace {

// Opens a monkey run or prints one line about the run in progress. runCommand builds and hands
// over the scene for `open`; for `state` it finds the scene again through runningRun, then reads
// the layer, its monkey and the run's static counters. The director's next scene is searched after
// the running one, because a scene given to replaceScene can still be waiting there when `state`
// is asked.
game::RunScene* runningRun() {
    auto& d = engine::Director::instance();
    for (engine::Scene* s : {d.getRunningScene(), d.getNextScene()})
        if (auto* run = dynamic_cast<game::RunScene*>(s)) return run;
    return nullptr;
}

void runCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    if (what == "open") {
        auto scene = game::createRunScene();
        if (!scene) {
            out << "error: the run scene does not build\n";
            return;
        }
        engine::Director::instance().replaceScene(scene);
        out << "run: opened level " << scene->gameLayer()->runLevel() << "\n";
        return;
    }
    if (what != "state") {
        out << "error: run open|state\n";
        return;
    }
    game::RunScene* run = runningRun();
    // Having no run is a normal answer to `state`, so the line carries no "error:" prefix.
    if (!run || !run->gameLayer()) {
        out << "run: no run\n";
        return;
    }
    game::RunGameLayer* layer = run->gameLayer();
    game::RunnerMonkey* m = layer->monkey();
    // Progress is a fraction cut down to a whole percent, so 0.987 prints as 98%. Shield prints 1
    // while shield time is left, else 0.
    out << "run: level " << layer->runLevel() << " state " << m->state() << " moving " << game::RunProgressBar::moving()
        << " goal " << game::RunProgressBar::reachedGoal() << " progress "
        << static_cast<int>(game::RunProgressBar::progress() * 100) << "% bananas " << game::runhooks::runBananas()
        << " checkpoints " << game::RunReviveState::checkpointCount() << " shield " << (m->shieldTime() > 0) << "\n";
}

const bool kRegistered = registerHostCommand("run", runCommand, "open|state   start a monkey run of the stored stage; print it");

}  // namespace
}  // namespace host
