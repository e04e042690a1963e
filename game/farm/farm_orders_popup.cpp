// The farm orders board and its order refresh popup.
#include "game/farm/farm_orders_popup.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_state.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Builds the orders board from its scene, redraws the rows from the stored orders and the barn,
// and runs two flows: delivering an order and swapping one for coins. In both, the record changes
// within the tap and the animation afterwards only shows it. A delivery goes from onButton to
// deliver, which sets selected_ and starts one action chain per reward icon; arrive handles the
// last landing and endDelivery clears selected_ and redraws. If isFarmLevelUp() holds at that
// landing, held_ stops the chains and finishFarmOrderDelivery must end the delivery. The swap runs
// in FarmOrderRefreshPopup, which calls the board back once it has closed.
constexpr const char* kTable = "fat_farm.csv";
enum Text { kRewardsCaption = 19, kTitle = 22, kDeliverCaption = 23, kRefreshTitle = 24, kConfirm = 63, kRefreshBody = 64 };
enum Entry {
    kTitleHolder = 3, kTitleBox = 4, kTitleInner = 5, kTitleText = 6, kClose = 7, kBody = 20, kCheck = 28,
    kIcon = 58, kRowPrefix = 628, kRowAnimated = 629, kCustomerHolder = 634, kRefresh = 637, kProductPrefix = 638,
    kHaveShort = 640, kHavePlenty = 641, kNeed = 642, kCaption = 644, kNotReady = 645, kDeliver = 646,
    kDeliverMark = 647, kRewardFirst = 648, kConfirmButton = 616,
};
constexpr float kRewardStagger = 0.2f, kRewardFlight = 0.6f, kRowCloseWait = 1.0f, kReplaceDelay = 2.0f / 15.0f;

