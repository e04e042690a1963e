// The panda maze build screen: 30 builds bought with candies, the gift bar and the gift chain's popups.
#include "game/sidegames/maze/panda_maze_build.h"

#include <cstdio>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

// Runs the maze build screen and the popups that follow a finished gift stage. A tap reaches
// onBuild, which stores the build before any animation; a flying particle then ends in land, which
// refreshes the labels and may open the chest. The popups open one another on the panel's parent:
// chest, gifts and, after the thirtieth build, found-all, congratulations and info, which finally
// closes the panel. Two statics, the shown build count and the last build's gifts, link these
// separate objects, so they are set before the chain starts.
int PandaMazeBuildPanel::pandaMazeShownBuildIndex = 0;
// Written by onBuild and read by the gift popup, which is created without arguments. The next
// successful build replaces the list.
std::vector<PandaMazeReward> PandaMazeBuildPanel::stageGifts;

namespace {

using namespace engine;

enum Tag { kClose = 0, kBuild = 1, kGuide = 3 };

// A node's position is in its parent's space, so the parent does the conversion. A null or
// detached node gives the origin.
Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

std::string mazeText(int id) { return localizedFromCatalog(kMazeCatalog, id); }

// The chain popups share this frame and differ in their last opening frame; the chest passes an
// empty sound name and plays its own sounds in steps.
PopupFrame chainFrame(int openTo, const char* sound = "glassIsLan_ano_northern") {
    PopupFrame f;
    f.openTo = openTo;
    f.backdropAlpha = 220;
    f.openSound = sound;
    return f;
}

// Looks the panel up by name at the time of use, as delayed steps can run after it has left. The
// result is null if it is gone or has another type.
PandaMazeBuildPanel* buildPanelIn(Node* parent) {
    return parent ? dynamic_cast<PandaMazeBuildPanel*>(parent->getChildByName(poolString(kMazeBuildName))) : nullptr;
}

// Does nothing for a null node or one without a timeline, so callers can pass optional scene nodes
// unchecked.
void playFrames(Node* n, int from, int to, bool loop) {
    if (Timeline* t = n ? timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, loop);
}

// A chain step: the button of entry 44, disabled at its first tap, then the handler.
ui::Button* chainButton(Popup* p, Node* root, int textId, bool mainTable, std::function<void()> onTap) {
    auto* b = dynamic_cast<ui::Button*>(root ? root->findDescendantByName(poolString(44)) : nullptr);
    if (!b) return nullptr;
    b->setTag(0);
    if (mainTable) setTextFromId(b->getChildByName("Text"), textId);
    else setTextFromString(b->getChildByName("Text"), mazeText(textId));
    b->setTouchEnabled(true);
    b->addTouchEventListener([p, b, onTap](Ref*, ui::Widget::TouchEventType type) {
        // Accepts only a finished tap on an enabled button of a popup that is not closing yet.
        if (type != ui::Widget::TouchEventType::Ended || !b->isEnabled() || p->isClosing()) return;
        // Disabled before the handler runs, so a quick second tap cannot start the reward flights
        // or the next popup twice.
        b->setEnabled(false);
        onTap();
    });
    return b;
}

// Adds a chain popup to parent under name (z 0).
template <class T>
void openChain(Node* parent, const char* name) {
    // Delayed callers pass on a parent from getParent, which is null for a detached popup; the
    // chain then stops here.
    if (!parent) return;
    if (auto p = Popup::create<T>()) addPopupOnce(parent, p.get(), name, 0);
}

}  // namespace

engine::RefPtr<PandaMazeBuildPanel> createPandaMazeBuildPanel() { return Popup::create<PandaMazeBuildPanel>(); }

engine::Node* PandaMazeBuildPanel::build(int i) const {
    // The shown count doubles as the index of the next build, so 30 is a normal input once all are
    // built and gives null.
    return i >= 0 && i < kMazeBuilds ? builds_n[static_cast<std::size_t>(i)] : nullptr;
}
engine::Node* PandaMazeBuildPanel::giftIcon(int k) const { return k >= 0 && k < 6 ? gifts_[static_cast<std::size_t>(k)] : nullptr; }

