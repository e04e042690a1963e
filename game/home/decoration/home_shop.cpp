// The home event's shop: one bought pack that unlocks two free ones, and the bought pack's popup.
#include "game/home/decoration/home_shop.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_reward_flights.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/home_sign_board_popup.h"
#include "game/home/decoration/home_ui.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs a cycle of three packs: pack 1 goes out as a purchase request, and once its purchase is
// recorded packs 2 and 3 can be claimed for free; claiming the second of those clears the pack
// slots. The recorded slots are the shared state, and the buttons are redrawn from them. Goods are
// stored by the claim and delivery functions before any popup animates, so the flights are display
// only. A finished purchase comes back through the registered purchase group, which opens the
// bought-pack popup; its claim button then refreshes the shop if that is open under the same
// parent.
constexpr int kPurchaseRequest = 123;
constexpr int kBoughtFlag = 73;
constexpr const char* kCompleteName = "LayerDecorateHomeShopComplete";
const engine::Vec2 kCounter{60, 610};
// Indexed by pack - 2. It lives outside the popup, so a flag outlasts the shop instance that set
// it; the reset hook below clears both.
std::array<bool, 2> gShaking{};  // packs 2 and 3

PopupFrame shopFrame(int openTo, int closeFrom, int closeTo) {
    PopupFrame f;
    f.openTo = openTo;
    f.closeFrom = closeFrom;
    f.closeTo = closeTo;
    return f;
}

void refreshBoardsIn(engine::Node* parent) {
    if (!parent) return;
    if (HomeScreen* screen = HomeScreen::find(parent)) screen->refreshHomeScreen();
    if (HomeSignBoardPopup* board = HomeSignBoardPopup::find(parent)) board->refreshSignBoardTickets();
}

// The initializer's side effects register the reset hook, the shop's factory and the delivery
// callback when the program loads, before any shop exists.
const bool kRegistered = [] {
    engine::addResetHook("home shop locks", [] { gShaking = {}; });
    registerHomePopup(HomePopupKind::Shop, [] { return engine::RefPtr<engine::Node>(HomeShopPopup::create()); });
    registerPurchaseGroup(kPurchaseHomeShop, "home shop pack", [](engine::Scene* scene) { deliverHomeShopPurchase(scene); });
    return true;
}();

}  // namespace

HomeShopPackLook homeShopPackLook(int pack) {
    HomeShopPackLook look;
    if (pack < 1 || pack > 3) return look;
    // Relies on the three pack slots having consecutive numbers: pack 3 reads kHomeSlotPack0 + 2.
    const bool set = homePackBought(kHomeSlotPack0 + pack - 1);
    // Each button takes taps while its slot is 0 (packs 2 and 3 shake their locks then): a claimed
    // pack's button opens again once the cycle clears its slot.
    look.enabled = !set;
    look.open = !set;
    look.done = set;
    // Pack 1 never shows a lock. Before the purchase pack 2 is enabled, open and locked at once;
    // after it only the lock goes; after its claim it is disabled and done.
    look.locked = pack != 1 && !homePackBought(kHomeSlotPack0);
    return look;
}

// Changes stored state only and needs no popup. Pack 1 is refused here because its goods come from
// deliverHomeShopPurchase.
HomeShopClaim claimHomeShopPack(int pack) {
    if (pack != 2 && pack != 3) return HomeShopClaim::Refused;
    const int slot = kHomeSlotPack0 + pack - 1;
    // The slot doubles as the guard against a second payout, so it is recorded before the goods
    // are added.
    if (!homePackBought(kHomeSlotPack0) || homePackBought(slot)) return HomeShopClaim::Refused;
    recordHomePurchase(slot);
    // The free pack's goods are stored with its claim; the shop's flights only show them.
    for (int i = 0; i < 4; ++i) {
        // Rewards are numbered from 0, so pack 2 reads row 1. A negative kind or a zero count is
        // an empty entry and adds nothing.
        const HomeReward r = homeShopReward(pack - 1, i);
        if (r.kind >= 0 && r.count > 0) addItemCount(r.kind, r.count);
    }
    // Packs 2 and 3 may be claimed in either order; whichever comes second finds both slots set
    // and starts a new cycle, in which pack 1 must be bought again.
    if (homePackBought(kHomeSlotPack1) && homePackBought(kHomeSlotPack2)) {
        clearHomePacks();
        return HomeShopClaim::ClaimedAndReset;
    }
    return HomeShopClaim::Claimed;
}

