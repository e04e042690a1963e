// The runner's home decoration command: `home open`, `home tap I` (the I-th covered block), `home state`.
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/progress/rotation/event_rotation.h"
#include "host_commands.h"

namespace host {
namespace {

void printState(std::ostream& out) {
    out << "home: left " << game::homeEventSecondsLeft() << " tickets " << game::homeTickets() << " room "
        << game::homeRoomIndex() << " found " << game::homeItemsFound() << " living " << game::livingRoomBuilt()
        << " dining " << game::diningRoomBuilt() << " phase " << game::homePhaseIndex() << "\n";
}

void homeCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (what == "open") {
        // Records changed with `set` are read again, as a new launch would.
        game::loadActivityRecord();
        game::loadHomeConfig();
        // The line starts with "home:" and not "error:", so a board that stays shut because the
        // event is over does not fail a script.
        if (!game::openHomeScreen(scene)) out << "home: the board does not open (event not running)\n";
    } else if (what == "tap") {
        // With no word after `tap` the read leaves -1 in place, and the range check below turns
        // that into the error.
        int i = -1;
        args >> i;
        game::HomeScreen* screen = game::HomeScreen::find(scene);
        // The null test has to come first: the later parts of the condition call blocks() on the
        // screen.
        if (!screen || i < 0 || i >= static_cast<int>(screen->blocks().size())) {
            out << "error: home tap wants a covered block of the open board\n";
            return;
        }
        // The touch goes to the middle of the sprite, worked out in its own coordinates and then
        // converted: a sprite of 80 by 60 is tapped at its local point (40, 30), wherever it
        // stands in the world.
        const auto& sprite = screen->blocks()[static_cast<std::size_t>(i)].sprite;
        const engine::Size size = sprite->getContentSize();
        engine::tapAtWorld(sprite->convertToWorldSpace({size.width / 2, size.height / 2}));
    } else if (what == "state") {
        printState(out);
    } else {
        out << "error: home open | tap I | state\n";
    }
}

// Runs during static initialisation, before any command is read.
const bool kRegistered = registerHostCommand("home", homeCommand, "open | tap I | state   the home decoration board");

}  // namespace
}  // namespace host
