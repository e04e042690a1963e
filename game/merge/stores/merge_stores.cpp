// The merge stores: discount window, chest for coins, pack requests, delivery and completion popups.
#include "game/merge/stores/merge_stores.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Both merge stores run on one base popup: initStore fills the scene, storeTick refreshes the
// discount clock and the chest count once a second, and onTouch turns a tap into a coin purchase,
// a purchase request or a tip. A chest for coins is settled at once, while a paid pack leaves as a
// Java message and is granted later by payMergeStorePurchase, which looks for bought items in
// kPacks. That function grants the goods first and then opens a completion popup. The chest popup
// learns its pack from the shared type(), so type() has to be set before the popup is created.
constexpr std::int64_t kDay = 86400;
constexpr float kBuyTapHold = 1.0f;
// Tags 4 to 6 have no name here because their meaning depends on the store: ruby purchases when
// rubies_ is set, tip buttons in the seaside store.
enum Tag { kClose = 0, kChest = 1, kOffer1 = 2, kOffer2 = 3, kDiscount = 7 };

struct StorePack {
    int item;
    int chestKind;  // -1: rubies
    int coins;
    int rubies;
};
// The order matters twice: payMergeStorePurchase pays the first bought row it meets, and initStore
// reads the ruby prices from rows 3 to 5 by position.
constexpr StorePack kPacks[] = {{23, 1, 20000, 0}, {24, 2, 50000, 0}, {25, 2, 50000, 0},
                                {97, -1, 0, 30}, {98, -1, 0, 65}, {99, -1, 0, 160}};

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

}  // namespace

// The stored value is the second at which the window ends, not its start. With an end of 100000,
// second 99000 gives 1000 left, and seconds 100000 to 186399 give 0, a day without discount. At
// 186400 the end is 86400 seconds past, so a new window is stored and a full day returned.
std::int64_t mergeStoreDiscountSecondsLeft() {
    auto& store = engine::Settings::instance();
    const std::int64_t a = store.getInt("merge_store_disconut", 0);
    const std::int64_t now = gameClockSeconds();
    if (a == 0 || now - a > kDay - 1) {
        store.setInt("merge_store_disconut", static_cast<int>(now + kDay));
        return kDay;
    }
    if (now < a) {
        // A window can't have more than a day left, so a larger gap means the clock now reads
        // earlier than when the end was stored. The window is then cut back to one day from now.
        if (a - now > kDay) {
            store.setInt("merge_store_disconut", static_cast<int>(now + kDay));
            return kDay;
        }
        return a - now;
    }
    return 0;
}

bool buyMergeStoreChest() {
    // The balance is checked before anything changes, so a refusal leaves both coins and chests as
    // they were.
    if (getCoins() < kMergeStoreChestPrice) return false;
    addCoins(-kMergeStoreChestPrice);
    changeMergeChestCount(1, 0);
    return true;
}

bool isMergeStoreItem(int item) {
    return std::any_of(std::begin(kPacks), std::end(kPacks), [item](const StorePack& p) { return p.item == item; });
}

// Settles one purchase per call: the loop returns after the first bought row, and other pending
// items wait for another call. The goods are granted even when the scene is null or already holds
// a popup of the same name; then just the popup is left out.
void payMergeStorePurchase(engine::Scene* scene) {
    for (const StorePack& p : kPacks) {
        if (!isItemBought(p.item)) continue;
        // The goods go into the store in the step that lowers the counter; the popups only show them.
        markItemBought(p.item, false);
        engine::RefPtr<Popup> shown;
        if (p.chestKind >= 0) {
            changeMergeChestCount(1, p.chestKind);
            // The chest's change restarts the daily chest's wait, from the purchase's second and with
            // the chest, whether or not the board's widget is there to hear it.
            restartDailyChestWaitAt(purchaseReportTime(p.item));
            addCoins(p.coins);
            // Set before the create call, because MergeStageCompletePopup::init reads type() to
            // choose its picture and amount.
            MergeStageCompletePopup::type() = p.chestKind;
            auto popup = Popup::create<MergeStageCompletePopup>();
            if (popup && scene && !scene->getChildByName("LayerMergeStoreComplete")) scene->addChild(popup, 1000, "LayerMergeStoreComplete");
        } else {
            addMergeRubies(p.rubies);
            auto popup = Popup::create<MergeRubyRewardPopup>();
            if (popup && scene && !scene->getChildByName("LayerMergeStoreCompleteRuby")) {
                scene->addChild(popup, 1000, "LayerMergeStoreCompleteRuby");
                // The popup's init writes 0 into the count text, so the real amount has to be set
                // after creation.
                popup->setRubyRewardCount(p.rubies);
            }
        }
        engine::Notifications::instance().post("merge_store_bought");
        return;
    }
}

