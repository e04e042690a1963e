// Node tags and body categories of a run, and the pool entries of the run's layouts and kinds.
#pragma once
#include <cstdint>

namespace game {

// Gives the run's code one shared set of numbers for telling objects apart and for finding their
// pool entries. Contact tags are consecutive and name exactly one kind, so they are compared
// whole, while body categories are single bits that can be combined. The two sets do not line up:
// ground is tag 8 but category 2, and 8 as a category means trigger.
enum RunContactTag : int {
    kRunTagMonkey = 1,
    kRunTagBanana = 2,
    kRunTagMushroom = 3,
    kRunTagBarrel = 4,
    kRunTagBananaBunch = 5,
    kRunTagBox = 6,
    kRunTagBridgePiece = 7,
    kRunTagGround = 8,
    kRunTagSkyGround = 9,
    kRunTagShield = 10,
    kRunTagPendulum = 11,
    kRunTagRollingStone = 12,
    kRunTagTreeStump = 13,
    kRunTagTrigger = 14,
    kRunTagWater = 15,
    kRunTagTurtle = 16,
    kRunTagWaterColumn = 17,
    kRunTagMagnet = 18,
    kRunTagFish = 19,
    kRunTagMagnetZone = 20,
    kRunTagWoman = 21,
    kRunTagStaticStone = 22,
    kRunTagSnake = 23,
    kRunTagSlippy = 24,
    kRunTagBird = 25,
    kRunTagDinosaur = 26,
    kRunTagLastBridgePiece = 27,
};

// Each value is its own bit, so a mask can hold several: monkey with ground is 3. The next free
// category is 256, not 129.
enum RunBodyCategory : std::uint32_t {
    kRunBodyMonkey = 1,
    kRunBodyGround = 2,
    kRunBodyItem = 4,
    kRunBodyTrigger = 8,
    kRunBodyCreature = 16,
    kRunBodyWater = 32,
    kRunBodyTurtle = 64,
    kRunBodyMagnetZone = 128,
};

// Pool entries of the run.
namespace runpool {
// The scrolling background uses this same entry, with 1 and 2, to look up its far tiles.
constexpr int kPlaceholder = 227;
constexpr int kBackgroundHolder = 1602;
constexpr int kBox = 1956;
constexpr int kSnakeTimeline = 6058;
constexpr int kBananaLayout = 6061;
constexpr int kFishTimeline = 6066;
constexpr int kRunLayout = 6105;
constexpr int kTrackHolder = 6106;
constexpr int kMonkey = 6108;
constexpr int kStartTrigger = 6109;
constexpr int kWater = 6110;
constexpr int kCountdownLayout = 6111;
constexpr int kMushroom = 6114;
constexpr int kBarrel = 6115;
constexpr int kBananaBunch = 6116;
constexpr int kDropBridge = 6118;
constexpr int kShield = 6119;
constexpr int kTrigger = 6120;
constexpr int kRollingStone = 6121;
constexpr int kTreeStump = 6122;
constexpr int kPendulum = 6123;
constexpr int kTurtle = 6125;
constexpr int kWaterColumn = 6126;
constexpr int kMagnet = 6127;
constexpr int kFish = 6128;
constexpr int kWoman = 6129;
constexpr int kStaticStone = 6130;
constexpr int kSnake = 6131;
constexpr int kBird = 6132;
constexpr int kDinosaur = 6133;
// Levels 1 to 20 occupy 6136 to 6155. The next number is already the finish marker, so a level of
// 21 would name that entry instead of a layout.
constexpr int kLevelLayoutBase = 6135;  // + run level 1..20
constexpr int kFinishMarker = 6156;
constexpr int kMonkeyTimeline = 6181;
constexpr int kMonkeyShield = 6182;
constexpr int kMonkeyBodyPart = 6183;
constexpr int kMonkeyMagnet = 6184;
constexpr int kMonkeyMagnetTimeline = 6185;
constexpr int kTutorialName = 6186;
constexpr int kSplashLayout = 6189;
constexpr int kStoneTimeline = 6191;
constexpr int kDinosaurTimeline = 6193;
constexpr int kPendulumSwing = 6196;
constexpr int kPendulumRope = 6198;
constexpr int kPendulumBob = 6199;
constexpr int kWomanTimeline = 6201;
constexpr int kMushroomTimeline = 6205;
}  // namespace runpool

}  // namespace game
