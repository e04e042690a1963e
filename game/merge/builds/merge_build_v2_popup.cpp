// The island build map popup: reading the map, cards and panels, zoom and drag, island finish, flights.
#include "game/merge/builds/merge_build_v2_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/board/merge_board_links.h"
#include "game/merge/stores/merge_boss_pass.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"

namespace game {
namespace {

// Runs the island map popup: it reads build targets from the names of scene nodes, lays cards and
// plane panels over them, and handles zoom, drag and rewards. Setup goes from readBuildNodesV2 to
// attachNodeItems to refreshBuildV2Popup, each relying on the one before. When the last build of
// an island has finished animating, the refresh offers the reward, and continueAfterIslandRewardV2
// leads on to finishIsland, which moves the map. The open popup and the reward flag live in one
// process-wide record, because the reward's follow-up can run after the map has closed.
enum Tag {
    kClose = 0, kHelp = 1, kPrev = 2, kNext = 3, kOverview = 4, kDone = 5, kPlanes = 6, kZoomOut = 7,
    kZoomIn = 8, kPlaneQuest = 9, kBossPass = 10,
};
// Entries in the string pool for scene paths, node name stems and a popup name. They must stay in
// step with the pool, as poolString is called with these numbers.
enum Pool : int {
    kPoolLayer = 6785, kPoolIslandStem = 6787, kPoolLoop76 = 6788, kPoolLoop76Island5 = 6789,
    kPoolLoopUpgrade76 = 6790, kPoolCloudStem = 6791, kPoolCloud = 6792, kPoolBurst = 6796, kPoolAddLabel = 6797,
    kPoolBossPassName = 6799,
};
constexpr const char* kRedDot = "everybody/sell/NodeRedDot.csb";
// Serves both as the name to open and as the child name looked up under the popup parent, which is
// how a second copy is avoided.
constexpr const char* kIslandRewardName = "LayerMergeIslandReward";
constexpr const char* kPinkChestName = "LayerMergePinkChestReward";

struct V2Run {
    MergeBuildV2Popup* open = nullptr;  // cleared by the popup's destructor
    // Set when a reward or its follow-up is scheduled, so later refreshes don't schedule another.
    // finishIsland clears it after the map has moved; after the last island it returns before that
    // point.
    bool rewardShown = false;
};
// The static initialiser adds the reset hook once, and the hook puts both fields back to their
// defaults.
V2Run& run() {
    static V2Run r;
    static const bool registered = [] {
        engine::addResetHook("merge build v2 popup", [] { r = V2Run{}; });
        return true;
    }();
    (void)registered;
    return r;
}

// Plays frames 0 to 65 of a pooled timeline on the node without end. A missing node or timeline
// just leaves the node still.
void runLoop(engine::Node* node, int entry) {
    if (!node) return;
    auto tl = engine::loadTimeline(poolString(entry));
    if (!tl) return;
    node->runAction(tl);
    tl->gotoFrameAndPlay(0, 65, true);
}

// Adds the dot at most once, checked by name. Whether it shows is left to showRedDot on each
// refresh.
void addRedDot(engine::Node* button) {
    if (!button || button->getChildByName("NodeRedDot")) return;
    if (auto dot = engine::loadSceneFile(kRedDot)) {
        dot->setPosition(121, 121);
        button->addChild(dot, 5, "NodeRedDot");
    }
}

void showRedDot(engine::Node* button, bool on) {
    if (engine::Node* dot = button ? button->getChildByName("NodeRedDot") : nullptr) dot->setVisible(on);
}

// The island's move after its reward: stored at once, shown by the open map.
void advanceIslandStored() {
    // From island 1 the reward slot and the current island both become 2. From island 4, the last,
    // the slot becomes 5 and the current island stays at 4.
    const int n = currentIslandIndex() + 1;
    setMergeConfig(kMergeIslandRewardSlot, n);
    if (n <= 4) setCurrentIslandIndex(n);
}

}  // namespace

bool islandRewardShownV2() { return run().rewardShown; }

// Called once the reward is done. The step is kept as a lambda that looks for the map when it
// runs, since a chest may stay open for some time and the map can close meanwhile.
void continueAfterIslandRewardV2() {
    const auto onward = [] {
        if (MergeBuildV2Popup* map = MergeBuildV2Popup::current()) map->finishIsland();
        else advanceIslandStored();
    };
    engine::Node* parent = mergePopupParent();
    // The chest belongs to the first two islands, indexes 0 and 1. Later islands go straight on.
    if (currentIslandIndex() <= 1 && parent) {
        // The pink chest comes first; one already offered again after a relaunch is waited for too.
        auto* chest = dynamic_cast<Popup*>(parent->getChildByName(kPinkChestName));
        if (!chest && openMergePopup(kPinkChestName)) chest = dynamic_cast<Popup*>(parent->getChildByName(kPinkChestName));
        // A chest that is already closing isn't waited for, and neither is one that failed to
        // open. Both cases fall through to the direct call.
        if (chest && !chest->isClosing()) {
            chest->setOnClosed(onward);
            return;
        }
    }
    onward();
}

engine::RefPtr<MergeBuildV2Popup> MergeBuildV2Popup::createBuildV2Popup() { return Popup::create<MergeBuildV2Popup>(); }

// Null while no map is open, so callers must test it.
MergeBuildV2Popup* MergeBuildV2Popup::current() { return run().open; }

// Clears the record just when it still names this popup, so destroying an older one doesn't
// unregister a newer one.
MergeBuildV2Popup::~MergeBuildV2Popup() {
    if (run().open == this) run().open = nullptr;
}

// Builds the popup, and the order matters: the scale is needed for clamping, the node lists for
// the cards, and both for centring. If a map node is missing it fails, and the destructor removes
// the registration made before that test.
bool MergeBuildV2Popup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound.clear();  // the two close buttons play their own
    f.openTo = 35;
    if (!Popup::init(poolString(kPoolLayer), f)) return false;
    run().open = this;
    holder_ = find("Node_MapHolder");
    map_ = find("Node_Map");
    if (!holder_ || !map_) return false;

