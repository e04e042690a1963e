// The adventure pass reward popup (collect-all and bonus chest) and its help popup.
#include "game/events/adventurepass/adventure_pass_popups.h"

#include <algorithm>
#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/adventurepass/adventure_pass_layer.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Number of slots the popup handles; a longer reward list is cut to this length before layout.
constexpr int kSlots = 12;
constexpr engine::Vec2 kCoinTarget{45, 618};

// A node's position is in its parent's space, so the parent does the conversion. A null or
// detached node gives {0, 0}.
engine::Vec2 worldOf(engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// The reverse of worldOf: turns a world point into the space in which n itself is positioned, so
// the result can be a MoveTo target for n. Without a parent the point comes back unchanged.
engine::Vec2 inSpaceOf(engine::Node* n, engine::Vec2 world) {
    if (!n || !n->getParent()) return world;
    return n->getParent()->convertToNodeSpace(world);
}

}  // namespace

// Read by init, so it must be set before the popup is created: 1 opens a bonus chest, any other
// value collects all rewards. Init does not reset it, so the value holds for the next popup too.
int AdventurePassRewardPopup::rewardPopupMode = 0;

// Centres slot i of n at a spacing of 160. Up to six share one row at y 30; beyond that, six go to
// y 130 and the rest to y -60. For n = 8 the top row runs from -400 to 400 and the lower two sit
// at -80 and 80.
engine::Vec2 rewardSlotPosition(int i, int n) {
    float x = 0, y = 30;
    if (n <= 6) {
        x = 160.0f * static_cast<float>(i - n / 2);
    } else if (i <= 5) {
        y = 130;
        x = 160.0f * static_cast<float>(i - n / 2) + 80.0f * static_cast<float>(n - 6);
    } else {
        y = -60;
        x = 160.0f * static_cast<float>(i - 6 - (n - 6) / 2);
    }
    // n / 2 rounds down, which leaves an even row half a step too far left. For n = 4 the raw
    // values -320..160 become -240..240. The lower row has n - 6 slots, the same parity as n, so
    // one test serves both rows.
    if (n % 2 == 0) x += 80;
    return {x, y};
}

// Items 7 to 10, 13 and 15 are shown as minutes, so item 7 with 30 reads "30min". Item 11, the
// coins, goes through formatThousands, and the others read like "x3".
std::string rewardCountText(int item, int amount) {
    if ((item >= 7 && item <= 10) || item == 13 || item == 15) return std::to_string(amount) + "min";
    if (item == 11) return formatThousands(amount);
    return "x" + std::to_string(amount);
}

// Slots are numbered from 1 in the scene, so index 0 asks for number 1. Returns null if the list,
// the holder or the slot is absent.
engine::Node* AdventurePassRewardPopup::slot(int i) const {
    engine::Node* list = find(poolString(4));
    engine::Node* holder = list ? poolDescendant(list, 226) : nullptr;
    return holder ? holder->getChildByName(poolStringWith(884, i + 1)) : nullptr;
}

