// The tutorial guide overlay: building it, the common presentation, the card variant and the tap actions.
#include "game/progress/guide/guide_overlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/fx/render_texture.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/guide_tap.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/screen_metrics.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "game/app/static_registry.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/progress/hud/card_run_bar.h"
#include "game/progress/hud/level_buttons.h"
#include "game/progress/quests/monthly_quest_state.h"
#include "game/progress/quests/quest_state.h"
#include "game/app/text_tables.h"
#include "game/level/card_node.h"
#include "game/level/card_table.h"
#include "game/level/level_flow.h"
#include "game/level/level_retry_popup.h"
#include "game/app/game_config_store.h"

namespace game {

namespace {

// Points at the layer whose init last succeeded, without owning it. The destructor clears it only
// when it still names the dying layer, so destroying an older layer leaves a newer one reachable.
TutorialGuideLayer* gShared = nullptr;
// The comma expression runs addResetHook during static initialisation and yields true; the
// constant exists only to give that call an initialiser to run in.
const bool kSharedReset = (engine::addResetHook("guide overlay shared", [] { gShared = nullptr; }), true);

// The map holds one action for each tag, while the vector keeps the icon guides in registration
// order and accepts a repeated name.
struct Registered {
    std::map<int, GuidePanelAction> actions;
    std::vector<std::pair<std::string, IconGuide>> iconGuides;
};
// The static is built on the first call, so a registration made during another file's static
// initialisation already finds a constructed registry, whatever order the files start in.
StaticRegistry<Registered>& registry() {
    static StaticRegistry<Registered> r;
    return r;
}
std::map<int, GuidePanelAction>& panelActions() { return registry().items.actions; }
std::vector<std::pair<std::string, IconGuide>>& iconGuides() { return registry().items.iconGuides; }
const bool kRegistryReset = (engine::addResetHook("guide actions", [] { registry().resetToStatic(); }), true);

// Indexed by the theme itself, with entry 0 as the fallback. kBoosterSlotThemes has no fallback
// entry, so there theme 1 is index 0 and theme 6 is index 5.
constexpr const char* kLayouts[] = {"glassIsLan_empl_iceberg.csb", "transitive/flus_container.csb",
                                    "yip/trav_else.csb",           "neighbour/trav_bitwise.csb",
                                    "everyone/ole_receive.csb",    "finalization/ole_const.csb",
                                    "boss/nest_neighbour.csb"};
constexpr const char* kFingerSkeleton = "wit_plwomen/wit_feedback/dq_doily_beenies.skel";
constexpr const char* kFingerAtlas = "wit_plwomen/wit_feedback/dq_doily_beenies.atlas";
constexpr int kMaskAlpha = 170;
constexpr int kUndoLayoutEntry = 73;  // the level's undo button layout
constexpr int kBoosterSlotEntry = 289;
constexpr const char* kBoosterSlotThemes[] = {"transitive/flus_buy.csb",        "yip/trav_impossible.csb",
                                              "neighbour/ole_multithreaded.csb", "everyone/ole_spread.csb",
                                              "finalization/nest_hungry.csb",    "boss/nest_profiler.csb"};

// The length of a unit step along x, from n's space to the world's.
float worldScale(const engine::Node* n) {
    // Transforming two points takes in the scale of the node and all its ancestors, and the
    // distance ignores rotation: a node at scale 2 under a parent at 0.5 gives 1, even when turned
    // by 90 degrees. The y scale is not measured.
    const engine::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({1, 0});
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Moves and scales a copy's root under holder so that its node `part` shows where `real` shows.
void laySameAs(engine::Node* root, engine::Node* holder, engine::Node* part, engine::Node* real) {
    // The ratio corrects the root's present scale: if the real node shows at 0.5 and the part at
    // 0.25, the root's scale doubles. A zero on either side skips this step, which avoids dividing
    // by zero or collapsing the copy.
    const float want = worldScale(real), have = worldScale(part);
    if (want > 0 && have > 0) root->setScale(root->getScaleX() * want / have, root->getScaleY() * want / have);
    // Measured after the scaling, because changing the root's scale also moves the part inside it.
    // Both points are taken in holder's space, so root must be a direct child of holder for the
    // difference to apply to its position.
    const engine::Vec2 at = holder->convertToNodeSpace(part->convertToWorldSpace(part->getAnchorPointInPoints()));
    const engine::Vec2 to = holder->convertToNodeSpace(real->convertToWorldSpace(real->getAnchorPointInPoints()));
    root->setPosition(root->getPosition() + (to - at));
}

// Panels of the tags that act on a feature's screen: the string-pool entry naming it.
int panelEntry(int tag) {
    switch (tag) {
    case 4: return 79;
    case 15: return 85;
    case 16: return 86;
    case 17: return 87;
    case 18: case 19: case 20: return 88;
    case 21: return 91;
    case 22: return 92;
    case 23: return 93;
    case 24: case 25: return 94;
    case 26: return 96;
    case 27: return 97;
    case 28: return 98;
    default: return 0;
    }
}

}  // namespace

// A later registration for the same tag replaces the earlier one. The constant true result lets a
// caller register from the initialiser of a static variable.
bool registerGuidePanelAction(int tag, GuidePanelAction action) {
    panelActions()[tag] = std::move(action);
    return true;
}

std::vector<int> guidePanelActionTags() {
    std::vector<int> out;
    for (const auto& [tag, action] : panelActions()) out.push_back(tag);
    return out;
}

bool registerIconGuide(std::string name, IconGuide guide) {
    iconGuides().emplace_back(std::move(name), std::move(guide));
    return true;
}

// Asks every registered guide about the first icon, then about the second, and stops at the first
// that reports it was shown, so one call starts at most one guide. Child order therefore outranks
// registration order.
bool showIconGuides(TutorialGuideLayer& guide, engine::Node* column) {
    if (!column) return false;
    for (const auto& icon : column->getChildren())
        for (const auto& [name, show] : iconGuides())
            if (show(guide, icon.get())) return true;
    return false;
}

std::vector<std::string> iconGuideSlots() {
    std::vector<std::string> out;
    for (const auto& [name, show] : iconGuides()) out.push_back(name);
    return out;
}

engine::RefPtr<TutorialGuideLayer> TutorialGuideLayer::create() {
    engine::RefPtr<TutorialGuideLayer> layer(new TutorialGuideLayer());
    if (!layer->initTutorialGuideLayer()) return nullptr;
    return layer;
}

TutorialGuideLayer* TutorialGuideLayer::shared() { return gShared; }

TutorialGuideLayer::~TutorialGuideLayer() {
    if (gShared == this) gShared = nullptr;
}

// Fails when the scene does not load or one of the six looked-up nodes is missing, because the
// show methods use them without checking. gShared is set last, so a layer that failed here is
// never published. A theme outside 1 to 6 uses layout 0.
bool TutorialGuideLayer::initTutorialGuideLayer() {
    const int theme = GameConfigStore::ui_theme;
    const char* file = kLayouts[theme >= 1 && theme <= 6 ? theme : 0];
    auto loaded = engine::loadSceneWithTimeline(file);
    if (!loaded) return false;
    layout_ = loaded.root;
    addChild(layout_.get());
    // Only the layout is shifted, not this layer. A position taken in the catcher's parent space
    // therefore needs layoutShiftX added before it is given to a direct child of the layer, such
    // as the finger.
    layout_->setPositionX(static_cast<float>(layoutShiftX()));
    loaded.timeline->gotoFrameAndPlay(0, false);

    panel_ = dynamic_cast<engine::ui::Widget*>(engine::findChild(layout_.get(), poolString(2)));
    bubble_ = engine::findChild(layout_.get(), poolString(4));
    text_ = bubble_ ? engine::findChildAs<engine::ui::Text>(bubble_, "Text") : nullptr;
    cardPanel_ = engine::findChild(layout_.get(), poolString(69));
    cardButton_ = cardPanel_ ? engine::findChildAs<engine::ui::Button>(cardPanel_, poolString(70)) : nullptr;
    catcher_ = engine::findChildAs<engine::ui::Button>(layout_.get(), poolString(50));
    if (!panel_ || !bubble_ || !text_ || !cardPanel_ || !cardButton_ || !catcher_) return false;

    // The touch-taking backdrop spans the whole visible screen, past the 1280 units a wide screen shifts.
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
    if (visible.width > 0 && visible.height > 0) {
        // With a corner anchor, subtracting the layout's shift puts the left edge back on the
        // visible origin: with a shift of 100 and an origin of 0, the panel sits at -100 in the
        // layout and at 0 on screen.
        panel_->setAnchorPoint({0, 0});
        panel_->setPosition(origin.x - static_cast<float>(layoutShiftX()), origin.y);
        panel_->setContentSize({std::max(visible.width, 1280.0f), std::max(visible.height, 720.0f)});
    }
    auto mask = engine::LayerColor::create({0, 0, 0, kMaskAlpha}, panel_->getContentSize().width,
                                           panel_->getContentSize().height);
    // Drawn larger than the panel, so the dark reaches past its edges: 1280 by 720 becomes 1664 by
    // 936.
    mask->setScale(1.3f);
    mask_ = mask.get();
    panel_->addChild(mask_);
    if (screenSize < 1200) {
        bubble_->setScale(0.85f);
        bubble_->setPositionX(bubble_->getPositionX() - 30);
    }
    // The tag selects the branch in onGuideTouched. The card button keeps 0, while the catcher is
    // given a new tag by each step, so one listener can serve both buttons.
    cardButton_->setTag(0);
    catcher_->setTag(1);
    auto touched = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onGuideTouched(sender, type); };
    cardButton_->addTouchEventListener(touched);
    catcher_->addTouchEventListener(touched);
    level_ = playerLevel();
    setVisible(false);
    gShared = this;
    return true;
}

// Reuses the holder's child named "guide", so a holder has at most one finger, and scale and depth
// count only when it is first made. The layer and cardPanel_ each hold their own; removeNamed
// looks only from the layer and leaves the card panel's finger alone.
engine::Node* TutorialGuideLayer::finger(engine::Node* holder, float scale, int depth) {
    if (auto* f = holder->getChildByName("guide")) return f;
    auto f = engine::SkeletonNode::create(kFingerSkeleton, kFingerAtlas, scale);
    if (!f) return nullptr;
    f->setAnimation(0, "animation", true);
    holder->addChild(f.get(), depth, "guide");
    return f.get();
}

// Draws the given nodes into a texture the size of the visible screen and lays it at depth 1, over
// the dark layout and under the finger at depth 2. The result is a still picture, so later changes
// to the real nodes do not appear in it.
void TutorialGuideLayer::drawHighlight(engine::Node* target, engine::Node* second, engine::Node* third) {
    removeNamed("nodeContentNew");
    const auto size = engine::Director::instance().getVisibleSize();
    const auto origin = engine::Director::instance().getVisibleOrigin();
    auto rt = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    rt->begin();
    for (auto* n : {target, second, third})
        if (n) rt->visit(n);
    rt->end();
    auto sprite = rt->createSprite();
    sprite->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    // A render texture's rows run opposite to a sprite's, so without the flip the picture would
    // appear upside down.
    sprite->setFlippedY(true);
    addChild(sprite.get(), 1, "nodeContentNew");
}

// Lays out a step with default settings: catcher at scale 1 on the target, tag 8 so that a tap is
// passed on to what lies beneath, and full dark. showStep then overrides these from its row, so it
// must make its changes after this call.
void TutorialGuideLayer::showGuide(const std::string& text, int lines, float bubbleY, float fingerAngle,
                                   float fingerDx, float fingerDy, engine::Node* target, engine::Node* second,
                                   engine::Node* third) {
    // Without a target the catcher goes just off the screen; showStep moves it back through
    // passedByAnyTap when the step is meant to end on any tap.
    engine::Vec2 world{-100, -100};
    if (target) world = target->convertToWorldSpace(target->getAnchorPointInPoints());
    const engine::Vec2 p = catcher_->getParent()->convertToNodeSpace(world);

    setTextFromStringArg(text_, text, lines);
    bubble_->setPositionY(bubbleY);
    mask_->setOpacity(kMaskAlpha);
    cardButton_->setVisible(false);
    catcher_->stopAllActions();
    catcher_->setVisible(true);
    catcher_->setOpacity(0);
    catcher_->setScale(1);
    catcher_->setPosition(p);
    catcher_->setTag(8);

    if (auto* f = finger(this, 1, 2)) {
        // p is in the shifted layout's space and the finger hangs from the layer, hence the added
        // shift: p.x 300, an offset of -110 and a shift of 50 put the finger at x 240.
        f->setPosition(p.x + fingerDx + static_cast<float>(layoutShiftX()), p.y + fingerDy);
        f->setRotation(fingerAngle);
    }
    drawHighlight(target, second, third);
    for (auto* n : {target, second, third})
        if (n) n->setScale(n->getScaleX() * 0.999999f, n->getScaleY() * 0.999999f);
    setVisible(true);
}

// The row is looked up first, so a value without a row never reaches takeLadderStep. Once the step
// is taken, the order matters: showGuide sets the defaults, the row replaces them, and the case
// without a target adjusts the row's tag and scale last.
bool TutorialGuideLayer::showStep(GuideFamily family, int value, engine::Node* target, engine::Node* second,
                                  engine::Node* third) {
    const GuideStepRow* row = guideStepRow(family, value);
    if (!row || !takeLadderStep(family, value)) return false;
    float y = row->bubbleY;
    // For such a row bubbleY is a distance from the target, not a screen height: 120 with a target
    // at y 200 puts the bubble at 320.
    if (row->bubbleAboveTarget && target) y += target->convertToWorldSpace(target->getAnchorPointInPoints()).y;
    showGuide(guideStepText(family, *row), row->lines, y, row->fingerAngle, row->fingerDx, row->fingerDy, target,
              second, third);
    catcher_->setScale(row->catcherSx, row->catcherSy);
    // Here and for bubbleX and bubbleScale below, zero or less in the row means that the value
    // already on the node is kept.
    if (row->catcherAnchorY > 0) catcher_->setAnchorPoint({0.5f, row->catcherAnchorY});
    catcher_->setTag(row->tag);
    mask_->setOpacity(static_cast<std::uint8_t>(row->mask));
    if (row->bubbleX > 0) bubble_->setPositionX(row->bubbleX);
    if (row->bubbleScale > 0) bubble_->setScale(row->bubbleScale);
    if (row->bubbleHidden) bubble_->setVisible(false);
    if (row->panelDisabled) panel_->setEnabled(false);
    if (!target && !row->panelDisabled) passedByAnyTap();
    if (target) liftOver(target);
    return true;
}

void TutorialGuideLayer::passedByAnyTap() {
    // Nothing to point at: the catcher covers the screen, and a tap anywhere only ends the step.
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
    const engine::Vec2 centre{origin.x + visible.width / 2, origin.y + visible.height / 2};
    catcher_->setAnchorPoint({0.5f, 0.5f});
    catcher_->setPosition(catcher_->getParent()->convertToNodeSpace(centre));
    catcher_->setScale(100);
    // Tag 8 would replay the tap at the catcher's position, now the middle of the screen, and
    // could press whatever is there. Tag 6 only removes the guide's nodes. Any other tag from the
    // row keeps its own action.
    if (catcher_->getTag() == 8) catcher_->setTag(6);
    removeNamed("guide");
}

// Expands to one public method for each entry of the ladder list. Each only binds its family and
// value and forwards to showStep, so the behaviour of such a step is changed in its row or in
// showStep, not here.
#define GAME_GUIDE_DEFINE(name, family, value)                                                              \
    bool TutorialGuideLayer::name(engine::Node* target, engine::Node* second, engine::Node* third) {        \
        return showStep(GuideFamily::family, value, target, second, third);                                 \
    }
GAME_GUIDE_LADDER_STEPS(GAME_GUIDE_DEFINE)
#undef GAME_GUIDE_DEFINE

void TutorialGuideLayer::placeKeyed(engine::Vec2 world, float scale, int tag, float fingerAngle, float dx,
                                    float dy) {
    // Places the catcher and finger for the steps that are not driven by a row. It touches neither
    // the text nor the highlight, so callers set the bubble themselves and replace or remove any
    // earlier nodeContentNew.
    const engine::Vec2 p = catcher_->getParent()->convertToNodeSpace(world);
    mask_->setOpacity(kMaskAlpha);
    cardButton_->setVisible(false);
    catcher_->stopAllActions();
    catcher_->setVisible(true);
    catcher_->setOpacity(0);
    catcher_->setScale(scale);
    catcher_->setPosition(p);
    catcher_->setTag(tag);
    if (auto* f = finger(this, 1, 2)) {
        f->setPosition(p.x + dx + static_cast<float>(layoutShiftX()), p.y + dy);
        f->setRotation(fingerAngle);
    }
    setVisible(true);
}

// Fills the bubble, places the catcher, then corrects the finger. placeKeyed always asks for a
// finger on the catcher, so a null f has to remove it again afterwards. With no nodes to
// highlight, the picture left by an earlier step is removed too.
void TutorialGuideLayer::showKeyed(const std::string& text, int lines, float bubbleY, engine::Vec2 catcherWorld,
                                   float scale, int tag, const Finger* f, engine::Node* target, engine::Node* second) {
    setTextFromStringArg(text_, text, lines);
    bubble_->setPositionY(bubbleY);
    placeKeyed(catcherWorld, scale, tag, 0, 0, 0);
    if (f) {
        if (auto* hand = getChildByName("guide")) {
            // The conversion starts from world space and ends in this layer's own space, so
            // layoutShiftX is not added here as it is in placeKeyed.
            hand->setPosition(convertToNodeSpace(f->world));
            hand->setRotation(f->angle);
        }
    } else {
        removeNamed("guide");
    }
    if (target || second) {
        drawHighlight(target, second, nullptr);
    } else {
        removeNamed("nodeContentNew");
    }
}

namespace {
engine::Vec2 worldOf(engine::Node* n) {
    return n ? n->convertToWorldSpace(n->getAnchorPointInPoints()) : engine::Vec2{-100, -100};
}
engine::Vec2 offset(engine::Vec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }
constexpr engine::Vec2 kMiddle{640, 360};
}  // namespace

// The target is checked before takeKeyedStep, here and in the similar methods below, so the step
// is not taken when there is nothing to point at. With the target at y 200, the catcher sits at
// 270 and the finger at 370.
bool TutorialGuideLayer::showLevelQuestGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("level_quest", 0, canShowQuest())) return false;
    const auto at = offset(worldOf(target), 0, 70);
    const Finger f{0, offset(at, 0, 100)};
    showKeyed(localizedString(61), 3, 360, at, 1, 4, &f, target);
    return true;
}

