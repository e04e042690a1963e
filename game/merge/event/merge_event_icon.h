// The merge event's home icon, its ticket counter in the level screen and its level-win ticket panel.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/app/event_icon_base.h"

namespace game {

// The icon's time text: formatDuration up to a day, else whole days + 1, a blank and text 438.
std::string mergeIconTimeText(std::int64_t secondsLeft);

class MergeEventIcon : public EventIconBase {
public:
    static engine::RefPtr<MergeEventIcon> create();
    const char* typeName() const override { return "MergeEventIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    MergeEventIcon() = default;
};

// The level's merge tickets: counted at once, shown by the level's counter.
class MergeTicketCounter {
public:
    static int& count();
    static void attach(engine::Node* holder, engine::Node* parent);
    static void flyTicketsFrom(engine::Vec2 world, int n);
    static void resetForLevel();
    static engine::Node* holder();
};

// The win panel: banks the level's tickets once and runs the bar to the next chest (15 a chest).
class MergeTicketProgressPanel : public engine::Node {
public:
    static engine::RefPtr<MergeTicketProgressPanel> create();
    const char* typeName() const override { return "MergeTicketProgressPanel"; }
    float startPercent() const { return p0_; }
    float endPercent() const { return p1_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    void showTexts();

private:
    MergeTicketProgressPanel() = default;
    bool init();
    engine::RefPtr<engine::Node> root_;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
};

}  // namespace game
