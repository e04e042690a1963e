// What the merge board hands the item grants and the guide.
#include "game/merge/items/merge_items.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

constexpr int kIntroGuideSlot = 57;

// Board items given as rewards (the pass's wild chests 35 to 37 too) go to the board's queue, one by one.
bool registerMergeItems() {
    for (int kind : {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 49, 50, 51}) {
        registerItemOwner(kind, {"merge board item", [kind](int n) {
                                     const MergeItemData item = mergeItemFromGameItem(kind);
                                     for (int i = 0; i < n; ++i) queueMergeItemToAdd(item.kind, item.level);
                                 }});
    }
    return true;
}

const bool kMergeLinks =
    (registerMergeItems(), registerItemOwner(45, {"merge chest 0", [](int n) { grantMergeChests(n, 0); }}),
     registerItemOwner(46, {"merge chest 1", [](int n) { grantMergeChests(n, 1); }}),
     registerItemOwner(47, {"merge chest 2", [](int n) { grantMergeChests(n, 2); }}),
     registerItemOwner(48, {"merge rubies", addMergeRubies}),
     registerGuideFamily(GuideFamily::MergeIntro, {"merge intro", [] { return getMergeConfig(kIntroGuideSlot); },
                                                   [](int v) { setMergeConfig(kIntroGuideSlot, v); }}),
     true);

}  // namespace
}  // namespace game
