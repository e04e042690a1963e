// The item info bar: panels by the selected item, the skip cost, selling, buying out of a bubble, the video and skip.
#include "game/merge/board/merge_info_bar.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/popups/merge_small_popups.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_stores.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows one of seven panels for the item selected on the merge board and carries out the panel's
// buttons. The bar remembers a cell, not an item, and looks the item up again for each refresh and
// each tap. refreshItemInfoBar redraws from that item, with infoPanelFor choosing the panel; it
// runs on selection, once a second, on a posted count change and after a sale, a purchase or a
// skip. The free functions hold the cooldown and price arithmetic and work without a bar. gBar is
// a plain pointer to the bar attached last, and that bar's destructor clears it.
MergeItemInfoBar* gBar = nullptr;

// The values travel through the button callbacks into onTouch, so a new button needs a tag, a row
// in attachItemInfoBar's table and a case in onTouch.
enum Tag { kInfo = 0, kSell = 1, kBuy = 2, kVideo = 3, kSkip = 4 };
// The order must match InfoPanel, because panel() uses the enum value as the index.
constexpr const char* kPanelNames[] = {"Panel_Plain", "Panel_Item", "Panel_Wild", "Panel_Coins",
                                       "Panel_BubbleBuy", "Panel_BubbleVideo", "Panel_Cooldown"};

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }
std::string nextLevelText(int kind, int level) {
    return localizedString(392) + " lv." + std::to_string(level + 1) + " " + mergeItemName(kind);
}
int generatorText(int kind) { return kind == 19 ? 87 : kind == 18 ? 85 : 82; }

// Sets the count of items freed by video back to 0 when the stored day differs from today. Callers
// must run it before they read the count, or yesterday's total would still apply.
void rollVideoDay() {
    const int today = clockDayOfYear();
    if (getMergeConfig(kMergeVideoFreedDaySlot) == today) return;
    setMergeConfig(kMergeVideoFreedSlot, 0);
    setMergeConfig(kMergeVideoFreedDaySlot, today);
}

void setText(engine::Node* panel, const char* name, const std::string& text, int lines = 0) {
    engine::Node* n = panel ? panel->getChildByName(name) : nullptr;
    if (lines > 0) setTextFromStringArg(n, text, lines);
    else setTextFromString(n, text);
}

}  // namespace

int mergeSkipCost(std::int64_t secondsLeft, int cooldown, int skipPrice) {
    if (cooldown <= 0 || secondsLeft <= 0) return 0;
    // The share left is cut to a whole percent, then the price is worked out in tenths and
    // rounded, with five tenths going down. With 150 s left of 200, p is 75: a price of 10 gives t
    // = 75 and costs 7, a price of 5 gives t = 37 and costs 4. Less than one percent left costs 0.
    const int p = static_cast<int>(static_cast<float>(secondsLeft) * 100.0f / static_cast<float>(cooldown));
    const int t = static_cast<int>(static_cast<float>(p * skipPrice) / 100.0f * 10.0f);
    return std::max(0, t / 10 + (t % 10 > 5 ? 1 : 0));
}

int generatorSecondsLeft(const MergeBoardItem& item) {
    if (item.generatorState().charges > 0) return 0;
    // Goes negative once readyTime has passed while the charges are still 0, so a caller that
    // displays it has to clamp it.
    return static_cast<int>(item.generatorState().readyTime - gameClockSeconds());
}

int cooldownPercentLeft(const MergeBoardItem& item) {
    const MergeGeneratorData* row = item.generatorRow();
    // The cooldown test also guards the division below. With 45 s left of 60 the result is 75.
    if (!row || item.generatorState().charges > 0 || row->cooldown <= 0) return 0;
    return static_cast<int>(static_cast<float>(item.generatorState().readyTime - gameClockSeconds()) * 100.0f /
                            static_cast<float>(row->cooldown));
}

int rechargeSkipCost(const MergeBoardItem& item) {
    const MergeGeneratorData* row = item.generatorRow();
    // A result of 0 can mean there is nothing to skip, so skip() tests the row, the cooldown and
    // the charges itself before it recharges.
    if (!row || item.generatorState().charges > 0) return 0;
    return mergeSkipCost(item.generatorState().readyTime - gameClockSeconds(), row->cooldown, row->skipPrice);
}

