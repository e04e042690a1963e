// The panda home's paid pack: its delivery and the pack-bought popup.
#pragma once
#include "game/app/popup.h"

namespace engine {
class Scene;
}

namespace game {

// Pays one pending purchase of the pack (item 61): lowers the counter, marks slot 3 and stores the
// pack's goods in that step, then refreshes the panel and shows the pack-bought popup on scene.
// False when nothing was pending.
bool payPandaHomePurchase(engine::Scene* scene);

// Shows and flies what the delivery already stored; its claim pays nothing more.
class PandaHomePackBoughtPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomePackBoughtPopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomePackBoughtPopup() = default;
    void claim();
    engine::Node* content_ = nullptr;
    engine::Node* button_ = nullptr;
};

class PandaHomeShopPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeShopPopup"; }
    bool init();
    void refreshPandaHomeShop();
    void reopenPandaHomeShop();

private:
    friend class Popup;
    PandaHomeShopPopup() = default;
    void onButton(int tag);
    void shakeLock(int pack);
    void claimFreePack(int pack);
    void refreshOthers();
    struct Pack {
        engine::Node* panel = nullptr;
        engine::Node* button = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* pending = nullptr;
        engine::Node* done = nullptr;
        bool shaking = false;
    };
    Pack packs_[3];
    engine::Node* closeButton_ = nullptr;
};

// Adds the shop to parent under pool entry 3372, once; null when one is open.
PandaHomeShopPopup* openPandaHomeShopOn(engine::Node* parent);

}  // namespace game
