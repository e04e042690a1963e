// The farm map's chapter assembly, build panel, build sequence, reward marker and area replay.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/popup.h"
#include "game/farm/farm_area_popups.h"
#include "game/farm/farm_build_info_popup.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_produce_state.h"
#include "game/home/villa/villa_state.h"
#include "game/progress/guide/guide_overlay.h"

namespace game {
namespace {

// Puts a chapter's nodes under chapterHolder_ and animates the building of its parts. buildFarmMap
// drops the old chapter, resets the pointers into it and fills parts_, fields_ and factories_,
// which the other methods reach by index. After a paid build, buildNextFarmPart plays the
// animation and a timer calls partBuilt, which goes on to the info popup, a reward marker or the
// panel at the next part. hideFarmAreaParts and replayFarmArea work as a pair through hiddenFrom_
// and hiddenTo_. The touch lock is held across these timers, so a new path through them has to end
// in lock(false).
enum Entry {
    kChapterScene = 5777, kFactoryA = 5782, kFactoryLoop = 5783, kFactoryB = 5790, kFactoryButton = 50,
    kPart = 5798, kPlot = 5799, kPlotScene = 5800, kMarker = 5801, kMarkerScene = 5802, kSpotScene = 5804,
    kGrandpa = 5879, kGrapeMan = 5880, kRewardMarker = 5888,
};
// Plots numbered above this get no goods picture, so a field's spots list can be shorter than its
// plots list.
constexpr int kFieldSpotPictures = 14;
// Seconds the other spots of a part wait while its sweep spot plays; playPartBuild adds the same
// amount to the length it returns.
constexpr float kSweepDelay = 1.7f;
const char* const kSkeletonDirs[kFarmChapterCount] = {"wit_race", "wit_il", "wit_pane", "wit_cap", "wit_club"};

engine::RefPtr<engine::SkeletonNode> skeleton(const std::string& base, float scale = 1) {
    return engine::SkeletonNode::create(base + ".skel", base + ".atlas", scale);
}

// A sweep spot uses one skeleton shared by all chapters, while other names resolve per chapter and
// part: "cat" in chapter 0 gives wit_battery/wit_race/, the part's name, then /cat. The chapter
// must be 0 to 4, as it indexes kSkeletonDirs directly.
std::string spotSkeleton(int chapter, int part, const std::string& spot) {
    if (spot == "sweep") return "wit_battery/wit_mechanic/sweep";
    return std::string("wit_battery/") + kSkeletonDirs[chapter] + "/" + farmPartName(chapter, part) + "/" + spot;
}

// The spot's skeleton plays "step1" now and every 16.66 s, "idle" between.
void repeatStep(engine::SkeletonNode* sk, float first) {
    // A null skeleton or one without step1 is left as it is, so callers need not check first.
    if (!sk || !sk->hasAnimation("step1")) return;
    // The first run comes after the given seconds. The cast of -1 gives the largest unsigned
    // count, in effect an endless repeat, and the queued idle loops until the next run replaces
    // it.
    sk->schedule([sk](float) {
        sk->setAnimation(0, "step1", false);
        sk->addAnimation(0, "idle", true);
    }, 16.66f, static_cast<unsigned>(-1), first, "step1");
}

}  // namespace

// Reads the shown chapter from the farm state, so setFarmShownChapter has to come first when
// chapters change. Any pointer taken from parts_, fields_ or factories_ before this call is stale
// after it.
void FarmMapLayer::buildFarmMap(bool rebuild, int previousChapter) {
    loadFarmChapterRewards();
    const int c = farmShownChapter();
    if (rebuild || chapter_) {
        (void)previousChapter;
        for (engine::Node* part : parts_)
            if (part) part->removeAllChildren();
        if (chapter_) chapter_->removeFromParent();
        chapter_ = nullptr;
    }
    // These members point into the chapter just removed, so they are reset before the load. If the
    // load then fails, partNode returns null for every index and the other methods have no old
    // nodes to touch.
    parts_.clear();
    fields_ = {};
    factories_ = {};
    factoryShown_ = {};
    marker_ = nullptr;
    halfGrownShown_ = ripeShown_ = false;
    // The chapter scenes are consecutive pool entries: chapter 2 loads entry 5779.
    chapter_ = engine::loadSceneFile(poolString(kChapterScene + c));
    if (!chapter_) {
        ENGINE_LOG_ERROR("farm map: chapter %d does not load", c);
        return;
    }
    chapterHolder_->addChild(chapter_);

    buildFactories(c);
    const int built = farmPartsBuilt(c);
    const auto crops = farmCropParts(c);
    for (int i = 0; i < kFarmChapterSlots; ++i) {
        engine::Node* node = chapter_->getChildByName(poolString(kPart) + std::to_string(i + 1));
        // A missing slot is stored as null rather than skipped, so that an index in parts_ stays
        // equal to the part number. The push also has to come before the builders below, which
        // look the node up through partNode.
        parts_.push_back(node);
        if (!node) continue;
        // Parts are built in index order, so a count is enough to tell them apart: with 3 built,
        // slots 0, 1 and 2 are shown and slot 3 is not.
        if (i == crops.first || i == crops.second) buildField(i == crops.first ? 0 : 1, c, i < built);
        else buildPart(i, c, i < built);
    }
    if (c == 0) {
        if (engine::Node* spot = chapter_->getChildByName(poolString(kGrandpa))) {
            if (auto sk = skeleton("wit_battery/wit_mechanic/grandfa")) {
                sk->setAnimation(0, "idle", true);
                spot->addChild(sk);
            }
        }
    } else if (c == 1) {
        // Added after the loop, because buildPart treats the children of a part as spots and would
        // look for a skeleton under this figure's name. playPartBuild skips him by that same name.
        if (engine::Node* part = partNode(3)) {
            if (auto sk = skeleton("wit_battery/wit_il/grape/npc_man")) {
                sk->setAnimation(0, "idle", true);
                part->addChild(sk, 1, poolString(kGrapeMan));
            }
        }
    }
    // Ticks once right away, so the new nodes need not wait for the one-second timer.
    farmMapTick();
}

// Looks up the two factory nodes, starts their looping animation and shows those already opened.
// It needs chapter_ to be loaded; a node missing from the scene stays null in factories_, which
// later users check.
void FarmMapLayer::buildFactories(int c) {
    const auto thresholds = farmChapterFactoryParts(c);
    const int built = farmPartsBuilt(c);
    const int entries[2] = {kFactoryA, kFactoryB};
    for (int w = 0; w < 2; ++w) {
        engine::Node* node = chapter_->getChildByName(poolString(entries[w]));
        factories_[static_cast<std::size_t>(w)] = node;
        if (!node) continue;
        if (auto line = engine::loadTimeline(poolString(kFactoryLoop))) {
            node->runAction(line);
            line->gotoFrameAndPlay(0, 150, true);
        }
        auto* button = dynamic_cast<engine::ui::Button*>(poolDescendant(node, kFactoryButton));
        bindButton(button, w == 0 ? kFactory1 : kFactory2, false);
        if (engine::Node* gears = node->getChildByName("Node")) {
            // The two gears turn at different speeds: 720 degrees in 10 s is 72 a second, 360 in
            // 20 s is 18 a second.
            const auto& kids = gears->getChildren();
            if (!kids.empty())
                kids[0]->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 720)));
            if (kids.size() > 1)
                kids[1]->runAction(engine::RepeatForever::create(engine::RotateBy::create(20, 360)));
        }
        // The thresholds are counts of built parts, not indices: a threshold of 5 opens the
        // factory once parts 0 to 4 stand. factoryShown_ records the result for partBuilt, which
        // uses it to choose the slot to reveal.
        const bool open = built >= (w == 0 ? thresholds.first : thresholds.second);
        factoryShown_[static_cast<std::size_t>(w)] = open;
        node->setVisible(open);
        if (button) button->setVisible(open);
    }
}