void rechargeNow(MergeBoardItem& item) {
    const MergeGeneratorData* row = item.generatorRow();
    if (!row || row->cooldown <= 0) return;
    if (engine::Node* badge = item.getChildByName("MergeItemCountBadge")) badge->removeFromParent();
    // Works on a copy of the whole state, so fields not set here, such as the feed counts, keep
    // their values when it is written back. The board is not saved here; skip() does that
    // afterwards.
    MergeGeneratorState state = item.generatorState();
    state.readyTime = 0;
    state.charges = row->charges;
    state.charged = true;
    item.setGeneratorState(state);
    item.refreshDisplay();
}

// The order of the tests decides: wild items come first, then generators, then bubbles, then
// coins. For a bubble item the call may also write merge state, through rollVideoDay.
InfoPanel infoPanelFor(const MergeBoardItem* item) {
    if (!item || item->kind() == 0) return InfoPanel::Plain;
    const int kind = item->kind();
    if (isWildItem(item->item())) return InfoPanel::Wild;
    // Empty means that the row grants charges and none are left; a row with 0 charges does not
    // count as empty.
    const bool empty = item->generatorRow() && item->generatorState().charges <= 0 && item->generatorRow()->charges > 0;
    // An empty generator without a cooldown has no wait to skip, so it gets the plain panel.
    auto generator = [&] { return empty && item->generatorRow()->cooldown > 0 ? InfoPanel::Cooldown : InfoPanel::Plain; };
    if (kind >= 17 && kind <= 19) return generator();
    // Unlike kinds 17 to 19, kind 28 gets a generator panel only when it is empty and out of a
    // bubble. Otherwise it falls through to the bubble or item panel.
    if (kind == 28 && empty && !item->inBubble()) return generator();
    if (item->inBubble()) {
        rollVideoDay();
        return getMergeConfig(kMergeVideoFreedSlot) <= 1 && isRewardedVideoReady() ? InfoPanel::BubbleVideo : InfoPanel::BubbleBuy;
    }
    if (kind == 22) return InfoPanel::Coins;
    return InfoPanel::Item;
}

int infoBarCoinsReward(int level) { return level >= 1 && level <= 6 ? mergeCoinsItemReward(level) : 10; }

void payBubbleVideo() {
    auto& store = engine::Settings::instance();
    const int cell = store.getInt("merge_video_bubble_cell", -1);
    // -1 marks that no video is pending. The cell is cleared before the bubble is freed, so a
    // second call returns here and one stored cell pays once.
    if (cell < 0) return;
    store.setInt("merge_video_bubble_cell", -1);
    // The cell is stored as row * 10 + column: 47 is column 7, row 4.
    const int c = cell % 10, r = cell / 10;
    MergeBoardPanel* board = MergeBoardPanel::instance();
    MergeBoardItem* item = board ? board->itemAt(c, r) : nullptr;
    // With no board up, or no bubble item at that cell, the bubble's record is removed by its
    // position instead.
    if (item && item->inBubble()) item->fadeOutItemMark();
    else removeBubbleRecord(c, r, true);
    setMergeConfig(kMergeVideoFreedSlot, getMergeConfig(kMergeVideoFreedSlot) + 1);
    if (board) board->saveBoard();
}

// ---- the bar ----

