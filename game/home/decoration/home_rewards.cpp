// Reward pictures and the coin bonus of the home board, over the item inventory and the coin shower.
#include "game/home/decoration/home_rewards.h"

#include "engine/actions/actions.h"
#include "game/app/sound.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"

namespace game {

// Builds item icons for the board and shows coin bonuses. A HomeBonusCoins node keeps its amount
// while it waits on the board, then starts the coin shower on whatever parent the callback names
// and removes itself.
engine::RefPtr<engine::Node> homeItemIcon(int kind, int amount, int yOffset) {
    return getItemIconNode(kind, amount, static_cast<float>(yOffset), false);
}

engine::RefPtr<HomeBonusCoins> HomeBonusCoins::create(int amount, int yOffset) {
    engine::RefPtr<HomeBonusCoins> coins(new HomeBonusCoins(amount));
    // Without a picture the node stays empty, but its delay and shower still work.
    if (auto icon = homeItemIcon(11, amount, yOffset)) coins->addChild(icon);
    return coins;
}

HomeBonusCoins::~HomeBonusCoins() = default;

void HomeBonusCoins::startAfter(float seconds, std::function<engine::Node*()> flightParent, engine::Vec2 from,
                                engine::Vec2 to) {
    using namespace engine;
    // The action runs on this node, so the captured this lasts as long as the action does.
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create([this, flightParent, from, to] {
                                   playSoundEffect("thusactually");
                                   // An empty callback or a null parent skips the shower, though
                                   // the sound has already played.
                                   if (Node* parent = flightParent ? flightParent() : nullptr)
                                       showCoinsShownFlight(parent, from, to, amount_);
                               }),
                               RemoveSelf::create()));
}

}  // namespace game