// Gives each spot of an ordinary part the skeleton named after it. The caller must have checked
// that the part's node exists. A spot whose skeleton does not load still has its visibility set.
void FarmMapLayer::buildPart(int part, int c, bool built) {
    engine::Node* node = partNode(part);
    std::vector<engine::Node*> spots(node->getChildren().size());
    std::transform(node->getChildren().begin(), node->getChildren().end(), spots.begin(),
                   [](const engine::RefPtr<engine::Node>& n) { return n.get(); });
    for (engine::Node* spot : spots) {
        const std::string& name = spot->getName();
        // A temp spot gets no skeleton and keeps the visibility it has in the scene file.
        if (name == "temp") {
            ENGINE_LOG_INFO("farm map: chapter %d part %d has a temp spot", c, part);
            continue;
        }
        if (auto sk = skeleton(spotSkeleton(c, part, name))) {
            sk->setAnimation(0, "idle", true);
            // playPartBuild finds the skeleton again under these two child names, so they have to
            // change together.
            spot->addChild(sk, 0, name == "sweep" ? "sweep" : "build");
            if (c == 0 && (name == "cat" || name == "cow5")) {
                sk->setAnimation(0, "step1", false);
                repeatStep(sk.get(), 6.3f);
            }
            // A part that already stands starts the cycle at once; one built during play gets it
            // from playPartBuild, after its build animation.
            if (c == 0 && part == 10 && built) repeatStep(sk.get(), 0);
        }
        spot->setVisible(built);
    }
}

