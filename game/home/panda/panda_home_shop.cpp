// The panda home's paid pack: the pack-bought popup, which shows what the delivery stored.
#include "game/home/panda/panda_home_shop.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_ui.h"
#include "game/app/java_bridge.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_popups.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/reward_flight.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_tables.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Runs the event's three-pack shop and the popup shown for a bought pack. A tap on pack 0 sends a
// purchase request to the Java side; packs 1 and 2 stay locked until that pack's flag is set, then
// are claimed here for free. Goods are stored before their icons fly, so the animations carry no
// value. The flags in record slots 3 to 5 decide what the shop shows, and clearing them after both
// free packs starts a new purchase cycle. The popups find each other and the panel by name under
// their common parent.
constexpr int kClaimTag = 5;
constexpr int kShopScene = 3402;
// Seconds that the paid button ignores further taps after a purchase request.
constexpr float kBuyTapHold = 1.0f;
constexpr int kPackPanel = 658;
constexpr int kPackButton = 15;
constexpr int kPendingMark = 647;
constexpr int kDoneMark = 1104;
constexpr int kPackItem = 2108;
constexpr float kFlight = 0.6f;

// The goods are already stored: the icons only travel to the counter.
void flyShown(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay) {
    if (!parent) return;
    auto icon = getItemIconNode(kind, count, 18, true);
    if (!icon) return;
    // The start arrives in world coordinates, while the icon's position is relative to parent.
    icon->setPosition(parent->convertToNodeSpace(from));
    // Hidden until its delay has passed, so waiting icons do not pile up at the start point.
    icon->setVisible(false);
    parent->addChild(icon.get(), 20);
    // The icon removes itself at the end of the sequence, so nobody has to keep track of it.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
        engine::MoveTo::create(kFlight, parent->convertToNodeSpace({65, 600})), engine::RemoveSelf::create()));
}

}  // namespace

bool PandaHomePackBoughtPopup::init() {
    if (!Popup::init(poolString(kPandaPackBoughtScene))) return false;
    content_ = homeChildPath(root(), {3, 4});
    if (!content_) return false;
    button_ = homeChild(content_, 44);
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
        b->setTag(kClaimTag);
        styleButton85(b);
        setTextFromId(engine::findChild(b, "Text"), 36);
    }
    // Content is filled from the same reward table that the claim reads, so the amounts shown and
    // the amounts flown agree.
    homeShowTitle(homeChild(content_, 5), homeChild(content_, 6));
    setTextFromString(homeChild(content_, 6), localizedFromCatalog("fat_merge.csv", 39));
    homeSetText(homeChild(content_, 99), formatThousands(pandaShopReward(0, 0).count));
    // Entry 0 is the coin amount set as text above; entries 1 and 2 get an icon each.
    for (int i = 1; i <= 2; ++i) {
        engine::Node* slot = homeChild(content_, 427, i);
        HomeReward r = pandaShopReward(0, i);
        auto icon = getItemIconNode(r.kind, r.count, 5, true);
        // A missing slot or icon costs just that entry, and the popup still opens.
        if (!slot || !icon) continue;
        icon->setScale(0.75f);
        // The label inherits the icon's 0.75, so 1.3 brings it back to about 0.98 of its normal
        // size.
        if (engine::Node* amount = homeChild(icon.get(), 99)) amount->setScale(1.3f);
        slot->addChild(icon.get());
    }
    onTags({kClaimTag}, [this](int) { claim(); });
    return true;
}

// The name lookup is what keeps a second shop from opening. The returned pointer owns nothing: the
// shop lives as long as parent holds it.
PandaHomeShopPopup* openPandaHomeShopOn(engine::Node* parent) {
    if (!parent || parent->getChildByName(poolString(kPandaShopName))) return nullptr;
    auto shop = Popup::create<PandaHomeShopPopup>();
    if (!shop) return nullptr;
    addPopupOnce(parent, shop.get(), poolString(kPandaShopName), 1);
    return shop.get();
}

