// The run mini-game's popups: the track restart, the ticket shop, the pack delivery and the help.
#include "game/sidegames/runner/run_minigame_popups.h"

#include <string>

#include "engine/ui/button.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/item_icon.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_minigame_panel.h"
#include "game/sidegames/runner/run_minigame_ui.h"

namespace game {

namespace {

// Builds the run's popups from their layouts and binds their buttons. The title helper shows a
// picture for language index 0 and a localized text otherwise. The restart popup acts on closing:
// it resets the stored track and refreshes the panel under the same parent. The shop sends a
// request for the chosen pack, and the delivery popup draws icons from counts that have to be set
// before its items are shown. The help popup only fills in its texts.
void showTitle(engine::Node* root, int textId) {
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* t = poolDescendant(root, 5)) t->setVisible(picture);
    if (engine::Node* t = root->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromId(t, textId);
    }
}

// Null when the entry is missing or isn't a button, so callers test the result before styling or
// tagging.
engine::ui::Button* buttonOf(engine::Node* root, int entry) {
    return dynamic_cast<engine::ui::Button*>(poolDescendant(root, entry));
}

}  // namespace

// ---- restart ----

bool RunMiniGameRewardPopup::init() {
    const std::string file = themedSceneFile("neighbour/trav_welcome.csb",
        {"transitive/flus_classification.csb", "yip/trav_collapse.csb", "Theme3/LayerMonkeyRunRestart1.csb",
         "everyone/ole_she.csb", "finalization/ole_yellow.csb", "boss/nest_associative.csb"});
    if (!Popup::init(file)) return false;
    engine::Node* r = root();
    if (auto* b = buttonOf(r, 7)) styleCloseButton(b);
    if (auto* b = buttonOf(r, 44)) {
        b->setTag(1);
        setTextFromId(b->getChildByName("Text"), 353);
    }
    setTextFromIdArg(poolDescendant(r, 573), 352, 3);
    if (engine::Node* t = poolDescendant(r, 5)) setTextFromId(t->getChildByName("Text"), 349);
    // The main button goes through the same close() as the corner one, so the restart below
    // happens either way.
    onTags({1}, [this](int) { close(); });
    return true;
}

void RunMiniGameRewardPopup::close() {
    // A second close during the closing animation is ignored.
    if (isClosing()) return;
    Popup::close();
    if (restarted_) return;
    // Set before the restart, so one popup resets the track at most once.
    restarted_ = true;
    restartRunMiniGameTrack();
    // Comes after the restart, so that the panel reads the new stage. The panel is looked up under
    // this popup's own parent, because both are added there; a missing panel is fine.
    if (RunMiniGamePanel* panel = findRunMiniGamePanel(getParent())) panel->refreshRunMiniGamePanel();
}

// ---- shop ----

bool RunMiniGameStagePopup::init() {
    PopupFrame f;
    f.openTo = 50;
    f.closeFrom = 163;
    f.closeTo = 183;
    if (!Popup::init(poolString(kRunShopScene), f)) return false;
    engine::Node* r = root();
    if (auto* b = buttonOf(r, 7)) styleCloseButton(b);
    showTitle(r, 349);
    engine::Node* packs = poolDescendant(r, 8);
    // A layout without the pack group ends the loop before its first turn, and a pack without its
    // holder or button is skipped, so the others still work.
    for (int i = 1; i <= 3 && packs; ++i) {
        engine::Node* holder = packs->getChildByName("Node" + std::to_string(i));
        auto* buy = holder ? buttonOf(holder, 15) : nullptr;
        if (!buy) continue;
        // The tag doubles as the pack number and as the offset of the request: pack 2 sends
        // kRunPackRequestBase + 2.
        buy->setTag(i);
        styleButton85(buy);
        bindButton(buy, [](int tag) {
            playSoundEffect(kClickSound);
            // Stored before the request, so a delivery after a restart still comes here.
            setPurchaseTargetSelector(1);
            sendJavaMessage(kRunPackRequestBase + tag);
        });
    }
    return true;
}

// ---- delivery ----

bool RunMiniGamePurchasePopup::init() {
    PopupFrame f;
    f.openTo = 35;
    const std::string file = themedSceneFile("Theme3/LayerMiniGamePurchaseComplete.csb",
        {"transitive/flus_font.csb", "yip/trav_deer.csb", "neighbour/trav_lost.csb", "everyone/ole_encapsulation.csb",
         "finalization/ole_golf.csb", "boss/nest_bestseller.csb"});
    if (!Popup::init(file, f)) return false;
    engine::Node* r = root();
    if (auto* b = buttonOf(r, 7)) styleCloseButton(b);
    if (auto* b = buttonOf(r, 44)) {
        b->setTag(1);
        styleButton85(b);
        setTextFromId(b->getChildByName("Text"), 3);
    }
    if (engine::Node* t = poolDescendant(r, 5)) setTextFromId(t->getChildByName("Text"), 17);
    onTags({1}, [this](int) { close(); });
    return true;
}

// Must be called before showRunMiniGamePurchaseItems, which reads these counts while it builds the
// icons; otherwise the icons are made with 0.
void RunMiniGamePurchasePopup::setRunMiniGamePurchaseCounts(int itemCount, int coins, int tickets) {
    counts_[0] = itemCount;
    counts_[1] = coins;
    counts_[2] = tickets;
}

void RunMiniGamePurchasePopup::showRunMiniGamePurchaseItems(int itemKind, int coinKind, int ticketKind) {
    const int kinds[3] = {itemKind, coinKind, ticketKind};
    engine::Node* plate = poolDescendant(root(), 27);
    for (int i = 0; i < 3; ++i) {
        // Stored before the holder is looked up, so shownKind answers even where the layout has no
        // place for the icon.
        kinds_[i] = kinds[i];
        engine::Node* holder = plate ? poolDescendant(plate, 4649 + i) : nullptr;
        if (!holder) continue;
        // Emptied first, so a repeated call replaces the icon instead of stacking a second one on
        // it.
        holder->removeAllChildren();
        if (auto icon = getItemIconNode(kinds[i], counts_[i], 0, false)) holder->addChild(icon.get());
    }
}

// ---- help ----

bool RunMiniGameHelpPopup::init() {
    PopupFrame f;
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    f.backdropAlpha = 220;
    if (!Popup::init(poolString(kRunHelpScene), f)) return false;
    engine::Node* r = root();
    if (auto* b = buttonOf(r, 7)) styleCloseButton(b);
    setTextFromIdArg(poolDescendant(r, 457), 504, 2);
    setTextFromId(poolDescendant(r, 458), 505);
    setTextFromId(poolDescendant(r, 459), 506);
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* t = poolDescendant(r, 2697)) t->setVisible(picture);
    if (engine::Node* t = r->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromId(t, 503);
    }
    return true;
}

}  // namespace game
