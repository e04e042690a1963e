// The piggy bank's screens: the fill popup, the panel, the home icon, help and pay-out popups.
#include "game/events/piggybank/piggy_bank_popups.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Node tags by which the panel's buttons reach onButton.
enum Tag { kClose = 0, kBuy = 1, kHelp = 2 };
constexpr const char* kCountdownLayout = "device/attack/thre_bearborn.csb";
// Where the pay-out's coin flight ends, before the shift applied at the call.
constexpr engine::Vec2 kCoinCounter{130, 680};

std::string fillLayout() {
    return themedSceneFile("device/her/thre_note.csb",
                           {"transitive/flus_quite.csb", "yip/trav_passport.csb", "neighbour/trav_beef.csb",
                            "everyone/ole_communication.csb", "finalization/nest_mum.csb", "boss/nest_connect.csb"});
}

// Language index 0 shows the drawn title; any other language hides it and shows the text node
// filled from the given text id. A null scope or a missing node is skipped, so a layout may lack
// either one.
void titleByLanguage(engine::Node* scope, int textEntry, int pictureEntry, int text) {
    if (!scope) return;
    const bool own = storedLanguageIndex() == 0;
    if (engine::Node* picture = poolDescendant(scope, pictureEntry)) picture->setVisible(own);
    if (engine::Node* title = poolDescendant(scope, textEntry)) {
        title->setVisible(!own);
        if (!own) setTextFromId(title, text);
    }
}

}  // namespace

// ---- fill popup ----

bool PiggyBankFillPopup::init(std::function<void()> resultScreen) {
    result_ = std::move(resultScreen);
    PopupFrame frame;
    // The popup drives its timeline itself further down, with different frames for the first fill
    // and later ones.
    frame.openTo = 0;
    if (!Popup::init(fillLayout(), frame)) return false;
    engine::Node* content = root()->getChildByName(poolString(3));
    if (!content) return false;
    guide_ = poolDescendant(content, 3000);
    // Hidden until the first part of the animation has run; on later fills it stays hidden.
    if (guide_) {
        setTextFromIdArg(guide_->getChildByName("Text"), 590, 3);
        guide_->setVisible(false);
    }
    engine::Node* total = nullptr;
    if (engine::Node* bank = poolDescendant(content, 3001))
        if (engine::Node* b = poolDescendant(bank, 1481)) total = b->getChildByName("Text");
    if (engine::Node* row = poolDescendant(content, 13)) amountLabel_ = poolDescendant(row, 3004);
    // The coins are saved as the popup opens, before anything is shown.
    amount_ = piggyBankFillAmount(randomInt());
    piggyBankAddCoins(amount_);
    // Read after the coins were added, so the total already includes this fill while the amount
    // label still shows the full fill.
    setLabelText(total, std::to_string(piggyBankCoins()));
    setLabelText(amountLabel_, std::to_string(amount_));
    area_ = dynamic_cast<engine::ui::Button*>(root()->getChildByName(poolString(2)));
    if (area_) {
        area_->setTag(0);
        bindButton(area_, [this](int) { onGuideTap(); });
        // Bound now but not touchable; only the guided path below enables it.
        area_->setTouchEnabled(false);
    }
    // Once the guide has been seen, the whole animation runs without waiting. The guided path
    // stops at frame 27 and continues from there on the tap, and its delays are these less the
    // 0.54 seconds already played: 0.6 becomes 0.06 and 3.14 becomes 2.6.
    if (piggyBankGuideShown()) {
        timeline()->gotoFrameAndPlay(0, 157, false);
        countDown(0.6f);
        finish(3.14f);
    } else {
        timeline()->gotoFrameAndPlay(0, 27, false);
        // The guide counts as shown only when the bubble appears, not as the popup opens. finish
        // is not scheduled here, so the level's result waits for the tap.
        runAfterDelay(this, [this] {
            setPiggyBankGuideShown();
            if (area_) area_->setTouchEnabled(true);
            if (guide_) guide_->setVisible(true);
        }, 0.54f);
    }
    return true;
}

void PiggyBankFillPopup::onGuideTap() {
    // A second tap would start another countdown and schedule a second finish, calling the result
    // screen twice.
    if (tapped_) return;
    tapped_ = true;
    if (guide_) guide_->setVisible(false);
    if (area_) area_->setTouchEnabled(false);
    timeline()->gotoFrameAndPlay(27, 157, false);
    playSoundEffect("glassIsLan_saf_xml");
    countDown(0.06f);
    playSoundEffect("glassIsLan_cop_parser");
    finish(2.6f);
}

void PiggyBankFillPopup::countDown(float after) {
    const bool firstSound = after > 0.5f;  // the guided path played it with the tap
    // Five label changes 0.1 seconds apart: with a delay of 0.6 they fall at 0.6 to 1.0. The
    // closing sound follows 0.78 seconds after the last one, at about 1.78.
    for (int step = 0; step <= 4; ++step) {
        runAfterDelay(this, [this, step, firstSound] {
            if (step == 0 && firstSound) playSoundEffect("glassIsLan_saf_xml");
            setLabelText(amountLabel_, std::to_string(piggyBankCountdownStep(amount_, step)));
            if (step == 4) runAfterDelay(this, [] { playSoundEffect("glassIsLan_sad_type"); }, 0.78f);
        }, after + 0.1f * static_cast<float>(step));
    }
}

