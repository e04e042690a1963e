// The welcome pack offer, its payment and its popups.
#include "game/progress/store/welcome_pack.h"

#include "engine/platform/log.h"

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/level/level_flow.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {
constexpr const char* kSceneFile = "device/another/dedu_idl.csb";
// These numbers are string pool entries, not node names. contentPath() looks them up, and both
// popups use the same entries for their own scene files.
constexpr int kMainEntry = 3, kContentEntry = 4;
constexpr int kCloseEntry = 7, kTitleEntry = 11, kBuyEntry = 44, kDescEntry = 2373, kDoneTextEntry = 6;
constexpr int kTitleTextId = 416;
// The 44 here is an id in fat_sales.csv; the 44 of kBuyEntry is a pool entry. The two are
// unrelated and can change separately.
constexpr int kBuyLabelSalesId = 44;
constexpr int kDescSalesId = 45;
constexpr int kDoneButtonTextId = 3;
constexpr int kDoneTextId = 17;
constexpr int kDoneZOrder = 10;
// The home queue asks for more than the pack's own rule: at level 8 or 9 welcomePackCanShow() can
// be true while offerWelcomePack() still declines.
constexpr int kQueueMinLevel = 10;

std::string contentPath(int entry) {
    return poolString(kMainEntry) + "/" + poolString(kContentEntry) + "/" + poolString(entry);
}
}  // namespace

// Payment moves the stage to kWelcomePackBought, which ends the offer for good.
bool welcomePackCanShow() {
    return welcomePackStage() == kWelcomePackNever && playerLevel() >= kWelcomePackMinLevel;
}

bool offerWelcomePack(const PopupQueueContext& ctx) {
    if (ctx.shownBefore || ctx.entryKind != 0 || playerLevel() < kQueueMinLevel || !welcomePackCanShow()) return false;
    engine::Node* popup = openPopupLayer(ctx.home, kLayerWelcomePack);
    // The cast gives null for a failed open as well as for a node that is not a Popup, so the
    // result below depends on the node alone.
    if (auto* p = dynamic_cast<Popup*>(popup)) p->setQueued(true);
    return popup != nullptr;
}

void payWelcomePackPurchase(engine::Scene* scene) {
    if (!isItemBought(kWelcomePackItem)) return;
    // Lowered before the stage check, so a repeated report is used up too and does not stay
    // pending.
    markItemBought(kWelcomePackItem, false);
    // A one-time pack: a second report of it (a repeated billing callback) pays nothing.
    if (welcomePackStage() == kWelcomePackBought) {
        ENGINE_LOG_WARN("welcome pack reported again after it was paid: nothing more is paid");
        return;
    }
    // Goods with the counter, so a popup that cannot be built loses nothing.
    setWelcomePackStage(kWelcomePackBought);
    addItemCount(kItemExtraCards, kWelcomePackExtraCards);
    addCoins(kWelcomePackCoins);
    // The scene is needed only for the done popup; without one the goods are already stored.
    if (!scene) return;
    if (auto done = Popup::create<WelcomePackDonePopup>())
        addPopupOnce(scene, done.get(), WelcomePackDonePopup::kNodeName, kDoneZOrder);
}

bool WelcomePackPopup::init() {
    if (!Popup::init(kSceneFile)) return false;
    if (auto* close = childAs<engine::ui::Button>(contentPath(kCloseEntry))) {
        close->setTag(kClose);
        styleCloseButton(close);
    }
    setTextFromId(child(contentPath(kTitleEntry)), kTitleTextId);
    auto* buy = childAs<engine::ui::Button>(contentPath(kBuyEntry));
    // The buy button is the one child the popup cannot do without; a missing close button is
    // tolerated.
    if (!buy) return false;
    buy->setTag(kBuy);
    styleButton85(buy);
    // The label is written onto the title renderer itself, so a button that has none yet is given
    // a title first.
    if (!buy->getTitleRenderer()) buy->setTitleText("");
    setTextFromString(buy->getTitleRenderer(), localizedFromCatalog("fat_sales.csv", kBuyLabelSalesId));
    setTextFromString(child(contentPath(kDescEntry)), localizedFromCatalog("fat_sales.csv", kDescSalesId));
    onTags({kBuy}, [this](int) { onBuy(); });
    return true;
}

void WelcomePackPopup::onBuy() {
    if (isClosing() || !takeFirstTap(kBuy)) return;
    // Set before the closing starts, so close() is ignored from here on and cannot start a second
    // closing over this one.
    buying_ = true;
    playSoundEffect(kClickSound);
    // Set ahead of the notification, so the flag is in place when the store is asked to open 0.25
    // s later.
    setShowWelcomePack(true);
    // Its own closing: the store opens 0.25 s in, the popup leaves 1/12 s later.
    playSoundEffect(frame().closeSound);
    if (timeline()) {
        // Drops a callback left on the timeline, which would otherwise fire when the closing
        // frames reach their end.
        timeline()->clearLastFrameCallFunc();
        timeline()->gotoFrameAndPlay(frame().closeFrom, frame().closeTo, false);
    }
    // The popup removes itself after 0.25 + 0.083, about 0.33 s, since Popup::close() is not used
    // on this road.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25f),
        engine::CallFunc::create([] { engine::Notifications::instance().post("show_coins_store"); }),
        engine::DelayTime::create(1.0f / 12.0f), engine::RemoveSelf::create()));
}

void WelcomePackPopup::close() {
    if (!buying_) Popup::close();
}

bool WelcomePackDonePopup::init() {
    if (!Popup::init(poolString(kSceneEntry))) return false;
    // The OK button sits under the same pool entry as the buy button of the offer, but in this
    // popup's own scene file.
    if (auto* ok = childAs<engine::ui::Button>(contentPath(kBuyEntry))) {
        ok->setTag(kOk);
        styleButton85(ok);
        setTitleFromId(ok, kDoneButtonTextId);
    }
    setTextFromId(child(contentPath(kDoneTextEntry)), kDoneTextId);
    onTags({kOk}, [this](int) { close(); });
    return true;
}

namespace {
// Runs during static initialisation, so the layer, the payment and the queue offer are registered
// without an explicit call. The node name is wrapped in a lambda, so the pool is read when the
// name is asked for and not this early.
const bool kRegistered = [] {
    PopupLayerRoute route;
    route.layerId = kLayerWelcomePack;
    route.nodeName = [] { return poolString(WelcomePackPopup::kNodeEntry); };
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<WelcomePackPopup>(); };
    registerPopupLayer(std::move(route));
    registerPurchaseGroup(kPurchaseWelcomePack, "welcome pack", payWelcomePackPurchase);
    registerPopupCandidate(PopupQueueSlot::WelcomePack, "welcome pack", offerWelcomePack);
    return true;
}();
}  // namespace

}  // namespace game
