// Magical sale: time left and new round over "magical_sale_config" (activity 10).
#pragma once

namespace game {

int magicalSaleSecondsLeft();
void resetMagicalSale();

}  // namespace game
