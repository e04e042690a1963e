// The farm map's layer: init, bounds, panning with inertia, pinch, chapter arrows and its buttons.
#include "game/farm/farm_map_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/farm/farm_area_popups.h"
#include "game/farm/farm_build_info_popup.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_list_popup.h"
#include "game/farm/farm_produce_state.h"
#include "game/farm/farm_stars_popup.h"
#include "game/home/villa/villa_state.h"

namespace game {
namespace {

// Loads the farm map's scene and turns touches and button presses into movement, building and
// chapter changes. Zoom is the scale of holder_ and panning is the position of container_, which
// is clamped after each change so that the map keeps covering the screen. Buttons arrive in
// onFarmMapButton by tag; a build press first settles payment and progress in payNextFarmPart and
// only then starts the animation. One shared touch lock blocks both touches and buttons while
// timed steps run. initFarmMapLayer has to succeed before the layer is used, as create ensures.
enum Entry {
    kScene = 5756, kBackground = 2, kHolder = 5763, kContainer = 5764, kPanel = 5765, kPanelScene = 5766,
    kBuildButton = 3873, kPrevArrow = 5338, kNextArrow = 5339, kGlow = 923, kGlowScene = 5773,
    kChapterHolder = 5776, kTransition = 582,
};
// Applied on top of the cover scale, and the lower zoom limit until useCoverScale drops it.
constexpr float kStartZoom = 1.39f;
constexpr float kInertiaDecay = 0.95f;
constexpr float kInertiaStop = 0.1f;
constexpr float kScrollNear = 300;

// Does not own the layer; it is set late in init and cleared by the destructor.
FarmMapLayer* gCurrent = nullptr;

engine::Size visibleSize() { return {static_cast<float>(screenSize), 720.0f}; }

}  // namespace

// Takes the larger ratio so that both sides are covered. A 2000 by 1000 map in a 1280 by 720 view
// gives 0.64 and 0.72; at 0.72 it is 1440 wide, while 0.64 would leave a gap in height.
float farmMapCoverScale(engine::Size visible) {
    return std::max(visible.width / kFarmMapWidth, visible.height / kFarmMapHeight);
}

// Limits an offset from the centre, in unscaled map units, so that no edge of the map enters the
// view. A 2000 wide map at scale 0.8 in a 1280 view may move (1600 - 1280) / 2 / 0.8 = 200 either
// way. A side shorter than the view gets a limit of 0 and stays centred.
engine::Vec2 clampFarmMapOffset(engine::Vec2 pos, float s, engine::Size visible) {
    if (s <= 0) return pos;
    const float h = std::max(0.0f, (kFarmMapWidth * s - visible.width) / 2 / s);
    const float v = std::max(0.0f, (kFarmMapHeight * s - visible.height) / 2 / s);
    return {std::clamp(pos.x, -h, h), std::clamp(pos.y, -v, v)};
}

// Scales by the ratio of the finger distances: 200 to 300 turns 1.0 into 1.5 before the limits
// apply. Two touches on one point give no ratio, so the scale is kept. minScale must not exceed
// kFarmMapMaxScale, as std::clamp requires.
float farmPinchScale(float scale, float oldDistance, float newDistance, float minScale) {
    if (oldDistance <= 0) return scale;
    return std::clamp(scale * newDistance / oldDistance, minScale, kFarmMapMaxScale);
}

// Takes the stars and records the next part as built, with no animation. An empty result means
// that no stars were taken, either because another chapter is on view or because the start was
// refused.
std::optional<FarmBuildOutcome> payNextFarmPart() {
    const int shown = farmShownChapter();
    if (shown != getFarmChapterIndex()) {
        ENGINE_LOG_WARN("farm map: chapter %d is not the one being built", shown);
        return std::nullopt;
    }
    const FarmBuildStart start = startFarmPartBuild(villaStarCount());
    if (!start.ok) return std::nullopt;
    setVillaStarCount(start.starsLeft);
    const FarmBuildOutcome outcome = finishFarmPartBuild();
    // partsBuilt already includes the new part, so its index is one less. A new crop field starts
    // with ripe produce, which matches the ripe marker that playFieldBuild shows.
    if (farmCropTableIndex(shown, outcome.partsBuilt - 1) >= 0) setFarmProduceRipeNow();
    // A part-count reward is owed from here until it is claimed, whatever stops the app meanwhile.
    for (const FarmPartReward& r : farmChapterRewardTable(shown))
        if (r.parts == outcome.partsBuilt) setFarmOwedReward(shown, outcome.partsBuilt);
    if (outcome.chapterComplete) FarmListPopup::openedNewChapter = true;
    // Posted after the star count and the progress are written, so listeners read the new values.
    engine::Notifications::instance().post("farm_star_count_changed");
    return outcome;
}

engine::RefPtr<FarmMapLayer> FarmMapLayer::create() {
    engine::RefPtr<FarmMapLayer> layer(new FarmMapLayer());
    return layer->initFarmMapLayer() ? layer : nullptr;
}

FarmMapLayer* FarmMapLayer::current() { return gCurrent; }

FarmMapLayer::~FarmMapLayer() {
    // A newer layer may already have taken the place, and its pointer must survive the end of this
    // one.
    if (gCurrent == this) gCurrent = nullptr;
}

bool FarmMapLayer::initFarmMapLayer() {
    prepareFarmMap();
    auto loaded = engine::loadSceneWithTimeline(poolString(kScene));
    if (!loaded) return false;
    setName(kNodeName);
    root_ = loaded.root;
    timeline_ = loaded.timeline.get();
    root_->setPositionX(static_cast<float>(layoutShiftX()));
    addChild(root_);
    if (engine::Node* bg = root_->getChildByName(poolString(kBackground))) {
        const auto& size = bg->getContentSize();
        auto dim = engine::LayerColor::create({0, 0, 0, 170}, size.width, size.height);
        // Centred by its anchor and scaled by 1.2, the dimming reaches a tenth of the background's
        // size past each edge. At z -1 it is drawn behind the background's children.
        dim->setIgnoreAnchorPointForPosition(false);
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition(size.width / 2, size.height / 2);
        dim->setScale(1.2f);
        bg->addChild(dim, -1);
    }
    timeline_->gotoFrameAndPlay(0, 35, false);

    holder_ = poolDescendant(root_.get(), kHolder);
    container_ = poolDescendant(root_.get(), kContainer);
    chapterHolder_ = poolDescendant(root_.get(), kChapterHolder);
    // The map cannot work without these three nodes, so init fails here, before gCurrent is set.
    // The arrows, panel and glow may be missing and are checked where they are used.
    if (!holder_ || !container_ || !chapterHolder_) return false;
    previous_ = dynamic_cast<engine::ui::Button*>(poolDescendant(root_.get(), kPrevArrow));
    next_ = dynamic_cast<engine::ui::Button*>(poolDescendant(root_.get(), kNextArrow));
    bindButton(previous_, kPrevious, true);
    bindButton(next_, kNext, true);

    if (auto panel = engine::loadSceneWithTimeline(poolString(kPanelScene))) {
        panel_ = panel.root;
        panelLine_ = panel.timeline.get();
        panel_->setVisible(false);
        container_->addChild(panel_, 10, poolString(kPanel));
        buildButton_ = dynamic_cast<engine::ui::Button*>(poolDescendant(panel_.get(), kBuildButton));
        bindButton(buildButton_, kBuild, true);
        glow_ = poolDescendant(panel_.get(), kGlow);
        if (auto line = engine::loadTimeline(poolString(kGlowScene)); line && glow_) {
            glow_->runAction(line);
            glowLine_ = line.get();
            glowLine_->gotoFrameAndPause(0);
        }
        if (auto hint = engine::SkeletonNode::create("wit_plwomen/wit_turning/dq_doily_floord.skel",
                                                     "wit_plwomen/wit_turning/dq_doily_floord.atlas", 1.2f)) {
            hint->setAnimation(0, "animation", true);
            hint->setVisible(false);
            if (buildButton_) hint->setPosition(buildButton_->getPosition());
            panel_->addChild(hint, 5, "hint");
            hint_ = hint.get();
        }
    }

    coverScale_ = farmMapCoverScale(visibleSize());
    minScale_ = coverScale_ * kStartZoom;
    holder_->setScale(minScale_);
    gCurrent = this;

    buildFarmMap(true, farmShownChapter());
    centerFarmMapOnChapter(-1);
    // Kept under the name "tick" so that hideFarmAreaParts can stop it and replayFarmArea can
    // start it again.
    schedule([this](float) { farmMapTick(); }, 1.0f, "tick");

    lock(true);
    runAfterDelay(this, [this] {
        updateFarmBuildState(false);
        // At guide step 0 touches stay locked until the inner timer, 0.75 s after opening; at
        // other steps they are free after a third of a second.
        if (getFarmGuideStep() != 0) lock(false);
        runAfterDelay(this, [this] {
            lock(false);
            offerOwedReward();
        }, 5.0f / 12.0f);
    }, 1.0f / 3.0f);
    return true;
}

// Offers again a reward that was earned but not claimed; a negative chapter means that none is
// owed. It waits while a build is running, since partBuilt offers that build's reward itself.
void FarmMapLayer::offerOwedReward() {
    const FarmOwedReward owed = farmOwedReward();
    if (owed.chapter < 0 || building_) return;
    const int n = farmChapterPartCount(owed.chapter);
    // Counts at the half or the end of a chapter belong to a finished area and go to the info
    // popup: of 15 parts, 7 and 15. Other counts use the marker, and only if their chapter is on
    // view with no part built since.
    if (owed.parts == n / 2 || owed.parts == n) {
        openFarmBuildingInfoPopup(true);
    } else if (owed.chapter == farmShownChapter() && owed.parts == shownPartsBuilt() && showRewardMarker(owed.parts)) {
        // The timer in showRewardMarker releases this lock after 1.8 s.
        lock(true);
    }
}

// Accepts a null button, so callers can pass the result of a failed lookup or cast. The tag is
// what onFarmMapButton switches on, and a press counts only when the touch ends on the button.
void FarmMapLayer::bindButton(engine::ui::Button* button, int tag, bool feedback) {
    if (!button) return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    if (feedback) {
        button->setPressedActionEnabled(true);
        button->setPressedScale(0.95f);
        button->setPressedColor({180, 180, 180});
    }
    button->addTouchEventListener([this, tag](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) onFarmMapButton(tag);
    });
}

