// The version-1 build popup: panels, slot tags, the ready row, fills, browsing; and the build icon.
#include "game/merge/builds/merge_build_popup.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Shows one build at a time with its filled slots and a row of ready items, and drives the icon
// that opens it. A tap on a ready item goes through fillBuildSlot first; the flight to the slot is
// only a picture of a change already made. Child tags link scene nodes to slot numbers, so tagging
// has to precede a refresh. Finishing the current build leads to the island reward. The icon
// listens for "merge_build_item_finish" and picks the popup by season.
enum Tag { kClose = 0, kHelp = 1, kPrev = 2, kNext = 3, kOverview = 4, kGoMerge = 5, kEntry = 10 };

// Looks in the same parent where openMergePopup puts its popups, so an open reward is found by
// name.
bool islandRewardOpen() {
    engine::Node* parent = mergePopupParent();
    return parent && parent->getChildByName("LayerMergeIslandReward");
}

}  // namespace

// One entry sits at 0, two at -100 and 100. From three on they are 200 apart starting at -200, so
// a fourth would stand at 400.
float readyEntryX(int k, int n) {
    if (n == 1) return 0;
    if (n == 2) return k == 0 ? -100.0f : 100.0f;
    return 200.0f * static_cast<float>(k) - 200.0f;
}

// ---- popup ----

bool MergeBuildPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openTo = 35;
    if (!Popup::init(poolString(kPoolMergeBuild), f)) return false;
    const float edge = static_cast<float>(layoutShiftX());
    // The side groups move outwards by the layout shift, left and right by the same distance.
    if (engine::Node* left = find("Node_Left")) left->setPositionX(-edge);
    if (engine::Node* right = find("Node_Right")) right->setPositionX(edge);
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    if (auto* go = dynamic_cast<engine::ui::Button*>(find("Button_GoMerge"))) {
        styleButton85(go);
        setTextFromId(go->getChildByName("Text"), 428);
    }
    setTextFromId(find("Text_1"), 426);
    setTextFromId(find("Text_2"), 427);
    setTextFromId(find("Text_GoMerge"), 429);
    // Read once here, so the opener sets the selection before creating the popup.
    shown_ = selectedBuildIndex();
    for (int b = 0; b < 5; ++b)
        if (engine::Node* p = panel(b)) p->setVisible(b == shown_);
    loadFilledSlots(shown_);
    onTags({kHelp, kPrev, kNext, kOverview, kGoMerge}, [this](int tag) { onTouch(tag); });
    // Needed before refreshBuildPopup, which shows or hides panel children by their tag.
    tagSlotNodes();
    layoutReadyItems();
    if (engine::Node* row = readyRow(); row && !row->getChildren().empty()) {
        runAfterDelay(this, [this] {
            // Looked up again after the delay, since the entries may have been used or the row
            // emptied by then.
            engine::Node* row = readyRow();
            if (row && !row->getChildren().empty())
                if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeBuildItemGuide(row->getChildren().front().get());
        }, 0.5833333f);
    }
    refreshBuildPopup();
    // Held at zero, so the clock does not turn negative once the event is over.
    schedule([this](float) { setTextFromString(find("Text_Time"), formatDuration(std::max(0, mergeEventSecondsLeft()))); },
             1.0f, "build_tick");
    return true;
}

engine::Node* MergeBuildPopup::panel(int build) const { return find(poolString(kPoolMergeBuildPanelPrefix) + std::to_string(build)); }
engine::Node* MergeBuildPopup::readyRow() const { return find("Node_Ready"); }

// Negative tags are refused because -1 marks children that are not slots; without the check such a
// child could be returned.
engine::Node* MergeBuildPopup::slotNode(int tag) const {
    engine::Node* p = panel(shown_);
    if (!p || tag < 0) return nullptr;
    for (const auto& c : p->getChildren())
        if (c->getTag() == tag) return c.get();
    return nullptr;
}

// Slot nodes are named by kind and level. In build 0 the name "3_7" gives item {3, 7}, which is
// slot 3. Any other name gets -1, and the refresh then leaves that child's visibility alone.
void MergeBuildPopup::tagSlotNodes() {
    engine::Node* p = panel(shown_);
    if (!p) return;
    for (const auto& c : p->getChildren()) {
        const auto parts = splitString(c->getName(), "_", false);
        int tag = -1;
        if (parts.size() == 2) {
            const MergeItemData item(PackedRecord::toInt32(parts[0]), PackedRecord::toInt32(parts[1]));
            for (int i = 0; i < buildSlotCount(shown_) && tag < 0; ++i)
                if (buildSlotItem(shown_, i) == item) tag = i;
        }
        c->setTag(tag);
    }
}

