// The adventure pass screen's gain animation: task bars, completed tasks' points and the level bar.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/adventurepass/adventure_pass_layer.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/curve_points.h"

namespace game {
namespace {

// Plays the progress won since the pass screen last showed it. prepareGains() works out each
// task's gain, startGains() fills the bars, and a task that reaches its target is paid in
// completeTask(), which sends a particle to the level number. When it lands, the points gathered
// in earned_ go through addLevelPoints() and levelFollowUp(), which call each other one level at a
// time until no excess is left. The steps are chained by delays, so marks_, earned_, pending_ and
// runningTotal_ carry the state between them.
constexpr const char* kPointsParticle = "device/praise/two/conc_difficult.plist";

engine::Vec2 worldOf(engine::Node* n) {
    // A node's position is relative to its parent, so the parent does the conversion; without one
    // the result is the origin.
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

std::string progressText(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }

}  // namespace

void AdventurePassLayer::prepareGains() {
    for (int s = 0; s < 3; ++s) {
        const int stored = adventurePassSlot(kPassSlotProgress + s);
        const int shown = adventurePassSlot(kPassSlotShownProgress + s);
        int gain = stored - shown;
        // Nothing new, yet the shown progress already stands at the target: a gain of 1 makes the
        // animation run, and the clamp in animateTaskGain() then completes the task so that it is
        // paid.
        if (gain == 0) gain = shown >= adventurePassTaskTarget(s) ? 1 : 0;
        gains_[static_cast<std::size_t>(s)] = gain;
        // With pending_ set the row shows the old progress, from which the bar will climb.
        showTaskSlot(s);
    }
}

void AdventurePassLayer::startGains() {
    if (pending_) {
        for (int s = 0; s < 3; ++s) {
            const int gain = gains_[static_cast<std::size_t>(s)];
            if (gain != 0) runAfterDelay(this, [this, s] { animateTaskGain(s); }, 0.1f);
            if (gain > 0 && adventurePassSlot(kPassSlotProgress + s) >= adventurePassTaskTarget(s))
                playSoundEffect("glassIsLan_eas_program");
        }
    }
    // Outside the pending_ test: the guide is offered even when there are no gains to play.
    if (auto* guide = TutorialGuideLayer::shared()) guide->showAdventurePassGuideStep1(tasks_[0].panel);
}

void AdventurePassLayer::animateTaskGain(int s) {
    const int g = gains_[static_cast<std::size_t>(s)];
    if (g < 1) return;
    const int target = adventurePassTaskTarget(s);
    // Added in 64 bits so that a large gain cannot overflow before the clamp. Shown 3, gain 4 and
    // target 5 give 7, cut to 5.
    const std::int64_t sum = std::int64_t{g} + adventurePassSlot(kPassSlotShownProgress + s);
    int value = static_cast<int>(std::min<std::int64_t>(sum, target));
    marks_[static_cast<std::size_t>(s)] = false;
    if (value >= target) {
        // The mark tells completeTask() that this bar run ends a task; it is also called for bars
        // that stop short.
        marks_[static_cast<std::size_t>(s)] = true;
        // Points of several tasks add up here until the first particle lands.
        earned_ += adventurePassTaskPoints(s);
        value = target;
    }
    const TaskRow& t = taskRow(s);
    setLabelText(t.progress, progressText(value, target));
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(target);
    // Without a bar there is no action to wait for, but the task must still be completed and paid.
    if (!t.bar) {
        completeTask(s);
        return;
    }
    t.bar->runAction(engine::Sequence::create(engine::ProgressTo::create(0.6f, percent), engine::CallFunc::create([this, s] {
        completeTask(s);
    })));
}

void AdventurePassLayer::completeTask(int s) {
    if (!marks_[static_cast<std::size_t>(s)]) return;
    // Cleared before paying, so a second call for the same run does nothing.
    marks_[static_cast<std::size_t>(s)] = false;
    const TaskRow& t = taskRow(s);
    if (t.timeline) t.timeline->gotoFrameAndPlay(0, 66, false);
    // The points and the new task are stored together; the row shows the new task a moment later.
    completeAdventurePassTask(s);
    // Once pending_ is false, showTaskSlot() reads the stored progress instead of the shown one,
    // which is what the new task needs.
    runAfterDelay(this, [this, s] {
        pending_ = false;
        showTaskSlot(s);
    }, 0.4167f + 0.5167f);

    engine::Vec2 start = worldOf(t.points);
    start.x -= 38;
    start.y += 5;
    const engine::Vec2 end = worldOf(levelNumber_);
    const engine::Vec2 c1 = randomCurveControlPoint(start, end);
    const engine::Vec2 c2 = randomCurveControlPoint(start, end);
    auto particle = engine::ParticleSystem::create(kPointsParticle);
    if (!particle) {
        // With no particle there is no landing to trigger the flush, so the points are added at
        // once.
        flushEarnedPoints();
        return;
    }
    particle->setAnchorPoint({0.5f, 0.5f});
    particle->setPosition(start);
    addChild(particle.get());
    // The flight has a constant speed of 650 units per second: a distance of 1300 takes 2 seconds.
    const float flight = pointDistance(start, end) / 650.0f;
    particle->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(0.4167f), engine::Show::create(), engine::DelayTime::create(0.2f),
        engine::CallFunc::create([] { playSoundEffect("glassIsLan_kna_look"); }), engine::BezierTo::create(flight, c1, c2, end),
        engine::DelayTime::create(0.1667f), engine::Hide::create(), engine::CallFunc::create([this] { flushEarnedPoints(); }),
        engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

void AdventurePassLayer::flushEarnedPoints() {
    if (earned_ == 0) return;
    const int points = earned_;
    // Emptied before the points are passed on. If two tasks finish together, the first landing
    // takes both sums and the second finds 0 and returns.
    earned_ = 0;
    addLevelPoints(points);
}

void AdventurePassLayer::addLevelPoints(int points) {
    copyRecord();
    // This ends the chain: levelFollowUp() calls with an excess of 0 after the last level, and a
    // finished cycle 1 takes no more points.
    if (points < 1 || (cycle_ == 1 && complete_)) {
        runAfterDelay(this, [this] { levelClosing(); }, 0.6667f);
        return;
    }
    // Read before the step, so it is the amount shown before these points were added.
    const int shown = adventurePassSlot(kPassSlotShownPoints);
    const PassLevelStep step = stepAdventurePassLevel(points);
    runningTotal_ += std::min(points + shown, step.threshold);
    // Repeated after the step so that level_, cycle_ and complete_ are current for the branches
    // below.
    copyRecord();
    if (complete_ && cycle_ == 1) runningTotal_ = adventurePassSlot(kPassSlotPoints);
    if (!complete_ || cycle_ == 2) {
        setLabelText(levelNumber_, std::to_string(level_ + 1));
        setLabelText(levelPoints_, progressText(step.barTarget, step.threshold));
        if (levelBar_) {
            // A bar run still going from an earlier call would compete with the new one.
            levelBar_->stopAllActions();
            const float to = static_cast<float>(step.barTarget) * 100.0f / static_cast<float>(step.threshold);
            engine::ActionList legs{engine::ProgressTo::create(0.6f, to)};
            // Points left over mean another level follows: the bar drops to empty so that the next
            // run starts from 0.
            if (step.excess > 0) legs.push_back(engine::ProgressTo::create(0.01f, 0));
            levelBar_->runAction(engine::Sequence::createList(std::move(legs)));
        }
    } else {
        setTextFromString(levelPoints_, localizedFromCatalog(kPassCatalog, 48));
        setBarPercent(levelBar_, 100);
        setLabelText(levelNumber_, std::to_string(level_));
    }
    // 0.65 seconds outlasts both legs of the bar, 0.6 and 0.01, so the next level starts after the
    // bar has settled.
    runAfterDelay(this, [this, step] { levelFollowUp(step.excess, step.levelled, step.barTarget); }, 0.65f);
}

void AdventurePassLayer::levelFollowUp(int excess, bool levelled, int barTarget) {
    addLevelPoints(excess);
    // With an excess, the call above has already continued the chain, and the last link does the
    // refresh.
    if (excess != 0) return;
    if (runningTotal_ < adventurePassSlot(kPassSlotPoints) && (cycle_ == 1 || runningTotal_ <= 999)) return;
    // A level filled exactly leaves 0 points for the next one; otherwise the bar's end value is
    // stored.
    setAdventurePassSlot(kPassSlotPoints, levelled ? 0 : barTarget);
    view_ = 0;
    refreshPassScreen();
    refreshPassTabs();
}

void AdventurePassLayer::levelClosing() {
    // earned_ was emptied by the flush, so a value here comes from a task finished since then.
    // With cycle 1 complete it is cleared without going to a level, and the screen turns to the
    // rewards.
    if (earned_ >= 1 && complete_ && cycle_ == 1) {
        playSoundEffect("glassIsLan_sin_pleasure");
        earned_ = 0;
        view_ = 0;
        refreshPassScreen();
        refreshPassTabs();
    }
}

}  // namespace game
