// HomeScene: build order, observers, icon columns and the popup queue.
#include "game/app/home_scene.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/layer.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/app_hooks.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/player_level.h"
#include "game/app/popup.h"
#include "engine/input/touch_dispatcher.h"
#include "game/app/string_pool.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/widget.h"

namespace game {
namespace {
HomeScene* gCurrent = nullptr;
HomeTouchHandlers gTouch, gStaticTouch;
bool gTouchPinned = false;
int gEntryKind = 0;
const bool kResetRegistered = (engine::addResetHook("home scene", [] {
    gEntryKind = 0;
    // The handlers set before the first reset are the program's own; a test's are undone.
    if (!gTouchPinned) {
        gStaticTouch = gTouch;
        gTouchPinned = true;
    }
    gTouch = gStaticTouch;
}), true);

constexpr float kIconSpacing = 110.0f;
constexpr float kLowestEventRow = 120.0f;  // the bottom bar's row stays free below it
constexpr int kMostEventColumns = 8;
constexpr float kScreenMargin = 4.0f;  // a right icon's box keeps this far inside the screen

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Where a touch can reach a node: its touchable widgets, or its own box when it has none.
engine::Rect touchBox(const engine::Node* node, bool withOwnBox) {
    std::optional<engine::Rect> box;
    if (withOwnBox) box = node->getWorldBoundingBox();
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        for (const auto& c : n->getChildren()) {
            if (auto* w = dynamic_cast<const engine::ui::Widget*>(c.get()); w && w->isTouchEnabled())
                box = box ? unite(*box, w->getWorldBoundingBox()) : w->getWorldBoundingBox();
            walk(c.get());
        }
    };
    walk(node);
    return box ? *box : node->getWorldBoundingBox();
}
}  // namespace

engine::RefPtr<HomeScene> HomeScene::create() {
    engine::RefPtr<HomeScene> s(new HomeScene());
    return s->init() ? s : nullptr;
}

HomeScene* HomeScene::current() { return gCurrent; }
int HomeScene::entryKind() { return gEntryKind; }
void HomeScene::setEntryKind(int kind) { gEntryKind = kind; }

HomeScene::~HomeScene() {
    if (gCurrent == this) gCurrent = nullptr;
}

