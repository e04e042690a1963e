// The runner's Santa command: `santa state` prints the record and, when it is open, the run on the screen.
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/string_pool.h"
#include "game/events/santa/santa_panel.h"
#include "game/events/santa/santa_state.h"
#include "game/events/santa/santa_ui.h"
#include "host_commands.h"

namespace host {
namespace {

// Writes one line per call: the stored record first, read through the game's own functions, then
// the live panel's values when the running scene has that panel as a child under its pooled name.
// Both halves stand side by side, so a panel whose stage or gifts differ from the record can be
// seen at once. A word other than "state", or none at all, gets the usage line before the game is
// asked for anything.
void santaCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    if (what != "state") {
        out << "error: santa state\n";
        return;
    }
    out << "santa: tickets " << game::santaTickets() << " step " << game::santaPurchaseStep() << " gifts "
        << game::santaGiftsReached() << " stage " << game::santaStage() << " gold " << game::santaGold() << " lock "
        << game::santaPackLockTimeLeft();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The cast also gives null when the node of that name has another type; the second half is
    // then left out, as it is without a scene.
    auto* panel = scene ? dynamic_cast<game::SantaEventPanel*>(scene->getChildByName(game::poolString(game::kSantaPanelName)))
                        : nullptr;
    if (panel)
        out << " | screen: running " << panel->isRunning() << " busy " << panel->isBusy() << " air " << panel->isInAir()
            << " at " << panel->stage() << " gifts " << panel->gifts() << " bar " << panel->purchaseBarStep();
    out << "\n";
}

const bool kRegistered = registerHostCommand("santa", santaCommand, "state   the Santa record and the open run");

}  // namespace
}  // namespace host
