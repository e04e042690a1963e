// The dice journey's level-win panel (stars to pieces) and the big win at the goal.
#include "game/events/dice_journey/dice_journey_win.h"

#include <string>

#include "engine/platform/random.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/dice_journey/dice_journey_popups.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {
// Connects two reward screens to the stored journey state. The win panel is plain configuration:
// state functions go into a spec and the base class runs it. The big win reads its prize at init,
// lets tick() roll a counter for show, then writes the real prize over it. collect() books the
// win, flies the coins and replaces the popup with the end popup.
constexpr const char* kTable = "fat_asia_journey.csv";
std::string text(int id) { return localizedFromCatalog(kTable, id); }
// The mask clears the sign bit, so the % 10 in journeyBigWinTick() can't yield a negative digit.
int draw() { return engine::Random::next() & 0x7fffffff; }
}  // namespace

engine::RefPtr<DiceJourneyWinPanel> DiceJourneyWinPanel::create() {
    engine::RefPtr<DiceJourneyWinPanel> p(new DiceJourneyWinPanel());
    WinTicketPanelSpec spec;
    spec.layout = poolString(6635);
    spec.tickets = journeyPieces;
    spec.addTickets = addJourneyPieces;
    spec.dice = journeyDiceCount;
    // Called here, so the earned value is fixed when the panel is built; tickets, addTickets and
    // dice are passed as functions.
    spec.earned = getLevelStarProgressFlag();
    spec.wait = 0.7833f;
    spec.title = [](engine::Node* title) { setTextFromString(title, text(0)); };
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

// The thousands follow the tick, so the number climbs while its last three digits flicker. With n
// = 37 and draws 4, 12, 25 it gives 37000 + 500 + 20 + 4 = 37524. From tick 100 on the draws are
// ignored.
int journeyBigWinTick(int n, int r1, int r2, int r3) {
    if (n >= DiceJourneyBigWinPopup::kTicks) return kJourneyBigWinCoins;
    return 1000 * n + 100 * (r3 % 10) + 10 * (r2 % 10) + r1 % 10;
}

bool DiceJourneyBigWinPopup::init() {
    PopupFrame f;
    f.openTo = 250;
    if (!Popup::init(poolString(6637), f)) return false;
    playSoundEffect("glassIsLan_des_wait");
    prize_ = journeyBigWinPrize();
    setTextFromString(child("Panel_Main/Text_Title"), text(17));
    setTextFromString(child("Panel_Main/Text_Body"), text(18));
    setLabelText(child("Panel_Main/TextBMFont_Pot"), "+" + formatThousands(journeyPot()));
    if (auto* collect = childAs<engine::ui::Button>("Panel_Main/Button_Collect")) {
        collect->setTag(0);
        styleButton85(collect);
        setTextFromString(collect->getChildByName("Text"), text(19));
        bindButton(collect, [this](int) { this->collect(); });
    }
    // At 60 calls a second the 100 ticks take about 1.7 seconds, so the rolling is over before the
    // prize is written at about 3.17 seconds.
    schedule([this](float) { tick(); }, 1.0f / 60.0f, "journey_big_win_counter");
    runAfterDelay(this, [] { playSoundEffect("glassIsLan_pas_export"); }, 2.4167f);
    const int prize = prize_;
    runAfterDelay(this, [this, prize] { setLabelText(child("Panel_Main/TextBMFont_Counter"), formatThousands(prize)); }, 2.4167f + 0.75f);
    return true;
}

void DiceJourneyBigWinPopup::tick() {
    if (ticks_ >= kTicks) {
        unschedule("journey_big_win_counter");
        return;
    }
    ++ticks_;
    // Separate variables fix the order of the draws; as call arguments their order would be
    // unspecified.
    const int r1 = draw(), r2 = draw(), r3 = draw();
    setLabelText(child("Panel_Main/TextBMFont_Counter"), formatThousands(journeyBigWinTick(ticks_, r1, r2, r3)));
}

void DiceJourneyBigWinPopup::collect() {
    // A second tap must not book the win again or start a second exit.
    if (collected_) return;
    collected_ = true;
    auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Collect");
    if (button) button->setEnabled(false);
    // The prize and the restart are stored together; the coins only fly.
    const int coins = journeyCollectBigWin();
    engine::Node* home = HomeScene::current() ? static_cast<engine::Node*>(HomeScene::current()) : getParent();
    const engine::Vec2 from = button ? button->convertToWorldSpace({0, 0}) : engine::Vec2{640, 200};
    if (home) showCoinsShownFlight(home, from, {50, 612}, coins);
    playSoundEffect("glassIsLan_cop_parser");
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(255, 290, false);
    }, 1.5f);
    // The reference keeps the popup alive through the callback, where removeFromParent() may drop
    // the last other one.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [self] {
        engine::Node* parent = self->getParent();
        // At the big win's own z: a z of 0 would put it under the board.
        if (auto end = Popup::create<DiceJourneyEndPopup>(); end && parent)
            addPopupOnce(parent, end.get(), kJourneyEndName, self->getLocalZOrder());
        self->removeFromParent();
    }, 1.5f + 0.5833f);
}

void openJourneyBigWin() {
    HomeScene* home = HomeScene::current();
    if (!home || home->getChildByName(kJourneyBigWinName)) return;
    if (auto popup = Popup::create<DiceJourneyBigWinPopup>()) home->addChild(popup.get(), 4, kJourneyBigWinName);
}

}  // namespace game
