// Delayed reward flights of the home popups.
#include "game/home/decoration/home_reward_flights.h"

#include "engine/actions/actions.h"
#include "game/app/sound.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {

engine::RefPtr<HomeRewardFlight> HomeRewardFlight::start(engine::Node* holder, const Spec& spec,
                                                         std::function<engine::Node*()> flightParent) {
    engine::RefPtr<HomeRewardFlight> f(new HomeRewardFlight(spec));
    if (spec.kind < 0 || spec.count <= 0) {
        f->done_ = true;  // nothing to pay
        return f;
    }
    if (!holder) {
        f->fly(flightParent ? flightParent() : nullptr);
        return f;
    }
    holder->addChild(f);
    HomeRewardFlight* self = f.get();
    f->runAction(engine::Sequence::create(engine::DelayTime::create(spec.delay),
                                          engine::CallFunc::create([self, flightParent] {
                                              self->fly(flightParent ? flightParent() : nullptr);
                                          }),
                                          engine::RemoveSelf::create()));
    return f;
}

void HomeRewardFlight::fly(engine::Node* parent) {
    if (done_) return;
    done_ = true;
    if (!parent) {
        if (spec_.style == Style::Coins) {
            addCoins(spec_.count);
        } else {
            addItemCount(spec_.kind, spec_.count);
        }
        return;
    }
    if (spec_.style == Style::Coins) {
        showCoinsFlyEffect(parent, spec_.from, spec_.to, spec_.count);
        return;
    }
    showItemDescriptionEffect(spec_.kind, parent, spec_.from, spec_.to, spec_.count, spec_.scale, false);
    if (spec_.sound) playSoundEffect("thusactually");
}

// Cut short (its popup removed before the delay ended): paid here, once.
void HomeRewardFlight::onExit() {
    if (!done_) fly(nullptr);
    Node::onExit();
}

void flyPaidIcon(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay) {
    if (!parent) return;
    auto icon = getItemIconNode(kind, count, 18, true);
    if (!icon) return;
    icon->setPosition(parent->convertToNodeSpace(from));
    icon->setVisible(false);
    parent->addChild(icon, 20);
    const engine::Vec2 to = parent->convertToNodeSpace({60, 610});
    icon->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::CallFunc::create([kind] {
                                                 if (kind != kItemCoins && kind != 21) playSoundEffect("thusactually");
                                             }),
                                             engine::MoveTo::create(0.6f, to), engine::RemoveSelf::create()));
}

}  // namespace game
