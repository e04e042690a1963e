// The dice journey's home icon: time left, the dice badge, opens the board.
#pragma once
#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"

namespace game {

class DiceJourneyEventIcon : public EventIconBase {
public:
    static engine::RefPtr<DiceJourneyEventIcon> create();  // initDiceJourneyIcon
    const char* typeName() const override { return "DiceJourneyEventIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    DiceJourneyEventIcon() = default;
    bool looping_ = false;
};

}  // namespace game