std::string farmText(int id) { return localizedFromCatalog(kTable, id); }
// A null node gives null, so lookups can be nested without a check at each level.
engine::Node* under(const engine::Node* node, int entry) {
    return node ? node->findDescendantByName(poolString(entry)) : nullptr;
}
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}
void setButtonCaption(engine::Node* button, int id) {
    if (button) setTextFromString(button->getChildByName("Text"), farmText(id));
}
// One or two items centre between the three captured places.
engine::Vec2 slotPlace(const std::array<engine::Vec2, 3>& at, int index, int count) {
    if (count == 1) return at[1];
    // Two items sit at the midpoints: with places at x 0, 100 and 200 they land at 50 and 150.
    // index must be 0 or 1 here, because index + 1 is read as well.
    if (count == 2) return (at[static_cast<std::size_t>(index)] + at[static_cast<std::size_t>(index) + 1]) * 0.5f;
    return at[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

}  // namespace

// Looks up the nodes of each row once and keeps plain pointers to them in rows_. A node the scene
// lacks stays null there, so the later code tests each pointer before using it.
bool FarmOrdersPopup::init() {
    PopupFrame frame;
    frame.openTo = 30;
    if (!Popup::init(poolString(kScenePoolEntry), frame)) return false;
    setTextFromString(under(under(root(), kTitleHolder), kTitleText), farmText(kTitle));
    if (auto* close = dynamic_cast<engine::ui::Button*>(under(root(), kClose))) {
        close->setPositionX(close->getPositionX() + static_cast<float>(layoutShiftX()));
        styleCloseButton(close);
    }
    for (int o = 0; o < kFarmOrderCount; ++o) {
        Row& row = rows_[static_cast<std::size_t>(o)];
        row.node = find(poolString(kRowPrefix) + std::to_string(o));
        row.animated = under(row.node, kRowAnimated);
        if (engine::Timeline* t = engine::timelineOf(row.animated)) t->gotoFrameAndPause(0);
        engine::Node* customer = under(row.animated, kCustomerHolder);
        row.customer = under(customer, kIcon);
        if (engine::Timeline* t = engine::timelineOf(customer)) t->gotoFrameAndPlay(0, 110, true);
        for (int j = 0; j < 3; ++j) {
            row.products[static_cast<std::size_t>(j)] =
                row.animated ? row.animated->findDescendantByName(poolString(kProductPrefix) + std::to_string(j)) : nullptr;
            // Needs the entries 648 to 650 to stay consecutive: the enum names only the first, and
            // j picks the others.
            row.rewards[static_cast<std::size_t>(j)] = under(row.animated, kRewardFirst + j);
        }
        row.caption = under(row.animated, kCaption);
        if (row.caption) setTextFromString(row.caption->getChildByName("Text"), farmText(kRewardsCaption));
        row.notReady = under(row.animated, kNotReady);
        row.deliver = under(row.animated, kDeliver);
        if (auto* b = dynamic_cast<engine::ui::Button*>(row.notReady)) styleButton85(b);
        setButtonCaption(row.notReady, kDeliverCaption);
        if (auto* b = dynamic_cast<engine::ui::Button*>(row.deliver)) {
            styleButton85(b);
            // Tags 4 to 6 mean deliver and, further down, 1 to 3 mean refresh, so one handler can
            // tell both the action and the row from the tag.
            b->setTag(o + 4);
            bindButton(b, [this](int tag) { onButton(tag); });
        }
        setButtonCaption(row.deliver, kDeliverCaption);
        if (auto* b = dynamic_cast<engine::ui::Button*>(under(row.animated, kRefresh))) {
            b->setTag(o + 1);
            bindButton(b, [this](int tag) { onButton(tag); });
        }
    }
    // Every row shares row 0's layout.
    for (std::size_t j = 0; j < 3; ++j) {
        // Captured before the first redraw, because drawRow moves the slots. Read later, an
        // already centred place would become the base for the next centring.
        if (rows_[0].products[j]) productPositions_[j] = rows_[0].products[j]->getPosition();
        if (rows_[0].rewards[j]) rewardPositions_[j] = rows_[0].rewards[j]->getPosition();
    }
    refreshFarmOrdersPopup();
    // onButton ignores taps until the delay ends. The guide waits for the same moment and is left
    // alone if it is already visible or the board is closing by then.
    busy_ = true;
    runAfterDelay(this, [this] {
        busy_ = false;
        auto* guide = TutorialGuideLayer::shared();
        if (!guide || guide->isVisible() || isClosing()) return;
        // Step 10 points at the first product of row 0. Any other step goes to
        // showFarmOrdersGuide, which returns unless the step is 11.
        if (getFarmGuideStep() == 10) guide->showFarmGuideStep10(rows_[0].products[0]);
        else showFarmOrdersGuide();
    }, kBusySeconds);
    return true;
}

void FarmOrdersPopup::refreshFarmOrdersPopup() {
    for (int o = 0; o < kFarmOrderCount; ++o) drawRow(o);
}

// Draws from the record and the barn as they stand at the call, so whoever changes either must
// redraw afterwards. While selected_ is this row, its buttons and caption are hidden and its
// reward slots are left untouched.
void FarmOrdersPopup::drawRow(int o) {
    Row& row = rows_[static_cast<std::size_t>(o)];
    if (row.customer) setNodePicture(row.customer, farmNpcPicture(farmOrderNpc(o)));
    const FarmOrderView view = readFarmOrder(o);
    const int n = static_cast<int>(view.lines.size());
    // One short line is enough to make the row not ready. An order without lines stays ready, the
    // same answer isFarmOrderReady gives.
    bool ready = true;
    for (int j = 0; j < 3; ++j) {
        engine::Node* slot = row.products[static_cast<std::size_t>(j)];
        if (!slot) continue;
        slot->setVisible(j < n);
        if (j >= n) continue;
        slot->setPosition(slotPlace(productPositions_, j, n));
        const FarmOrderLine& line = view.lines[static_cast<std::size_t>(j)];
        const int have = farmBarnItemCount(line.product);
        const bool covered = have >= line.count;
        ready = ready && covered;
        setNodePicture(under(slot, kIcon), farmProductPicture(line.product));
        setTextFromString(under(slot, kNeed), "/" + std::to_string(line.count));
        // Both texts get the same number and one of them is shown. For a need of 5, a barn with 3
        // shows kHaveShort, and one with 5 shows kHavePlenty and the check.
        setTextFromString(under(slot, kHaveShort), std::to_string(have));
        setTextFromString(under(slot, kHavePlenty), std::to_string(have));
        show(under(slot, kHaveShort), !covered);
        show(under(slot, kHavePlenty), covered);
        show(under(slot, kCheck), covered);
    }
    const bool delivering = selected_ == o;
    show(row.notReady, !ready && !delivering);
    show(row.caption, !ready && !delivering);
    show(row.deliver, ready && !delivering);
    if (auto* b = dynamic_cast<engine::ui::Button*>(row.deliver)) b->setEnabled(!delivering);

    // The rewards of a row being delivered fly from their slots; they are emptied by the flow.
    if (delivering) return;
    const int k = static_cast<int>(view.rewards.size());
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = row.rewards[static_cast<std::size_t>(i)];
        if (!slot) continue;
        // The icon of the previous draw goes first; otherwise each redraw would stack another one
        // in the slot. The name "item" given below is also how the delivery finds it.
        if (engine::Node* old = slot->getChildByName("item")) old->removeFromParent();
        slot->setVisible(i < k);
        if (i >= k) continue;
        slot->setPosition(slotPlace(rewardPositions_, i, k));
        const FarmOrderReward& r = view.rewards[static_cast<std::size_t>(i)];
        auto icon = getItemIconNode(r.item, r.amount, 20, false);
        if (!icon) continue;
        if (auto* text = dynamic_cast<engine::ui::Text*>(icon->getChildByName("Text"))) {
            text->disableEffect();
            text->setTextColor({191, 82, 3, 255});
        }
        icon->setScale(0.5f);
        slot->addChild(icon.get(), 0, "item");
    }
}