// Fills one of the two crop fields, 0 or 1, with its plots, goods pictures and marker. The
// timelines are kept in field.plots in plot order, which playFieldBuild relies on when it pairs a
// timeline with a plot name. The field's node must exist.
void FarmMapLayer::buildField(int which, int c, bool built) {
    Field& field = fields_[static_cast<std::size_t>(which)];
    field.part = which ? farmCropParts(c).second : farmCropParts(c).first;
    engine::Node* node = partNode(field.part);
    const int plots = which ? farmCropPlots(c).second : farmCropPlots(c).first;
    const int frame = farmPlotFrame(farmProduceTimeLeft());
    // Goods are numbered two per chapter: the second field of chapter 2 shows number 2 * 2 + 1 =
    // 5.
    const std::string goods = farmGoodsPicture(2 * c + which);
    for (int k = 1; k <= plots; ++k) {
        engine::Node* plot = node->getChildByName(poolString(kPlot) + std::to_string(k));
        if (!plot) continue;
        auto scene = engine::loadSceneWithTimeline(poolString(kPlotScene));
        if (!scene) continue;
        plot->addChild(scene.root, 0, "plot");
        // A built field opens at the frame for the time left on the produce; an unbuilt one rests
        // at frame 0, where its build animation starts.
        scene.timeline->gotoFrameAndPause(built ? frame : 0);
        field.plots.push_back(scene.timeline.get());
        if (k <= kFieldSpotPictures) {
            if (auto spot = engine::loadSceneWithTimeline(poolString(kSpotScene))) {
                setNodePicture(spot.root->getChildByName("image"), goods);
                spot.root->setVisible(false);
                plot->addChild(spot.root, 1, "spot");
                field.spots.push_back(spot.root.get());
                field.spotLines.push_back(spot.timeline.get());
            }
        }
        plot->setVisible(built);
    }
    field.marker = node->getChildByName(poolString(kMarker));
    if (field.marker) {
        if (auto scene = engine::loadSceneWithTimeline(poolString(kMarkerScene))) {
            field.marker->addChild(scene.root);
            field.markerLine = scene.timeline.get();
            field.markerLine->gotoFrameAndPause(0);
            field.collect = dynamic_cast<engine::ui::Button*>(scene.root->findDescendantByName("Button_Collect"));
            bindButton(field.collect, kCollect, true);
        }
        field.marker->setVisible(built);
    }
    // Starts unripe, with the marker at rest and the collect button hidden, until a later call
    // says otherwise.
    setFieldRipe(field, false);
}

void FarmMapLayer::setFieldRipe(Field& field, bool ripe) {
    if (field.markerLine) {
        if (ripe) field.markerLine->gotoFrameAndPlay(1, 120, true);
        else field.markerLine->gotoFrameAndPause(0);
    }
    // The collect is offered only while the marker loops.
    if (field.collect) {
        field.collect->setVisible(ripe);
        field.collect->setEnabled(ripe);
    }
}