void FarmMapLayer::lock(bool on) { setFarmMapTouchLocked(on); }

float FarmMapLayer::mapScale() const { return holder_ ? holder_->getScaleX() : 1.0f; }

engine::Vec2 FarmMapLayer::clampFarmMapPosition(engine::Vec2 pos) const {
    return clampFarmMapOffset(pos, mapScale(), visibleSize());
}

int FarmMapLayer::shownPartsBuilt() const { return farmPartsBuilt(farmShownChapter()); }

// Returns null both for an index outside the chapter and for a slot the scene lacks, so callers
// test the result instead of the index.
engine::Node* FarmMapLayer::partNode(int part) const {
    return part >= 0 && part < static_cast<int>(parts_.size()) ? parts_[static_cast<std::size_t>(part)] : nullptr;
}

void FarmMapLayer::centerFarmMapOnChapter(int part) {
    const int c = farmShownChapter();
    const int n = farmChapterPartCount(c);
    // The next part to build; an earlier chapter shows its first part, a finished one its last.
    if (part < 0) part = c < getFarmChapterIndex() ? 0 : std::min(shownPartsBuilt(), n - 1);
    engine::Node* node = partNode(part);
    if (!node || !container_) return;
    // Moving the container by the negated position brings the part to the centre: a part at (300,
    // -120) needs (-300, 120). Near an edge the clamp wins and the part stays off centre.
    container_->setPosition(clampFarmMapPosition(engine::Vec2{0, 0} - node->getPosition()));
}

