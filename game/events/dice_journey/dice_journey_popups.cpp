// The dice journey's small popups: task expired, board help, building help, the end and the chest.
#include "game/events/dice_journey/dice_journey_popups.h"

#include <array>
#include <string>

#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Builds the journey's small popups and plays the opening of a chest. The text popups differ in
// scene, frames and text ids and share initSmall. The chest popup takes a preset prize or has
// journeyOpenChest draw and store one, then shows it on timers: normally give() sends it flying by
// itself, while a guided balloon waits for the player's touch in openGuided(). Both ways clear the
// stored chest entry, and a balloon is handed to the board through startBalloonShow().
constexpr const char* kTable = "fat_asia_journey.csv";
constexpr int kPotItem = kJourneyPotItem, kBalloonItem = kJourneyBalloonItem, kJourneyDiceItem = 32;

std::string text(int id) { return localizedFromCatalog(kTable, id); }

}  // namespace

// Fills the frame settings first, since Popup::init takes them, then the title, texts and buttons.
// The close and OK buttons are optional in the layout, but a scene that fails to load ends the
// setup with false.
bool DiceJourneySmallPopup::initSmall(int sceneEntry, const char* openSound, int alpha, int openTo, int closeFrom,
                                      int closeTo, int titleId, std::initializer_list<Text> texts, bool okButton) {
    PopupFrame f;
    f.openSound = openSound;
    f.backdropAlpha = alpha;
    f.openTo = openTo;
    f.closeFrom = closeFrom;
    f.closeTo = closeTo;
    if (!Popup::init(poolString(sceneEntry), f)) return false;
    // Language index 0 shows the title as a picture; the others hide it and show the title text
    // instead.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = child("Panel_Main/Image_Title")) p->setVisible(picture);
    if (engine::Node* t = child("Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromString(t, text(titleId));
    }
    for (const auto& t : texts) {
        engine::Node* n = child(std::string("Panel_Main/") + t.node);
        // A line count above 0 is passed along with the text; 0 sets the text plainly.
        if (t.lines > 0) setTextFromStringArg(n, text(t.id), t.lines);
        else setTextFromString(n, text(t.id));
    }
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    if (okButton)
        if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
            styleButton85(ok);
            setTextFromString(ok->getChildByName("Text"), text(63));
        }
    return true;
}

bool DiceJourneyInfoPopup::init() {
    if (!initSmall(kJourneyInfoScene, "glassIsLan_mou_city", 220, 20, 120, 140, 0,
                   {{"Text_Body", 22, 0}, {"Text_Body2", 23, 2}}, true))
        return false;
    // Set after initSmall has succeeded, so a popup that failed to build gets no close sound.
    setOnClosed([] { playSoundEffect("glassIsLan_pro_success"); });
    return true;
}

bool DiceJourneyTipPopup::init() {
    return initSmall(kJourneyTipScene, "glassIsLan_mou_city", 220, 108, 120, 140, 1,
                     {{"Text_Rule1", 2, 4}, {"Text_Rule2", 3, 3}, {"Text_Rule3", 4, 3}}, false);
}

bool DiceJourneyHelpPopup::init() {
    return initSmall(kJourneyBuildHelpScene, "glassIsLan_mou_city", 220, 108, 120, 140, 1,
                     {{"Text_Rule1", 24, 3}, {"Text_Rule2", 25, 3}, {"Text_Rule3", 26, 3}}, false);
}

bool DiceJourneyEndPopup::init() {
    if (!initSmall(kJourneyEndScene, "glassIsLan_ano_northern", 170, 20, 80, 100, 0, {{"Text_Body", 16, 2}}, true))
        return false;
    // The journey was restarted with the collected prize: the close only brings the board back to the start.
    setOnClosed([] {
        // The board is looked up at closing time, as it may be gone by then.
        if (DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current())) board->refreshDiceJourney();
    });
    return true;
}

// init() reads this without emptying it, and an index below 0 counts as no preset.
std::optional<JourneyChestOpen> DiceJourneyChestPopup::preset;

