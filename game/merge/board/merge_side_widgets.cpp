// The widgets beside the merge board: storage, waiting items, rubies, ruby market, tips and group mark.
#include <algorithm>

#include "game/merge/board/merge_side_widgets.h"

#include <cmath>
#include <map>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/popup.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_board_item.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_overlay.h"

namespace game {
namespace {

// Binds small controllers to nodes of the merge screen and holds the one shared state through
// which popups, tips and the storage button reach each other. A bound widget becomes a child of
// its node, so the node keeps it alive, and it looks up its parts by path when it needs them. A
// popup travels from a registered creator through openMergePopup to the popup parent. A tip is
// stored here, announced with "show_tips", and read back by the tips bar. The group mark stands
// apart: it loads its own scene and reads its numbers from a board item.
struct WidgetState {
    std::string tip;
    std::map<std::string, MergePopupCreator> popups;
    std::function<engine::Node*()> popupParent;
    MergeStorageButton* storage = nullptr;
};
// Built on first use, so registrations that run during static initialisation in other files find
// it ready. The second static adds the reset hook once, on that same first call. The hook leaves
// the storage pointer alone, because the button's destructor clears it.
WidgetState& state() {
    static WidgetState s;
    static const bool registered = [] {
        // Popup creators are the program's own registrations: a reset keeps them.
        engine::addResetHook("merge widgets", [] {
            s.tip.clear();
            s.popupParent = nullptr;
        });
        return true;
    }();
    (void)registered;
    return s;
}

// Half the side of the drop area, which is therefore 140 units wide and high.
constexpr float kStorageSquare = 70.0f;

// Language index 0 shows the picture label and any other index the text label. Either child may be
// absent, and the text is written even while its label is hidden.
void labelByLanguage(engine::Node* node, const std::string& text) {
    engine::Node* picture = node ? node->getChildByName("Image_Label") : nullptr;
    engine::Node* label = node ? node->getChildByName("Text_Label") : nullptr;
    const bool pictureShows = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(pictureShows);
    if (label) {
        label->setVisible(!pictureShows);
        setTextFromString(label, text);
    }
}

}  // namespace

// A null button is accepted, so callers can pass the result of a dynamic_cast directly; a node
// without a matching "Button" still binds, just without a tap action.
void bindMergeButton(engine::ui::Button* button, std::function<void()> onRelease) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->setPressedColor({180, 180, 180});
    button->addTouchEventListener([fn = std::move(onRelease)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Acts on release alone, so a touch that begins or moves on the button without ending
        // there does nothing.
        if (type == engine::ui::Widget::TouchEventType::Ended) fn();
    });
}

// A second registration under the same name replaces the first. The constant true lets the call
// stand inside a static initialiser.
bool registerMergePopup(const std::string& nodeName, MergePopupCreator create) {
    state().popups[nodeName] = std::move(create);
    return true;
}

void setMergePopupParentSource(std::function<engine::Node*()> source) { state().popupParent = std::move(source); }

// Falls back to the running scene both when no source is set and when the source returns null.
engine::Node* mergePopupParent() {
    engine::Node* parent = state().popupParent ? state().popupParent() : nullptr;
    return parent ? parent : engine::Director::instance().getRunningScene();
}

// On false the popup has not been attached, so its ownership stays with the caller.
bool addMergePopup(engine::Node* popup, const std::string& nodeName, int z) {
    engine::Node* parent = mergePopupParent();
    if (!popup || !parent || parent->getChildByName(nodeName)) return false;
    parent->addChild(popup, z, nodeName);
    return true;
}

bool openMergePopup(const std::string& nodeName) {
    auto it = state().popups.find(nodeName);
    if (it == state().popups.end()) {
        ENGINE_LOG_INFO("merge: %s is not built yet", nodeName.c_str());
        return false;
    }
    engine::Node* parent = state().popupParent ? state().popupParent() : nullptr;
    if (!parent) parent = engine::Director::instance().getRunningScene();
    if (!parent || parent->getChildByName(nodeName)) return false;
    // Created after the duplicate check, so a second tap on an open popup builds nothing. The
    // reference keeps the new node alive until the parent takes it.
    engine::RefPtr<engine::Node> popup = it->second();
    if (!popup) return false;
    parent->addChild(popup, 100, nodeName);
    return true;
}