// Rebuilds the row from nothing. It stays empty while a build other than the current one is shown,
// because the ready list belongs to the current build.
void MergeBuildPopup::layoutReadyItems() {
    engine::Node* row = readyRow();
    if (!row) return;
    if (shown_ != currentBuildIndex() || readyBuildItems().empty()) {
        row->removeAllChildren();
        return;
    }
    row->removeAllChildren();
    const auto items = readyBuildItems();
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        auto loaded = engine::loadSceneFile(poolString(kPoolMergeBuildReady));
        if (!loaded) continue;
        // An item without an open slot gets -1, and a tap on it then ends early in onEntryTap.
        loaded->setTag(openSlotFor(items[static_cast<std::size_t>(k)]));
        loaded->setPosition(readyEntryX(k, n), 0);
        // Three entries fit; later ones wait hidden and are revealed by moveEntries as the row
        // gets shorter.
        loaded->setVisible(k < 3);
        auto* button = dynamic_cast<engine::ui::Button*>(engine::findChild(loaded.get(), "Button"));
        if (button) {
            setNodePicture(button->getChildByName("Image_Item"), mergeItemPictureName(items[static_cast<std::size_t>(k)].kind,
                                                                                       items[static_cast<std::size_t>(k)].level));
            engine::Node* entry = loaded.get();
            bindButton(button, [this, entry](int) { onEntryTap(entry); });
        }
        row->addChild(loaded);
    }
}

// Closes the gap after an entry has left. If the first of three goes, the others slide from 0 and
// 200 to -100 and 100.
void MergeBuildPopup::moveEntries() {
    engine::Node* row = readyRow();
    if (!row) return;
    const auto& entries = row->getChildren();
    const int n = static_cast<int>(entries.size());
    for (int k = 0; k < n; ++k) {
        engine::Node* e = entries[static_cast<std::size_t>(k)].get();
        // Ends a slide still running from the previous tap, so two moves do not pull on one entry.
        e->stopAllActions();
        e->runAction(engine::MoveTo::create(0.5f, {readyEntryX(k, n), 0}));
        e->setVisible(k < 3);
    }
}

void MergeBuildPopup::onEntryTap(engine::Node* entry) {
    // The entry is removed below while its own button is still handling the tap; this reference
    // keeps it alive until the end.
    engine::RefPtr<engine::Node> keep(entry);
    const int slot = entry->getTag();
    engine::Node* target = slotNode(slot);
    // An entry without a parent has already been used, so a further tap on it fills nothing.
    if (!target || !entry->getParent()) return;
    // Position and picture are read before the entry is removed, since the flyer needs both
    // afterwards.
    const engine::Vec2 from = entry->convertToWorldSpace({0, 0});
    std::string picture;
    if (engine::Node* button = engine::findChild(entry, "Button"))
        if (auto* sprite = dynamic_cast<engine::Sprite*>(button->getChildByName("Image_Item"))) picture = sprite->getTextureName();
    entry->removeFromParent();
    // The slot is filled at the tap, once its item left the board or the storage; the jump only shows it.
    if (!fillBuildSlot(slot)) {
        // Nothing was filled, and a failed removal has rescanned the ready list, so the row is
        // built again from what remains.
        layoutReadyItems();
        refreshBuildPopup();
        return;
    }
    moveEntries();
    playSoundEffect("thusactually");
    auto flyer = engine::Sprite::create(picture);
    flyer->setScale(0.7f);
    flyer->setPosition(convertToNodeSpace(from));
    addChild(flyer, 50);
    const engine::Vec2 to = convertToNodeSpace(target->convertToWorldSpace({0, 0}));
    // The flyer jumps for 0.7 s and starts to shrink after 0.5 s, so both end together (0.5 + 0.2)
    // and it then removes itself.
    flyer->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.7f, to, 200, 1),
                              engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 0))),
        engine::RemoveSelf::create()));
    // Made transparent before it becomes visible, so the slot picture fades in instead of
    // appearing at once.
    target->setOpacity(0);
    target->setVisible(true);
    target->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.25f, 0.5f),
                                               engine::ScaleTo::create(0.25f, 1.0f)));
    refreshBuildPopup();
    if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeBuildPrizeGuide(find("Node_Right"));
}

