// The run mini-game's popups: the track restart, the ticket shop, the pack delivery and the help.
#pragma once
#include "game/app/popup.h"

namespace game {

// After the eighth stage: either button starts the track again and refreshes the panel.
class RunMiniGameRewardPopup : public Popup {
public:
    bool init();
    const char* typeName() const override { return "RunMiniGameRewardPopup"; }
    void close() override;

private:
    bool restarted_ = false;
};

// The ticket shop: three packs, each storing this event as the target before its request.
class RunMiniGameStagePopup : public Popup {
public:
    bool init();
    const char* typeName() const override { return "RunMiniGameStagePopup"; }
};

// Shows a delivered pack (already stored): item, coins and tickets.
class RunMiniGamePurchasePopup : public Popup {
public:
    bool init();
    const char* typeName() const override { return "RunMiniGamePurchasePopup"; }
    void setRunMiniGamePurchaseCounts(int itemCount, int coins, int tickets);
    void showRunMiniGamePurchaseItems(int itemKind, int coinKind, int ticketKind);
    int shownKind(int slot) const { return slot >= 0 && slot < 3 ? kinds_[slot] : -1; }

private:
    int counts_[3] = {0, 0, 0};
    int kinds_[3] = {-1, -1, -1};
};

class RunMiniGameHelpPopup : public Popup {
public:
    bool init();
    const char* typeName() const override { return "RunMiniGameHelpPopup"; }
};

}  // namespace game
