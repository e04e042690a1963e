// Hook lists and scene factories.
#include "game/app/app_hooks.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/nodes/scene.h"

namespace game {

// Collects callbacks and factories that features register, so start-up and the scenes can call
// them without naming those features. The register functions append to one HookList per purpose.
// The start-up list is run here by runStartupSteps, while the other lists are handed out by
// reference through the detail accessors. The create functions call whichever factory was set
// last. A process reset hook ties it together: the first reset records the lists' lengths and the
// factories as the baseline, and later resets go back to it.
template <class Fn>
bool HookList<Fn>::add(int order, std::string name, Fn fn) {
    // An empty function is refused here, so code that runs a list can call fn without testing it.
    if (!fn) return false;
    // seq takes the size before the push, so it is the hook's registration index, starting at 0.
    hooks_.push_back({order, std::move(name), std::move(fn), hooks_.size()});
    return true;
}

template <class Fn>
std::vector<typename HookList<Fn>::Hook> HookList<Fn>::ordered() const {
    // Sorting a copy keeps hooks_ in registration order, which resetToStatic depends on when it
    // cuts the tail.
    auto v = hooks_;
    std::stable_sort(v.begin(), v.end(), [](const Hook& a, const Hook& b) {
        // Orders 200, 100, 200 registered in that sequence have seq 0, 1, 2 and come out as seq 1,
        // 0, 2.
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    return v;
}

template <class Fn>
void HookList<Fn>::resetToStatic() {
    // The value -1 means no baseline yet. If the first reset finds 5 hooks, a list that later
    // grows to 7 is cut back to 5; a list that was empty then is emptied again.
    if (static_ == static_cast<std::size_t>(-1)) static_ = hooks_.size();
    else if (hooks_.size() > static_) hooks_.resize(static_);
}

// The member templates are defined in this source file, so each Fn type used elsewhere needs an
// explicit instantiation here or it will not link.
template class HookList<std::function<void()>>;
template class HookList<HomeHook>;
template class HookList<IconHook>;

namespace {
HookList<std::function<void()>>& startupSteps() {
    // A function-local static is built on first call, so registrations made during static
    // initialisation find a constructed list.
    static HookList<std::function<void()>> h;
    return h;
}
SceneFactory gLevelScene;
PopupFactory gCoinStore;
PopupFactory gHouseAd;
SceneFactory gStaticLevelScene;
PopupFactory gStaticCoinStore;
PopupFactory gStaticHouseAd;
bool gFactoriesPinned = false;

// The comma expression registers the reset hook during static initialisation; the constant exists
// just to trigger that.
const bool kResetRegistered = (engine::addResetHook("app hooks", [] {
    startupSteps().resetToStatic();
    detail::homeBuildSteps().resetToStatic();
    detail::eventIcons().resetToStatic();
    detail::rightIcons().resetToStatic();
    detail::bottomIcons().resetToStatic();
    detail::languageRefreshes().resetToStatic();
    detail::videoRewards().resetToStatic();
    detail::itemBoughtHooks().resetToStatic();
    // Pinning happens once. On that first reset the restore below copies back the same values.
    if (!gFactoriesPinned) {
        gStaticLevelScene = gLevelScene;
        gStaticCoinStore = gCoinStore;
        gStaticHouseAd = gHouseAd;
        gFactoriesPinned = true;
    }
    // A factory set after pinning is replaced here, and becomes empty again if none was set
    // before.
    gLevelScene = gStaticLevelScene;
    gCoinStore = gStaticCoinStore;
    gHouseAd = gStaticHouseAd;
}), true);
}  // namespace

namespace detail {
#define GAME_HOOK_LIST(fn, type) \
    HookList<type>& fn() {       \
        static HookList<type> h; \
        return h;                \
    }
GAME_HOOK_LIST(homeBuildSteps, HomeHook)
GAME_HOOK_LIST(eventIcons, IconHook)
GAME_HOOK_LIST(rightIcons, IconHook)
GAME_HOOK_LIST(bottomIcons, IconHook)
GAME_HOOK_LIST(languageRefreshes, HomeHook)
GAME_HOOK_LIST(videoRewards, HomeHook)
GAME_HOOK_LIST(itemBoughtHooks, HomeHook)
#undef GAME_HOOK_LIST
}  // namespace detail

bool registerStartupStep(int order, std::string name, std::function<void()> step) {
    return startupSteps().add(order, std::move(name), std::move(step));
}

void runStartupSteps() {
    // The loop walks a sorted copy, so a step registered by a running step is not called in this
    // pass.
    for (auto& h : startupSteps().ordered()) h.fn();
}

bool registerHomeBuildStep(int stage, std::string name, HomeHook step) {
    return detail::homeBuildSteps().add(stage, std::move(name), std::move(step));
}
bool registerEventIcon(int order, std::string name, IconHook hook) {
    return detail::eventIcons().add(order, std::move(name), std::move(hook));
}
bool registerRightIcon(int order, std::string name, IconHook hook) {
    return detail::rightIcons().add(order, std::move(name), std::move(hook));
}
engine::Node* addIconToColumn(engine::Node* column, engine::Node* icon) {
    if (!column || !icon) return nullptr;
    column->addChild(icon);
    return icon;
}

bool registerBottomIcon(int order, std::string name, IconHook hook) {
    return detail::bottomIcons().add(order, std::move(name), std::move(hook));
}
bool registerHomeLanguageRefresh(std::string name, HomeHook hook) {
    // With order fixed at 0, these hooks come back in registration order.
    return detail::languageRefreshes().add(0, std::move(name), std::move(hook));
}
bool registerVideoReward(int kind, std::string name, HomeHook hook) {
    // The request kind is stored in the order field. Nothing rejects duplicates, so several hooks
    // may share one kind.
    return detail::videoRewards().add(kind, std::move(name), std::move(hook));
}
bool registerHomeItemBought(std::string name, HomeHook hook) {
    return detail::itemBoughtHooks().add(0, std::move(name), std::move(hook));
}

void setLevelSceneFactory(SceneFactory f) { gLevelScene = std::move(f); }
// Yields null while no factory is set, so callers must check the result.
engine::RefPtr<engine::Scene> createLevelScene() { return gLevelScene ? gLevelScene() : nullptr; }
void setCoinStoreFactory(PopupFactory f) { gCoinStore = std::move(f); }
engine::RefPtr<engine::Node> createCoinStore() { return gCoinStore ? gCoinStore() : nullptr; }
void setHouseAdPopupFactory(PopupFactory f) { gHouseAd = std::move(f); }
engine::RefPtr<engine::Node> createHouseAdPopup() { return gHouseAd ? gHouseAd() : nullptr; }

}  // namespace game
