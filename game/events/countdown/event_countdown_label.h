// The shared time-left widget of event panels and popups: a time text and two turning rings.
#pragma once
#include <string>

#include "engine/nodes/node.h"

namespace engine {
class Timeline;
}

namespace game {

class EventCountdownLabel : public engine::Node {
public:
    static engine::RefPtr<EventCountdownLabel> create();
    // root: the countdown sub-layout inside owner's layout; the label joins owner.
    void setupCountdownLabel(engine::Node* root, engine::Node* owner, const std::string& layoutFile);
    // A negative count (a closed window) shows zero time rather than a minus sign.
    void updateCountdownLabel(long long seconds);

    engine::Node* timeText() const { return text_; }
    engine::Node* slowRing() const { return slowRing_; }
    engine::Node* fastRing() const { return fastRing_; }
    engine::Timeline* timeline() const { return timeline_; }

private:
    engine::Node* text_ = nullptr;
    engine::Node* slowRing_ = nullptr;
    engine::Node* fastRing_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* root_ = nullptr;
};

}  // namespace game