bool TutorialGuideLayer::showMonthlyGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("monthly_guide", 0, monthlyQuestUnlocked())) return false;
    const Finger f{0, offset(worldOf(target), 0, 90)};
    showKeyed(localizedString(94), 2, 360, worldOf(target), 1, 8, &f, target);
    return true;
}

bool TutorialGuideLayer::showMonthlyNoProgressGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("monthly_guide", 1)) return false;
    const Finger f{-90, offset(worldOf(target), -400, 0)};
    // A catcher at scale 100 with tag 6 lets a tap anywhere end the step, although its centre is
    // on the target. Tag 8 at scale 1, as in showMonthlyGuide, takes taps near the target only and
    // passes them on.
    showKeyed(localizedString(95), 2, 150, worldOf(target), 100, 6, &f, target);
    liftOver(target);
    return true;
}

void TutorialGuideLayer::liftOver(engine::Node* shownOn) {
    // The screen under the guide's own parent that holds the target: the guide is drawn over it
    // until the step ends, then goes back to its depth.
    engine::Node* parent = getParent();
    // The climb stops at the ancestor that is a sibling of this layer, or at null when the target
    // hangs elsewhere, in which case the depth is left alone.
    engine::Node* screen = shownOn;
    while (screen && screen->getParent() != parent) screen = screen->getParent();
    if (!parent || !screen || screen == this || screen->getLocalZOrder() < getLocalZOrder()) return;
    // The original depth is saved on the first lift only. Going from 5 to 11 and then to 21 for a
    // second screen still returns to 5 when the step ends.
    if (!lifted_) liftedFrom_ = getLocalZOrder();
    lifted_ = true;
    setLocalZOrder(screen->getLocalZOrder() + 1);
}

