// Super roulette screens' shared names: pool entries of their layouts, screens and nodes.
#pragma once

namespace game {

// Pool entry numbers that the roulette screens share for scene files, popup names and nodes;
// poolString and poolDescendant look them up. Opening and finding a popup must use the same name
// entry.
enum SuperRouletteEntry : int {
    kRoulettePanelName = 4422,
    kRoulettePanelScene = 4386,
    kRouletteHelpScene = 4423,
    kRouletteOfferName = 4441,
    kRouletteOfferScene = 4409,
    kRouletteQuitScene = 4433,
    kRouletteWheel = 4395,
    kRouletteTrailTarget = 4396,
    kRouletteTicketText = 4397,
    kRouletteSpinButton = 3266,
    kRouletteWinLight = 4399,
    kRouletteWinLightTimeline = 4400,
    kRouletteBarLabel = 4402,
    kRouletteBubble = 1665,
    kRoulettePoolTimeline = 4444,
    kRouletteTicketScene = 4443,
    kRouletteWinPanelScene = 4446,
    kRouletteWinPanelName = 4323,
    kRouletteIconScene = 4460,
    kRoulettePoolHolder = 2480,
};
// Passed to addPopupOnce as plain text, not through the pool.
constexpr const char* kRouletteHelpName = "LayerSuperRouletteHelp";
constexpr const char* kRouletteQuitName = "LayerSuperRouletteQuit";
// Read by row number through localizedFromCatalog.
constexpr const char* kRouletteCatalog = "fat_super_roulette.csv";

}  // namespace game