// Undoes the tags given in init: 2 opens the refresh popup for order 1, and 5 delivers order 1.
void FarmOrdersPopup::onButton(int tag) {
    if (busy_ || isClosing()) return;
    if (tag >= 1 && tag <= 3) {
        playSoundEffect(kClickSound);
        engine::Node* parent = getParent();
        if (!parent || parent->getChildByName(FarmOrderRefreshPopup::kNodeName)) return;
        if (auto popup = Popup::create<FarmOrderRefreshPopup>(this, tag - 1))
            addPopupOnce(parent, popup.get(), FarmOrderRefreshPopup::kNodeName);
    } else if (tag >= 4 && tag <= 6) {
        deliver(tag - 4);
    }
}

void FarmOrdersPopup::deliver(int o) {
    // One delivery at a time, and only of an order the barn still covers.
    if (selected_ >= 0) return;
    // Read before the record is replaced: the rewards paid and flown below come from this copy,
    // while the stored row soon holds the next order. If the products cannot be taken, the tap
    // ends with nothing changed.
    const FarmOrderView view = readFarmOrder(o);
    if (!takeFarmOrderProducts(o)) return;
    selected_ = o;
    held_ = false;
    playSoundEffect(kClickSound);
    rewardCount_ = static_cast<int>(view.rewards.size());
    // Must come after selected_ is set and before the record is replaced. The row then hides its
    // buttons but keeps the customer, products and reward icons of the order being delivered.
    drawRow(o);
    // The whole delivery in the tap's commit: the products, the rewards (a level-up with them) and
    // the next order. The icons only show the rewards' way; the row shows the next order at its end.
    for (const FarmOrderReward& r : view.rewards) addItemCount(r.item, r.amount);
    replaceFarmOrderRecord(o);

    const Row& row = rows_[static_cast<std::size_t>(o)];
    // The flying icons are children of the board, so both the target and each slot's place are
    // converted into the board's own space.
    const engine::Vec2 target = convertToNodeSpace(CoinCounter::endPos);
    for (int c = 0; c < rewardCount_; ++c) {
        const FarmOrderReward& r = view.rewards[static_cast<std::size_t>(c)];
        auto icon = getItemIconNode(r.item, r.amount, 20, false);
        // A reward without an icon still flies as an empty node, because the last node's actions
        // are what end the delivery. Skipping it would leave selected_ set and block further
        // deliveries.
        if (!icon) icon = engine::Node::create();
        icon->setScale(0.5f);
        engine::Node* slot = row.rewards[static_cast<std::size_t>(c)];
        const engine::Vec2 from = slot ? convertToNodeSpace(slot->convertToWorldSpaceAR({0, 0})) : target;
        icon->setPosition(from);
        addChild(icon.get(), 100);
        const bool last = c == rewardCount_ - 1;
        const auto index = static_cast<std::size_t>(c);
        // Icon c starts after 0.2 * c seconds, flies for 0.6 and then waits 1.0 before its slot is
        // emptied. With three rewards the last one lands at about 1.0 s and the delivery ends at
        // about 2.0 s.
        icon->runAction(engine::Sequence::create(
            engine::DelayTime::create(kRewardStagger * static_cast<float>(c)),
            engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
            engine::Spawn::create(engine::BezierTo::create(kRewardFlight, randomCurveControlPoint(from, target),
                                                           randomCurveControlPoint(from, target), target),
                                  engine::ScaleTo::create(kRewardFlight, 0.3f)),
            engine::CallFunc::create([this, index, last] { arrive(index, 0, last); }), engine::Hide::create(),
            engine::DelayTime::create(kRowCloseWait), engine::CallFunc::create([this, c, last] {
                // A level-up holds the rest for its OK (finishFarmOrderDelivery).
                if (held_ || selected_ < 0) return;
                // The original icon stayed in its slot while its copy flew. It goes now, so the
                // slots empty one after another, 0.2 s apart.
                engine::Node* rewardSlot = rows_[static_cast<std::size_t>(selected_)].rewards[static_cast<std::size_t>(c)];
                if (rewardSlot)
                    if (engine::Node* item = rewardSlot->getChildByName("item")) item->removeFromParent();
                if (last) endDelivery();
            }),
            engine::RemoveSelf::create()));
    }
    // Without rewards there is no action chain to end the delivery, so it ends here. readFarmOrder
    // gives no rewards just for a row that is too short; otherwise it gives 2 or 3.
    if (rewardCount_ == 0) endDelivery();
}

