// Ordered hook lists through which features plug into start-up and the scenes, and the scene factories.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

class HomeScene;

// A named, ordered list of callbacks; registrations made before the first process reset are the
// program's own, later ones (tests) are dropped at each reset.
template <class Fn>
class HookList {
public:
    struct Hook {
        int order;
        std::string name;
        Fn fn;
        std::size_t seq;
    };
    bool add(int order, std::string name, Fn fn);
    // Hooks sorted by (order, registration).
    std::vector<Hook> ordered() const;
    std::size_t size() const { return hooks_.size(); }
    void resetToStatic();

private:
    std::vector<Hook> hooks_;
    std::size_t static_ = static_cast<std::size_t>(-1);
};

// ---- start-up (step 8: after the themes are set, before the first scene) ----
// E.g. initScreenMetrics, copying the last-win time into the level-win screen.
bool registerStartupStep(int order, std::string name, std::function<void()> step);
void runStartupSteps();

// ---- the home scene's build, in its order ----
enum HomeBuildStage {
    kHomeBuildRotation = 100,    // initEventRotation
    kHomeBuildWidgets = 200,     // coin counter, lives, chests, quests, buttons
    kHomeBuildGuide = 250,       // the guide overlay at depth 1, before the villa that guides on it
    kHomeBuildMetaGame = 300,    // villa progress, then villa or farm map
    kHomeBuildEventIcons = 400,  // updateEventIcons
    kHomeBuildRightIcons = 500,  // buildRightIcons
    kHomeBuildBottomIcons = 600, // refreshBottomIcons
    kHomeBuildLast = 900,
};
using HomeHook = std::function<void(HomeScene&)>;
bool registerHomeBuildStep(int stage, std::string name, HomeHook step);
// Icons: each hook adds its icon to the column node when its event runs (and returns the icon or null).
using IconHook = std::function<engine::Node*(HomeScene&, engine::Node* column)>;
bool registerEventIcon(int order, std::string name, IconHook hook);
bool registerRightIcon(int order, std::string name, IconHook hook);
bool registerBottomIcon(int order, std::string name, IconHook hook);
// An icon hook's usual end: the made icon joins the column; null when either is missing.
engine::Node* addIconToColumn(engine::Node* column, engine::Node* icon);
// "update_language" in the home scene: features refresh their icons.
bool registerHomeLanguageRefresh(std::string name, HomeHook hook);
// "msg_video_watched" in the home scene: the reward of a request kind.
bool registerVideoReward(int kind, std::string name, HomeHook hook);
// "msg_item_bought" in the home scene.
bool registerHomeItemBought(std::string name, HomeHook hook);

// ---- scene factories that other modules own ----
using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;
using PopupFactory = std::function<engine::RefPtr<engine::Node>()>;
// The level screen for the stored level (level play registers it).
void setLevelSceneFactory(SceneFactory f);
engine::RefPtr<engine::Scene> createLevelScene();
// The coin store popup (the store registers it); "show_coins_store" adds it as "LayerStoreCoins".
void setCoinStoreFactory(PopupFactory f);
engine::RefPtr<engine::Node> createCoinStore();
// Replaces the house ad popup (HouseAdPopup by default); the base scene adds it when houseAdPending is set.
void setHouseAdPopupFactory(PopupFactory f);
engine::RefPtr<engine::Node> createHouseAdPopup();

namespace detail {
HookList<HomeHook>& homeBuildSteps();
HookList<IconHook>& eventIcons();
HookList<IconHook>& rightIcons();
HookList<IconHook>& bottomIcons();
HookList<HomeHook>& languageRefreshes();
HookList<HomeHook>& videoRewards();  // order = request kind
HookList<HomeHook>& itemBoughtHooks();
}  // namespace detail

}  // namespace game