namespace {
bool treasureExpressStep(int from) { return takeLadderStep(GuideFamily::TreasureExpress, from); }
constexpr const char* kTreasureExpressTexts = "fat_treasure_express.csv";
constexpr const char* kMergeTexts = "fat_merge.csv";
}  // namespace

bool TutorialGuideLayer::showTreasureExpressGuideText1(engine::Node* target) {
    if (!target || !treasureExpressStep(0)) return false;
    const Finger f{90, offset(worldOf(target), 90, 0)};
    showKeyed(localizedFromCatalog(kTreasureExpressTexts, 1), 1, 500, worldOf(target), 1, 8, &f, target);
    return true;
}

bool TutorialGuideLayer::showTreasureExpressGuideText2(engine::Node* target) {
    if (!target || !treasureExpressStep(1)) return false;
    const Finger f{180, offset(worldOf(target), 0, -90)};
    showKeyed(localizedFromCatalog(kTreasureExpressTexts, 2), 2, 150, worldOf(target), 1, 8, &f, target);
    return true;
}

// The number in the name is the catalogue text, not the ladder step: texts 1, 2 and 4 belong to
// steps 0, 1 and 2.
bool TutorialGuideLayer::showTreasureExpressGuideText4(engine::Node* target) {
    if (!target || !treasureExpressStep(2)) return false;
    const Finger f{0, offset(worldOf(target), 0, 90)};
    showKeyed(localizedFromCatalog(kTreasureExpressTexts, 4), 2, 360, worldOf(target), 100, 6, &f, target);
    return true;
}

