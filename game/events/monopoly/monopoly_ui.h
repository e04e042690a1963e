// Pool entries shared by the monopoly board's screens.
#pragma once

namespace game {

// Gives compile-time names to the pool indices 6560 to 6589, and keeps two further names as plain
// text.
enum MonopolyEntry {
    kMonoBoardName = 6560,
    kMonoBoardScene = 6561,
    kMonoRollTimeline = 6562,
    kMonoTicketTimeline = 6563,
    kMonoTokenScene = 6564,
    kMonoBuildCardScene = 6565,
    kMonoCashLabelScene = 6566,
    kMonoCashAnimScene = 6567,
    kMonoBuildingScene = 6568,
    kMonoPlaneScene = 6569,
    kMonoLuckyScene = 6570,
    kMonoBigRewardScene = 6571,
    kMonoHelpName = 6572,
    kMonoHelpScene = 6573,
    kMonoShopName = 6574,
    kMonoShopScene = 6575,
    kMonoDeliveredName = 6576,
    kMonoDeliveredScene = 6577,
    kMonoGiftBoxName = 6578,
    kMonoGiftBoxScene = 6579,
    // Box n is this value plus n - 1, so box 3 is 6582; the next entry, 6584, leaves no room for a
    // fifth box.
    kMonoGiftBoxFirst = 6580,  // boxes 1..4: 6580..6583
    kMonoRewardItemsName = 6584,
    kMonoRewardItemsScene = 6585,
    kMonoIconScene = 6586,
    kMonoWinPanelScene = 6587,
    kMonoWinPanelName = 6588,
    kMonoIconName = 6589,
};

// These two are the text itself, not an index, so they can't be passed where an entry number is
// expected.
inline constexpr const char* kMonoLuckyName = "ui_monopoly_rand_reward";
inline constexpr const char* kMonoBigRewardName = "ui_dream_dash_level_complete";

}  // namespace game
