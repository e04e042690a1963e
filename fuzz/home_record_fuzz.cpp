// libFuzzer target: the home decoration record from arbitrary stored text through every rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/home/decoration/home_board_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"

namespace {

using fuzzsupport::check;

}  // namespace

// Loads arbitrary text as the home decoration record, then drives the queries and the state
// changes over it in one pass. The queries come first, so they meet the state as loaded, before
// tickets, phases and room counts are changed. The closing reset has to give the same starting
// state whatever the text was.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietInMemoryStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Seeding from the input's length makes random choices repeat when the same input is run
    // again.
    engine::Random::seed(static_cast<std::uint32_t>(size));
    engine::Settings::instance().setString("decorate_home_config", text);
    game::loadHomeConfig();
    game::HomeScreenStatics::m_index = game::homeRoomIndex();

    const int room = game::homeRoomIndex();
    const int found = game::homeItemsFound();
    const int n = game::homeGridSide(room, found);
    // Zero is accepted as no grid; otherwise the side runs from 2 up to kHomeShapeSide.
    check(n == 0 || (n >= 2 && n <= game::kHomeShapeSide));
    (void)game::homePhaseItemsDone();
    (void)game::homePhaseItemTotal();
    check(game::homeRoomItemTotal() == 21 || game::homeRoomItemTotal() == 14);
    check(game::homeTicketOpens().opens >= 0);
    (void)game::homeItemPicture(room, found);
    (void)game::foundItemPicture(room, found);
    // Goes below zero and on to 39, so indexes outside the grid have to be survived too.
    for (int k = -2; k < 40; ++k) (void)game::homeBlockState(k);

    // Sizes run from 0 to 765 in steps of 3, so zero width or height is covered.
    const float w = size > 0 ? static_cast<float>(data[0]) * 3 : 100;
    const float h = size > 1 ? static_cast<float>(data[1]) * 3 : 100;
    game::HomeItemPlacement p = game::placeHomeItem({w, h});
    check(p.row >= 0 && p.column >= 0 && p.row < game::kHomeShapeSide && p.column < game::kHomeShapeSide);
    (void)game::homeShapeMap(room, found, n, p.row, p.column);

    game::spendHomeTicket();
    // Odd lengths push the count towards overflow and even ones far below zero; neither may leave
    // it negative.
    game::addHomeTickets(size % 2 ? 2147483647 : -2147483647);
    check(game::homeTickets() >= 0);
    game::advanceHomePhase();
    game::nextHomeItem();
    game::addLivingRoomBuilt();
    game::addDiningRoomBuilt();
    check(game::livingRoomBuilt() >= 0 && game::diningRoomBuilt() >= 0);
    game::restartFinishedDiningRoom();
    game::resetHomeRound();
    check(game::homeTickets() == 2 && game::homeRoomIndex() == 0);
    return 0;
}
