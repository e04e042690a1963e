// The panda maze icon of the home scene: countdown, the plays badge, opens the maze panel.
#pragma once
#include "game/app/event_icon_base.h"

namespace game {

class PandaMazeEventIcon : public EventIconBase {
public:
    static engine::RefPtr<PandaMazeEventIcon> create();
    const char* typeName() const override { return "PandaMazeEventIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    PandaMazeEventIcon() = default;
};

// The home scene's icon row builds it (initPandaMazeEventIcon); null outside the window.
engine::RefPtr<PandaMazeEventIcon> initPandaMazeEventIcon();

}  // namespace game