engine::Node* FarmMapLayer::fieldMarker(int which) const { return fields_[which ? 1 : 0].marker; }

// With hide set, plays the panel's closing frames and leaves its contents alone. Otherwise places
// the panel at the next part to build and fills in tool and cost, or hides it when the shown
// chapter has nothing to build.
void FarmMapLayer::updateFarmBuildState(bool hide) {
    if (!panel_) return;
    if (hide) {
        if (panelLine_) panelLine_->gotoFrameAndPlay(50, 60, false);
        return;
    }
    const int c = farmShownChapter();
    // Only the current chapter is built: the others are complete or not yet open.
    if (isFarmChapterComplete(c) || c != getFarmChapterIndex()) {
        panel_->setVisible(false);
        return;
    }
    const int next = shownPartsBuilt();
    engine::Node* node = partNode(next);
    if (!node) {
        panel_->setVisible(false);
        return;
    }
    playSoundEffect("glassIsLan_loo_flexibility");
    panel_->setVisible(true);
    // The part and the panel have different parents, so the position goes through world space into
    // container_, where the panel hangs and then moves along with the map.
    panel_->setPosition(container_->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition())));
    if (panelLine_) panelLine_->gotoFrameAndPlay(0, 25, false);
    const int cost = farmPartCost(c, next);
    if (buildButton_) {
        setNodePicture(buildButton_->getChildByName("tool"), farmToolPicture(farmPartTool(c, next)));
        setLabelText(buildButton_->getChildByName("Text_Cost"), std::to_string(cost));
        // Enabled even when the stars do not cover the cost: the press is then refused by
        // payNextFarmPart and answered with the not-enough-stars popup. Only the glow shows
        // whether the part is affordable, and having exactly the cost counts.
        buildButton_->setEnabled(true);
    }
    if (glow_) {
        glow_->setVisible(villaStarCount() >= cost);
        // Drops the delayed glow start of an earlier call, found by tag 11, so that repeated
        // updates do not stack up timers.
        glow_->stopActionByTag(11);
        if (engine::Node* n = runAfterDelay(glow_, [this] {
                if (glowLine_) glowLine_->gotoFrameAndPlay(0, 75, true);
            }, 5.0f / 12.0f))
            n->setTag(11);
    }
}

void FarmMapLayer::showFarmBuildHint() {
    if (hint_) hint_->setVisible(true);
}

// Hides the part's spots, then reveals each with its build animation after the delay. Returns the
// seconds the part takes without the delay, so that replayFarmArea can chain parts; a missing part
// takes 0.
float FarmMapLayer::playPartBuild(int part, float delay) {
    engine::Node* node = partNode(part);
    if (!node) return 0;
    const int c = farmShownChapter();
    bool sweep = false;
    float longest = 0;
    for (const auto& spot : node->getChildren())
        if (spot->getName() == "sweep") sweep = true;
    if (isSoundOn()) runAfterDelay(this, [path = farmPartBuildSoundPath(part)] { playSoundEffect(path); }, delay);
    for (const auto& ref : node->getChildren()) {
        engine::Node* spot = ref.get();
        if (spot->getName() == poolString(kGrapeMan)) continue;
        const bool isSweep = spot->getName() == "sweep";
        // With a sweep spot and no delay, the sweep appears at about 0.17 s and the others at 1.87
        // s. Without one they all appear at 0.17 s.
        const float at = delay + 1.0f / 6.0f + (sweep && !isSweep ? kSweepDelay : 0);
        auto* sk = dynamic_cast<engine::SkeletonNode*>(spot->getChildByName(isSweep ? "sweep" : "build"));
        spot->setVisible(false);
        // Holds the spot, and with it the child skeleton behind the plain pointer sk, until the
        // timer has run, even if the chapter is rebuilt before that.
        engine::RefPtr<engine::Node> keep(spot);
        runAfterDelay(this, [keep, sk, c, part] {
            keep->setVisible(true);
            if (!sk) return;
            sk->setAnimation(0, "build", false);
            sk->addAnimation(0, "idle", true);
            if (c == 0 && part == 10) repeatStep(sk, sk->getAnimationDuration("build"));
        }, at);
        if (sk && !isSweep) longest = std::max(longest, sk->getAnimationDuration("build"));
    }
    // A fixed length from the tables wins over the longest build animation. The sweep's own
    // animation is not measured; it counts as kSweepDelay, so a longest build of 1.5 s returns 3.2
    // s.
    const float fixed = farmPartFixedBuildSeconds(c, part);
    return (fixed > 0 ? fixed : longest) + (sweep ? kSweepDelay : 0);
}

