// The bingo icon of the home scene: countdown, the draws badge, opens the event panel.
#pragma once
#include "game/app/event_icon_base.h"

namespace game {

class BingoEventIcon : public EventIconBase {
public:
    static engine::RefPtr<BingoEventIcon> create();
    const char* typeName() const override { return "BingoEventIcon"; }
    void refreshBingoIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    BingoEventIcon() = default;
};

}  // namespace game
