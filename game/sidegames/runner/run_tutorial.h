// The run's tap, swipe and hold hints: their stored counters and the hint layer.
#pragma once
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/layer.h"

namespace engine {
class Timeline;
}

namespace game {

class RunTutorial : public engine::Layer {
public:
    enum Kind { kTap = 0, kSwipe = 1, kHold = 2 };

    // ---- stored counters ("run_tap_count", "run_guide_swip", "swip_finish_time", "run_hold_count") ----
    static int tapCount();
    static int holdCount();
    static bool tapsDone();   // more than 2 taps
    static bool swipeDone();
    static bool holdDone();   // more than 2 glides
    static void addTap(int n);
    static void addHold(int n);
    static void finishSwipe();  // done, at the clock second
    // Taps and swipe done, at most 2 glides, the swipe finished more than 1 s ago.
    static bool holdHintDue();
    static int lastKind();  // the kind shown last; -1 before any
    static void setLastKind(int kind);

    static engine::RefPtr<RunTutorial> create(int kind);
    const char* typeName() const override { return "RunTutorial"; }
    int kind() const { return kind_; }
    bool isClosing() const { return closing_; }
    // Marks by the counter; closes once its hint is done.
    void refreshHint();
    engine::Node* mark(int k) const;  // k = 1..3; null for the swipe hint

private:
    bool init(int kind);
    void closeHint();
    int kind_ = 0;
    bool closing_ = false;
    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* marks_[3] = {nullptr, nullptr, nullptr};
};

// Adds a new hint of the kind to parent with z 1 under entry 6186's name (one at a time).
RunTutorial* showRunTutorial(engine::Node* parent, int kind);
// The shown hint on parent refreshes (after a counted tap, swipe or glide).
void refreshRunTutorial(engine::Node* parent);
std::string runTutorialName();

}  // namespace game