    onTags({kHelp, kPrev, kNext, kOverview, kDone, kPlanes, kZoomOut, kZoomIn, kPlaneQuest, kBossPass},
           [this](int tag) { onButton(tag); });
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    addRedDot(find("Button_PlaneQuest"));
    addRedDot(find("Button_BossPass"));
    engine::Node* title = find("Text_Title");
    setTextFromString(title, localizedFromCatalog("fat_merge.csv", 97));
    // Language index 0 shows the title as a picture and other languages show it as text, so
    // exactly one is switched on.
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* image = find("Image_Title")) image->setVisible(picture);
    setTextFromId(find("Text_1"), 426);
    setTextFromId(find("Text_2"), 427);

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // Takes the larger ratio so the map covers the screen in both directions. With ratios 0.5 and
    // 0.4 the base is 0.5; the smaller one would leave a gap along the height.
    base_ = std::max(visible.height / kMergeMapHeight, visible.width / kMergeMapWidth);
    // Opens two zoom steps and a further tenth above the smallest scale.
    scale_ = base_ * kMergeZoomStep * kMergeZoomStep * 1.1f;
    applyScale();

    // Must come before attachNodeItems, which indexes the lists filled here by island.
    readBuildNodesV2();
    attachNodeItems();
    map_->setPosition(clampMapPosition(map_->getPosition()));

    const std::string cloudStem = poolString(kPoolCloudStem);
    // Names count from 1 and the array from 0. Cloud 1 gets no art, since the first island is open
    // from the start.
    for (int m = 1; m <= 6; ++m) {
        engine::Node* cloud = map_->getChildByName(cloudStem + std::to_string(m));
        clouds_[m - 1] = cloud;
        if (cloud && m >= 2)
            if (auto art = engine::loadSceneFile(poolString(kPoolCloud))) cloud->addChild(art, 0, "CloudArt");
    }

    refreshBuildV2Popup();
    // The -1 asks for the island chosen by buildIconUpdateIndex, or the current one if that has
    // none.
    centerMapOnIsland(-1);
    schedule([this](float) { tickBuildV2Popup(); }, 1.0f, "build_v2_tick");
    // Fills in the time now, as the schedule first fires a second later.
    tickBuildV2Popup();

    auto drag = engine::TouchListener::create();
    drag->setSwallowTouches(true);
    // Claims each touch that reaches the listener. Together with swallowing, this keeps a drag on
    // the map from acting on what lies below.
    drag->onTouchBegan = [](engine::Touch*) { return true; };
    drag->onTouchMoved = [this](engine::Touch* t) { dragBy(t->getDelta()); };
    engine::TouchDispatcher::instance().addListener(drag, holder_);

    if (engine::Node* at = find("Node_MapPanel")) {
        mapPanel_ = MergeBuildMapPanel::create(this);
        if (mapPanel_) {
            mapPanel_->setScale(0.85f);
            at->addChild(mapPanel_, 0, "MergeBuildMapPanel");
        }
    }
    // Counts can change while other popups are open, so the red dots and texts follow these
    // notifications as well.
    observe("merge_plane_count_change", [this](engine::Ref*) { refreshBuildV2Popup(); });
    observe("merge_miss_boss_drop_count_change", [this](engine::Ref*) { refreshBuildV2Popup(); });
    return true;
}

