// Reward fly effects: the coin shower and the item flights, each granting what it carries once.
#pragma once
#include <functional>

#include "engine/base/math.h"
#include "engine/nodes/node.h"

namespace game {

// A grant carried by a flying node: fired on arrival, or at once when the node leaves the tree
// before arriving (its popup closed first), so a reward in flight is never lost nor paid twice.
class PendingGrant : public engine::Node {
public:
    static engine::RefPtr<PendingGrant> create(std::function<void()> grant);
    void fire();
    bool fired() const { return !grant_; }
    void onExit() override;
    ~PendingGrant() override;
    const char* typeName() const override { return "PendingGrant"; }

private:
    std::function<void()> grant_;
};

constexpr int kCoinShowerCoins = 12;
constexpr float kCoinShowerFlight = 1.5f;

// Twelve coins fly from..to; each arriving coin credits amount / 12, a timer the rest.
void showCoinsFlyEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);
// One item icon flies from..to and grants (kind, amount) with addItemCount on arrival.
void showItemAddEffect(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, float scale,
                       bool useBitmapFont, bool curveLeft);
void showItemDescriptionEffect(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount,
                               float scale, bool useBitmapFont);

// Show-only flights: the grant is already stored (with the record change that earned it), so the
// icons only travel and nothing is credited on arrival or when they are cut short.
void showCoinsShownFlight(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);
void showItemShownFlight(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, float scale,
                         bool useBitmapFont);
// A stored grant's flight: coins as the coin shower to coinsTo, other items as one icon to itemsTo
// after `delay` (scale 0.5).
void showGrantedFlight(int kind, int amount, engine::Node* parent, engine::Vec2 from, engine::Vec2 coinsTo,
                       engine::Vec2 itemsTo, float delay);

}  // namespace game
