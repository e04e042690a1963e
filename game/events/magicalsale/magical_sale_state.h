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

// The stage sequence's whole outcome, decided and stored when the sequence starts; the panel only
// plays it, and a relaunch before its end plays it again from the stored marker.
struct MagicalSaleStageShow {
    int stage = -1;   // the stage completing (0..3); -1: nothing to show
    int barFrom = 0;  // stars the bar showed before (0..3)
    int barTo = 0;    // stars the bar fills to before it empties (0..3)
};
bool magicalSaleSequenceDue();
// The due sequence in one step: the waiting stars taken by a bar of at most 2, the stage completed
// and the bar emptied, with the show kept in "magical_sale_show". Stage -1 when none is due.
MagicalSaleStageShow startMagicalSaleStage();
// A started sequence not yet played to its end (stage -1 when none, or when the record moved past it).
MagicalSaleStageShow magicalSaleStageToShow();
void clearMagicalSaleStageToShow();

// Item 30: the pack, the record reset; in the step that lowers the counter. True when one was paid.
bool deliverMagicalSalePack();

}  // namespace game