// Ignores repeat calls during the closing animation. done_ picks the sound and decides whether the
// board's order items come back, so it has to be set before this runs.
void MergeBuildV2Popup::close() {
    if (isClosing()) return;
    playSoundEffect(done_ ? "glassIsLan_cop_parser" : "glassIsLan_bos_each");
    if (!done_) {
        // The board shows its order items again once the map has gone.
        setOnClosed([] {
            if (auto& show = mergeBoardLinks().showOrderItems) show();
        });
    }
    Popup::close();
}

// Applies the scale to the holder, not the map, so map positions stay in unscaled units. The
// marker moves 23 per zoom step: two steps put it at 96.
void MergeBuildV2Popup::applyScale() {
    if (holder_) holder_->setScale(scale_);
    if (engine::Node* marker = find("Image_Zoom")) marker->setPositionX(50.0f + 23.0f * static_cast<float>(zoomMarkerSteps()));
}

// Counts how often the zoom step can be divided out before the ratio is at most 1.2. The opening
// ratio, 1.1 x step x step, is down to 1.1 after two divisions, so the extra tenth doesn't count
// as a step. The limit of 8 bounds the loop.
int MergeBuildV2Popup::zoomMarkerSteps() const {
    int k = 0;
    for (float r = scale_ / base_; r > 1.2f && k < 8; r /= kMergeZoomStep) ++k;
    return k;
}

// Allows the map to move by half of what sticks out past the screen, in the holder's units. A map
// 2000 wide at scale 0.8 covers 1600; on a screen of 1000 that is 300 a side, or 375 units. The
// floor of 0 keeps the lower bound from passing the upper, which std::clamp requires.
engine::Vec2 MergeBuildV2Popup::clampMapPosition(engine::Vec2 pos) const {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const float h = std::max(0.0f, (kMergeMapWidth * scale_ - visible.width) / 2 / scale_);
    const float v = std::max(0.0f, (kMergeMapHeight * scale_ - visible.height) / 2 / scale_);
    return {std::clamp(pos.x, -h, h), std::clamp(pos.y, -v, v)};
}

// Stops a running move so the finger wins, and divides by the scale so the map keeps up with it:
// 40 on screen at scale 0.8 is 50 units.
void MergeBuildV2Popup::dragBy(engine::Vec2 delta) {
    if (!map_) return;
    map_->stopAllActions();
    map_->setPosition(clampMapPosition(map_->getPosition() + engine::Vec2{delta.x / scale_, delta.y / scale_}));
}

void MergeBuildV2Popup::zoomOut() {
    scale_ = std::max(base_, scale_ / kMergeZoomStep);
    applyScale();
    // A smaller scale leaves less room to move, so a position that was allowed before may now show
    // the map's edge.
    if (map_) map_->setPosition(clampMapPosition(map_->getPosition()));
}

void MergeBuildV2Popup::zoomIn() {
    // The ceiling is four steps above the base. From the opening scale the first press is a full
    // step and the second is cut short by it.
    const float top = base_ * std::pow(kMergeZoomStep, 4.0f);
    scale_ = std::min(top, scale_ * kMergeZoomStep);
    applyScale();
    if (map_) map_->setPosition(clampMapPosition(map_->getPosition()));
}

// Nodes are numbered from 1, so island 0 is the stem followed by "1". Null when the map or the
// node is missing.
engine::Node* MergeBuildV2Popup::islandNode(int island) const {
    return map_ ? map_->getChildByName(poolString(kPoolIslandStem) + std::to_string(island + 1)) : nullptr;
}

