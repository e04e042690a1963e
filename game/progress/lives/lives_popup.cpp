// The lives popup and the lives refill popup.
#include "game/progress/lives/lives_popup.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/shared_popups.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "engine/core/notifications.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_counter.h"
#include "game/progress/lives/lives_state.h"

namespace game {
namespace {

// Builds two popups over the shared lives state, each from a scene file chosen by theme. In both,
// init loads the scene, looks up the widgets, binds the main button's tag, fills the popup through
// refresh and schedules refresh every second. The first popup informs and closes on its button;
// the second one's buy checks for an item or enough coins, fills the lives and puts a notice on
// the parent it leaves. Reading the next-life time in either refresh can also credit regenerated
// lives.
std::string livesSceneFile() {
    return themedSceneFile("glassIsLan_empl_northeast.csb",
                           std::array<const char*, 6>{"transitive/flus_closed.csb", "yip/trav_change.csb",
                                                      "neighbour/trav_eighteenth.csb", "everyone/ole_background.csb",
                                                      "finalization/ole_allocate.csb", "boss/nest_boss.csb"});
}

std::string refillSceneFile() {
    return themedSceneFile("glassIsLan_empl_plural.csb",
                           std::array<const char*, 6>{"transitive/flus_silently.csb", "yip/trav_multiuser.csb",
                                                      "neighbour/trav_pizza.csb", "everyone/ole_com.csb",
                                                      "finalization/ole_wrong.csb", "boss/nest_each.csb"});
}

std::string refillDoneSceneFile() {
    return themedSceneFile("glassIsLan_empl_concurrent.csb",
                           std::array<const char*, 6>{"transitive/flus_onto.csb", "yip/trav_middle.csb",
                                                      "neighbour/trav_outer.csb", "everyone/ole_shine.csb",
                                                      "finalization/ole_isolation.csb", "boss/nest_waste.csb"});
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

bool LivesPopup::init() {
    // The lookups below need the loaded scene; on failure nothing is bound or scheduled.
    if (!Popup::init(livesSceneFile())) return false;
    if (engine::Node* title = child("Node_Title/Text")) setTextFromId(title, 0);
    if (auto* ok = childAs<engine::ui::Button>("Button_Ok")) setTitleFromId(ok, 3);
    label_ = childAs<engine::ui::Text>("Text_NextLife");
    time_ = childAs<engine::ui::Text>("Text_Time");
    status_ = childAs<engine::ui::Text>("Text_Status");
    count_ = childAs<engine::ui::Text>("Text_Count");
    boost_ = child("Image_Boost");
    onTags({kOk}, [this](int) { close(); });
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "lives_popup_refresh");
    return true;
}

void LivesPopup::refresh() {
    setTextFromId(label_, 1);
    // Unlimited lives end the refresh early, before nextLifeSeconds, so no regenerated life is
    // credited from this popup while they last.
    if (isUnlimitedLives()) {
        setTextFromIdArg(status_, 4, 2);
        show(status_, true);
        showLivesCount(count_, true, 0);
        show(label_, false);
        show(time_, false);
        show(boost_, false);
        return;
    }
    // The status text serves two cases: text 4 for unlimited lives above, and text 2 here, which
    // is visible at a full count and hidden below it.
    setTextFromIdArg(status_, 2, 2);
    // Asked before the count is read, because this call may credit lives; the count below then
    // already includes them.
    const int next = nextLifeSeconds();
    // At -1 the previous time is left in the text, as there is no running countdown to show.
    if (next >= 0 && time_) time_->setString(formatDuration(next));
    const int lives = livesCount();
    showLivesCount(count_, false, lives);
    const bool full = lives >= kMaxLives;
    show(label_, !full);
    show(time_, !full);
    show(status_, full);
    show(boost_, getItemCount(kItemLivesPercent) > 0);
}

bool LivesRefillPopup::init() {
    if (!Popup::init(refillSceneFile())) return false;
    if (engine::Node* title = child("Node_Title/Text")) setTextFromId(title, 5);
    if (auto* buyButton = childAs<engine::ui::Button>("Button_Buy")) setTitleFromId(buyButton, 6);
    label_ = childAs<engine::ui::Text>("Text_NextLife");
    time_ = childAs<engine::ui::Text>("Text_Time");
    count_ = childAs<engine::ui::Text>("Text_Count");
    pricePanel_ = child("Panel_Price");
    price_ = childAs<engine::ui::Text>("Panel_Price/Text_Price");
    itemPanel_ = child("Panel_Item");
    itemCount_ = childAs<engine::ui::Text>("Panel_Item/Text_ItemCount");
    onTags({kBuy}, [this](int) { buy(); });
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "lives_refill_refresh");
    return true;
}

void LivesRefillPopup::refresh() {
    setTextFromId(label_, 1);
    // As in the other popup, the time comes first so that lives credited by this call are in the
    // count on the next line.
    const int next = nextLifeSeconds();
    if (next >= 0 && time_) time_->setString(formatDurationCompact(next));
    showLivesCount(count_, false, livesCount());
    const int items = getItemCount(kItemLivesRefill);
    setTextFromString(itemCount_, std::to_string(items) + " " + localizedString(15));
    if (price_) price_->setString(std::to_string(kRefillCoinPrice));
    // The two panels exclude each other: with one refill item or more the item panel shows, with
    // none the coin price.
    show(pricePanel_, items < 1);
    show(itemPanel_, items >= 1);
}

void LivesRefillPopup::buy() {
    // The tap is taken before any payment and given back only on the path without enough coins,
    // where the popup stays open and the player may press again.
    if (isClosing() || !takeFirstTap(kBuy)) return;
    if (getItemCount(kItemLivesRefill) < 1) {
        // Exactly 5000 coins pass this test; 4999 lead to the request for the coin store, with
        // nothing spent.
        if (getCoins() < kRefillCoinPrice) {
            releaseTap(kBuy);
            engine::Notifications::instance().post("show_coins_store");
            return;
        }
        addCoins(-kRefillCoinPrice);
    }
    addItemCount(kItemLivesRefill, -1);
    // Read before close, since the popup may have no parent afterwards and the notice needs one.
    engine::Node* parent = getParent();
    close();
    // Filling the lives leaves the regeneration clock as it is, because setLives writes the clock
    // only on a drop to 4.
    setLives(kMaxLives);
    if (parent) {
        if (auto notice = initNoticePopup(refillDoneSceneFile(), 8, 0, 3)) parent->addChild(notice, 20);
    }
}

engine::RefPtr<engine::Node> createLivesPopup() { return Popup::create<LivesPopup>(); }
engine::RefPtr<engine::Node> createLivesRefillPopup() { return Popup::create<LivesRefillPopup>(); }

}  // namespace game
