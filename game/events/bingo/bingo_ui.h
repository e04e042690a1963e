// Bingo screens' shared names: pool entries of the layouts, screens and nodes they look up.
#pragma once

namespace game {

enum BingoEntry : int {
    kBingoPanelName = 92,
    kBingoBoardName = 93,
    kBingoShopName = 5225,
    kBingoGiftName = 5226,
    kBingoGrandPrizeName = 5412,
    kBingoCompleteName = 5486,
    kBingoWinPanelName = 4330,
    kBingoPanelScene = 5357,
    kBingoGrandPrizeScene = 5473,
    kBingoCompleteScene = 5573,
    kBingoHelpScene = 5562,
    kBingoIconScene = 5500,
    kBingoPoolTimeline = 5560,
    kBingoTicketScene = 5559,
    kBingoWinPanelScene = 5487,
    kBingoBoardScene = 5421,
    kBingoBallScene = 5418,
    kBingoShopScene = 5506,
    kBingoShopTagScene = 5523,
    kBingoGiftScene = 5536,
};
constexpr const char* kBingoShopCompleteName = "LayerPandaBingoShopComplete";
constexpr const char* kBingoHelpName = "LayerPandaBingoHelp";
constexpr const char* kBingoCatalog = "fat_bingo.csv";

}  // namespace game
