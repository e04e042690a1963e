// The level pass panel, its home icon and the season-over popup.
#include "game/progress/pass/level_pass_popup.h"

#include <algorithm>
#include <string>

#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_list_popup.h"

namespace game {
namespace {

// The Entry constants are indexes into the string pool, where poolString() finds scene and node
// names; the Text constants further down are text ids and belong to a different table.
constexpr int kSceneEntry = 2381;
constexpr int kMainEntry = 3, kContentEntry = 4;
constexpr int kTitleEntry = 6, kCloseEntry = 7;
constexpr int kProgressEntry = 2386, kSeasonOverEntry = 1623;
constexpr int kBlueLightEntry = 2388, kPurpleLightEntry = 2389;
constexpr int kTipEntry = 377, kCountEntry = 1181, kBarEntry = 229;
constexpr int kCollectEntry = 2394, kHintHolderEntry = 2400, kHintEntry = 787;
constexpr int kScrollEntry = 426, kMarkerEntry = 2409, kBubbleEntry = 267;
// kLockEntry equals kMarkerEntry: the same node name is looked up under two different parents, the
// step's second holder and the scroll view.
constexpr int kStepEntry = 427, kFirstEntry = 798, kSecondEntry = 805, kCheckEntry = 295, kLockEntry = 2409;
constexpr int kHighlightEntry = 2415, kConnectorEntry = 2411, kBottomEntry = 812, kReachedEntry = 2419;
constexpr int kLabelEntry = 479, kLabelTextEntry = 331;
constexpr int kIconButtonEntry = 50, kBadgeEntry = 238, kRaysEntry = 105, kIconProgressEntry = 242;
constexpr int kResetGoEntry = 2460, kResetTextEntry = 5;

constexpr int kTitleText = 129, kTipText = 130, kCollectText = 132, kBubbleText = 134, kStepText = 128;
constexpr int kHintText = 322, kSeasonOverText = 141, kIconOverText = 142;
constexpr int kResetGoText = 140, kResetTitleText = 138, kResetBodyText = 139;

constexpr const char* kSquareLightSkel = "wit_plwomen/wit_begin/Cross_light_square/Cross_light_square.skel";
constexpr const char* kSquareLightAtlas = "wit_plwomen/wit_begin/Cross_light_square/Cross_light_square.atlas";
constexpr const char* kBlueEdgeSkel = "wit_plwomen/wit_begin/edging_light_blue/edging_light_blue.skel";
constexpr const char* kBlueEdgeAtlas = "wit_plwomen/wit_begin/edging_light_blue/edging_light_blue.atlas";
constexpr const char* kYellowEdgeSkel = "wit_plwomen/wit_begin/edging_light_yellow/edging_light_yellow.skel";
constexpr const char* kYellowEdgeAtlas = "wit_plwomen/wit_begin/edging_light_yellow/edging_light_yellow.atlas";
constexpr const char* kIconLightSkel = "wit_plwomen/wit_begin/Cross_light_icon/Cross_light_icon.skel";
constexpr const char* kIconLightAtlas = "wit_plwomen/wit_begin/Cross_light_icon/Cross_light_icon.atlas";

// Horizontal distance from one step to the next; the marker and the scroll offset both use it, so
// it has to match the step layout in the scene.
constexpr float kStepSpacing = 105.0f;
// The reward list is added next to the panel, under the same parent, so this has to stay above the
// panel's own z order of 1 set in its route.
constexpr int kRewardListZ = 3;
constexpr int kRightIconOrder = 100;  // first of the right-side icons

// A null parent gives null without a warning, so lookups can be nested and only the first missing
// node is logged.
engine::Node* poolChild(const engine::Node* parent, int entry) {
    if (!parent) return nullptr;
    engine::Node* n = parent->getChildByName(poolString(entry));
    if (!n) ENGINE_LOG_WARN("level pass: missing child %s", poolString(entry).c_str());
    return n;
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

engine::Node* textOf(engine::Node* node) { return node ? node->getChildByName("Text") : nullptr; }

// A looping skeleton child "light", made once and kept.
void ensureLight(engine::Node* holder, const char* skel, const char* atlas, const char* animation, int z = 0) {
    // The child's name is the test for "already made", which lets refresh() call this repeatedly
    // without stacking lights. While a light exists, asking for another animation changes nothing;
    // dropLight() has to remove it first.
    if (!holder || holder->getChildByName("light")) return;
    auto light = engine::SkeletonNode::create(skel, atlas);
    if (!light) return;
    light->setAnimation(0, animation, true);
    const auto& size = holder->getContentSize();
    light->setPosition(size.width / 2, size.height / 2);
    holder->addChild(light.get(), z, "light");
}

void dropLight(engine::Node* holder) {
    if (engine::Node* light = holder ? holder->getChildByName("light") : nullptr) light->removeFromParent();
}

void placeIcon(engine::Node* holder, int kind, int amount) {
    // A negative kind means there is no reward at this place.
    if (!holder || kind < 0) return;
    engine::RefPtr<engine::Node> icon = getItemIconNode(kind, amount, 5, false);
    if (!icon) return;
    icon->setPosition(48.5f, 63.5f);
    icon->setScale(0.5f);
    // The icon is halved, so its amount text is enlarged to stay readable: 0.5 x 1.5 leaves it at
    // 0.75 of its normal size.
    if (engine::Node* text = icon->getChildByName("Text")) text->setScale(1.5f);
    holder->addChild(icon.get());
}

// With touch off, the reward holder does not take the touch for itself, so a drag that begins on
// it can still scroll the list.
void touchThrough(engine::Node* node) {
    if (auto* w = dynamic_cast<engine::ui::Widget*>(node)) w->setTouchEnabled(false);
}

// Progress within a block of ten: 3 gives "3/10", and the bars show the same number as 30 percent.
std::string blockText(int b) { return std::to_string(b) + "/10"; }

std::string iconSceneFile() {
    return themedSceneFile("homework/gene_plural.csb",
                           std::array<const char*, 6>{"transitive/flus_rub.csb", "yip/trav_two_phase.csb",
                                                      "neighbour/ole_serialization.csb", "everyone/ole_range.csb",
                                                      "finalization/nest_put.csb", "boss/nest_ai.csb"});
}

std::string resetSceneFile() {
    return themedSceneFile("glassIsLan_empl_station.csb",
                           std::array<const char*, 6>{"transitive/flus_cross.csb", "yip/trav_club.csb",
                                                      "neighbour/trav_tape.csb", "everyone/ole_fat.csb",
                                                      "finalization/ole_unusual.csb", "boss/nest_healthy.csb"});
}

// The panel and the season-over popup both look up their content by this path, so both scenes must
// nest it the same way.
std::string contentPath() { return poolString(kMainEntry) + "/" + poolString(kContentEntry); }

}  // namespace

// ---- the panel ----

bool LevelPassPanel::init() {
    // Loads the scene first, as all lookups below search in it. Only a missing scene or content
    // node fails the popup; other missing nodes are skipped.
    if (!Popup::init(poolString(kSceneEntry))) return false;
    content_ = child(contentPath());
    if (!content_) return false;
    const LevelPassRecord rec = loadLevelPass();
    const int level = playerLevel();

    engine::Node* progress = poolChild(content_, kProgressEntry);
    const bool over = levelPassSeasonOver(rec, level);
    // The progress block and the season-over label take turns: exactly one of them is meant to be
    // visible.
    show(progress, !over);
    if (engine::Node* done = poolChild(content_, kSeasonOverEntry)) {
        show(done, over);
        setTextFromId(done, kSeasonOverText);
    }
    ensureLight(poolChild(content_, kBlueLightEntry), kSquareLightSkel, kSquareLightAtlas, "blue_light");
    ensureLight(poolChild(content_, kPurpleLightEntry), kSquareLightSkel, kSquareLightAtlas, "purple_light");

    if (auto* close = dynamic_cast<engine::ui::Button*>(poolChild(content_, kCloseEntry))) styleCloseButton(close);
    setTextFromId(poolChild(content_, kTitleEntry), kTitleText);

    if (progress) {
        setTextFromString(poolChild(progress, kTipEntry),
                          localizedString(kTipText) + " " + std::to_string(levelPassBlockTarget(level)));
        const int b = levelPassBlockProgress(level);
        setTextFromString(poolChild(progress, kCountEntry), blockText(b));
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, kBarEntry)))
            bar->setPercent(10.0f * static_cast<float>(b));
    }

    collect_ = dynamic_cast<engine::ui::Button*>(poolChild(content_, kCollectEntry));
    if (collect_) {
        // The tag links the button to the onTags() handler below and to the takeFirstTap() and
        // releaseTap() calls, so all of them must use kCollect.
        collect_->setTag(kCollect);
        styleButton85(collect_);
        setTitleFromId(collect_, kCollectText);
        collect_->setPositionX(631.0f);
    }
    setTextFromId(poolChild(poolChild(content_, kHintHolderEntry), kHintEntry), kHintText);

    scroll_ = dynamic_cast<engine::ui::ScrollView*>(poolChild(content_, kScrollEntry));
    if (scroll_) {
        scroll_->setScrollBarEnabled(false);
        // The marker lies inside the scroll view and moves with the steps; without a scroll view
        // it stays null and refresh() leaves it out.
        marker_ = poolChild(scroll_, kMarkerEntry);
    }
    if (engine::Node* bubble = poolChild(content_, kBubbleEntry)) {
        bubble->setVisible(false);
        setTextFromIdArg(textOf(bubble), kBubbleText, 2);
    }
    // Steps are built before refresh(), which works on the node pointers stored here.
    for (int i = 0; i < kLevelPassSteps; ++i) buildStep(i, rec);

    onTags({kCollect}, [this](int) { collect(); });
    refresh();
    return true;
}