// Reveals a field's plots in groups 0.1 s apart; the last plot also brings up the marker, ripe and
// ready to collect. The field must be an element of fields_, since the timers keep a reference to
// it and its address is compared below.
void FarmMapLayer::playFieldBuild(Field& field, int tableIndex, float delay) {
    if (isSoundOn() && field.part >= 0)
        runAfterDelay(this, [path = farmPartBuildSoundPath(field.part)] { playSoundEffect(path); }, delay);
    const int first = std::max(1, farmCropFirstGroup(tableIndex));
    const int count = static_cast<int>(field.plots.size());
    engine::Node* node = partNode(field.part);
    for (int k = 0; k < count; ++k) {
        // The first group has its own size and the later ones hold ten plots. With a first group
        // of 4, plots 0 to 3 are group 0, 4 to 13 group 1 and 14 to 23 group 2, which starts 0.2 s
        // after the first.
        const int group = k < first ? 0 : 1 + (k - first) / 10;
        engine::RefPtr<engine::Timeline> line(field.plots[static_cast<std::size_t>(k)]);
        engine::Node* plot = node ? node->getChildByName(poolString(kPlot) + std::to_string(k + 1)) : nullptr;
        if (plot) plot->setVisible(false);
        engine::RefPtr<engine::Node> keep(plot);
        const bool last = k == count - 1;
        runAfterDelay(this, [this, keep, line, last, &field] {
            if (!keep || !keep->isRunning()) return;  // the chapter was rebuilt meanwhile
            keep->setVisible(true);
            line->gotoFrameAndPlay(0, 20, false);
            if (!last) return;
            if (field.marker) field.marker->setVisible(true);
            setFieldRipe(field, true);
            showFarmProduceTimerIcon();
        }, delay + 0.1f * static_cast<float>(group));
    }
    // The second field built: the first one ripens as well.
    if (&field == &fields_[1]) {
        runAfterDelay(this, [this] {
            for (engine::Timeline* line : fields_[0].plots) line->gotoFrameAndPlay(90, 107, false);
        }, delay);
    }
}

// Plays the build of a part that is already paid for and counted, so the newest part has index
// partsBuilt - 1. Touches stay locked until partBuilt or one of the steps it starts releases them.
void FarmMapLayer::buildNextFarmPart(const FarmBuildOutcome& outcome) {
    building_ = true;
    lock(true);
    updateFarmBuildState(true);
    const int c = farmShownChapter();
    const int part = outcome.partsBuilt - 1;
    const int table = farmCropTableIndex(c, part);
    float seconds = 0;
    bool sweep = false;
    if (table >= 0) {
        // The crop table has two entries per chapter, so the remainder by 2 gives the field: entry
        // 5 is the second one.
        playFieldBuild(fields_[static_cast<std::size_t>(table % 2)], table, 0);
        seconds = farmCropBuildSeconds(table);
    } else {
        if (engine::Node* node = partNode(part))
            for (const auto& spot : node->getChildren()) sweep = sweep || spot->getName() == "sweep";
        seconds = playPartBuild(part, 0) - (sweep ? kSweepDelay : 0);
    }
    const bool trimmed = seconds > 0.2f;
    const float done = seconds + (sweep ? kSweepDelay : 0) - (trimmed ? 0.2f : 0);
    // The 0.2 s taken off above is added back here, so partBuilt runs two thirds of a second after
    // the full length: 1.5 s of building plus a sweep gives 3.2 + 0.67 = 3.87 s.
    const float after = done + 2.0f / 3.0f + (trimmed ? 0.2f : 0);
    runAfterDelay(this, [this, outcome] { partBuilt(outcome); }, after);
}