bool HomeScene::init() {
    if (!BaseGameScene::init()) return false;
    setName("HomeScene");
    gCurrent = this;

    // The layout file of pool entry 61; a plain layer keeps the scene usable when the pack lacks it.
    auto loaded = engine::loadSceneWithTimeline(poolString(61));
    if (loaded) {
        layout_ = loaded.root;
        loaded.timeline->gotoFrameAndPlay(0, true);
    } else {
        layout_ = engine::Layer::create();
    }
    layout_->setName("HomeLayout");
    layout_->setPositionX(static_cast<float>(layoutShiftX()));
    addChild(layout_);

    const float w = static_cast<float>(screenSize);
    eventColumn_ = engine::Node::create();
    eventColumn_->setName("EventIcons");
    eventColumn_->setPosition(70, 560);
    rightColumn_ = engine::Node::create();
    rightColumn_->setName("RightIcons");
    rightColumn_->setPosition(w - 70, 560);
    bottomBar_ = engine::Node::create();
    bottomBar_->setName("BottomIcons");
    bottomBar_->setPosition(w / 2, 60);
    // Icons lie above the layout but under every screen and popup added later: a modal popup or a
    // feature's screen must cover them, and its close button must not reach an icon beneath.
    addChild(eventColumn_, 0);
    addChild(rightColumn_, 0);
    addChild(bottomBar_, 0);

    // Build order: rotation, widgets, meta game, then the icon columns, guide; each feature's step
    // runs at its stage, and each icon column is built when its stage is reached.
    struct Builtin {
        int stage;
        void (HomeScene::*build)();
    };
    const Builtin builtins[] = {{kHomeBuildEventIcons, &HomeScene::updateEventIcons},
                                {kHomeBuildRightIcons, &HomeScene::buildRightIcons},
                                {kHomeBuildBottomIcons, &HomeScene::refreshBottomIcons}};
    std::size_t next = 0;
    for (auto& step : detail::homeBuildSteps().ordered()) {
        while (next < std::size(builtins) && builtins[next].stage <= step.order) (this->*builtins[next++].build)();
        step.fn(*this);
    }
    while (next < std::size(builtins)) (this->*builtins[next++].build)();

    blocker_ = engine::Node::create();
    blocker_->setName("TouchBlocker");
    blocker_->setContentSize({w, 720});
    addChild(blocker_, 10000);
    auto swallow = engine::TouchListener::create();
    swallow->setSwallowTouches(true);
    swallow->setEnabled(false);
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    engine::TouchDispatcher::instance().addListener(swallow, blocker_.get());

    // The background's touches: behind every widget and popup of the scene.
    auto background = engine::TouchListener::create();
    background->onTouchBegan = [](engine::Touch* t) { return gTouch.began && gTouch.began(t->getId(), t->getLocation()); };
    background->onTouchMoved = [](engine::Touch* t) {
        if (gTouch.moved) gTouch.moved(t->getId(), t->getLocation());
    };
    background->onTouchEnded = [](engine::Touch* t) {
        if (gTouch.ended) gTouch.ended(t->getId(), t->getLocation());
    };
    background->onTouchCancelled = background->onTouchEnded;
    engine::TouchDispatcher::instance().addListener(background, layout_.get());

    // Only the newest home scene acts: during a fade the old one still lives, and must not open
    // popups, mark them shown or pay a video a second time.
    observe("show_layer", [this](engine::Ref*) {
        if (gCurrent == this) onShowLayer();
    });
    observe("check_show_layer", [this](engine::Ref*) {
        if (gCurrent == this) runPopupQueue();
    });
    observe("msg_video_watched", [this](engine::Ref*) {
        if (gCurrent == this) onVideoWatched();
    });
    observe("update_language", [this](engine::Ref*) { refreshLanguage(); });
    observe("msg_item_bought", [this](engine::Ref*) {
        if (gCurrent != this) return;
        for (auto& h : detail::itemBoughtHooks().ordered()) h.fn(*this);
    });
    // The queue looks for its first popup once the scene is on screen.
    scheduleOnce([this](float) { runPopupQueue(); }, 0.1f, "first_popup");
    return true;
}

