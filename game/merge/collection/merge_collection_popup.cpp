// The collection popup with its chests, and the collection icon with the count of chests to claim.
#include "game/merge/collection/merge_collection_popup.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/progress/chests/reward_chest_popup.h"

namespace game {
namespace {

// Draws the collection as rows of chains with a cell per level, puts a chest in the cells that
// have one, and runs the icon that opens the popup. The popup and the icon keep no copy of the
// flags: both listen for "merge_chest_count_change" and read the collection again. A tap on a
// chest goes to claim, which pays through claimCollectionChest; that call posts the change, and
// claim then opens a reward popup to show what was paid.
constexpr float kHeights[4] = {3229, 4113, 4876, 5870};

// Gives the world point the reward popup gets as its target, 84 left of the coin counter. If the
// screen is not a Popup or has no counter, the fixed point stands in and the result is {896, 670}.
engine::Vec2 coinTarget() {
    engine::Node* screen = mergePopupParent();
    engine::Node* coins = nullptr;
    if (auto* popup = dynamic_cast<Popup*>(screen); popup && popup->root())
        coins = engine::findChild(popup->root(), "Node_Top/Node_CoinCounter");
    const engine::Vec2 at = coins ? coins->convertToWorldSpace({0, 0}) : engine::Vec2{980, 670};
    return {at.x - 84, at.y};
}

}  // namespace

// The index is clamped to the table, so build -1 gives 3229 and build 7 gives 5870.
float collectionContentHeight(int build) { return kHeights[build < 0 ? 0 : build > 3 ? 3 : build]; }

// ---- chest ----

engine::RefPtr<MergeCollectionChestItem> MergeCollectionChestItem::create(int chain, int level) {
    engine::RefPtr<MergeCollectionChestItem> c(new MergeCollectionChestItem());
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMergeSetChest));
    if (!loaded) return nullptr;
    c->root_ = loaded.root;
    c->addChild(loaded.root);
    c->chain_ = chain;
    c->level_ = level;
    c->setTag(level);
    c->button_ = engine::findChild(loaded.root.get(), "Button");
    // The callback holds a plain pointer, because the button sits inside the chest and a counted
    // pointer would keep the chest alive in a cycle.
    bindMergeButton(dynamic_cast<engine::ui::Button*>(c->button_), [p = c.get()] { p->claim(); });
    c->refreshChest();
    return c;
}

void MergeCollectionChestItem::refreshChest() {
    engine::Timeline* t = engine::timelineOf(root_.get());
    auto* button = dynamic_cast<engine::ui::Button*>(button_);
    const bool open = isItemUnlocked(chain_, level_) && !isChestClaimed(chain_, level_);
    // Set before the timeline check, so the button follows the flags even when the scene has no
    // timeline.
    if (button) button->setEnabled(open);
    if (!t) return;
    // A claimable chest loops frames 10 to 60; a locked one and a paid one both rest on frame 1.
    if (open) t->gotoFrameAndPlay(10, 60, true);
    else t->gotoFrameAndPause(1);
}

void MergeCollectionChestItem::claim() {
    playSoundEffect(kClickSound);
    // The claim flag and the payout are stored in one step; the chest popup only shows them.
    if (!claimCollectionChest(chain_, level_)) return;
    refreshChest();
    engine::Node* screen = mergePopupParent();
    // The payout is already stored by now, so leaving here skips only the show and loses no
    // reward. The name check keeps a second reward popup from opening over the first.
    if (!screen || screen->getChildByName("LayerChestReward1")) return;
    auto popup = RewardChestPopup1::create();
    if (!popup) return;
    const CollectionPayout pay = collectionPayout(level_);
    popup->setShowOnly(true);
    popup->addRewardChest1Item(pay.item, pay.count);
    popup->setRewardChest1Target(coinTarget());
    screen->addChild(popup, 120, "LayerChestReward1");
}

// ---- popup ----

bool MergeCollectionPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    if (!Popup::init(poolString(kPoolMergeSet), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromId(title, 389);
    // Language index 0 shows the title as a picture and the others show the text, so just one of
    // the two is visible.
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* p = find("Image_Title")) p->setVisible(picture);
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Chains"))) {
        view->setScrollBarWidth(0);
        // For build 0 the height is 3229, so the view's children move down by 5870 - 3229 = 2641.
        // From build 3 on they stay where the scene put them.
        const float h = collectionContentHeight(currentBuildIndex());
        view->setInnerContainerSize({view->getInnerContainerSize().width, h});
        // The chains sit from the top of the tallest content down.
        for (const auto& c : view->getChildren()) c->setPositionY(c->getPositionY() - (5870 - h));
        // Comes after the resize, because the top position depends on the inner height.
        view->jumpToTop();
    }
    refreshCollection();
    observe("merge_chest_count_change", [this](engine::Ref*) { refreshCollection(); });
    return true;
}

