// Where the storage, information popups, ruby market, boss-drop pass and stores join the merge screen and the game.
#include "game/app/popup_routing.h"
#include "game/merge/stores/merge_boss_pass.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/stores/merge_ruby_market_popup.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/stores/merge_storage.h"
#include "game/merge/stores/merge_storage_popup.h"
#include "game/merge/stores/merge_stores.h"

namespace game {
namespace {

// Gives the merge screen a creator for each popup name, adds the storage to the event resets and
// sends merge purchases to payMergeStorePurchase. popupOf() returns a function that builds a new
// popup at each call, so registering builds none.
template <class T>
MergePopupCreator popupOf() {
    return []() -> engine::RefPtr<engine::Node> { return Popup::create<T>(); };
}

// The comma operator runs these calls in order while the constant is initialised, and the final
// true is its value. The boss-drop pass is registered as "LayerMergeMissBoss", so it must be asked
// for by that name.
const bool kMergeShopLinks = (
    registerMergePopup("LayerMergeStorage", popupOf<MergeStoragePopup>()),
    registerMergePopup("LayerMergeRubyMarket", popupOf<MergeRubyMarketPopup>()),
    registerMergePopup("LayerMergeStore", popupOf<MergeStorePopup>()),
    registerMergePopup("LayerMergeStoreSeaside", popupOf<MergeSeasideStorePopup>()),
    registerMergePopup("LayerMergeMissBoss", popupOf<MergeBossPassPopup>()),
    registerMergeEventReset(kMergeResetStorage, "storage", resetStorage),
    registerPurchaseGroup(kPurchaseMerge, "merge stores", payMergeStorePurchase),
    true);

}  // namespace
}  // namespace game
