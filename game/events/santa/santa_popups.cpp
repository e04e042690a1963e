// The Santa screen's popups: run and bonus rewards, gift congratulation, help, not enough tickets,
// new board question and the delivered pack.
#include "game/events/santa/santa_popups.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/santa/santa_panel.h"
#include "game/events/santa/santa_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Every reward flight in these popups ends at this point, whichever slot it starts from.
constexpr engine::Vec2 kRewardTarget{45, 670};
// Icon scale by pack tier, 0 to 4. SantaShopCompletePopup::init clamps its tier to that range
// before indexing here, so a sixth tier would need a new entry and a wider clamp.
constexpr float kPopupScale[] = {0.8f, 0.7f, 0.68f, 0.65f, 0.65f};

engine::Node* sub(const engine::Node* parent, int entry) { return poolChildOf(parent, entry); }
engine::Node* subNamed(const engine::Node* parent, const std::string& name) { return namedChildOf(parent, name); }
void show(engine::Node* n, bool v) { setShown(n, v); }
// Exactly one of the two nodes is shown. Language index 0 uses the title picture and leaves the
// text node's string untouched; any other index hides the picture and writes s. A positive lines
// value selects the setter that takes a line argument.
void titlePair(engine::Node* picture, engine::Node* text, const std::string& s, int lines = 0) {
    const bool first = storedLanguageIndex() == 0;
    show(picture, first);
    show(text, !first);
    if (first) return;
    if (lines > 0) setTextFromStringArg(text, s, lines);
    else setTextFromString(text, s);
}
// A node's position is relative to its parent, so the parent does the conversion. A null or
// detached node gives {0, 0}.
engine::Vec2 worldOf(const engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}
// The body root / 3 / 4 with its two side holders moved to the screen's edges.
engine::Node* sideBody(engine::Node* root) {
    // The shift is added to the current positions, so this must run once per built popup. With a
    // shift of 40, a left holder at 100 goes to 60 and a right holder at 500 goes to 540; a second
    // call would move them again.
    engine::Node* body = sub(sub(root, 3), 4);
    const float off = static_cast<float>(layoutShiftX());
    if (engine::Node* left = body ? body->getChildByName(poolString(322)) : nullptr) left->setPositionX(left->getPositionX() - off);
    if (engine::Node* right = body ? body->getChildByName(poolString(694)) : nullptr) right->setPositionX(right->getPositionX() + off);
    return body;
}
// The popups and the panel are children of the same parent, so a popup finds the panel by name
// through its own getParent(). The result is null when the parent or the panel is gone or the
// child has another type, and callers have to check it.
SantaEventPanel* panelIn(engine::Node* parent) {
    return parent ? dynamic_cast<SantaEventPanel*>(parent->getChildByName(poolString(kSantaPanelName))) : nullptr;
}
// The tag set here is the number that the popup's onTags handler receives. A node that is missing
// or not a button is skipped.
void styled(engine::Node* button, int tag, int textId) {
    auto* b = dynamic_cast<engine::ui::Button*>(button);
    if (!b) return;
    b->setTag(tag);
    styleButton85(b);
    setTextFromId(b->getChildByName("Text"), textId);
}
void disable(engine::Node* button) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(button)) b->setEnabled(false);
}
// True only for a coin entry with a positive count; a coin entry of 0 does not lengthen the
// popup's stay.
bool santaRewardsGold(const std::vector<SantaReward>& rewards) {
    for (const auto& r : rewards)
        if (r.item == kItemCoins && r.count > 0) return true;
    return false;
}

}  // namespace

// ---- run and bonus rewards ----

