// The magic pair popups: ticket shop, help, the board's quit question, the short win, the round start.
#include "game/events/magic_pair/magic_pair_popups.h"

#include <string>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/magic_pair/magic_pair_board.h"
#include "game/events/magic_pair/magic_pair_panel.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Builds the event's secondary popups from scene files and connects their buttons to the stored
// state, the board and the panel. The shop just sends a purchase request; payMagicPairPurchases()
// later turns the bought flags into packs and refreshes an open panel. Quitting removes the board
// first and brings the panel back once the question has closed. Closing the start popup resets the
// round, then has the panel redraw itself.
std::string quitLayout() {
    return themedSceneFile("operating/son_lift.csb",
                           {"transitive/flus_quality.csb", "yip/trav_child.csb", "neighbour/trav_noisy.csb",
                            "everyone/ole_complain.csb", "finalization/ole_system.csb", "boss/nest_deaf.csb"});
}

std::string startLayout() {
    return themedSceneFile("yip/trav_collapse.csb",
                           {"transitive/flus_classification.csb", "yip/trav_collapse.csb", "yip/trav_collapse.csb",
                            "everyone/ole_she.csb", "finalization/ole_yellow.csb", "boss/nest_associative.csb"});
}

}  // namespace

bool LayerMagicPairShop::init() {
    PopupFrame f;
    f.openTo = 50;
    f.closeFrom = 163;
    f.closeTo = 183;
    if (!Popup::init(poolString(kMagicPairShopScene), f)) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    setTextFromId(child("Panel_Main/Text_Title"), 499);
    // The scene names the offers Node1 to Node3, and the loop gives each its number as tag because
    // the click handler builds the message from it. An offer the scene lacks is skipped.
    for (int t = 1; t <= 3; ++t) {
        auto* offer = childAs<engine::ui::Button>("Panel_Main/Node" + std::to_string(t));
        if (!offer) continue;
        offer->setTag(t);
        styleButton85(offer);
        setTextFromId(engine::findChild(offer, "Text"), 416);
        bindButton(offer, [](int tag) {
            playSoundEffect(kClickSound);
            // Stored before the request, so a delivery after a restart still goes to the magic pair.
            setPurchaseTargetSelector(0);
            // Offer 2 sends 75 + 2 = 77. Nothing is granted here: the tickets come when
            // payMagicPairPurchases() finds the item marked as bought.
            sendJavaMessage(kMagicPairShopMessageBase + tag);
        });
    }
    return true;
}

bool LayerMagicPairHelp::init() {
    PopupFrame f;
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    f.backdropAlpha = 220;
    if (!Popup::init(poolString(kMagicPairHelpScene), f)) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    setTextFromIdArg(child("Panel_Main/Text_Page1"), 504, 2);
    setTextFromId(child("Panel_Main/Text_Page2"), 505);
    setTextFromId(child("Panel_Main/Text_Page3"), 506);
    // Language index 0 shows the title as a picture; other languages hide it and use the text
    // node.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* t = child("Panel_Main/Image_Title")) t->setVisible(picture);
    if (engine::Node* t = child("Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromId(t, 503);
    }
    return true;
}

bool LayerMagicPairQuit::init() {
    if (!Popup::init(quitLayout())) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    setTextFromIdArg(child("Panel_Main/Text_Message"), 512, 2);
    setTextFromId(child("Panel_Main/Text_Title"), 511);
    setTextFromId(child("Panel_Main/Button_Keep/Text"), 514);
    setTextFromId(child("Panel_Main/Button_Quit/Text"), 513);
    onTags({1}, [this](int) { quit(); });
    return true;
}

// The flag makes a second press harmless while the popup is closing. The parent is read up front
// because the callback runs after the close, when this popup can no longer be relied on to find
// it. Closing without quit() sets no callback, so the board stays in play.
void LayerMagicPairQuit::quit() {
    if (quitting_) return;
    quitting_ = true;
    engine::Node* parent = getParent();
    // The play's tickets are not returned: the level stays as it was.
    if (MagicPairBoard* board = findMagicPairBoard(parent)) board->removeFromParent();
    setOnClosed([parent] {
        if (parent) openMagicPairPanel(parent);
    });
    close();
}

// This class is a plain node and not a Popup, so it has its own factory. The local reference owns
// the node during init(), and a failed init() gives null.
engine::RefPtr<LayerMagicPairWin> LayerMagicPairWin::create() {
    engine::RefPtr<LayerMagicPairWin> w(new LayerMagicPairWin());
    return w->init() ? w : nullptr;
}

bool LayerMagicPairWin::init() {
    // Played before the scene is loaded, so the sound is heard even when loading fails.
    playSoundEffect("picturedrive");
    auto loaded = engine::loadSceneWithTimeline(poolString(kMagicPairWinScene));
    if (!loaded) return false;
    root_ = loaded.root;
    root_->setPositionX(static_cast<float>(layoutShiftX()));
    addChild(root_.get());
    if (loaded.timeline) loaded.timeline->gotoFrameAndPlay(0, 180, false);
    // The captured reference keeps the node alive until the timer fires, whatever happens to its
    // parent in the meantime.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [self] { self->removeFromParent(); }, 3.0f);
    return true;
}

bool MagicPairStartPopup::init() {
    if (!Popup::init(startLayout())) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    setTextFromIdArg(child("Panel_Main/Text_Message"), 509, 3);
    setTextFromId(child("Panel_Main/Text_Title"), 499);
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Start")) {
        styleButton85(button);
        setTextFromId(engine::findChild(button, "Text"), 510);
    }
    onTags({1}, [this](int) { close(); });
    return true;
}

// Overriding close() ties the reset to closing itself, whichever button caused it. isClosing() and
// reset_ together make sure the round is reset once, since a repeat could wipe out progress made
// in the new round. With no panel on the parent the reset still happens and just the redraw is
// skipped.
void MagicPairStartPopup::close() {
    if (isClosing()) return;
    Popup::close();
    if (reset_) return;
    reset_ = true;
    resetMagicPairRound();
    if (MagicPairEventPanel* panel = findMagicPairPanel(getParent())) panel->refreshMagicPairPanel();
}

int payMagicPairPurchases(engine::Scene* scene) {
    // The run mini game takes these items while the selector points at it.
    if (purchaseTargetSelector() != 0) return 0;
    int paid = 0;
    for (int p = 0; p < kMagicPairPacks; ++p) {
        const int item = kMagicPairPackFirstItem + p;
        if (!isItemBought(item)) continue;
        // The mark is removed before the grant, so a later call does not pay the same purchase
        // again. The return value counts the packs paid, from 0 to 3.
        markItemBought(item, false);
        grantMagicPairPack(p);
        ++paid;
        if (MagicPairEventPanel* panel = findMagicPairPanel(scene)) panel->refreshMagicPairPanel();
    }
    return paid;
}

}  // namespace game