namespace {
// Null until setMergeScreenStepShown supplies a function. screenStepShown calls it after a step
// has been laid out and always returns true, so the merge steps can end with it as their own
// result.
void (*gMergeScreenStepShown)() = nullptr;
// Steps shown over the merge screen: the merge module lifts the layer above it, or they sit under it.
bool screenStepShown() {
    if (gMergeScreenStepShown) gMergeScreenStepShown();
    return true;
}
}  // namespace

void TutorialGuideLayer::setMergeScreenStepShown(void (*shown)()) { gMergeScreenStepShown = shown; }

bool TutorialGuideLayer::showMergeGuide(engine::Node* target, engine::Node* second) {
    if (!target || !takeKeyedStep("merge_guide", 2)) return false;
    const Finger f{-90, offset(worldOf(target), -90, 0)};
    showKeyed(localizedString(397), 2, 360, worldOf(target), 3, 6, &f, target, second);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeIconGuide(engine::Node* target, bool eventRunning) {
    if (!target || !takeKeyedStep("merge_guide", 0, eventRunning)) return false;
    const Finger f{90, offset(worldOf(target), 0, 90)};
    showKeyed(localizedString(396), 2, 360, worldOf(target), 2, 5, &f, target);
    return true;
}

// Tag 11 makes this a step of two taps: in onGuideTouched the first changes the text and starts a
// moving finger, and the second closes the overlay. The seaside flag changes only the finger's
// side and the bubble's height.
bool TutorialGuideLayer::showMergeStorageGuide(engine::Node* target, bool seaside) {
    if (!target || !takeKeyedStep("merge_storage_guide", 0)) return false;
    const Finger f = seaside ? Finger{0, offset(worldOf(target), 0, 100)} : Finger{-90, offset(worldOf(target), -100, 0)};
    showKeyed(localizedString(400), 2, seaside ? 360.0f : 150.0f, worldOf(target), 100, 11, &f, target);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeOrderIconGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("merge_order_guide", 0)) return false;
    const Finger f{0, offset(worldOf(target), 0, 100)};
    showKeyed(localizedString(398), 1, 480, worldOf(target), 1, 8, &f, target);
    return screenStepShown();
}

