// What the car race hands the rotation, the level-win screen, the router, the home queue, the home
// icon column and the home build.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/race/car_race_screens.h"
#include "game/events/race/car_race_state.h"
#include "game/events/race/car_race_ui.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Connects the car race to the rest of the game through registrations that run when kCarRaceLinks
// is initialised. After that a level win steps the player, the home queue asks one candidate for
// the start popup and one for the race screen, and the home build adds the icon and plays its
// gain. The callbacks hold no state of their own and work on the race record.
constexpr int kCarRaceIconOrder = 305;  // after the tournament, last in the column

void creditCarRaceLevelWin() {
    if (carRaceSecondsLeft() > 0) addCarRaceWin();
}

bool openQueued(engine::Node* home, int layer) {
    engine::Node* popup = home ? openPopupLayer(home, layer) : nullptr;
    if (auto* p = dynamic_cast<Popup*>(popup)) p->setQueued(true);
    // Tells the queue whether something opened; a null home or a failed open counts as no popup.
    return popup != nullptr;
}

bool startCandidate(const PopupQueueContext& c) {
    if (!c.home || !canStartCarRace() || c.home->getChildByName(poolString(kCarRaceStartName))) return false;
    // Marked before the popup opens, so canStartCarRace already refuses when the queue asks again.
    markCarRaceStarted();
    return openQueued(c.home, kLayerCarRaceOffer);
}

bool raceCandidate(const PopupQueueContext& c) {
    if (!c.home || !canShowCarRace().first || c.home->getChildByName(poolString(kCarRacePanelName))) return false;
    markCarRaceShown();
    return openQueued(c.home, kLayerCarRace);
}

void playGainOnReturn(HomeScene& home) {
    // The gain is skipped for entry kind 0, after the window has ended, and once three racers have
    // finished.
    if (HomeScene::entryKind() == 0 || carRaceSecondsLeft() <= 0 || !carRacePodiumOpen()) return;
    engine::Node* column = home.eventIconColumn();
    if (auto* icon = dynamic_cast<CarRaceEventIcon*>(column ? column->getChildByName(kCarRaceIconName) : nullptr))
        icon->showCarRaceGain();
}

// The comma expression runs the registrations from left to right and ends in true to give the
// constant its value. The gain step is ordered after the event icons because it looks the icon up
// in their column.
const bool kCarRaceLinks = (
    registerActivity({kActivityCarRace, "car race", carRaceSecondsLeft, resetCarRace}),
    WinStreakPanel::registerWinCredit(41, "car race", creditCarRaceLevelWin),
    registerPopupLayer({kLayerCarRace, [] { return poolString(kCarRacePanelName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<CarRacePanel>(); }}),
    registerPopupLayer({kLayerCarRaceOffer, [] { return poolString(kCarRaceStartName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<CarRaceStartPopup>(); }}),
    registerPopupCandidate(PopupQueueSlot::CarRaceStart, "car race start", startCandidate),
    registerPopupCandidate(PopupQueueSlot::CarRace, "car race", raceCandidate),
    registerEventIcon(kCarRaceIconOrder, "car race",
                      [](HomeScene&, engine::Node* column) -> engine::Node* {
                          // A time of exactly 0 still builds an icon; CarRaceEventIcon::onRefresh
                          // hides it below 1.
                          if (!column || carRaceSecondsLeft() < 0) return nullptr;
                          auto icon = CarRaceEventIcon::create();
                          if (!icon) return nullptr;
                          icon->sceneRoot()->setScale(1.15f);
                          // playGainOnReturn finds the icon by this name, and the column keeps it
                          // once the local RefPtr is gone.
                          column->addChild(icon.get(), 0, kCarRaceIconName);
                          return icon.get();
                      }),
    registerHomeBuildStep(kHomeBuildEventIcons + 10, "car race gain", playGainOnReturn), true);

}  // namespace
}  // namespace game