// Returns false when no bought flag is waiting, true once the pack is delivered.
bool deliverHomeShopPurchase(engine::Scene* scene) {
    if (!isItemBought(kBoughtFlag)) return false;
    // Clearing the flag first makes delivery one-shot: another call finds it unset and pays
    // nothing.
    markItemBought(kBoughtFlag, false);
    recordHomePurchase(kHomeSlotPack0);
    for (int i = 0; i < 4; ++i) {
        const HomeReward r = homeShopReward(0, i);
        if (r.kind >= 0 && r.count > 0) addItemCount(r.kind, r.count);
    }
    // The goods are already stored here, so a delivery without a scene still counts; it just shows
    // nothing.
    if (!scene) return true;
    refreshBoardsIn(scene);
    if (auto popup = HomeShopCompletePopup::create()) addPopupOnce(scene, popup.get(), kCompleteName);
    return true;
}

// ---- shop ----

engine::RefPtr<HomeShopPopup> HomeShopPopup::create() { return Popup::create<HomeShopPopup>(); }

// The range test runs first and keeps the index within 0..1; any other pack reports false.
bool HomeShopPopup::shaking(int pack) { return (pack == 2 || pack == 3) && gShaking[static_cast<std::size_t>(pack - 2)]; }

bool HomeShopPopup::init() {
    (void)kRegistered;
    if (!Popup::init(poolString(2096), shopFrame(50, 230, 250))) return false;
    panel_ = homeChildPath(root(), {3, 4});
    if (!panel_) return false;
    close_ = homeChild(panel_, 7);
    if (auto* b = dynamic_cast<engine::ui::Button*>(close_)) {
        styleCloseButton(b);
        b->setTag(kClose);
        bindButton(b, [this](int t) { onShopButton(t); });
    }
    engine::Node* title = homeChild(panel_, 6);
    homeShowTitle(homeChild(panel_, 5), title);
    setTextFromString(title, localizedFromCatalog("fat_decorate_home.csv", 15));
    // A missing card or button leaves that pack out without failing init; only the frame and the
    // panel are required. The tag equals the pack number, which onShopButton passes straight on.
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        cards_[i] = homeChild(panel_, 658, k);
        buttons_[i] = cards_[i] ? homeChild(cards_[i], 15) : nullptr;
        auto* b = dynamic_cast<engine::ui::Button*>(buttons_[i]);
        if (!b) continue;
        styleToggleButton(b);
        b->setTag(k);
        bindButton(b, [this](int t) { onShopButton(t); });
        // All state nodes start hidden; the refreshHomeShop call at the end of init shows the ones
        // that match the slots.
        for (const std::string& name : {std::string("lock"), poolString(647), poolString(1104)})
            if (engine::Node* n = b->getChildByName(name)) n->setVisible(false);
        if (k > 1) setTextFromId(b->getChildByName("Text"), 322);
    }
    if (engine::Node* holder = homeChild(panel_, 477)) {
        if (auto cat = engine::SkeletonNode::create("wit_plwomen/wit_support/cat.skel", "wit_plwomen/wit_support/cat.atlas", 1.0f)) {
            cat->setAnimation(0, "idle", true);
            holder->addChild(cat, 3, "box_scissor");
        }
    }
    refreshHomeShop();
    return true;
}

engine::Node* HomeShopPopup::packButton(int pack) const {
    return pack >= 1 && pack <= 3 ? buttons_[static_cast<std::size_t>(pack - 1)] : nullptr;
}

engine::Node* HomeShopPopup::packLock(int pack) const {
    engine::Node* b = packButton(pack);
    return b ? b->getChildByName("lock") : nullptr;
}

