// The merge event's full-screen layer "SceneMerge": the board, the widgets around it and its buttons.
#include "game/merge/event/merge_event_screen.h"

#include "engine/actions/actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_links.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/collection/merge_collection_popup.h"
#include "game/merge/orders/merge_order_popup.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/board/merge_chest_button.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_info_bar.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/guide/guide_overlay.h"

namespace game {
namespace {

// Builds the merge event's screen around its board and keeps a pointer to the running one, which
// popups use as parent and the guide uses to find it. Setup follows a fixed order: layout, board,
// button tags, widgets, and then the popups and rewards that need all of these. A guide step shown
// early is remembered and raised once the screen enters its parent. Closing plays the exit frames,
// posts the notification for the next layer and removes the screen.
MergeEventScreen* gScreen = nullptr;

enum Tag { kClose = 0, kHelp = 1, kStore = 2 };

// Frames 0 to 60 open the screen and 100 to 140 close it; close() plays that second range itself,
// so the two must stay in step.
PopupFrame screenFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openFrom = 0;
    f.openTo = 60;
    f.closeFrom = 100;
    f.closeTo = 140;
    return f;
}

}  // namespace

MergeEventScreen* MergeEventScreen::current() { return gScreen; }

MergeEventScreen::~MergeEventScreen() {
    // Clears the pointer only if it still means this screen, so an old screen destroyed late does
    // not wipe out a newer one.
    if (gScreen == this) gScreen = nullptr;
}

bool MergeEventScreen::init() {
    // Stored before the layout is loaded, so even a failed init holds back the next offer from the
    // home queue.
    markMergeEventShown();
    const int layout = mergeSeason() == 1 ? kPoolMergeScreenSeaside : kPoolMergeScreen;
    if (!Popup::init(poolString(layout), screenFrame())) return false;
    // Set before the board and widgets are made, since popups opened further down look for their
    // parent through it. The source reads the pointer at each call and so gives null once the
    // screen is destroyed.
    gScreen = this;
    setMergePopupParentSource([] { return static_cast<engine::Node*>(gScreen); });
    const float shift = static_cast<float>(layoutShiftX());
    // The top and side groups move right by the shift, the bottom and icon groups left by the same
    // amount.
    if (engine::Node* top = child("Node_Top")) top->setPositionX(top->getPositionX() + shift);
    if (engine::Node* side = child("Node_Side")) side->setPositionX(side->getPositionX() + shift);
    if (engine::Node* bottom = child("Node_Bottom")) bottom->setPositionX(bottom->getPositionX() - shift);
    if (engine::Node* icons = child("Node_Icons")) icons->setPositionX(icons->getPositionX() - shift);

    engine::Node* holder = child("Node_Board");
    if (!holder) return false;
    // On screens narrower than 1280 the board eases to 0.8 of its size; close() shrinks it to 0
    // under the same condition.
    if (screenSize < 1280) holder->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.6f, 0.8f)));
    auto board = MergeBoardPanel::create(this);
    if (!board) return false;
    holder->addChild(board);
    board_ = board.get();
    // Bound before the widgets come: the info bar's buttons carry tags of their own.
    onTags({kHelp, kStore}, [this](int tag) { onButton(tag); });
    bindWidgets();
    // The order items are shown here only when the welcome-back check returns false.
    if (!board_->checkWelcomeBack()) {
        if (mergeBoardLinks().showOrderItems) mergeBoardLinks().showOrderItems();
        else mergeLinkMissing("order items");
    }

    if (auto* close = childAs<engine::ui::Button>("Node_Top/Button_Close")) styleCloseButton(close);
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* caption = child("Node_Side/Button_Store/Image_Caption")) caption->setVisible(picture);
    if (engine::Node* caption = child("Node_Side/Button_Store/Text_Caption")) {
        caption->setVisible(!picture);
        setTextFromString(caption, localizedFromCatalog("fat_merge.csv", 96));
    }
    auto& store = engine::Settings::instance();
    const bool help = store.getInt("merge_guide", 0) == 1;
    if (help) {
        openMergePopup("LayerMergeHelp");
        // Moving the value from 1 to 2 keeps the help pages from opening by themselves on the next
        // entry.
        store.setInt("merge_guide", 2);
    }
    // Has to follow bindWidgets(), which binds the chest button passed here as the target.
    convertTicketsToChests(this, child("Node_Side/Node_Chests/ItemBlueChest0"));
    // Chests granted away from the board are put on it now.
    board_->openPlateAddChestPopup();
    // A reward a relaunch cut short is shown and paid now.
    reofferOwedMergeRewards();
    // With the help pages up, their close starts the first guide.
    if (!help) board_->showStartGuide();
    return true;
}

// Puts the guide one step above the screen. Both must have the same parent, because z order only
// ranks siblings. If the screen has no parent yet, the wish is kept in guideWanted_ and onEnter()
// repeats the call.
void MergeEventScreen::raiseGuide() {
    MergeEventScreen* screen = gScreen;
    if (screen && !screen->getParent()) screen->guideWanted_ = true;
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    if (!screen || !guide || !screen->getParent() || guide->getParent() != screen->getParent()) return;
    if (guide->getLocalZOrder() > screen->getLocalZOrder()) return;
    // The guide's own order is saved only on the first raise, as a later one would save a raised
    // value. With the guide at 40 and the screen at 50, 40 is saved and the guide goes to 51.
    if (!screen->guideRaised_) screen->guideZ_ = guide->getLocalZOrder();
    screen->guideRaised_ = true;
    guide->setLocalZOrder(screen->getLocalZOrder() + 1);
}

