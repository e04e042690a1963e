// Farm record "farm_config" and its rules: level, experience, cash, barn, factories, orders.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

using FarmFactoryType = int;  // 0..7
using FarmProductType = int;  // 0..23; factory f makes 3f..3f+2

constexpr int kFarmFactoryCount = 8;
constexpr int kFarmProductCount = 24;
constexpr int kFarmOrderCount = 3;
constexpr int kFarmQueueSlots = 5;
constexpr int kFarmStorageSlots = 6;
constexpr int kFarmOrderLength = 15;
constexpr int kFarmNpcCount = 15;
constexpr int kFarmConfigLength = 248;

// Slots of the record; per-factory, barn, order and unlock slots are offsets from the bases.
enum EFarmConfig : int {
    kFarmLevel = 0,
    kFarmExp = 1,
    kFarmCash = 2,
    kFarmBarnLevel = 3,
    kFarmFactoryBase = 4,      // + 18f: opened; +1..5 queue; +6 start time; +7..12 storage; +13 capacity
    kFarmFactoryStride = 18,
    kFarmBarnBase = 149,       // + p
    kFarmOrderBase = 174,      // + 15o
    kFarmNpcBase = 220,        // + o
    kFarmUnlockBase = 223,     // + p
};

// Reward kinds an order pays.
constexpr int kFarmRewardExp = 67;
constexpr int kFarmRewardCash = 68;
constexpr int kFarmRewardCoins = 11;

// ---- record and slots ----
void loadFarmConfig();
void saveFarmConfig();
std::int32_t farmConfigValue(int slot);
void setFarmConfigValue(int slot, std::int32_t value);  // saves only on change
void addFarmConfigValue(int slot, std::int32_t delta);  // always saves
int farmLevel();
int farmExp();
int farmCash();
int farmBarnLevel();
// Slot 2 += n (no floor), saves, posts "farm_cash_change".
void addFarmCash(int n);
// Slot 1 += n; past the level's need raises the level by one (level-up popup first); posts
// "farm_exp_change".
void addFarmExp(int n);
// First entry: runs while product 0 is not unlocked.
void initFarmData();

// The level-up popup's flag: set when addFarmExp opens it, cleared by its button.
bool isFarmLevelUp();
void setFarmLevelUp(bool on);
// Called by addFarmExp before the level is raised; the level-up popup registers itself here.
// Returns the handler it replaces.
std::function<void()> setFarmLevelUpHandler(std::function<void()> handler);

// ---- factories ----
bool farmFactoryLinked(FarmFactoryType f);
void setFarmFactoryOpened(FarmFactoryType f);
int farmFactoryProductAt(FarmFactoryType f, int i);
void setFarmFactoryProduct(FarmFactoryType f, int i, int product);
std::int32_t farmFactoryStartTime(FarmFactoryType f);
void startFarmFactory(FarmFactoryType f, std::int32_t time);
int farmQueueCapacity(FarmFactoryType f);  // 2..5; a stored value <= 1 is raised to 2 and saved
void setFarmQueueCapacity(FarmFactoryType f, int capacity);
int farmFreeQueueSlot(FarmFactoryType f);  // -1 when every usable slot is filled
void advanceFarmFactory(FarmFactoryType f);
int farmFactoryStorageSlot(FarmFactoryType f, int i);
void setFarmFactoryTop(FarmFactoryType f, int i, int product);
int farmFreeStorageSlot(FarmFactoryType f);
bool isFarmStorageFull(FarmFactoryType f);
bool isFarmStorageEmpty(FarmFactoryType f);
int farmStoredCount(FarmFactoryType f);
bool farmFactoryBusy(FarmFactoryType f);
// Settles finished production of every opened factory against the game clock.
void checkFarmOnStart();

