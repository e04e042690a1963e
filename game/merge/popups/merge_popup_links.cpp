// Where the island reward, help pages, waiting items and chests, welcome back and the daily chest's video join the game.
#include "game/app/app_hooks.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/popups/merge_small_popups.h"
#include "game/merge/items/merge_state.h"

namespace game {
namespace {

template <class T>
MergePopupCreator popupOf() {
    return []() -> engine::RefPtr<engine::Node> { return Popup::create<T>(); };
}

const bool kMergePopupLinks = (
    registerMergePopup("LayerMergeIslandReward", popupOf<MergeIslandRewardPopup>()),
    registerMergePopup("LayerMergeHelp", popupOf<MergeHelpPopup>()),
    registerMergePopup("LayerMergeBuildHelp", popupOf<MergeBuildHelpPopup>()),
    registerMergePopup("LayerMergeBuildV2Help", popupOf<MergeBuildHelpPopup>()),
    registerMergePopup("LayerMergePlateAddChest", popupOf<MergePlateAddChestPopup>()),
    registerMergePopup("LayerMergePlateAddItem", popupOf<MergePlateAddItemPopup>()),
    registerMergePopup("LayerMergeWelcomeBack", popupOf<MergeWelcomeBackPopup>()),
    registerMergePopup("LayerMergeDailyChest", popupOf<MergeDailyChestPopup>()),
    // The watched video of the daily chest: one kind-0 chest and one more of today's chests.
    registerVideoReward(kMergeDailyChestVideo, "merge daily chest", [](HomeScene&) {
        changeMergeChestCount(1, 0);
        setMergeConfig(kMergeDailyChestCountSlot, getMergeConfig(kMergeDailyChestCountSlot) + 1);
    }),
    true);

}  // namespace
}  // namespace game
