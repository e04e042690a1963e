// BaseGameScene: what every scene shares (video watcher, coin store, purchase check, house ad).
#pragma once
#include "engine/nodes/scene.h"

namespace game {

class BaseGameScene : public engine::Scene {
public:
    static engine::RefPtr<BaseGameScene> create();
    virtual bool init();
    const char* typeName() const override { return "BaseGameScene"; }

    // The 1.0 s tick: pays pending purchases, then shows the house ad once when allowed.
    void tickPurchases();
    // "show_coins_store": adds the coin store as "LayerStoreCoins" at z-order 1 (once).
    void openCoinStore();

protected:
    BaseGameScene() = default;
};

// When houseAdPending is set: clears it and adds the house ad to parent (once); the base scene's
// tick and the level's retry popup call it. True when it showed.
bool showHouseAd(engine::Node* parent);

}  // namespace game
