// Snowman rider screens' shared names: pool entries of the layouts and widgets, and the texts they show.
#pragma once

namespace game {

// Gives names to the string pool entries that the rider's screens pass to poolString() for
// layouts, child nodes and popup names. The values are positions in that pool, so they must follow
// it when it changes, and the gaps between them carry no meaning. Some entries serve as a base:
// the shop holder's name gets a digit from 0 to 4 added, while the help text entry is itself
// counted up.
enum SnowmanRiderEntry : int {
    kRiderBackdropHolder = 2,
    kRiderTrackArea = 3,
    kRiderTitlePicture = 5,
    kRiderTitleText = 6,
    kRiderCloseButton = 7,
    kRiderMessage = 8,
    kRiderBuyButton = 15,
    kRiderPlayAction = 44,
    kRiderProgressBar = 229,
    kRiderRewardBar = 321,
    kRiderControlArea = 325,
    kRiderHelpButton = 327,
    kRiderTipText = 377,
    kRiderScroll = 426,
    kRiderShopHolder = 427,
    kRiderPoolCount = 451,
    // The first of three consecutive entries; the help popup reads 457, 458 and 459, so they must
    // stay adjacent in the pool.
    kRiderHelpText0 = 457,
    kRiderTopBar = 694,
    kRiderPlayButton = 1121,
    kRiderStartButton = 1144,
    kRiderPanelScene = 1238,
    kRiderScenery = 1241,
    kRiderSceneryTimeline = 1242,
    kRiderRewardTitle = 1249,
    kRiderRewardHolders = 1253,
    kRiderRewardHolder = 1255,
    kRiderFewTickets = 1259,
    kRiderStartBox = 1262,
    kRiderTicketCount = 1263,
    kRiderStartBoxTimeline = 1265,
    kRiderNextButton = 1267,
    kRiderTrackPiece = 1269,
    kRiderTrackCopy = 1270,
    kRiderCoinEffect = 1275,
    kRiderPickEffect = 1277,
    kRiderFinishEffect = 1282,
    kRiderBurstEffect = 1284,
    kRiderWinPanelScene = 1290,
    kRiderIconScene = 1303,
    kRiderShopScene = 1309,
    kRiderPurchaseScene = 1320,
    kRiderPoolScene = 1330,
    kRiderTicketScene = 1331,
    kRiderHelpScene = 1332,
    kRiderPanelName = 5216,
    kRiderShopName = 5217,
};

// These are the strings themselves, not pool entries, so they must not go through poolString().
inline constexpr const char* kRiderHelpName = "LayerSnowmanRiderHelp";
inline constexpr const char* kRiderIconName = "SnowmanRiderEventIcon";
inline constexpr const char* kRiderSkeleton = "wit_plwomen/wit_zoo/panda.skel";
inline constexpr const char* kRiderAtlas = "wit_plwomen/wit_zoo/panda.atlas";
inline constexpr const char* kRiderRunSound = "sound/effect_piggy_run2_moving.ogg";

}  // namespace game
