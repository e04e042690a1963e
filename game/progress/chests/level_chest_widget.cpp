// The two progress chest widgets and their place in the home scene.
#include "game/progress/chests/level_chest_widget.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/effect_helpers.h"
#include "game/app/home_scene.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/level/level_links.h"
#include "game/progress/chests/chest_opening_popup.h"
#include "game/app/screen_metrics.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/hud/star_progress.h"
#include "engine/nodes/sprite.h"

namespace game {

namespace {
// Puts the level chest and the star chest on the home scene and keeps each widget in step with its
// stored count. A home build step loads one scene file per chest and attaches a widget, which then
// registers itself as the current one for its chest; a later step flies the pending stars in.
// Counts and needs live in the store, not in the widget, so code that changes them calls refresh
// to redraw. A tap on a chest that is not full toggles its tip, while a tap on a full one pays the
// rewards first and then shows them.
constexpr int kSceneEntry = 246;
constexpr int kLevelWidgetNameEntry = 245;
constexpr const char* kStarWidgetName = "ItemStarChestIcon";
constexpr int kButtonEntry = 50;
constexpr int kHiddenPart = 235;
constexpr int kChestHolder = 236;
constexpr int kBadge = 237;
constexpr int kFullDecoration = 238;
constexpr int kTipBubble = 239;
constexpr int kFullButton = 240;
constexpr int kTipLabel = 241;
constexpr int kProgressHolder = 242;
constexpr int kProgressBar = 229;
constexpr int kLevelTipTextId = 33;
constexpr int kStarTipTextId = 34;
constexpr int kBadgeTextId = 35;
constexpr const char* kGuideName = "guide";
constexpr const char* kOpenPopupName = "layerChestOpen";
constexpr const char* kStarSparkle = "geography/glassIsLan_bea_loose.plist";

// Not owning: bind fills a slot as its last step and the destructor empties it, so a pointer found
// here belongs to a fully bound widget.
ProgressChestIcon* gCurrent[2] = {nullptr, nullptr};
// The comma expression exists to run addResetHook during static initialisation; the bool itself
// carries no information.
const bool kReset = (engine::addResetHook("progress chest widgets", [] { gCurrent[0] = gCurrent[1] = nullptr; }), true);

ProgressChestIcon*& slotOf(ProgressChest chest) { return gCurrent[chest == ProgressChest::Level ? 0 : 1]; }
ProgressChest other(ProgressChest chest) {
    return chest == ProgressChest::Level ? ProgressChest::Star : ProgressChest::Level;
}
const char* refreshNotice(ProgressChest chest) {
    return chest == ProgressChest::Level ? "refresh_level_chest" : "refresh_star_chest";
}
}  // namespace

// The need is set from its base before bind, because bind ends in a refresh that divides by it. On
// success the holder owns the widget as its child, which is why callers may drop the returned
// reference.
engine::RefPtr<ProgressChestIcon> ProgressChestIcon::attach(ProgressChest chest, engine::Node* root,
                                                            engine::Node* holder) {
    if (chest == ProgressChest::Level) initLevelChestIcon();
    else initStarChestIcon();
    engine::RefPtr<ProgressChestIcon> icon(new ProgressChestIcon(chest));
    if (!icon->bind(root, holder)) {
        // bind adds the widget to the holder before it looks for the button, so a failure there
        // leaves a half-built child that has to be taken out again.
        icon->removeFromParent();
        return nullptr;
    }
    return icon;
}

ProgressChestIcon* ProgressChestIcon::current(ProgressChest chest) { return slotOf(chest); }

ProgressChestIcon::~ProgressChestIcon() {
    // A newer widget of the same chest may already have taken the slot; the comparison keeps the
    // old one's destruction from clearing it.
    if (slotOf(chest_) == this) slotOf(chest_) = nullptr;
}

// Searches below button_, so it is of use only after bind has found the button.
engine::Node* ProgressChestIcon::part(int entry) const { return engine::findChild(button_, poolString(entry)); }

// The order matters: the button comes before any part() lookup, and the slot is filled before the
// closing refresh. A missing button fails the bind, while the timeline, bubble and skeleton are
// optional and are checked for null wherever they are used.
bool ProgressChestIcon::bind(engine::Node* root, engine::Node* holder) {
    if (!root || !holder) {
        ENGINE_LOG_ERROR("chest widget not bound: no %s", root ? "holder" : "root");
        return false;
    }
    root_ = root;
    holder_ = holder;
    if (auto tl = engine::loadTimeline(poolString(kSceneEntry))) {
        root->runAction(tl);
        tl->gotoFrameAndPause(0);
        // A plain pointer: the action running on root keeps the timeline alive, and root_ keeps
        // root.
        timeline_ = tl.get();
    }
    const bool level = chest_ == ProgressChest::Level;
    holder->addChild(this, 0, level ? poolString(kLevelWidgetNameEntry) : std::string(kStarWidgetName));
    // A root that already stands in a scene stays where it is; only a loose one becomes a child of
    // this widget.
    if (!root->getParent()) addChild(root);

    button_ = engine::findChildAs<engine::ui::Button>(root, poolString(kButtonEntry));
    if (!button_) return false;
    // Both buttons share onTouch, so the button shown on a full chest opens it just as the chest
    // itself does. The cast gives null for a missing part or one of another type, and the loop
    // skips it.
    for (engine::Node* node : {static_cast<engine::Node*>(button_), part(kFullButton)}) {
        auto* b = dynamic_cast<engine::ui::Button*>(node);
        if (!b) continue;
        b->setTouchEnabled(true);
        b->setPressedActionEnabled(true);
        b->setPressedScale(0.95f);
        b->setPressedColor({180, 180, 180});
        b->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            onTouch(static_cast<int>(type));
        });
    }
    if (engine::Node* hidden = part(kHiddenPart)) hidden->setVisible(false);
    bubble_ = part(kTipBubble);
    if (bubble_) bubble_->setVisible(false);

    const ChestSkeleton files = chestSkeletonFor(level ? 0 : 1);
    skeleton_ = engine::SkeletonNode::create(files.skeleton, files.atlas, 1);
    if (skeleton_) {
        skeleton_->setTimeScale(0.9f);
        skeleton_->setScale(0.25f);
        skeleton_->setPosition(0, 0);
        if (engine::Node* holderNode = part(kChestHolder)) holderNode->addChild(skeleton_);
        skeleton_->setAnimation(0, "idle", true);
    }
    // Matches the "idle" loop just started, so the refresh below restarts nothing unless the chest
    // is already full.
    idle_ = true;

    setTipText();
    if (engine::Node* full = part(kFullButton)) setTextFromId(engine::findChild(full, "Text"), kBadgeTextId);

    auto anywhere = engine::TouchListener::create();
    // Closes the tip on a touch anywhere without taking the touch: nothing is swallowed, and
    // returning false from onTouchBegan declines the rest of the gesture, so the control
    // underneath still gets it.
    anywhere->setSwallowTouches(false);
    anywhere->onTouchBegan = [this](engine::Touch*) {
        closeTip();
        return false;
    };
    engine::TouchDispatcher::instance().addListener(anywhere, this);

    observe(refreshNotice(chest_), [this](engine::Ref*) { refresh(); });
    slotOf(chest_) = this;
    refresh();
    return true;
}

