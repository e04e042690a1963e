// Farm record "farm_config": experience, cash and guide step as other features call them.
#pragma once

namespace game {

enum FarmSlot { kFarmLevel = 0, kFarmExp = 1, kFarmCash = 2 };

int farmCash();
int farmExp();
// Slot 2 += n (no floor), saves, posts "farm_cash_change".
void addFarmCash(int n);
// Slot 1 += n, saves, posts "farm_exp_change".
void addFarmExp(int n);

}  // namespace game