// Fails when the build area, the build group or its button is missing, since later code uses those
// without checks. The other nodes are optional and tested where they are used.
bool PandaMazeBuildPanel::init() {
    PopupFrame f;
    f.backdropAlpha = 220;
    f.closeFrom = 60;
    f.closeTo = 75;
    f.removeDelay = 0.25f;
    if (!Popup::init(poolString(kMazeBuildScene), f)) return false;
    Node* r = root();
    const float d = static_cast<float>(layoutShiftX());
    // Moves the right and left groups apart by the same layout shift; the flight target in onBuild
    // adds that shift again to meet the right side.
    if (Node* right = r->findDescendantByName(poolString(694))) right->setPositionX(right->getPositionX() + d);
    if (Node* left = r->findDescendantByName(poolString(322))) left->setPositionX(left->getPositionX() - d);
    area_ = r->findDescendantByName(poolString(324));
    if (!area_) return false;

    // Language index 0 shows the picture titles; other languages show the text title instead.
    const bool textTitles = storedLanguageIndex() != 0;
    if (Node* pictures = r->findDescendantByName(poolString(3861))) pictures->setVisible(!textTitles);
    stageTitle_ = r->findDescendantByName(poolString(2295));
    if (stageTitle_) stageTitle_->setVisible(textTitles);
    // Scene names count from 1 and the array from 0, so gifts_[0] holds the node numbered 1.
    for (int k = 0; k < 6; ++k) gifts_[static_cast<std::size_t>(k)] = r->findDescendantByName(poolStringWith(3862, k + 1));
    hint_ = r->findDescendantByName(poolString(3648));
    if (hint_) {
        if (auto t = loadTimeline(poolString(3649))) hint_->runAction(t);
        if (Node* box = hint_->findDescendantByName(poolString(3650))) setTextFromString(box->findDescendantByName(poolString(377)), mazeText(12));
    }

    // Taken from the stored count before the loop and the refresh calls below, which both depend
    // on it.
    pandaMazeShownBuildIndex = pandaMazeBuildIndex();
    for (int i = 0; i < kMazeBuilds; ++i) {
        Node* b = area_->findDescendantByName(poolStringWith(427, i + 1));
        builds_n[static_cast<std::size_t>(i)] = b;
        if (!b) continue;
        char file[64];
        // Build 0 uses buildItem_01.csb, and build 29 uses buildItem_30.csb.
        std::snprintf(file, sizeof file, "device/enemy/manager/buildItem_%02d.csb", i + 1);
        if (auto t = loadTimeline(file)) {
            b->runAction(t);
            t->gotoFrameAndPause(0);
        }
        b->setVisible(i < pandaMazeShownBuildIndex);
        // Finished builds go straight to their idle loop at frame 50; frames 0 to 20 are the
        // appearance that onBuild plays for a new one.
        if (i < pandaMazeShownBuildIndex) playFrames(b, 50, pandaMazeBuildLoopEnd(i), true);
    }

    buildGroup_ = area_->findDescendantByName(poolString(3870));
    if (!buildGroup_) return false;
    if (auto t = loadTimeline(poolString(3871))) {
        buildGroup_->runAction(t);
        // Rests on the last frame of the 0..20 opening until the delayed step below starts the
        // loop 30..140.
        t->gotoFrameAndPause(20);
    }
    if (Node* block = buildGroup_->findDescendantByName("block")) cost_ = block->findDescendantByName(poolString(194));
    buildButton_ = dynamic_cast<ui::Button*>(buildGroup_->findDescendantByName(poolString(3873)));
    if (!buildButton_) return false;
    buildButton_->setTag(kBuild);
    close_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7)));
    styleCloseButton(close_);
    guideButton_ = r->findDescendantByName(poolString(2066));
    guideLight_ = r->findDescendantByName(poolString(2067));
    if (guideButton_) {
        guideButton_->setTag(kGuide);
        // Stays hidden until pandaMazeBuildShowGuide finds the guide at step 9; a tap on it hides
        // it again.
        guideButton_->setVisible(false);
    }
    if (guideLight_) guideLight_->setVisible(false);
    if (Node* box = r->findDescendantByName(poolString(3609))) {
        // The box only displays the candy count, so it must not take taps if the scene made it a
        // button.
        if (auto* b = dynamic_cast<ui::Button*>(box)) b->setEnabled(false);
        candies_ = box->getChildByName("Text");
    }
    if (Node* coins = r->findDescendantByName(poolString(354))) attachCoinCounter(coins, coins->getParent(), true);
    builds_ = r->findDescendantByName("Text_Builds");
    progress_ = r->findDescendantByName("Text_Progress");
    setLabelText(r->findDescendantByName("Text_Prize"), formatThousands(kMazeAllBuildsCoins));

    onTags({kBuild, kGuide}, [this](int tag) {
        // This one flag blocks build and guide taps while an animation runs, and close() checks it
        // too.
        if (!touchEnabled_) return;
        if (tag == kBuild) onBuild();
        if (tag == kGuide) {
            if (guideButton_) guideButton_->setVisible(false);
            if (guideLight_) guideLight_->setVisible(false);
        }
    });
    // Both refreshes need the nodes found above and the shown count, so they come last.
    refreshPandaMazeBuildPanel();
    refreshPandaMazeGiftBar();
    // Input opens after 0.4167 s, together with the button's loop and the guide step that points
    // at the build group.
    runAfterDelay(this, [this] {
        touchEnabled_ = true;
        if (pandaMazeShownBuildIndex <= 29) playFrames(buildGroup_, 30, 140, true);
        if (auto* guide = TutorialGuideLayer::shared()) guide->showMazeGuideStep8(buildGroup_);
    }, 0.4167f);
    return true;
}