void ProgressChestIcon::setTipText() {
    if (!bubble_) return;
    engine::Node* label = engine::findChild(bubble_, poolString(kTipLabel));
    if (label)
        setTextFromIdArg(engine::findChild(label, "Text"),
                         chest_ == ProgressChest::Level ? kLevelTipTextId : kStarTipTextId, 2);
}

// Reads everything again from the store, so it can be called at any time after a change and
// repeated without harm. With 3 of 7 the text is "3/7", the bar stands at about 42.9 and the idle
// loop plays; at 7 of 7 the progress gives way to the full decoration and button.
void ProgressChestIcon::refresh() {
    const int p = chestBonusPercent(chest_);
    if (engine::Node* badge = part(kBadge)) badge->setVisible(p > 0);
    const int need = refreshChestNeed(chest_);
    const int count = chestCount(chest_);
    engine::Node* progress = part(kProgressHolder);
    if (progress) {
        if (auto* text = engine::findChildAs<engine::ui::Text>(progress, "Text"))
            text->setString(std::to_string(count) + "/" + std::to_string(need));
        // The division relies on the need being at least 1, which the bonus calculation
        // guarantees.
        if (auto* bar = engine::findChildAs<engine::ui::LoadingBar>(progress, poolString(kProgressBar)))
            bar->setPercent(static_cast<float>(count) / static_cast<float>(need) * 100.0f);
    }
    const bool full = count >= need;
    engine::Node* hidden = part(kHiddenPart);
    // Shown for the star chest alone, and only until it is full.
    if (hidden) hidden->setVisible(chest_ == ProgressChest::Star && !full);
    for (int entry : {kFullDecoration, kFullButton})
        if (engine::Node* n = part(entry)) n->setVisible(full);
    if (progress) progress->setVisible(!full);
    if (!full) {
        // idle_ records which loop is playing; without the test each refresh would start the
        // animation again from its first frame.
        if (!idle_ && skeleton_) skeleton_->setAnimation(0, "idle", true);
        idle_ = true;
        return;
    }
    if (idle_ && skeleton_) skeleton_->setAnimation(0, "standby", true);
    idle_ = false;
    // The hand is looked up by name so that repeated refreshes add it once. It stays away for good
    // once the guide key is set by the first opening.
    if (!chestGuideDone(chest_) && !button_->getChildByName(kGuideName)) {
        if (auto hand = engine::SkeletonNode::create("wit_plwomen/wit_feedback/dq_doily_beenies.skel",
                                                     "wit_plwomen/wit_feedback/dq_doily_beenies.atlas")) {
            hand->setAnimation(0, "animation", true);
            hand->setPosition(55, -39);
            hand->setRotation(180);
            button_->addChild(hand, 0, kGuideName);
        }
    }
}