void MergeBuildV2Popup::centerMapOnIsland(int index) {
    if (index < 0) index = buildIconUpdateIndex() != -1 ? buildIconUpdateIndex() : currentIslandIndex();
    engine::Node* island = islandNode(std::clamp(index, 0, kMergeIslands - 1));
    if (!island || !map_) return;
    map_->stopAllActions();
    // Moving the map by the opposite of the island's position brings the island to the middle.
    // Clamping lets islands near the edge sit off centre.
    map_->setPosition(clampMapPosition(engine::Vec2{0, 0} - island->getPosition()));
}

// Rebuilds both lists from the scene. A node's place among its island's builds or upgrades becomes
// its index, used for card ids and for recorded progress, so reordering nodes in the scene would
// attach old progress to other buildings.
void MergeBuildV2Popup::readBuildNodesV2() {
    items_.assign(kMergeIslands, {});
    upgrades_.assign(kMergeIslands, {});
    for (int i = 0; i < kMergeIslands; ++i) {
        engine::Node* island = islandNode(i);
        if (!island) continue;
        for (const auto& child : island->getChildren()) {
            // Cards and plane panels are added to the same islands and must not be read as
            // targets.
            if (dynamic_cast<MergeBuildNodeItem*>(child.get()) || dynamic_cast<MergeBuildPlanePanel*>(child.get())) continue;
            const std::string& name = child->getName();
            const BuildCodeV2 code = parseBuildCodeV2(name);
            if (code.upgrade) {
                MergeBuildUpgrageItem u;
                u.node = child.get();
                u.name = name;
                u.baseKind = code.kind;
                u.baseLevel = code.level;
                u.firstKind = code.firstKind;
                u.firstLevel = code.firstLevel;
                u.firstCount = code.firstCount;
                u.secondKind = code.secondKind;
                u.secondLevel = code.secondLevel;
                u.secondCount = code.secondCount;
                // Tests for a prefix: rfind limited to position 0 matches names that start with
                // these characters.
                if (name.rfind("7_6a", 0) == 0) runLoop(child.get(), kPoolLoopUpgrade76);
                upgrades_[static_cast<std::size_t>(i)].push_back(std::move(u));
            } else {
                MergeBuildItem b;
                b.node = child.get();
                b.name = name;
                b.kind = code.kind;
                b.level = code.level;
                if (name == "7_6") runLoop(child.get(), i == 4 ? kPoolLoop76Island5 : kPoolLoop76);
                items_[static_cast<std::size_t>(i)].push_back(std::move(b));
            }
        }
    }
}

