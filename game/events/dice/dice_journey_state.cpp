// Dice journey: its record "asiajourney_config", dice, super pack and new round (activity 13).
#include "game/events/dice/dice_journey_state.h"

#include "game/app/game_clock.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Serves the journey's dice, guide steps and super pack from one record, built on first use and
// shared by the functions below.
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
    // An end too far ahead counts as no pack: at clock 1000, an end of 36999 gives 35999 and an
    // end of 37000 gives 0.
    return left >= 1 && left <= 35999 ? static_cast<int>(left) : 0;
}

void resetDiceJourney() {
    // The super pack's end is among the kept slots, so a running pack outlives the round. The
    // starting values must be written after this call and before the save.
    auto& v = record().freshKeeping(32, {kJourneyGuide, 5, kJourneySuperPackEnd, kJourneyTaskGuide, kJourneyBalloonGuide});
    v[2] = 7;  // side
    v[0] = 0;
    v[kJourneyDice] = 2;
    record().save();
}

int journeyGuideStep() { return record().get(3); }
void setJourneyGuideStep(int step) { record().set(3, step); }
int journeyTaskGuideStep() { return record().get(29); }
void setJourneyTaskGuideStep(int step) { record().set(29, step); }
int journeyBalloonGuide() { return record().get(30); }
void setJourneyBalloonGuide(int step) { record().set(30, step); }

}  // namespace game