// Does the work needed once per step: finds the nodes, places the reward icons and sets the
// labels. What changes with progress is left to refresh().
void LevelPassPanel::buildStep(int i, const LevelPassRecord& rec) {
    Step& s = steps_[static_cast<std::size_t>(i)];
    // Steps count from 0 in code and from 1 in the scene, so step 0 is looked up with the number
    // 1.
    s.node = scroll_ ? scroll_->getChildByName(poolStringWith(kStepEntry, i + 1)) : nullptr;
    if (!s.node) {
        ENGINE_LOG_WARN("level pass: missing step %d", i + 1);
        return;
    }
    // The record selects the reward set for the second row; the first row depends on the step
    // alone.
    const int set = levelPassRewardSet(rec);
    s.first = poolChild(s.node, kFirstEntry);
    s.second = poolChild(s.node, kSecondEntry);
    touchThrough(s.first);
    touchThrough(s.second);
    const LevelPassReward second = levelPassSecondRow(set, i);
    placeIcon(s.second, second.kind, second.amount);
    s.highlight = poolChild(s.node, kHighlightEntry);
    s.connector = poolChild(s.node, kConnectorEntry);
    const LevelPassReward first = levelPassFirstRow(i);
    // Not every step need have a first-row reward; without one, the holder and its highlight are
    // hidden.
    if (first.kind >= 0) {
        placeIcon(s.first, first.kind, 1);
    } else {
        show(s.first, false);
        show(s.highlight, false);
    }
    s.firstCheck = poolChild(s.first, kCheckEntry);
    s.secondCheck = poolChild(s.second, kCheckEntry);
    s.lock = poolChild(s.second, kLockEntry);
    // Raised above the reward icon, which is added at the default order of 0; the lock is raised
    // for the same reason.
    if (s.secondCheck) s.secondCheck->setLocalZOrder(1);
    if (s.lock) s.lock->setLocalZOrder(1);
    if (engine::Node* bottom = poolChild(s.node, kBottomEntry)) {
        s.reached = poolChild(bottom, kReachedEntry);
        setTextFromString(poolChild(bottom, kLabelEntry), std::to_string(levelPassStepLabel(rec, i)));
        setTextFromId(poolChild(bottom, kLabelTextEntry), kStepText);
    }
}