engine::RefPtr<engine::Node> createMergeStorePopup() { return Popup::create<MergeStorePopup>(); }
engine::RefPtr<engine::Node> createMergeSeasideStorePopup() { return Popup::create<MergeSeasideStorePopup>(); }

// ---- the store popups ----

bool MergeStoreBase::initStore(int which, int openTo, bool rubies) {
    // Besides choosing the price texts below, this flag decides in onTouch whether tags 4 to 6 buy
    // rubies or show a tip, and in buyChest how the chest flies.
    rubies_ = rubies;
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openTo = openTo;
    if (!Popup::init(poolString(which == 0 ? kPoolMergeSeasideStore : kPoolMergeStore), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    for (const char* offer : {"Button_Offer1", "Button_Offer2", "Button_Discount"})
        if (engine::Node* b = find(offer)) setTextFromId(b->getChildByName("Text"), 416);
    if (engine::Node* b = find("Button_Chest")) setTextFromString(b->getChildByName("Text"), formatThousands(kMergeStoreChestPrice));
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(1));
    // Language index 0 shows the title as a picture; other languages hide the picture and show the
    // text instead, so the two don't overlap.
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* p = find("Image_Title")) p->setVisible(picture);
    setTextFromString(find("Text_Label"), fatMerge(91));
    if (engine::Node* tips = find("MergeTipsBubble")) MergeTipsBubble::bind(tips);
    if (rubies)
        for (int i = 0; i < 3; ++i)
            if (engine::Node* b = find("Button_Ruby" + std::to_string(i)))
                setTextFromString(b->getChildByName("Text"), std::to_string(kPacks[3 + i].rubies));
    onTags({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, [this](int tag) { onTouch(tag); });
    // Fills the clock and the counter right away; the scheduled tick would otherwise leave the
    // scene file's texts standing for the first second.
    refreshStore();
    schedule([this](float) { storeTick(); }, 1.0f, "store_tick");
    observe("merge_chest_count_change", [this](engine::Ref*) { refreshStore(); });
    return true;
}

void MergeStoreBase::refreshStore() { storeTick(); }

void MergeStoreBase::storeTick() {
    const std::int64_t left = mergeStoreDiscountSecondsLeft();
    setTextFromString(find("Text_Time"), formatDuration(left));
    // Node_Timer and Node_NoDiscount exclude each other: the first shows while seconds are left,
    // the second at exactly 0.
    if (engine::Node* timer = find("Node_Timer")) timer->setVisible(left > 0);
    if (engine::Node* none = find("Node_NoDiscount")) none->setVisible(left == 0);
    if (engine::Node* counter = find("Node_ChestCounter"))
        setTextFromString(counter->getChildByName("Text"), "x" + std::to_string(mergeChestCount(0)));
}

void MergeStoreBase::onTouch(int tag) {
    playSoundEffect(kClickSound);
    switch (tag) {
    case kChest: buyChest(); return;
    case kOffer1: request(tag, purchaseRequest(23)); return;
    case kOffer2: request(tag, purchaseRequest(24)); return;
    case kDiscount: request(tag, purchaseRequest(25)); return;
    default: break;
    }
    // In the ruby store tags 4, 5 and 6 send the messages 147, 148 and 149. What is left goes to
    // the store's own showTip, which ignores tags outside its range.
    if (rubies_ && tag >= 4 && tag <= 6) request(tag, 143 + tag);
    else showTip(tag);
}

// The seaside store's info buttons carry tags 4 to 6: tag 4 belongs to Button_Info0 and shows
// string 417, tag 6 to Button_Info2 and string 419.
void MergeSeasideStorePopup::showTip(int tag) {
    if (tag < 4 || tag > 6) return;
    engine::Node* info = find("Button_Info" + std::to_string(tag - 4));
    engine::Node* bubble = find("MergeTipsBubble");
    if (!bubble) return;
    if (info) bubble->setPosition(info->getPosition() + engine::Vec2{0, 175});
    for (const auto& c : bubble->getChildren())
        if (auto* t = dynamic_cast<MergeTipsBubble*>(c.get())) t->showTip(localizedString(413 + tag));
}

// Here the info buttons carry tags 8 to 10, since 4 to 6 buy rubies. Subtracting 8 gives the
// button's number, and adding 409 gives strings 417 to 419, the same three as in the seaside
// store.
void MergeStorePopup::showTip(int tag) {
    if (tag < 8 || tag > 10) return;
    engine::Node* info = find("Button_Info" + std::to_string(tag - 8));
    engine::Node* bubble = find("MergeTipsBubble");
    if (!bubble) return;
    if (info) bubble->setPosition(info->getPosition() + engine::Vec2{0, 175});
    for (const auto& c : bubble->getChildren())
        if (auto* t = dynamic_cast<MergeTipsBubble*>(c.get())) t->showTip(localizedString(409 + tag));
}

void MergeStoreBase::buyChest() {
    // Holds the chest button until the flight lands, so a second tap can't buy another chest
    // meanwhile. Each way out below has to release the tap, or the button would stay dead.
    if (!takeFirstTap(kChest)) return;
    if (!buyMergeStoreChest()) {
        releaseTap(kChest);
        engine::Notifications::instance().post("show_coins_store");
        return;
    }
    playSoundEffect("thusactually");
    refreshStore();
    engine::Node* from = find("Button_Chest");
    engine::Node* to = find("Node_ChestCounter");
    auto chest = engine::loadSceneFile(poolString(kPoolMergeChestFly));
    if (!from || !to || !chest) {
        releaseTap(kChest);
        return;
    }
    // The flying chest joins the button's parent and jumps to the counter's own position, so
    // button and counter must share one coordinate space.
    engine::Node* layer = from->getParent();
    chest->setPosition(from->getPosition());
    layer->addChild(chest, 20);
    const bool seaside = !rubies_;
    auto jump = engine::JumpTo::create(seaside ? 1.25f : 0.9f, to->getPosition(), seaside ? 200.0f : 300.0f, 1);
    // The scaling takes 0.5 seconds in all and the jump 1.25 or 0.9, so the spawn lasts as long as
    // the jump and the callback comes on landing.
    auto scale = engine::Sequence::create(engine::ScaleTo::create(0.4f, 0.8f), engine::ScaleTo::create(0.1f, seaside ? 0.45f : 0.2f));
    // The chest is already stored: the jump only shows it.
    chest->runAction(engine::Sequence::create(engine::Spawn::create(jump, scale), engine::CallFunc::create([this, seaside] {
                                                  releaseTap(kChest);
                                                  if (seaside) return;
                                                  engine::Node* counter = find("Node_ChestCounter");
                                                  if (auto effect = engine::loadSceneWithTimeline("everybody/LayerMergeStoreChestAddEffect.csb")) {
                                                      effect.root->setPosition(counter->getPosition());
                                                      counter->getParent()->addChild(effect.root, 21);
                                                      effect.timeline->gotoFrameAndPlay(0, effect.timeline->getDuration(), false);
                                                  }
                                              }),
                                              engine::RemoveSelf::create()));
}

void MergeStoreBase::request(int tag, int purchaseRequest) {
    if (!takeFirstTap(tag)) return;
    sendJavaMessage(purchaseRequest);
    // The tap is released after one second whatever becomes of the purchase, as no answer to the
    // message is awaited here.
    runAfterDelay(this, [this, tag] { releaseTap(tag); }, kBuyTapHold);
}

// ---- completion popups ----

int& MergeStageCompletePopup::type() {
    static int t = 1;
    return t;
}

bool MergeStageCompletePopup::init() {
    if (!Popup::init(poolString(mergeSeason() == 1 ? kPoolMergeStoreCompleteSeaside : kPoolMergeStoreComplete))) return false;
    engine::Node* title = find("Text_Title");
    setTextFromId(title, 444);
    if (engine::Node* picture = find("Image_Title")) {
        const bool shows = storedLanguageIndex() == 0;
        picture->setVisible(shows);
        if (title) title->setVisible(!shows);
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    if (auto* ok = dynamic_cast<engine::ui::Button*>(find("Button_Ok"))) {
        styleButton85(ok);
        setTextFromId(ok->getChildByName("Text"), 445);
    }
    const int t = type();
    if (engine::Node* a = find("Image_Pack1")) a->setVisible(t == 1);
    if (engine::Node* b = find("Image_Pack2")) b->setVisible(t == 2);
    // The amounts are fixed texts that repeat the coins of kPacks, 20000 for kind 1 and 50000 for
    // kind 2; a change to the table has to be made here too.
    setTextFromString(find("Text_Amount"), t == 1 ? "20,000" : "50,000");
    return true;
}

bool MergeRubyRewardPopup::init() {
    if (!Popup::init(poolString(kPoolMergeRubyReward))) return false;
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(39));
    if (engine::Node* picture = find("Image_Title")) {
        const bool shows = storedLanguageIndex() == 0;
        picture->setVisible(shows);
        if (title) title->setVisible(!shows);
    }
    if (auto* ok = dynamic_cast<engine::ui::Button*>(find("Button_Ok"))) {
        styleButton85(ok);
        setTextFromString(ok->getChildByName("Text"), fatMerge(67));
    }
    setRubyRewardCount(0);
    return true;
}

void MergeRubyRewardPopup::setRubyRewardCount(int n) {
    count_ = n;
    setTextFromString(find("Text_Count"), std::to_string(n));
}

}  // namespace game
