// Where the merge welcome, the pink chest, the reward item and the build overview join the merge screen.
#include "game/app/string_pool.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/board/merge_side_widgets.h"

namespace game {
namespace {

const bool kMergeRewardLinks = (
    registerMergePopup(kMergeOverviewName, []() -> engine::RefPtr<engine::Node> { return Popup::create<MergeBuildOverviewPopup>(); }),
    // Shown only while the chest is owed: a step run again after a relaunch finds it paid.
    registerMergePopup(kMergePinkChestName, []() -> engine::RefPtr<engine::Node> {
        if (!mergePinkChestOwed()) return nullptr;
        return Popup::create<MergePinkChestRewardPopup>();
    }),
    // Only an owed reward has something to show.
    registerMergePopup(kMergeRewardItemName, []() -> engine::RefPtr<engine::Node> {
        const OwedRewardItem owed = owedMergeRewardItem();
        if (owed.kind < 0) return nullptr;
        auto popup = Popup::create<MergeRewardItemPopup>();
        if (popup) popup->setMergeRewardItem(owed.kind, owed.count);
        return popup;
    }),
    // Theme 1: the version-2 build popup in the overview's parent takes build b and centres on it.
    (setOverviewVersion2Jump([](engine::Node* parent, int build) {
         auto* map = dynamic_cast<MergeBuildV2Popup*>(parent ? parent->getChildByName(poolString(kPoolMergeBuildV2Name)) : nullptr);
         if (!map) return false;
         setSelectedBuildIndex(build);
         map->centerMapOnIsland(build);
         return true;
     }),
     true),
    true);

}  // namespace
}  // namespace game
