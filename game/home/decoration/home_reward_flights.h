// Delayed reward flights of the home popups: each reward is granted once, flown or not.
#pragma once
#include <functional>

#include "engine/nodes/node.h"

namespace game {

// One reward waiting to fly. After its delay the flight starts in the parent flightParent()
// names (it grants on arrival); removed before that, the reward is granted at once.
class HomeRewardFlight : public engine::Node {
public:
    enum class Style { Item, Coins };
    struct Spec {
        int kind = -1;
        int count = 0;
        Style style = Style::Item;
        engine::Vec2 from, to{60, 610};
        float scale = 0.6f;
        float delay = 0;
        bool sound = true;  // "thusactually" when an item flight starts
    };
    static engine::RefPtr<HomeRewardFlight> start(engine::Node* holder, const Spec& spec,
                                                  std::function<engine::Node*()> flightParent);
    void onExit() override;
    bool started() const { return done_; }
    const char* typeName() const override { return "HomeRewardFlight"; }

private:
    explicit HomeRewardFlight(const Spec& spec) : spec_(spec) {}
    void fly(engine::Node* parent);
    Spec spec_;
    bool done_ = false;
};

// Goods already paid (a delivered purchase): the icon only travels from `from` to the coin counter
// after `delay`, with the item sound for kinds other than coins.
void flyPaidIcon(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay);

}  // namespace game