void PiggyBankFillPopup::finish(float after) {
    runAfterDelay(this, [this] {
        // The result callback may let go of the popup, so this reference keeps it alive until it
        // has removed itself. The callback runs first, while the popup is still in the level.
        engine::RefPtr<PiggyBankFillPopup> keep(this);
        if (result_) result_();
        removeFromParent();
    }, after);
}

// ---- panel ----

bool PiggyBankPanel::init() {
    PopupFrame frame;
    frame.openTo = 60;
    frame.closeFrom = 160;
    frame.closeTo = 180;
    if (!Popup::init(poolString(kPiggyPanelScene), frame)) return false;
    setQueued(true);  // its close asks the home for the next popup
    engine::Node* content = root()->getChildByName(poolString(3));
    if (!content) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(poolDescendant(content, 7)));
    banner_ = poolDescendant(content, 2953);
    status_ = poolDescendant(content, 377);
    if (banner_) {
        // Written once as the panel opens; refreshPiggyBankPanel switches the banner on or off but
        // does not rewrite this amount.
        setLabelText(poolDescendant(banner_, 194), formatThousands(piggyBankCoins()));
        titleByLanguage(banner_, 2961, 2926, 582);
        if (engine::Node* tag = poolDescendant(banner_, 2963)) setTextFromId(tag->getChildByName("Text"), 583);
    }
    buy_ = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 15));
    if (buy_) {
        buy_->setTag(kBuy);
        styleButton85(buy_);
        // The price and the lock are both children of the button, and refreshPiggyBankPanel shows
        // one or the other.
        price_ = buy_->getChildByName("Text");
        lock_ = poolDescendant(buy_, 2957);
    }
    if (engine::Node* help = poolDescendant(content, 327)) help->setTag(kHelp);
    onTags({kBuy, kHelp}, [this](int tag) { onButton(tag); });
    if (engine::Node* group = poolDescendant(content, 228)) bar_ = poolDescendant(group, 229);
    titleByLanguage(content, 6, 5, 579);
    if (engine::Node* clock = poolDescendant(content, 21)) {
        auto label = EventCountdownLabel::create();
        label->setupCountdownLabel(clock, this, kCountdownLayout);
        label->updateCountdownLabel(piggyBankTimeLeft());
        // The local reference ends with this block, so the plain pointer relies on the node tree
        // to keep the label.
        countdown_ = label.get();
    }
    // The tick moves only the clock; button, bar, banner and status line change in
    // refreshPiggyBankPanel.
    schedule([this](float) {
        if (countdown_) countdown_->updateCountdownLabel(piggyBankTimeLeft());
    }, 1.0f, "piggy_countdown");
    // Comes last because it works on the nodes looked up above.
    refreshPiggyBankPanel();
    return true;
}

// Brings the panel in line with the stored coins and the time left. It may be called again at any
// time, as it sets each visibility both ways and skips missing nodes.
void PiggyBankPanel::refreshPiggyBankPanel() {
    const int c = piggyBankCoins();
    const int t = piggyBankTimeLeft();
    const bool open = c >= kPiggyOpenCoins;
    if (buy_) buy_->setEnabled(open);
    if (price_) price_->setVisible(open);
    if (lock_) lock_->setVisible(!open);
    // Computed in float, since integer division would cut the share to whole percents.
    setBarPercent(bar_, static_cast<float>(c) * 100.0f / static_cast<float>(kPiggyFullCoins));
    // In the last stretch the banner takes the place of the status line, whose text is then left
    // as it was.
    if (t <= kPiggyLastDay) {
        if (banner_) banner_->setVisible(true);
        if (status_) status_->setVisible(false);
        return;
    }
    if (banner_) banner_->setVisible(false);
    if (!status_) return;
    status_->setVisible(true);
    // Full is tested before open, because a full bank would otherwise get the text for one that
    // can merely be opened.
    if (c >= kPiggyFullCoins) setTextFromString(status_, localizedString(589));
    else if (open) setTextFromString(status_, localizedString(584));
    else setTextFromString(status_, localizedString(580) + " " + std::to_string(kPiggyOpenCoins - c) + " " + localizedString(581));
}

void PiggyBankPanel::onButton(int tag) {
    switch (tag) {
    case kBuy:
        playSoundEffect(kClickSound);
        // Only asks for the purchase. Coins are paid when the delivery arrives through the
        // registered purchase group, which also removes this panel and opens the collect popup.
        sendJavaMessage(kPiggyRequest);
        break;
    case kHelp:
        // Added to the panel's parent, so help is a sibling of the panel and not part of its node
        // tree.
        if (auto help = Popup::create<PiggyBankHelpPopup>()) addPopupOnce(getParent(), help.get(), kPiggyHelpName);
        break;
    default: break;
    }
}

