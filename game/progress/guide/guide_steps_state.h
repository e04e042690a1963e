// Tutorial guide steps: the step rows, each feature's guide progress and the rules that decide a step; no nodes.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The families of ladder steps; each reads and writes its own feature's guide progress.
enum class GuideFamily {
    Maze, OpenBox, Journey, JourneyTask, JourneyBalloon, Bingo, Rider, EggSmash, AdventurePass,
    Santa, Jigsaw, Roulette, HomeFirst, HomeSecond, PandaHome,
    // Keyed steps whose progress a feature keeps: the treasure express ("te_guide", gated by its
    // window at every step), the merge board's intro texts and the magic pair's turn guide.
    TreasureExpress, MergeIntro, PairTurn,
    Farm,
};

// One ladder step. Zero-valued optional fields leave the common presentation as it is.
struct GuideStepRow {
    int value = 0;             ///< the progress at which it shows; it stores value + 1
    int text = 0;              ///< text id (of the family's catalog, or of the main table)
    int lines = 1;
    float bubbleY = 360;
    float fingerAngle = 0, fingerDx = 0, fingerDy = 0;
    float catcherSx = 1, catcherSy = 1;
    int tag = 8;               ///< the tap action
    int mask = 170;            ///< 0 removes the dark
    float bubbleX = 0;         ///< 0: unchanged
    float bubbleScale = 0;     ///< 0: unchanged
    bool bubbleHidden = false;
    bool panelDisabled = false;
    bool bubbleAboveTarget = false;  ///< bubble y = the target's y + bubbleY
    float catcherAnchorY = 0;        ///< 0: unchanged
};

// What the family's feature hands the guide (static registration from the feature's folder).
struct GuideFamilyHooks {
    std::string name{};
    std::function<int()> progress{};
    std::function<void(int)> setProgress{};
    std::function<int()> timeLeft{};  ///< empty: value 0 needs no running event
};
bool registerGuideFamily(GuideFamily family, GuideFamilyHooks hooks);
// "family name" of every registered family, in enum order.
std::vector<std::string> guideFamilySlots();

struct GuideFamilyInfo {
    const char* catalog;      ///< per-feature text table, or "" for the main texts
    std::span<const GuideStepRow> rows;
    bool gateEveryStep = false;  ///< timeLeft gates every step, not only value 0
    std::function<int()> progress{};  ///< empty while no feature registered the family: no step shows
    std::function<void(int)> setProgress{};
    std::function<int()> timeLeft{};
};
const GuideFamilyInfo& guideFamily(GuideFamily family);
// The row of the family at that progress value, or null.
const GuideStepRow* guideStepRow(GuideFamily family, int value);
// The text of a row in the current language.
std::string guideStepText(GuideFamily family, const GuideStepRow& row);

// Ladder rule: when the family's progress equals value (and, at value 0, its event runs), stores
// value + 1 and returns true; otherwise changes nothing.
bool takeLadderStep(GuideFamily family, int value);
// Keyed rule over a settings key: when it holds `from` and the gate is open, stores from + 1.
bool takeKeyedStep(std::string_view key, int from, bool gate = true);
// "booster_guide%d" of the booster kind.
std::string boosterGuideKey(int kind);
// The merge buy-item guide's bubble: above the middle for a low target, below it for a high one.
float mergeBuyItemBubbleY(float targetY);

// Card guides of a level: each shows once per run at its level.
enum class CardGuide { Kind2, Kind8, Kind3, Kind6, Kind4, Kind1, Kind7, Kind5, MedusaTurn };
struct CardGuideRow {
    CardGuide id;
    int level;
    int text;
    int lines;
    float bubbleY;
    bool pulsing;
    int showType;
};
std::span<const CardGuideRow> cardGuideRows();
const CardGuideRow& cardGuideRow(CardGuide id);
// True (and the once-per-run flag set) when the guide is due at the player level; the level 1
// guide has no flag. The medusa turn guide also needs "medusa_guide" to be 1.
bool takeCardGuide(CardGuide id, int playerLevel);
// Bubble y of the level 1 card guide by the level data type.
float cardGuide2BubbleY(int levelDataType);

}  // namespace game
