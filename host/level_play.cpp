// The runner's level commands: `play` (one level to its end) and `autoplay N`.
#include <istream>
#include <ostream>

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "game/level/auto_player.h"
#include "game/level/level_scene.h"
#include "host_commands.h"

namespace host {

namespace {

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick(1.0f / 60);
}

// Opens the level screen of the stored level and plays it by taps: a legal card, else the draw
// pile, until the level ends. False when the level's nodes did not load: it is stopped, with an
// error line, rather than tapped through a missing node.
bool playOne(std::ostream& out) {
    auto& director = engine::Director::instance();
    auto* scene = game::LevelScene::current();
    if (!scene || scene != director.getRunningScene() || scene->ended()) {
        auto fresh = game::LevelScene::create();
        if (!fresh) {
            out << "error: no level screen\n";
            return false;
        }
        director.replaceSceneNow(fresh);
        scene = fresh.get();
    }
    engine::RefPtr<game::LevelScene> keep(scene);  // a level without a file goes home at once
    game::AutoplayResult r;
    r.level = scene->levelNumber();
    r.loaded = scene->dealt();
    for (int step = 0; r.loaded && step < 10000 && !scene->ended(); ++step) {
        frames(6);
        const int move = game::pickAutoplayMove(scene->table());
        if (move == game::kAutoNone) {
            if (!scene->ended()) scene->showLose();
            break;
        }
        engine::ui::Button* target = nullptr;
        if (move == game::kAutoDraw) {
            target = scene->hud() ? scene->hud()->stockButton() : nullptr;
        } else if (game::CardNode* card = scene->cardNode(move)) {
            target = card->button();
        }
        if (!target) {
            const std::string what = move == game::kAutoDraw ? "draw pile" : "card " + std::to_string(move);
            ENGINE_LOG_ERROR("play: level %d: the %s did not load; the level is stopped", r.level, what.c_str());
            out << "error: level " << r.level << ": the " << what << " did not load; the level is stopped\n";
            return false;
        }
        target->simulateClick();
        if (move == game::kAutoDraw) ++r.draws;
        ++r.moves;
    }
    frames(30);
    const game::CardTable& t = scene->table();
    r.won = t.state() == game::TableState::Won;
    r.cardsLeft = t.cardsLeft();
    r.stockLeft = static_cast<int>(t.stock().size());
    r.coins = scene->winResult().coins;
    out << r.text() << "\n";
    engine::Settings::instance().commit();
    return true;
}

const bool kRegistered = [] {
    registerHostCommand("play", [](std::istream&, std::ostream& out) { playOne(out); },
                        "plays the stored level to its end by taps on its cards and draw pile; it opens the level\n"
                        "                    screen itself, skipping the home and the lives check");
    registerHostCommand("autoplay", [](std::istream& args, std::ostream& out) {
        long long n = 0;
        if (!readInt(args, n) || n < 1 || n > 4600) {
            out << "error: autoplay wants a count 1..4600\n";
            return;
        }
        for (long long i = 0; i < n; ++i)
            if (!playOne(out)) return;
    }, "N   plays N levels in a row, as `play` does (skipping the home and the lives check)");
    return true;
}();
}  // namespace

}  // namespace host
