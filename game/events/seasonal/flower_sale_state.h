// Flower sale: time left and new round over "flower_sale_config" (activity 11).
#pragma once

namespace game {

int flowerSaleTimeLeft();
void resetFlowerSale();

}  // namespace game