// Runs its closing step on arrival, or at once when the part is missing or at most 300 units away.
// With unlock set, that step releases the touch lock.
void FarmMapLayer::scrollFarmMapToNextPart(bool unlock) {
    if (!container_) return;
    const int n = farmChapterPartCount(farmShownChapter());
    engine::Node* node = partNode(std::min(shownPartsBuilt(), n - 1));
    const auto arrive = [this, unlock] {
        if (unlock) lock(false);
        refreshFarmProgressBar();
    };
    if (!node) {
        arrive();
        return;
    }
    const engine::Vec2 target = clampFarmMapPosition(engine::Vec2{0, 0} - node->getPosition());
    const float distance = pointDistance(target, container_->getPosition());
    if (distance <= kScrollNear) {
        arrive();
        return;
    }
    // Ends a scroll still under way, found by tag 7, so that two moves do not pull at the
    // container together. The stopped one does not reach its closing step.
    container_->stopActionByTag(7);
    // Duration follows distance at 1280 units a second on average: 640 units take half a second.
    auto move = engine::Sequence::create(engine::EaseSineInOut::create(engine::MoveTo::create(distance / 1280.0f, target)),
                                         engine::CallFunc::create(arrive));
    move->setTag(7);
    container_->runAction(move);
}

void FarmMapLayer::useCoverScale() {
    minScale_ = coverScale_;
    // The scale has to change before the centring below, whose clamp reads it from holder_.
    if (holder_) holder_->setScale(coverScale_);
    const int c = farmShownChapter();
    centerFarmMapOnChapter(farmAreaFocusPart(c, farmPartsBuilt(c)));
}