// Earlier landings change nothing; the last one either plays the row or, on a level-up, sets held_
// and leaves that to finishFarmOrderDelivery.
void FarmOrdersPopup::arrive(std::size_t, int, bool last) {
    if (!last || selected_ < 0) return;
    if (isFarmLevelUp()) {
        held_ = true;
        return;
    }
    playSoundEffect("glassIsLan_con_assembly");
    playRow(selected_, 0, 95);
}

// selected_ has to be cleared before the redraw, since drawRow would otherwise still treat the row
// as being delivered and not draw the next order's rewards.
void FarmOrdersPopup::endDelivery() {
    const int o = selected_;
    selected_ = -1;
    held_ = false;
    if (o >= 0) refreshFarmOrdersPopup();
}

void FarmOrdersPopup::finishFarmOrderDelivery() {
    // Only a delivery the level-up popup held back; a stale call replaces nothing.
    if (selected_ < 0 || !held_) return;
    // With held_ cleared, a second call during the wait returns at the check above. selected_
    // stays set until endDelivery, so no other delivery can start meanwhile.
    held_ = false;
    playRow(selected_, 0, 95);
    playSoundEffect("glassIsLan_con_assembly");
    runAfterDelay(this, [this] {
        if (selected_ < 0) return;
        // Empties all the slots together, because the icons' own steps did nothing if they ran
        // while held_ was set.
        for (engine::Node* slot : rows_[static_cast<std::size_t>(selected_)].rewards)
            if (slot)
                if (engine::Node* item = slot->getChildByName("item")) item->removeFromParent();
        endDelivery();
    }, kRowCloseWait);
}

// With selected_ at -1, arrive, the icon steps and the delayed end return early if any of them
// still runs.
void FarmOrdersPopup::onExit() {
    // The delivery was stored whole at its tap: only its show ends here.
    selected_ = -1;
    held_ = false;
    Popup::onExit();
}

