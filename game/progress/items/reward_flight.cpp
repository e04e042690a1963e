// The coin shower and the item flights.
#include "game/progress/items/reward_flight.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {
// Flies rewards across the screen and pays them on the way. The payment sits in a PendingGrant, a
// node in the tree that fires on arrival, on leaving the tree or on destruction, whichever comes
// first. coinShower splits an amount over many coins, and flyItem sends one icon; the show
// functions choose path, timing and whether anything is credited. With no parent to fly in, a
// credited reward is paid at once.
constexpr int kCoinScenePoolEntry = 187;
constexpr int kBitmapTextPoolEntry = 99;
constexpr int kCoinZOrder = 11;
}  // namespace

engine::RefPtr<PendingGrant> PendingGrant::create(std::function<void()> grant) {
    auto node = engine::makeRef<PendingGrant>();
    node->grant_ = std::move(grant);
    return node;
}

void PendingGrant::fire() {
    // Taken out first: a grant that removes this node must not run itself a second time.
    auto grant = std::move(grant_);
    // A moved-from std::function may still hold something, so it is emptied explicitly; this is
    // what makes fired() true and later calls do nothing.
    grant_ = nullptr;
    if (grant) grant();
}

// Covers a flight cut short. After a normal arrival the grant is already empty and this pays
// nothing more.
void PendingGrant::onExit() {
    fire();
    Node::onExit();
}

// Covers a node that is destroyed without ever entering a running tree, where onExit does not
// come. The grant runs during destruction here, so it must not use this node.
PendingGrant::~PendingGrant() { fire(); }

namespace {

// The carrier of a grant: the grant rides as a child so that removing the flying node pays it.
PendingGrant* attachGrant(engine::Node* flying, std::function<void()> grant) {
    auto pending = PendingGrant::create(std::move(grant));
    flying->addChild(pending);
    return pending.get();
}

engine::RefPtr<engine::Node> loadCoin() {
    engine::LoadedScene coin = engine::loadSceneWithTimeline(poolString(kCoinScenePoolEntry));
    if (!coin) return engine::Node::create();  // the coin still flies and pays, unseen
    coin.timeline->gotoFrameAndPlay(0, 11, true);
    return coin.root;
}

}  // namespace

namespace {

// With credit false the shower looks and sounds the same but pays nothing, for amounts that are
// already stored.
void coinShower(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, bool credit) {
    if (!parent) {
        if (credit) addCoins(amount);
        return;
    }
    playSoundEffect("glassIsLan_bui_inspector");
    // Integer division: 100 gives each of the 12 coins 8, together 96, and the timer below pays
    // the other 4. With an amount of 5 the coins carry 0 and the timer pays all 5.
    const int portion = amount / kCoinShowerCoins;
    float longest = 0;
    for (int i = 0; i < kCoinShowerCoins; ++i) {
        engine::RefPtr<engine::Node> coin = loadCoin();
        parent->addChild(coin, kCoinZOrder);
        coin->setRotation(static_cast<float>(randomInt() % 360));
        coin->setPosition(from);
        // Hidden only until Show, the first step of the sequence. Show comes before the delay, so
        // the coins appear together at the start and leave one after another.
        coin->setVisible(false);
        const engine::Vec2 c1 = randomCoinCurvePoint(from, to);
        const engine::Vec2 c2 = randomCoinCurvePoint(from, to);
        // Coins leave 0.04 s apart with a random extra of 0, 0.02 or 0.04 s, so the last starts
        // after 0.48 s at most.
        const float delay = 0.04f * static_cast<float>(i) + 0.02f * static_cast<float>(randomInt() % 3);
        longest = std::max(longest, delay);
        PendingGrant* grant = attachGrant(coin.get(), [portion, credit] {
            if (credit) addCoins(portion);
        });
        // The callback holds its own reference, so the grant node is still alive when the coin
        // arrives, whatever happens to the coin's children.
        engine::RefPtr<PendingGrant> keep(grant);
        coin->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(delay),
            engine::BezierTo::create(kCoinShowerFlight, c1, c2, to), engine::CallFunc::create([keep] {
                keep->fire();
                playSoundEffect("glassIsLan_tab_argument");
            }),
            engine::RemoveSelf::create()));
    }
    const int rest = amount % kCoinShowerCoins;
    // The timer is itself a PendingGrant on the parent, so the remainder is also paid if the
    // parent goes away early.
    auto timer = PendingGrant::create([rest, credit] {
        if (credit) addCoins(rest);
    });
    parent->addChild(timer);
    engine::RefPtr<PendingGrant> keep(timer);
    // Fires 0.1 s after the slowest coin lands, at most 0.48 + 0.1 + 1.5 = 2.08 s from the start.
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(longest + 0.1f + kCoinShowerFlight),
                                              engine::CallFunc::create([keep] { keep->fire(); }),
                                              engine::RemoveSelf::create()));
}

}  // namespace

void showCoinsFlyEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount) {
    coinShower(parent, from, to, amount, true);
}

void showCoinsShownFlight(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount) {
    coinShower(parent, from, to, amount, false);
}

namespace {

// The shared item flight. The grant is attached to the icon before the action starts, so removing
// the icon at any point still pays, and fire() empties it so that arrival and removal cannot both
// pay.
void flyItem(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, float scale,
             bool useBitmapFont, float sideDegrees, float duration, bool shrink, bool credit = true) {
    engine::RefPtr<engine::Node> icon = getItemIconNode(kind, amount, 1, useBitmapFont);
    if (!parent || !icon) {
        // Nothing to show: the reward is still paid.
        if (credit) addItemCount(kind, amount);
        return;
    }
    parent->addChild(icon);
    icon->setPosition(from);
    icon->setScale(scale);
    playSoundEffect("thusactually");
    if (shrink) {
        // This scale multiplies with the icon's own, so the amount stays readable on a small icon.
        if (engine::Node* text = icon->getChildByName(poolString(kBitmapTextPoolEntry))) text->setScale(1.5f);
    }
    const engine::Vec2 c1 = curveControlPoint(from, to, sideDegrees);
    const engine::Vec2 c2 = curveControlPoint(from, to, sideDegrees);
    engine::RefPtr<PendingGrant> keep(attachGrant(icon.get(), [kind, amount, credit] {
        if (credit) addItemCount(kind, amount);
    }));
    engine::RefPtr<engine::FiniteTimeAction> path = engine::BezierTo::create(duration, c1, c2, to);
    if (shrink) {
        // Shrinking takes the last 0.2 s: 0.6 + 0.2 matches the 0.8 s that showItemAddEffect
        // passes. A Spawn lasts as long as its longest part, so a shorter flight time would make
        // the grant wait for the shrink.
        path = engine::Spawn::create(path, engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                                    engine::ScaleTo::create(0.2f, 0.2f)));
    }
    // The grant fires before RemoveSelf, so the payment belongs to the arrival and the removal
    // finds nothing left to pay.
    icon->runAction(engine::Sequence::create(engine::Show::create(), path,
                                             engine::CallFunc::create([keep] { keep->fire(); }),
                                             engine::RemoveSelf::create()));
}

}  // namespace

void showItemAddEffect(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, float scale,
                       bool useBitmapFont, bool curveLeft) {
    // The side is given in degrees, 90 for left and -90 for right; this is the one flight that
    // shrinks on its way.
    flyItem(kind, parent, from, to, amount, scale, useBitmapFont, curveLeft ? 90.0f : -90.0f, 0.8f, true);
}

void showItemDescriptionEffect(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount,
                               float scale, bool useBitmapFont) {
    // Credits on arrival like showItemAddEffect, but takes 0.7 s, keeps its size and has a fixed
    // side.
    flyItem(kind, parent, from, to, amount, scale, useBitmapFont, -90.0f, 0.7f, false);
}

void showItemShownFlight(int kind, engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, float scale,
                         bool useBitmapFont) {
    // The last false turns the credit off, also on the path where the icon cannot be shown.
    flyItem(kind, parent, from, to, amount, scale, useBitmapFont, -90.0f, 0.7f, false, false);
}

void showGrantedFlight(int kind, int amount, engine::Node* parent, engine::Vec2 from, engine::Vec2 coinsTo,
                       engine::Vec2 itemsTo, float delay) {
    // Nothing is owed at this point, so bad input can simply be dropped without paying.
    if (!parent || kind < 0 || amount <= 0) return;
    // The delay applies to items only; coins start at once.
    if (kind == kItemCoins) {
        showCoinsShownFlight(parent, from, coinsTo, amount);
        return;
    }
    // Runs on the parent itself, so the parent is alive when it fires.
    auto start = [kind, amount, parent, from, itemsTo] {
        showItemShownFlight(kind, parent, from, itemsTo, amount, 0.5f, true);
    };
    // Without a delay the flight starts inside this call, not on a later frame.
    if (delay <= 0) start();
    else parent->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(start)));
}

}  // namespace game
