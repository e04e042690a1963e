// The snowman rider's small screens: home icon, level ticket pool, level-win panel, shop, help and purchase popup.
#include <string>

#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/rider/snowman_rider_screens.h"
#include "game/events/rider/snowman_rider_ui.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/item_icon.h"

namespace game {

// Builds the rider's small popups and ties them to the run record kept by the state functions.
// Tickets won in a level gather in the pool's counter, which the level-win panel gets together
// with the function that adds tickets to the record. Buying takes two steps: the shop's button
// stores a copy of the run's five rewards and messages the Java side, and
// deliverSnowmanRiderPurchase() later pays that copy, refreshes an open run panel and shows what
// was granted. Layouts and child nodes are looked up by string pool entry.
int SnowmanRiderTicketPool::count = 0;

namespace {

// Open from 86400 seconds left down to 1; both 0 and a value above the window count as closed.
bool windowOpen() {
    const int left = snowmanRiderSecondsLeft();
    return left >= 1 && left <= kRiderWindow;
}

const bool kPoolMade = (SnowmanRiderTicketPool::pool(), true);

// A null root gives null, so lookups can be chained without a check at each step.
engine::Node* under(const engine::Node* root, int entry) {
    return root ? root->getChildByName(poolString(entry)) : nullptr;
}

void showTitle(engine::Node* panel, int textId) {
    // Language index 0 shows the title as a picture and every other index shows it as text, so
    // just one of the two nodes is visible.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = under(panel, 5)) p->setVisible(picture);
    if (engine::Node* t = under(panel, 6)) {
        t->setVisible(!picture);
        setTextFromId(t, textId);
    }
}

// Icons of rewards in holders named by entry followed by the digit k.
void fillHolders(engine::Node* panel, int entry, const std::vector<RiderReward>& rewards, float scale) {
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        engine::Node* h = panel ? panel->getChildByName(poolStringWith(entry, static_cast<int>(k))) : nullptr;
        // An empty slot (kind -1) keeps its position: with rewards in slots 0 and 2 only, holder 1
        // is left as it was and the second icon goes to holder 2.
        if (!h || rewards[k].kind < 0) continue;
        // Cleared first so that filling the same holder again does not stack icons.
        h->removeAllChildren();
        // A coin pile (21) is drawn with the coin bag's icon (11); the amount stays the reward's
        // own.
        const int kind = rewards[k].kind == kRiderCoinPile ? kRiderCoinBag : rewards[k].kind;
        if (auto icon = getItemIconNode(kind, rewards[k].amount, 0, true)) {
            icon->setScale(scale);
            h->addChild(icon.get());
        }
    }
}

std::vector<RiderReward> runRewards() {
    const auto r = snowmanRiderRewards();
    return {r.begin(), r.end()};
}

}  // namespace

TicketPool& SnowmanRiderTicketPool::pool() {
    static TicketPool p({kRiderPoolScene, kRiderTicketScene, kRiderPoolCount, windowOpen, &SnowmanRiderTicketPool::count});
    return p;
}

void bindRiderTicketPool(engine::Node* root, engine::Node* owner) {
    (void)kPoolMade;
    SnowmanRiderTicketPool::pool().attach(root, owner);
}

void refreshRiderTicketPool() {
    SnowmanRiderTicketPool::pool().refreshVisibility();
    SnowmanRiderTicketPool::pool().refresh();
}

void flyRiderTickets(engine::Vec2 from, int n) { SnowmanRiderTicketPool::pool().fly(from, n); }

