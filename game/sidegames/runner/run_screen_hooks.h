// The slots through which the run's scene, layer and monkey reach the screens drawn over a run.
#pragma once
#include <functional>

#include "engine/base/ref.h"

namespace engine {
class Node;
class Scene;
class RenderTexture;
}  // namespace engine

namespace game {

// Filled once by the screens' own links file. An empty slot does nothing; the hint counters then
// read as "every hint done".
struct RunScreenHooks {
    std::function<engine::RefPtr<engine::Node>()> hud;           // added to the run scene, z 1
    std::function<engine::RefPtr<engine::Node>()> background;    // added to the layout's background holder
    std::function<engine::RefPtr<engine::Node>()> revivePopup;   // added as "LayerRunRevive"
    std::function<engine::RefPtr<engine::Node>()> winPopup;      // pushed over the run at the flag
    // A scene holding a grey snapshot of the run and the popup over it.
    std::function<engine::RefPtr<engine::Scene>(engine::RenderTexture* snapshot, engine::Node* popup)> pauseScene;

    // The bananas picked up in this run.
    std::function<int()> runBananas;
    std::function<void(int)> setRunBananas;

    // Hints: a new hint layer of kind 0 tap, 1 swipe, 2 hold on parent; refresh the one shown.
    std::function<void(engine::Node* parent, int kind)> showTutorial;
    std::function<void(engine::Node* parent)> refreshTutorial;
    std::function<int()> tapCount;
    std::function<void(int)> addTaps;
    std::function<bool()> swipeDone;
    std::function<void()> finishSwipe;
    std::function<int()> holdCount;
    std::function<void(int)> addHolds;
    std::function<bool()> holdHintDue;
    std::function<int()> lastHintKind;
};

RunScreenHooks& runScreenHooks();

// Calls through the slots with their empty-slot answers.
namespace runhooks {
int runBananas();
void setRunBananas(int n);
int tapCount();            // 3 (done) when unset
bool swipeDone();          // true when unset
int holdCount();           // 3 (done) when unset
bool holdHintDue();        // false when unset
int lastHintKind();        // -1 when unset
void addTaps(int n);
void addHolds(int n);
void finishSwipe();
void showTutorial(engine::Node* parent, int kind);
void refreshTutorial(engine::Node* parent);
}  // namespace runhooks

}  // namespace game
