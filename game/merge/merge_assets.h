// String-pool entries of the merge screen's scene files, and the button binding its widgets share.
#pragma once

#include <functional>

namespace engine::ui {
class Button;
}

namespace game {

enum MergePool : int {
    kPoolMergeSelection = 6700,    // selection effect on a board item
    kPoolMergeBubble = 6701,       // bubble overlay
    kPoolMergeRotateLight = 6702,  // rotating light of kinds 7 and 8
    kPoolMergeGroupMark = 6703,    // a feeding generator's wanted items
    kPoolMergeCooldownRing = 6704,
    kPoolMergeChestFly = 6705,     // the chest that flies from tickets to the chest button
    kPoolMergeChestButton = 6706,
    kPoolMergeDailyChest = 6707,
    kPoolMergeStorageButton = 6708,
    kPoolMergePlateAddItem = 6709,
    kPoolMergeRubyCounter = 6710,
    kPoolMergeRubyMarketButton = 6711,
    kPoolMergeTipsBar = 6712,
    kPoolMergeTipsBubble = 6713,
    kPoolMergeScreen = 6714,
    kPoolMergeScreenSeaside = 6715,
    kPoolMergeIcon = 6716,
    kPoolMergeTicketHud = 6717,
    kPoolMergeTicket = 6718,
    kPoolMergeTicketPanel = 6719,
};

// Press feedback (0.95, grey) and the action on release.
void bindMergeButton(engine::ui::Button* button, std::function<void()> onRelease);

}  // namespace game
