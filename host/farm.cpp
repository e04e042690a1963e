// The runner's farm commands: `farm open F` (the factory panel of F), `farm state` and `farm map`.
#include <algorithm>
#include <climits>
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_produce_state.h"
#include "game/home/villa/villa_state.h"
#include "game/farm/farm_state.h"
#include "host_commands.h"

namespace host {
namespace {

void printState(std::ostream& out) {
    // The capacity is asked for the barn level plus one, so level 3 asks for 4. The level is first
    // capped at INT_MAX - 1, because adding 1 to INT_MAX would overflow a signed int.
    out << "farm: level " << game::farmLevel() << " exp " << game::farmExp() << " cash " << game::farmCash()
        << " barn " << game::farmBarnTotal() << "/"
        << game::farmBarnCapacity(std::min(game::farmBarnLevel(), INT_MAX - 1) + 1) << "\n";
    for (int f = 0; f < game::kFarmFactoryCount; ++f) {
        // Factories that are not linked are left out, so the printed numbers can have gaps; read
        // the number on the line, not its position.
        if (!game::farmFactoryLinked(f)) continue;
        out << "factory " << f << ": queue";
        // Prints one value for each queue position up to the capacity, so the length of the list
        // also shows how many places the factory has.
        for (int i = 0; i < game::farmQueueCapacity(f); ++i) out << " " << game::farmFactoryProductAt(f, i);
        out << " start " << game::farmFactoryStartTime(f) << " storage";
        for (int i = 0; i < game::kFarmStorageSlots; ++i) out << " " << game::farmFactoryStorageSlot(f, i);
        out << "\n";
    }
    for (int o = 0; o < game::kFarmOrderCount; ++o) {
        const game::FarmOrderView order = game::readFarmOrder(o);
        out << "order " << o << ": customer " << game::farmOrderNpc(o) << " wants";
        for (const auto& line : order.lines) out << " " << line.product << "x" << line.count;
        out << " pays";
        for (const auto& r : order.rewards) out << " " << r.item << "x" << r.amount;
        out << "\n";
    }
    // Only products with a count other than 0 are listed, as PRODUCTxCOUNT; an empty barn prints
    // "barn:" alone.
    out << "barn:";
    for (int p = 0; p < game::kFarmProductCount; ++p)
        if (game::farmBarnItemCount(p) != 0) out << " " << p << "x" << game::farmBarnItemCount(p);
    out << "\n";
}

void printMap(std::ostream& out) {
    // Two chapters are in play: the area progress is read for this one, but the parts for the
    // shown chapter, and the two may differ.
    const int c = game::getFarmChapterIndex();
    out << "farm map: chapter " << c << " shown " << game::farmShownChapter() << " parts "
        << game::farmPartsBuilt(game::farmShownChapter()) << " area " << game::farmAreaProgress(c) << " stars "
        << game::villaStarCount() << " run " << game::farmProduceTimeLeft();
    // Without a current map layer the line still ends properly, with "(not on screen)"; the
    // figures before it do not need the layer.
    if (game::FarmMapLayer* map = game::FarmMapLayer::current()) {
        // The casts cut towards zero, so a position of -3.7 prints as -3.
        const engine::Vec2 at = map->container()->getPosition();
        out << " scale " << map->mapScale() << " at " << static_cast<int>(at.x) << " " << static_cast<int>(at.y)
            << (game::isFarmMapTouchLocked() ? " locked" : "");
    } else {
        out << " (not on screen)";
    }
    out << "\n";
}

void farmCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (what == "open") {
        // The range is checked while f is still a long long, so a huge number is refused before
        // the casts to int below could change it. A missing or malformed number fails in readInt.
        long long f = -1;
        if (!readInt(args, f) || f < 0 || f >= game::kFarmFactoryCount) {
            out << "error: farm open wants a factory 0..7\n";
            return;
        }
        if (!game::farmFactoryLinked(static_cast<int>(f))) {
            out << "error: factory " << f << " is not opened\n";
            return;
        }
        if (!game::openFarmFactoryPanel(scene, static_cast<int>(f))) out << "error: the factory panel did not open\n";
    } else if (what == "state") {
        printState(out);
    } else if (what == "map") {
        printMap(out);
    } else {
        out << "error: farm open F | state | map\n";
    }
}

// No group is given, so the command falls under the default, "shortcuts".
const bool kRegistered =
    registerHostCommand("farm", farmCommand,
                        "open F | state | map   the factory panel of factory F; the farm record; the farm map");

}  // namespace
}  // namespace host
