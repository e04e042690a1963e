// Jigsaw: time left and new round over "jigsaw_config" (activity 12).
#pragma once

namespace game {

int jigsawSecondsLeft();
void resetJigsaw();

// Guide progress (slot 5; a new round keeps it).
int jigsawGuideStep();
void setJigsawGuideStep(int step);

}  // namespace game