engine::Node* MergeCollectionPopup::cell(int chain, int level) const {
    engine::Node* row = find("Chain_" + std::to_string(chain));
    return row ? row->getChildByName(poolString(kPoolMergeInfoCellPrefix) + std::to_string(level)) : nullptr;
}

// Finds a chest by the name refreshCollection gives it when adding it. The two names must match,
// or every refresh would add one more chest to the cell.
MergeCollectionChestItem* MergeCollectionPopup::chest(int chain, int level) const {
    engine::Node* c = cell(chain, level);
    return c ? dynamic_cast<MergeCollectionChestItem*>(c->getChildByName("MergeCollectionChestItem")) : nullptr;
}

// Runs when the popup opens and again after each posted change, so it must be repeatable: it sets
// visibility both ways and refreshes a chest already in its cell instead of making another.
void MergeCollectionPopup::refreshCollection() {
    for (int chain = 1; chain < kMergeChainCount; ++chain) {
        const int top = mergeChainTopLevel(chain);
        if (engine::Node* row = find("Chain_" + std::to_string(chain))) setTextFromString(row->getChildByName("Text"), mergeItemName(chain));
        for (int level = 1; level <= 16; ++level) {
            engine::Node* c = cell(chain, level);
            // A chain's scene may lack this cell, or the whole row; cell returns null for both.
            if (!c) continue;
            c->setVisible(level <= top);
            if (level > top) continue;
            const int index = level - 1;
            // Levels 5, 10 and 15 have index 4, 9 and 14 and show no arrow, nor does the chain's
            // top level, which has no next item.
            if (engine::Node* arrow = c->getChildByName("Image_Arrow")) arrow->setVisible(!(index % 5 == 4 || level == top));
            const bool found = isItemUnlocked(chain, level);
            if (engine::Node* lock = c->getChildByName("Image_Lock")) lock->setVisible(!found);
            if (engine::Node* picture = c->getChildByName("Image_Item")) {
                picture->setVisible(found);
                // The picture is set only for a found item; until then the node stays hidden.
                if (found) setNodePicture(picture, mergeItemPictureName(chain, level));
            }
            if (!levelHasChest(level)) continue;
            if (auto* existing = chest(chain, level)) {
                existing->refreshChest();
            } else if (auto made = MergeCollectionChestItem::create(chain, level)) {
                made->setPosition(95, 5);
                c->addChild(made, 2, "MergeCollectionChestItem");
            }
        }
    }
}

// ---- icon ----

MergeCollectionIcon* MergeCollectionIcon::attachCollectionIcon(engine::Node* root, engine::Node* parent) {
    // The icon is added to the parent, which then owns it, so the returned pointer holds only
    // while it stays there. root is not added here; the icon just drives the label, button and
    // badge found under it.
    if (!root || !parent) return nullptr;
    engine::RefPtr<MergeCollectionIcon> icon(new MergeCollectionIcon());
    icon->root_ = root;
    icon->parent_ = parent;
    parent->addChild(icon, 0, "ItemSetIcon");
    setTextFromId(engine::findChild(root, "Text_Label"), 389);
    bindMergeButton(dynamic_cast<engine::ui::Button*>(engine::findChild(root, "Button")), [p = icon.get()] {
        playSoundEffect(kClickSound);
        // Looks for the name the popup is added under, so repeated taps open only one.
        if (p->parent_->getChildByName("LayerMergeSet")) return;
        if (auto popup = Popup::create<MergeCollectionPopup>()) p->parent_->addChild(popup, 100, "LayerMergeSet");
    });
    icon->observe("merge_chest_count_change", [p = icon.get()](engine::Ref*) { p->refreshCollectionIcon(); });
    // The observer reacts only to later changes, so the first count has to be set here.
    icon->refreshCollectionIcon();
    return icon.get();
}

void MergeCollectionIcon::refreshCollectionIcon() {
    const int n = unclaimedChestCount();
    engine::Node* badge = engine::findChild(root_, "Node_Badge");
    if (!badge) return;
    // With nothing to claim the whole badge is hidden, so its "0" is not seen.
    badge->setVisible(n > 0);
    setTextFromString(badge->getChildByName("Text"), std::to_string(n));
}

}  // namespace game