// Plays the closing frames and hides the bubble after 0.3333 s, the length of 20 frames at 60 a
// second. A closed tip returns early, so the touch listener, the timer and the twin may all call
// this freely.
void ProgressChestIcon::closeTip() {
    if (!tipOpen_ || !bubble_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(50, 70, false);
    bubble_->stopAllActions();
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(0.3333f), engine::Hide::create()));
    tipOpen_ = false;
}

// One tip at a time: opening this one closes the other chest's. It closes by itself after 2.5 s.
void ProgressChestIcon::openTip() {
    if (!bubble_) return;
    bubble_->setVisible(true);
    if (ProgressChestIcon* twin = current(other(chest_))) twin->closeTip();
    // Cancels a Hide still waiting from a recent closeTip, which would otherwise make the reopened
    // bubble vanish.
    bubble_->stopAllActions();
    if (timeline_) timeline_->gotoFrameAndPlay(20, 40, false);
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f),
                                                engine::CallFunc::create([this] { closeTip(); })));
    tipOpen_ = true;
}

// Runs for every touch phase of both buttons, but acts only on Ended, so a press that is cancelled
// neither opens the chest nor shows the tip.
void ProgressChestIcon::onTouch(int type) {
    if (chest_ == ProgressChest::Star) setTipText();
    if (type != static_cast<int>(engine::ui::Widget::TouchEventType::Ended)) return;
    playSoundEffect(kClickSound);
    setTipText();
    if (!isChestFull(chest_)) {
        if (tipOpen_) closeTip();
        else openTip();
        return;
    }
    openChest();
}

