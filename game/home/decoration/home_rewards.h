// Reward pictures and the coin bonus of the home board, over the item inventory and the coin shower.
#pragma once
#include <functional>

#include "engine/nodes/node.h"

namespace game {

// The item's icon node (kind -1: an empty node), or null for kinds without a picture.
engine::RefPtr<engine::Node> homeItemIcon(int kind, int amount, int yOffset);
// A coin bonus already paid with its block's opening, waiting on the board: after its delay the
// coin shower only shows it; removed before that (the board closed), it shows nothing.
class HomeBonusCoins : public engine::Node {
public:
    static engine::RefPtr<HomeBonusCoins> create(int amount, int yOffset);
    ~HomeBonusCoins() override;
    // flightParent is asked when the delay ends (the board's parent then), so nothing dangles.
    void startAfter(float seconds, std::function<engine::Node*()> flightParent, engine::Vec2 from, engine::Vec2 to);
    int amount() const { return amount_; }

private:
    explicit HomeBonusCoins(int amount) : amount_(amount) {}
    int amount_;
};

}  // namespace game