bool SantaStageCongratsPopup::init() {
    // No close frames are set here, because this popup has no button: the action sequence at the
    // end of init plays the closing frames and removes it.
    PopupFrame frame;
    frame.openTo = 30;
    if (!Popup::init(poolString(kSantaStageCongratsScene), frame)) return false;
    // The static flag is set only while the popup is being built, so it is copied now. Everything
    // that runs later has to read bonus_.
    bonus_ = SantaEventPanel::checkLevelReward;
    // Read before the claim below changes the record; the message text is chosen from this earlier
    // value.
    const int gifts = santaGiftsReached();
    const int kind = randomInt() % 6;
    // Granted here, with the record change: the flights below only show it.
    rewards_ = bonus_ ? claimSantaBarBonus(kind) : claimSantaRunReward(kind);
    engine::Node* body = sideBody(root());
    if (engine::Node* title = sub(body, 1772)) titlePair(sub(title, 5), sub(title, 6), localizedFromCatalog("fat_decorate_home.csv", 12));
    engine::Node* message = sub(body, 8);
    setTextFromString(sub(message, 573), localizedFromCatalog(kSantaCatalog, gifts >= kSantaGifts ? 11 : 10));
    if (bonus_) show(message, false);
    const int shown = static_cast<int>(rewards_.size());
    // The page is chosen by the number of rewards: two rewards show page 2 and fill its slots 1
    // and 2. With a count other than 1 or 2 both pages stay hidden and slots_ stays empty, so
    // slotWorld uses its fallback point.
    for (int p = 1; p <= 2; ++p) {
        engine::Node* page = subNamed(body, poolStringWith(427, p));
        show(page, p == shown);
        if (p != shown) continue;
        for (int i = 1; i <= shown; ++i) {
            engine::Node* slot = subNamed(page, poolStringWith(2036, i));
            // Stored even when null, so that slots_[i] keeps matching rewards_[i].
            slots_.push_back(slot);
            const auto& r = rewards_[static_cast<std::size_t>(i - 1)];
            if (auto icon = slot ? getItemGlowNode(r.item, r.count, 15, true, false, 1.3f) : nullptr) slot->addChild(icon.get());
        }
    }
    const bool bonus = bonus_;
    // A run reward with gold waits half a second longer between the start of the flights and the
    // closing frames.
    const float rest = !bonus && santaRewardsGold(rewards_) ? 1.5f : 1.0f;
    auto closeFrames = engine::CallFunc::create([this] {
        if (timeline()) timeline()->gotoFrameAndPlay(80, 110, false);
    });
    if (bonus) {
        // Flights start at 1.0 s, closing frames at 2.0 s, the pack lock at 2.5 s, and the new
        // board at 3.5 s. The board gets false because the bonus claim has already cleared the
        // record. RemoveSelf comes last, since the earlier steps need getParent() to find the
        // panel.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { flyRewards(); }), engine::DelayTime::create(1.0f),
            closeFrames, engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                if (auto* panel = panelIn(getParent())) panel->startSantaPackLock();
            }),
            engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                if (auto* panel = panelIn(getParent())) panel->startNewSantaBoard(false);
            }),
            engine::RemoveSelf::create()));
    } else {
        // Flights start at 1.5 s and closing frames at 2.5 s, or 3.0 s with gold. The next screen
        // step follows half a second after that, while the popup is still attached to its parent.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f), engine::CallFunc::create([this] { flyRewards(); }), engine::DelayTime::create(rest),
            closeFrames, engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                engine::Node* parent = getParent();
                if (!parent) return;
                // A difference means a gift was reached but not yet celebrated: the congratulation
                // opens, and its close lets the panel go on. Otherwise the panel lays its stages
                // again at once. The name check prevents a second congratulation under the same
                // parent.
                if (santaGiftsReached() != santaGiftsCelebrated()) {
                    if (!parent->getChildByName(poolString(kSantaFinalCongratsName)))
                        if (auto p = Popup::create<SantaFinalCongratsPopup>())
                            parent->addChild(p.get(), 0, poolString(kSantaFinalCongratsName));
                } else if (auto* panel = panelIn(parent)) {
                    panel->relaySantaStages();
                }
            }),
            engine::RemoveSelf::create()));
    }
    return true;
}

// An index without a stored slot starts its flight at {640, 360}.
engine::Vec2 SantaStageCongratsPopup::slotWorld(std::size_t i) const {
    return i < slots_.size() ? worldOf(slots_[i]) : engine::Vec2{640, 360};
}

void SantaStageCongratsPopup::flyRewards() {
    engine::Node* parent = getParent();
    if (!parent) return;
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        const auto r = rewards_[i];
        const engine::Vec2 from = slotWorld(i);
        // The delayed flights hold a reference to the parent, and the reward and start point are
        // copied, so nothing in the lambda depends on this popup still existing.
        engine::RefPtr<engine::Node> home(parent);
        auto fly = [home, r, from] {
            if (r.item == kItemCoins) {
                showCoinsShownFlight(home.get(), from, kRewardTarget, r.count);
            } else {
                showItemShownFlight(r.item, home.get(), from, kRewardTarget, r.count, 0.6f, false);
                playSoundEffect("thusactually");
            }
        };
        // The first reward flies at once and each later one 0.2 s after the one before. The delay
        // runs on the parent, not on this popup.
        if (i == 0) fly();
        else runAfterDelay(parent, fly, 0.2f * static_cast<float>(i));
    }
}

// ---- a gift reached ----