bool PandaHomeShopPopup::init() {
    // The frame ranges have to be set before Popup::init receives them. The shop's own animations
    // at 110-129, 150-173 and 173-196 lie between the opening and closing ranges.
    PopupFrame frame;
    frame.openTo = 50;
    frame.closeFrom = 230;
    frame.closeTo = 250;
    if (!Popup::init(poolString(kShopScene), frame)) return false;
    engine::Node* frame4 = homeChildPath(root(), {3, 4});
    if (!frame4) return false;
    closeButton_ = homeChild(frame4, 7);
    if (auto* close = dynamic_cast<engine::ui::Button*>(closeButton_)) {
        close->setTag(0);
        styleCloseButton(close);
    }
    homeShowTitle(homeChild(frame4, 5), homeChild(frame4, 6));
    setTextFromId(homeChild(frame4, 6), 653);
    for (int i = 0; i < 3; ++i) {
        Pack& p = packs_[i];
        p.panel = homeChild(frame4, kPackPanel, i + 1);
        p.button = p.panel ? homeChild(p.panel, kPackButton) : nullptr;
        auto* b = dynamic_cast<engine::ui::Button*>(p.button);
        // Later code uses the three buttons without checking how many exist, so one missing button
        // fails the whole shop.
        if (!b) return false;
        // Tag 0 is the close button, so pack i answers to tag i + 1.
        b->setTag(i + 1);
        styleToggleButton(b);
        p.lock = b->getChildByName("lock");
        p.pending = homeChild(b, kPendingMark);
        p.done = homeChild(b, kDoneMark);
        // Starts with the marks hidden; the refresh below shows those that apply. It never touches
        // the lock of pack 0, which therefore stays hidden.
        for (engine::Node* n : {p.lock, p.pending, p.done}) {
            if (n) n->setVisible(false);
        }
        if (i > 0) setTextFromId(engine::findChild(b, "Text"), 322);
    }
    onTags({0, 1, 2, 3}, [this](int tag) { onButton(tag); });
    refreshPandaHomeShop();
    return true;
}

// Derives buttons and marks from the saved flags alone, so it can be called at any time. With
// flags 1, 1, 0, packs 0 and 1 are disabled and show their done mark, while pack 2 is enabled,
// pending and unlocked.
void PandaHomeShopPopup::refreshPandaHomeShop() {
    const bool bought = pandaHomePackFlag(kPandaSlotPack0);
    for (int i = 0; i < 3; ++i) {
        Pack& p = packs_[i];
        const bool taken = pandaHomePackFlag(kPandaSlotPack0 + i);
        // A locked free pack stays enabled, because its tap has to reach the lock shake.
        homeSetEnabled(p.button, !taken);
        if (p.pending) p.pending->setVisible(!taken);
        if (p.done) p.done->setVisible(taken);
        if (i > 0 && p.lock) p.lock->setVisible(!bought);
    }
}

// Called by the pack-bought popup as it hides. The state is refreshed first, so the animation
// already plays over the unlocked packs.
void PandaHomeShopPopup::reopenPandaHomeShop() {
    refreshPandaHomeShop();
    if (timeline()) timeline()->gotoFrameAndPlay(110, 129, false);
}

void PandaHomeShopPopup::onButton(int tag) {
    switch (tag) {
    case 0:
        // Disabled before closing, so a second tap cannot start the close again.
        homeSetEnabled(closeButton_, false);
        close();
        break;
    case 1:
        // A second tap within the hold asks the Java part only once.
        if (!takeFirstTap(tag)) return;
        playSoundEffect(kClickSound);
        // This just asks for the purchase. No flag changes here, so the shop looks the same until
        // the delivery has marked the pack.
        sendJavaMessage(purchaseRequest(kPandaPackItem));
        // The hold ends by time and not by an answer, so an abandoned purchase can be tried again
        // after a second.
        runAfterDelay(this, [this, tag] { releaseTap(tag); }, kBuyTapHold);
        break;
    case 2:
    case 3:
        // Pack 0's flag is the gate for both free packs: tag 2 means pack 1 and tag 3 means pack
        // 2.
        if (!pandaHomePackFlag(kPandaSlotPack0)) shakeLock(tag - 1);
        else claimFreePack(tag - 1);
        break;
    default: break;
    }
}