// Reads the slots anew on each call and keeps no copy, so it can be called at any time after init.
void HomeShopPopup::refreshHomeShop() {
    for (int k = 1; k <= 3; ++k) {
        engine::Node* b = packButton(k);
        if (!b) continue;
        const HomeShopPackLook look = homeShopPackLook(k);
        homeSetEnabled(b, look.enabled);
        if (engine::Node* n = b->getChildByName(poolString(647))) n->setVisible(look.open);
        if (engine::Node* n = b->getChildByName(poolString(1104))) n->setVisible(look.done);
        if (k > 1) {
            if (engine::Node* lock = b->getChildByName("lock")) lock->setVisible(look.locked);
        }
    }
}

void HomeShopPopup::playShopRefreshAnimation() {
    refreshHomeShop();
    homePlayFrames(root(), 110, 129);
}

// The pack tags must stay equal to the pack numbers, since shakeLock and claim take the tag as the
// pack.
void HomeShopPopup::onShopButton(int tag) {
    switch (tag) {
    case kClose:
        homeSetEnabled(close_, false);
        close();
        break;
    case kPack1:
        playSoundEffect(kClickSound);
        // Only asks for the purchase. No slot or item changes until deliverHomeShopPurchase finds
        // the bought flag.
        sendJavaMessage(kPurchaseRequest);
        break;
    case kPack2:
    case kPack3:
        if (!homePackBought(kHomeSlotPack0)) {
            shakeLock(tag);
        } else {
            claim(tag);
        }
        break;
    default: break;
    }
}

void HomeShopPopup::shakeLock(int pack) {
    playSoundEffect("glassIsLan_mid_dumpling");
    bool& flag = gShaking[static_cast<std::size_t>(pack - 2)];
    engine::Node* lock = packLock(pack);
    // A tap during a shake plays the sound but starts no second rotation. Without a lock node the
    // flag stays unset, as no action would run to clear it.
    if (flag || !lock) return;
    flag = true;
    const bool two = pack == 2;
    using namespace engine;
    // Swings of shrinking angle end at 0 degrees, so the lock rests upright. The whole sequence
    // takes about 0.97 s, the first 0.3 s of it a pause, and pack 3 swings less than pack 2. The
    // last step clears the flag and captures only the pack number, not the popup.
    lock->runAction(Sequence::create(DelayTime::create(0.3f), RotateTo::create(2.0f / 15, two ? -20.0f : -16.0f),
                                     RotateTo::create(0.2f, two ? 16.0f : 12.0f), RotateTo::create(1.0f / 6, two ? -10.0f : -6.0f),
                                     RotateTo::create(0.1f, two ? 5.0f : 3.0f), RotateTo::create(1.0f / 15, 0.0f),
                                     CallFunc::create([pack] { gShaking[static_cast<std::size_t>(pack - 2)] = false; })));
}

void HomeShopPopup::claim(int pack) {
    const HomeShopClaim result = claimHomeShopPack(pack);
    if (result == HomeShopClaim::Refused) return;  // already claimed: a second tap pays nothing
    playSoundEffect(kClickSound);
    // Closing is blocked while the flights play; settle gives the button back.
    homeSetEnabled(close_, false);
    homeSetEnabled(packButton(pack), false);
    refreshHomeShop();
    engine::Node* parent = getParent();
    const float shift = static_cast<float>(layoutShiftX());
    const int packIndex = pack - 1;
    const HomeReward coins = homeShopReward(packIndex, 0);
    // Entry 0 of a pack is shown as coins whatever its kind; the loop below covers entries 1 to 3.
    if (parent) showCoinsShownFlight(parent, {shift + 488, pack == 2 ? 327.79f : 196.0f}, kCounter, coins.count);
    engine::Node* card = cards_[static_cast<std::size_t>(pack - 1)];
    for (int i = 1; i < 4; ++i) {
        const HomeReward r = homeShopReward(packIndex, i);
        engine::Node* slot = card ? homeChild(card, 2108, i + 1) : nullptr;
        const engine::Vec2 from = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{shift + 488, 300};
        // Icons leave one after another, at 0.2, 0.4 and 0.6 s.
        if (parent && r.kind >= 0 && r.count > 0)
            flyPaidIcon(parent, r.kind, r.count, from, 0.2f * static_cast<float>(i));
    }
    // Cancels the timer of an earlier claim. If pack 3 is claimed 0.5 s after pack 2, the old 1.4
    // s timer would otherwise enable closing 0.9 s into the new flights.
    if (close_) close_->stopAllActions();
    if (result == HomeShopClaim::ClaimedAndReset) {
        using namespace engine;
        // The wait of 23/60 s matches the 23 frames from 150 to 173 at 60 frames per second, so
        // the buttons are refreshed between the two clips.
        runAction(Sequence::create(DelayTime::create(1.4f), CallFunc::create([this] { homePlayFrames(root(), 150, 173); }),
                                   DelayTime::create(23.0f / 60), CallFunc::create([this] {
                                       refreshHomeShop();
                                       homePlayFrames(root(), 173, 196);
                                   })));
        // 1.4 s is 84/60, so the second clip starts at 107/60 s and closing returns 20/60 s after
        // that.
        settle(127.0f / 60);
    } else {
        settle(1.4f);
    }
}