void PandaMazeBuildPanel::close() {
    // While touches are locked the panel cannot close, so a build's flight reaches land() with the
    // panel still there.
    if (isClosing() || !touchEnabled_) return;
    if (close_) close_->setEnabled(false);
    Popup::close();
    Node* parent = getParent();
    // The delay runs on the parent because this panel is removed after its own 0.25 s; an action
    // on the panel could be lost with it. The maze panel below then shows the spent candies.
    runAfterDelay(parent, [parent] {
        if (auto* panel = findPandaMazePanel(parent)) {
            panel->refreshPandaMazeCandies();
            panel->refreshPandaMazePanel();
        }
    }, 0.25f);
}

// Shows the next build's price and moves the build group to its place, using the shown count
// rather than the stored one.
void PandaMazeBuildPanel::refreshPandaMazeBuildPanel() {
    const int n = pandaMazeShownBuildIndex;
    // At 30 there is no next build: price and position stay as they are, while the counters below
    // still update.
    if (n <= 29) {
        setLabelText(cost_, std::to_string(pandaMazeBuildCost(n)));
        if (Node* b = build(n)) {
            Vec2 p = b->getPosition();
            // Added to the build's own position, so the group for index 4 sits 220 to the right of
            // and 95 below it.
            if (n == 4) p += Vec2{220, -95};
            if (n == 5) p += Vec2{210, -35};
            if (n == 17) p += Vec2{49, 6};
            buildGroup_->setPosition(p);
        }
    }
    setLabelText(builds_, std::to_string(n) + "/30");
    setLabelText(candies_, std::to_string(pandaMazeCandies()));
}

void PandaMazeBuildPanel::refreshPandaMazeGiftBar() {
    const int n = pandaMazeShownBuildIndex;
    // With everything built there is no current stage, and the bar keeps its last text.
    if (n > 29) return;
    const int k = pandaMazeGiftStageOf(n);
    for (int i = 0; i < 6; ++i)
        if (Node* g = giftIcon(i)) g->setVisible(i == k);
    // Counts within the stage: if the stage starts at build 5 and 7 are shown, the left number is
    // 2.
    setLabelText(progress_, std::to_string(n - pandaMazeGiftStageFirst(k)) + "/" + std::to_string(pandaMazeGiftSize(k)));
    setTextFromString(stageTitle_, mazeText(41) + " " + std::to_string(k + 1));
}

