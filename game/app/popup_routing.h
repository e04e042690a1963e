// Popup routing: layer ids to popup creators ("show_layer"), the home popup queue and the purchase groups.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

// ---- layer ids ("show_layer") ----
// The popups the home scene opens by id; features register a route for theirs.
enum LayerId {
    kLayerLevelPass = 0, kLayerDiceDash = 1, kLayerDreamDashMap = 2, kLayerMonthlyQuest = 3, kLayerStarTournament = 4, kLayerPlayLevel = 5,
    kLayerPiggyBank = 6, kLayerSale7 = 7, kLayerSale8 = 8, kLayerExclusiveOffer = 9, kLayerSale10 = 10,
    kLayerSale11 = 11, kLayerTreasureWheel = 12, kLayerMagicalSale = 13, kLayerFlowerSale = 14, kLayerJigsaw = 15,
    kLayerCarRace = 18, kLayerCarRaceOffer = 19, kLayerSuperRoulette = 20, kLayerSale21 = 21,
    kLayerAdventurePass = 22, kLayerSale25 = 25, kLayerWelcomePack = 26,
};
struct PopupLayerRoute {
    int layerId = -1;
    std::function<std::string()> nodeName;  // the name it is added under (often a pool entry)
    int zOrder = 0;
    // Builds the popup; null when it cannot be built. The router adds it to the parent.
    std::function<engine::RefPtr<engine::Node>()> create;
};
// Features register their layer ids once (static registration); a second route for an id replaces it.
bool registerPopupLayer(PopupLayerRoute route);
const PopupLayerRoute* popupLayerRoute(int layerId);
// Stores the layer id and posts "show_layer".
void showPopupLayer(int layerId);
int storedLayerId();
// Builds and adds the popup of the id to parent under its name; nothing when the id is unknown or a
// child of that name is already there. The added popup, or null.
engine::Node* openPopupLayer(engine::Node* parent, int layerId);

// ---- the home popup queue ("check_show_layer") ----
// Fixed order of the candidates; features register under their slot.
enum class PopupQueueSlot {
    RunRestart, ChestLeftOpen, DailyHarvest, LevelPassClaim, WelcomePack, Sales, VillaGuide, MergeOffer, DiceDash,
    Monopoly, DiceJourney, MagicPair, RunMiniGame, MagicalSale, FlowerSale, SuperRoulette, TreasureWheel,
    PiggyBank, Santa, Tournament, CarRaceStart, CarRace, ShellTower, DealsChain, PandaMaze, EggSmash,
    Jackpot, VideoCoinOffer, GuideSteps,
};
struct PopupQueueContext {
    engine::Node* home = nullptr;  // where popups go
    int entryKind = 0;             // the home scene's entry kind
    bool shownBefore = false;      // the queue already opened a popup in this home scene
};
// Returns true when it opened its popup (it tests may-show, marks shown and opens).
using PopupCandidate = std::function<bool(const PopupQueueContext&)>;
bool registerPopupCandidate(PopupQueueSlot slot, std::string name, PopupCandidate candidate);
// While any gate holds (e.g. the adventure pass opening from its icon) the queue opens nothing.
// A gate may also hold the home's play button (the pass about to open by itself).
bool registerPopupQueueGate(std::string name, std::function<bool()> holds, bool holdsPlayButton = false);
bool homePlayButtonHeld();
// A layer a feature wants opened when a reward popup closes, in place of the queue; -1 when none
// (the adventure pass opening after its quest reward).
bool registerFollowUpLayer(std::string name, std::function<int()> pendingLayer);
// The first pending follow-up layer, or -1.
int pendingFollowUpLayer();
std::vector<std::string> followUpLayerNames();
// Asks the candidates in slot order and stops at the first that opened; its name, or "".
std::string runPopupCandidates(const PopupQueueContext& context);
std::vector<std::string> popupCandidateNames();

// ---- purchase delivery (checkPurchases) ----
// Fixed order of the product groups; each group pays at most one purchase per pass.
enum PurchaseOrder {
    kPurchaseCoinPacks = 100, kPurchaseBundles = 110, kPurchaseSales = 120, kPurchaseWelcomePack = 130,
    kPurchaseHomeShop = 140, kPurchaseHomeMoments = 150, kPurchasePandaHome = 160,
    kPurchaseEventPacks = 200, kPurchaseSideGames = 300, kPurchaseMerge = 400,
};
// The group finds its first pending item, lowers its counter and pays it on the scene.
using PurchaseGroup = std::function<void(engine::Scene* scene)>;
bool registerPurchaseGroup(int order, std::string name, PurchaseGroup group);
std::vector<std::string> purchaseGroupNames();
// The purchase target selector: which of two features a paid pack goes to (the magic pair shop
// sets 0 before its request). Stored, so a purchase delivered after a restart still finds it.
int purchaseTargetSelector();
void setPurchaseTargetSelector(int value);

// Runs every group in order over the stored purchase counters.
void checkPurchases(engine::Scene* scene);
inline void deliverBoughtItems(engine::Scene* scene) { checkPurchases(scene); }

}  // namespace game
