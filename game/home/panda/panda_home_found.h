// The panda home's item-found popup (coin count-up, sometimes doubled) and the collection album.
#pragma once
#include "game/app/popup.h"
#include "game/home/decoration/home_board_state.h"

namespace game {

class PandaHomeItemFoundPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeItemFoundPopup"; }
    bool init();
    const HomeCollectReward& reward() const { return reward_; }
    void rollFoundCoinLabel(int from);

private:
    friend class Popup;
    PandaHomeItemFoundPopup() = default;
    void tick(int from);
    void showDoubleBadge();
    void claim();
    engine::Node* content_ = nullptr;
    engine::Node* label_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* button_ = nullptr;
    HomeCollectReward reward_;
    bool doubled_ = false;
};

class PandaHomeCollectionPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeCollectionPopup"; }
    bool init();
    void close() override;  // closePandaHomeCollection
    bool phaseChanged() const { return phaseChanged_; }

private:
    friend class Popup;
    PandaHomeCollectionPopup() = default;
    engine::Node* slot(int g) const;
    void showSlotEffects(int g);
    void recordFoundItem();
    void arrive(int u);
    engine::Node* content_ = nullptr;
    engine::Node* album_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    bool phaseChanged_ = false;
    bool leaving_ = false;
};

// Adds the album to parent under pool entry 3374, once; null when one is open.
PandaHomeCollectionPopup* openPandaHomeCollection(engine::Node* parent);
void closePandaHomeCollection(engine::Node* parent);  // closes an open album on parent

}  // namespace game
