// The level-win panel of the events whose tickets buy plays: banks the level's tickets once and runs the bar to the next play.
#pragma once
#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

// Plays the stored tickets pay for, and the tickets toward the next one out of its cost.
struct PlaysNow {
    float plays = 0, toward = 0, cost = 1;
};

struct PlaysWinPanelSpec {
    const char* typeName = "PlaysWinPanel";
    std::string layout;            // scene file with its timeline; the box is pool entry 297
    std::string title;
    std::function<PlaysNow()> now;
    std::function<bool()> canPlay;  // the badge shows
    std::function<void(int)> bank;  // adds the level's tickets to the record
    int* pending = nullptr;         // the level pool's count; zeroed once banked
    bool barFromEmpty = false;      // the bar starts empty instead of at the stored share
};

class PlaysWinPanel : public engine::Node {
public:
    static engine::RefPtr<PlaysWinPanel> create(PlaysWinPanelSpec spec);
    const char* typeName() const override { return spec_.typeName; }
    float oldPercent() const { return p0_; }
    float newPercent() const { return p1_; }
    bool moves() const { return moves_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }

protected:
    PlaysWinPanel() = default;
    bool initPanel(PlaysWinPanelSpec spec);

private:
    PlaysNow playsNow() const;
    void showTexts();
    PlaysWinPanelSpec spec_;
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
    bool moves_ = false;
};

}  // namespace game
