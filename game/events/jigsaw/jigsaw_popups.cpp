// The jigsaw popups: roll reward, convert notice, dice shop, delivered pack and help.
#include "game/events/jigsaw/jigsaw_popups.h"

#include <string>

#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/jigsaw/jigsaw_panel.h"
#include "game/events/jigsaw/jigsaw_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Builds the jigsaw popups and hands finished purchases over to the player. Rewards are stored
// before a popup shows them: a roll or a pack grant writes the goods first, and the popup then
// displays them or sends them flying. Each init loads its scene through Popup::init, fills in the
// title and labels, and binds the buttons. The popups reach the panel in two ways: by finding it
// on their own parent node, or by posting the notifications that switch between the 3D and 2D die.
// The reward popup leads into the shop when the dice run out.
constexpr engine::Vec2 kFlightTarget{65, 655};

void post(const char* name) { engine::Notifications::instance().post(name); }

// Language index 0 uses the title drawn as a picture and other languages use the text node, so one
// of the two is visible. Either node may be null and is then skipped.
void title(engine::Node* picture, engine::Node* text, int id) {
    const bool shown = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(shown);
    if (text) {
        text->setVisible(!shown);
        setTextFromString(text, localizedFromCatalog(kJigsawTexts, id));
    }
}

}  // namespace

// Keeps its own copy of the roll, because claim() and removalDelay() still need it long after init
// returns.
bool JigsawRewardPopup::init(const JigsawRoll& roll) {
    roll_ = roll;
    PopupFrame f;
    f.openTo = 35;
    if (!Popup::init(poolString(kJigsawRewardScene), f)) return false;
    title(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), 11);
    if (engine::Node* slot = child("Panel_Main/Node_Icon"))
        if (auto icon = getItemGlowNode(roll_.shown.item, roll_.shown.count, 0, true, true, 1.0f)) {
            icon->setName("ItemIcon");
            slot->addChild(icon.get());
        }
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(1);
        styleButton85(ok);
        setTextFromString(engine::findChild(ok, "Text"), localizedFromCatalog(kJigsawTexts, 10));
        bindButton(ok, [this](int) { claim(); });
    }
    return true;
}

// Timed from the claim: an item leaves after about 0.33 s, a piece after 1.83 s, and a piece that
// reached a milestone after 6.83 s. The milestone counts only together with a piece.
float JigsawRewardPopup::removalDelay() const {
    const bool piece = roll_.prize == JigsawPrize::Piece && roll_.piece >= 0;
    const bool milestone = piece && roll_.milestone >= 0;
    return 1.0f / 3.0f + (piece ? 1.5f : 0.0f) + (milestone ? 5.0f : 0.0f);
}

// Runs once: claimed_ stops a second call from placing the piece or starting the flight again.
// Nothing is granted here, since the roll has already stored its prize. A piece is passed to the
// panel on the same parent; everything else, convert coins included, flies as an icon.
void JigsawRewardPopup::claim() {
    if (claimed_) return;
    claimed_ = true;
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) ok->setTouchEnabled(false);
    engine::Node* parent = getParent();
    if (roll_.prize == JigsawPrize::Piece && roll_.piece >= 0) {
        if (JigsawPanel* panel = findJigsawPanel(parent)) panel->showPlacedPiece(roll_);
    } else {
        playSoundEffect("thusactually");
        engine::Node* slot = child("Panel_Main/Node_Icon");
        // With no icon slot in the scene, the flight starts from a fixed point instead.
        const engine::Vec2 from = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        // Stored with the roll: the icon only travels.
        if (parent) showItemShownFlight(roll_.shown.item, parent, from, kFlightTarget, roll_.shown.count, 0.6f, false);
    }
    if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
    playSoundEffect(frame().closeSound);
    // The reference held by the callback keeps the popup alive until the delay has run out.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [self] {
        post(kShow3dDice);
        engine::Node* parent = self->getParent();
        // The dice are counted at removal time, so a pack delivered during the delay keeps the
        // shop from opening. When the shop does open, the 2D die is requested after the 3D one,
        // and closing the shop brings the 3D die back.
        if (jigsawDiceCount() <= 0 && parent) {
            post(kShow2dDice);
            if (auto shop = Popup::create<JigsawShopPopup>())
                addPopupOnce(parent, shop.get(), poolString(kJigsawShopName), self->getLocalZOrder());
        }
        self->removeFromParent();
    }, removalDelay());
}

bool JigsawConvertPopup::init() {
    if (!Popup::init(poolString(kJigsawConvertScene))) return false;
    title(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), 6);
    setTextFromStringArg(child("Panel_Main/Text_Message"), localizedFromCatalog(kJigsawTexts, 20), 2);
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(1);
        styleButton85(ok);
        setTextFromString(engine::findChild(ok, "Text"), localizedFromCatalog(kJigsawTexts, 10));
        bindButton(ok, [this, ok](int) {
            // Disabled before the flight starts, so a second tap cannot send the coins again.
            ok->setEnabled(false);
            // The coins were stored with the roll that found the last page complete.
            if (engine::Node* home = getParent())
                showCoinsShownFlight(home, {static_cast<float>(screenSize) / 2, 360}, kFlightTarget, kJigsawFaceCoins);
            close();
        });
    }
    // This popup leaves through close(), so the 3D die is requested from the closed callback; the
    // reward popup removes itself and posts the same request on its own.
    setOnClosed([] { post(kShow3dDice); });
    return true;
}

