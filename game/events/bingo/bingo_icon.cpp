// The bingo icon of the home scene.
#include "game/events/bingo/bingo_icon.h"

#include "game/app/string_pool.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"

namespace game {

// Fills an EventIconSpec with the time left, the event window and a way to build the panel, then
// hands it to initIcon. The caller gets null when that fails.
engine::RefPtr<BingoEventIcon> BingoEventIcon::create() {
    engine::RefPtr<BingoEventIcon> icon(new BingoEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kBingoIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(bingoEventTimeLeft()); };
    spec.window = kBingoWindowSeconds;
    spec.screenName = poolString(kBingoPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<BingoEventPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

// The badge shows only while a draw is affordable, and its number is the count of affordable
// draws.
void BingoEventIcon::onRefresh(std::int64_t) {
    showBadge(canAffordBingoDraw(), static_cast<int>(bingoDrawsAffordable().draws));
}

}  // namespace game