// ---- touches ----

bool FarmMapLayer::onTouchBegan(int id, engine::Vec2 point) {
    if (isFarmMapTouchLocked() || !container_) return false;
    // Stops a running glide under the finger. The velocity is cleared too, or a plain tap would
    // start the old glide again when it ends.
    velocity_ = {};
    unschedule("inertia");
    touches_[id] = point;
    pinching_ = touches_.size() >= 2;
    return true;
}

void FarmMapLayer::onTouchMoved(int id, engine::Vec2 point) {
    if (isFarmMapTouchLocked() || !container_) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    if (pinching_ && touches_.size() >= 2) {
        auto a = touches_.begin(), b = std::next(a);
        const float before = pointDistance(a->second, b->second);
        it->second = point;
        const float after = pointDistance(a->second, b->second);
        // Only one finger has moved, so the distance is taken before and after its point is
        // stored. Zooming out narrows the allowed offset, so the position is clamped again at the
        // new scale.
        holder_->setScale(farmPinchScale(mapScale(), before, after, minScale_));
        container_->setPosition(clampFarmMapPosition(container_->getPosition()));
        return;
    }
    const engine::Vec2 delta = point - it->second;
    it->second = point;
    const float s = mapScale();
    const engine::Vec2 from = container_->getPosition();
    // Finger movement is in screen units and the container sits inside the scaled holder: 50 units
    // at scale 2 move it by 25, which keeps the map under the finger.
    const engine::Vec2 to = clampFarmMapPosition(from + engine::Vec2{delta.x / s, delta.y / s});
    // Measured after the clamp, so a drag against the edge leaves no speed for the glide.
    velocity_ = to - from;
    container_->setPosition(to);
    moving_ = true;
}

void FarmMapLayer::onTouchEnded(int, engine::Vec2) {
    const bool wasPinching = pinching_;
    // Lifting one finger forgets the others as well; moves of a finger still down are ignored
    // until it is pressed again. A pinch ends without a glide.
    touches_.clear();
    moving_ = false;
    pinching_ = false;
    if (!wasPinching && !isFarmMapTouchLocked()) startInertia();
}

