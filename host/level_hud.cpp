// The runner's level HUD command: `hud open`, `hud play` (one card), `hud undo|wild|add`, `hud state`.
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/ui/button.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/card_run_bar.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/hud/level_buttons.h"
#include "host_commands.h"

namespace host {
namespace {

// Runs one `hud` word against the level on show and, for a level that is running, ends with a
// status line. hudCommand finds the scene through runningLevel; `play` goes straight to the card
// table, while undo, wild and add go through hudButton and tapButton to the touch dispatcher. Each
// of these steps is followed by ticks of 1/60 s, so frames(60) gives the game one second to react
// before printState reads it.
void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick(1.0f / 60);
}

// A level that exists but is not the director's running scene counts as none, so the commands get
// null and refuse.
game::LevelScene* runningLevel() {
    auto* scene = game::LevelScene::current();
    return scene && scene == engine::Director::instance().getRunningScene() ? scene : nullptr;
}

// Gives null for a missing scene, HUD, holder or child, and for a child that is not a T. Callers
// need no check, since tapButton takes null.
template <class T>
T* hudButton(game::LevelScene* scene, const char* name) {
    engine::Node* holder = scene && scene->hud() ? scene->hud()->holder("Node_Buttons") : nullptr;
    return holder ? dynamic_cast<T*>(holder->getChildByName(name)) : nullptr;
}

// A tap at the button's centre, through the touch dispatcher as a finger would.
bool tapButton(game::LevelBoosterButton* b) {
    // A failed lookup ends here, and hudCommand then prints "did nothing".
    if (!b || !b->button()) return false;
    const engine::Size size = b->button()->getContentSize();
    // The centre is in the button's own space, so a 120 by 80 button gives (60, 40) before the
    // conversion to world space.
    engine::tapAtWorld(b->button()->convertToWorldSpace({size.width / 2, size.height / 2}));
    frames(60);
    // True means the tap was sent, not that the button had any effect.
    return true;
}

void printState(game::LevelScene* s, std::ostream& out) {
    const game::CardTable& t = s->table();
    out << "hud: level " << s->levelNumber() << " coins " << game::getCoins() << " wild " << game::getItemCount(0)
        << " cards " << game::getItemCount(1) << " undo " << game::getItemCount(2) << " left " << t.cardsLeft()
        << " stock " << t.stock().size() << " top "
        << (t.openPile().empty() ? std::string("-") : t.openPile().back().wild ? std::string("wild")
                                                                                : std::to_string(t.openPile().back().rank))
        << " canUndo " << t.canUndo();
    if (auto* bar = game::currentCardRunBar())
        out << " run " << bar->run().length << "/" << bar->run().slots << " reward " << bar->run().reward << " cycle "
            << bar->run().cycle;
    out << "\n";
}

void hudCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    game::LevelScene* s = runningLevel();
    if (what == "open") {
        auto fresh = game::LevelScene::create();
        if (!fresh) {
            out << "error: no level screen\n";
            return;
        }
        engine::Director::instance().replaceSceneNow(fresh);
        frames(60);
        // The pointer fetched at the top predates the new scene, so it is looked up again. If the
        // level left the screen during the ticks, nothing is printed.
        if ((s = runningLevel())) printState(s, out);
        return;
    }
    if (!s) {
        out << "error: no level screen (hud open first)\n";
        return;
    }
    bool ok = true;
    if (what == "play") {
        const auto& cards = s->table().cards();
        ok = false;
        // Stops at the first card whose tap is accepted. If card 4 is playable but its tap returns
        // false, the search goes on from card 5.
        for (int i = 0; i < static_cast<int>(cards.size()) && !ok; ++i)
            if (s->table().canPlay(i)) ok = s->table().onTableCardTapped(i);
        frames(30);
    } else if (what == "undo") {
        ok = tapButton(hudButton<game::UndoButton>(s, "UndoButton"));
    } else if (what == "wild") {
        ok = tapButton(hudButton<game::WildCardButton>(s, "WildCardButton"));
    } else if (what == "add") {
        ok = tapButton(hudButton<game::AddCardsButton>(s, "AddCardsButton"));
    } else if (what != "state") {
        // `state` is the one word that falls through with ok still true; unknown words leave
        // before the status line.
        out << "error: hud open | play | undo | wild | add | state\n";
        return;
    }
    if (!ok) out << "hud: " << what << " did nothing\n";
    printState(s, out);
}

const bool kRegistered = registerHostCommand("hud", hudCommand, "open | play | undo | wild | add | state   the level HUD");

}  // namespace
}  // namespace host