// Brings cards, plane panels and building visibility in line with recorded progress. It can be
// called again at will, since widgets are created when missing and removed when no longer wanted.
// It runs on opening, after builds and after an island move.
void MergeBuildV2Popup::attachNodeItems() {
    const int current = currentIslandIndex();
    for (int i = 0; i < kMergeIslands; ++i) {
        auto& builds = items_[static_cast<std::size_t>(i)];
        auto& ups = upgrades_[static_cast<std::size_t>(i)];
        const int n = islandBuildCount(i);
        for (int j = 0; j < static_cast<int>(builds.size()); ++j) {
            auto& b = builds[static_cast<std::size_t>(j)];
            b.finished = isBuiltV2(i, j);
            // Build cards exist on the current island alone, numbered 30 x island + index: build 7
            // of island 2 gets 67, and the card turns that back into 7.
            if (i == current && !b.nodeItem && b.node && b.node->getParent()) {
                b.nodeItem = MergeBuildNodeItem::create(this, i, 30 * i + j, false);
                if (b.nodeItem) {
                    b.nodeItem->setPosition(b.node->getPosition());
                    b.node->getParent()->addChild(b.nodeItem, 20, "ItemNode_" + std::to_string(30 * i + j));
                }
            } else if (i != current && b.nodeItem) {
                b.nodeItem->removeFromParent();
                // Cleared so that a later pass sees the card as missing and can make a new one.
                b.nodeItem = nullptr;
            }
        }
        for (int k = 0; k < static_cast<int>(ups.size()); ++k) {
            auto& u = ups[static_cast<std::size_t>(k)];
            // Unlike builds, upgrades keep their cards on earlier islands too, so they can still
            // be done after the map has moved on.
            if (i <= current && !u.nodeItem && u.node && u.node->getParent()) {
                u.nodeItem = MergeBuildNodeItem::create(this, i, 30 * i + k, true);
                if (u.nodeItem) {
                    u.nodeItem->setPosition(u.node->getPosition());
                    u.node->getParent()->addChild(u.nodeItem, 20, "ItemUpgrade_" + std::to_string(30 * i + k));
                }
            } else if (i > current && u.nodeItem) {
                u.nodeItem->removeFromParent();
                u.nodeItem = nullptr;
            }
        }
        int open = 0;
        for (auto& b : builds) {
            if (i == current) {
                if (!b.finished) ++open;
                // Shows the first four unfinished builds. With 0 and 2 done out of eight, builds
                // 1, 3, 4 and 5 count as 1 to 4 and show, while 6 reaches 5 and stays hidden.
                if (b.nodeItem) b.nodeItem->setVisible(!b.finished && open < 5);
                if (b.node) b.node->setVisible(b.finished);
            } else if (b.node) {
                b.node->setVisible(i < current && b.finished);
            }
        }
        for (int k = 0; k < static_cast<int>(ups.size()); ++k) {
            auto& u = ups[static_cast<std::size_t>(k)];
            // Upgrade slots follow the n build slots, matching what the card writes in build.
            u.finished = isBuiltV2(i, n + k);
            if (!u.finished) {
                // An upgrade opens once a build with its base kind and level is finished on the
                // same island.
                u.available = std::any_of(builds.begin(), builds.end(), [&u](const MergeBuildItem& b) {
                    return b.finished && b.kind == u.baseKind && b.level == u.baseLevel;
                });
                // An upgrade that no longer counts as finished, as after a reset of progress,
                // loses its plane panel.
                if (u.planePanel) {
                    u.planePanel->removeFromParent();
                    u.planePanel = nullptr;
                }
            } else if (!u.planePanel && u.node && u.node->getParent()) {
                u.planePanel = MergeBuildPlanePanel::create(this, i, k);
                if (u.planePanel) {
                    u.planePanel->setPosition(u.node->getPosition());
                    u.node->getParent()->addChild(u.planePanel, 30, "ItemPlane_" + std::to_string(i) + "_" + std::to_string(k));
                }
            }
            // Has to follow the two flags above, because the card takes its visibility from them.
            if (i <= current && u.nodeItem) u.nodeItem->refreshNodeItem();
            if (u.node) u.node->setVisible(i <= current && u.finished);
            // The upgraded building stands in for its base, so the base is hidden. This must come
            // after the loop that shows finished builds, or both would be drawn.
            if (u.finished && i <= current)
                for (auto& b : builds)
                    if (b.kind == u.baseKind && b.level == u.baseLevel && b.node) b.node->setVisible(false);
        }
        if (i == current)
            for (auto& b : builds)
                if (b.nodeItem && b.nodeItem->isVisible()) b.nodeItem->refreshNodeItem();
    }
}

// Counts the current island's cards that can be built now. Builds must also pass isBuildableNow;
// upgrades need just their enabled button.
int MergeBuildV2Popup::readyHammerCount() const {
    const int current = currentIslandIndex();
    int n = 0;
    for (const auto& b : items_[static_cast<std::size_t>(current)])
        if (b.nodeItem && b.nodeItem->canBuildNow() && isBuildableNow(b.kind, b.level)) ++n;
    for (const auto& u : upgrades_[static_cast<std::size_t>(current)])
        if (u.nodeItem && u.nodeItem->canBuildNow()) ++n;
    return n;
}

void MergeBuildV2Popup::buildEnded() {
    // Several builds can animate at once, so this is a count and the reward waits for the last. It
    // doesn't go below 0.
    busy_ = std::max(0, busy_ - 1);
    refreshBuildV2Popup();
}

void MergeBuildV2Popup::tickBuildV2Popup() {
    setTextFromString(find("Text_Time"), formatDuration(std::max(0, mergeEventSecondsLeft())));
}

