// Farm balance: production, experience curve, level rewards, barn, queue prices, pictures, orders.
#include <climits>

#include "game/farm/farm_state.h"

namespace game {
namespace {

// Answers the farm's balance questions from constant tables, with free functions outside the
// unnamed namespace as the way in. Products, factories and the other rows are plain positions, so
// product 5 must mean the same product in the production, order and picture tables, and a
// reordering has to touch them together. The functions that index a table test the position with
// inRange first, and each has its own fallback for a bad one. Barn capacity, barn prices and the
// later experience steps come from formulas rather than rows. Nothing here changes at run time.
struct Produce {
    int minutes, cost;
};
// The minutes become seconds in farmProduceSeconds: product 8 is {75, 90}, so it takes 4500
// seconds and costs 90. A row left out would be filled with zeros without a compile error, which
// makes a product that is instant and free.
constexpr std::array<Produce, kFarmProductCount> kProduce{{
    {10, 10}, {20, 20}, {30, 30}, {15, 15}, {30, 30}, {55, 60}, {20, 20}, {40, 40},
    {75, 90}, {25, 25}, {55, 60}, {90, 120}, {30, 30}, {75, 90}, {115, 180}, {40, 40},
    {80, 100}, {130, 240}, {50, 50}, {95, 120}, {150, 300}, {42, 25}, {60, 40}, {70, 75},
}};

constexpr std::array<int, 20> kUpgradeExps{20,  100, 300, 500,  540,  600,  640,  700,  720,  800,
                                           840, 1080, 1400, 2000, 2500, 3000, 3500, 4000, 5000, 6000};

// The last row doubles as the fallback of farmLevelReward: level 16, any level past it and a
// negative one all give {2500, 25, -1}. It is the one row with -1 in third place, so a new row
// goes before it unless the fallback is meant to change too.
constexpr std::array<std::array<int, 3>, 17> kUpgradeRewards{{
    {1000, 10, 1}, {1100, 11, 2}, {1200, 12, 4}, {1300, 13, 5}, {1400, 14, 7}, {1500, 15, 8},
    {1600, 16, 10}, {1700, 17, 11}, {1800, 18, 13}, {1900, 19, 14}, {2000, 20, 16}, {2000, 21, 17},
    {2000, 22, 19}, {2000, 23, 20}, {2000, 24, 22}, {2000, 25, 23}, {2500, 25, -1},
}};

// Rows are numbered 0 to 20, so the highest price is barnCostAt(20) = 1150.
constexpr int kBarnRows = 21;
// Two straight lines that meet without a jump: index 4 gives 200 + 160 = 360 and index 5 gives 250
// + 150 = 400. From there on each step adds 50 instead of 40.
constexpr int barnCostAt(int index) { return index < 5 ? 200 + 40 * index : 50 * index + 150; }

// Indexed by factory, then by current capacity: factory 1 at capacity 3 costs 300. Capacities 0
// and 1 cost nothing in every row.
constexpr std::array<std::array<int, 5>, kFarmFactoryCount> kExtendCosts{{
    {0, 0, 50, 100, 200},
    {0, 0, 120, 300, 600},
    {0, 0, 200, 500, 1000},
    {0, 0, 300, 800, 1500},
    {0, 0, 500, 1000, 2000},
    {0, 0, 600, 1200, 2500},
    {0, 0, 600, 1200, 2500},
    {0, 0, 600, 1200, 2500},
}};

// Same product order as kProduce; farmOrderUnitValue(3) gives {30, 2300}.
constexpr std::array<FarmOrderUnit, kFarmProductCount> kOrderUnits{{
    {8, 1500},   {16, 3000},  {60, 3000},  {30, 2300},  {60, 4500},   {120, 8460},
    {40, 3000},  {80, 5800},  {180, 11800}, {50, 3750}, {120, 8460},  {240, 15000},
    {60, 3000},  {180, 11800}, {360, 12000}, {80, 4000}, {200, 8500},  {480, 14500},
    {100, 7200}, {240, 14760}, {600, 26100}, {100, 9200}, {240, 18760}, {600, 36100},
}};

constexpr std::array<FarmBoosterPrice, kFarmBoosterPriceCount> kBoosterPrices{{
    {1, 1, 6000}, {0, 1, 7500}, {6, 1, 7500}, {3, 1, 6000}, {45, 1, 4000}, {4, 1, 7500},
    {5, 1, 7500}, {8, 10, 7500}, {7, 8, 7500}, {9, 8, 7500}, {10, 8, 7500}, {13, 20, 7500},
    {2, 5, 7500}, {46, 1, 15000},
}};

// The second index is 0 for an opened factory and 1 for one that is not opened yet.
const char* const kFactoryPictures[kFarmFactoryCount][2] = {
    {"single/rim/chai_help.png", "single/rim/chai_rub.png"},
    {"single/rim/chai_item.png", "single/rim/chai_engineer.png"},
    {"single/rim/chai_should.png", "single/rim/chai_february.png"},
    {"single/rim/chai_smelly.png", "single/rim/chai_slot.png"},
    {"single/rim/chai_skate.png", "single/rim/chai_daughter.png"},
    {"single/rim/chai_ouch.png", "single/rim/chai_farmer.png"},
    {"single/rim/chai_wsdl.png", "single/rim/chai_buy.png"},
    {"single/rim/chai_sign.png", "single/rim/chai_sad.png"},
};

// Raw pointers: if the product count grows without a new path here, the extra entries are null,
// and building a std::string from null is undefined behaviour. The same holds for the factory and
// NPC pictures.
const char* const kProductPictures[kFarmProductCount] = {
    "single/er/chai_deer.png",       "single/er/chai_child.png",      "single/er/chai_collapse.png",
    "single/er/chai_earth.png",      "single/er/chai_passport.png",   "single/er/chai_export.png",
    "single/er/chai_shopping.png",   "single/er/chai_face.png",       "single/er/chai_ordinary.png",
    "single/er/chai_feel.png",       "single/er/chai_critical.png",   "single/er/chai_interested.png",
    "single/er/chai_longest.png",    "single/er/chai_member.png",     "single/er/chai_cough.png",
    "single/er/chai_relational.png", "single/er/chai_cream.png",      "single/er/chai_bcl.png",
    "single/er/chai_motorbike.png",  "single/er/chai_classical.png",  "single/er/chai_lake.png",
    "single/er/chai_snowy.png",      "single/er/chai_pay.png",        "single/er/chai_hyperlink.png",
};

const char* const kNpcPictures[kFarmNpcCount] = {
    "single/rate/sell_receive.png",       "single/rate/sell_arbitrary.png",
    "single/rate/sell_application.png",   "single/rate/sell_background.png",
    "single/rate/sell_com.png",           "single/rate/sell_shine.png",
    "single/rate/sell_paddle.png",        "single/rate/sell_encapsulation.png",
    "single/rate/sell_complain.png",      "single/rate/sell_she.png",
    "single/rate/sell_boorbell.png",      "single/rate/sell_communication.png",
    "single/rate/sell_across.png",        "single/rate/sell_newspaper.png",
    "single/rate/sell_chant.png",
};

// Only the first three scripted orders are ever read.
const std::array<std::vector<std::int32_t>, 3> kStartOrders{{
    {1, 0, 1, 2, 67, 8, 11, 1500},
    {1, 0, 2, 2, 67, 16, 11, 3000},
    {1, 1, 1, 2, 67, 16, 11, 3000},
}};

// One comparison covers both ends, because a negative index turns into a huge unsigned number: -1
// becomes 4294967295 with a 32-bit int and fails against any table size. The size itself must not
// be negative.
bool inRange(int i, int size) { return static_cast<unsigned>(i) < static_cast<unsigned>(size); }

// Saturates instead of wrapping, so a formula fed with an extreme level still gives a number of
// the right sign.
int clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// An unknown product gets 150 seconds here and a cost of 300 below, so bad data does not produce a
// free or instant product.
int farmProduceSeconds(int p) { return inRange(p, kFarmProductCount) ? kProduce[p].minutes * 60 : 150; }
int farmProduceCost(int p) { return inRange(p, kFarmProductCount) ? kProduce[p].cost : 300; }

int farmUpgradeExp(int level) {
    if (inRange(level, 19)) return kUpgradeExps[level];
    // The need grows by 500 a level here: level 30 gives 5000 + 500 * 9 = 9500. The level is
    // widened before the subtraction, so neither that nor the product can overflow an int.
    return clampToInt(5000 + 500LL * (static_cast<long long>(level) - 21));
}

std::array<int, 3> farmLevelReward(int level) {
    return inRange(level, static_cast<int>(kUpgradeRewards.size())) ? kUpgradeRewards[level]
                                                                     : kUpgradeRewards.back();
}

int farmBarnCapacity(int index) {
    // Past the table the rows' rule goes on (115 at 20): a paid upgrade never shrinks the barn.
    return clampToInt(15 + 5LL * static_cast<long long>(index));
}

int farmBarnUpgradeCost(int level) {
    // Level 0 has a price of its own, so the 200 that barnCostAt(0) would give is not used here.
    // Level 1 costs 240 and level 19 costs 1100.
    if (level == 0) return 1000;
    if (inRange(level, 20)) return barnCostAt(level);
    // Level 20, higher levels and negative ones all pay the last row's 1150.
    return barnCostAt(kBarnRows - 1);
}

int farmFactoryExtendCost(FarmFactoryType f, int capacity) {
    // Out-of-range arguments give 0, the same answer as the table's free capacities, so a caller
    // cannot tell the two apart by the price.
    if (!inRange(f, kFarmFactoryCount) || !inRange(capacity, 5)) return 0;
    return kExtendCosts[f][capacity];
}

std::string farmProductPicture(int p) { return inRange(p, kFarmProductCount) ? kProductPictures[p] : ""; }
// An unknown index shows the first NPC, so the path returned here is one from the table.
std::string farmNpcPicture(int index) { return kNpcPictures[inRange(index, kFarmNpcCount) ? index : 0]; }
std::string farmFactoryPicture(FarmFactoryType f, bool notOpened) {
    return inRange(f, kFarmFactoryCount) ? kFactoryPictures[f][notOpened ? 1 : 0] : "";
}

FarmOrderUnit farmOrderUnitValue(int p) { return inRange(p, kFarmProductCount) ? kOrderUnits[p] : FarmOrderUnit{0, 0}; }
FarmBoosterPrice farmBoosterPrice(int row) {
    // A bad row number is priced as row 0, so the result is a real offer and not an empty one.
    return kBoosterPrices[inRange(row, kFarmBoosterPriceCount) ? row : 0];
}
// Returns a reference into the table, which lasts as long as the program. The vectors are built
// during static initialisation, so this must not be called from another source file's static
// initialiser. A bad row gives the first order.
const std::vector<std::int32_t>& farmStartOrder(int row) { return kStartOrders[inRange(row, 3) ? row : 0]; }

}  // namespace game
