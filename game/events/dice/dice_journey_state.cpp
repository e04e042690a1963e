// Dice journey: its record "asiajourney_config", dice, super pack and new round (activity 13).
#include "game/events/dice/dice_journey_state.h"

#include <algorithm>

#include "game/app/game_clock.h"
#include "game/progress/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("asiajourney_config", 32);
    return r;
}
}  // namespace

void addJourneyDice(int n) { record().addFloored(kJourneyDice, n); }
int journeyDiceCount() { return record().get(kJourneyDice); }
int diceJourneySecondsLeft() { return activityTimeLeft(13, 432000); }

int superPackSecondsLeft() {
    const long long left = static_cast<long long>(record().get(kJourneySuperPackEnd)) - gameClockSeconds();
    return left >= 1 && left <= 35999 ? static_cast<int>(left) : 0;
}

void resetDiceJourney() {
    // The guide slots outlive a round.
    const int guide = record().get(kJourneyGuide);
    const int task = record().get(kJourneyTaskGuide);
    const int balloon = record().get(kJourneyBalloonGuide);
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    v[kJourneyGuide] = guide;
    v[kJourneyTaskGuide] = task;
    v[kJourneyBalloonGuide] = balloon;
    record().save();
}

}  // namespace game