// Moves the map on by the last drag step, which shrinks by 5 percent on each run. A step of 10
// falls below 0.1 after 90 runs and covers about 198 units if no edge stops it.
void FarmMapLayer::startInertia() {
    schedule([this](float) {
        container_->setPosition(clampFarmMapPosition(container_->getPosition() + velocity_));
        velocity_ = {velocity_.x * kInertiaDecay, velocity_.y * kInertiaDecay};
        if (std::hypot(velocity_.x, velocity_.y) < kInertiaStop) {
            velocity_ = {};
            unschedule("inertia");
        }
    }, "inertia");
}

// ---- buttons ----

void FarmMapLayer::onFarmMapButton(int tag) {
    if (isFarmMapTouchLocked()) return;
    switch (tag) {
    case kBuild: {
        if (building_) return;
        playSoundEffect(kClickSound);
        // Payment comes before the animation, so the stars and the new part are already recorded
        // while it plays.
        const auto outcome = payNextFarmPart();
        if (!outcome) {
            if (auto popup = FarmNotEnoughStarsPopup::create())
                addPopupOnce(getParent(), popup.get(), FarmNotEnoughStarsPopup::kNodeName);
            return;
        }
        if (hint_) hint_->setVisible(false);
        // Stays off during the build; partBuilt enables it again.
        if (buildButton_) buildButton_->setEnabled(false);
        buildNextFarmPart(*outcome);
        break;
    }
    case kPrevious:
    case kNext:
        playSoundEffect(kClickSound);
        changeChapter(tag);
        break;
    case kCollect:
        playSoundEffect(kClickSound);
        collectFarmProduce();
        break;
    case kFactory1:
    case kFactory2:
        openFarmFactoryPanel(getParent(), farmChapterFactory(farmShownChapter(), tag == kFactory2 ? 1 : 0));
        break;
    // Any other tag closes the map: the exit frames play and the layer is removed a third of a
    // second later.
    default:
        playSoundEffect("glassIsLan_cop_parser");
        if (timeline_) timeline_->gotoFrameAndPlay(80, 100, false);
        runAfterDelay(this, [this] { removeFromParent(); }, 1.0f / 3.0f);
        break;
    }
}

// Swaps the chapter behind a shade laid over the home scene. Without the shade's scene or a home
// scene the swap still happens after the same delay. Going back from chapter 0 stays at 0.
void FarmMapLayer::changeChapter(int tag) {
    const int from = farmShownChapter();
    // The tables have chapters 0..4: the next arrow stops at the last one.
    if (tag == kNext && from >= kFarmChapterCount - 1) return;
    engine::ui::Button* arrow = tag == kPrevious ? previous_ : next_;
    HomeScene* home = HomeScene::current();
    engine::RefPtr<engine::Node> shade;
    engine::Timeline* shadeLine = nullptr;
    if (auto t = engine::loadSceneWithTimeline(poolString(kTransition)); t && home) {
        shade = t.root;
        shadeLine = t.timeline.get();
        shade->setPositionX(static_cast<float>(layoutShiftX() - 80));
        // Attached to the home scene, not to this layer, so it stays put while the map is rebuilt.
        home->addChild(shade, 100, "FarmMapTransition");
        shadeLine->gotoFrameAndPlay(0, 35, false);
    }
    if (arrow) arrow->setEnabled(false);
    lock(true);
    runAfterDelay(this, [this, tag, from, shade, shadeLine, arrow] {
        // The order matters: buildFarmMap reads the shown chapter from the state, and the panel
        // and the centring then need the new parts_. Touches are released last, when the map is
        // whole again.
        setFarmShownChapter(tag == kPrevious ? std::max(0, from - 1) : from + 1);
        if (arrow) arrow->setEnabled(true);
        buildFarmMap(true, from);
        updateFarmBuildState(false);
        centerFarmMapOnChapter(-1);
        lock(false);
        if (shade) {
            if (shadeLine) shadeLine->gotoFrameAndPlay(45, 65, false);
            shade->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f), engine::RemoveSelf::create()));
        }
    }, 0.5833f);
}

}  // namespace game