void ProgressChestIcon::openChest() {
    // One chest, one popup: while one is open the count stays, so no opening is lost to a double tap.
    if (holder_->getChildByName(kOpenPopupName)) return;
    const int kind = chest_ == ProgressChest::Level ? 0 : 1;
    // The whole opening in the tap's commit: the count's restart, the three rewards and the record
    // to show them again after a relaunch; the popup only shows what was paid.
    const ChestRewards rewards = openAndPayChest(kind);
    // Must come before refresh: it sets the guide key, so the hand removed on the next line is not
    // put back, and it lowers the count that refresh draws.
    restartChestAfterOpening(chest_);
    button_->removeChildByName(kGuideName);
    showOpenedChest(rewards, kind);
    refresh();
}

// Shows rewards that are already paid, so a false result loses the display and not the prize. It
// serves both a fresh opening and one left over from an earlier run.
bool ProgressChestIcon::showOpenedChest(const ChestRewards& rewards, int kind) {
    if (holder_->getChildByName(kOpenPopupName)) return false;
    auto popup = ChestOpenPopup::create(rewards);
    if (!popup) {
        ENGINE_LOG_ERROR("opened chest not shown: its popup was not built");
        // Drops the record as well, or the home popup queue would try the same failing popup again
        // later.
        clearChestRewardsToShow();
        return false;
    }
    popup->setChestType(kind);
    return addPopupOnce(holder_, popup.get(), kOpenPopupName, 0);
}

// Without a record, or without a bound widget for its chest, this answers false and leaves the
// record as it is. Kind 0 is the level chest and any other value the star chest.
bool showChestLeftOpen() {
    ChestRewards rewards;
    int kind = 0;
    if (!chestRewardsToShow(rewards, kind)) return false;
    ProgressChestIcon* icon = ProgressChestIcon::current(kind == 0 ? ProgressChest::Level : ProgressChest::Star);
    return icon && icon->showOpenedChest(rewards, kind);
}

void ProgressChestIcon::onStarArrived() {
    if (engine::Node* sparkle = playParticleAt(root_.get(), kStarSparkle, {-5, -5}, {0.5f, 0.5f}))
        sparkle->setLocalZOrder(100);
    // Stored before refresh, so the new star is already in the text and the bar.
    addArrivingStar();
    refresh();
    // Stars land 0.15 s apart but a pulse lasts 0.2 s, so the next star arrives in mid-pulse; the
    // old pulse is stopped and the scale put back to 1 before the new one starts.
    button_->stopAllActions();
    button_->setScale(1);
    button_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.92f), engine::ScaleTo::create(0.1f, 1)));
}

// The plain pointer stays valid because the holder keeps the widget as a child; it is null when
// the bind failed.
ProgressChestIcon* attachLevelChestIcon(engine::Node* root, engine::Node* holder) {
    return ProgressChestIcon::attach(ProgressChest::Level, root, holder).get();
}
ProgressChestIcon* attachStarChestIcon(engine::Node* root, engine::Node* holder) {
    return ProgressChestIcon::attach(ProgressChest::Star, root, holder).get();
}
void refreshLevelChestIcon() {
    if (auto* icon = ProgressChestIcon::current(ProgressChest::Level)) icon->refresh();
}
void refreshStarChestIcon() {
    if (auto* icon = ProgressChestIcon::current(ProgressChest::Star)) icon->refresh();
}
void closeLevelChestTip() {
    if (auto* icon = ProgressChestIcon::current(ProgressChest::Level)) icon->closeTip();
}
void closeStarChestTip() {
    if (auto* icon = ProgressChestIcon::current(ProgressChest::Star)) icon->closeTip();
}
void addStarChestProgress() {
    if (auto* icon = ProgressChestIcon::current(ProgressChest::Star)) icon->onStarArrived();
    else addArrivingStar();
}