void MergeEventScreen::onEnter() {
    Popup::onEnter();
    if (guideWanted_) {
        // Cleared before the call, because raiseGuide() may set it again.
        guideWanted_ = false;
        raiseGuide();
    }
}

void MergeEventScreen::onExit() {
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    // Runs while the screen still has its parent, which the comparison needs. A guide that is gone
    // or has moved elsewhere is left alone.
    if (guideRaised_ && guide && guide->getParent() == getParent()) guide->setLocalZOrder(guideZ_);
    guideRaised_ = false;
    Popup::onExit();
}

// Needs board_ to be set, as the coin counter is handed to the board as its target.
void MergeEventScreen::bindWidgets() {
    const bool seaside = mergeSeason() == 1;
    if (auto* storage = MergeStorageButton::bind(child("Node_Side/ItemButtonStorage"))) (void)storage;
    MergePlateAddItemButton::bind(child("Node_Side/MergBuildPlateToAddItem"));
    for (int kind = 0; kind < 4; ++kind) {
        engine::Node* node = child("Node_Side/Node_Chests/ItemBlueChest" + std::to_string(kind));
        if (node) node->setLocalZOrder(2);
        MergeChestButton::bind(node, kind);
    }
    if (engine::Node* daily = child("Node_Side/Node_Chests/MergeDailyChest")) {
        daily->setLocalZOrder(2);
        MergeDailyRewardChest::bind(daily);
    }
    if (auto tips = engine::loadSceneWithTimeline(poolString(kPoolMergeTipsBar))) {
        tips.root->setName("MergeTipsBar");
        tips.root->setPosition(static_cast<float>(screenSize) / 2, 360);
        addChild(tips.root, 100);
        MergeTipsBar::bind(tips.root.get());
    }
    if (engine::Node* coins = child("Node_Top/Node_CoinCounter")) {
        attachCoinCounter(coins, this, true);
        board_->setCoinTarget(coins);
    }
    engine::Node* market = child("Node_Bottom/ItemMergeButtonRubyMarket");
    engine::Node* rubies = child("Node_Bottom/MergeRubyCounter");
    // The ruby market and counter belong to season 1; in other seasons they are hidden and stay
    // unbound.
    if (market) market->setVisible(seaside);
    if (rubies) rubies->setVisible(seaside);
    if (seaside) {
        MergeRubyMarketButton::bind(market);
        MergeRubyCounter::bind(rubies);
    }
    const std::pair<const char*, int> icons[] = {
        {"Node_Icons/Node_BuildIcon", kPoolMergeBuildIcon}, {"Node_Icons/Node_OrderIcon", kPoolMergeOrderIcon},
        {"Node_Icons/Node_SetIcon", kPoolMergeSetIcon}};
    for (const auto& [holder, entry] : icons) {
        engine::Node* slot = child(holder);
        // A missing holder gives an empty scene, which the next test skips in the same way as a
        // layout that failed to load.
        auto root = slot ? engine::loadSceneWithTimeline(poolString(entry)) : engine::LoadedScene{};
        if (!root) continue;
        // Added to the slot before the icon code is attached, so the slot keeps the layout alive
        // after the local variable is gone.
        slot->addChild(root.root);
        if (entry == kPoolMergeBuildIcon) MergeBuildIcon::attachBuildIcon(root.root.get(), this);
        else if (entry == kPoolMergeOrderIcon) MergeOrderIcon::attachMergeOrderIcon(root.root.get(), this);
        else MergeCollectionIcon::attachCollectionIcon(root.root.get(), this);
    }
    if (engine::Node* slot = child("Node_InfoBar"))
        if (auto bar = engine::loadSceneWithTimeline(poolString(kPoolMergeInfoBar))) {
            slot->addChild(bar.root);
            MergeItemInfoBar::attachItemInfoBar(bar.root.get(), this);
        }
}

// Gets only the help and store tags, the two that init() binds to it.
void MergeEventScreen::onButton(int tag) {
    playSoundEffect(kClickSound);
    switch (tag) {
    case kStore: openMergePopup(mergeSeason() == 1 ? "LayerMergeStore" : "LayerMergeStoreSeaside"); break;
    case kHelp: openMergePopup("LayerMergeHelp"); break;
    default: break;
    }
}

void MergeEventScreen::close() {
    // A second close during the exit would play the sound again and queue another removal.
    if (leaving_) return;
    leaving_ = true;
    playSoundEffect("glassIsLan_bos_each");
    if (timeline()) {
        // Drops any callback left for the last frame, so that only the sequence below ends the
        // screen.
        timeline()->clearLastFrameCallFunc();
        timeline()->gotoFrameAndPlay(100, 140, false);
    }
    if (screenSize < 1280)
        if (engine::Node* holder = child("Node_Board"))
            holder->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.7f, 0)));
    // The 40 exit frames last 0.667 s at 60 frames a second. The notification is posted before the
    // removal, so its receivers still find this screen under its parent.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.6666667f), engine::CallFunc::create([] {
                                           engine::Notifications::instance().post("check_show_layer");
                                       }),
                                       engine::RemoveSelf::create()));
}

engine::Node* openMergeEventScreen(engine::Node* parent) {
    // The icon's spec uses the same screen name, so this check is tied to both ways into the
    // event.
    if (!parent || parent->getChildByName(kMergeScreenName)) return nullptr;
    auto screen = Popup::create<MergeEventScreen>();
    if (!screen) return nullptr;
    parent->addChild(screen, 50, kMergeScreenName);
    return screen.get();
}

}  // namespace game
