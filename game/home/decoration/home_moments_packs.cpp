// The home event's four paid moments packs: the offer, the delivery and the bought pack's popup.
#include "game/home/decoration/home_moments_packs.h"

#include <array>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_reward_flights.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/home_ui.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Offers four packs, pays the bought ones and shows what was in them. An offer button only sends a
// request through the Java bridge; goods are paid later, when deliverHomeMomentsPurchases finds a
// pack's bought flag set. buyIndex carries the pack number from that loop into the popup's init,
// so it has to be set before create is called. The popup's claim button pays nothing: it plays
// flights for goods that are already stored.
int HomeMomentsCompletePopup::buyIndex = 1;

namespace {

// Button tags start at 1, so the requests sent are 124 to 127.
constexpr int kFirstRequest = 123;  // + tag 1..4
// Flags are 0-based by pack: 74 is pack 0 and 77 is pack 3.
constexpr int kFirstFlag = 74;
constexpr const char* kCompleteName = "LayerDecorateHomeMerryMomentsComplete";
const engine::Vec2 kCounter{60, 610};

// One row per pack, each entry an item kind and an amount. Empty entries take the default kind -1
// and fill the row up to five.
constexpr std::array<std::array<HomeReward, 5>, kHomeMomentsPacks> kItems{{
    {{{1, 2}, {62, 5}, {21, 30000}, {}, {}}},
    {{{3, 2}, {0, 1}, {62, 6}, {21, 50000}, {}}},
    {{{0, 1}, {1, 2}, {62, 10}, {21, 80000}, {}}},
    {{{1, 4}, {3, 2}, {0, 2}, {62, 21}, {21, 160000}}},
}};
// The number of filled entries in each row of kItems. Change both together, and keep it at five or
// less, because homeMomentsItem relies on it as the bound of its array index.
constexpr std::array<int, kHomeMomentsPacks> kMaxIndex{3, 4, 4, 5};

PopupFrame momentsFrame(int openTo) {
    PopupFrame f;
    f.openTo = openTo;
    return f;
}

// Runs during static initialisation. Registering the offer this early works because the factory
// table is a function-local static, built on first use whatever the order of the files.
const bool kRegistered = [] {
    engine::addResetHook("home moments packs", [] { HomeMomentsCompletePopup::buyIndex = 1; });
    registerHomePopup(HomePopupKind::MomentsOffer,
                      [] { return engine::RefPtr<engine::Node>(HomeMomentsOfferPopup::create()); });
    registerPurchaseGroup(kPurchaseHomeMoments, "home moments packs",
                          [](engine::Scene* scene) { deliverHomeMomentsPurchases(scene); });
    return true;
}();

}  // namespace

// A pack out of range counts 0 items, so the loops over a pack's items simply do not run for it.
int homeMomentsItemCount(int pack) {
    if (pack < 0 || pack >= kHomeMomentsPacks) return 0;
    return std::max(1, kMaxIndex[static_cast<std::size_t>(pack)]);
}

// The count also rejects a bad pack: it is 0 there, so each j of 0 or more fails the test before
// the table is read.
HomeReward homeMomentsItem(int pack, int j) {
    if (j < 0 || j >= homeMomentsItemCount(pack)) return {};
    return kItems[static_cast<std::size_t>(pack)][static_cast<std::size_t>(j)];
}

// Coins of kind 21 go to the coin balance, other kinds to the item inventory. Pack 0 stores two of
// kind 1, five of kind 62 and 30000 coins.
void payHomeMomentsPack(int pack) {
    for (int j = 0; j < homeMomentsItemCount(pack); ++j) {
        const HomeReward r = homeMomentsItem(pack, j);
        if (r.kind < 0 || r.count <= 0) continue;
        if (r.kind == kHomeMomentsCoinKind) {
            addCoins(r.count);
        } else {
            addItemCount(r.kind, r.count);
        }
    }
}