// ---- icon ----

engine::RefPtr<PiggyBankIcon> PiggyBankIcon::create() {
    engine::RefPtr<PiggyBankIcon> icon(new PiggyBankIcon());
    EventIconSpec spec;
    spec.layout = poolString(kPiggyIconScene);
    // A bank that was bought out reports -1, as if its time were over, whatever time the period
    // still has.
    spec.timeLeft = [] { return piggyBankIsBoughtOut() ? std::int64_t{-1} : static_cast<std::int64_t>(piggyBankTimeLeft()); };
    spec.window = kPiggyPeriod;
    // A full bank plays its loop; it does not start later while the icon lives.
    spec.loop = piggyBankRawCoins() >= kPiggyFullCoins;
    spec.loopTo = 200;
    spec.screenName = poolString(kPiggyPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<PiggyBankPanel>(); };
    // The spec is moved away here and must not be read afterwards.
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (engine::Node* root = icon->sceneRoot()) root->setScale(1.1f);
    // Each level of the lookup may be missing; lastDay_ then stays null and onRefresh does
    // nothing.
    if (engine::Node* area8 = icon->button() ? poolDescendant(icon->button(), 8) : nullptr)
        if (engine::Node* box = poolDescendant(area8, 2994)) icon->lastDay_ = poolDescendant(box, 1131);
    if (icon->lastDay_) setTextFromId(icon->lastDay_->getChildByName("Text"), 583);
    // Runs after the tag has been found, so that the first refresh can already set its visibility.
    icon->refreshIcon();
    return icon;
}

void PiggyBankIcon::onRefresh(std::int64_t left) {
    // Uses the same limit as the panel's banner, so tag and banner belong to the same stretch of
    // time.
    if (lastDay_) lastDay_->setVisible(left <= kPiggyLastDay);
}

// ---- help ----

bool PiggyBankHelpPopup::init() {
    // Reads no bank state: every text is fixed when the popup opens, so nothing has to be
    // refreshed.
    PopupFrame frame;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kPiggyHelpScene), frame)) return false;
    engine::Node* content = root()->getChildByName(poolString(3));
    if (!content) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(poolDescendant(content, 7)));
    setTextFromIdArg(poolDescendant(content, 457), 586, 1);
    setTextFromIdArg(poolDescendant(content, 458), 587, 2);
    setTextFromIdArg(poolDescendant(content, 459), 588, 2);
    if (engine::Node* box = poolDescendant(content, 2975))
        if (engine::Node* b = poolDescendant(box, 2626)) setTextFromId(b->getChildByName("Text"), 39);
    if (engine::Node* rule = poolDescendant(content, 2163)) setTextFromId(poolDescendant(rule, 2978), 9);
    titleByLanguage(content, 6, 2697, 585);
    return true;
}

// ---- pay-out ----

bool PiggyBankCollectPopup::init(int coins) {
    coins_ = coins;
    PopupFrame frame;
    frame.openTo = 180;
    frame.closeFrom = 200;
    frame.closeTo = 220;
    if (!Popup::init(poolString(kPiggyCollectScene), frame)) return false;
    engine::Node* content = root()->getChildByName(poolString(3));
    if (!content) return false;
    if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 714))) {
        styleButton85(b);
        setTextFromIdArg(b->getChildByName("Text"), 580, 1);
        bindButton(b, [this](int) {
            // Lets only the first tap through, so the coins do not fly twice while the popup
            // closes.
            if (!takeFirstTap(0)) return;
            // Credited with the delivery; the coins only fly.
            engine::Node* home = HomeScene::current() ? static_cast<engine::Node*>(HomeScene::current()) : getParent();
            // The start point is moved by the layout shift, so it follows the layout on screens of
            // other widths.
            const engine::Vec2 from{static_cast<float>(layoutShiftX()) + 640, 360};
            // The flight is attached to the home, or else to the popup's parent, so it can go on
            // after the close below.
            if (home) showCoinsShownFlight(home, from, {kCoinCounter.x - 84, kCoinCounter.y}, coins_);
            close();
        });
    }
    if (engine::Node* box = poolDescendant(content, 2986)) setLabelText(poolDescendant(box, 99), formatThousands(coins_));
    // Starts the sound and restarts up to four particle systems, named from entry 2989 with an
    // index 0..3, part way into the opening animation. The delay runs on the popup itself, which
    // also holds the captured content node.
    runAfterDelay(this, [this, content] {
        playSoundEffect("glassIsLan_mem_clipboard");
        if (engine::Node* holder = poolDescendant(content, 2988))
            for (int i = 0; i < 4; ++i)
                if (auto* p = dynamic_cast<engine::ParticleSystem*>(holder->getChildByName(poolStringWith(2989, i)))) p->resetSystem();
    }, 1.2666667f);
    return true;
}

}  // namespace game