bool SantaFinalCongratsPopup::init() {
    PopupFrame frame;
    frame.openTo = 35;
    frame.closeFrom = 80;
    frame.closeTo = 110;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(kSantaFinalCongratsScene), frame)) return false;
    engine::Node* body = sideBody(root());
    if (engine::Node* title = sub(body, 1772)) titlePair(sub(title, 5), sub(title, 6), localizedFromCatalog("fat_decorate_home.csv", 12));
    const int n = santaTier();
    if (engine::Node* pack = sub(body, 1195)) {
        // Only the picture whose number equals the tier is shown; tier 3 shows "more_3" and hides
        // the other three.
        for (int k = 1; k <= 4; ++k) show(subNamed(pack, "more_" + std::to_string(k)), k == n);
        if (engine::Node* light = subNamed(pack, "light"))
            light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.5f, 360)));
        titlePair(sub(pack, 1540), sub(pack, 11), localizedString(416));
    }
    styled(sub(body, 44), 0, 3);
    onTags({0}, [this](int) { close(); });
    setTextFromString(sub(body, 377), localizedFromCatalog(kSantaCatalog, 12));
    return true;
}

void SantaFinalCongratsPopup::close() {
    // A repeated close must not install the callback again. The parent is taken now and held by
    // reference, because the callback runs once the popup has closed and needs it to find the
    // panel. It has to be set before Popup::close().
    if (isClosing()) return;
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        if (auto* panel = panelIn(parent.get())) panel->finishSantaCelebration();
    });
    Popup::close();
}

// ---- help ----

bool SantaHelpPopup::init() {
    PopupFrame frame;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kSantaHelpScene), frame)) return false;
    engine::Node* body = sub(root(), 3);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(body, 7))) styleCloseButton(close);
    setTextFromStringArg(sub(body, 457), localizedFromCatalog(kSantaCatalog, 4), 2);
    setTextFromStringArg(sub(body, 458), localizedFromCatalog(kSantaCatalog, 5), 2);
    setTextFromStringArg(sub(body, 459), localizedFromCatalog(kSantaCatalog, 6), 2);
    setTextFromId(sub(sub(body, 2163), 11), 416);
    titlePair(sub(body, 5), sub(body, 6), localizedString(328));
    return true;
}

// ---- not enough tickets ----

bool SantaNotEnoughTicketsPopup::init() {
    PopupFrame frame;
    frame.openTo = 35;
    if (!Popup::init(poolString(kSantaNotEnoughScene), frame)) return false;
    engine::Node* body = sub(sub(root(), 3), 4);
    titlePair(sub(body, 2853), sub(body, 2854), localizedFromCatalog(kSantaCatalog, 16), 2);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(body, 7))) styleCloseButton(close);
    styled(sub(body, 2626), 1, 39);
    setTextFromString(subNamed(sub(body, 5), "Text"), localizedFromCatalog(kSantaCatalog, 13));
    setTextFromString(sub(body, 2858), localizedFromCatalog(kSantaCatalog, 14));
    onTags({1}, [this](int tag) { onButton(tag); });
    return true;
}

void SantaNotEnoughTicketsPopup::onButton(int tag) {
    // takeFirstTap lets one tap through, so the closing sequence below cannot be started twice.
    if (tag != 1 || !takeFirstTap(1)) return;
    engine::Node* body = sub(sub(root(), 3), 4);
    disable(sub(body, 7));
    disable(sub(body, 2626));
    playSoundEffect("glassIsLan_cop_parser");
    // The closing is played by hand instead of through close(): the play-level layer is requested
    // 1/12 s into it, and the popup removes itself a quarter of a second later.
    if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 12.0f),
                                       engine::CallFunc::create([] { showPopupLayer(kLayerPlayLevel); }),
                                       engine::DelayTime::create(0.25f), engine::RemoveSelf::create()));
}

// ---- a new board after the fourth gift ----

bool SantaStartPopup::init() {
    PopupFrame frame;
    frame.openTo = 35;
    if (!Popup::init(poolString(kSantaStartScene), frame)) return false;
    engine::Node* body = sub(sub(root(), 3), 4);
    styled(sub(body, 2668), 0, 88);
    styled(sub(body, 2460), 1, 87);
    setTextFromString(sub(body, 6), localizedFromCatalog(kSantaCatalog, 8));
    setTextFromStringArg(sub(body, 377), localizedFromCatalog(kSantaCatalog, 9), 3);
    onTags({0, 1}, [this](int tag) { onButton(tag); });
    return true;
}

void SantaStartPopup::onButton(int tag) {
    if (isClosing()) return;
    // Tag 1 starts a new board with the default clearRecord, so the record is cleared here, unlike
    // on the bonus path. Tag 0 only closes. The panel is looked up before close(), while the
    // parent is certain.
    if (tag == 1)
        if (auto* panel = panelIn(getParent())) panel->startNewSantaBoard();
    engine::Node* body = sub(sub(root(), 3), 4);
    disable(sub(body, 2668));
    disable(sub(body, 2460));
    close();
}

