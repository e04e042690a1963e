// Adventure pass: time left and new round over "adventure_pass_config" (activity 25).
#pragma once

namespace game {

int adventurePassTimeLeft();
void resetAdventurePass();
// The pass icon's flag: a task reached its target and its popup has not shown yet.
bool adventurePassLayerPending();
void setAdventurePassLayerPending(bool pending);

// Guide progress (slot 4; a new round keeps it).
int adventurePassGuideStep();
void setAdventurePassGuideStep(int step);

}  // namespace game
