// Dice journey: its record "asiajourney_config", dice, super pack and new round (activity 13).
#pragma once

namespace game {

// Slots of the journey's record that other features touch.
enum DiceJourneySlot { kJourneyDice = 1, kJourneyGuide = 3, kJourneySuperPackEnd = 6, kJourneyTaskGuide = 29, kJourneyBalloonGuide = 30 };

void addJourneyDice(int n);
int journeyDiceCount();
int diceJourneySecondsLeft();
// Seconds left of the super pack when between 1 and 35,999, else 0.
int superPackSecondsLeft();
void resetDiceJourney();

// Guide progress (slot 3; a new round keeps it).
int journeyGuideStep();
void setJourneyGuideStep(int step);
// Guide progress (slot 29; a new round keeps it).
int journeyTaskGuideStep();
void setJourneyTaskGuideStep(int step);
// Guide progress (slot 30; a new round keeps it).
int journeyBalloonGuide();
void setJourneyBalloonGuide(int step);

}  // namespace game
