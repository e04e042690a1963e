// BaseGameScene.
#include "game/app/base_game_scene.h"

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "game/app/app_hooks.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/rewarded_video.h"
#include "game/app/shared_popups.h"

namespace game {

// Gives scenes their shared services: a rewarded video watcher, a coin store opened by
// notification, and a one-second tick that settles purchases and then offers the house ad. Popups
// are found by node name, which stops a second copy being added to the same parent. create returns
// null when init fails, and the reference pointer then frees the scene.
engine::RefPtr<BaseGameScene> BaseGameScene::create() {
    engine::RefPtr<BaseGameScene> s(new BaseGameScene());
    return s->init() ? s : nullptr;
}

bool BaseGameScene::init() {
    addChild(RewardedVideoWatcher::create());
    observe("show_coins_store", [this](engine::Ref*) { openCoinStore(); });
    schedule([this](float) { tickPurchases(); }, 1.0f, "purchase_check");
    return true;
}

void BaseGameScene::tickPurchases() {
    // During a fade the leaving scene would take the result popups with it: wait for the next tick.
    if (engine::Director::instance().isInTransition()) return;
    checkPurchases(this);
    showHouseAd(this);
}

bool showHouseAd(engine::Node* parent) {
    // If an ad is already open the pending flag stays set, so a new request waits until that ad is
    // gone.
    if (!parent || !houseAdPending.load() || parent->getChildByName(HouseAdPopup::kNodeName)) return false;
    // A registered factory comes first; the built-in popup is the fallback when it is absent or
    // returns null.
    auto ad = createHouseAdPopup();
    if (!ad) ad = Popup::create<HouseAdPopup>();
    if (!ad) return false;
    // Cleared after a popup exists, so a failed creation is tried again on a later call.
    houseAdPending = false;
    parent->addChild(ad.get(), 10, HouseAdPopup::kNodeName);
    return true;
}

void BaseGameScene::openCoinStore() {
    if (getChildByName("LayerStoreCoins")) return;
    auto store = createCoinStore();
    if (!store) {
        ENGINE_LOG_WARN("show_coins_store: no coin store registered");
        return;
    }
    addChild(store.get(), 1, "LayerStoreCoins");
}

}  // namespace game
