// What the home decoration event hands the rotation, the item grants and the guide.
#include <algorithm>
#include <cstdint>

#include "game/app/string_pool.h"
#include "game/home/decoration/home_event_icon.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Ties the home event to the rotation, the item owners and the guide by handing each a set of
// callbacks. The registration happens once, while this file's constants are initialised, so no
// other code has to call in here. The panel actions are given a plain node and do nothing unless
// it casts to the screen or panel they expect.
constexpr int kGuideBlockSpotEntry = 2066;

// Capped while still 64 bits wide, so the cast to int cannot overflow: 5,000,000,000 seconds come
// back as 1,000,000,000.
int homeGuideSecondsLeft() { return static_cast<int>(std::min<std::int64_t>(homeEventSecondsLeft(), 1'000'000'000)); }

// The guided block: the board takes the tap at its guide node as a touch with no finger.
void tapGuidedBlock(engine::Node* panel) {
    // A panel of another type gives a null home, hence a null spot, and the single test below
    // covers both.
    auto* home = dynamic_cast<HomeScreen*>(panel);
    engine::Node* spot = home ? home->sceneRoot()->findDescendantByName(poolString(kGuideBlockSpotEntry)) : nullptr;
    if (!spot || !spot->getParent()) return;
    // Began selects the block under the point and ended opens it, so both are needed, in this
    // order. The spot's position is relative to its parent, which therefore does the conversion to
    // world space.
    home->onHomeTouchBegan(spot->getParent()->convertToWorldSpace(spot->getPosition()));
    home->onHomeTouchEnded();
}

// The comma operator runs the registrations from left to right and yields the final true; the
// constant exists for its side effects.
const bool kHomeLinks =
    (registerActivity({kActivityHomeEvent, "home event", [] { return static_cast<int>(homeEventSecondsLeft()); },
                       [] { resetHomeRound(); }}),
     registerItemOwner(kItemHomeTickets, {"home tickets", addHomeTickets, addHomeTickets}),
     registerGuideFamily(GuideFamily::HomeFirst, {"home first", homeGuideStep, setHomeGuideStep, homeGuideSecondsLeft}),
     registerGuideFamily(GuideFamily::HomeSecond, {"home second", homeGuideStep2, setHomeGuideStep2}),
     registerGuidePanelAction(18, tapGuidedBlock),
     registerGuidePanelAction(19,
                              [](engine::Node* panel) {
                                  if (auto* home = dynamic_cast<HomeScreen*>(panel)) home->showHomeChapterIntro();
                              }),
     registerGuidePanelAction(20,
                              [](engine::Node* panel) {
                                  if (auto* home = dynamic_cast<HomeScreen*>(panel)) home->startHomeFlow();
                              }),
     registerGuidePanelAction(21,
                              [](engine::Node* panel) {
                                  if (auto* room = dynamic_cast<LivingRoomBuildPanel*>(panel))
                                      room->enableNextRoomButton();
                              }),
     registerIconGuide("home event",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast is tested first, so the guide is not asked to show its step
                           // for another feature's icon.
                           return dynamic_cast<HomeEventIcon*>(icon) && guide.showDecorateHomeGuideStep0(icon);
                       }),
     true);

}  // namespace
}  // namespace game
