// Reward chest popups: a chest opens, shows one to three rewards and flies each where it belongs.
#pragma once
#include <array>
#include <functional>

#include "engine/base/math.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"

namespace game {

// Where one chest flight ends, by the member's rule (1, 2 or 3 items). A popup target or own target
// of (0, 0) / with a coordinate of -1,000 counts as unset.
engine::Vec2 rewardChestFlightEnd(int member, int kind, engine::Vec2 popupTarget, engine::Vec2 ownTarget,
                                  engine::Vec2 coinCounterPoint, int designWidth);

class RewardChestPopup : public Popup {
public:
    static constexpr int kMaxEntries = 3;
    static constexpr float kChestOpenAt = 2.0833f;
    static constexpr float kGlowAt = 2.35f;
    static constexpr float kFlightsAt = 4.35f;
    static constexpr float kRemoveAt = 4.6833f;

    int entryCount() const { return count_; }
    int entryKind(int i) const { return i >= 0 && i < kMaxEntries ? kinds_[i] : 0; }
    int entryAmount(int i) const { return i >= 0 && i < kMaxEntries ? amounts_[i] : 0; }
    engine::Vec2 target() const { return target_; }
    bool hasFlown() const { return flown_; }
    // For rewards the caller already stored: the chest opens and its icons fly, crediting nothing.
    void setShowOnly(bool on) { showOnly_ = on; }
    bool isShowOnly() const { return showOnly_; }
    // Runs once the rewards have flown: where a caller clears its stored "to show" marker.
    void setOnShown(std::function<void()> done) { onShown_ = std::move(done); }
    void onExit() override;

protected:
    struct Shape {
        int member;  // 1, 2 or 3
        int sceneEntry, chestEntry, chestTimelineEntry;
        int firstSlot, slots;  // slots used: firstSlot .. firstSlot + slots - 1
        int storedLimit;
        int sounds;  // "glassIsLan_com_range" plays this many times
    };
    explicit RewardChestPopup(const Shape& shape) : shape_(shape) {}
    bool initChest();
    void addEntry(int kind, int amount, engine::Vec2 ownTarget);
    void setPopupTarget(engine::Vec2 p) { target_ = p; }

private:
    void openChest();
    void showGlow();
    void flyRewards();
    void grantUnflown();
    engine::Node* slot(int k) const;
    engine::Vec2 flightEnd(int entry);

    Shape shape_;
    std::array<int, kMaxEntries> kinds_{};
    std::array<int, kMaxEntries> amounts_{};
    std::array<engine::Vec2, kMaxEntries> ownTargets_{};
    int count_ = 0;
    engine::Vec2 target_{0, 0};
    engine::Vec2 defaultTarget_{-1, -1};
    bool flown_ = false;
    bool showOnly_ = false;
    std::function<void()> onShown_;
    engine::RefPtr<engine::Node> content_, chest_;
    engine::RefPtr<engine::Timeline> chestTimeline_;
};

class RewardChestPopup1 : public RewardChestPopup {
public:
    static engine::RefPtr<RewardChestPopup1> create();
    RewardChestPopup1();
    bool init() { return initChest(); }
    void addRewardChest1Item(int item, int amount) { addEntry(item, amount, {}); }
    void setRewardChest1Target(engine::Vec2 p) { setPopupTarget(p); }
    const char* typeName() const override { return "RewardChestPopup1"; }
};

class RewardChestPopup2 : public RewardChestPopup {
public:
    static engine::RefPtr<RewardChestPopup2> create();
    RewardChestPopup2();
    bool init() { return initChest(); }
    void addRewardChest2Item(int item, int amount) { addEntry(item, amount, {}); }
    void setRewardChest2Target(engine::Vec2 p) { setPopupTarget(p); }
    const char* typeName() const override { return "RewardChestPopup2"; }
};

class RewardChestPopup3 : public RewardChestPopup {
public:
    static engine::RefPtr<RewardChestPopup3> create();
    RewardChestPopup3();
    bool init() { return initChest(); }
    void addRewardChest3Item(int item, int amount, engine::Vec2 target) { addEntry(item, amount, target); }
    void setRewardChest3Target(engine::Vec2 p) { setPopupTarget(p); }
    const char* typeName() const override { return "RewardChestPopup3"; }
};

}  // namespace game