// Reads the record and level afresh and sets every changing part from them, so it can run at any
// time after init(): when the panel opens, after a claim, or when the reward list asks for it.
void LevelPassPanel::refresh() {
    const LevelPassRecord rec = loadLevelPass();
    const int level = playerLevel();
    const int d = levelPassStepsReached(rec, level);
    if (marker_) {
        // With two steps reached the marker stands at 105 x 2 + 3 = 213. It is hidden when no step
        // or every step is reached, as there is then no border between reached and open steps to
        // mark.
        marker_->setPositionX(kStepSpacing * static_cast<float>(d) + 3.0f);
        marker_->setVisible(d != 0 && d != kLevelPassSteps);
    }
    // Scrolls the reached steps into view: d = 6 gives 297 - 630 = -333. The offset never goes
    // below -1507; d = 18 would give -1593 and is held there. With less progress the list stays
    // where it is.
    if (scroll_ && levelPassProgress(rec, level) > 59)
        scroll_->setInnerContainerPosition({std::max(297.0f - kStepSpacing * static_cast<float>(d), -1507.0f), -2.0f});
    const bool unclaimed = levelPassHasUnclaimed(rec, level);
    if (collect_) collect_->setEnabled(unclaimed);
    // Makes the button usable again after collect() took its tap; with nothing to claim the tap
    // stays taken and the button disabled.
    if (unclaimed) releaseTap(kCollect);
    // Both are counts of collected steps from the start of a row, so a count of 2 covers steps 0
    // and 1.
    const int c1 = rec.collected, c2 = rec.vcollected;
    for (int i = 0; i < kLevelPassSteps; ++i) {
        const Step& s = steps_[static_cast<std::size_t>(i)];
        if (!s.node) continue;
        // A connector leads on to the next step, so it needs that one reached too: with d = 3,
        // connectors 0 and 1 show.
        show(s.connector, i < d - 1);
        show(s.firstCheck, i < c1);
        // Reached but not collected: with c1 = 2 and d = 4, steps 2 and 3 glow, if they have a
        // first-row reward. Steps 0 and 1 carry the check, and steps from 4 on stay plain.
        if (i >= c1 && i < d && levelPassFirstRow(i).kind >= 0) {
            show(s.highlight, true);
            ensureLight(s.first, kBlueEdgeSkel, kBlueEdgeAtlas, "animation");
        } else {
            show(s.highlight, false);
            dropLight(s.first);
        }
        // The lock is hidden on every step whatever the record says; the second row is claimable
        // by progress alone.
        show(s.lock, false);
        // The same split for the second row with its own count c2, as the two rows can be
        // collected to different points.
        if (i < d && i >= c2) {
            ensureLight(s.second, kYellowEdgeSkel, kYellowEdgeAtlas, "animation", 0);
        } else {
            dropLight(s.second);
        }
        show(s.secondCheck, i < d && i < c2);
        show(s.reached, i < d);
    }
}