// Updates texts, clouds, dots and buttons, then decides on the reward. It is called from many
// places, so the reward part guards itself against repeats.
void MergeBuildV2Popup::refreshBuildV2Popup() {
    const int island = currentIslandIndex();
    setTextFromString(find("Text_Coins"), formatGroupedNumber(islandRewardCoinsV2(island)));
    setTextFromString(find("Text_Count"), std::to_string(finishedBuildCount(island)) + "/" + std::to_string(islandBuildCount(island)));
    // Cloud m hides the island with index m - 1 until it is reached. On island 1, cloud 2 is gone
    // and clouds 3 to 5 show; cloud 6 then copies cloud 5.
    for (int m = 1; m <= 5; ++m)
        if (clouds_[m - 1]) clouds_[m - 1]->setVisible(m >= 2 && island < m - 1);
    if (clouds_[5] && clouds_[4]) clouds_[5]->setVisible(clouds_[4]->isVisible());
    showRedDot(find("Button_PlaneQuest"), canClaimPlaneTier());
    showRedDot(find("Button_BossPass"), bossPassClaimable());
    if (engine::Node* b = find("Button_Prev")) b->setVisible(false);
    if (engine::Node* b = find("Button_Next")) b->setVisible(false);
    if (engine::Node* plane = find("Image_Plane"))
        setNodePicture(plane, getMergeConfig(kMergePlaneShowSlot) == 0 ? "everybody/chain/button_plane_pink.png"
                                                                         : "everybody/chain/button_plane_gray.png");
    const bool built = isIslandBuilt(island);
    if (engine::Node* marker = find("Image_Finish")) marker->setVisible(built);
    // No reward while builds are open, while one still animates, or when one has already been
    // scheduled.
    if (!built || busy_ > 0 || run().rewardShown) return;
    engine::Node* parent = mergePopupParent();
    if (islandRewardIndex() < island) {
        // Set before the delay and not when the popup opens, since another refresh in that third
        // of a second would schedule it twice.
        run().rewardShown = true;
        const int coins = islandRewardCoinsV2(island);
        // The coins are captured now, while the parent is looked up again when the delay ends
        // because it may have changed.
        runAfterDelay(this, [coins] {
            engine::Node* at = mergePopupParent();
            if (!at || at->getChildByName(kIslandRewardName)) return;
            setMergeIslandRewardCoins(coins);
            openMergePopup(kIslandRewardName);
        }, 1.0f / 3.0f);
    } else if (island < 4 && parent && !parent->getChildByName(kIslandRewardName)) {
        // The reward was paid but the app stopped before the map moved on: the step after it runs again.
        run().rewardShown = true;
        runAfterDelay(this, [] { continueAfterIslandRewardV2(); }, 1.0f / 3.0f);
    }
}

// Records the finished island, then moves the map to the next. The stored index changes at once,
// while cards and clouds follow the animation, so closing the map midway doesn't lose the step.
void MergeBuildV2Popup::finishIsland() {
    const int finished = currentIslandIndex();
    const int n = finished + 1;
    setMergeConfig(kMergeIslandRewardSlot, n);
    if (engine::Node* island = islandNode(finished)) {
        if (auto fx = engine::loadSceneWithTimeline("everybody/LayerMergeBuildBigFinishEffect.csb")) {
            fx.root->setPosition(island->getPosition());
            fx.root->setScale(1.5f);
            fx.timeline->gotoFrameAndPlay(0, false);
            map_->addChild(fx.root, 45, "BigFinishEffect");
            fx.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::RemoveSelf::create()));
        }
    }
    // The fifth island has no successor: its reward is recorded and its effect plays, but nothing
    // moves.
    if (finished >= 4) return;
    setCurrentIslandIndex(n);
    engine::Node* next = islandNode(n);
    const engine::Vec2 to = clampMapPosition(next ? engine::Vec2{0, 0} - next->getPosition() : map_->getPosition());
    map_->stopAllActions();
    // The wait of 0.7 s and the move of 1.2 s add up to the 1.9 s after which the clouds open.
    map_->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::MoveTo::create(1.2f, to)));
    // On the popup, not the map: a drag stops the map's move but never the island's step.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.9f), engine::CallFunc::create([this, n] {
            // Moving to island 2 opens cloud 3. Moving to island 4 opens clouds 5 and 6, and in
            // other cases the second number is 0 and is skipped.
            for (int m : {n + 1, n == 4 ? 6 : 0}) {
                engine::Node* cloud = m >= 1 && m <= 6 ? clouds_[m - 1] : nullptr;
                engine::Node* art = cloud ? cloud->getChildByName("CloudArt") : nullptr;
                if (engine::Timeline* t = art ? engine::timelineOf(art) : nullptr) t->gotoFrameAndPlay(0, 54, false);
            }
        }),
        engine::DelayTime::create(0.9f), engine::CallFunc::create([this] {
            // Runs 2.8 s after the start, when the 54 cloud frames are over. The flag is cleared
            // before the final refresh, so the new island can offer its own reward.
            run().rewardShown = false;
            forgetBuildFinishedV2();
            // The ready items are counted afresh before the cards are attached, as new cards read
            // these counts when created.
            clearReadyBuildItems();
            rescanReadyBuildItems();
            attachNodeItems();
            refreshBuildV2Popup();
        })));
}

