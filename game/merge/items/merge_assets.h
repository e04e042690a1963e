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
    kPoolMergeStorage = 6720,
    kPoolMergeStorageSeaside = 6721,
    kPoolMergeStorageSlot = 6722,
    kPoolMergeStorageSlotSeaside = 6723,
    kPoolMergeInfo = 6724,
    kPoolMergeInfoSeaside = 6725,
    kPoolMergeInfoChainRow = 6726,
    kPoolMergeInfoBirth = 6727,
    kPoolMergeInfoCellPrefix = 6728,
    kPoolMergeRubyMarket = 6729,
    kPoolMergeMarketSlotPrefix = 6730,
    kPoolMergeRubyMarketComplete = 6731,
    kPoolMergeBossPass = 6732,
    kPoolMergeBossPassHelp = 6733,
    kPoolMergeSeasideStore = 6734,
    kPoolMergeStore = 6735,
    kPoolMergeBossPassTier = 6736,
    kPoolMergePlateAddItemPopup = 6737,
    kPoolMergeOrder = 6738,
    kPoolMergeOrderRowPrefix = 6739,
    kPoolMergeOrderIcon = 6740,
    kPoolMergeBuild = 6741,
    kPoolMergeBuildPanelPrefix = 6742,
    kPoolMergeBuildReady = 6743,
    kPoolMergeBuildIcon = 6744,
    kPoolMergeSet = 6745,
    kPoolMergeSetChest = 6746,
    kPoolMergeSetIcon = 6747,
    kPoolMergeIslandReward = 6748,
    kPoolMergeBuildHelp = 6749,
    kPoolMergePlateAddChest = 6750,
    kPoolMergeDailyChestPopup = 6751,
    kPoolMergeWelcomeBack = 6473,
    kPoolMergeHelp = 6479,
    kPoolMergeHelpSeaside = 6481,
    kPoolMergeInfoBar = 6752,
    kPoolMergeStoreCompleteSeaside = 6424,
    kPoolMergeStoreComplete = 6426,
    kPoolMergeRubyReward = 6438,
    kPoolMergeBuildV2Name = 6786,
};

// Press feedback (0.95, grey) and the action on release.
void bindMergeButton(engine::ui::Button* button, std::function<void()> onRelease);

}  // namespace game