// Tag 10 also takes two taps, the first of which only changes the text. The catcher is centred on
// the middle at scale 100, so the tap need not fall on the target.
bool TutorialGuideLayer::showMergeOrderItemGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("merge_order_guide", 1)) return false;
    const Finger f{90, offset(worldOf(target), 135, 0)};
    showKeyed(localizedString(399), 2, 550, kMiddle, 100, 10, &f, target);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeBuildGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("merge_build_guide", 0)) return false;
    const Finger f{90, offset(worldOf(target), 150, 0)};
    showKeyed(localizedString(402), 1, 480, worldOf(target), 2, 7, &f, target);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeBuildItemGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("merge_build_guide", 1)) return false;
    const Finger f{0, offset(worldOf(target), 0, 170)};
    // The catcher is raised 50 above the target's anchor, and with tag 8 the passed-on tap lands
    // at the catcher's position. Changing this offset therefore also moves the point that gets
    // pressed.
    showKeyed(localizedString(403), 2, 480, offset(worldOf(target), 0, 50), 1, 8, &f, target);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeBuildPrizeGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("merge_build_guide", 2)) return false;
    showKeyed(localizedString(404), 2, 480, kMiddle, 100, 9, nullptr, target);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeBuyItemGuide(engine::Node* target, engine::Node* second) {
    if (!target || !takeKeyedStep("merge_buy_item_guide", 0)) return false;
    showKeyed(localizedString(405), 3, mergeBuyItemBubbleY(worldOf(target).y), kMiddle, 100, 9, nullptr, target, second);
    for (auto* n : {target, second})
        if (n) n->setScale(n->getScaleX() * 0.999999f, n->getScaleY() * 0.999999f);
    return screenStepShown();
}

