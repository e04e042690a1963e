// The dice journey's small icons on its panels: task, super dice, extra coins and the building countdown.
#pragma once
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

// Bound to nodes of an already loaded layout; each refreshes itself (every 1.0 s where it counts down).
class DiceJourneyTaskIcon : public engine::Node {
public:
    static engine::RefPtr<DiceJourneyTaskIcon> bind(engine::Node* holder);
    const char* typeName() const override { return "DiceJourneyTaskIcon"; }
    void refresh();

private:
    engine::Node* holder_ = nullptr;
};

class DiceJourneySuperDiceIcon : public engine::Node {
public:
    static engine::RefPtr<DiceJourneySuperDiceIcon> bind(engine::Node* holder);
    const char* typeName() const override { return "DiceJourneySuperDiceIcon"; }
    void refresh();
    void onTouch();

private:
    engine::Node* holder_ = nullptr;
};

class DiceJourneyExtraCoinsIcon : public engine::Node {
public:
    static engine::RefPtr<DiceJourneyExtraCoinsIcon> bind(engine::Node* holder);
    const char* typeName() const override { return "DiceJourneyExtraCoinsIcon"; }
    void refresh();
    void onTouch();

private:
    engine::Node* holder_ = nullptr;
};

class DiceJourneyCountdownNode : public engine::Node {
public:
    static engine::RefPtr<DiceJourneyCountdownNode> bind(engine::Node* holder, int building);
    const char* typeName() const override { return "DiceJourneyCountdownNode"; }
    void refresh();

private:
    engine::Node* holder_ = nullptr;
    int building_ = 0;
};

// A bubble: scales in in 0.2 s, stays 2 s, scales out in 0.2 s.
void showJourneyBubble(engine::Node* bubble);

}  // namespace game