void LevelPassPanel::collect() {
    // Taking the tap blocks a second claim while this one runs. Each early return below has to
    // release it again, or the button would stop responding.
    if (isClosing() || !takeFirstTap(kCollect)) return;
    engine::Node* parent = getParent();
    auto list = createRewardListPopup();
    // Checked before levelPassClaim(), so no reward is paid out when there is no list to show it
    // in.
    if (!list || !parent) {
        releaseTap(kCollect);
        return;
    }
    parent->addChild(list.get(), kRewardListZ);
    // The claim is stored and paid at the tap; the reward list only shows it.
    list->setShowOnly(true);
    const std::vector<LevelPassReward> gathered = levelPassClaim();
    for (const LevelPassReward& r : gathered) list->addRewardListItem(r.kind, r.amount);
    // Nothing was claimed, so the list just added is taken away again and the button freed.
    if (gathered.empty()) {
        list->removeFromParent();
        releaseTap(kCollect);
        return;
    }
    list->showRewardList();
    // Runs after the claim, so the checks, lights and button follow the new counts; it also
    // releases the tap if something is still unclaimed.
    refresh();
    engine::Notifications::instance().post("update_farm_pass_icon");
}

void LevelPassPanel::close() {
    // Keeps a second call during the closing from running the season change again.
    if (isClosing()) return;
    setQueued(true);  // "check_show_layer" once it has gone
    Popup::close();
    // Comes before the notification, so the icon redraws from the record as the season change
    // leaves it.
    levelPassStartNextSeasonIfAnswered();
    engine::Notifications::instance().post("update_farm_pass_icon");
}

// Takes a plain node because it is registered as the reward list's refresh callback; null or a
// node of another type is ignored.
void refreshLevelPassPanel(engine::Node* panel) {
    if (auto* p = dynamic_cast<LevelPassPanel*>(panel)) p->refresh();
}

// ---- the icon ----

engine::RefPtr<LevelPassIcon> LevelPassIcon::create() {
    // The RefPtr holds the icon before init() runs, so an icon whose init() fails is released on
    // return.
    engine::RefPtr<LevelPassIcon> icon(new LevelPassIcon());
    return icon->init() ? icon : nullptr;
}

engine::RefPtr<LevelPassIcon> initLevelPassIcon() { return LevelPassIcon::create(); }

bool LevelPassIcon::init() {
    auto loaded = engine::loadSceneWithTimeline(iconSceneFile());
    if (!loaded) return false;
    content_ = loaded.root;
    loaded.timeline->gotoFrameAndPause(0);
    addChild(content_.get());
    setScale(1.1f);
    // Visibility is decided once here; refresh() updates the badge, text and bar but not this.
    setVisible(levelPassIconCanShow());
    auto* button = dynamic_cast<engine::ui::Button*>(poolChild(content_.get(), kIconButtonEntry));
    if (!button) return false;
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->setPressedColor({180, 180, 180});
    // Acts only when the touch ends on the button. The handler captures nothing, so it does not
    // depend on this icon object.
    button->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::Ended) return;
        playSoundEffect(kClickSound);
        showPopupLayer(kLayerLevelPass);
    });
    badge_ = poolChild(button, kBadgeEntry);
    badgeText_ = textOf(badge_);
    if (engine::Node* rays = poolChild(button, kRaysEntry)) {
        if (auto light = engine::SkeletonNode::create(kIconLightSkel, kIconLightAtlas)) {
            light->setAnimation(0, "animation", true);
            light->setScale(0.9f);
            rays->addChild(light.get(), 0, "light");
        }
    }
    if (engine::Node* progress = poolChild(button, kIconProgressEntry)) {
        bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, kBarEntry));
        progressText_ = textOf(progress);
    }
    // Everything that changes the pass posts this name instead of calling the icon, so the poster
    // needs no pointer to it.
    observe("update_farm_pass_icon", [this](engine::Ref*) { refresh(); });
    refresh();
    return true;
}