void showMergeTip(const std::string& text) {
    // Stored before the post, because listeners get no text with the notification and read it
    // through mergeTipText.
    state().tip = text;
    engine::Notifications::instance().post("show_tips");
}
const std::string& mergeTipText() { return state().tip; }

// Takes a point measured from the centre, so callers subtract half the node's size first. In a 100
// by 100 node, the point (150, 50) becomes (100, 0) and is refused.
bool mergeStorageSquareHolds(engine::Vec2 local) {
    return std::fabs(local.x) < kStorageSquare && std::fabs(local.y) < kStorageSquare;
}

// With 5 waiting and 2 free cells the result is 5 - 1 - 2 = 2; with 7 free cells it is held at 0.
// A negative free count is treated as no room, which gives the last index, 4.
int mergePlateShownItem(int queued, int freeCells) {
    if (queued <= 0) return -1;
    // Shown while anything waits, room or not: hidden with free cells, no item could ever reach the board.
    return std::max(0, queued - 1 - std::max(0, freeCells));
}

// ---- binding ----

engine::Timeline* MergeSideWidget::timeline() const { return node_ ? engine::timelineOf(node_) : nullptr; }

// Must succeed before the other members are used, since they rely on node_. The pointer is plain
// because the node is the widget's parent. The timeline is parked on frame 0 so nothing plays at
// the start.
bool MergeSideWidget::bindTo(engine::Node* node) {
    if (!node) return false;
    node_ = node;
    node->addChild(this);
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPause(0);
    return true;
}

// The path may go through several levels, as "ItemTips/Text" does.
engine::Node* MergeSideWidget::part(const char* path) const { return engine::findChild(node_, path); }

// ---- storage button ----

MergeStorageButton* MergeStorageButton::bind(engine::Node* node) {
    // This reference is the sole owner until bindTo adds the widget to the node. If binding fails,
    // the widget is destroyed on return; otherwise the returned plain pointer is kept alive by the
    // node.
    engine::RefPtr<MergeStorageButton> w(new MergeStorageButton());
    if (!w->bindTo(node)) return nullptr;
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [] {
        playSoundEffect(kClickSound);
        openMergePopup("LayerMergeStorage");
    });
    w->refreshLabel();
    w->observe("update_language", [p = w.get()](engine::Ref*) { p->refreshLabel(); });
    // The button bound last is the one current() returns.
    state().storage = w.get();
    return w.get();
}

MergeStorageButton* MergeStorageButton::current() { return state().storage; }

MergeStorageButton::~MergeStorageButton() {
    // Cleared only when this button is still the registered one; otherwise the late destruction of
    // an old button would drop the pointer to its replacement.
    if (state().storage == this) state().storage = nullptr;
}

void MergeStorageButton::refreshLabel() { labelByLanguage(node_, localizedString(413)); }

// False covers a point outside the square, a storage without room and a refusal by storeItem, so
// the item counts as stored on true alone.
bool MergeStorageButton::acceptDrop(engine::Vec2 world, const MergeBoardItem& item) {
    const engine::Vec2 p = node_->convertToNodeSpace(world);
    const engine::Size s = node_->getContentSize();
    if (!mergeStorageSquareHolds({p.x - s.width / 2, p.y - s.height / 2})) return false;
    // Stops the animation that itemDragged may have started while the item hovered here.
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPause(0);
    MergeStorageHost* storage = MergeStorageHost::current();
    if (storage && storage->hasFreeSlot()) return storage->storeItem(item);
    if (!storage) ENGINE_LOG_INFO("merge: the storage is not built yet");
    // Reached with a full storage and also when there is no storage, so the player gets the same
    // tip in both cases.
    showMergeTip(localizedString(424));
    return false;
}