// Spends candies on the next build, then plays the result. Touches stay locked from here until the
// flight has ended, so a second tap cannot buy another build meanwhile.
void PandaMazeBuildPanel::onBuild() {
    const int n = pandaMazeShownBuildIndex;
    const int cost = pandaMazeBuildCost(n);
    if (cost < 0) return;  // nothing past the thirtieth build
    if (pandaMazeCandies() < cost) {
        touchEnabled_ = false;
        playFrames(hint_, 0, 120, false);
        // The lock lasts as long as the 120-frame hint at 60 frames a second.
        runAfterDelay(this, [this] { touchEnabled_ = true; }, 2.0f);
        return;
    }
    playSoundEffect("glassIsLan_eve_finalization");
    touchEnabled_ = false;
    // Candies, the build and a finished stage's gifts are stored here; the chain only shows them.
    const PandaMazeBuild done = buildPandaMaze();
    // Nothing was built, so no flight will follow to unlock the touches; that has to happen here.
    if (!done.built) {
        touchEnabled_ = true;
        return;
    }
    stageGifts = done.gifts;
    // The candy label drops at once, while build count, price and gift bar wait for the particle
    // to land.
    setLabelText(candies_, std::to_string(pandaMazeCandies()));
    playFrames(buildGroup_, 140, 160, false);
    if (Node* b = build(n)) {
        b->setVisible(true);
        playFrames(b, 0, 20, false);
        // Waits for the 20 appearance frames, a third of a second. It uses the captured n, because
        // the shown count has already moved on by then.
        runAfterDelay(b, [b, n] {
            playSoundEffect("glassIsLan_mos_cd");
            playFrames(b, 50, pandaMazeBuildLoopEnd(n), true);
        }, 1.0f / 3.0f);
        if (auto fx = loadSceneWithTimeline("device/enemy/thre_flexibility.csb")) {
            fx.root->setPosition(b->getPosition());
            area_->addChild(fx.root.get(), 11);
            fx.timeline->gotoFrameAndPlay(0, 160, true);
            // The effect's timeline loops, so it is removed by time: 160 frames at 60 a second,
            // about 2.67 s.
            fx.root->runAction(Sequence::create(DelayTime::create(160.0f / 60.0f), RemoveSelf::create()));
        }
    }
    // Both ends are converted to this panel's space because the flyer becomes its child.
    const Vec2 from = convertToNodeSpace(worldOf(buildGroup_));
    const Vec2 to = convertToNodeSpace({static_cast<float>(layoutShiftX()) + 1056.5f, 654});
    auto particle = ParticleSystem::create("device/enemy/two/buil_session.plist");
    // If the particle file does not load, an empty node flies instead. The sequence still has to
    // run, since it calls land() and unlocks the touches.
    RefPtr<Node> flyer = particle ? RefPtr<Node>(particle.get()) : Node::create();
    flyer->setAnchorPoint({0, 0});
    flyer->setPosition(from);
    addChild(flyer.get(), 30);
    const Vec2 c1 = randomCurveControlPoint(from, to), c2 = randomCurveControlPoint(from, to);
    // After one second of flight land() runs, the flyer hides, and a third of a second later
    // touches open again. RemoveSelf comes last because the actions run on the flyer.
    flyer->runAction(Sequence::create(BezierTo::create(1.0f, c1, c2, to), CallFunc::create([this] { land(); }), Hide::create(),
                                      DelayTime::create(1.0f / 3.0f), CallFunc::create([this] {
                                          touchEnabled_ = true;
                                          if (pandaMazeShownBuildIndex <= 29) playFrames(buildGroup_, 30, 140, true);
                                      }),
                                      RemoveSelf::create()));
    // Set right after the flight starts, so land(), a second later, already sees the new count.
    pandaMazeShownBuildIndex = n + 1;
}

// Finishes a build when the flyer arrives: the group opens at its new place, and either the gift
// bar advances or the chest popup opens.
void PandaMazeBuildPanel::land() {
    if (pandaMazeShownBuildIndex <= 29) playFrames(buildGroup_, 0, 20, false);
    refreshPandaMazeBuildPanel();
    const int k = pandaMazeGiftStageAt(pandaMazeShownBuildIndex);
    // Negative means this count completes no gift stage, so the bar just moves on.
    if (k < 0) {
        refreshPandaMazeGiftBar();
        return;
    }
    const int s = pandaMazeGiftSize(k);
    // Shows the finished stage as full, size over size. The switch to the next stage is left to
    // the chest popup, once its chest has opened.
    setLabelText(progress_, std::to_string(s) + "/" + std::to_string(s));
    Node* parent = getParent();
    // Opened on the parent, next to the panel, where buildPanelIn later finds the panel by name.
    runAfterDelay(parent, [parent] { openChain<PandaMazeChestRewardPopup>(parent, kMazeChestBoxName); }, 0.1f);
}

void PandaMazeBuildPanel::pandaMazeBuildShowGuide() {
    // Does nothing at other guide steps, so it can be called without checking the step first.
    if (pandaMazeGuideStep() != 9) return;
    if (guideButton_) guideButton_->setVisible(true);
    if (guideLight_) guideLight_->setVisible(true);
    if (auto* guide = TutorialGuideLayer::shared()) guide->showMazeGuideStep9(guideButton_);
}