void HomeScene::layoutColumn(engine::Node* column, bool vertical) {
    int i = 0;
    const auto& kids = column->getChildren();
    const int n = static_cast<int>(kids.size());
    for (const auto& icon : kids) {
        if (vertical)
            icon->setPosition(0, -kIconSpacing * static_cast<float>(i));
        else
            icon->setPosition((static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kIconSpacing, 0);
        ++i;
    }
}

void HomeScene::keepIconsClearOf(const engine::Node* widget) {
    if (widget) iconFreeAreas_.push_back(touchBox(widget, true));
}

// Each icon takes the first free slot from the last one taken: a slot where it would meet a
// kept-clear widget or an icon placed before is skipped, so none is covered.
void HomeScene::placeIconsInSlots(engine::Node* column, int slots, const char* what,
                                  const std::function<void(engine::Node*, int)>& place) {
    std::vector<engine::Rect> taken = iconFreeAreas_;
    int slot = 0;
    for (const auto& icon : column->getChildren()) {
        const int first = slot;
        for (; slot < slots; ++slot) {
            place(icon.get(), slot);
            const engine::Rect box = touchBox(icon.get(), false);
            if (std::none_of(taken.begin(), taken.end(), [&](const engine::Rect& r) { return r.intersects(box); })) break;
        }
        if (slot == slots) {
            ENGINE_LOG_WARN("%s: no free slot left for icon %d", what, first);
            slot = first;
            place(icon.get(), slot);
        }
        taken.push_back(touchBox(icon.get(), false));
        ++slot;
    }
}

// Event icons fill slots top to bottom, then the next column to the right.
void HomeScene::layoutEventColumn() {
    const int rows = std::max(1, static_cast<int>((eventColumn_->getPositionY() - kLowestEventRow) / kIconSpacing) + 1);
    placeIconsInSlots(eventColumn_.get(), rows * kMostEventColumns, "event icons", [rows](engine::Node* icon, int slot) {
        icon->setPosition(kIconSpacing * static_cast<float>(slot / rows), -kIconSpacing * static_cast<float>(slot % rows));
    });
}

// Right icons go top to bottom, each moved in from the screen's right edge when its box would cross
// it, so that on a narrow screen none lies off it or under the top bar's settings button.
void HomeScene::layoutRightColumn() {
    auto& director = engine::Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width - kScreenMargin;
    const int rows = std::max(1, static_cast<int>((rightColumn_->getPositionY() - kLowestEventRow) / kIconSpacing) + 1);
    placeIconsInSlots(rightColumn_.get(), rows, "right icons", [right](engine::Node* icon, int slot) {
        icon->setPosition(0, -kIconSpacing * static_cast<float>(slot));
        const float over = touchBox(icon, false).maxX() - right;
        if (over > 0) icon->setPositionX(-over);
    });
}

void HomeScene::updateEventIcons() {
    eventColumn_->removeAllChildren();
    for (auto& h : detail::eventIcons().ordered()) h.fn(*this, eventColumn_.get());
    layoutEventColumn();
}

void HomeScene::buildRightIcons() {
    rightColumn_->removeAllChildren();
    for (auto& h : detail::rightIcons().ordered()) h.fn(*this, rightColumn_.get());
    layoutRightColumn();
}

void HomeScene::refreshBottomIcons() {
    bottomBar_->removeAllChildren();
    for (auto& h : detail::bottomIcons().ordered()) h.fn(*this, bottomBar_.get());
    layoutColumn(bottomBar_.get(), false);
}

std::string HomeScene::runPopupQueue() {
    engine::RefPtr<HomeScene> keep(this);  // a candidate may replace this scene
    PopupQueueContext ctx{this, gEntryKind, shownQueued_};
    std::string opened = runPopupCandidates(ctx);
    if (!opened.empty()) shownQueued_ = true;
    return opened;
}

void HomeScene::onVideoWatched() {
    const int kind = videoRequestKind();
    for (auto& h : detail::videoRewards().ordered())
        if (h.order == kind) h.fn(*this);
}

void HomeScene::onShowLayer() { openPopupLayer(this, storedLayerId()); }

void HomeScene::refreshLanguage() {
    buildRightIcons();
    for (auto& h : detail::languageRefreshes().ordered()) h.fn(*this);
}

void HomeScene::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    for (auto* l : engine::TouchDispatcher::instance().listenersFor(blocker_.get())) l->setEnabled(!on);
}

bool HomeScene::isIdle() const {
    if (!touchEnabled_) return false;
    for (const auto& c : getChildren())
        if (dynamic_cast<const Popup*>(c.get())) return false;
    return true;
}

engine::RefPtr<HomeScene> createHomeScene() { return HomeScene::create(); }

void enterLevelScene(int entryKind) {
    HomeScene::setEntryKind(entryKind);
    if (auto home = createHomeScene()) engine::Director::instance().replaceScene(home);
}

void runFirstScene() {
    auto& director = engine::Director::instance();
    if (playerLevel() == 1) {
        if (auto scene = createLevelScene()) {
            director.runWithScene(scene);
            return;
        }
        ENGINE_LOG_WARN("no level screen registered: starting at home");
    }
    HomeScene::setEntryKind(0);
    if (auto home = createHomeScene()) director.runWithScene(home);
}

bool isHomeSceneIdle() { return HomeScene::current() && HomeScene::current()->isIdle(); }
void setHomeTouchEnabled(bool on) {
    if (auto* h = HomeScene::current()) h->setTouchEnabled(on);
}
void updateEventIcons() {
    if (auto* h = HomeScene::current()) h->updateEventIcons();
}
void buildRightIcons() {
    if (auto* h = HomeScene::current()) h->buildRightIcons();
}
void refreshBottomIcons() {
    if (auto* h = HomeScene::current()) h->refreshBottomIcons();
}
void runPopupQueue() {
    if (auto* h = HomeScene::current()) h->runPopupQueue();
}

void showPlayTemplateLayer() {
    if (auto* h = HomeScene::current()) openPopupLayer(h, kLayerPlayLevel);
}

void setHomeTouchHandlers(HomeTouchHandlers handlers) { gTouch = std::move(handlers); }

}  // namespace game