// Takes no stored step, so it shows on every call, unlike texts 51 and 52 below, which each take a
// MergeIntro step. The finger goes to y 1360, far above the 720 unit layout, so it is out of
// sight.
bool TutorialGuideLayer::showMergeGuideText49() {
    const Finger f{0, {640, 360 + 1000}};
    showKeyed(localizedFromCatalog(kMergeTexts, 49), 2, 360, kMiddle, 100, 8, &f);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeGuideText51() {
    if (!takeLadderStep(GuideFamily::MergeIntro, 0)) return false;
    const Finger f{0, {640, 360 + 1000}};
    showKeyed(localizedFromCatalog(kMergeTexts, 51), 2, 200, kMiddle, 100, 8, &f);
    return screenStepShown();
}

bool TutorialGuideLayer::showMergeGuideText52() {
    if (!takeLadderStep(GuideFamily::MergeIntro, 1)) return false;
    const Finger f{0, {640, 360 + 1000}};
    showKeyed(localizedFromCatalog(kMergeTexts, 52), 2, 200, kMiddle, 100, 8, &f);
    return screenStepShown();
}

bool TutorialGuideLayer::showMedusaCardGuide(engine::Node* target, engine::Node* second) {
    if (!target || !takeKeyedStep("medusa_guide", 0)) return false;
    const Finger f{0, worldOf(target)};
    showKeyed(localizedString(62), 2, 500, worldOf(target), 1.15f, 8, &f, target, second);
    if (auto* hand = getChildByName("guide")) hand->setScale(0.9f);
    // placeKeyed, reached through showKeyed, stops the catcher's actions and makes it transparent,
    // so the opacity and the pulse must be set after that call. Each cycle fades from 255 to 128
    // and back in one second.
    catcher_->setOpacity(255);
    catcher_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 128), engine::FadeTo::create(0.5f, 255))));
    return true;
}

bool TutorialGuideLayer::showPairTurnGuide(engine::Node* target, engine::Node* second) {
    if (!takeLadderStep(GuideFamily::PairTurn, 0)) return false;
    showGuide(localizedString(368), 3, 250, 270, -110, 0, target, second);
    // Must follow showGuide, which resets the catcher's scale to 1.
    catcher_->setScale(2);
    return true;
}

// The range is checked before the key is built, so a kind outside 3 to 6 takes no step. The kind
// is remembered because the tap, tag 3, presses that slot of the real popup.
bool TutorialGuideLayer::showBoosterGuide(engine::Vec2 position, int boosterKind) {
    if (boosterKind < 3 || boosterKind > 6 || !takeKeyedStep(boosterGuideKey(boosterKind), 0)) return false;
    boosterKind_ = boosterKind;
    setTextFromIdArg(text_, 54, 2);
    bubble_->setPositionY(520);
    placeKeyed(position, 1, 3, 180, 0, -70);
    showBoosterCopy(position, boosterKind);
    // The popup was added over the home after this layer: the guide is drawn over it until tapped.
    if (LevelRetryPopup* popup = levelStartPopup()) liftOver(popup);
    return true;
}

// Returns popup_ only while it is still among the parent's children. Comparing addresses does not
// touch the object, so a popup that has been removed gives null instead of being used.
LevelRetryPopup* TutorialGuideLayer::levelStartPopup() const {
    if (!popup_ || !getParent()) return nullptr;
    for (const auto& child : getParent()->getChildren())
        if (child.get() == popup_) return popup_;
    return nullptr;
}

// Shares the name nodeContentNew with the picture from drawHighlight, so the two never stand
// together and the same removal clears either. The holder is attached first because the copies are
// aligned through world coordinates.
engine::Node* TutorialGuideLayer::copyHolder() {
    removeNamed("nodeContentNew");
    auto holder = engine::Node::create();
    addChild(holder.get(), 1, "nodeContentNew");
    return holder.get();
}

void TutorialGuideLayer::showBoosterCopy(engine::Vec2 position, int boosterKind) {
    // The slot as it looks once chosen, over the real one (or centred on the guided point).
    engine::Node* holder = copyHolder();
    const int theme = GameConfigStore::ui_theme;
    const std::string file = theme >= 1 && theme <= 6 ? kBoosterSlotThemes[theme - 1] : poolString(kBoosterSlotEntry);
    auto copy = BoosterSlotButton::createChosenCopy(boosterKind, file);
    if (!copy || !copy->button()) return;
    holder->addChild(copy.get());
    LevelRetryPopup* popup = levelStartPopup();
    BoosterSlotButton* real = popup ? popup->slot(boosterKind) : nullptr;
    if (real && real->button()) {
        laySameAs(copy.get(), holder, copy->button(), real->button());
        return;
    }
    // With no real slot to match, the copy keeps its size and moves by the gap between its button
    // and the guided point: a button at (30, 10) wanted at (100, 50) moves the copy by (70, 40).
    engine::ui::Button* b = copy->button();
    const engine::Vec2 have = holder->convertToNodeSpace(b->convertToWorldSpace(b->getAnchorPointInPoints()));
    copy->setPosition(copy->getPosition() + (holder->convertToNodeSpace(position) - have));
}

bool TutorialGuideLayer::showMissGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("miss_guide", 0)) return false;
    setTextFromIdArg(text_, 51, 2);
    bubble_->setPositionY(360);
    placeKeyed(target->convertToWorldSpace(target->getAnchorPointInPoints()), 1, 1, 0, 0, 100);
    showUndoCopy(target);
    return true;
}

void TutorialGuideLayer::showUndoCopy(engine::Node* target) {
    // A live undo button, not a picture: it shows the player's own count and price through the dark.
    engine::Node* holder = copyHolder();
    engine::RefPtr<engine::Node> layout = engine::loadSceneFile(poolString(kUndoLayoutEntry));
    if (!layout) return;
    holder->addChild(layout.get());
    auto copy = attachUndoButton(layout.get(), holder);
    if (!copy || !copy->button()) return;
    // Holds the copy on one frame. It is then disabled so that it only shows the state; the tap
    // belongs to the catcher, whose tag 1 asks the table for the undo directly.
    if (copy->timeline()) copy->timeline()->gotoFrameAndPause(15);
    copy->button()->setEnabled(false);
    engine::ui::Button* b = copy->button();
    const engine::Vec2 have = holder->convertToNodeSpace(b->convertToWorldSpace(b->getAnchorPointInPoints()));
    const engine::Vec2 want = holder->convertToNodeSpace(worldOf(target));
    layout->setPosition(layout->getPosition() + (want - have));
}

