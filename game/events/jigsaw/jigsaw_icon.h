// The jigsaw's home icon and its level-win panel, which banks the level's stars as tickets.
#pragma once
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/app/event_icon_base.h"

namespace game {

// Declares the two nodes through which the jigsaw appears outside its own screen. Both are built
// through create(), which returns null when their init fails.
class JigsawEventIcon : public EventIconBase {
public:
    static engine::RefPtr<JigsawEventIcon> create();
    const char* typeName() const override { return "JigsawEventIcon"; }
    bool initJigsawIcon();

protected:
    void onRefresh(std::int64_t left) override;

private:
    JigsawEventIcon() = default;
};

class JigsawWinPanel : public engine::Node {
public:
    // Delay shared by the counter and the bar legs, so both start together.
    static constexpr float kWait = 0.78333336f;
    static constexpr float kStep = 0.04761905f;
    static engine::RefPtr<JigsawWinPanel> create();
    const char* typeName() const override { return "JigsawWinPanel"; }
    float oldPercent() const { return c_; }
    float newPercent() const { return m_; }
    engine::Node* meterText() const { return meter_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }

private:
    JigsawWinPanel() = default;
    bool init();
    void showTexts();
    // Holds the loaded scene; the raw pointers below point into its tree and must not outlive it.
    engine::RefPtr<engine::Node> root_;
    engine::Node* meter_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    // Meter percent before and after banking; m_ lower than c_ means the meter wrapped.
    float c_ = 0, m_ = 0;
};

}  // namespace game
