// DailyHarvestPopup: the day's claim with rain on the flower, and the day's rewards flying home.
#pragma once
#include <array>

#include "engine/fx/skeleton_node.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/progress/harvest/daily_harvest_state.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

constexpr const char* kDailyHarvestName = "LayerDailyHarvest";

class DailyHarvestPopup : public Popup {
public:
    enum Tag { kClose = 0, kCollect = 2 };
    struct DaySlot {
        engine::Node* node = nullptr;
        engine::Node* todayMarker = nullptr;
        engine::Node* doneMark = nullptr;
        engine::Node* doneOverlay = nullptr;
        engine::Node* content = nullptr;
        engine::Node* highlight = nullptr;
    };

    static engine::RefPtr<DailyHarvestPopup> create() { return Popup::create<DailyHarvestPopup>(); }
    bool init();
    void refreshDailyHarvest();
    void collect();  // the collect button's release
    void showDailyHarvestRewards();
    // Closing frames, then "check_show_layer" and removal.
    void closeDailyHarvest();
    // The close button: closing frames and removal, no notification.
    void close() override;
    void onExit() override;

    engine::ui::Button* collectButton() const { return collect_; }
    engine::Node* closeButton() const { return close_; }
    engine::ui::Text* statusText() const { return status_; }
    engine::SkeletonNode* flower() const { return flower_.get(); }
    engine::Node* flowerHolder() const { return flowerHolder_; }
    engine::Node* dayBoard() const { return board_; }
    const DaySlot& day(int i) const { return days_[static_cast<std::size_t>(i)]; }
    bool isLeaving() const { return leaving_; }
    const char* typeName() const override { return "DailyHarvestPopup"; }

private:
    friend class Popup;
    DailyHarvestPopup() = default;
    void leave(float removeAfter, bool askNext);

    engine::Node* dim_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::ui::Button* collect_ = nullptr;
    engine::Node* statusPanel_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    engine::Node* flowerHolder_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> flower_;
    std::array<DaySlot, kHarvestDays> days_{};
    bool leaving_ = false;

    // The claim, drawn and paid at the tap; the flights only show it.
    bool claimed_ = false;
    bool drawn_ = false;
    int claimedDay_ = 0;
    HarvestReward reward_;
};

// The home queue's candidate: opens the popup in the home scene when it may show.
bool openDailyHarvestFromQueue(const PopupQueueContext& ctx);

}  // namespace game
