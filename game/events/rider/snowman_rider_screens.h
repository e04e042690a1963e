// The snowman rider's run screen, home icon, level ticket pool, level-win panel, shop, help and purchase popup.
#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"
#include "game/events/rider/snowman_rider_state.h"
#include "game/progress/hud/plays_win_panel.h"

namespace engine {
class SkeletonNode;
class Timeline;
class TouchListener;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace game {

class TicketPool;

class SnowmanRiderPanel : public Popup {
public:
    const char* typeName() const override { return "SnowmanRiderPanel"; }
    bool init();
    ~SnowmanRiderPanel() override;
    void refreshSnowmanRiderPanel();
    void onSnowmanRiderPanelTouch(int tag);
    void close() override;

    // One frame of the run (pick-ups, the finish, guide pauses); the panel's own schedule calls it.
    void stepRun(float dt);
    // Steering by a touch's vertical movement since its previous event.
    void steer(float dy);
    void touchBegan();

    engine::ui::Button* startButton() const { return start_; }
    engine::ui::Button* nextButton() const { return next_; }
    engine::ui::Button* buyButton() const { return buy_; }
    engine::ui::Button* playButton() const { return play_; }
    engine::Node* fewTickets() const { return fewTickets_; }
    engine::Node* startBox() const { return startBox_; }
    engine::SkeletonNode* rider() const { return rider_; }
    engine::ui::ScrollView* scroll() const { return scroll_; }
    engine::Node* holder(int k) const { return holders_[static_cast<std::size_t>(k)]; }
    engine::Node* coinCounter() const { return coinText_; }
    engine::Node* itemNode(int lane, int cell) const;
    bool runActive() const { return active_; }
    bool riderBusy() const { return busy_; }
    bool buttonsLocked() const { return locked_; }
    bool runOver() const { return over_; }

private:
    friend class Popup;
    SnowmanRiderPanel() = default;
    void buildTrack();
    void showRewards();
    void showReward(int k, int kind, int amount);
    void startRun();
    void pick(int lane, int cell);
    void finishRun();
    void pauseTrack();
    void resumeTrack();
    void moveLane(int delta);
    void resumeFromGuide();
    void closePanel(bool shrinkStart);

    RiderTrack track_{};
    std::array<std::array<engine::Node*, kRiderCells>, kRiderLanes> items_{};
    std::array<engine::Node*, kRiderRewardSlots> holders_{};
    engine::Node* trackArea_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* coinText_ = nullptr;
    engine::Node* fewTickets_ = nullptr;
    engine::Node* startBox_ = nullptr;
    engine::Node* ticketCount_ = nullptr;
    engine::Timeline* startBoxTimeline_ = nullptr;
    engine::Timeline* sceneryTimeline_ = nullptr;
    engine::ui::Button* start_ = nullptr;
    engine::ui::Button* next_ = nullptr;
    engine::ui::Button* buy_ = nullptr;
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::SkeletonNode* rider_ = nullptr;
    engine::RefPtr<engine::TouchListener> listener_;
    bool active_ = false;
    bool busy_ = true;
    bool locked_ = false;
    bool over_ = false;       // the run ended: no more pick-ups or steering
    bool scrolling_ = false;  // the track has started to move
    bool guidePaused_ = false;
    int lastPicked_ = -1;
    float guideTimer_ = 0;
    float guideThreshold_ = 3.5f;
    int runSound_ = -1;
};

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct SnowmanRiderTicketPool {
    static int count;
    static TicketPool& pool();
};
void bindRiderTicketPool(engine::Node* root, engine::Node* owner);
void refreshRiderTicketPool();
void flyRiderTickets(engine::Vec2 from, int n);

class SnowmanRiderWinTicketPanel : public PlaysWinPanel {
public:
    static engine::RefPtr<SnowmanRiderWinTicketPanel> create();

private:
    SnowmanRiderWinTicketPanel() = default;
};

class SnowmanRiderEventIcon : public EventIconBase {
public:
    static engine::RefPtr<SnowmanRiderEventIcon> create();
    const char* typeName() const override { return "SnowmanRiderEventIcon"; }
    void refreshSnowmanRiderIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    SnowmanRiderEventIcon() = default;
};

class SnowmanRiderShopPopup : public Popup {
public:
    const char* typeName() const override { return "SnowmanRiderShopPopup"; }
    bool init();
    engine::ui::Button* buyButton() const { return buy_; }

private:
    friend class Popup;
    SnowmanRiderShopPopup() = default;
    engine::ui::Button* buy_ = nullptr;
};

class SnowmanRiderHelpPopup : public Popup {
public:
    const char* typeName() const override { return "SnowmanRiderHelpPopup"; }
    bool init();

private:
    friend class Popup;
    SnowmanRiderHelpPopup() = default;
};

// Shows what the delivery already granted.
class SnowmanRiderPurchaseCompletePopup : public Popup {
public:
    const char* typeName() const override { return "SnowmanRiderPurchaseCompletePopup"; }
    bool init(const std::vector<RiderReward>& granted);

private:
    friend class Popup;
    SnowmanRiderPurchaseCompletePopup() = default;
};

// The shop on parent under its name, unless one is open.
SnowmanRiderShopPopup* openSnowmanRiderShop(engine::Node* parent);
// Item 60's delivery: pays the stored copy once, refreshes an open panel, shows the popup.
void deliverSnowmanRiderPurchase(engine::Scene* scene);

}  // namespace game
