// Wish wheel screens' shared names: pool entries of their layouts, screens and nodes.
#pragma once

namespace game {

// Names the string pool indexes that the wish wheel screens share, along with a few literal node
// and catalog names. The values are passed to poolString to get a scene or node name, so a number
// may change only together with the pool entry it points to.
enum WishWheelEntry : int {
    kWishPanelName = 5206,
    kWishPanelScene = 5083,
    kWishWheelArea = 5089,
    kWishRewardBox = 730,
    kWishWheel = 5092,
    kWishLights = 5093,
    kWishLightTimeline = 5094,
    kWishLightTimelineB = 5111,
    kWishLightTimelineC = 5112,
    kWishMoreLights = 105,
    kWishWinLight = 230,
    kWishBurstHolder = 4351,
    kWishBurstOrigin = 5096,
    kWishFlag = 4576,
    kWishSpinButton = 3266,
    kWishReady = 5101,
    kWishShort = 5102,
    kWishSpinLabel = 5103,
    kWishLabelPicture = 5104,
    kWishLabelText = 5105,
    kWishShine = 5108,
    kWishShineTimeline = 5109,
    kWishBonusBadge = 1621,
    kWishBonusText = 12,
    kWishBadgeGlow = 5119,
    kWishBadgeGlowTimeline = 5120,
    kWishFirstCount = 5121,
    kWishBuyButton = 15,
    kWishBurstScene = 5128,
    kWishSparkleScene = 5130,
    kWishRewardScene = 5146,
    kWishNoticeScene = 5157,
    kWishPoolTimeline = 5167,
    kWishTicketScene = 5166,
    kWishWinPanelScene = 5169,
    kWishWinPanelName = 4319,
    kWishIconScene = 5183,
    kWishIconLabelText = 5190,
    kWishIconLabelPicture = 5191,
    kWishPoolHolder = 2478,
};
// Node names given to the popups when they are added to a scene; the notice's name also goes to
// addPopupOnce.
constexpr const char* kWishRewardName = "LayerWishWheelComplete";
constexpr const char* kWishNoticeName = "LayerWishWheelKeepSpining";  // the stored spelling
constexpr const char* kSalesCatalog = "fat_sales.csv";
constexpr const char* kTreasureWheelCatalog = "fat_treasure_wheel.csv";

}  // namespace game