namespace {
constexpr float kStarFlight = 1.0f;
constexpr float kStarGap = 0.15f;
constexpr const char* kStarPicture = "level/star.png";

// The stars of won levels fly from the middle of the screen into the star chest; each arrival
// counts one. The count waits in the store, so a star in flight when the app stops flies again.
void flyPendingStars(HomeScene& home) {
    const int n = pendingChestStars();
    ProgressChestIcon* chest = ProgressChestIcon::current(ProgressChest::Star);
    // With no star chest bound, the stars stay pending in the store for a later home scene.
    if (n < 1 || !chest || !chest->button()) return;
    engine::ui::Button* button = chest->button();
    const engine::Vec2 to = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Vec2 from{static_cast<float>(screenSize) / 2, 360};
    for (int i = 0; i < n; ++i) {
        auto star = engine::Sprite::create(kStarPicture);
        // An empty sprite stands in for a missing picture, so the flight still runs and its star
        // is still counted.
        if (!star) star = engine::Sprite::create();
        star->setPosition(from);
        star->setVisible(false);
        home.addChild(star.get(), 20, "FlyingChestStar");
        auto grant = PendingGrant::create([] {
            // The store is read again on landing, so a flight whose star has already been taken
            // off the pending count adds nothing.
            if (pendingChestStars() < 1) return;
            addPendingChestStars(-1);
            addStarChestProgress();
        });
        star->addChild(grant);
        // The callback holds its own reference beside the star's, so the grant still exists when
        // the sequence fires it.
        engine::RefPtr<PendingGrant> keep(grant);
        // Star i leaves after 0.5 + 0.15 x i seconds and flies for one second: the third (i = 2)
        // leaves at 0.8 s and lands at 1.8 s. The grant fires before RemoveSelf takes the star
        // away.
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f + kStarGap * static_cast<float>(i)), engine::Show::create(),
            engine::BezierTo::create(kStarFlight, randomStarCurvePoint(from, to), randomStarCurvePoint(from, to), to),
            engine::CallFunc::create([keep] { keep->fire(); }), engine::RemoveSelf::create()));
    }
}

// The home scene's two chests, on its left side, each from the chest scene file.
void buildHomeChests(HomeScene& home) {
    const struct {
        ProgressChest chest;
        engine::Vec2 pos;
    } places[] = {{ProgressChest::Level, {90, 250}}, {ProgressChest::Star, {90, 390}}};
    for (const auto& place : places) {
        // Each chest needs a scene of its own, as the widget adopts the loaded root. A scene that
        // fails to load skips that chest alone.
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kSceneEntry));
        if (!root) continue;
        // The place is set on root; the widget node around it is not moved.
        root->setPosition(place.pos);
        if (ProgressChestIcon::attach(place.chest, root.get(), &home)) home.keepIconsClearOf(root.get());
    }
}
// Registers everything during static initialisation. The stars use the last build step because
// they need the star chest widget that the widgets step binds.
const bool kHomeHooks = [] {
    registerHomeBuildStep(kHomeBuildWidgets, "progress chests", buildHomeChests);
    registerHomeBuildStep(kHomeBuildLast, "won level stars", flyPendingStars);
    registerPopupCandidate(PopupQueueSlot::ChestLeftOpen, "opened chest",
                           [](const PopupQueueContext&) { return showChestLeftOpen(); });
    // A won level counts into the level chest and leaves its stars for the home scene to fly in.
    levelLinks().addLevelChestLevel = addLevelChestLevel;
    levelLinks().finishLevelStars = [] {
        finishLevelStars();
        // Adds to the stars still pending, so several levels won before the next home scene pile
        // up and all fly in.
        addPendingChestStars(getLevelStarProgressFlag());
    };
    // Only the tip text is set again here; the widgets stay bound and keep their state.
    return registerHomeLanguageRefresh("progress chests", [](HomeScene&) {
        for (ProgressChest c : {ProgressChest::Level, ProgressChest::Star})
            if (auto* icon = ProgressChestIcon::current(c)) icon->setTipText();
    });
}();
}  // namespace

}  // namespace game
