// The chest button of one chest kind, the daily reward chest, and the ticket-to-chest flight.
#include "game/merge/board/merge_chest_button.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/curve_points.h"

namespace game {
namespace {
// Lets the player open chests onto the merge board, offers the daily chest when none are owned,
// and turns tickets into chests with a short flight. A tap checks the count and the room on the
// board, then places the items, spends one chest and locks the button while the animation runs.
// The parts stay in step through the "merge_chest_changed" notification, on which chest buttons
// refresh. They also ask the daily chest whether it is showing, through this pointer, which does
// not own it.
MergeDailyRewardChest* gDaily = nullptr;
}

// ---- chest button ----

MergeChestButton* MergeChestButton::bind(engine::Node* node, int chestKind) {
    engine::RefPtr<MergeChestButton> w(new MergeChestButton());
    w->kind_ = chestKind;
    if (!w->bindTo(node)) return nullptr;
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [p = w.get()] { p->onTap(); });
    w->observe("merge_chest_changed", [p = w.get()](engine::Ref*) { p->refresh(); });
    w->refresh();
    return w.get();
}

void MergeChestButton::refresh() {
    setTextFromString(part("Text"), "x" + std::to_string(mergeChestCount(kind_)));
    MergeDailyRewardChest* daily = MergeDailyRewardChest::current();
    // The opening_ flag keeps the button visible while the last chest is being opened, when the
    // count is already 0.
    node_->setVisible(opening_ || mergeChestButtonShows(kind_, daily && daily->isShowing()));
}

void MergeChestButton::onTap() {
    // Also covers taps that arrive during the animation by a way other than the disabled button.
    if (opening_) return;
    if (mergeChestCount(kind_) < 1) {
        openMergePopup("LayerMergeStoreSeaside");
        return;
    }
    const MergeChestContent content = mergeChestContent(kind_);
    MergeBoardHost* board = MergeBoardHost::current();
    // Must pass before open(), which uses the board without a null check and spends the chest.
    if (!board || !board->hasRoomForItems(content.cellsNeeded)) {
        showMergeTip(localizedString(446));
        if (MergeStorageButton* storage = MergeStorageButton::current()) storage->point();
        return;
    }
    open();
}

void MergeChestButton::open() {
    // Spent and disabled at the tap, so a second tap cannot open a second chest.
    opening_ = true;
    auto* button = dynamic_cast<engine::ui::Button*>(part("Button"));
    if (button) button->setEnabled(false);
    const MergeChestContent content = mergeChestContent(kind_);
    MergeBoardHost* board = MergeBoardHost::current();
    if (content.generators) {
        const auto kinds = mergeChestGeneratorKinds();
        // The first generator starts after 0.433 s and the others after 0.533 s.
        for (std::size_t i = 0; i < kinds.size(); ++i) board->addBoardItem(kinds[i], 1, i == 0 ? 0.433f : 0.533f);
    } else {
        board->addRandomItems(content.items, content.maxLevel);
    }
    // Comes after opening_ is set, so a refresh caused by the new count cannot hide the button in
    // the middle of its animation.
    changeMergeChestCount(-1, kind_);
    playSoundEffect("glassIsLan_yea_intersection");
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(1, 109, false);
    runAfterDelay(this, [this, button] {
        // Cleared before refresh(), which would otherwise keep the button visible even with no
        // chest left.
        opening_ = false;
        if (button) button->setEnabled(true);
        if (engine::Timeline* t = timeline()) t->gotoFrameAndPause(0);
        refresh();
    }, content.generators ? 1.817f : 1.8f);
}

// ---- daily reward chest ----

