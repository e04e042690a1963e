// Where the piggy bank joins the game: the won level's fill before its result, layer 6, the home queue,
// the buy-out's delivery (item 18) and the home icon.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/piggybank/piggy_bank_popups.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"

namespace game {
namespace {

constexpr int kEventIconOrder = 199;  // heads the seasonal column (a third icon there sits under the star chest)
constexpr int kFillZ = 3;

bool fillAfterWin() {
    auto* level = dynamic_cast<LevelScene*>(engine::Director::instance().getRunningScene());
    if (!level || !piggyBankFillsAfterWin() || level->getChildByName(poolString(kPiggyFillName))) return false;
    // The fill is the level's child and calls back while it runs there: holding the level from it
    // would keep every level scene that showed a fill alive for good.
    auto popup = Popup::create<PiggyBankFillPopup>([level] { level->showLevelResult(); });
    if (!popup) return false;
    level->addChild(popup.get(), kFillZ, poolString(kPiggyFillName));
    return true;
}

void payPiggyBank(engine::Scene* scene) {
    const int coins = deliverPiggyBankPurchase();
    if (coins < 0 || !scene) return;
    if (auto* panel = dynamic_cast<Popup*>(scene->getChildByName(poolString(kPiggyPanelName)))) panel->removeFromParent();
    if (auto popup = Popup::create<PiggyBankCollectPopup>(coins)) addPopupOnce(scene, popup.get(), kPiggyCollectName);
}

const bool kPiggyBankLinks = [] {
    levelLinks().checkPiggyBankAfterWin = fillAfterWin;
    registerPopupLayer({kLayerPiggyBank, [] { return poolString(kPiggyPanelName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<PiggyBankPanel>(); }});
    registerPopupCandidate(PopupQueueSlot::PiggyBank, "piggy bank", [](const PopupQueueContext& ctx) {
        if (ctx.entryKind == 0 || !ctx.home || !canShowPiggyBank()) return false;
        if (ctx.home->getChildByName(poolString(kPiggyPanelName))) return false;
        auto panel = Popup::create<PiggyBankPanel>();
        if (!panel) return false;
        ctx.home->addChild(panel.get(), 0, poolString(kPiggyPanelName));
        piggyBankMarkShown();
        return true;
    });
    registerPurchaseGroup(kPurchaseEventPacks + 1, "piggy bank", payPiggyBank);
    registerEventIcon(kEventIconOrder, "piggy bank", [](HomeScene&, engine::Node* column) -> engine::Node* {
        if (!column || piggyBankTimeLeft() <= 0 || piggyBankIsBoughtOut()) return nullptr;
        return addIconToColumn(column, PiggyBankIcon::create().get());
    });
    return true;
}();

}  // namespace
}  // namespace game