// ---- the delivered pack ----

bool SantaShopCompletePopup::init(int tier) {
    // The tier indexes kPopupScale and the reward table and selects the page, so it is limited
    // before any use.
    tier_ = std::clamp(tier, 0, 4);
    PopupFrame frame;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(kSantaShopCompleteScene), frame)) return false;
    engine::Node* body = sub(sub(root(), 3), 4);
    styled(sub(body, 44), 10, 3);
    setTextFromId(subNamed(body, "Text"), 17);
    engine::Node* coins = sub(body, 1280);
    // Replaced below by the count of the tier's first reward; it stays only if the tier has no
    // rewards.
    setLabelText(coins ? sub(coins, 99) : nullptr, formatThousands(15000));
    // Pages are numbered from 1 and tiers from 0: tier 2 shows page 3.
    for (int p = 1; p <= 5; ++p) show(subNamed(body, poolStringWith(427, p)), p == tier_ + 1);
    engine::Node* page = body ? body->getChildByName(poolStringWith(427, tier_ + 1)) : nullptr;
    if (coins && tier_ >= 3) coins->setPositionY(-24);
    const auto& row = shopRewardItems(tier_);
    for (int j = 0; j < shopRewardItemsCount(tier_); ++j) {
        const auto& r = row[static_cast<std::size_t>(j)];
        // Entry 0 is the coin amount, shown in the shared coin node instead of a page slot. The
        // page's slots therefore start at number 2, for entry 1.
        if (j == 0) {
            slots_.push_back(coins);
            setLabelText(coins ? sub(coins, 99) : nullptr, formatThousands(r.count));
            continue;
        }
        engine::Node* slot = subNamed(page, poolStringWith(2036, j + 1));
        // Pushed even when null, so that the claim can use the reward's index for its start point.
        slots_.push_back(slot);
        auto icon = slot ? getItemIconNode(r.item, r.count, 15, true) : nullptr;
        if (!icon) continue;
        icon->setScale(kPopupScale[tier_]);
        if (engine::Node* amount = icon->getChildByName(poolString(99))) amount->setScale(1.1f);
        slot->addChild(icon.get());
    }
    onTags({10}, [this](int) { claimSantaPack(); });
    return true;
}

void SantaShopCompletePopup::claimSantaPack() {
    // Only the first tap claims; a second would repeat the flights and schedule another close.
    if (!takeFirstTap(10)) return;
    playSoundEffect(kClickSound);
    disable(child(poolString(3) + "/" + poolString(4) + "/" + poolString(44)));
    engine::Node* parent = getParent();
    const auto& row = shopRewardItems(tier_);
    // The pack was paid with the delivery: these flights only show it.
    if (parent && !slots_.empty()) showCoinsShownFlight(parent, worldOf(slots_[0]), kRewardTarget, row[0].count);
    // Item i starts 0.2 s times i after the coins, so item 3 starts at 0.6 s. The delays run on
    // the parent and hold a reference to it.
    for (int i = 1; i < shopRewardItemsCount(tier_) && parent; ++i) {
        const auto r = row[static_cast<std::size_t>(i)];
        const engine::Vec2 from = static_cast<std::size_t>(i) < slots_.size() ? worldOf(slots_[static_cast<std::size_t>(i)]) : engine::Vec2{640, 360};
        engine::RefPtr<engine::Node> home(parent);
        runAfterDelay(parent, [home, r, from] {
            showItemShownFlight(r.item, home.get(), from, kRewardTarget, r.count, 0.7f, false);
            playSoundEffect("thusactually");
        }, 0.2f * static_cast<float>(i));
    }
    engine::RefPtr<engine::Node> home(parent);
    // The purchase bar moves only after this popup has closed. The delivery has already stored the
    // step, so if the panel is not open nothing but the animation is skipped.
    setOnClosed([home] {
        if (auto* panel = panelIn(home.get())) panel->advanceSantaPurchaseBar();
    });
    // The wait leaves the popup on screen while the staggered flights set off from its slots.
    runAfterDelay(this, [this] { Popup::close(); }, 1.6f);
}

void paySantaPackPurchase(engine::Node* scene) {
    if (!isItemBought(kSantaPackItem)) return;
    // The purchase mark is taken down before the delivery, and each call handles one pack.
    markItemBought(kSantaPackItem, false);
    // The goods and the bar step go with the counter: a popup that never shows loses nothing.
    const int tier = deliverSantaPack();
    // Without a scene the pack is still delivered; only the popup is left out.
    if (!scene) return;
    if (auto done = Popup::create<SantaShopCompletePopup>(tier)) scene->addChild(done.get(), 0, kSantaShopCompleteName);
}

}  // namespace game