engine::RefPtr<SnowmanRiderWinTicketPanel> SnowmanRiderWinTicketPanel::create() {
    engine::RefPtr<SnowmanRiderWinTicketPanel> p(new SnowmanRiderWinTicketPanel());
    PlaysWinPanelSpec spec;
    spec.typeName = "SnowmanRiderWinTicketPanel";
    spec.layout = poolString(kRiderWinPanelScene);
    spec.title = localizedString(609);
    spec.now = [] {
        const RiderRunsAffordable a = snowmanRiderRunsAffordable();
        // With 100 tickets at run 1 this gives 3 runs, 4 tickets left over and a next price of 36.
        return PlaysNow{static_cast<float>(a.runs), static_cast<float>(a.left), static_cast<float>(a.nextPrice)};
    };
    spec.canPlay = hasSnowmanRiderTickets;
    spec.bank = addSnowmanRiderTickets;
    spec.pending = &SnowmanRiderTicketPool::count;
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

engine::RefPtr<SnowmanRiderEventIcon> SnowmanRiderEventIcon::create() {
    engine::RefPtr<SnowmanRiderEventIcon> icon(new SnowmanRiderEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kRiderIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(snowmanRiderSecondsLeft()); };
    spec.window = kRiderWindow;
    spec.screenName = poolString(kRiderPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<SnowmanRiderPanel>(); };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void SnowmanRiderEventIcon::onRefresh(std::int64_t) {
    showBadge(hasSnowmanRiderTickets(), snowmanRiderRunsAffordable().runs);
}

bool SnowmanRiderShopPopup::init() {
    PopupFrame frame;
    frame.openTo = 50;
    if (!Popup::init(poolString(kRiderShopScene), frame)) return false;
    engine::Node* panel = under(root(), 3);
    if (!panel) return false;
    showTitle(panel, 609);
    setTextFromIdArg(under(panel, kRiderMessage), 610, 3);
    fillHolders(panel, kRiderShopHolder, runRewards(), 0.85f);
    auto* close = dynamic_cast<engine::ui::Button*>(under(panel, kRiderCloseButton));
    buy_ = dynamic_cast<engine::ui::Button*>(under(panel, kRiderBuyButton));
    if (!close || !buy_) return false;
    close->setTag(0);
    styleCloseButton(close);
    buy_->setTag(1);
    styleButton85(buy_);
    bindButton(close, [this, close](int) {
        // Disabled before closing so that a second tap cannot start another close.
        close->setEnabled(false);
        this->close();
    });
    bindButton(buy_, [this](int) {
        // A tap refused here ends before the request, so it neither rewrites the stored copy nor
        // sends another message.
        if (!takeFirstTap(1)) return;
        playSoundEffect(kClickSound);
        // The offered rewards are stored with the request; the report pays them.
        requestSnowmanRiderPurchase();
        sendJavaMessage(110);
        buy_->setEnabled(false);
    });
    return true;
}

bool SnowmanRiderHelpPopup::init() {
    if (!Popup::init(poolString(kRiderHelpScene))) return false;
    engine::Node* panel = under(root(), 3);
    // Node entries rise by one and text ids by two: 457, 458 and 459 show texts 618, 620 and 622.
    for (int k = 0; k < 3; ++k) setTextFromId(under(panel, kRiderHelpText0 + k), 618 + 2 * k);
    return true;
}

bool SnowmanRiderPurchaseCompletePopup::init(const std::vector<RiderReward>& granted) {
    if (!Popup::init(poolString(kRiderPurchaseScene))) return false;
    engine::Node* panel = under(root(), 3);
    if (!panel) return false;
    setTextFromId(under(panel, kRiderTitleText), 17);
    if (auto* ok = dynamic_cast<engine::ui::Button*>(under(panel, kRiderPlayAction))) {
        ok->setTag(0);
        styleButton85(ok);
        setTextFromId(ok->getChildByName("Text"), 3);
    }
    // The delivery has already dropped empty rewards from this list, so its icons fill the holders
    // from 0 without gaps, unlike the shop's.
    fillHolders(panel, kRiderShopHolder, granted, 0.95f);
    return true;
}

SnowmanRiderShopPopup* openSnowmanRiderShop(engine::Node* parent) {
    if (!parent) return nullptr;
    const std::string name = poolString(kRiderShopName);
    // A shop that is already closing does not count as open, so a tap during its closing goes on
    // to create a new one.
    if (auto* open = dynamic_cast<SnowmanRiderShopPopup*>(parent->getChildByName(name)); open && !open->isClosing())
        return open;
    auto shop = Popup::create<SnowmanRiderShopPopup>();
    if (!shop || !addPopupOnce(parent, shop.get(), name, 10)) return nullptr;
    // The local reference ends here, so the returned pointer is good only while the parent keeps
    // the popup.
    return shop.get();
}

void deliverSnowmanRiderPurchase(engine::Scene* scene) {
    if (!isItemBought(60)) return;
    // The bought mark is cleared before paying, so another call for the same report returns at the
    // check above.
    markItemBought(60, false);
    const std::vector<RiderReward> granted = paySnowmanRiderPurchase();
    // Without a scene the rewards are still paid; only the refresh and the popup are left out.
    if (!scene) return;
    if (auto* panel = dynamic_cast<SnowmanRiderPanel*>(scene->getChildByName(poolString(kRiderPanelName))))
        panel->refreshSnowmanRiderPanel();
    if (granted.empty()) return;
    if (auto popup = Popup::create<SnowmanRiderPurchaseCompletePopup>(granted)) scene->addChild(popup.get(), 20, "LayerSnowmanRiderPurchase");
}

}  // namespace game
