// Treasure express screens' shared names: pool entries of their layouts, screens and nodes.
#pragma once

namespace game {

// Gives names to the string pool numbers and literal names that the treasure express screens
// share. The enum values are pool entries, so each must agree with the pool's contents; their
// order and gaps carry no meaning. Entries marked as followed by a digit are only the stem of a
// node name, completed with the carriage or position number.
enum TreasureExpressEntry : int {
    kExpressBoardScene = 3246,
    kExpressBoardName = 3295,
    kExpressTrainHolder = 3250,
    kExpressTrainFrame = 426,
    kExpressTrain = 3252,
    kExpressTrainTimeline = 3253,
    kExpressCarriages = 3254,
    kExpressCarriage = 3255,  // followed by the carriage's digit
    kExpressCarriageSlot = 3256,
    kExpressCarriageLabel = 194,
    kExpressBoard = 3261,
    kExpressLight = 3262,
    kExpressLightTimeline = 3263,
    kExpressTicketLine = 438,
    kExpressSpinButton = 3266,
    kExpressFullHint = 3267,
    kExpressToast = 3268,
    kExpressPosition = 427,   // followed by the position's digit(s)
    kExpressPositionLabel = 3273,
    kExpressBuyButton = 15,
    kExpressHelpButton = 3275,
    kExpressRestartButton = 637,
    kExpressRestartLabel = 768,
    kExpressRestartFree = 3278,
    kExpressRestartPrice = 3279,
    kExpressTicketHolder = 3281,
    kExpressTicketCount = 3284,
    kExpressHelpScene = 3296,
    kExpressResultScene = 3286,
    kExpressPoolTimeline = 3307,
    kExpressPoolTicket = 3306,
    kExpressWinPanelScene = 3309,
    kExpressWinPanelName = 4320,
    kExpressIconScene = 3323,
};
// These four are the names themselves, not pool numbers, so they need no pool lookup.
constexpr const char* kExpressCatalog = "fat_treasure_express.csv";
constexpr const char* kExpressHelpName = "LayerSaleTreasureExpressHelp";
constexpr const char* kExpressResultName = "LayerSaleTreasureExpressComplete";
constexpr const char* kExpressPoolName = "Node_TreasureExpressTickets";

}  // namespace game
