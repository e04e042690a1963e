// The merge stores (theme 0 "LayerMergeStoreSeaside", "LayerMergeStore"), their discount window and the paid packs.
#pragma once

#include <cstdint>

#include "game/app/popup.h"

namespace engine {
class Scene;
}

namespace game {

constexpr int kMergeStoreChestPrice = 4000;

// Seconds of discount left, storing a new 24-hour window when none runs or the last one is a day old.
std::int64_t mergeStoreDiscountSecondsLeft();
// 4000 coins for one kind-0 chest, stored in the same step; false when short.
bool buyMergeStoreChest();
// The product items of the merge stores: 23 to 25 (chests and coins), 97 to 99 (rubies).
bool isMergeStoreItem(int item);
// Pays the first pending merge store purchase and opens its completion popup on the scene.
void payMergeStorePurchase(engine::Scene* scene);

engine::RefPtr<engine::Node> createMergeStorePopup();
engine::RefPtr<engine::Node> createMergeSeasideStorePopup();

class MergeStoreBase : public Popup {
public:
    void refreshStore();
    void storeTick();

protected:
    bool initStore(int poolEntry, int openTo, bool rubies);
    void onTouch(int tag);
    virtual void showTip(int tag) = 0;
    void buyChest();
    void request(int tag, int purchaseRequest);
    bool rubies_ = false;
};

class MergeSeasideStorePopup : public MergeStoreBase {
public:
    const char* typeName() const override { return "MergeSeasideStorePopup"; }
    bool init() { return initStore(0, 65, false); }

private:
    void showTip(int tag) override;
};

class MergeStorePopup : public MergeStoreBase {
public:
    const char* typeName() const override { return "MergeStorePopup"; }
    bool init() { return initStore(1, 43, true); }

private:
    void showTip(int tag) override;
};

// Shown after a delivered pack; they grant nothing themselves.
class MergeStageCompletePopup : public Popup {
public:
    static int& type();  // 1 small pack, 2 large
    const char* typeName() const override { return "MergeStageCompletePopup"; }
    bool init();
};

class MergeRubyRewardPopup : public Popup {
public:
    const char* typeName() const override { return "MergeRubyRewardPopup"; }
    bool init();
    void setRubyRewardCount(int n);
    int shownCount() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace game