// Picks what follows a build. A finished area or chapter opens the info popup and unlocks at once.
// Otherwise a reward marker may take over, and it then refreshes the panel and releases the lock
// itself; without one the panel moves to the next part here.
void FarmMapLayer::partBuilt(const FarmBuildOutcome& outcome) {
    building_ = false;
    const int c = farmShownChapter();
    const int p = outcome.partsBuilt;
    if (outcome.areaComplete || outcome.chapterComplete) {
        openFarmBuildingInfoPopup(true);
        lock(false);
    } else {
        const bool marker = outcome.reward && showRewardMarker(p);
        if (!marker) {
            updateFarmBuildState(false);
            refreshFarmBuildStationIcon();
        }
        // At guide step 4, the part that opens the first factory unlocks without scrolling, so the
        // view stays where it is. In other cases the scroll unlocks on arrival.
        if (getFarmGuideStep() == 4 && p == farmChapterFactoryParts(c).first) lock(false);
        else if (!marker) scrollFarmMapToNextPart(true);
    }
    if (buildButton_) buildButton_->setEnabled(true);
    if (getFarmGuideStep() == 1) {
        if (TutorialGuideLayer* guide = TutorialGuideLayer::shared())
            guide->showFarmGuideStep1(buildButton_ ? static_cast<engine::Node*>(buildButton_) : this);
    }
    if (outcome.factoryOpened >= 0) {
        // Both slots may hold the same factory number, so the number alone does not settle the
        // slot: the first is taken only while it is not yet shown, otherwise the second.
        const int w = outcome.factoryOpened == farmChapterFactory(c, 0) && !factoryShown_[0] ? 0 : 1;
        if (engine::Node* node = factories_[static_cast<std::size_t>(w)]) {
            node->setVisible(true);
            if (engine::Node* button = poolDescendant(node, kFactoryButton)) button->setVisible(true);
            factoryShown_[static_cast<std::size_t>(w)] = true;
        }
    }
}

// Returns false, with nothing changed, when the chapter has no marker node for this count of
// parts. On true the caller must leave touches locked: the timer below unlocks them after 1.8 s
// and opens the reward popup.
bool FarmMapLayer::showRewardMarker(int parts) {
    engine::Node* node = chapter_ ? chapter_->getChildByName(poolString(kRewardMarker) + std::to_string(parts)) : nullptr;
    if (!node) return false;
    playSoundEffect("glassIsLan_aa_cli");
    // Removes the skeleton of an earlier showing, so that a reward offered again does not leave
    // two on the node.
    node->removeChildByName("skeleton_map_reward");
    if (auto sk = skeleton("wit_battery/wit_mechanic/map_reward")) {
        sk->setAnimation(0, "appear", false);
        sk->addAnimation(0, "idle", true);
        node->addChild(sk, 0, "skeleton_map_reward");
    }
    marker_ = node;
    runAfterDelay(this, [this] {
        lock(false);
        if (!openFarmAreaRewardPopup(getParent())) {
            ENGINE_LOG_INFO("farm map: no area reward popup to open; the map goes on");
            // With no popup to close the marker later, it is closed here so that the panel comes
            // back. The scroll gets false because the lock was already released above.
            closeFarmRewardMarker();
            scrollFarmMapToNextPart(false);
        }
    }, 1.8f);
    return true;
}

// Also works with no marker up: the panel and the station icon are refreshed either way. marker_
// is cleared at once, while the skeleton stays 0.3 s more to play its exit.
void FarmMapLayer::closeFarmRewardMarker() {
    if (marker_) {
        if (auto* sk = dynamic_cast<engine::SkeletonNode*>(marker_->getChildByName("skeleton_map_reward"))) {
            sk->setAnimation(0, "disappear", false);
            sk->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::RemoveSelf::create()));
        }
        marker_ = nullptr;
    }
    updateFarmBuildState(false);
    refreshFarmBuildStationIcon();
}

