// Jigsaw: time left and new round over "jigsaw_config" (activity 12).
#pragma once

namespace game {

int jigsawSecondsLeft();
void resetJigsaw();

}  // namespace game
