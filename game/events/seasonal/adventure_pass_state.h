// Adventure pass: time left and new round over "adventure_pass_config" (activity 25).
#pragma once

namespace game {

int adventurePassTimeLeft();
void resetAdventurePass();

}  // namespace game