void HomeShopPopup::settle(float seconds) {
    if (!close_) return;
    // The timer must run on close_, because claim cancels it by stopping that node's actions. The
    // boards are refreshed only now, after the flights.
    close_->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] {
                                                   homeSetEnabled(close_, true);
                                                   refreshBoardsIn(getParent());
                                               })));
}

// ---- bought pack ----

engine::RefPtr<HomeShopCompletePopup> HomeShopCompletePopup::create() { return Popup::create<HomeShopCompletePopup>(); }

bool HomeShopCompletePopup::init() {
    if (!Popup::init(poolString(2112))) return false;
    panel_ = homeChildPath(root(), {3, 4});
    if (!panel_) return false;
    claim_ = homeChild(panel_, 44);
    if (auto* b = dynamic_cast<engine::ui::Button*>(claim_)) {
        styleButton85(b);
        b->setTag(0);
        bindButton(b, [this](int) { onClaim(); });
        setTextFromId(b->getChildByName("Text"), 36);
    }
    setTextFromId(panel_->getChildByName("Text"), 17);
    homeSetText(homeChild(panel_, 99), formatThousands(homeShopReward(0, 0).count));
    for (int i = 1; i <= 2; ++i) {
        const HomeReward r = homeShopReward(0, i);
        engine::Node* slot = homeChild(panel_, 427, i);
        // A missing slot or an empty reward is skipped, and the popup still opens.
        if (!slot || r.kind < 0) continue;
        if (auto icon = getItemIconNode(r.kind, r.count, 5, true)) {
            icon->setScale(0.75f);
            if (engine::Node* t = homeChild(icon.get(), 99)) t->setScale(1.3f);
            slot->addChild(icon);
        }
    }
    return true;
}

void HomeShopCompletePopup::onClaim() {
    // Lets the flights and the closing sequence run once, however often the button is tapped.
    if (claimed_) return;
    claimed_ = true;
    playSoundEffect(kClickSound);
    homeSetEnabled(claim_, false);
    engine::Node* parent = getParent();
    auto worldOf = [this](int i) {
        engine::Node* slot = homeChild(panel_, 427, i);
        // Falls back to a fixed point when the slot node is missing, so the flight still has a
        // start.
        return slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
    };
    flyPaidIcon(parent, kItemCoins, homeShopReward(0, 0).count, worldOf(0), 0);
    flyPaidIcon(parent, homeShopReward(0, 1).kind, homeShopReward(0, 1).count, worldOf(1), 0.2f);
    flyPaidIcon(parent, homeShopReward(0, 2).kind, homeShopReward(0, 2).count, worldOf(2), 0.4f);
    using namespace engine;
    // The closing clip starts 0.5 s after the tap, once the last icon's 0.4 s delay has passed;
    // the boards and the shop are refreshed at 1.0 s.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   playSoundEffect(frame().closeSound);
                                   homePlayFrames(root(), 80, 100);
                               }),
                               DelayTime::create(0.5f), CallFunc::create([this] {
                                   engine::Node* p = getParent();
                                   refreshBoardsIn(p);
                                   // The shop is looked up by name at this moment, not held as a
                                   // pointer, since it may have been closed meanwhile; then this
                                   // step does nothing.
                                   if (auto* shop = p ? dynamic_cast<HomeShopPopup*>(p->getChildByName(poolString(2068))) : nullptr)
                                       shop->playShopRefreshAnimation();
                                   setVisible(false);
                               }),
                               RemoveSelf::create()));
}

}  // namespace game
