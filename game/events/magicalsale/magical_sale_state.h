// Magical sale record and rules over "magical_sale_config" (activity 10): stars, stages, shows and the pack; no nodes.
#pragma once
#include <string>

namespace game {

constexpr int kMagicalSaleWindow = 172'800;
constexpr int kMagicalSaleStages = 4;
constexpr int kMagicalSaleItem = 30;
constexpr int kMagicalSaleRequest = 80;

int magicalSaleSecondsLeft();
void resetMagicalSale();
void loadMagicalSaleRecord();
void saveMagicalSaleRecord();
// The panel may open by itself: a full bar's worth of stars and one show per stage, while the sale runs.
bool canShowMagicalSale();
void markMagicalSaleShown();
int magicalSaleShows();
int magicalSaleStars();  // waiting, not yet on the bar
void setMagicalSaleStars(int n);
int magicalSaleProgress();  // stars in the bar, 0..3
void setMagicalSaleProgress(int n);
int magicalSaleStage();     // stages completed, 0..4
void setMagicalSaleStage(int n);
// Percentage of the badge for k stages: 0, 60, 120, 150, 210.
int magicalSalePercent(int stages);
std::string magicalSalePercentText(int stages);
// A won level while the sale runs: one waiting star.
void addMagicalSaleWinStar();

// The stage sequence's two stored steps. Moving the stars: the bar takes the waiting stars when it
// held at most 2. Completing: stage + 1 and the bar emptied in one step. Each false when nothing to do.
bool magicalSaleSequenceDue();
void moveMagicalSaleStarsToBar();
void completeMagicalSaleStage();

// Item 30: the pack, the record reset; in the step that lowers the counter. True when one was paid.
bool deliverMagicalSalePack();

}  // namespace game
