// Bingo's grand prize, event complete and help popups.
#include "game/events/bingo/bingo_popups.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// The picture title for language 0, the text title for the others.
void showTitle(engine::Node* area) {
    if (!area) return;
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = area->getChildByName(poolString(5))) p->setVisible(picture);
    if (engine::Node* t = area->getChildByName(poolString(6))) t->setVisible(!picture);
}

// A node's position is given in its parent's space, so the parent does the conversion. A null or
// parentless node yields {0, 0}, which lets claim() pass prize nodes that init() did not find.
engine::Vec2 worldOf(engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

}  // namespace

// The scene, the main node and the claim button are required: without one of them init() returns
// false. Titles, labels and prize nodes are optional and simply stay unfilled when absent.
bool BingoGrandPrizePopup::init() {
    PopupFrame frame;
    frame.openTo = 40;
    if (!Popup::init(poolString(kBingoGrandPrizeScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    if (!main) return false;
    if (engine::Node* area = poolDescendant(main, 321)) {
        showTitle(area);
        setTextFromString(area->getChildByName(poolString(6)), localizedFromCatalog(kBingoCatalog, 16));
    }
    setTextFromString(poolDescendant(main, 2887), localizedFromCatalog(kBingoCatalog, 15));
    setTextFromString(poolDescendant(main, 2888), localizedFromCatalog(kBingoCatalog, 13));
    claim_ = dynamic_cast<engine::ui::Button*>(poolDescendant(main, 714));
    if (!claim_) return false;
    claim_->setTag(0);
    styleButton85(claim_);
    setTextFromId(poolDescendant(claim_, 1182), 144);
    bindButton(claim_, [this](int) { claim(); });
    engine::Node* area = poolDescendant(main, 226);
    // Names in the scene count from 1, so i = 0 looks up "tool_1". Without the area the loop does
    // not run and prizes_ keeps its nulls.
    for (int i = 0; i < 3 && area; ++i) {
        const BingoReward& r = bingoGrandPrize()[static_cast<std::size_t>(i)];
        prizes_[i] = area->findDescendantByName("tool_" + std::to_string(i + 1));
        if (prizes_[i]) {
            if (auto icon = getItemIconNode(r.item, r.count, 15, false)) {
                icon->setScale(0.6f);
                // The count goes into a separate label further down, so the icon's own text is
                // hidden to avoid showing it twice.
                if (engine::Node* t = icon->getChildByName("Text")) t->setVisible(false);
                prizes_[i]->addChild(icon.get());
            }
        }
        // Entry 0 is the coin prize, so 77777 goes through formatThousands; entries 1 and 2 read
        // "x5".
        std::string count = i == 0 ? formatThousands(r.count) : std::string("x");
        if (i != 0) count += std::to_string(r.count);
        setLabelText(area->findDescendantByName(poolStringWith(5485, i + 1)), count);
    }
    return true;
}

void BingoGrandPrizePopup::claim() {
    // The disabled button doubles as the lock: a second call finds it disabled and returns, so
    // flights and sequence start once.
    if (!claim_ || !claim_->isEnabled()) return;
    claim_->setEnabled(false);
    // Seen: what is left to show is the event complete popup.
    setBingoToShow(BingoToShow::Complete);
    // Without a parent the claim ends here, but Complete is already stored, so the event complete
    // popup is still owed and can be opened later.
    engine::Node* parent = getParent();
    if (!parent) return;
    // Paid with the stage 12 claim: these flights only show it.
    const auto& prize = bingoGrandPrize();
    // The start point goes from the prize's space through world space into the parent's. The
    // flights are given the parent rather than this popup, because the popup hides itself about
    // 0.93 seconds after the claim (0.6 + 1/3).
    showCoinsShownFlight(parent, parent->convertToNodeSpace(worldOf(prizes_[0])), {45, 680}, prize[0].count);
    for (int i = 1; i < 3; ++i) {
        const BingoReward& r = prize[static_cast<std::size_t>(i)];
        showGrantedFlight(r.item, r.count, parent, parent->convertToNodeSpace(worldOf(prizes_[i])), {45, 680}, {48, 625},
                          0.2f * static_cast<float>(i));
    }
    using namespace engine;
    // The popup runs its own farewell, so the order matters. Frames 80 to 100 are the closing
    // part, and the third of a second after them gives those 20 frames time at 60 a second. Hide
    // comes before the next popup opens so that the two are not seen together, and RemoveSelf must
    // stay last because the earlier steps still need this node and its parent.
    runAction(Sequence::create(
        DelayTime::create(0.6f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_cop_parser");
            if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
        }),
        DelayTime::create(1.0f / 3.0f), Hide::create(), DelayTime::create(0.1f), CallFunc::create([this] {
            engine::Node* p = getParent();
            // The parent is asked for again because this step runs about a second after the claim.
            // The name check keeps a second event complete popup from being stacked on an open
            // one.
            if (!p || p->getChildByName(poolString(kBingoCompleteName))) return;
            if (auto done = Popup::create<BingoCompletePopup>()) p->addChild(done.get(), 0, poolString(kBingoCompleteName));
        }),
        DelayTime::create(0.1f), RemoveSelf::create()));
}

bool BingoCompletePopup::init() {
    PopupFrame frame;
    frame.openTo = 20;
    frame.closeFrom = 80;
    frame.closeTo = 100;
    if (!Popup::init(poolString(kBingoCompleteScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    if (!main) return false;
    if (engine::Node* box = main->getChildByName(poolString(4)))
        setTextFromStringArg(poolDescendant(box, 377), localizedFromCatalog(kBingoCatalog, 14), 2);
    button_ = dynamic_cast<engine::ui::Button*>(poolDescendant(main, 44));
    if (!button_) return false;
    styleButton85(button_);
    setTextFromId(poolDescendant(button_, 5580), 3);
    return true;
}

void BingoCompletePopup::close() {
    // A repeated close must not replace the callback or run the base close twice.
    if (isClosing()) return;
    if (button_) button_->setEnabled(false);
    // Cleared when the close starts, not when it ends: a close that is cut short does not bring
    // this popup back.
    setBingoToShow(BingoToShow::Nothing);
    // The callback runs once the popup is closed, when getParent() may no longer give the parent.
    // The counted reference keeps the parent alive until then, and the panel is looked up by name
    // at that moment, so a panel closed meanwhile is just skipped.
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        if (!parent) return;
        if (auto* panel = dynamic_cast<BingoEventPanel*>(parent->getChildByName(poolString(kBingoPanelName))))
            panel->restartBingoPanel();
    });
    Popup::close();
}

bool BingoHelpPopup::init() {
    PopupFrame frame;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kBingoHelpScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    if (!main) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(main->getChildByName(poolString(7))));
    if (engine::Node* box = poolDescendant(main, 141)) setTextFromString(box->getChildByName("Text"), localizedFromCatalog(kBingoCatalog, 17));
    setTextFromStringArg(poolDescendant(main, 457), localizedFromCatalog(kBingoCatalog, 6), 2);
    setTextFromStringArg(poolDescendant(main, 458), localizedFromCatalog(kBingoCatalog, 7), 1);
    setTextFromStringArg(poolDescendant(main, 459), localizedFromCatalog(kBingoCatalog, 8), 3);
    // showTitle() here only chooses between picture and text; the wording of the text title is set
    // separately on the next line.
    showTitle(main);
    setTextFromId(main->getChildByName(poolString(6)), 328);
    return true;
}

}  // namespace game
