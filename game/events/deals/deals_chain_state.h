// Deals chain: time left and new round over "wonderdeals_config" (activity 14).
#pragma once

namespace game {

int dealsChainTimeLeft();
void resetDealsChain();

}  // namespace game