bool JigsawShopPopup::init() {
    if (!Popup::init(poolString(kJigsawShopScene))) return false;
    title(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), 6);
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    // Button numbers start at 1 and double as tags, so button 2 sends 86 + 2 = 88. A button
    // missing from the scene is skipped and the others still work.
    for (int b = 1; b <= kJigsawPacks; ++b) {
        auto* buy = childAs<engine::ui::Button>("Panel_Main/Button_Buy" + std::to_string(b));
        if (!buy) continue;
        buy->setTag(b);
        styleButton85(buy);
        setTextFromString(engine::findChild(buy, "Text"), localizedFromCatalog(kJigsawTexts, 13));
        // Tapping only sends the purchase request. The goods arrive later through
        // payJigsawPurchases, which is why no dice are added here.
        bindButton(buy, [](int tag) {
            playSoundEffect(kClickSound);
            sendJavaMessage(kJigsawShopMessageBase + tag);
        });
    }
    setOnClosed([] { post(kShow3dDice); });
    return true;
}

bool JigsawPackDeliveredPopup::init(int pack) {
    // A pack number out of range shows the nearest pack, so 5 becomes 2 and the table lookup stays
    // within bounds.
    buyIndex_ = std::clamp(pack, 0, kJigsawPacks - 1);
    if (!Popup::init(poolString(kJigsawDeliveredScene))) return false;
    title(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), 4);
    const JigsawPack& goods = jigsawPack(buyIndex_);
    // Coins go first and so take slot 1, with the pack's items after them. Three slots are filled
    // at most, and the dice are shown as a text count instead of an icon.
    std::vector<JigsawGoods> icons{{kJigsawCoinsItem, goods.coins}};
    icons.insert(icons.end(), goods.items.begin(), goods.items.end());
    for (std::size_t i = 0; i < icons.size() && i < 3; ++i) {
        engine::Node* slot = child("Panel_Main/Node_Slot" + std::to_string(i + 1));
        if (!slot) continue;
        if (auto icon = getItemIconNode(icons[i].item, icons[i].count, 0, true)) {
            icon->setName("ItemIcon");
            icon->setScale(0.8f);
            slot->addChild(icon.get());
        }
    }
    setLabelText(child("Panel_Main/Text_Dice"), "x" + std::to_string(goods.dice));
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(1);
        styleButton85(ok);
        setTitleFromId(ok, 48);
        if (engine::Node* text = engine::findChild(ok, "Text")) setTextFromId(text, 48);
        bindButton(ok, [this](int) { close(); });
    }
    return true;
}

// Sets its own opening and closing frames, sound and backdrop in the PopupFrame, which has to be
// filled before Popup::init receives it.
bool JigsawHelpPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_mou_city";
    f.backdropAlpha = 220;
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    if (!Popup::init(poolString(kJigsawHelpScene), f)) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    title(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), 14);
    setTextFromStringArg(child("Panel_Main/Text_Page1"), localizedFromCatalog(kJigsawTexts, 15), 3);
    setTextFromStringArg(child("Panel_Main/Text_Page2"), localizedFromCatalog(kJigsawTexts, 16), 3);
    setTextFromStringArg(child("Panel_Main/Text_Page3"), localizedFromCatalog(kJigsawTexts, 17), 1);
    setOnClosed([] { post(kShow3dDice); });
    return true;
}

// Goes through the three pack items and returns how many were paid. A null scene still grants and
// counts the packs; only the popup and the panel update are left out.
int payJigsawPurchases(engine::Scene* scene) {
    int paid = 0;
    for (int p = 0; p < kJigsawPacks; ++p) {
        const int item = kJigsawPackFirstItem + p;
        if (!isItemBought(item)) continue;
        // The purchase mark is cleared ahead of the grant, so a later call does not pay the same
        // purchase again.
        markItemBought(item, false);
        // Read before the grant adds dice. With no dice and two packs pending, the dice-out
        // animation plays for the first pack, and not for the second once the first has added
        // dice.
        const bool hadNone = jigsawDiceCount() <= 0;
        // Granted with the counter; the popup is handed the pack and only shows it.
        grantJigsawPack(p);
        ++paid;
        if (!scene) continue;
        if (auto popup = Popup::create<JigsawPackDeliveredPopup>(p)) scene->addChild(popup.get(), 0, kJigsawDeliveredName);
        if (JigsawPanel* panel = findJigsawPanel(scene)) {
            panel->refreshJigsaw();
            if (hadNone) panel->playJigsawDiceOut();
        }
    }
    return paid;
}

}  // namespace game