MergeDailyRewardChest* MergeDailyRewardChest::bind(engine::Node* node) {
    engine::RefPtr<MergeDailyRewardChest> w(new MergeDailyRewardChest());
    if (!w->bindTo(node)) return nullptr;
    // Set once binding has succeeded, so a failed bind leaves the previous chest current.
    gDaily = w.get();
    setTextFromString(w->part("Text"), localizedFromCatalog("fat_merge.csv", 63));
    bindMergeButton(dynamic_cast<engine::ui::Button*>(w->part("Button")), [] {
        playSoundEffect(kClickSound);
        openMergePopup("LayerMergeDailyChest");
    });
    w->observe("daily_merge_reward_chest_times_change", [p = w.get()](engine::Ref*) {
        restartDailyChestWait();
        p->refresh();
    });
    // Refreshing once a second also picks up changes that no notification announces.
    w->schedule([p = w.get()](float) { p->refresh(); }, 1.0f, "daily_chest");
    w->refresh();
    return w.get();
}

MergeDailyRewardChest* MergeDailyRewardChest::current() { return gDaily; }

MergeDailyRewardChest::~MergeDailyRewardChest() {
    // If a newer chest was bound before this one is destroyed, the pointer already belongs to the
    // newer one and must stay.
    if (gDaily == this) gDaily = nullptr;
}

bool MergeDailyRewardChest::isShowing() const { return node_ && node_->isVisible(); }

void MergeDailyRewardChest::refresh() {
    bool owned = false;
    // A single chest of any kind is enough to hide the daily chest.
    for (int k = 0; k < kMergeChestKinds; ++k) owned = owned || mergeChestCount(k) > 0;
    const bool shows = !owned && canShowDailyChest();
    node_->setVisible(shows);
    if (!shows) return;
    setTextFromString(part("Text_Count"), localizedFromCatalog("fat_merge.csv", 66) + " " +
                                              std::to_string(getMergeConfig(kMergeDailyChestCountSlot)) + "/10");
    // Chest buttons depend on whether this chest is showing, so they are told once it has become
    // visible. The flag is set before posting, so a listener that leads back here does not post
    // again.
    if (!mergeChestRefreshDone()) {
        setMergeChestRefreshDone(true);
        engine::Notifications::instance().post("merge_chest_changed");
    }
}

// ---- tickets to chests ----

void convertTicketsToChests(engine::Node* parent, engine::Node* target) {
    if (!parent || mergeTicketCount() < kMergeTicketsPerChest) return;
    // The counted reference keeps the target valid through the delay, though it may have lost its
    // parent by then, which is checked before its position is used.
    engine::RefPtr<engine::Node> targetRef(target);
    runAfterDelay(parent, [parent, targetRef] {
        // Tickets are converted after the delay, not at the call, so the count is tested again:
        // tickets spent meanwhile can leave nothing to convert.
        const int n = convertTicketsToChestsNow();
        if (n < 1) return;
        engine::RefPtr<engine::Node> chest = engine::loadSceneFile(poolString(kPoolMergeChestFly));
        if (!chest) return;
        setTextFromString(engine::findChild(chest.get(), "Text"), "x" + std::to_string(n));
        // The middle of the screen in a layout 1280 wide, shifted for other widths: a screenSize
        // of 1560 gives 140 + 640 = 780.
        const engine::Vec2 from{static_cast<float>(screenSize - 1280) / 2 + 640, 360};
        chest->setPosition(from);
        parent->addChild(chest, 200);
        // Without a usable target the flight ends where it began.
        engine::Vec2 to = from;
        if (targetRef && targetRef->getParent()) to = parent->convertToNodeSpace(targetRef->convertToWorldSpace({0, 0}));
        const engine::Vec2 c1 = randomCurveControlPoint(from, to);
        // The chest waits a sixth of a second, then flies and shrinks to half size together. The
        // notification comes on landing, so it prompts the buttons to show the new count as the
        // chest arrives, though the conversion was done before the flight. RemoveSelf stays last
        // because it takes the node away.
        chest->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f / 6),
            engine::Spawn::create(engine::BezierTo::create(1.0f, c1, c1, to), engine::ScaleTo::create(1.0f, 0.5f)),
            engine::CallFunc::create([] { engine::Notifications::instance().post("merge_chest_changed"); }),
            engine::RemoveSelf::create()));
    }, 0.583f);
}

}  // namespace game