// Picks the animation while an item hovers over the square: frames 1 to 120 loop when a slot is
// free, and 125 to 141 play once when none is.
void MergeStorageButton::itemDragged(engine::Vec2 world) {
    const engine::Vec2 p = node_->convertToNodeSpace(world);
    const engine::Size s = node_->getContentSize();
    engine::Timeline* t = timeline();
    if (!t || !mergeStorageSquareHolds({p.x - s.width / 2, p.y - s.height / 2})) return;
    MergeStorageHost* storage = MergeStorageHost::current();
    const int f = t->getCurrentFrame();
    if (storage && storage->hasFreeSlot()) {
        // Drag events keep coming, so the loop is started only if it is not already this one;
        // restarting at each move would hold it near frame 1.
        if (!(t->isPlaying() && t->getStartFrame() == 1 && t->getEndFrame() == 120)) t->gotoFrameAndPlay(1, 120, true);
    } else if (f < 125 || f > 141) {
        // A playhead already within 125..141, both ends included, is left alone, so continued
        // dragging does not replay the refusal.
        t->gotoFrameAndPlay(125, 141, false);
    }
}

// Plays the same frames as a drag over a full storage, but from the start at each call. The guide
// is asked only while it is not already showing and this button is visible.
void MergeStorageButton::point() {
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(125, 141, false);
    // The first time the board has no room, the guide shows the storage and how to drag into it.
    if (TutorialGuideLayer* guide = TutorialGuideLayer::shared(); guide && !guide->isVisible() && node_->isVisible())
        guide->showMergeStorageGuide(node_, mergeSeason() == 1);
}

// ---- plate add-item button ----

MergePlateAddItemButton* MergePlateAddItemButton::bind(engine::Node* node) {
    engine::RefPtr<MergePlateAddItemButton> w(new MergePlateAddItemButton());
    if (!w->bindTo(node)) return nullptr;
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [p = w.get()] { p->onTap(); });
    // Polls once a second, so changes in the queue or the free cells show up without a
    // notification. The direct call below fills the button before the first tick.
    w->schedule([p = w.get()](float) { p->refresh(); }, 1.0f, "plate_refresh");
    w->refresh();
    return w.get();
}

void MergePlateAddItemButton::refresh() {
    const auto queued = pendingMergeItems();
    MergeBoardHost* board = MergeBoardHost::current();
    // Without a board the free count is 0, so the last queued item is shown.
    const int free = board ? board->freeCellCount() : 0;
    shown_ = mergePlateShownItem(static_cast<int>(queued.size()), free);
    node_->setVisible(shown_ >= 0);
    if (shown_ < 0) return;
    // The index is in range because mergePlateShownItem returns at most queued - 1, and negative
    // results have already left.
    const MergeItemData item = queued[static_cast<std::size_t>(shown_)];
    setNodePicture(part("Image_Item"), mergeItemPictureName(item.kind, item.level));
    if (engine::Node* badge = part("Node_Badge")) {
        // The badge counts the whole queue, not the shown position: with 3 waiting and 1 free cell
        // the picture is item 1 and the badge reads 3.
        setTextFromString(engine::findChild(badge, "Text"), std::to_string(queued.size()));
    }
}

// Does not place the item itself. With room it opens the popup and refreshes at once rather than
// waiting for the next tick; without room, or without a board, it shows a tip.
void MergePlateAddItemButton::onTap() {
    playSoundEffect(kClickSound);
    MergeBoardHost* board = MergeBoardHost::current();
    if (board && board->freeCellCount() > 0) {
        openMergePopup("LayerMergePlateAddItem");
        refresh();
    } else {
        showMergeTip(localizedFromCatalog("fat_merge.csv", 84));
    }
}

// ---- rubies ----

