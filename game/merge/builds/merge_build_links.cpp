// Where the orders, build version 1 and the collection join the merge board, its screen and the event reset.
#include "game/merge/board/merge_board_links.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/collection/merge_collection_popup.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/orders/merge_order_popup.h"
#include "game/merge/orders/merge_orders.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"

namespace game {
namespace {

// Plugs the build, order and collection code into the board's callbacks, the popup registry and
// the event reset, so the board need not call them directly. The work is done by initialising one
// constant at program start. From then on the board calls through its links and popups are created
// by name.
template <class T>
MergePopupCreator popupOf() {
    return []() -> engine::RefPtr<engine::Node> { return Popup::create<T>(); };
}

bool linkBoard() {
    auto& links = mergeBoardLinks();
    links.markCollectionFound = [](MergeItemData item) { setItemUnlocked(item.kind, item.level, true); };
    links.clearBuildLists = clearReadyBuildItems;
    links.refreshBuildMarks = rescanReadyBuildItems;
    links.markBuildItemPresent = [](MergeItemData item) { addReadyBuildItem(item.kind, item.level); };
    // Season 1 accepts items that can be built now or serve as an upgrade ingredient; other
    // seasons check the open slots of the current build.
    links.isOpenBuildSlot = [](MergeItemData item) {
        if (mergeSeason() == 1) return isBuildableNow(item.kind, item.level) || isUpgradeIngredientNow(item.kind, item.level);
        return isOpenBuildSlot(item.kind, item.level);
    };
    links.showOrderItems = [] { countMergeOrderItems(); };
    return true;
}

// The comma operator runs these calls left to right, and the last true is the stored value. Popup
// types are registered as creators, so none is built until it is opened.
const bool kMergeBuildLinks = (
    linkBoard(),
    registerMergePopup("LayerMergeOrder", popupOf<MergeOrderPopup>()),
    registerMergePopup("LayerMergeBuild", popupOf<MergeBuildPopup>()),
    registerMergePopup("LayerMergeSet", popupOf<MergeCollectionPopup>()),
    registerMergeEventReset(kMergeResetBuildV1, "build 1", resetBuilds),
    registerMergeEventReset(kMergeResetOrders, "orders", resetMergeOrders),
    registerMergeEventReset(kMergeResetCollection, "collection", resetCollection),
    true);

}  // namespace
}  // namespace game