bool AdventurePassRewardPopup::init() {
    PopupFrame frame;
    frame.openTo = 0;
    frame.closeFrom = 200;
    frame.closeTo = 216;
    frame.removeDelay = 0.3f;
    // This has to succeed before the rewards are taken below: if it fails, init returns with no
    // flag or chest used.
    if (!Popup::init(poolString(kPassRewardScene), frame)) return false;
    // Held at frame 0 until the delayed sequence at the end of init starts the timeline.
    timeline()->gotoFrameAndPause(0);
    // Moves the side pieces outward by a quarter of the size beyond 1280: at 1600 each shifts by
    // 80. Below 1280 the value is negative and they move inward.
    const float quarter = static_cast<float>(screenSize - 1280) / 4.0f;
    if (engine::Node* left = find(poolString(881))) left->setPositionX(left->getPositionX() - quarter);
    if (engine::Node* right = find(poolString(882))) right->setPositionX(right->getPositionX() + quarter);

    // What the popup lists is stored and granted here, with the flags or the chest it uses.
    if (rewardPopupMode == 1) {
        const PassReward r = openAdventurePassChest(randomInt() % kBonusChestEntries);
        // A negative item means that the chest gave nothing; the popup then opens with an empty
        // list.
        if (r.item >= 0) listed_.push_back(r);
    } else {
        listed_ = collectAllAdventurePassRewards();
    }
    // Trims what is displayed, not what was granted, since the calls above have already done the
    // granting.
    if (listed_.size() > static_cast<std::size_t>(kSlots)) listed_.resize(kSlots);
    const int n = static_cast<int>(listed_.size());
    // Hide the whole set first, so that slots beyond n stay hidden.
    for (int i = 0; i < kSlots; ++i)
        if (engine::Node* s = slot(i)) s->setVisible(false);
    for (int i = 0; i < n; ++i) {
        engine::Node* s = slot(i);
        if (!s) continue;
        const PassReward& r = listed_[static_cast<std::size_t>(i)];
        s->setVisible(true);
        s->setPosition(rewardSlotPosition(i, n));
        engine::Node* count = poolDescendant(s, 885);
        setLabelText(count, rewardCountText(r.item, r.count));
        auto icon = getItemIconNode(r.item, r.count, 10, false);
        if (icon) {
            icon->setScale(0.2f);
            // The slot has its own count label, so the icon's built-in text would show the amount
            // twice.
            if (engine::Node* t = icon->getChildByName("Text")) t->setVisible(false);
            // The slot keeps the icon alive after the local reference goes out of scope.
            s->addChild(icon.get());
            icon->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f), engine::ScaleTo::create(0.15f, 1.15f),
                                                     engine::ScaleTo::create(0.12f, 0.95f)));
        }
        if (count) {
            count->setScale(0.1f);
            // The label stays hidden for 0.12 s and then pops in, settling at 0.39 s, shortly
            // after the icon, which settles at 0.29 s.
            count->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(0.02f),
                                                      engine::DelayTime::create(0.1f), engine::Show::create(),
                                                      engine::ScaleTo::create(0.15f, 1.2f), engine::ScaleTo::create(0.12f, 1.0f)));
        }
        // Pushed even when null, which keeps icons_ and counts_ the same length; the collect step
        // therefore tests entries before using them.
        icons_.push_back(icon.get());
        counts_.push_back(count);
    }
    collect_ = find(poolString(714));
    if (auto* b = dynamic_cast<engine::ui::Button*>(collect_)) {
        styleButton85(b);
        setTextFromId(b->getChildByName("Text"), 310);
        bindButton(b, [this](int tag) {
            if (tag == 0) onRewardPopupCollect();
        });
    }
    // Frames 0 to 45 start after 0.02 s, and 120 to 155 take over at 0.39 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.02f), engine::CallFunc::create([this] { timeline()->gotoFrameAndPlay(0, 45, false); }),
        engine::DelayTime::create(0.37f), engine::CallFunc::create([this] { timeline()->gotoFrameAndPlay(120, 155, false); })));
    return true;
}

