// Run mini-game screens' shared names: pool entries of the layouts and nodes, and the names popups go under.
#pragma once

namespace game {

// Numbers and names that the run's panel, popups and win panel share, so that a layout's string
// entries and the names popups are added under are written in one place.
enum RunMiniGameEntry : int {
    kRunPanelScene = 4559,
    kRunPanelName = 4596,
    kRunShopScene = 4597,
    kRunWinPanelScene = 4617,
    kRunHelpScene = 4630,
    kRunPoolTimeline = 4615,
    kRunPoolNode = 2476,
    kRunPoolCountBox = 2674,
    kRunTicketScene = 2672,
    kRunStageSlot = 1983,  // + slot 0..7
    kRunStageTimeline = 4578,
    // The panel hands the chest index to poolStringWith as a separate argument. The numbers right
    // after this one, 2637 to 2639, are entries of their own.
    kRunChest = 2636,      // + chest 0..3
    kRunLastChestTimeline = 2637,
    kRunChestTimeline = 2638,
    kRunMarker = 4576,
    kRunMarkerGroup = 2386,
    kRunPlayButton = 2626,
    kRunHint = 2625,
    kRunCountdown = 2639,
    kRunBalance = 1263,
    kRunCost = 438,
    kRunCurtainHolder = 2631,
    kRunCurtainName = 2632,
    kRunHelpButton = 327,
    kRunShopButton = 352,
};

// Names under which popups are added to the parent.
inline constexpr const char* kRunHelpName = "LayerMagicPairHelp";
inline constexpr const char* kRunShopName = "LayerMagicPairShop";
inline constexpr const char* kRunRestartName = "LayerMonkeyRunRestart";
inline constexpr const char* kRunPurchaseName = "LayerMiniGamePurchaseComplete";
inline constexpr const char* kRunWinPanelName = "RunMiniGameWinTicketPanel";

}  // namespace game