bool TutorialGuideLayer::showStreakGuide(engine::Node* target) {
    if (!target || !takeKeyedStep("streak_guide", 0)) return false;
    setTextFromIdArg(text_, 52, 2);
    bubble_->setPositionY(360);
    const auto w = target->convertToWorldSpace(target->getAnchorPointInPoints());
    // The catcher covers the screen from its middle, so the finger's offset is measured from
    // there. For a target at (900, 600) the offsets are 260 and 170, which puts the finger at
    // (900, 530), 70 below it.
    placeKeyed({640, 360}, 100, 2, 180, w.x - 640, w.y - 360 - 70);
    showStreakCopy(target);
    return true;
}

void TutorialGuideLayer::showStreakCopy(engine::Node* target) {
    // A bar of its own showing the level's run so far; it is never the bar the level drives.
    engine::Node* holder = copyHolder();
    engine::RefPtr<engine::Node> root = engine::loadSceneFile(cardRunSceneFile(GameConfigStore::ui_theme));
    if (!root) return;
    holder->addChild(root.get());
    // Without a running bar an empty record is shown. The record is copied into a local value, so
    // the bar built here reads its own data and not the real bar's.
    const CardRunBar* real = currentCardRunBar();
    const card_run::RunRecord shown = real ? real->run() : card_run::RunRecord{};
    if (!attachCardRunBar(root.get(), holder, &shown)) return;
    laySameAs(root.get(), holder, root.get(), target);
}

// Builds a second card node from the same data inside cardPanel_ and puts cardButton_ over it. The
// catcher is hidden so that only the card button takes the tap, and card_ remembers the real card
// for tag 0.
void TutorialGuideLayer::showCardGuideCopy(CardNode* card, int showType) {
    if (!card) return;
    setVisible(true);
    catcher_->setVisible(false);
    card_ = card;
    // Giving the panel the scale of the card's parent lets the card's local position and rotation
    // be used unchanged for the copy, the button and the finger.
    if (auto* parent = card->getParent()) cardPanel_->setScale(parent->getScaleX(), parent->getScaleY());
    removeNamed("");
    if (auto* old = cardPanel_->getChildByName(poolString(78))) old->removeFromParent();
    auto copy = createCardNode(card->data());
    if (copy) {
        copy->setPosition(card->getPosition());
        cardPanel_->addChild(copy.get(), 0, poolString(78));
        copy->showCardNode(showType);
        // The copy's own button is turned off so that it cannot take the touch meant for
        // cardButton_, whose listener passes the tap to the table.
        if (copy->button()) copy->button()->setEnabled(false);
    }
    cardButton_->setPosition(card->getPosition());
    cardButton_->setRotation(card->getRotation());
    cardButton_->setTag(0);
    if (auto* f = finger(cardPanel_, 0.8f, 1)) f->setPosition(card->getPositionX(), card->getPositionY() + 80);
}

// Text, height, pulse and card look come from the row of the guide; only Kind2 computes its bubble
// height, from the level's data type. A guide that does not pulse clears the dark, so the table
// stays bright around it.
void TutorialGuideLayer::showCardKindGuide(CardGuide id, CardNode* card, int levelDataType) {
    if (!card || !takeCardGuide(id, playerLevel())) return;
    const auto& row = cardGuideRow(id);
    setTextFromIdArg(text_, row.text, row.lines);
    bubble_->setPositionY(id == CardGuide::Kind2 ? cardGuide2BubbleY(levelDataType) : row.bubbleY);
    cardButton_->setVisible(true);
    cardButton_->stopAllActions();
    cardButton_->setOpacity(255);
    if (row.pulsing) {
        cardButton_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(0.5f, 128), engine::FadeTo::create(0.5f, 255))));
    } else {
        mask_->setOpacity(0);
    }
    showCardGuideCopy(card, row.showType);
}

bool TutorialGuideLayer::showMedusaTurnGuide(CardNode* card) {
    // Read before the guide is shown, since showing it may move the stored value on. The result
    // says that the step was pending on entry, not that a guide appeared.
    const bool due = getStoredInt("medusa_guide", 0) == 1;
    showCardKindGuide(CardGuide::MedusaTurn, card);
    return due;
}

void TutorialGuideLayer::removeNamed(const char* name) {
    if (!*name) return;
    if (auto* n = getChildByName(name)) n->removeFromParent();
}

void TutorialGuideLayer::removeBoth() {
    removeNamed("nodeContentNew");
    removeNamed("guide");
}

engine::Node* TutorialGuideLayer::panelOf(int entry) const {
    auto* parent = getParent();
    return parent ? parent->getChildByName(poolString(entry)) : nullptr;
}

// The entry names two different nodes: a child of this layer, which is removed, and a child of the
// parent, which is the panel passed to the action. If that panel is absent, the guide still ends
// and no action runs.
void TutorialGuideLayer::actOnPanel(int tag, int entry) {
    removeNamed(poolString(entry).c_str());
    removeBoth();
    setVisible(false);
    auto* panel = panelOf(entry);
    if (!panel) return;
    auto it = panelActions().find(tag);
    if (it != panelActions().end() && it->second) it->second(panel);
}

void TutorialGuideLayer::removeRiderGuide() { endTouchThroughStep(); }

