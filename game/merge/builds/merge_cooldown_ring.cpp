// The radial ring a cooling generator on the board shows until it is charged again.
#include "game/merge/builds/merge_cooldown_ring.h"

#include "engine/nodes/progress_timer.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_item.h"

namespace game {

// Shows how far a generator has recharged, by polling the clock once a second. init loads the
// ring's scene and schedules tick, and each tick goes through showWait, which reads the ready time
// from the item again, so the ring stores no time itself. When the wait is over, tick hands
// control to the item's refreshDisplay. With 30 seconds left of 120, the ring stands at 100 - 25 =
// 75 percent.
float mergeCooldownPercent(std::int64_t endTime, std::int64_t now, int duration) {
    if (duration <= 0) return 100;
    return 100.0f - static_cast<float>(endTime - now) / static_cast<float>(duration) * 100.0f;
}

engine::RefPtr<MergeCooldownRing> MergeCooldownRing::create(MergeBoardItem* item) {
    engine::RefPtr<MergeCooldownRing> r(new MergeCooldownRing());
    if (!r->init(item)) return nullptr;
    return r;
}

bool MergeCooldownRing::init(MergeBoardItem* item) {
    item_ = item;
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMergeCooldownRing));
    if (!loaded) return false;
    addChild(loaded.root);
    loaded.timeline->gotoFrameAndPlay(0, 300, true);
    ring_ = engine::findChildAs<engine::ProgressTimer>(loaded.root.get(), "Ring");
    if (ring_) ring_->setScale(0.7f);
    schedule([this](float) { tick(); }, 1.0f, "cooldown_ring");
    // Sets the fill and visibility at once, as the first tick comes only a second later.
    showWait();
    return true;
}

float MergeCooldownRing::percent() const { return ring_ ? ring_->getPercentage() : 0; }

bool MergeCooldownRing::showWait() {
    const MergeGeneratorData* row = item_->generatorRow();
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = item_->generatorState().readyTime;
    // An item with no generator row counts as due, and so does one whose ready time equals now.
    if (row && now < end) {
        setVisible(true);
        if (ring_) ring_->setPercentage(mergeCooldownPercent(end, now, row->cooldown));
        return true;
    }
    setVisible(false);
    return false;
}

void MergeCooldownRing::tick() {
    if (showWait()) return;
    // The item's refresh removes this ring; it lives until the call returns.
    engine::RefPtr<MergeCooldownRing> keep(this);
    item_->refreshDisplay();
}

}  // namespace game