// Brings texts, arrows, slots and buttons in line with shown_. A complete build returns early, so
// its slots and the go button are not touched here.
void MergeBuildPopup::refreshBuildPopup() {
    const int s = shown_;
    const int c = buildSlotCount(s);
    const int f = filledSlotCount(s);
    const int current = currentBuildIndex();
    setTextFromString(find("Text_Reward"), formatGroupedNumber(buildRewardCoins(s)));
    setTextFromString(find("Text_Progress"), std::to_string(f) + "/" + std::to_string(c));
    setTextFromString(find("Text_Time"), formatDuration(std::max(0, mergeEventSecondsLeft())));
    if (engine::Node* next = find("Button_Next")) next->setVisible(s < 4);
    if (engine::Node* prev = find("Button_Prev")) prev->setVisible(s > 0);
    engine::Node* slots = find("Node_Slots");
    engine::Node* done = find("Image_Complete");
    if (f >= c) {
        if (slots) slots->setVisible(false);
        if (done) done->setVisible(true);
        // A finished build that is merely being browsed shows its mark but offers no reward.
        if (s != current) return;
        runAfterDelay(this, [s] {
            // Looked up where it is added, so the reward is offered once.
            if (islandRewardOpen() || allBuildsDone()) return;
            // Build 4 is the last. Setting this flag makes allBuildsDone true, which stops further
            // offers when the popup refreshes again.
            if (s == 4) engine::Settings::instance().setInt("merge_build_all", 1);
            // Set before the reward popup is opened, so the amount is in place when it is created.
            setMergeIslandRewardCoins(buildRewardCoins(s));
            openMergePopup("LayerMergeIslandReward");
        }, 0.33333334f);
        return;
    }
    if (done) done->setVisible(false);
    if (slots) slots->setVisible(s == current);
    if (engine::Node* p = panel(s))
        for (const auto& child : p->getChildren())
            if (child->getTag() >= 0) child->setVisible(isSlotFilled(s, child->getTag()) && child->getTag() < c);
    // The way back to the merge board is offered when nothing can be filled here: another build is
    // shown, or no item is ready.
    const bool go = s != current || readyBuildItems().empty();
    if (engine::Node* b = find("Button_GoMerge")) b->setVisible(go);
    if (engine::Node* t = find("Text_GoMerge")) t->setVisible(go);
}

void MergeBuildPopup::selectBuild(int n, bool withRescan) {
    // The range check lets the arrow handlers pass shown_ - 1 or shown_ + 1 unchecked; from build
    // 0, -1 changes nothing.
    if (n == shown_ || n < 0 || n > 4) return;
    if (engine::Node* old = panel(shown_)) {
        old->stopAllActions();
        // The short fade after hiding restores the old panel's opacity while it cannot be seen.
        old->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create(), engine::FadeIn::create(0.05f)));
    }
    // Changed before the calls below, because tagging, the ready row and the refresh all work on
    // shown_.
    shown_ = n;
    setSelectedBuildIndex(n);
    loadFilledSlots(n);
    if (withRescan) rescanReadyBuildItems();
    tagSlotNodes();
    layoutReadyItems();
    refreshBuildPopup();
    if (engine::Node* p = panel(n)) {
        p->stopAllActions();
        // Starts from transparent after stopping old actions, so quick browsing does not leave a
        // half-finished fade running.
        p->setOpacity(0);
        p->setVisible(true);
        p->runAction(engine::FadeIn::create(0.5f));
    }
}

void MergeBuildPopup::onTouch(int tag) {
    playSoundEffect(kClickSound);
    switch (tag) {
    case kHelp: openMergePopup("LayerMergeBuildHelp"); break;
    case kOverview: openMergePopup("LayerMergeOverView"); break;
    case kPrev: selectBuild(shown_ - 1, false); break;
    case kNext: selectBuild(shown_ + 1, false); break;
    case kGoMerge:
        playSoundEffect("glassIsLan_cop_parser");
        close();
        break;
    default: break;
    }
}

// ---- icon ----

MergeBuildIcon* MergeBuildIcon::attachBuildIcon(engine::Node* root, engine::Node* parent) {
    // Without a root or parent no icon is made. The parent keeps the icon alive, so the returned
    // pointer is plain.
    if (!root || !parent) return nullptr;
    engine::RefPtr<MergeBuildIcon> icon(new MergeBuildIcon());
    icon->root_ = root;
    icon->parent_ = parent;
    root->setLocalZOrder(10);
    if (engine::Timeline* t = engine::timelineOf(root)) t->gotoFrameAndPause(0);
    parent->addChild(icon, 0, "ItemMergeBuildIcon");
    setTextFromId(engine::findChild(root, "Text"), 425);
    bindMergeButton(dynamic_cast<engine::ui::Button*>(engine::findChild(root, "Button")), [p = icon.get()] { p->open(); });
    // The board scanned before the icon existed: clear, then scan again, so the icon starts current.
    clearReadyBuildItems();
    rescanReadyBuildItems();
    icon->refreshBuildIcon();
    // Subscribed after the scan above, so the scan's own notification does not start an
    // announcement while the icon is being set up.
    icon->observe("merge_build_item_finish", [p = icon.get()](engine::Ref*) { p->onFinish(); });
    return icon.get();
}