// Both are switched off because either would stop the player's touch from reaching the screen
// below. endTouchThroughStep enables the panel again, and the next showGuide or placeKeyed makes
// the catcher visible.
void TutorialGuideLayer::letTouchesThrough() {
    panel_->setEnabled(false);
    catcher_->setVisible(false);
}

void TutorialGuideLayer::endTouchThroughStep() {
    panel_->setEnabled(true);
    catcher_->setEnabled(true);
    removeBoth();
    setVisible(false);
    // A step that lets touches through gets no tap in onGuideTouched, so the depth raised by
    // liftOver has to be restored here as well.
    if (lifted_) {
        lifted_ = false;
        setLocalZOrder(liftedFrom_);
    }
}

// Acts only when a touch ends, choosing the branch by the sender's tag. Branches that set stays
// manage visibility themselves; after the others the overlay is hidden at the end.
void TutorialGuideLayer::onGuideTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    playSoundEffect(kClickSound);
    const int tag = node->getTag();
    bool stays = false;
    switch (tag) {
    case 0:
        if (auto* copy = cardPanel_->getChildByName(poolString(78))) copy->removeFromParent();
        cardButton_->stopAllActions();
        cardButton_->setVisible(false);
        // The finger stays in the card panel, hidden with the overlay: the next card guide reuses it.
        if (table_ && card_) table_->onTableCardTapped(card_->tableIndex());
        card_ = nullptr;
        break;
    case 1:
        removeBoth();
        if (table_) table_->undoLastMove();
        break;
    case 2:
    case 6: removeBoth(); break;
    case 3:
        removeBoth();
        setVisible(false);
        if (LevelRetryPopup* popup = levelStartPopup(); popup && boosterKind_ >= 3 && boosterKind_ <= 6)
            if (auto* slot = popup->slot(boosterKind_); slot && slot->button())
                slot->button()->sendTouchEvent(engine::ui::Widget::TouchEventType::Ended);
        break;
    case 8: {
        removeBoth();
        setVisible(false);
        // Injected once the player's own touch has ended: a second touch 0 inside its dispatch is lost.
        const engine::Vec2 at = catcher_->getParent()->convertToWorldSpace(catcher_->getPosition());
        // The world point is captured by value, so the tap lands where the catcher stood even if
        // another step has moved it before the delayed call runs.
        runAfterDelay(this, [at] { simulateTapAt(at); }, 0);
        break;
    }
    case 9: removeNamed("nodeContentNew"); break;
    case 10:
        // The stored value separates the two taps: at 2 it becomes 3, the text changes and the
        // overlay stays; the next tap finds 3 and closes it.
        if (getStoredInt("merge_order_guide", 0) == 2) {
            storeInt("merge_order_guide", 3);
            setTextFromIdArg(text_, 468, 2);
            stays = true;
        } else {
            removeNamed("nodeContentNew");
        }
        break;
    case 11:
        // Works like tag 10 with the values 1 and 2. The first tap also swaps the still finger for
        // a looping animation and clears the dark; the second removes the animation and sets the
        // mask back to its usual opacity.
        if (getStoredInt("merge_storage_guide", 0) == 1) {
            storeInt("merge_storage_guide", 2);
            setTextFromIdArg(text_, 401, 2);
            removeNamed("guide");
            auto moving = engine::loadSceneWithTimeline(poolString(80));
            if (moving) {
                moving.root->setPosition(catcher_->getPositionX() + static_cast<float>(layoutShiftX()),
                                         catcher_->getPositionY());
                moving.root->setScale(1.3f);
                moving.timeline->gotoFrameAndPlay(0, 120, true);
                addChild(moving.root.get(), 1, "fingerMove");
            }
            mask_->setOpacity(0);
            stays = true;
        } else {
            removeNamed("nodeContentNew");
            removeNamed("fingerMove");
            mask_->setOpacity(kMaskAlpha);
        }
        break;
    default: {
        // Returning here skips the hiding and the depth restore below, so an unknown tag leaves
        // the overlay as it was.
        if (tag < 4 || tag > 29) return;  // no action of its own
        // The overlay hides before the feature acts: the action may show the feature's next step.
        stays = true;
        const auto it = panelActions().find(tag);
        const bool known = it != panelActions().end() && it->second;
        // Tag 24, for example, gives entry 94 and goes to that panel through actOnPanel. Tag 5
        // gives 0, so its action receives the parent itself.
        if (int entry = panelEntry(tag)) {
            if (!known) ENGINE_LOG_INFO("guide overlay: tag %d: no screen acts on it yet", tag);
            actOnPanel(tag, entry);
        } else if (known) {
            // 5, 7, 12, 13, 14 and 29: the feature's own hook finds its screen in the parent.
            removeBoth();
            setVisible(false);
            if (getParent()) it->second(getParent());
        } else {
            // A tag whose feature is not built: the guide still ends, so the dark never stays.
            ENGINE_LOG_INFO("guide overlay: tag %d: no screen acts on it yet", tag);
            removeBoth();
            setVisible(false);
        }
        break;
    }
    }
    if (!stays) setVisible(false);
    // Tests visibility and not stays, because an action may already have shown the next step on
    // this layer. That step still needs its lifted depth, so the old one returns only once the
    // overlay is hidden.
    if (!isVisible() && lifted_) {
        lifted_ = false;
        setLocalZOrder(liftedFrom_);
    }
}

}  // namespace game
