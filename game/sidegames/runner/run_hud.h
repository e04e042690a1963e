// The HUD over a run (progress bar, banana count, settings) and the two-layer scrolling background.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class RunHud : public engine::Node {
public:
    // Bananas picked up in this run: 0 at a fresh run, kept through a revive.
    static int runBananas;

    static engine::RefPtr<RunHud> create();
    const char* typeName() const override { return "RunHud"; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* countText() const { return count_; }
    engine::ui::Button* settingsButton() const { return settings_; }
    void update(float dt);

private:
    RunHud() = default;
    bool init();
    void openSettings();
    engine::RefPtr<engine::Node> root_;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::ui::Button* settings_ = nullptr;
};

class RunScrollingBackground : public engine::Node {
public:
    static constexpr float kWrapAt = -2610, kWrapBy = 5220;
    static engine::RefPtr<RunScrollingBackground> create();
    const char* typeName() const override { return "RunScrollingBackground"; }
    engine::Node* nearTile(int i) const { return near_[static_cast<std::size_t>(i & 1)]; }
    engine::Node* farTile(int i) const { return far_[static_cast<std::size_t>(i & 1)]; }
    void update(float dt);

private:
    RunScrollingBackground() = default;
    bool init();
    engine::RefPtr<engine::Node> root_;
    std::array<engine::Node*, 2> near_{};
    std::array<engine::Node*, 2> far_{};
};

}  // namespace game