void FarmOrdersPopup::playRow(int o, int from, int to) {
    if (o < 0 || o >= kFarmOrderCount) return;
    if (engine::Timeline* t = engine::timelineOf(rows_[static_cast<std::size_t>(o)].animated))
        t->gotoFrameAndPlay(from, to, false);
}

void FarmOrdersPopup::replaceFarmOrder(int o) {
    replaceFarmOrderRecord(o);
    refreshFarmOrdersPopup();
}

void FarmOrdersPopup::replaceFarmOrderAnimated(int o) {
    if (o < 0 || o >= kFarmOrderCount) return;
    playRow(o, 110, 137);
    playSoundEffect("glassIsLan_lat_relax");
    // The row keeps its old content for about 0.13 s of the animation, unless another redraw comes
    // first.
    runAfterDelay(this, [this] { refreshFarmOrdersPopup(); }, kReplaceDelay);
}

// The game:: is needed: unqualified, the name would find this member and call itself without end.
bool FarmOrdersPopup::canDeliverAnyFarmOrder() { return game::canDeliverAnyFarmOrder(); }

// Points at row 0 and no other. It relies on the visibility set by the last drawRow, so the board
// must be drawn before this is called.
void FarmOrdersPopup::showFarmOrdersGuide() {
    if (getFarmGuideStep() != 11) return;
    auto* guide = TutorialGuideLayer::shared();
    engine::Node* button = rows_[0].deliver;
    // An order not ready yet has no deliver button to point at: the step waits for a ready one.
    if (!guide || !button || !button->isVisible()) return;
    guide->showFarmGuideStep11(button, under(button, kDeliverMark), button->getChildByName("Text"));
}

bool FarmOrderRefreshPopup::init(FarmOrdersPopup* board, int order) {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    board_ = board;
    // The tag stores which order to replace; confirm reads it back.
    setTag(order);
    engine::Node* box = under(under(root(), kTitleHolder), kTitleBox);
    setTextFromString(under(box, kTitleInner) ? under(box, kTitleInner)->getChildByName("Text") : nullptr,
                      farmText(kRefreshTitle));
    setTextFromString(under(root(), kBody), farmText(kRefreshBody));
    if (auto* close = dynamic_cast<engine::ui::Button*>(under(root(), kClose))) styleCloseButton(close);
    if (auto* ok = dynamic_cast<engine::ui::Button*>(under(root(), kConfirmButton))) {
        styleButton85(ok);
        ok->setTag(1);
        setButtonCaption(ok, kConfirm);
        bindButton(ok, [this](int) { confirm(); });
    }
    return true;
}

void FarmOrderRefreshPopup::confirm() {
    if (!takeFirstTap(1)) return;
    playSoundEffect(kClickSound);
    if (getCoins() < FarmOrdersPopup::kRefreshPrice) {
        // Released so that the player can confirm again after getting coins. After a payment the
        // tap stays taken, so a second tap while closing does not pay twice. Exactly 2000 coins is
        // enough and leaves 0.
        releaseTap(1);
        engine::Notifications::instance().post("show_coins_store");
        return;
    }
    // Paid and replaced in one step; the board's animation only shows it.
    addCoins(-FarmOrdersPopup::kRefreshPrice);
    const int order = getTag();
    replaceFarmOrderRecord(order);
    // The callback holds its own reference, so it does not depend on this popup's members. The
    // reference keeps the board object alive, and getParent() tells whether it is still in the
    // scene.
    engine::RefPtr<FarmOrdersPopup> board = board_;
    setOnClosed([board, order] {
        if (board && board->getParent()) board->replaceFarmOrderAnimated(order);
    });
    close();
}

// Returns null if parent is null, a board is already open there, or creating or adding it fails.
// The parent holds the board, so the caller gets a plain pointer and must not release it.
FarmOrdersPopup* openFarmOrdersPopup(engine::Node* parent) {
    const std::string name = poolString(FarmOrdersPopup::kNamePoolEntry);
    if (!parent || parent->getChildByName(name)) return nullptr;
    auto board = Popup::create<FarmOrdersPopup>();
    if (!board || !addPopupOnce(parent, board.get(), name)) return nullptr;
    return board.get();
}

}  // namespace game
