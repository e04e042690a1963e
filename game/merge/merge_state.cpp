// Merge record "merge_config", rubies, chest counts and the queue of items for the board.
#include "game/merge/merge_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Merge progress is kept in two places: numbered slots, rubies among them, go through one shared
// packed record, while chest counts and the item queue are read from and written back to Settings
// on each call. Ruby changes also post a notification so displays can follow; the other setters
// here post none.
PackedRecord& record() {
    static PackedRecord r("merge_config", 125);
    return r;
}

struct ItemRow {
    int gameItem;
    MergeItemData item;
};
// Game items 35 to 37 become kinds 23 to 25 at level 4, the same mapping as the order delivery's
// rewardItem - 12, so change both together.
constexpr ItemRow kItems[] = {{35, {23, 4}}, {36, {24, 4}}, {37, {25, 4}}, {38, {26, 1}}, {39, {26, 2}},
                              {40, {26, 3}}, {41, {26, 4}}, {42, {28, 1}}, {43, {28, 2}}, {44, {28, 3}},
                              {49, {27, 1}}, {50, {27, 2}}, {51, {27, 3}}};
}  // namespace

int getMergeConfig(int slot) { return record().get(slot); }
void setMergeConfig(int slot, int value) { record().set(slot, value); }
int mergeRubyCount() { return record().get(kMergeRubySlot); }

void addMergeRubies(int n) {
    record().addFloored(kMergeRubySlot, n);
    engine::Notifications::instance().post("ruby_count_change");
}

int mergeChestCount(int chestKind) {
    return engine::Settings::instance().getInt("merge_chest_count" + std::to_string(chestKind), 0);
}

void changeMergeChestCount(int n, int chestKind) {
    // Summed in 64 bits so a large n can't overflow before the clamp; 3 chests and n = -5 give -2,
    // stored as 0.
    const long long sum = static_cast<long long>(mergeChestCount(chestKind)) + n;
    engine::Settings::instance().setInt("merge_chest_count" + std::to_string(chestKind),
                                        static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

MergeItemData mergeItemFromGameItem(int gameItem) {
    for (const auto& row : kItems) {
        if (row.gameItem == gameItem) return row.item;
    }
    return {};
}

std::vector<MergeItemData> pendingMergeItems() {
    const auto values = PackedRecord::parse(engine::Settings::instance().getString("merge_add_items"));
    std::vector<MergeItemData> items;
    // Reads whole pairs; a lone last value is dropped, and the next queueing writes the record
    // back without it.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) items.push_back({values[i], values[i + 1]});
    return items;
}

void queueMergeItemToAdd(int kind, int level) {
    std::vector<std::int32_t> flat;
    for (const auto& item : pendingMergeItems()) {
        flat.push_back(item.kind);
        flat.push_back(item.level);
    }
    flat.push_back(kind);
    flat.push_back(level);
    engine::Settings::instance().setString("merge_add_items", PackedRecord::format(flat));
}

}  // namespace game