// The sound plays on each tap, but a shake already running is left to finish, since two rotations
// at once would fight over the angle.
void PandaHomeShopPopup::shakeLock(int pack) {
    playSoundEffect("glassIsLan_mid_dumpling");
    Pack& p = packs_[pack];
    if (!p.lock || p.shaking) return;
    p.shaking = true;
    // Pack 1 swings through -20, 16, -10 and 5 degrees; pack 2 through -16, 12, -6 and 3.
    const float a = pack == 1 ? 1.0f : 0.0f;  // pack 2 turns less far
    using namespace engine;
    // Ends at 0 degrees after about 0.97 seconds, and its last step allows the next shake.
    p.lock->runAction(Sequence::create(
        DelayTime::create(0.3f), RotateTo::create(0.133f, -20.0f + 4.0f * (1 - a)), RotateTo::create(0.2f, 16.0f - 4.0f * (1 - a)),
        RotateTo::create(0.167f, -10.0f + 4.0f * (1 - a)), RotateTo::create(0.1f, 5.0f - 2.0f * (1 - a)),
        RotateTo::create(0.067f, 0.0f), CallFunc::create([this, pack] { packs_[pack].shaking = false; })));
}

// Stores a free pack at once, then spends the rest of the method on flights, a possible restart of
// the cycle and the delayed unlock of the shop.
void PandaHomeShopPopup::claimFreePack(int pack) {
    // The flag is tested first, so a pack already taken does not use up the tap hold.
    if (pandaHomePackFlag(kPandaSlotPack0 + pack) || !takeFirstTap(pack + 1)) return;
    playSoundEffect(kClickSound);
    // Closing is blocked until the final step below, which runs on the shop itself.
    homeSetEnabled(closeButton_, false);
    homeSetEnabled(packs_[pack].button, false);
    // The pack's goods are stored with its claim marker; the flights below only show them.
    pandaHomeMarkPackBought(kPandaSlotPack0 + pack);
    for (int i = 0; i < 3; ++i) {
        const HomeReward r = pandaShopReward(pack, i);
        // Unfilled reward entries are skipped, so a pack may hold fewer than three goods.
        if (r.kind >= 0 && r.count > 0) addItemCount(r.kind, r.count);
    }
    refreshPandaHomeShop();
    // The delayed flights hold this reference too, which keeps the parent alive until they have
    // run.
    engine::RefPtr<engine::Node> parent(getParent());
    if (!parent) return;
    const float shift = pandaShift();
    const engine::Vec2 target{65, 600};
    // The start point is worked out now, while the pack's nodes surely exist; the delayed part
    // uses copied values and the parent.
    auto flyItem = [this, parent, pack, target](int i, float delay) {
        HomeReward r = pandaShopReward(pack, i);
        engine::Node* slot = packs_[pack].panel ? homeChild(packs_[pack].panel, kPackItem, i + 1) : nullptr;
        engine::Vec2 from = slot && slot->getParent() ? slot->getParent()->convertToWorldSpace(slot->getPosition()) : engine::Vec2{};
        // Timed on the parent, so a flight not yet started survives the shop's removal.
        runAfterDelay(parent.get(), [parent, r, from, target] {
            playSoundEffect("thusactually");
            showItemShownFlight(r.kind, parent.get(), from, target, r.count, 0.6f, false);
        }, delay);
    };
    // Coins start from a fixed point and the other goods from their slots. The split follows the
    // reward table, where coins are entry 0 of pack 1 but entry 1 of pack 2.
    if (pack == 1) {
        showCoinsShownFlight(parent.get(), {542.53f + shift, 324.81f}, target, pandaShopReward(1, 0).count);
        flyItem(1, 0.2f);
        flyItem(2, 0.4f);
    } else {
        flyItem(0, 0.0f);
        showCoinsShownFlight(parent.get(), {657.8f + shift, 200}, target, pandaShopReward(2, 1).count);
        flyItem(2, 0.4f);
    }
    float settle = 1.4f;
    // With both free packs taken the cycle is over, and clearing the flags makes pack 0 buyable
    // again. The refresh above ran before the clearing, so the done marks stay on screen until the
    // one at 1.783 seconds (1.4 + 0.383), between the two animation ranges.
    if (pandaHomePackFlag(kPandaSlotPack1) && pandaHomePackFlag(kPandaSlotPack2)) {
        pandaHomeClearPackFlags();
        settle = 2.117f;
        runAfterDelay(this, [this] {
            if (timeline()) timeline()->gotoFrameAndPlay(150, 173, false);
            runAfterDelay(this, [this] {
                refreshPandaHomeShop();
                if (timeline()) timeline()->gotoFrameAndPlay(173, 196, false);
            }, 0.383f);
        }, 1.4f);
    }
    // Frees the tap and the close button once the longer or shorter animation has run, then
    // updates the siblings, since pack 2 contains tickets.
    runAfterDelay(this, [this, pack] {
        releaseTap(pack + 1);
        homeSetEnabled(closeButton_, true);
        refreshOthers();
    }, settle);
}

