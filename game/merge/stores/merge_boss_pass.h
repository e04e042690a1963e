// The boss-drop pass: 25 tiers by boss drops, two claimable reward rows, its popup and help popup.
#pragma once

#include <vector>

#include "game/app/popup.h"

namespace game {

constexpr int kBossPassTiers = 25;
constexpr int kBossPassFreeIndexSlot = 121;
constexpr int kBossPassSecondIndexSlot = 122;

struct BossPassReward {
    int item = -1;  // -1: none
    int count = 0;
};
struct BossPassTier {
    int drops;
    BossPassReward free, second;
};
const BossPassTier& bossPassTier(int i);  // 0..24, kept in range
int bossPassTiersReached(int drops);
int bossPassTiersReached();
// The stored claim indices, kept to 0..25.
int bossPassFreeIndex();
int bossPassSecondIndex();
bool bossPassClaimable();
// Stores both indices and grants every new reward in one step; what was granted, in tier order.
std::vector<BossPassReward> claimBossPass();

class MergeBossPassPopup : public Popup {
public:
    const char* typeName() const override { return "MergeBossPassPopup"; }
    bool init();
    void refreshBossPass();
    engine::Node* tierNode(int i) const;
    engine::Node* marker() const;

private:
    void claim();
};

class MergeBossPassHelpPopup : public Popup {
public:
    const char* typeName() const override { return "MergeBossPassHelpPopup"; }
    bool init();
};

}  // namespace game