// ---- the gift chain ----

bool PandaMazeChestRewardPopup::init() {
    if (!Popup::init(poolString(kMazeChestBoxScene), chainFrame(30, ""))) return false;
    Node* chest = root()->findDescendantByName("Node_Chest");
    if (!chest) return false;
    if (auto t = loadTimeline(poolString(1460))) {
        chest->runAction(t);
        t->gotoFrameAndPlay(0, 105, false);
    }
    auto step = [](float s, std::function<void()> f) { return std::pair{s, std::move(f)}; };
    // Delays count from the previous step, not from the start: the steps fire at about 0.5, 2.08,
    // 2.35 and 3.35 s.
    const std::vector<std::pair<float, std::function<void()>>> steps{
        step(0.5f, [] { playSoundEffect("glassIsLan_com_range"); }),
        step(1.5833f, [chest] { playFrames(chest, 200, 255, false); }),
        step(0.2667f, [this, chest] {
            playSoundEffect("toppart");
            if (auto burst = loadSceneFile(poolString(387))) {
                Node* fx = chest->getChildByName("Node_Effect");
                (fx ? fx : chest)->addChild(burst.get());
                burst->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
            }
            if (timeline()) timeline()->gotoFrameAndPlay(30, 65, false);
        }),
        step(1.0f, [this] {
            playSoundEffect("thusactually");
            if (timeline()) timeline()->gotoFrameAndPlay(80, 81, false);
            Node* parent = getParent();
            // The panel moves to the next stage now, behind the popups, so it is already up to
            // date when they leave.
            if (auto* build = buildPanelIn(parent)) {
                build->refreshPandaMazeBuildPanel();
                build->refreshPandaMazeGiftBar();
            }
            openChain<PandaMazeBuildCompletePopup>(parent, kMazeBuildDoneName);
        }),
    };
    ActionList list;
    for (const auto& [delay, fn] : steps) {
        list.push_back(DelayTime::create(delay));
        list.push_back(CallFunc::create(fn));
    }
    // The chest goes a moment after the gift popup has opened, so the screen is not empty in
    // between.
    list.push_back(DelayTime::create(0.0333f));
    list.push_back(RemoveSelf::create());
    runAction(Sequence::createList(list));
    return true;
}

bool PandaMazeBuildCompletePopup::init() {
    if (!Popup::init(poolString(kMazeBuildDoneScene), chainFrame(20))) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(42));
    const auto& gifts = PandaMazeBuildPanel::stageGifts;
    const int count = static_cast<int>(gifts.size());
    for (int i = 1; i <= 3; ++i)
        if (Node* l = r->findDescendantByName("Node_" + std::to_string(i))) {
            // Node_1, Node_2 and Node_3 are layouts for 2, 3 and 4 gifts: three gifts show Node_2.
            // Another count hides them all.
            l->setVisible(i + 1 == count);
            if (i + 1 == count) layout_ = l;
        }
    claim_ = chainButton(this, r, 144, true, [this] { claim(); });
    if (!claim_) return false;
    styleButton85(claim_);
    for (int i = 0; i < count && layout_; ++i) {
        Node* slot = layout_->findDescendantByName(poolStringWith(427, i + 1));
        Node* tool = slot ? slot->findDescendantByName("tool") : nullptr;
        const PandaMazeReward g = gifts[static_cast<std::size_t>(i)];
        if (auto icon = tool ? getItemIconNode(g.kind, g.count, 15, false) : nullptr) {
            icon->setScale(0.55f);
            // The slot has its own amount label, set below, so the icon's number would show the
            // amount twice.
            if (Node* t = icon->getChildByName("Text")) t->setVisible(false);
            tool->addChild(icon.get(), 1, poolString(kMazeIconEntry));
        }
        if (slot)
            setLabelText(slot->findDescendantByName(poolString(479)),
                         g.kind == kItemCoins ? formatThousands(g.count) : "X" + std::to_string(g.count));
    }
    return true;
}