MergeRubyCounter* MergeRubyCounter::bind(engine::Node* node) {
    engine::RefPtr<MergeRubyCounter> w(new MergeRubyCounter());
    if (!w->bindTo(node)) return nullptr;
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [] {
        playSoundEffect(kClickSound);
        openMergePopup("LayerMergeStore");
    });
    // The notification is just a signal; refresh reads the count again from the merge state.
    w->observe("ruby_count_change", [p = w.get()](engine::Ref*) { p->refresh(); });
    w->refresh();
    return w.get();
}

void MergeRubyCounter::refresh() { setTextFromString(part("Text"), formatThousands(mergeRubyCount())); }

MergeRubyMarketButton* MergeRubyMarketButton::bind(engine::Node* node) {
    engine::RefPtr<MergeRubyMarketButton> w(new MergeRubyMarketButton());
    if (!w->bindTo(node)) return nullptr;
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [] {
        playSoundEffect(kClickSound);
        openMergePopup("LayerMergeRubyMarket");
    });
    // The label is chosen once, when the button is bound.
    labelByLanguage(node, localizedFromCatalog("fat_merge.csv", 1));
    return w.get();
}

// ---- tips ----

MergeTipsBar* MergeTipsBar::bind(engine::Node* node) {
    engine::RefPtr<MergeTipsBar> w(new MergeTipsBar());
    if (!w->bindTo(node)) return nullptr;
    w->observe("show_tips", [p = w.get()](engine::Ref*) { p->show(); });
    return w.get();
}

// Restarts at frame 0, so a new tip takes over from one still on screen.
void MergeTipsBar::show() {
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(0, 87, false);
    setTextFromString(part("ItemTips/Text"), mergeTipText());
}

MergeTipsBubble* MergeTipsBubble::bind(engine::Node* node) {
    engine::RefPtr<MergeTipsBubble> w(new MergeTipsBubble());
    if (!w->bindTo(node)) return nullptr;
    return w.get();
}

// Takes its text directly, leaving the shared tip and its listeners untouched.
void MergeTipsBubble::showTip(const std::string& text) {
    setTextFromString(part("Text"), text);
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(1, 300, false);
}

// ---- group mark ----

engine::RefPtr<MergeItemGroupMark> MergeItemGroupMark::create(MergeBoardItem* item) {
    engine::RefPtr<MergeItemGroupMark> m(new MergeItemGroupMark());
    // Must come before the item is set, because setting it refreshes the picture and text nodes
    // found here.
    if (!m->initGroupMark()) return nullptr;
    m->setGroupMarkItem(item);
    return m;
}

bool MergeItemGroupMark::initGroupMark() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMergeGroupMark));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_);
    loaded.timeline->gotoFrameAndPause(0);
    // Plain pointers into the loaded scene, valid because root_ holds that scene for the life of
    // the mark.
    picture_ = engine::findChild(root_.get(), "Image_Item");
    text_ = engine::findChild(root_.get(), "Text");
    return true;
}

void MergeItemGroupMark::setGroupMarkItem(MergeBoardItem* item) {
    item_ = item;
    refresh();
}

// Adds up what is still missing and pictures the first requirement that is not met. With amounts 3
// and 2 and fed counts 3 and 0, the second item is shown with the number 2.
void MergeItemGroupMark::refresh() {
    if (!item_) return;
    int missing = 0;
    MergeItemData shown;
    for (int i = 0; i < item_->feedRequirementCount(); ++i) {
        const int left = item_->feedRequirementAmount(i) - item_->generatorState().feedCounts[static_cast<std::size_t>(i)];
        // Kind 0 means no item has been picked yet, so later open requirements do not replace the
        // first.
        if (left > 0 && shown.kind == 0) shown = item_->feedRequirementItem(i);
        // Clamped at zero, so a surplus in one requirement cannot hide a shortage in another.
        missing += std::max(0, left);
    }
    setNodePicture(picture_, mergeItemPictureName(shown.kind, shown.level));
    setTextFromString(text_, std::to_string(missing));
}

}  // namespace game
