// The run mini-game panel: the stage track with its chests, balance, cost, countdown, play, shop and help.
#pragma once
#include <array>

#include "engine/base/math.h"
#include "engine/fx/skeleton_node.h"
#include "game/app/popup.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// Eight stage slots, four chests and the marker standing at the current stage.
class RunStageTrack {
public:
    bool bind(engine::Node* root);
    engine::Node* slot(int i) const;
    engine::Node* chest(int j) const;
    engine::Node* marker() const { return marker_; }
    engine::Timeline* slotTimeline(int i) const;
    engine::Timeline* chestTimeline(int j) const;
    // x of a slot or a chest in the marker's parent.
    float slotX(int i) const;
    float chestX(int j) const;
    // Slots before the stage done, chests of the done even stages open, the marker at the stage.
    void show(int stage);

private:
    float markerX(const engine::Node* n) const;
    std::array<engine::Node*, 8> slots_{};
    std::array<engine::Node*, 4> chests_{};
    engine::Node* marker_ = nullptr;
};

class RunMiniGamePanel : public Popup {
public:
    enum Tag { kClose = 0, kPlay = 1, kHelp = 2, kShop = 3 };
    static constexpr float kChestPopupWait = 5.35f;

    bool init();
    const char* typeName() const override { return "RunMiniGamePanel"; }
    void close() override;

    void refreshRunMiniGamePanel();
    void tickRunMiniGamePanel();
    const RunStageTrack& track() const { return track_; }
    engine::ui::Button* playButton() const { return play_; }
    bool isAdvancing() const { return advancing_; }
    bool isPlaying() const { return playing_; }

private:
    void onButton(int tag);
    void play();
    void advance(int stage);
    void moveMarker(float x, std::function<void()> done);
    void addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name);

    RunStageTrack track_;
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* balance_ = nullptr;
    engine::Node* cost_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> curtain_;
    bool advancing_ = false;
    bool playing_ = false;
};

// The panel on the parent (null when none) and the one way to open it: once, under entry 4596's name.
RunMiniGamePanel* findRunMiniGamePanel(engine::Node* parent);
RunMiniGamePanel* openRunMiniGamePanel(engine::Node* parent);

// Replaces the running scene by a new run (0.6 s fade); false when the run could not be built.
bool startRunFromPanel();

}  // namespace game