// Paying does not depend on the scene: with a null scene the goods are still stored and counted,
// and just the popup and the refresh are skipped.
int deliverHomeMomentsPurchases(engine::Scene* scene) {
    int delivered = 0;
    for (int flag = kFirstFlag; flag < kFirstFlag + kHomeMomentsPacks; ++flag) {
        if (!isItemBought(flag)) continue;
        // Lowered before the payment, so another pass over the flags does not pay the same
        // purchase again.
        markItemBought(flag, false);
        const int pack = flag - kFirstFlag;
        payHomeMomentsPack(pack);
        ++delivered;
        // create runs init, which copies this value. With flags 74 and 76 set, the two popups keep
        // packs 0 and 2.
        HomeMomentsCompletePopup::buyIndex = pack;
        if (!scene) continue;
        // One popup per delivered pack, even under the same name.
        if (auto popup = HomeMomentsCompletePopup::create()) scene->addChild(popup, 0, kCompleteName);
        if (HomeScreen* screen = HomeScreen::find(scene)) screen->refreshHomeScreen();
    }
    return delivered;
}

// ---- offer ----

engine::RefPtr<HomeMomentsOfferPopup> HomeMomentsOfferPopup::create() { return Popup::create<HomeMomentsOfferPopup>(); }

bool HomeMomentsOfferPopup::init() {
    (void)kRegistered;
    if (!Popup::init(poolString(2124), momentsFrame(75))) return false;
    panel_ = homeChildPath(root(), {3, 4});
    if (!panel_) return false;
    // Nodes that are missing or are not buttons are passed over, so a card absent from the scene
    // does not stop the popup from opening.
    auto bind = [this](engine::Node* node, int tag) {
        auto* b = dynamic_cast<engine::ui::Button*>(node);
        if (!b) return;
        b->setTag(tag);
        bindButton(b, [this](int t) { onOfferButton(t); });
    };
    close_ = homeChild(panel_, 7);
    if (auto* b = dynamic_cast<engine::ui::Button*>(close_)) styleCloseButton(b);
    bind(close_, 0);
    engine::Node* title = homeChild(panel_, 6);
    homeShowTitle(homeChild(panel_, 5), title);
    setTextFromString(title, localizedFromCatalog("fat_decorate_home.csv", 19));
    // The three small cards share one name entry with a number, 1 to 3, and fill buttons_[0] to
    // [2]. The large card below has its own entry and takes slot 3 with tag 4.
    for (int k = 1; k <= 3; ++k) {
        engine::Node* card = homeChild(panel_, 427, k);
        if (!card) continue;
        buttons_[k - 1] = homeChild(card, 15);
        if (auto* b = dynamic_cast<engine::ui::Button*>(buttons_[k - 1])) styleToggleButton(b);
        bind(buttons_[k - 1], k);
        if (engine::Node* box = homeChild(card, 1195)) setTextFromId(homeChildNamed(box, "more"), 416);
    }
    if (engine::Node* large = homeChild(panel_, 325)) {
        buttons_[3] = homeChild(large, 15);
        if (auto* b = dynamic_cast<engine::ui::Button*>(buttons_[3])) styleToggleButton(b);
        bind(buttons_[3], 4);
        setTextFromString(homeChild(large, 2138), localizedFromCatalog("fat_decorate_home.csv", 20));
        if (engine::Node* box = homeChild(large, 1195))
            setTextFromString(homeChildNamed(box, "value"), localizedFromCatalog("fat_panda_maze.csv", 38));
    }
    // 1.25 seconds is 75 frames at 60 a second, the openTo passed to the frame above, so the two
    // values belong together.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.25f),
                                       engine::CallFunc::create([this] { homePlayFrames(root(), 20, 75, true); })));
    return true;
}

engine::Node* HomeMomentsOfferPopup::buyButton(int tag) const { return tag >= 1 && tag <= 4 ? buttons_[tag - 1] : nullptr; }

// Tag 0 closes, with the button disabled first against a second tap. Tags 1 to 4 send their
// request and leave the popup open; nothing is paid here.
void HomeMomentsOfferPopup::onOfferButton(int tag) {
    if (tag == 0) {
        homeSetEnabled(close_, false);
        close();
        return;
    }
    if (tag < 1 || tag > 4) return;
    playSoundEffect(kClickSound);
    sendJavaMessage(kFirstRequest + tag);
}

// ---- bought pack ----

engine::RefPtr<HomeMomentsCompletePopup> HomeMomentsCompletePopup::create() { return Popup::create<HomeMomentsCompletePopup>(); }