// The panel and the reward list are optional siblings; whichever is absent is passed over.
void PandaHomeShopPopup::refreshOthers() {
    engine::Node* parent = getParent();
    if (!parent) return;
    if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(kPandaPanelName))))
        panel->refreshPandaHomePanel();
    if (auto* list = dynamic_cast<PandaHomeRewardListPopup*>(parent->getChildByName(poolString(kPandaRewardListName))))
        list->refreshPandaHomeRewardListPlays();
}

// Starts the flights, then closes in three timed stages: closing animation, shop refresh and
// hiding, removal. The tap is not released, because the popup is used up by one claim.
void PandaHomePackBoughtPopup::claim() {
    if (!takeFirstTap(kClaimTag)) return;
    playSoundEffect(kClickSound);
    homeSetEnabled(button_, false);
    engine::Node* parent = getParent();
    const float shift = pandaShift();
    // The icons are children of the parent and not of this popup, so they keep flying while it
    // closes. The last starts at 0.4 seconds and lands at 1.0.
    flyShown(parent, kItemCoins, pandaShopReward(0, 0).count, {640 + shift, 283}, 0);
    for (int i = 1; i <= 2; ++i) {
        engine::Node* slot = content_ ? homeChild(content_, 427, i) : nullptr;
        // Without its slot an item starts from the same point as the coins.
        engine::Vec2 from = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640 + shift, 283};
        HomeReward r = pandaShopReward(0, i);
        flyShown(parent, r.kind, r.count, from, 0.2f * static_cast<float>(i));
    }
    runAfterDelay(this, [this] {
        playSoundEffect(frame().closeSound);
        if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
        runAfterDelay(this, [this] {
            // The parent is looked up again at each stage, since it may have changed during the
            // delay.
            if (engine::Node* parent = getParent()) {
                if (auto* shop = dynamic_cast<PandaHomeShopPopup*>(parent->getChildByName(poolString(kPandaShopName))))
                    shop->reopenPandaHomeShop();
            }
            // Hidden but not yet removed, because the last stage is still timed on this popup.
            setVisible(false);
            runAfterDelay(this, [this] {
                // Removal may drop the last reference to the popup while its own callback is
                // running; this one holds it until the callback ends.
                engine::RefPtr<engine::Node> keep(this);
                if (engine::Node* parent = getParent()) {
                    if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(kPandaPanelName))))
                        panel->refreshPandaHomePanel();
                    if (auto* list = dynamic_cast<PandaHomeRewardListPopup*>(parent->getChildByName(poolString(kPandaRewardListName))))
                        list->refreshPandaHomeRewardListPlays();
                }
                removeFromParent();
            }, kPopupRemoveDelay);
        }, kPopupRemoveDelay);
    }, 0.5f);
}

}  // namespace game