// Sends the gift icons flying and closes the popup; after the last build it also opens the next
// one.
void PandaMazeBuildCompletePopup::claim() {
    Node* parent = getParent();
    const auto gifts = PandaMazeBuildPanel::stageGifts;
    // Stored with the build: the icons only travel.
    for (std::size_t i = 0; i < gifts.size() && parent && layout_; ++i) {
        Node* slot = layout_->findDescendantByName(poolStringWith(427, static_cast<int>(i) + 1));
        // A missing slot makes worldOf return the origin, so the flight still runs, just from
        // there.
        const Vec2 from = parent->convertToNodeSpace(worldOf(slot ? slot->findDescendantByName("tool") : nullptr));
        const PandaMazeReward g = gifts[i];
        if (g.kind == kItemCoins) {
            showCoinsShownFlight(parent, from, {50, 680}, g.count);
            continue;
        }
        // Flights start 0.2 s apart and run on the parent, so they go on after this popup has
        // closed.
        runAfterDelay(parent, [parent, g, from] {
            playSoundEffect("thusactually");
            showItemShownFlight(g.kind, parent, from, {50, 680}, g.count, 0.55f, false);
        }, static_cast<float>(i) * 0.2f);
    }
    // Closes once the flights have had their turn: three gifts give 0.6 s.
    runAfterDelay(this, [this] {
        Popup::close();
        Node* p = getParent();
        runAfterDelay(p, [p] {
            // The chain goes on only after the thirtieth build; for earlier stages it ends here
            // and the panel is ready for the next build.
            if (PandaMazeBuildPanel::pandaMazeShownBuildIndex == kMazeBuilds)
                openChain<PandaMazeBuildFoundAllPopup>(p, kMazeFoundAllName);
        }, 0.4167f);
    }, static_cast<float>(gifts.size()) * 0.2f);
}

bool PandaMazeBuildFoundAllPopup::init() {
    if (!Popup::init(poolString(kMazeFoundAllScene), chainFrame(35))) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(44));
    setTextFromString(r->findDescendantByName(poolString(573)), mazeText(30));
    // The parent is captured before the delay, because the popup itself may be gone when the next
    // one opens.
    auto* b = chainButton(this, r, 3, true, [this] {
        Popup::close();
        Node* p = getParent();
        runAfterDelay(p, [p] { openChain<PandaMazeBuildCongratsPopup>(p, kMazeBuildCongratsName); }, 1.0f / 3.0f);
    });
    if (!b) return false;
    styleButton85(b);
    return true;
}

bool PandaMazeBuildCongratsPopup::init() {
    if (!Popup::init(poolString(kMazeBuildCongratsScene), chainFrame(35))) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(45));
    setTextFromString(r->findDescendantByName(poolString(573)), mazeText(31));
    if (Node* light = r->findDescendantByName("light"))
        runAfterDelay(light, [light] { light->runAction(RepeatForever::create(RotateBy::create(6.0f, 360))); }, 0.5f);
    auto* b = chainButton(this, r, 144, true, [this] {
        Node* p = getParent();
        // The 120,000 coins were stored with the thirtieth build.
        if (p)
            showCoinsShownFlight(p, p->convertToNodeSpace({static_cast<float>(layoutShiftX()) + 650, 355}), {50, 680},
                                 kMazeAllBuildsCoins);
        // Gives the coin flight half a second before the popup closes; the next popup follows a
        // third of a second later.
        runAfterDelay(this, [this] {
            Popup::close();
            Node* parent = getParent();
            runAfterDelay(parent, [parent] {
                // Reads the stored count again, so the panel's figures match the store before the
                // last popup opens.
                PandaMazeBuildPanel::pandaMazeShownBuildIndex = pandaMazeBuildIndex();
                if (auto* build = buildPanelIn(parent)) build->refreshPandaMazeBuildPanel();
                openChain<PandaMazeBuildInfoPopup>(parent, kMazeBuildInfoName);
            }, 1.0f / 3.0f);
        }, 0.5f);
    });
    if (!b) return false;
    styleButton85(b);
    return true;
}

bool PandaMazeBuildInfoPopup::init() {
    if (!Popup::init(poolString(kMazeBuildInfoScene), chainFrame(35))) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(14));
    setTextFromString(r->findDescendantByName(poolString(573)), mazeText(32));
    auto* b = chainButton(this, r, 144, true, [this] {
        Popup::close();
        Node* p = getParent();
        // Ends the chain: after this popup has had time to close, the build panel is asked to
        // close too, if it is still on the parent.
        runAfterDelay(p, [p] {
            if (auto* build = buildPanelIn(p)) build->closePandaMazeBuildPanel();
        }, 1.0f / 3.0f);
    });
    if (!b) return false;
    styleDeafButton(b);
    return true;
}

}  // namespace game
