// What the bingo hands the rotation, the item grants and the guide.
#include "game/events/wheel/bingo_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

constexpr int kBingoTicketsItem = 63;

const bool kBingoLinks =
    (registerActivity({kActivityBingo, "bingo", bingoEventTimeLeft, resetBingoEvent}),
     registerItemOwner(kBingoTicketsItem, {"bingo tickets", addBingoTickets, addBingoTickets}),
     registerGuideFamily(GuideFamily::Bingo, {"bingo", bingoGuideStep, setBingoGuideStep, bingoEventTimeLeft}), true);

}  // namespace
}  // namespace game