void LevelPassIcon::refresh() {
    const LevelPassRecord rec = loadLevelPass();
    const int level = playerLevel();
    int b = levelPassBlockProgress(level);
    if (levelPassSeasonOver(rec, level)) {
        // A finished season shows a full bar, 10 x 10 percent, with the season-over text in place
        // of "10/10".
        b = 10;
        setTextFromId(progressText_, kIconOverText);
    } else {
        setTextFromString(progressText_, blockText(b));
    }
    setTextFromString(badgeText_, std::to_string(levelPassClaimableCount(rec, level)));
    if (bar_) bar_->setPercent(10.0f * static_cast<float>(b));
    show(badge_, levelPassHasUnclaimed(rec, level));
}

// Posts instead of calling refresh(), so it works even when no icon exists.
void refreshLevelPassIcon() { engine::Notifications::instance().post("update_farm_pass_icon"); }

// ---- the season-over popup ----

bool LevelPassResetPopup::init() {
    if (!Popup::init(resetSceneFile())) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    if (auto* go = dynamic_cast<engine::ui::Button*>(poolChild(content, kResetGoEntry))) {
        go->setTag(kGo);
        setTitleFromId(go, kResetGoText);
    }
    setTextFromId(textOf(poolChild(content, kResetTextEntry)), kResetTitleText);
    setTextFromIdArg(poolChild(content, kTipEntry), kResetBodyText, 5);
    // Goes through the close() override below, so the Go button and the close button have the same
    // effect.
    onTags({kGo}, [this](int) { close(); });
    return true;
}

// Either button answers: the season ends at the next close of the pass, which opens now.
void LevelPassResetPopup::close() {
    if (isClosing()) return;
    // The answer is recorded before the pass opens; when the player closes that pass,
    // LevelPassPanel::close() finds it and starts the next season.
    levelPassAnswerSeasonOver();
    Popup::close();
    showPopupLayer(kLayerLevelPass);
}

namespace {

// Offers the season-over popup on the home scene and returns true only if it was really added,
// false if the conditions fail or the popup cannot be made.
bool offerSeasonOver(const PopupQueueContext& ctx) {
    if (ctx.entryKind == 0 || !ctx.home || !levelPassHasClaimPopup()) return false;
    auto popup = Popup::create<LevelPassResetPopup>();
    return popup && addPopupOnce(ctx.home, popup.get(), LevelPassResetPopup::kNodeName, 1);
}

// Runs during static initialization, so the pass hooks itself into the layers, popup queue and
// home icons without being called from there.
const bool kRegistered = [] {
    PopupLayerRoute route;
    route.layerId = kLayerLevelPass;
    // A function rather than a string, so the pool is read when the name is needed and not during
    // static initialization, when the order across source files is not fixed.
    route.nodeName = [] { return poolString(LevelPassPanel::kNodeEntry); };
    route.zOrder = 1;
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<LevelPassPanel>(); };
    registerPopupLayer(std::move(route));
    // Uses the same entry as the route's node name; if the two differed, the reward list would not
    // find the panel to refresh.
    registerRewardListPanelRefresh(LevelPassPanel::kNodeEntry, refreshLevelPassPanel);
    registerPopupCandidate(PopupQueueSlot::LevelPassClaim, "level pass season over", offerSeasonOver);
    registerRightIcon(kRightIconOrder, "level pass", [](HomeScene&, engine::Node* column) -> engine::Node* {
        if (!column || !levelPassIconCanShow()) return nullptr;
        // The temporary RefPtr ends with this statement; from then on the icon lives by the
        // column's reference.
        return addIconToColumn(column, LevelPassIcon::create().get());
    });
    registerHomeLanguageRefresh("level pass icon", [](HomeScene&) { refreshLevelPassIcon(); });
    return true;
}();

}  // namespace
}  // namespace game
