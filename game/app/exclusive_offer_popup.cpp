// The exclusive offer popup and its layer route.
#include "game/app/exclusive_offer_popup.h"

#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"

namespace game {

namespace {
constexpr const char* kSalesTable = "fat_sales.csv";
constexpr int kBuyLabelId = 1;
}  // namespace

bool ExclusiveOfferPopup::init() {
    if (!Popup::init(kSceneFile)) return false;
    // However it was opened, its close asks the home scene for the next automatic popup.
    setQueued(true);
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    auto* buyButton = childAs<engine::ui::Button>("Panel_Main/Button_Buy");
    if (!buyButton) return false;
    buyButton->setTag(kBuy);
    styleButton85(buyButton);
    if (!buyButton->getTitleRenderer()) buyButton->setTitleText("");
    setTextFromString(buyButton->getTitleRenderer(), localizedFromCatalog(kSalesTable, kBuyLabelId));
    onTags({kBuy}, [this](int tag) { buy(tag); });
    return true;
}

void ExclusiveOfferPopup::buy(int tag) {
    // A double tap must not send two purchase requests; the hold ends once the store had time to open.
    if (!takeFirstTap(tag)) return;
    playSoundEffect(kClickSound);
    sendJavaMessage(kRequest);
    runAfterDelay(this, [this, tag] { releaseTap(tag); }, kBuyTapHold);
}

namespace {
const bool kRegistered = [] {
    PopupLayerRoute route;
    route.layerId = ExclusiveOfferPopup::kLayerId;
    route.nodeName = [] { return std::string(ExclusiveOfferPopup::kNodeName); };
    route.zOrder = 1;
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<ExclusiveOfferPopup>(); };
    return registerPopupLayer(std::move(route));
}();
}  // namespace

}  // namespace game