MergeItemInfoBar* MergeItemInfoBar::attachItemInfoBar(engine::Node* root, engine::Node* parentLayer) {
    if (!root || !parentLayer) return nullptr;
    // This reference holds the bar until the function returns. After that, gBar and the callbacks
    // below keep raw pointers and rely on parentLayer holding its child.
    engine::RefPtr<MergeItemInfoBar> bar(new MergeItemInfoBar());
    bar->root_ = root;
    bar->parent_ = parentLayer;
    if (engine::Timeline* t = engine::timelineOf(root)) t->gotoFrameAndPause(0);
    parentLayer->addChild(bar, 0, "MergeItemInfoBar");
    gBar = bar.get();
    const std::pair<const char*, int> buttons[] = {{"Panel_Header/Button_Info", kInfo},  {"Panel_Item/Button_Sell", kSell},
                                                   {"Panel_BubbleBuy/Button_Buy", kBuy}, {"Panel_BubbleVideo/Button_Video", kVideo},
                                                   {"Panel_Cooldown/Button_Skip", kSkip}};
    for (const auto& [path, tag] : buttons) {
        auto* b = dynamic_cast<engine::ui::Button*>(engine::findChild(root, path));
        if (!b) continue;
        b->setTag(tag);
        if (tag != kInfo) styleButton41(b);
        // The tag is copied under a new name because a structured binding cannot be captured
        // directly before C++20.
        bindMergeButton(b, [p = bar.get(), t = tag] { p->onTouch(t); });
    }
    engine::Node* item = bar->panel(InfoPanel::Item);
    if (engine::Node* sell = item ? item->getChildByName("Button_Sell") : nullptr) setTextFromId(sell->getChildByName("Text"), 394);
    setText(item, "Text_Hint", fatMerge(83));
    setText(bar->panel(InfoPanel::BubbleBuy), "Text_Desc", localizedString(395));
    engine::Node* video = bar->panel(InfoPanel::BubbleVideo);
    setText(video, "Text_Desc", fatMerge(65));
    if (engine::Node* b = video ? video->getChildByName("Button_Video") : nullptr) setTextFromString(b->getChildByName("Text"), fatMerge(63));
    bar->observe("daily_merge_reward_item_times_change", [p = bar.get()](engine::Ref*) { p->refreshItemInfoBar(); });
    // The one-second tick keeps the bubble seconds and the cooldown time running, and changes the
    // panel when an item's state changes without a new selection.
    bar->schedule([p = bar.get()](float) { p->refreshItemInfoBar(); }, 1.0f, "info_bar");
    bar->refreshItemInfoBar();
    return bar.get();
}

MergeItemInfoBar* MergeItemInfoBar::current() { return gBar; }

MergeItemInfoBar::~MergeItemInfoBar() {
    // If a newer bar was attached before this one is destroyed, gBar already points to the newer
    // one and must be left alone.
    if (gBar == this) gBar = nullptr;
}

engine::Node* MergeItemInfoBar::panel(InfoPanel p) const {
    return root_ ? root_->getChildByName(kPanelNames[static_cast<int>(p)]) : nullptr;
}

MergeBoardItem* MergeItemInfoBar::selected() const {
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // Returns whatever item is in the cell now, which may differ from the one first selected; null
    // without a board or a selection.
    return board && column_ >= 0 ? board->itemAt(column_, row_) : nullptr;
}

void MergeItemInfoBar::selectInfoBarItem(MergeBoardItem* item, int column, int row) {
    // The item only decides whether the cell is kept; its pointer is not stored. Null clears the
    // selection to -1.
    column_ = item ? column : -1;
    row_ = item ? row : -1;
    refreshItemInfoBar();
}