// ---- a factory's actions (the factory panel's rules) ----
enum class FarmAction { Done, NoCash, QueueFull, Locked, BarnFull, Nothing };
// Cash to finish queue slot 0 now: at least 1, at most the product's cost; 0 when the queue is empty.
int farmFinishNowPrice(FarmFactoryType f);
// Pays the price and finishes queue slot 0 at once.
FarmAction farmFinishNow(FarmFactoryType f);
// Queue slot 0 into the first free storage slot, the queue compacted and restarted (or idle).
// Nothing happens while storage is full, so no product is lost.
void farmFinishFront(FarmFactoryType f);
// Lock k (2..4) buys capacity k + 1; a lock below the current capacity buys nothing.
FarmAction farmBuyQueueSlot(FarmFactoryType f, int lock);
// Pays and queues an unlocked product; production starts when it lands in slot 0.
FarmAction farmQueueProduct(FarmFactoryType f, FarmProductType product);
// Moves storage slot s into the barn unless the barn is full; an idle head then starts.
FarmAction farmCollectStorage(FarmFactoryType f, int s);
// The clock's step of one factory: an idle head with room starts; a due head goes into storage
// (farmFinishFront). False when nothing finished.
bool advanceFarmFactoryByClock(FarmFactoryType f);
// A head left idle (start below 1) while storage was full starts now once storage has room, so it
// takes its full time instead of finishing at once from 0.
void resumeIdleFarmFactory(FarmFactoryType f);

// ---- products, barn, orders ----
bool isFarmProductUnlocked(FarmProductType p);
// Whether it was already unlocked; unlocks it when not.
bool unlockFarmProduct(FarmProductType p);
int farmBarnItemCount(FarmProductType p);
void addFarmBarnItem(FarmProductType p, int delta);
int farmBarnTotal();
std::vector<std::int32_t> farmOrder(int o);  // 15 integers; empty outside 0..2
void saveFarmOrder(int o, const std::vector<std::int32_t>& row);
int farmOrderNpc(int o);  // 0..14 (a damaged value reads 0)
void setFarmOrderNpc(int o, int npc);
// A new random order row (tables and draws in farm_tables.cpp).
std::vector<std::int32_t> makeFarmOrder();
// The product an order line asks for; 0 when no factory is opened.
int pickFarmOrderProduct();

// ---- order rows (farm_orders_state.cpp) ----
struct FarmOrderLine {
    int product = 0, count = 0;
};
struct FarmOrderReward {
    int item = 0, amount = 0;
};
struct FarmOrderView {
    std::vector<FarmOrderLine> lines;      // 0..3
    std::vector<FarmOrderReward> rewards;  // 2..3
};
// Order o read from its 15 slots; n kept to 0..3 and k to 2..3 so that reads stay in the row.
FarmOrderView readFarmOrder(int o);
// Every line covered by the barn (an order with no lines counts as covered).
bool isFarmOrderReady(int o);
bool canDeliverAnyFarmOrder();
// Takes the order's products out of the barn when it is ready now; counts never go below 0.
bool takeFarmOrderProducts(int o);
// A new customer (drawn until it differs from the current one) and a new random order.
void replaceFarmOrderRecord(int o);

// ---- balance tables (farm_tables.cpp) ----
int farmProduceSeconds(int p);  // 150 outside 0..23
int farmProduceCost(int p);     // 300 outside 0..23
int farmUpgradeExp(int level);
std::array<int, 3> farmLevelReward(int level);  // [coins, cash, product or -1]
int farmBarnCapacity(int index);
int farmBarnUpgradeCost(int level);
int farmFactoryExtendCost(FarmFactoryType f, int capacity);  // 0 outside the table
std::string farmProductPicture(int p);                      // "" outside 0..23
std::string farmNpcPicture(int index);                      // customer 0 outside 0..14
std::string farmFactoryPicture(FarmFactoryType f, bool notOpened);  // "" outside 0..7

struct FarmOrderUnit {
    int exp;
    int coins;
};
FarmOrderUnit farmOrderUnitValue(int p);  // {0, 0} outside 0..23
struct FarmBoosterPrice {
    int kind, count, price;
};
constexpr int kFarmBoosterPriceCount = 14;
FarmBoosterPrice farmBoosterPrice(int row);  // row kept to 0..13
// Rows 0..2 of the scripted orders: the first orders of a new farm.
const std::vector<std::int32_t>& farmStartOrder(int row);
constexpr std::array<int, 8> kFarmInitUnlockProducts{0, 3, 6, 9, 12, 15, 18, 21};

}  // namespace game
