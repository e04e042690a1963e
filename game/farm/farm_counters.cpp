// Farm cash and farm level counters.
#include "game/farm/farm_counters.h"

#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/farm/farm_state.h"

namespace game {

namespace {
// dynamic_cast gives null both for a missing node and for one that is not a Text, so the counters
// keep working when the scene lacks a label.
void setText(engine::Node* node, const std::string& s) {
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) text->setString(s);
}
}  // namespace

// Levels are stored from 0 and shown from 1. With a need of 200, level 3 and exp 50 give "4",
// "50/200" and 25 percent; exp 250 gives "200/200" and 100. Exp equal to the need takes the second
// branch and still fills the bar.
FarmExpDisplay farmExpDisplay(int level, int exp) {
    FarmExpDisplay d;
    const int need = farmUpgradeExp(level);
    // Widened before adding, so the largest int level does not overflow.
    d.level = std::to_string(static_cast<long long>(level) + 1);
    if (need < exp) {
        d.progress = std::to_string(need) + "/" + std::to_string(need);
        d.percent = 100;
    } else {
        d.progress = std::to_string(exp) + "/" + std::to_string(need);
        // A need of 0 or below (damaged level) shows an empty bar.
        d.percent = need > 0 ? static_cast<float>(static_cast<double>(exp) * 100.0 / need) : 0.0f;
    }
    return d;
}

engine::RefPtr<FarmCashCounter> FarmCashCounter::create() { return engine::makeRef<FarmCashCounter>(); }

void FarmCashCounter::refresh() { setText(text_.get(), std::to_string(farmCash())); }

FarmCashCounter* bindFarmCashCounter(engine::Node* parent, engine::Node* text) {
    if (!parent) return nullptr;
    auto counter = FarmCashCounter::create();
    counter->text_ = text;
    FarmCashCounter* raw = counter.get();
    // The counter owns this observer, so a raw pointer is enough; a RefPtr captured here would let
    // the counter keep itself alive.
    raw->observe("farm_cash_change", [raw](engine::Ref*) { raw->refresh(); });
    parent->addChild(raw);
    // The observer only reacts to later posts, so the first value has to be drawn here.
    raw->refresh();
    return raw;
}

engine::RefPtr<FarmExpCounter> FarmExpCounter::create() { return engine::makeRef<FarmExpCounter>(); }

void FarmExpCounter::refresh() {
    const FarmExpDisplay d = farmExpDisplay(farmLevel(), farmExp());
    setText(level_.get(), d.level);
    setText(progress_.get(), d.progress);
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bar_.get())) bar->setPercent(d.percent);
}

FarmExpCounter* bindFarmExpCounter(engine::Node* parent, engine::Node* levelText, engine::Node* progressText,
                                   engine::Node* bar) {
    if (!parent) return nullptr;
    auto counter = FarmExpCounter::create();
    counter->level_ = levelText;
    counter->progress_ = progressText;
    counter->bar_ = bar;
    FarmExpCounter* raw = counter.get();
    raw->observe("farm_exp_change", [raw](engine::Ref*) { raw->refresh(); });
    parent->addChild(raw);
    raw->refresh();
    return raw;
}

}  // namespace game