void MergeItemInfoBar::refreshItemInfoBar() {
    // Hides every panel first so that a change of panel leaves no old one visible. The loop relies
    // on Cooldown being the last value of InfoPanel.
    for (int p = 0; p <= static_cast<int>(InfoPanel::Cooldown); ++p)
        if (engine::Node* n = panel(static_cast<InfoPanel>(p))) n->setVisible(false);
    engine::Node* header = root_->getChildByName("Panel_Header");
    if (header) header->setVisible(false);
    const MergeBoardItem* item = selected();
    shown_ = infoPanelFor(item);
    engine::Node* shown = panel(shown_);
    if (shown) shown->setVisible(true);
    // The same test that makes infoPanelFor return Plain, so the plain panel carries the
    // no-selection text here and the header stays hidden.
    if (!item || item->kind() == 0) {
        setText(shown, "Text_Title", localizedString(390));
        setText(shown, "Text_Desc", localizedString(391));
        return;
    }
    if (header) header->setVisible(true);
    const int kind = item->kind(), level = item->level();
    // At the top of its chain an item has no next level to name, so the cases below switch to
    // another text.
    const bool top = level >= mergeChainMaxLevel(kind);
    std::string title = mergeItemCaption(kind, level);
    setText(shown, "Text_Title", title);
    const std::string seconds = std::to_string(bubbleSecondsLeft(column_, row_)) + "s";
    switch (shown_) {
    case InfoPanel::Wild: setText(shown, "Text_Desc", localizedString(424 + kind), 4); break;
    case InfoPanel::BubbleVideo:
        setText(shown, "Text_Count", fatMerge(66) + " " + std::to_string(getMergeConfig(kMergeVideoFreedSlot)) + "/2");
        setText(shown, "Text_Seconds", seconds);
        break;
    case InfoPanel::BubbleBuy:
        if (engine::Node* b = shown->getChildByName("Button_Buy")) setTextFromString(b->getChildByName("Text"), formatThousands(mergeBuyPrice(level)));
        setText(shown, "Text_Seconds", seconds);
        break;
    case InfoPanel::Coins:
        setText(shown, "Text_Desc", top ? localizedString(469) : nextLevelText(kind, level), top ? 3 : 2);
        setText(shown, "Text_Reward", fatMerge(43) + " " + std::to_string(infoBarCoinsReward(level)) + " " + fatMerge(44), 2);
        break;
    case InfoPanel::Cooldown: {
        // Clamped because the ready time can pass before the charges are refilled.
        setText(shown, "Text_Time", formatDuration(std::max(0, generatorSecondsLeft(*item))));
        if (engine::Node* b = shown->getChildByName("Button_Skip")) setTextFromString(b->getChildByName("Text"), std::to_string(rechargeSkipCost(*item)));
        // Kinds 17 to 19 have their own generator text; kind 28, which can also reach this panel,
        // shows its next level instead.
        if (kind >= 17 && kind <= 19) setText(shown, "Text_Desc", fatMerge(generatorText(kind)), 3);
        else setText(shown, "Text_Desc", top ? localizedString(469) : nextLevelText(kind, level), top ? 3 : 2);
        break;
    }
    // An item arrives here as a generator of kinds 17 to 19 that is not waiting on a cooldown, or
    // as an empty kind 28 without one.
    case InfoPanel::Plain: setText(shown, "Text_Desc", fatMerge(generatorText(kind)), 3); break;
    case InfoPanel::Item: {
        engine::Node* rows[2] = {shown->getChildByName("Row_0"), shown->getChildByName("Row_1")};
        engine::Node* hint = shown->getChildByName("Text_Hint");
        if (item->canBeFed()) {
            const int n = item->feedRequirementCount();
            // The panel has two rows, one for each requirement; a row beyond the count is hidden.
            // The text is amount fed over amount needed, such as 2/5.
            for (int i = 0; i < 2; ++i) {
                if (!rows[i]) continue;
                rows[i]->setVisible(i < n);
                if (i >= n) continue;
                const MergeItemData need = item->feedRequirementItem(i);
                setNodePicture(rows[i]->getChildByName("Image_Item"), mergeItemPictureName(need.kind, need.level));
                setTextFromString(rows[i]->getChildByName("Text"), std::to_string(item->generatorState().feedCounts[static_cast<std::size_t>(i)]) + "/" +
                                                                      std::to_string(item->feedRequirementAmount(i)));
            }
            // The first row moves to x 0 when it stands alone. The other position has to be set
            // again each time, because the same nodes serve the next item.
            if (rows[0]) rows[0]->setPositionX(n == 1 ? 0 : -49);
            if (hint) hint->setVisible(false);
            setText(shown, "Text_Desc", fatMerge(88), 3);
        } else {
            for (auto* r : rows)
                if (r) r->setVisible(false);
            if (hint) {
                hint->setVisible(true);
                setTextFromStringArg(hint, localizedString(393), 1);
            }
            if (!top) setText(shown, "Text_Desc", nextLevelText(kind, level), 2);
            else setText(shown, "Text_Desc", canLevelPastMax(kind) ? localizedString(469) : fatMerge(90), 3);
            // These two items replace the text set just above, so the checks must come after the
            // general case.
            if (item->item() == MergeItemData(29, 3)) setText(shown, "Text_Desc", fatMerge(88), 2);
            if (item->item() == MergeItemData(13, 6)) {
                setText(shown, "Text_Title", fatMerge(34), 1);
                setText(shown, "Text_Desc", fatMerge(89), 2);
            }
        }
        // Set after both branches, since an item that can be fed shows a selling price too.
        setText(shown, "Text_Price", formatThousands(mergeSellPrice(level)));
        break;
    }
    }
}