// Plays the flights and closes; the rewards were already stored in init, so nothing is granted
// here. Further taps are stopped by takeFirstTap and by disabling the button.
void AdventurePassRewardPopup::onRewardPopupCollect() {
    if (!takeFirstTap(0)) return;
    if (auto* b = dynamic_cast<engine::ui::Button*>(collect_)) b->setTouchEnabled(false);
    // Running start time of the flights. It grows by the distance from the previous icon to the
    // button divided by 1280, so a distance of 640 adds 0.5 s and the icons leave one after
    // another.
    float delay = 0;
    const engine::Vec2 buttonWorld = worldOf(collect_);
    for (std::size_t i = 0; i < listed_.size() && i < icons_.size(); ++i) {
        engine::Node* icon = icons_[i];
        const PassReward r = listed_[i];
        if (i > 0 && icons_[i - 1]) {
            engine::Node* prev = icons_[i - 1];
            const bool coins = r.item == 11;
            const engine::Vec2 a = coins ? worldOf(prev) : prev->getPosition();
            delay += pointDistance(a, inSpaceOf(prev, buttonWorld)) / 1280.0f;
        }
        if (icon) {
            if (r.item == 11) {
                const engine::Vec2 start = worldOf(icon);
                // Coins fly in the popup's parent rather than in the popup. The callback runs
                // after the delay, so it holds its own reference to that parent.
                engine::RefPtr<engine::Node> parent(getParent());
                icon->runAction(engine::Sequence::create(
                    engine::DelayTime::create(delay), engine::CallFunc::create([parent, start, r] {
                        if (parent) showCoinsShownFlight(parent.get(), start, kCoinTarget, r.count);
                    }),
                    engine::DelayTime::create(0.3f), engine::Hide::create()));
            } else {
                const engine::Vec2 target = inSpaceOf(icon, buttonWorld);
                // Constant speed of 1280 units a second: 640 units take 0.5 s. The move, shrink
                // and turn share this duration so that they end together, after 0.3 s of pulsing.
                const float duration = pointDistance(icon->getPosition(), target) / 1280.0f;
                icon->runAction(engine::Sequence::create(
                    engine::DelayTime::create(delay), engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
                    engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.2f, 1.3f),
                    engine::Spawn::create(engine::EaseSineIn::create(engine::MoveTo::create(duration, target)),
                                          engine::ScaleTo::create(duration, 0.3f), engine::RotateBy::create(duration, -45)),
                    engine::CallFunc::create([this] { timeline()->gotoFrameAndPlay(155, 167, false); }), engine::Hide::create()));
            }
        }
        // The label disappears at the moment its icon starts, so no amount is left over an empty
        // slot.
        if (engine::Node* count = i < counts_.size() ? counts_[i] : nullptr)
            count->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create()));
    }
    // Taken now and held by the callback, because the popup may have left its parent by the time
    // it has closed. The screen is looked up at that later point, so one that has gone in the
    // meantime is skipped.
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        if (!parent) return;
        if (auto* screen = dynamic_cast<AdventurePassLayer*>(parent->getChildByName(poolString(kPassScreenName)))) {
            screen->refreshBonusChestBadge();
            screen->refreshPassButtons();
        }
    });
    // Counts from the last icon's start. The extra second covers its 0.3 s pulse and a flight of
    // up to 0.7 s, which is 896 units.
    runAfterDelay(this, [this] { close(); }, delay + 1.0f);
}

bool AdventurePassHelpPopup::init() {
    PopupFrame frame;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    if (!Popup::init(poolString(kPassHelpScene), frame)) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(find(poolString(7))));
    setTextFromStringArg(find(poolString(457)), localizedFromCatalog(kPassCatalog, 5), 2);
    setTextFromStringArg(find(poolString(458)), localizedFromCatalog(kPassCatalog, 6), 2);
    setTextFromStringArg(find(poolString(459)), localizedFromCatalog(kPassCatalog, 7), 3);
    // Language index 0 selects the second node of each pair below and any other index the first,
    // so the two are never shown together. The first gets its text just when it is visible.
    const bool own = storedLanguageIndex() == 0;
    if (engine::Node* a = find(poolString(6))) {
        a->setVisible(!own);
        if (!own) setTextFromId(a, 13);
    }
    if (engine::Node* b = find(poolString(5))) b->setVisible(own);
    if (engine::Node* group = find(poolString(141))) {
        engine::Node* a = poolDescendant(group, 770);
        if (a) {
            a->setVisible(!own);
            if (!own) setTextFromStringArg(a, localizedFromCatalog(kPassCatalog, 45), 2);
        }
        if (engine::Node* b = poolDescendant(group, 771)) b->setVisible(own);
        // Set for every language, unlike the pair above it.
        setTextFromId(poolDescendant(group, 765), 143);
    }
    return true;
}

}  // namespace game