bool DiceJourneyChestPopup::init() {
    DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current());
    // Stored with the chest: the flight at its end only shows it. A balloon moved the stored marker,
    // the board holding it back until the balloon flies.
    const JourneyChestOpen opened =
        preset && preset->index >= 0 ? *preset : journeyOpenChest(board ? board->kinds() : std::span<const int>{}, board != nullptr);
    index_ = opened.index;
    balloon_ = opened.balloon;
    // Holds the marker where the balloon starts, because the stored position is already the
    // landing place. With no forward move there is nothing to hold.
    if (board && balloon_.to > balloon_.from) board->holdMarkerAt(balloon_.from);
    // Prize 5 is the balloon entry of the chest table; it is guided only while the journey guide
    // is still at step 0.
    guided_ = index_ == 5 && journeyGuideStep() == 0;
    PopupFrame f;
    f.openSound = "glassIsLan_rec_lifetime";
    f.backdropAlpha = 220;
    // A guided opening stops at frame 100, and openGuided() later plays the remaining frames 100
    // to 150.
    f.openTo = guided_ ? 100 : 150;
    f.closeSound.clear();
    if (!Popup::init(poolString(kJourneyChestScene), f)) return false;
    const JourneyChestReward r = journeyChestReward(index_);
    engine::Node* holder = child("Panel_Main/Node_Reward");
    if (holder)
        if (auto icon = getItemIconNode(r.kind, r.count, 0, true)) {
            icon->setScale(1.3f);
            // The guide looks the icon up by this name in the delayed step below.
            icon->setName("Node_RewardIcon");
            holder->addChild(icon.get());
        }
    auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Open");
    if (button) {
        // Stays disabled unless the opening is guided, and then until the guide text is up, so an
        // early touch does nothing.
        button->setEnabled(false);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::Ended) openGuided();
        });
    }
    if (guided_) {
        runAfterDelay(this, [this, button] {
            engine::Node* icon = find("Node_RewardIcon");
            if (auto* guide = TutorialGuideLayer::shared()) guide->showJourneyGuideText61(icon);
            playSoundEffect("directorsoldier");
            if (button) button->setEnabled(true);
        }, 1.6667f);
        return true;
    }
    runAfterDelay(this, [this] { give(); }, 1.9833f);
    // The captured reference keeps the popup alive while it takes itself out of its parent.
    engine::RefPtr<engine::Node> self(this);
    // Removal comes 2.5 s after the start, leaving 0.5167 s after give() for the rest of the
    // animation.
    runAfterDelay(this, [self] { self->removeFromParent(); }, 1.9833f + 0.5167f);
    return true;
}

// Runs once: opened_ stops a second touch from starting the balloon twice. The balloon starts
// after 0.4833 s and the popup leaves at 1.0 s, so it is still attached when startBalloonShow()
// asks for its parent.
void DiceJourneyChestPopup::openGuided() {
    if (!guided_ || opened_) return;
    opened_ = true;
    clearJourneyChestToShow();
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Open")) button->setEnabled(false);
    if (timeline()) timeline()->gotoFrameAndPlay(100, 150, false);
    runAfterDelay(this, [this] {
        if (engine::Node* holder = child("Panel_Main/Node_Reward")) holder->setVisible(false);
        startBalloonShow();
    }, 0.4833f);
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [self] { self->removeFromParent(); }, 0.4833f + 0.5167f);
}

// Finds the board through the popup's parent, so it has to run before the popup is removed.
void DiceJourneyChestPopup::startBalloonShow() {
    if (DiceJourneyPanel* board = findDiceJourneyPanel(getParent())) board->showBalloon(balloon_);
}

// Adds nothing to the player's items: the prize was stored when the chest was opened, and this
// hides the icon and shows where the prize goes.
void DiceJourneyChestPopup::give() {
    clearJourneyChestToShow();
    playSoundEffect("directorsoldier");
    engine::Node* holder = child("Panel_Main/Node_Reward");
    if (holder) holder->setVisible(false);
    const JourneyChestReward r = journeyChestReward(index_);
    DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current());
    const engine::Vec2 from = holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
    // A balloon has no item flight; the board plays its move instead.
    if (r.kind == kBalloonItem) {
        startBalloonShow();
        return;
    }
    // Landing point for prizes without a text of their own on the board, or when there is no
    // board.
    engine::Vec2 to{50, 612};
    if (board) {
        engine::Node* target = r.kind == kPotItem ? board->potText() : r.kind == kJourneyDiceItem ? board->diceText() : nullptr;
        if (target) to = target->convertToWorldSpace({0, 0});
        // Waits as long as the 0.8 s flight, so the pot changes when the prize lands. The delay
        // runs on the board because the popup is removed about 0.5 s after give() and could not
        // carry it.
        if (r.kind == kPotItem) runAfterDelay(board, [] {
            if (DiceJourneyPanel* b = findDiceJourneyPanel(HomeScene::current())) b->refreshDiceJourney();
        }, 0.8f);
    }
    // The flight is placed in the parent, since it outlasts the popup.
    if (engine::Node* parent = getParent()) showItemShownFlight(r.kind, parent, from, to, r.count, 0.8f, false);
    playSoundEffect("thusactually");
}

}  // namespace game