void MergeItemInfoBar::onTouch(int tag) {
    // Plays before the selection is looked up, so a tap that leads to nothing still clicks.
    playSoundEffect(kClickSound);
    MergeBoardItem* item = selected();
    switch (tag) {
    case kInfo:
        if (item && item->kind() != 0) openMergeItemInfo(item->item(), 1);
        break;
    case kSell: sell(); break;
    case kBuy: buyOut(); break;
    case kVideo:
        // The daily chest popup shows the item and asks for the video.
        if (item && item->inBubble() && !busy_ && openMergePopup("LayerMergeDailyChest"))
            if (auto* daily = dynamic_cast<MergeDailyChestPopup*>(mergePopupParent()->getChildByName("LayerMergeDailyChest")))
                daily->setDailyChestItem(item);
        break;
    case kSkip: skip(); break;
    default: break;
    }
}

void MergeItemInfoBar::sell() {
    MergeBoardItem* item = selected();
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // Checked again here because the cell may hold something else than when the panel was drawn;
    // an item in a bubble cannot be sold.
    if (!item || !board || item->kind() == 0 || item->inBubble()) return;
    const int coins = mergeSellPrice(item->level());
    // The price and the position are read before the removal, while the item is still on the
    // board.
    const engine::Vec2 from = item->convertToWorldSpace({0, 0});
    // The coins are stored with the removal; the shower only shows them.
    if (!board->removeItemAt(column_, row_)) return;
    // Reached only when the removal succeeded, so a refused removal pays nothing.
    addCoins(coins);
    if (engine::Node* screen = mergePopupParent()) {
        // The target used when the screen has no coin counter to fly to.
        engine::Vec2 to{896, 670};
        if (auto* popup = dynamic_cast<Popup*>(screen); popup && popup->root())
            if (engine::Node* top = popup->root()->getChildByName("Node_Top"))
                if (engine::Node* counter = top->getChildByName("Node_CoinCounter")) to = counter->convertToWorldSpace({-84, 0});
        showCoinsShownFlight(screen, from, to, coins);
    }
    // The cell is forgotten before the refresh, which then finds no item and shows the plain
    // panel.
    column_ = row_ = -1;
    board->clearSelection();
    refreshItemInfoBar();
    rescanReadyBuildItems();
}

void MergeItemInfoBar::buyOut() {
    MergeBoardItem* item = selected();
    if (!item || !item->inBubble()) return;
    const int price = mergeBuyPrice(item->level());
    // With too few coins the store opens, and neither the coins nor the bubble change.
    if (getCoins() < price) {
        openMergePopup("LayerMergeStoreSeaside");
        return;
    }
    addCoins(-price);
    item->fadeOutItemMark();
    if (MergeBoardPanel* board = MergeBoardPanel::instance()) board->saveBoard();
    refreshItemInfoBar();
}

void MergeItemInfoBar::skip() {
    MergeBoardItem* item = selected();
    if (!item) return;
    const int cost = rechargeSkipCost(*item);
    // rechargeSkipCost gives 0 for an item without a row or with charges left. This test stops
    // such items before that 0 could pass as a price.
    if (!item->generatorRow() || item->generatorRow()->cooldown <= 0 || item->generatorState().charges > 0) return;
    if (mergeRubyCount() < cost) {
        // The name check keeps a second tap from stacking another store over the one already open.
        if (!parent_->getChildByName("LayerMergeStore"))
            if (auto store = createMergeStorePopup()) parent_->addChild(store, 100, "LayerMergeStore");
        return;
    }
    // The cost can be 0 when the ready time has passed or under one percent is left; the recharge
    // then goes ahead without taking rubies.
    addMergeRubies(-cost);
    rechargeNow(*item);
    // Saved after the recharge so that the stored board holds the new charges.
    if (MergeBoardPanel* board = MergeBoardPanel::instance()) board->saveBoard();
    refreshItemInfoBar();
}

}  // namespace game
