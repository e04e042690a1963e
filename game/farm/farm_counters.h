// Farm cash and farm level counters bound to scene-file nodes; they follow the farm record's posts.
#pragma once
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace game {

// The level counter's texts: level + 1, "exp/need" (need/need once past it) and the bar percent.
struct FarmExpDisplay {
    std::string level;
    std::string progress;
    float percent = 0;
};
FarmExpDisplay farmExpDisplay(int level, int exp);

class FarmCashCounter : public engine::Node {
public:
    static engine::RefPtr<FarmCashCounter> create();
    void refresh();
    const char* typeName() const override { return "FarmCashCounter"; }

private:
    friend FarmCashCounter* bindFarmCashCounter(engine::Node*, engine::Node*);
    engine::RefPtr<engine::Node> text_;
};

class FarmExpCounter : public engine::Node {
public:
    static engine::RefPtr<FarmExpCounter> create();
    void refresh();
    const char* typeName() const override { return "FarmExpCounter"; }

private:
    friend FarmExpCounter* bindFarmExpCounter(engine::Node*, engine::Node*, engine::Node*, engine::Node*);
    engine::RefPtr<engine::Node> level_, progress_, bar_;
};

// The counter joins parent (its observers go with it) and shows the record on every post.
FarmCashCounter* bindFarmCashCounter(engine::Node* parent, engine::Node* text);
// levelText shows the level, progressText "exp/need", bar (a loading bar) the share.
FarmExpCounter* bindFarmExpCounter(engine::Node* parent, engine::Node* levelText, engine::Node* progressText,
                                   engine::Node* bar);

}  // namespace game
