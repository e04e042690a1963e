// Reward pictures and the coin bonus of the home board, over the item inventory and the coin shower.
#pragma once
#include <functional>

#include "engine/nodes/node.h"

namespace game {

// The item's icon node (kind -1: an empty node), or null for kinds without a picture.
engine::RefPtr<engine::Node> homeItemIcon(int kind, int amount, int yOffset);
// The coin shower from `from` to `to` in parent, crediting amount coins as they arrive.
void homeFlyCoins(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);

// A coin bonus waiting on the board: after its delay the coin shower flies and credits the coins.
// Removed before that (the board closed), it credits them at once: the bonus is never lost.
class HomeBonusCoins : public engine::Node {
public:
    static engine::RefPtr<HomeBonusCoins> create(int amount, int yOffset);
    ~HomeBonusCoins() override;
    // flightParent is asked when the delay ends (the board's parent then), so nothing dangles.
    void startAfter(float seconds, std::function<engine::Node*()> flightParent, engine::Vec2 from, engine::Vec2 to);
    void onExit() override;
    int amount() const { return amount_; }
    bool paid() const { return paid_; }

private:
    explicit HomeBonusCoins(int amount) : amount_(amount) {}
    void payNow();
    int amount_;
    bool paid_ = false;
};

}  // namespace game
