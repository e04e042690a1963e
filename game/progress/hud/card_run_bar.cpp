// The card-run bar widget: slot pictures, the bar's width, the reward flight and the next cycle.
#include "game/progress/hud/card_run_bar.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/image_view.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/level/card_table.h"
#include "game/level/level_links.h"
#include "game/progress/items/coin_counter.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/reward_flight.h"

namespace game {

namespace {
// Shows a run of played cards as a row of slots and pays a reward when the row is full. The state
// lives in run_, and the card_run functions change it; this widget draws the result, either at
// once through refreshCardRunBar or animated through fillSlot. A full row goes from advanceCardRun
// to payReward, which pays immediately and starts the next cycle after a delay. attach has to
// succeed first, since it finds the nodes and measures the bar.
constexpr int kPanelEntry = 3;
constexpr int kSlotEntry = 18;
constexpr int kSlotPictureEntry = 58;
constexpr int kSlotGlowEntry = 225;
constexpr int kRewardHolderEntry = 226;
constexpr int kRewardPictureEntry = 227;
constexpr int kBarEntry = 222;
constexpr int kPassTaskType = 6;
constexpr float kRootScale = 1.1f;
constexpr float kRewardDropHeight = 100.0f;

constexpr const char* kSceneFiles[] = {
    "homework/gene_coffee.csb",    "transitive/flus_february.csb", "yip/trav_bright.csb",
    "neighbour/ole_pennypence.csb", "everyone/ole_busstation.csb",  "finalization/nest_reflection.csb",
    "boss/nest_dare.csb",
};

CardRunBar* gBar = nullptr;

std::string typePicture(int type) { return "note/good/type" + std::to_string(type) + ".png"; }
}  // namespace

// Themes 1 to 6 have their own scene; any other value falls back to entry 0, so the index stays
// inside the table.
const char* cardRunSceneFile(int uiTheme) { return kSceneFiles[uiTheme >= 1 && uiTheme <= 6 ? uiTheme : 0]; }

CardRunBar::~CardRunBar() {
    // Clears the pointer only if it is still this bar's, so destroying an old bar does not drop a
    // newer one that has become current.
    if (gBar == this) gBar = nullptr;
}

CardRunBar* currentCardRunBar() { return gBar; }

bool CardRunBar::attach(engine::Node* root, engine::Node* holder, const card_run::RunRecord* shown) {
    if (!root || !holder) return false;
    root_ = root;
    holder_ = holder;
    root_->setScale(kRootScale);
    if ((timeline_ = engine::loadTimeline(cardRunSceneFile(GameConfigStore::ui_theme)))) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    holder->addChild(this);
    engine::Node* panel = engine::findChild(root_.get(), poolString(kPanelEntry));
    if (!panel) return false;
    bar_ = engine::findChild(panel, poolString(kBarEntry));
    // Measured before the first refresh, which shortens the bar. Later widths are worked out from
    // this one, so repeated refreshes do not add up.
    if (bar_) fullWidth_ = bar_->getContentSize().width;
    const std::string slotName = poolString(kSlotEntry);
    for (int i = 0; i < card_run::kMaxSlots; ++i) {
        slots_[i] = engine::findChild(panel, slotName + std::to_string(i + 1));
        if (!slots_[i]) continue;
        pictures_[i] = engine::findChild(slots_[i], poolString(kSlotPictureEntry));
        glows_[i] = engine::findChild(slots_[i], poolString(kSlotGlowEntry));
    }
    // Distance between neighbouring slots, positive when slot 1 lies to the right of slot 2.
    // Without both slots step_ keeps its earlier value.
    if (slots_[0] && slots_[1]) step_ = static_cast<int>(slots_[0]->getPositionX() - slots_[1]->getPositionX());
    if (engine::Node* holderNode = engine::findChild(panel, poolString(kRewardHolderEntry)))
        reward_ = engine::findChild(holderNode, poolString(kRewardPictureEntry));
    // A record passed in is copied and continues that run; with none, a new run starts.
    run_ = card_run::RunRecord{};
    if (shown) run_ = *shown;
    else card_run::resetRun(run_);
    refreshCardRunBar();
    return true;
}

void CardRunBar::makeCurrent() { gBar = this; }

void CardRunBar::resetCardRun() {
    // Cancels the next cycle that payReward may have scheduled, which would otherwise move the
    // freshly reset run on.
    stopActionByTag(1);
    card_run::resetRun(run_);
    refreshCardRunBar();
}

// Animated counterpart of the refresh for a single slot: the picture grows from nothing while the
// glow fades in. run_.types[i] must already be set, as advanceRun has done when it names a slot.
void CardRunBar::fillSlot(int i) {
    if (pictures_[i]) {
        setNodePicture(pictures_[i], typePicture(run_.types[i]));
        pictures_[i]->setVisible(true);
        pictures_[i]->setScale(0);
        pictures_[i]->runAction(engine::ScaleTo::create(kSlotFill, 1.0f));
    }
    if (glows_[i]) {
        glows_[i]->setVisible(true);
        glows_[i]->setOpacity(0);
        glows_[i]->runAction(engine::FadeTo::create(kSlotFill, 255));
    }
}

void CardRunBar::advanceCardRun(int suitKind) {
    // A hidden bar does not count cards.
    if (!root_ || !root_->isVisible()) return;
    const card_run::Advance a = card_run::advanceRun(run_, suitKind);
    // A negative slot means that this card filled none.
    if (a.slot >= 0) fillSlot(a.slot);
    if (!a.full) return;
    payReward();
    if (const auto& pass = levelLinks().countAdventurePassTask) pass(kPassTaskType, 1);
}

void CardRunBar::undoCardRunStep() {
    card_run::undoRunStep(run_);
    refreshCardRunBar();
}

void CardRunBar::breakCardRun() {
    card_run::breakRun(run_);
    refreshCardRunBar();
}

engine::Vec2 CardRunBar::barWorldPosition() const {
    return root_ && root_->getParent() ? root_->getParent()->convertToWorldSpace(root_->getPosition())
                                       : engine::Vec2{0, 0};
}

void CardRunBar::payReward() {
    const int mult = card_run::multiplier(run_);
    // Worked out now from the finished run, because nextCycle changes run_ later.
    const int amount = card_run::rewardAmount(run_.reward, mult);
    const engine::Vec2 from = barWorldPosition();
    switch (run_.reward) {
    case card_run::kCoinsReward:
        if (holder_) showCoinsFlyEffect(holder_, from, CoinCounter::endPos, amount);
        break;
    case card_run::kExtraCardsReward:
        if (table_) table_->addWildCardToStock(amount, false, from);
        break;
    default:
        if (table_) table_->addWildCardToStock(amount, true, from);
        break;
    }
    if (reward_) reward_->setVisible(false);
    // The payment is already made; this delay just keeps the full row on view. Then the new cycle
    // is drawn and its reward picture drops into place from 100 above.
    auto next = engine::Sequence::create(engine::DelayTime::create(kNextCycleDelay), engine::CallFunc::create([this] {
        card_run::nextCycle(run_);
        refreshCardRunBar();
        if (!reward_) return;
        reward_->setPosition({0, kRewardDropHeight});
        reward_->setVisible(true);
        reward_->runAction(engine::MoveTo::create(kSlotFill, {0, 0}));
    }));
    // The tag by which resetCardRun finds and stops this sequence.
    next->setTag(1);
    runAction(next);
}

void CardRunBar::refreshCardRunBar() {
    if (bar_) {
        engine::Size size = bar_->getContentSize();
        // Takes one step off the full width for each slot that is not in use: at 300 wide with
        // steps of 50, two unused slots leave 200.
        size.width = fullWidth_ - static_cast<float>(step_ * (card_run::kMaxSlots - run_.slots));
        bar_->setContentSize(size);
    }
    for (int i = 0; i < card_run::kMaxSlots; ++i) {
        if (slots_[i]) slots_[i]->setVisible(i < run_.slots);
        // Type 0 marks an empty slot.
        const bool filled = run_.types[i] != 0;
        if (pictures_[i]) {
            pictures_[i]->setVisible(filled);
            if (filled) setNodePicture(pictures_[i], typePicture(run_.types[i]));
        }
        if (glows_[i]) glows_[i]->setVisible(filled);
    }
    // Picture numbers start at 1, so reward 0 uses "reward1.png".
    if (reward_) setNodePicture(reward_, "note/good/reward" + std::to_string(run_.reward + 1) + ".png");
}

void CardRunBar::showCardRunBar() {
    refreshCardRunBar();
    if (timeline_) timeline_->gotoFrameAndPause(0);
}

void CardRunBar::hideCardRunBar() {
    if (timeline_) timeline_->gotoFrameAndPause(0);
}

engine::RefPtr<CardRunBar> attachCardRunBar(engine::Node* root, engine::Node* holder,
                                            const card_run::RunRecord* shown) {
    auto bar = engine::makeRef<CardRunBar>();
    // On failure the caller gets null. On success the holder has the bar as its child as well.
    if (!bar->attach(root, holder, shown)) return nullptr;
    return bar;
}

}  // namespace game
