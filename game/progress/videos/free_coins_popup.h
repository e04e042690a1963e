// Free coins for videos: the offer popup, the reward popup after a watched video, and the home icon.
#pragma once
#include <array>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/progress/videos/free_coins_state.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

constexpr int kFreeCoinsPopupEntry = 5282;  // the node name the offer is added under
constexpr const char* kFreeCoinsRewardName = "LayerFreeCoinsReward";

class FreeCoinsPopup : public Popup {
public:
    enum Tag { kClose = 0, kWatch = 1, kDraw = 2 };
    static engine::RefPtr<FreeCoinsPopup> create() { return Popup::create<FreeCoinsPopup>(); }
    bool init();
    void refreshFreeCoinsPopup();
    // Draws the rewards on offer anew and shows them; grants nothing.
    void drawFreeCoinsOffer(float revealDelay);
    void onButton(int tag);

    engine::ui::Button* watchButton() const { return watch_; }
    engine::ui::Button* drawButton() const { return draw_; }
    engine::ui::Text* countText() const { return count_; }
    engine::ui::Text* timeText() const { return time_; }
    engine::Node* timerPanel() const { return timer_; }
    engine::Node* pip(int i) const { return i >= 0 && i < kFreeCoinsMaxWatches ? pips_[i] : nullptr; }
    engine::Node* slot(int i) const { return i >= 0 && i < kFreeCoinsOfferSlots ? slots_[i] : nullptr; }
    const char* typeName() const override { return "FreeCoinsPopup"; }

private:
    friend class Popup;
    FreeCoinsPopup() = default;
    engine::Node* content_ = nullptr;
    engine::ui::Button* watch_ = nullptr;
    engine::ui::Button* draw_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::Node* timer_ = nullptr;
    engine::Node* sparkleHolder_ = nullptr;
    std::array<engine::Node*, kFreeCoinsMaxWatches> pips_{};
    std::array<engine::Node*, kFreeCoinsOfferSlots> slots_{};
};

// Shown after a watched video: the rewards on offer, already stored, fly to the coin counter.
class FreeCoinsRewardPopup : public Popup {
public:
    static engine::RefPtr<FreeCoinsRewardPopup> create() { return Popup::create<FreeCoinsRewardPopup>(); }
    bool init();
    const FreeCoinsOffer& rewards() const { return rewards_; }
    const char* typeName() const override { return "FreeCoinsRewardPopup"; }

private:
    friend class Popup;
    FreeCoinsRewardPopup() = default;
    void flyRewards();
    engine::Node* content_ = nullptr;
    std::array<engine::Node*, kFreeCoinsOfferSlots> slots_{};
    FreeCoinsOffer rewards_;
};

class FreeCoinsIcon : public engine::Node {
public:
    static engine::RefPtr<FreeCoinsIcon> create();
    bool initFreeCoinsIcon();
    void refreshFreeCoinsIcon();
    // The tap's release: opens the offer in the home scene.
    void openOffer();

    engine::ui::Button* button() const { return button_; }
    engine::ui::Text* label() const { return label_; }
    engine::Node* badge() const { return badge_; }
    engine::ui::Text* badgeText() const { return badgeText_; }
    const char* typeName() const override { return "FreeCoinsIcon"; }

private:
    FreeCoinsIcon() = default;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* label_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* badgeText_ = nullptr;
};

// The scene file of the notice shown when no video is ready, by UI theme.
std::string freeCoinsNoVideoSceneFile();
std::string freeCoinsRewardSceneFile();

}  // namespace game