// Hides the area just finished so that replayFarmArea can build it again on screen. The half is
// told from the count of parts: of 15, a count of 7 hides parts 0 to 6, and any other count hides
// 7 to 14.
void FarmMapLayer::hideFarmAreaParts() {
    const int c = farmShownChapter();
    const int n = farmChapterPartCount(c);
    const bool first = farmPartsBuilt(c) == n / 2;
    hiddenFrom_ = first ? 0 : n / 2;
    hiddenTo_ = first ? n / 2 : n;
    for (int i = hiddenFrom_; i < hiddenTo_; ++i) {
        engine::Node* node = partNode(i);
        if (!node) continue;
        const int table = farmCropTableIndex(c, i);
        if (table >= 0) {
            Field& field = fields_[static_cast<std::size_t>(table % 2)];
            for (engine::Timeline* line : field.plots) line->gotoFrameAndPause(0);
            for (const auto& plot : node->getChildren())
                if (plot.get() != field.marker) plot->setVisible(false);
        } else {
            for (const auto& spot : node->getChildren()) spot->setVisible(false);
        }
    }
    for (Field& field : fields_) setFieldRipe(field, false);
    const auto thresholds = farmChapterFactoryParts(c);
    for (int w = 0; w < 2; ++w) {
        const int at = w == 0 ? thresholds.first : thresholds.second;
        // A threshold counts parts while the range holds indices, hence the shifted bounds: for
        // the range 0 to 7, thresholds 1 to 7 belong to this area and 8 to the next.
        if (at > hiddenFrom_ && at <= hiddenTo_ && factories_[static_cast<std::size_t>(w)])
            factories_[static_cast<std::size_t>(w)]->setVisible(false);
    }
    // Stops the one-second update while the parts are hidden; replayFarmArea schedules it again at
    // its end.
    unschedule("tick");
}

// Needs hideFarmAreaParts first and does nothing without it. Parts play one after another: each
// starts at the summed length of those before it, so lengths of 2 s and 3 s start the third part
// at 5 s.
void FarmMapLayer::replayFarmArea() {
    if (hiddenFrom_ < 0) return;
    const int c = farmShownChapter();
    float at = 0;
    for (int i = hiddenFrom_; i < hiddenTo_; ++i) {
        const int table = farmCropTableIndex(c, i);
        if (table >= 0) {
            Field& field = fields_[static_cast<std::size_t>(table % 2)];
            playFieldBuild(field, table, at);
            at += farmCropBuildSeconds(table);
        } else {
            at += playPartBuild(i, at);
        }
    }
    // Cleared before the timers run, so a second call during the replay does not start it twice.
    hiddenFrom_ = hiddenTo_ = -1;
    runAfterDelay(this, [this, c] {
        setFarmProduceRipeNow();
        const int built = farmPartsBuilt(c);
        const auto thresholds = farmChapterFactoryParts(c);
        for (int w = 0; w < 2; ++w)
            if (factories_[static_cast<std::size_t>(w)] && built >= (w == 0 ? thresholds.first : thresholds.second))
                factories_[static_cast<std::size_t>(w)]->setVisible(true);
        // Forgets what was last shown, so that the restarted tick begins from the same state as
        // after a rebuild.
        halfGrownShown_ = ripeShown_ = false;
        schedule([this](float) { farmMapTick(); }, 1.0f, "tick");
        showFarmProduceTimerIcon();
        if (engine::Node* parent = getParent())
            if (auto done = FarmBuildEffect::create()) addPopupOnce(parent, done.get(), FarmBuildEffect::kNodeName, 1);
        lock(false);
    }, at);
}

void FarmMapLayer::showFarmPartHighlight(int part) {
    engine::Node* node = partNode(part);
    if (!node) return;
    engine::RefPtr<engine::Node> light = engine::loadSceneFile("single/adve_hide.csb");
    if (!light) return;
    // The scene holds one picture per part, named from 1: part 4 shows the child "5" and hides the
    // rest.
    for (const auto& child : light->getChildren()) child->setVisible(child->getName() == std::to_string(part + 1));
    node->addChild(light, 5, "FarmPartHighlight");
    light->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::RemoveSelf::create()));
}

}  // namespace game
