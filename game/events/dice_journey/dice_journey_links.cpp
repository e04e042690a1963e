// What the dice journey hands the rotation, the item grants, the guide, the queue, the purchases and the win screen.
#include "engine/nodes/sprite.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/events/dice_journey/dice_journey_icon.h"
#include "game/events/dice_journey/dice_journey_shops.h"
#include "game/events/dice_journey/dice_journey_win.h"
#include "game/level/level_end_popups.h"
#include "game/app/string_pool.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Ties the dice journey into the game's shared systems. One static constant registers its time
// window and reset, its dice item, three guide families, the popup queue candidate, the event
// icon, the pack payout and the win panel, so those systems reach the journey through the
// callbacks given here. The queue candidate tests the home scene, the window and
// canShowDiceJourney in that order, and marks the board as shown after it has really opened, so a
// failed opening does not start the waiting time.
bool diceJourneyQueueCandidate(const PopupQueueContext& context) {
    // canShowDiceJourney does not look at the window: the board opens only while it runs.
    if (!context.home || diceJourneySecondsLeft() <= 0 || !canShowDiceJourney()) return false;
    if (!openDiceJourneyPanel(context.home)) return false;
    markDiceJourneyShown();
    return true;
}

namespace {

constexpr int kEventIconOrder = 194;
constexpr int kWinPanelOrder = 194;
constexpr int kPurchaseOrder = kPurchaseEventPacks + 12;

constexpr int kSuperPackDiceEntry = 58;

// While the super pack runs, the dice icon shows its golden dice.
void dressJourneyDiceIcon(engine::Node* icon) {
    // Without a running super pack the icon keeps the picture it came with.
    if (superPackSecondsLeft() <= 0) return;
    if (auto* dice = dynamic_cast<engine::Sprite*>(icon->getChildByName(poolString(kSuperPackDiceEntry))))
        dice->setSpriteFrame("device/waste/black/trai_computational.png");
}

// The comma operator runs the registrations from left to right while the program's static objects
// are set up; the closing true just gives the constant a value.
const bool kDiceJourneyLinks =
    (registerActivity({kActivityDiceJourney, "dice journey", diceJourneySecondsLeft, resetDiceJourney}),
     registerItemOwner(kItemJourneyDice, {"journey dice", addJourneyDice, {}, {}, dressJourneyDiceIcon}),
     registerGuideFamily(GuideFamily::Journey, {"dice journey", journeyGuideStep, setJourneyGuideStep}),
     registerGuideFamily(GuideFamily::JourneyTask, {"journey task", journeyTaskGuideStep, setJourneyTaskGuideStep}),
     registerGuideFamily(GuideFamily::JourneyBalloon, {"journey balloon", journeyBalloonGuide, setJourneyBalloonGuide}),
     registerPopupCandidate(PopupQueueSlot::DiceJourney, "dice journey", diceJourneyQueueCandidate),
     registerEventIcon(kEventIconOrder, "dice journey",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // A negative time means no icon; at exactly 0 the icon is still made,
                           // while the queue candidate needs more than 0.
                           if (!column || diceJourneySecondsLeft() < 0) return nullptr;
                           auto icon = DiceJourneyEventIcon::create();
                           if (!icon) return nullptr;
                           // The column has to hold the icon from here on, since the local
                           // reference ends with the return and a plain pointer goes out.
                           column->addChild(icon.get(), 0, poolString(kJourneyIconName));
                           return icon.get();
                       }),
     registerPurchaseGroup(kPurchaseOrder, "dice journey packs", [](engine::Scene* scene) { payDiceJourneyPurchases(scene); }),
     WinStreakPanel::registerEventPanel(kWinPanelOrder, {poolString(6636), [] { return static_cast<std::int64_t>(diceJourneySecondsLeft()); },
                                                         []() -> engine::RefPtr<engine::Node> { return DiceJourneyWinPanel::create(); }}),
     true);

}  // namespace
}  // namespace game
