// The magic pair event panel: the track of eight levels and four chests, balance, cost, countdown, play.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "engine/fx/skeleton_node.h"
#include "game/app/popup.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class MagicPairEventPanel : public Popup {
public:
    enum Tag { kClose = 0, kPlay = 1, kHelp = 2, kShop = 3 };
    static constexpr float kChestPopupWait = 5.35f;

    const char* typeName() const override { return "MagicPairEventPanel"; }
    bool init();
    // Ignored while the cleared-level animation runs.
    void close() override;

    void refreshMagicPairPanel();
    void tickMagicPairPanel();

    bool isAnimating() const { return animating_; }
    engine::ui::Button* playButton() const { return play_; }
    engine::Node* bar() const { return bar_; }
    engine::Timeline* markerTimeline(int i) const;
    engine::Timeline* chestTimeline(int j) const;
    engine::Node* balanceText() const { return balance_; }
    engine::Node* costText() const { return cost_; }
    engine::Node* hintText() const { return hint_; }
    engine::Node* countdownText() const { return countdown_; }
    engine::SkeletonNode* skeleton() const { return skeleton_.get(); }

private:
    friend class Popup;
    MagicPairEventPanel() = default;
    void onButton(int tag);
    void play();
    void animateClearedLevel(int level);
    void moveBar(float to, float seconds, std::function<void()> done);
    void offerStart();
    void addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name);

    std::array<engine::Node*, 8> markers_{};
    std::array<engine::Node*, 4> chests_{};
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* balance_ = nullptr;
    engine::Node* cost_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> skeleton_;
    bool animating_ = false;
    bool playing_ = false;
};

MagicPairEventPanel* findMagicPairPanel(engine::Node* parent);
// Adds the panel to parent (the home scene) under its pool name, unless one is there.
MagicPairEventPanel* openMagicPairPanel(engine::Node* parent);

}  // namespace game
