// The dice journey's home icon: time left, the dice badge, opens the board.
#include "game/events/dice_journey/dice_journey_icon.h"

#include "game/app/packed_record.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/events/dice_journey/dice_journey_state.h"

namespace game {

engine::RefPtr<DiceJourneyEventIcon> DiceJourneyEventIcon::create() {
    engine::RefPtr<DiceJourneyEventIcon> icon(new DiceJourneyEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kJourneyIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(diceJourneySecondsLeft()); };
    spec.window = kJourneyWindow;
    spec.loop = false;
    spec.screenName = poolString(kJourneyBoardName);
    spec.screenZ = 1;
    spec.createScreen = []() -> engine::RefPtr<engine::Node> {
        playSoundEffect(kClickSound);
        // Opened while the home queue would open it by itself: that counts as the queue's showing,
        // stored with the tap (else a relaunch before the queue's turn would show it again).
        const bool queueDue = canShowDiceJourney();
        auto board = Popup::create<DiceJourneyPanel>();
        if (board && queueDue) markDiceJourneyShown();
        return board;
    };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void DiceJourneyEventIcon::onRefresh(std::int64_t) {
    const int pieces = journeyPieces(), dice = journeyDiceCount();
    const bool something = pieces > 11 || dice >= 1;
    showBadge(something, clampToInt32(std::int64_t{dice} + pieces / 12 * 3));
    if (!timeline() || something == looping_) return;
    looping_ = something;
    if (something) timeline()->gotoFrameAndPlay(0, 180, true);
    else timeline()->gotoFrameAndPause(0);
}

}  // namespace game
