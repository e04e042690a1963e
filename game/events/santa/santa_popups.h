// The Santa screen's popups: run and bonus rewards, gift congratulation, help, not enough tickets,
// new board question and the delivered pack.
#pragma once
#include <vector>

#include "game/app/popup.h"
#include "game/events/santa/santa_state.h"

namespace game {

class SantaEventPanel;

// The run's reward (gold, a gift's item) or, opened with checkLevelReward, the third purchase's bonus.
// What it shows is granted when it is built; its flights only show it.
class SantaStageCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "SantaStageCongratsPopup"; }
    bool init();
    bool isBonus() const { return bonus_; }
    const std::vector<SantaReward>& rewards() const { return rewards_; }

private:
    friend class Popup;
    SantaStageCongratsPopup() = default;
    engine::Vec2 slotWorld(std::size_t i) const;
    void flyRewards();
    bool bonus_ = false;
    std::vector<SantaReward> rewards_;
    std::vector<engine::Node*> slots_;
};

class SantaFinalCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "SantaFinalCongratsPopup"; }
    bool init();
    void close() override;

private:
    friend class Popup;
    SantaFinalCongratsPopup() = default;
};

class SantaHelpPopup : public Popup {
public:
    const char* typeName() const override { return "SantaHelpPopup"; }
    bool init();

private:
    friend class Popup;
    SantaHelpPopup() = default;
};

class SantaNotEnoughTicketsPopup : public Popup {
public:
    const char* typeName() const override { return "SantaNotEnoughTicketsPopup"; }
    bool init();

private:
    friend class Popup;
    SantaNotEnoughTicketsPopup() = default;
    void onButton(int tag);
};

class SantaStartPopup : public Popup {
public:
    const char* typeName() const override { return "SantaStartPopup"; }
    bool init();

private:
    friend class Popup;
    SantaStartPopup() = default;
    void onButton(int tag);
};

// The delivered pack of a tier (already paid by the delivery): its claim flies it and moves the bar.
class SantaShopCompletePopup : public Popup {
public:
    const char* typeName() const override { return "SantaShopCompletePopup"; }
    bool init(int tier);

private:
    friend class Popup;
    SantaShopCompletePopup() = default;
    void claimSantaPack();
    int tier_ = 0;
    std::vector<engine::Node*> slots_;
};

// Pays one delivered pack of item 72 (goods and bar step stored as the counter goes down) and opens
// its popup on the scene.
void paySantaPackPurchase(engine::Node* scene);

}  // namespace game