// Season 1 shows finished builds over all island builds; other seasons show filled slots of the
// current build, such as "4/13".
void MergeBuildIcon::refreshBuildIcon() {
    const bool islands = mergeSeason() == 1;
    setTextFromString(engine::findChild(root_, "Text_Progress"),
                      islands ? std::to_string(finishedBuildCount()) + "/" + std::to_string(islandBuildCount())
                              : std::to_string(filledSlotCount()) + "/" + std::to_string(buildSlotCount()));
    // With nothing ready, the item animation is put back to its resting frame.
    if (readyBuildItems().empty())
        if (engine::Timeline* t = engine::timelineOf(root_)) t->gotoFrameAndPause(0);
    setNodePicture(engine::findChild(root_, "Image_Thumb"),
                   islands ? "everybody/chain/thumbnail" + std::to_string(currentIslandIndex()) + ".png"
                           : "mobile/chain/thumbnail" + std::to_string(currentBuildIndex()) + ".png");
}

// Announces one target per notification. The last suitable one in the list wins, and the others
// stay unannounced for a later call.
void MergeBuildIcon::announceIslandTarget() {
    engine::Timeline* t = engine::timelineOf(root_);
    // The newest target that can be served now and was not shown yet.
    const ReadyTargetV2* newest = nullptr;
    // A local copy, kept to the end of the method because newest points into it.
    const auto targets = readyTargetsV2();
    for (const auto& target : targets) {
        bool ready = true;
        // With three needs, entry 0 is skipped, as in rescanReadyBuildItems, and the two
        // ingredients are checked.
        for (std::size_t k = target.needs.size() == 3 ? 1 : 0; k < target.needs.size(); ++k)
            ready = ready && hasReadyBuildItems(target.needs[k].a, target.needs[k].b, target.needs[k].c);
        if (ready && !finishItemNames().count(target.code)) newest = &target;
    }
    if (!newest) {
        // The picture stays up while something can still be built or upgraded, even if it has been
        // announced before.
        if (t && canBuildItems().empty() && canUpgradeItems().empty()) t->gotoFrameAndPause(0);
        refreshBuildIcon();
        return;
    }
    // Recorded before the animation, so the next notification does not choose this target again.
    finishItemNames().insert(newest->code);
    setBuildIconUpdateIndex(newest->island);
    engine::Node* picture = engine::findChild(root_, "Image_Item");
    const std::string name = buildTargetPicturePath(newest->island, newest->code);
    // A frame other than 0 means an item is already on display: frames 116 to 230 play and the
    // picture changes 0.73 s in. From rest it is set at once with frames 0 to 115.
    if (t && t->getCurrentFrame() != 0) {
        t->gotoFrameAndPlay(116, 230, false);
        runAfterDelay(this, [picture, name] { setNodePicture(picture, name); }, 0.73333335f);
    } else {
        setNodePicture(picture, name);
        if (t) t->gotoFrameAndPlay(0, 115, false);
    }
    runAfterDelay(this, [this] {
        if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeBuildGuide(root_);
    }, 1.9166666f);
    refreshBuildIcon();
}

// Outside season 1 there is no record of announced items, so each notification with a non-empty
// list plays the animation again.
void MergeBuildIcon::onFinish() {
    if (mergeSeason() == 1) {
        announceIslandTarget();
        return;
    }
    engine::Timeline* t = engine::timelineOf(root_);
    const auto& ready = readyBuildItems();
    if (ready.empty()) {
        if (t) t->gotoFrameAndPause(0);
    } else {
        // New items are appended, so the last entry is the one added most recently.
        const MergeItemData newest = ready.back();
        engine::Node* picture = engine::findChild(root_, "Image_Item");
        const std::string name = mergeItemPictureName(newest.kind, newest.level);
        if (t && t->getCurrentFrame() != 0) {
            t->gotoFrameAndPlay(116, 230, false);
            runAfterDelay(this, [picture, name] { setNodePicture(picture, name); }, 0.73333335f);
        } else {
            setNodePicture(picture, name);
            if (t) t->gotoFrameAndPlay(0, 115, false);
        }
        runAfterDelay(this, [this] {
            if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeBuildGuide(root_);
        }, 1.9166666f);
    }
    refreshBuildIcon();
}

// Chooses the popup by season and opens it at most once under its name in the icon's parent.
void MergeBuildIcon::open() {
    if (mergeSeason() == 1) {
        const std::string name = poolString(kPoolMergeBuildV2Name);
        if (parent_->getChildByName(name)) return;
        if (auto popup = MergeBuildV2Popup::createBuildV2Popup()) parent_->addChild(popup, 100, name);
        return;
    }
    // Set before the popup is created, since its init reads the selection; the icon thus opens on
    // the current build whatever was browsed last.
    setSelectedBuildIndex(currentBuildIndex());
    if (parent_->getChildByName("LayerMergeBuild")) return;
    if (auto popup = Popup::create<MergeBuildPopup>()) parent_->addChild(popup, 100, "LayerMergeBuild");
}

}  // namespace game