bool HomeMomentsCompletePopup::init() {
    // Copied and clamped to 0..3, so that a later delivery moving buyIndex does not change what
    // this popup shows.
    pack_ = std::clamp(buyIndex, 0, kHomeMomentsPacks - 1);
    if (!Popup::init(poolString(2141))) return false;
    panel_ = homeChildPath(root(), {3, 4});
    if (!panel_) return false;
    claim_ = homeChild(panel_, 44);
    if (auto* b = dynamic_cast<engine::ui::Button*>(claim_)) {
        styleButton85(b);
        b->setTag(0);
        bindButton(b, [this](int) { onClaim(); });
        setTextFromId(b->getChildByName("Text"), 3);
    }
    setTextFromId(panel_->getChildByName("Text"), 17);
    // All four rows are hidden first, then the bought pack's row is shown. Row names count from 1,
    // so pack 0 uses row 1.
    for (int k = 1; k <= kHomeMomentsPacks; ++k)
        if (engine::Node* r = homeChild(panel_, 427, k)) r->setVisible(false);
    row_ = homeChild(panel_, 427, pack_ + 1);
    // Without a row the popup still opens and can be claimed, since the goods were stored at
    // delivery.
    if (!row_) return true;
    row_->setVisible(true);
    for (int j = 0; j < homeMomentsItemCount(pack_); ++j) {
        const HomeReward r = homeMomentsItem(pack_, j);
        engine::Node* slot = homeChild(row_, 2036, j + 1);
        if (!slot || r.kind < 0) continue;
        auto icon = getItemIconNode(r.kind, r.count, 15, true);
        if (!icon) continue;
        engine::Node* count = homeChild(icon.get(), 99);
        if (count) count->setScale(1.1f);
        // The sum is written on a label of the row, so the icon's own count is hidden to avoid
        // showing it twice. Other goods keep their count on the icon, such as "X5".
        if (r.kind == kHomeMomentsCoinKind) {
            icon->setScale(0.55f);
            if (count) count->setVisible(false);
            homeSetText(row_->getChildByName(poolString(99)), formatThousands(r.count));  // the row's own, not an icon's
        } else if (r.kind == kItemCoins) {
            homeSetText(count, formatThousands(r.count));
        } else {
            homeSetText(count, "X" + std::to_string(r.count));
        }
        slot->addChild(icon);
    }
    return true;
}

void HomeMomentsCompletePopup::onClaim() {
    // The popup stays on screen for over a second after the tap, so this flag keeps a second tap
    // from starting the flights again.
    if (claimed_) return;
    claimed_ = true;
    homeSetEnabled(claim_, false);
    // The flights hang on the parent rather than on this popup, so they do not vanish when it is
    // removed.
    engine::Node* parent = getParent();
    const int m = homeMomentsItemCount(pack_);
    for (int j = 0; j < m; ++j) {
        const HomeReward r = homeMomentsItem(pack_, j);
        engine::Node* slot = row_ ? homeChild(row_, 2036, j + 1) : nullptr;
        // A missing slot starts its flight from the fixed point 640, 360.
        const engine::Vec2 w = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        // Paid at delivery: these flights only show it.
        if (r.kind == kHomeMomentsCoinKind) {
            flyPaidIcon(parent, kItemCoins, r.count, {w.x + 145, w.y}, 0);
        } else if (r.kind == kItemCoins) {
            flyPaidIcon(parent, kItemCoins, r.count, w, 0);
        } else {
            // Items leave one after another: j 0 after 0.3 s, j 2 after 0.7 s. Coins leave at
            // once.
            flyPaidIcon(parent, r.kind, r.count, w, 0.3f + 0.2f * static_cast<float>(j));
        }
    }
    using namespace engine;
    // With three items the removal comes after 0.5 + 0.42 + 0.6 = 1.52 s, when the last flight,
    // 0.7 s of delay and 0.6 s of travel, has landed. The refresh comes before RemoveSelf because
    // it needs the parent to find the screen.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   playSoundEffect(frame().closeSound);
                                   homePlayFrames(root(), 80, 100);
                               }),
                               DelayTime::create(25.0f / 60 + 0.2f * static_cast<float>(m)), CallFunc::create([this] {
                                   if (HomeScreen* screen = HomeScreen::find(getParent())) screen->refreshHomeScreen();
                               }),
                               RemoveSelf::create()));
}

}  // namespace game
