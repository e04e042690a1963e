// Show-only reward flights of the home popups.
#include "game/home/decoration/home_reward_flights.h"

#include "engine/actions/actions.h"
#include "game/app/sound.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Hangs an item's icon on the parent, hidden until the delay ends, then moves it to the counter in
// 0.6 seconds and removes it; nothing is stored, and without a parent or a picture nothing is
// shown.
void flyPaidIcon(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay) {
    if (!parent) return;
    auto icon = getItemIconNode(kind, count, 18, true);
    if (!icon) return;
    icon->setPosition(parent->convertToNodeSpace(from));
    icon->setVisible(false);
    parent->addChild(icon, 20);
    // Converted like the start point, because the icon moves in its parent's space.
    const engine::Vec2 to = parent->convertToNodeSpace({60, 610});
    icon->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::CallFunc::create([kind] {
                                                 if (kind != kItemCoins && kind != 21) playSoundEffect("thusactually");
                                             }),
                                             engine::MoveTo::create(0.6f, to), engine::RemoveSelf::create()));
}

}  // namespace game
