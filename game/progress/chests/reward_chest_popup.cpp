// The three reward chest popups: one timed sequence, flights that grant on landing.
#include "game/progress/chests/reward_chest_popup.h"

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {

namespace {
// Plays a reward chest as one fixed timeline: the chest opens, the rewards glow in their slots,
// fly to their targets, and the popup removes itself. The three popup classes differ only in the
// Shape they pass, which names the scene, the slots and the number of sounds. Entries are added
// after init and read when the timed steps run, so they must be in place before the glow. The
// flown_ flag decides who pays: the flights once they have started, or onExit when the popup is
// taken away sooner.
constexpr int kContentEntry = 1956;
constexpr int kMainHolderEntry = 3;
constexpr int kSlotHolderEntry = 384;
constexpr int kSlotEntry = 9;
constexpr int kSparkleEntry = 387;
constexpr float kNoOwnTarget = -1000.0f;
constexpr int kDiceDashDice = 18;
constexpr float kSoundTimes[] = {0.5f, 0.9667f, 1.5833f};

// One coordinate other than 0 is enough, so (0, 560) is a real target and only (0, 0) means unset.
bool isSet(engine::Vec2 p) { return p.x != 0 || p.y != 0; }
// Either coordinate at -1,000 makes the target unset. (0, 0) counts as a given point here, unlike
// in isSet.
bool hasOwn(engine::Vec2 p) { return p.x != kNoOwnTarget && p.y != kNoOwnTarget; }

// Turns a time counted from the start into a delay after the previous step, and moves the clock
// on. After the opening at 2.0833 s, the glow at 2.35 s waits 0.2667 s. Times must not decrease
// from call to call.
engine::RefPtr<engine::FiniteTimeAction> at(float& clock, float time, std::function<void()> fn) {
    auto delay = engine::DelayTime::create(time - clock);
    clock = time;
    return engine::Sequence::create(delay, engine::CallFunc::create(std::move(fn)));
}
}  // namespace

// A popup target beats every other rule. Otherwise a single item goes by its kind, a three-item
// entry to its own target if it has one, and the rest to the coin counter. At a design width of
// 1280 the dice end at (1155, 120) and the dice money at (850, 660); at 1480 the money moves to x
// = 950, keeping its distance from the centre.
engine::Vec2 rewardChestFlightEnd(int member, int kind, engine::Vec2 popupTarget, engine::Vec2 ownTarget,
                                  engine::Vec2 coinCounterPoint, int designWidth) {
    if (isSet(popupTarget)) return popupTarget;
    if (member == 1) {
        if (kind == kDiceDashDice) return {static_cast<float>(designWidth - 125), 120};
        if (kind == kItemDiceDashMoney) return {static_cast<float>((designWidth - 1280) / 2 + 850), 660};
        return {50, 560};
    }
    if (member == 3 && hasOwn(ownTarget)) return ownTarget;
    return coinCounterPoint;
}

// Fails when the popup scene, the content node or the chest node is missing; a missing chest
// timeline only leaves the chest unanimated.
bool RewardChestPopup::initChest() {
    count_ = 0;
    PopupFrame frame;
    frame.openTo = 30;
    frame.closeSound.clear();
    if (!Popup::init(poolString(shape_.sceneEntry), frame)) return false;
    engine::Node* main = reward_frame::child(root(), kMainHolderEntry);
    content_ = main ? reward_frame::child(main, kContentEntry) : nullptr;
    chest_ = content_ ? reward_frame::child(content_.get(), shape_.chestEntry) : nullptr;
    if (!content_ || !chest_) return false;
    chestTimeline_ = engine::loadTimeline(poolString(shape_.chestTimelineEntry));
    if (chestTimeline_) {
        chest_->runAction(chestTimeline_);
        chestTimeline_->gotoFrameAndPlay(0, 105, false);
    }

    // The sound node removes itself after its last sound.
    auto sounds = engine::Node::create();
    addChild(sounds);
    engine::ActionList steps;
    float clock = 0;
    // The bound of 3 is the length of kSoundTimes, whatever the shape asks for.
    for (int i = 0; i < shape_.sounds && i < 3; ++i)
        steps.push_back(at(clock, kSoundTimes[i], [] { playSoundEffect("glassIsLan_com_range"); }));
    steps.push_back(engine::RemoveSelf::create());
    sounds->runAction(engine::Sequence::createList(std::move(steps)));

    // Bound to the content node, so the popup's removal cancels what has not run.
    clock = 0;
    engine::ActionList timed;  // built in order: each step's delay counts from the one before
    timed.push_back(at(clock, kChestOpenAt, [this] { openChest(); }));
    timed.push_back(at(clock, kGlowAt, [this] { showGlow(); }));
    timed.push_back(at(clock, kFlightsAt, [this] { flyRewards(); }));
    timed.push_back(at(clock, kRemoveAt, [this] { removeFromParent(); }));
    content_->runAction(engine::Sequence::createList(std::move(timed)));
    return true;
}

// Entries past the stored limit are dropped silently. The limit may not exceed kMaxEntries, the
// size of the arrays.
void RewardChestPopup::addEntry(int kind, int amount, engine::Vec2 ownTarget) {
    if (count_ >= shape_.storedLimit) return;
    kinds_[count_] = kind;
    amounts_[count_] = amount;
    ownTargets_[count_] = ownTarget;
    ++count_;
}

// k is the number in the slot's name, not an entry index: entry i sits in slot firstSlot + i. Null
// when the holder or the slot is missing.
engine::Node* RewardChestPopup::slot(int k) const {
    engine::Node* holder = content_ ? reward_frame::child(content_.get(), kSlotHolderEntry) : nullptr;
    return holder ? engine::findChild(holder, poolStringWith(kSlotEntry, k)) : nullptr;
}

void RewardChestPopup::openChest() {
    if (chestTimeline_) chestTimeline_->gotoFrameAndPlay(200, 255, false);
}

void RewardChestPopup::showGlow() {
    for (int i = 0; i < shape_.slots; ++i) {
        engine::Node* s = slot(shape_.firstSlot + i);
        engine::RefPtr<engine::Node> glow = getItemGlowNode(kinds_[i], amounts_[i], 8, true, false, 1.0f);
        if (s && glow) s->addChild(glow);
    }
    playSoundEffect("toppart");
    if (engine::RefPtr<engine::Node> sparkle = engine::loadSceneFile(poolString(kSparkleEntry))) {
        content_->addChild(sparkle);
        // Added at 2.35 s and gone 2 s later, at 4.35 s, just as the flights start.
        sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
    }
    timeline()->gotoFrameAndPlay(30, 65, false);
}

// Gives the end point in the space of the popup's parent, where the flights take place.
engine::Vec2 RewardChestPopup::flightEnd(int entry) {
    if (shape_.member == 1) {
        // Worked out once, from the first entry.
        if (defaultTarget_.x == -1 && defaultTarget_.y == -1)
            defaultTarget_ = rewardChestFlightEnd(1, kinds_[0], {0, 0}, {}, {}, screenSize);
        return isSet(target_) ? target_ : defaultTarget_;
    }
    // Without a target the popup stands in the home scene, whose coin counter is the end.
    const engine::Vec2 coin = reward_frame::toNodeSpace(getParent(), reward_frame::coinCounterWorldPoint());
    return rewardChestFlightEnd(shape_.member, kinds_[entry], target_, ownTargets_[entry], coin, screenSize);
}

void RewardChestPopup::flyRewards() {
    // Set before any flight starts, so that from here on onExit leaves the paying to the flights.
    flown_ = true;
    engine::Node* parent = getParent();
    for (int i = 0; i < shape_.slots; ++i) {
        engine::Node* s = slot(shape_.firstSlot + i);
        // A missing slot does not cost the reward: its flight starts from (640, 360) instead.
        const engine::Vec2 startWorld = s ? s->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        const engine::Vec2 start = reward_frame::toNodeSpace(parent, startWorld);
        // Both kinds of flight get the popup's parent, not the popup, which removes itself 0.3333
        // s later.
        if (showOnly_) showItemShownFlight(kinds_[i], parent, start, flightEnd(i), amounts_[i], 0.6f, false);
        else showItemDescriptionEffect(kinds_[i], parent, start, flightEnd(i), amounts_[i], 0.6f, false);
    }
    playSoundEffect("thusactually");
    timeline()->gotoFrameAndPlay(80, 100, false);
    // Moved into a local first, so the callback can run to its end even if it releases the popup.
    if (auto done = std::move(onShown_)) done();
}

// Pays without any flight. Show-only rewards were stored by the caller and are not paid twice, and
// a slot that never got an entry has amount 0 and is skipped. The onShown_ callback is not run, so
// the caller's marker stays.
void RewardChestPopup::grantUnflown() {
    flown_ = true;
    if (showOnly_) return;
    for (int i = 0; i < shape_.slots; ++i)
        if (amounts_[i] != 0) addItemCount(kinds_[i], amounts_[i]);
}

void RewardChestPopup::onExit() {
    // Taken away before its flights (its scene replaced): the prize is paid at once, not lost.
    if (!flown_ && content_) grantUnflown();
    Popup::onExit();
}

// member, scene, chest node, chest timeline, first slot, slots, stored entries, range sounds
RewardChestPopup1::RewardChestPopup1() : RewardChestPopup({1, 1963, 1968, 1460, 2, 1, 3, 1}) {}
// The Shape values are positional: this popup fills slots 1 and 2, the next one slots 1 to 3,
// while the single-item popup above uses slot 2 alone.
RewardChestPopup2::RewardChestPopup2() : RewardChestPopup({2, 1952, 1957, 1459, 1, 2, 2, 3}) {}
RewardChestPopup3::RewardChestPopup3() : RewardChestPopup({3, 2514, 1968, 1460, 1, 3, 3, 3}) {}

engine::RefPtr<RewardChestPopup1> RewardChestPopup1::create() { return Popup::create<RewardChestPopup1>(); }
engine::RefPtr<RewardChestPopup2> RewardChestPopup2::create() { return Popup::create<RewardChestPopup2>(); }
engine::RefPtr<RewardChestPopup3> RewardChestPopup3::create() { return Popup::create<RewardChestPopup3>(); }

}  // namespace game