// Flies a picture from a world position to a button, then shows a burst and the added amount. A
// missing button skips the flight without affecting the amount.
void MergeBuildV2Popup::flyInto(engine::Vec2 world, engine::Node* target, const std::string& picture, int amount) {
    if (!target) return;
    // Held by the arrival step, so the button still exists when the burst is added to it about 1.1
    // s later.
    engine::RefPtr<engine::Node> keepTarget(target);
    auto sprite = engine::Sprite::create(picture);
    sprite->setVisible(false);
    sprite->setPosition(convertToNodeSpace(world));
    addChild(sprite, 200);
    // The end point is the middle of the button, converted through world space because it sits in
    // another parent.
    const engine::Vec2 to = convertToNodeSpace(target->convertToWorldSpace(
        {target->getContentSize().width / 2, target->getContentSize().height / 2}));
    // The amount was stored with the tap; arriving only shows it.
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(1.0f, to, 300, 1), engine::EaseIn::create(engine::ScaleTo::create(1.0f, 0.3f), 2.0f)),
        engine::CallFunc::create([this, keepTarget, amount] {
            playSoundEffect("glassIsLan_sta_factoring");
            if (auto burst = engine::loadSceneWithTimeline(poolString(kPoolBurst))) {
                burst.root->setPosition(60, 50);
                burst.timeline->gotoFrameAndPlay(0, 12, false);
                keepTarget->addChild(burst.root, 10);
                burst.root->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::RemoveSelf::create()));
            }
            if (auto label = engine::loadSceneWithTimeline(poolString(kPoolAddLabel))) {
                label.root->setPosition(60, 50);
                setLabelText(label.root->getChildByName("Text"), "+" + std::to_string(amount));
                label.timeline->gotoFrameAndPlay(0, 60, false);
                keepTarget->addChild(label.root, 11);
                label.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
            }
            // Refreshed on arrival, so the red dots are checked again when the picture lands.
            refreshBuildV2Popup();
        }),
        engine::RemoveSelf::create()));
}

void MergeBuildV2Popup::launchPlane(engine::Vec2 world, int amount) {
    flyInto(world, find("Button_Plane"), "everybody/chain/BuildAirplaneQuest/plane.png", amount);
}

void MergeBuildV2Popup::launchBossDrops(engine::Vec2 world, int amount) {
    flyInto(world, find("Button_BossPass"), "everybody/chain/BuildPassQuest/DorpItem.png", amount);
}

void MergeBuildV2Popup::onButton(int tag) {
    if (tag != kPlanes && tag != kZoomIn && tag != kZoomOut) playSoundEffect(kClickSound);
    switch (tag) {
    case kHelp: openMergePopup("LayerMergeBuildV2Help"); break;
    case kOverview: openMergePopup("LayerMergeOverView"); break;
    case kPlaneQuest: openMergePopup("LayerBuildPlaneQuest"); break;
    case kBossPass: {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        const std::string name = poolString(kPoolBossPassName);
        // This popup hangs on the scene itself, so an open one is looked for there by name before
        // another is made.
        if (scene && !scene->getChildByName(name))
            if (auto pass = Popup::create<MergeBossPassPopup>()) scene->addChild(pass, 1000, name);
        break;
    }
    case kPlanes:
        // Switches the slot between 0 (shown) and 1 (hidden). It must be written before the
        // notification, because the plane panels read it when they hear of the change.
        setMergeConfig(kMergePlaneShowSlot, 1 - getMergeConfig(kMergePlaneShowSlot));
        refreshBuildV2Popup();
        engine::Notifications::instance().post("merge_plane_show_change");
        break;
    case kZoomOut: zoomOut(); break;
    case kZoomIn: zoomIn(); break;
    case kDone:
        // Set first, since close reads it for the sound and for the order items.
        done_ = true;
        close();
        break;
    default: break;
    }
}

}  // namespace game
