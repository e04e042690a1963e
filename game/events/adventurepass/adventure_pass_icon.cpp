// The adventure pass icon of the home scene.
#include "game/events/adventurepass/adventure_pass_icon.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/events/adventurepass/adventure_pass_layer.h"
#include "game/progress/quests/quest_state.h"

namespace game {
namespace {

// Builds the home scene's pass icon and plays the gains it has just applied to the record. build()
// fills one row per task and starts a delayed bar run for each gain; animating_ counts these runs,
// and rowStep() counts them down. The last one to finish plays the completed rows, folds the panel
// and leads to openPassByItself(), which opens the pass screen if the record asks for it. The rows
// start from the shown progress, so build() must read that slot before anything brings it up to
// date.
engine::Timeline* timelineOn(engine::Node* node, int entry) {
    if (!node) return nullptr;
    if (engine::Timeline* t = engine::timelineOf(node)) return t;
    auto t = engine::loadTimeline(poolString(entry));
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPause(0);
    return t.get();
}

std::string progressText(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }

}  // namespace

engine::RefPtr<AdventurePassIcon> AdventurePassIcon::create() {
    engine::RefPtr<AdventurePassIcon> icon(new AdventurePassIcon());
    EventIconSpec spec;
    spec.layout = poolString(kPassIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(adventurePassTimeLeft()); };
    spec.window = kAdventurePassWindow;
    spec.loop = false;
    spec.screenName = poolString(kPassScreenName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<AdventurePassLayer>(); };
    // initIcon() comes first because build() works on the scene root, button and timeline. If
    // either fails, the caller gets null.
    if (!icon->initIcon(std::move(spec)) || !icon->build()) return nullptr;
    return icon;
}

bool AdventurePassIcon::build() {
    if (engine::Node* root = sceneRoot()) root->setScale(1.2f);
    // The gains go into the record now and are gone from the pending list: a rebuild finds none.
    gains_ = applyAdventurePassGains();
    int k = 0;
    for (int s = 0; s < 3; ++s) {
        completed_[static_cast<std::size_t>(s)] = false;
        if (gains_[static_cast<std::size_t>(s)] == 0) continue;
        ++k;
        // Tested against the stored progress, which already includes the gains applied above.
        completed_[static_cast<std::size_t>(s)] = adventurePassSlot(kPassSlotProgress + s) >= adventurePassTaskTarget(s);
    }
    panel_ = button() ? poolDescendant(button(), 267) : nullptr;
    if (k > 0) {
        // Height for the rows shown: 87 for one, 133.5 for two, 180 for three.
        if (panel_) panel_->setContentSize({189, 87.0f + static_cast<float>(k - 1) * 46.5f});
        runAfterDelay(this, [this] {
            if (timeline()) timeline()->gotoFrameAndPlay(0, 15, false);
            playSoundEffect("glassIsLan_spr_mummy");
        }, 0.5f);
    } else if (timeline()) {
        // Frame 95 is also where rowStep() ends its closing run, so an icon without gains looks
        // like one whose panel has folded.
        timeline()->gotoFrameAndPause(95);
    }
    int shown = 0;
    for (int j = 0; j < 3; ++j) {
        Row& row = rows_[static_cast<std::size_t>(j)];
        row.node = panel_ ? panel_->findDescendantByName(poolStringWith(834, j + 1)) : nullptr;
        if (!row.node) continue;
        row.timeline = timelineOn(row.node, kPassIconTaskTimeline);
        engine::Node* holder = poolDescendant(row.node, 279);
        if (holder) {
            setNodePicture(poolDescendant(holder, 837), taskTypePicture(adventurePassTaskType(j)));
            row.bar = poolDescendant(holder, 229);
            row.progress = poolDescendant(holder, 12);
        }
        const int target = adventurePassTaskTarget(j);
        // The progress before the gain; animateIconTaskGain() runs the bar up from here.
        const int was = adventurePassSlot(kPassSlotShownProgress + j);
        setBarPercent(row.bar, static_cast<float>(was) * 100.0f / static_cast<float>(target));
        setLabelText(row.progress, progressText(was, target));
        row.node->setVisible(false);
        if (gains_[static_cast<std::size_t>(j)] == 0) continue;
        row.node->setVisible(true);
        // Rows with a gain are stacked without gaps, at 52, 99 and 146. If just the third task
        // gained, its row stands at 52.
        row.node->setPositionY(52.0f + 47.0f * static_cast<float>(shown++));
        // Counted before any run starts, so the first one to finish cannot be taken for the last.
        ++animating_;
        runAfterDelay(sceneRoot(), [this, j] { animateIconTaskGain(j); }, 0.8f);
    }
    return true;
}

void AdventurePassIcon::onRefresh(std::int64_t) {
    const int n = countClaimableRewards();
    showBadge(n > 0, n);
}

void AdventurePassIcon::animateIconTaskGain(int j) {
    const int g = gains_[static_cast<std::size_t>(j)];
    if (g <= 0) return;
    const int target = adventurePassTaskTarget(j);
    // Shown 7 and gain 4 with a target of 10 give 10, so the bar stops at full.
    const int value = std::min(g + adventurePassSlot(kPassSlotShownProgress + j), target);
    // A second call for the same row finds 0 and returns, which keeps animating_ from being
    // counted down twice.
    gains_[static_cast<std::size_t>(j)] = 0;
    const Row& row = rows_[static_cast<std::size_t>(j)];
    setLabelText(row.progress, progressText(value, target));
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(target);
    if (!row.bar) {
        // A row without a bar must still report in, or animating_ would not reach 0 and the pass
        // would not open.
        rowStep();
        return;
    }
    row.bar->runAction(engine::Sequence::create(engine::ProgressTo::create(0.6f, percent),
                                                engine::CallFunc::create([this] { rowStep(); })));
}

void AdventurePassIcon::rowStep() {
    // Each finished row passes here; all but the last return.
    if (--animating_ > 0) return;
    for (int s = 0; s < 3; ++s) {
        if (!completed_[static_cast<std::size_t>(s)]) continue;
        completed_[static_cast<std::size_t>(s)] = false;
        if (engine::Timeline* t = rows_[static_cast<std::size_t>(s)].timeline) t->gotoFrameAndPlay(5, 25, false);
        playSoundEffect("glassIsLan_woo_personal");
    }
    // Leaves time for the completed rows to play, then folds the panel, and opens the screen a
    // third of a second after that.
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(80, 95, false);
        runAfterDelay(this, [this] { openPassByItself(); }, 0.3333f);
    }, 0.6667f);
}

void AdventurePassIcon::openPassByItself() {
    // The screen lives in the home scene, not in the icon's column.
    HomeScene* home = HomeScene::current();
    // The name check keeps a second pass screen from opening over one that is already there.
    if (!home || home->getChildByName(poolString(kPassScreenName))) return;
    if (!adventurePassShowLayerPending()) return;
    // The quest intro comes first only when it can show; while the pass runs the quest (and so its
    // intro) is off, and waiting for it would hold the queue and Play for good.
    if (shouldShowQuestIntro() && canShowQuest()) {
        // The popup queue takes over. The show-layer flag stays set on this path, so the request
        // to open the pass is kept.
        setOpenAdventurePassFromIcon(false);
        runPopupQueue();
        return;
    }
    // Cleared before opening, so a later run through here does not open the screen again.
    setAdventurePassShowLayerPending(false);
    setHomeTouchEnabled(true);
    openAdventurePassLayer(home);
}

}  // namespace game
