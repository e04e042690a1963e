// Farm order rows: reading them in range, readiness against the barn, taking products, replacing.
#include <algorithm>

#include "engine/platform/random.h"
#include "game/farm/farm_state.h"

namespace game {

// Turns a stored order row into product lines and rewards, the view that the readiness check and
// the taking of products work from. takeFarmOrderProducts checks the whole order before it touches
// the barn, so an order that is not ready loses nothing. replaceFarmOrderRecord then stores the
// next customer and order.
FarmOrderView readFarmOrder(int o) {
    FarmOrderView view;
    const std::vector<std::int32_t> row = farmOrder(o);
    if (row.size() < static_cast<std::size_t>(kFarmOrderLength)) return view;
    // A damaged count would read past the row into the next order's slots.
    const int n = std::clamp<int>(row[0], 0, 3);
    for (int i = 0; i < n; ++i) view.lines.push_back({row[1 + 2 * i], row[2 + 2 * i]});
    // The reward count follows the lines, so its place moves with n: for n = 2 it is row[5] and
    // the rewards start at row[6]. The largest case, 3 and 3, reads up to row[13].
    const int k = std::clamp<int>(row[2 * n + 1], 2, 3);
    for (int i = 0; i < k; ++i) view.rewards.push_back({row[2 * n + 2 + 2 * i], row[2 * n + 3 + 2 * i]});
    return view;
}

bool isFarmOrderReady(int o) {
    if (o < 0 || o >= kFarmOrderCount) return false;
    const FarmOrderView view = readFarmOrder(o);
    return std::all_of(view.lines.begin(), view.lines.end(),
                       [](const FarmOrderLine& l) { return farmBarnItemCount(l.product) >= l.count; });
}

bool canDeliverAnyFarmOrder() {
    for (int o = 0; o < kFarmOrderCount; ++o)
        if (isFarmOrderReady(o)) return true;
    return false;
}

bool takeFarmOrderProducts(int o) {
    if (!isFarmOrderReady(o)) return false;
    for (const FarmOrderLine& l : readFarmOrder(o).lines) {
        const int have = farmBarnItemCount(l.product);
        addFarmBarnItem(l.product, -std::clamp(l.count, 0, std::max(have, 0)));
    }
    return true;
}

void replaceFarmOrderRecord(int o) {
    if (o < 0 || o >= kFarmOrderCount) return;
    const int current = farmOrderNpc(o);
    // Drawn again until it differs from the current customer, so kFarmNpcCount must be above 1 for
    // the loop to end.
    int npc = static_cast<int>(engine::Random::next() % kFarmNpcCount);
    while (npc == current) npc = static_cast<int>(engine::Random::next() % kFarmNpcCount);
    setFarmOrderNpc(o, npc);
    saveFarmOrder(o, makeFarmOrder());
}

}  // namespace game
