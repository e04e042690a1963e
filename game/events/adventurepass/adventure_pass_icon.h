// The adventure pass icon of the home scene: countdown, badge, the gains applied at each build and their rows.
#pragma once
#include <array>

#include "game/app/event_icon_base.h"
#include "game/events/adventurepass/adventure_pass_state.h"

namespace game {

class AdventurePassIcon : public EventIconBase {
public:
    // Builds the icon and applies the gains counted in levels (at every home build).
    static engine::RefPtr<AdventurePassIcon> create();
    const char* typeName() const override { return "AdventurePassIcon"; }
    void refreshAdventurePassIcon() { refreshIcon(); }
    void animateIconTaskGain(int slot);

    engine::Node* gainPanel() const { return panel_; }
    engine::Node* taskRow(int slot) const { return rows_[static_cast<std::size_t>(slot < 0 ? 0 : slot > 2 ? 2 : slot)].node; }
    const PassGains& shownGains() const { return gains_; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    AdventurePassIcon() = default;
    bool build();
    void rowStep();
    void openPassByItself();

    struct Row {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* bar = nullptr;
        engine::Node* progress = nullptr;
    };
    std::array<Row, 3> rows_{};
    std::array<bool, 3> completed_{};
    PassGains gains_{};  // a copy of the gains applied at the build: the rows play it
    int animating_ = 0;
    engine::Node* panel_ = nullptr;
};

}  // namespace game
