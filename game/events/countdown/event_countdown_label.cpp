// The shared time-left widget of event panels and popups: a time text and two turning rings.
#include "game/events/countdown/event_countdown_label.h"

#include <algorithm>

#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/formats.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"

namespace game {

// Drives a time text and two turning rings that already lie in a host screen's sub-layout. The
// host calls create(), then setupCountdownLabel once to find the nodes and start the rings, then
// updateCountdownLabel whenever the seconds change. The node pointers are plain and own nothing,
// so the label may be used only while that sub-layout lives.
engine::RefPtr<EventCountdownLabel> EventCountdownLabel::create() {
    return engine::makeRef<EventCountdownLabel>();
}

void EventCountdownLabel::setupCountdownLabel(engine::Node* root, engine::Node* owner, const std::string& layoutFile) {
    root_ = root;
    if (auto tl = engine::loadTimeline(layoutFile); tl && root) {
        // Running the timeline on root is what keeps it alive; timeline_ only borrows it. Playing
        // from 0 to 0 without a loop holds frame 0.
        timeline_ = tl.get();
        root->runAction(tl);
        timeline_->gotoFrameAndPlay(0, 0, false);
    }
    // Joining the owner comes before the check of root, so a label without a sub-layout still has
    // an owner, and later updates do nothing because text_ stays null.
    if (owner) owner->addChild(this, 0, poolString(21));
    if (!root) {
        ENGINE_LOG_ERROR("countdown label without its sub-layout");
        return;
    }
    engine::Node* content = root->getChildByName(poolString(4555));
    engine::Node* rings = content ? content->getChildByName(poolString(4556)) : nullptr;
    fastRing_ = rings ? rings->getChildByName(poolString(4557)) : nullptr;
    slowRing_ = rings ? rings->getChildByName(poolString(4558)) : nullptr;
    text_ = content ? content->getChildByName("Text") : nullptr;
    // One turn in 20 s is 18 degrees a second; the fast ring's two turns in 10 s make 72, four
    // times as quick.
    if (slowRing_) slowRing_->runAction(engine::RepeatForever::create(engine::RotateBy::create(20.0f, 360.0f)));
    if (fastRing_) fastRing_->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 720.0f)));
}

void EventCountdownLabel::updateCountdownLabel(long long seconds) {
    if (text_) setTextFromString(text_, formatDuration(std::max(seconds, 0LL)));
}

}  // namespace game
