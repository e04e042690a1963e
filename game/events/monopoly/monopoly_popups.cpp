// The monopoly board's popups: help, pack shop, delivered pack, gift box and the reward after a building.
#include "game/events/monopoly/monopoly_popups.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/effect_helpers.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/monopoly/monopoly_board.h"
#include "game/events/monopoly/monopoly_ui.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Builds the board's popups from scene files and connects their buttons to the rules that hold the
// stored state. Payment comes before display: the rule functions store the result first, then
// icons and flights only show it. Each popup sets up its frame numbers, calls Popup::init, and
// looks up child nodes by path only after that succeeds. The gift box and the building reward end
// by calling finishMonopolyBuilding on the board panel, when their parent is one. Bought packs
// enter through payMonopolyPurchases, which grants them before their popup appears.
constexpr int kMonopolyDiceItem = 14;

// Language index 0 shows the drawn title and other languages show the catalog text in its place.
// The text is filled in even while hidden, and either node may be null.
void featureTitle(Popup* popup, engine::Node* picture, engine::Node* text, const char* table, int id) {
    (void)popup;
    const bool shown = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(shown);
    if (text) {
        text->setVisible(!shown);
        setTextFromString(text, localizedFromCatalog(table, id));
    }
}

// The x is measured from the far edge, so a screenSize of 1280 puts the target at 1160. It is
// worked out on each call, so it follows the current size.
engine::Vec2 diceTarget() { return {static_cast<float>(screenSize - 120), 110}; }

}  // namespace

bool MonopolyHelpPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_mou_city";
    f.backdropAlpha = 220;
    f.openTo = 125;
    f.closeFrom = 155;
    f.closeTo = 175;
    if (!Popup::init(poolString(kMonoHelpScene), f)) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    // Text_Page1 to Text_Page3 take the text ids 314, 315 and 316, each with 3 as its argument.
    for (int i = 0; i < 3; ++i) setTextFromIdArg(child("Panel_Main/Text_Page" + std::to_string(i + 1)), 314 + i, 3);
    featureTitle(this, child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), "fat_flower_sale.csv", 14);
    return true;
}

// Nothing is granted here. A buy button only sends its message, and the goods arrive through
// payMonopolyPurchases once the pack's item is marked as bought.
bool MonopolyPackShopPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_mou_city";
    f.backdropAlpha = 220;
    f.openTo = 30;
    if (!Popup::init(poolString(kMonoShopScene), f)) return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    featureTitle(this, child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), "fat_super_roulette.csv", 13);
    for (int p = 0; p < kMonopolyPacks; ++p) {
        const std::string group = "Panel_Main/Item_" + std::to_string(p + 1);
        const auto& goods = shopItems(p);
        for (std::size_t j = 0; j < goods.size(); ++j) {
            engine::Node* slot = child(group + "/Node_Slot" + std::to_string(j + 1));
            // Kind -1 has no icon: it is the dice entry or an empty place. With the shop table,
            // packs 0 and 1 fill slots 2 and 3, and pack 2 fills slots 2 to 4.
            if (!slot || goods[j].kind < 0) continue;
            auto icon = getItemIconNode(goods[j].kind, goods[j].count, 0, true);
            if (!icon) continue;
            icon->setName("ItemIcon");
            icon->setScale(0.55f);
            // The label sits inside the icon, so both scales multiply: 0.55 times 1.36 shows it at
            // about 0.75 of its size.
            if (engine::Node* label = icon->findDescendantByName("Text")) {
                label->setScale(1.36f);
                label->setPosition(label->getPositionX() + 40, label->getPositionY() + 25);
            }
            slot->addChild(icon.get());
        }
        if (auto* buy = childAs<engine::ui::Button>(group + "/Button_Buy")) {
            // The handler gets only the tag, so the tag carries the pack. Packs 0 to 2 use tags 1
            // to 3 and send messages 139 to 141.
            buy->setTag(p + 1);
            styleButton85(buy);
            setTitleFromId(buy, 416);
            bindButton(buy, [](int tag) {
                playSoundEffect(kClickSound);
                sendJavaMessage(kMonopolyPackMessageBase + tag);
            });
        }
    }
    return true;
}

// Counts the slots holding a child named "ItemIcon", the name init gives each icon it adds. The
// pack counts from 0 while the scene's groups count from 1; a missing group or slot adds nothing.
int MonopolyPackShopPopup::iconCount(int pack) const {
    int n = 0;
    for (int j = 1; j <= 4; ++j) {
        engine::Node* slot = find("Item_" + std::to_string(pack + 1)) ? child("Panel_Main/Item_" + std::to_string(pack + 1) + "/Node_Slot" + std::to_string(j)) : nullptr;
        if (slot && slot->getChildByName("ItemIcon")) ++n;
    }
    return n;
}

// Sets up the title, the button and the idle loop only. The pack's own contents stay unfilled
// until show is called.
bool MonopolyPackDeliveredPopup::init() {
    PopupFrame f;
    f.openTo = 35;
    f.closeFrom = 343;
    f.closeTo = 365;
    f.removeDelay = 0.367f;
    if (!Popup::init(poolString(kMonoDeliveredScene), f)) return false;
    setTextFromId(child("Panel_Main/Text_Title"), 17);
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        styleButton85(ok);
        setTitleFromId(ok, 3);
        // The button goes off before close starts, so a second tap during the closing frames does
        // nothing.
        bindButton(ok, [this, ok](int) {
            ok->setEnabled(false);
            close();
        });
    }
    // 0.583 s matches the 35 opening frames at 60 a second, after which frames 35 to 335 loop. The
    // isClosing test keeps the loop from replacing a closing animation that has already begun.
    runAfterDelay(this, [this] {
        if (!isClosing() && timeline()) timeline()->gotoFrameAndPlay(35, 335, true);
    }, 0.583f);
    return true;
}

// Call it once, after init: it looks up scene children and adds icons on every call. An
// out-of-range pack is clamped, so exactly one pack number is shown and the other groups are
// hidden.
void MonopolyPackDeliveredPopup::show(int pack) {
    pack_ = std::clamp(pack, 0, kMonopolyPacks - 1);
    for (int p = 0; p < kMonopolyPacks; ++p) {
        engine::Node* group = child("Panel_Main/Item_" + std::to_string(p + 1));
        if (!group) continue;
        group->setVisible(p == pack_);
        if (p != pack_) continue;
        const auto& goods = shopItems(p);
        // Starts at entry 1 because entry 0 is the dice count, which goes into Text_Dice below
        // instead of an icon. Pack 1 reads "X9" there.
        for (std::size_t j = 1; j < goods.size(); ++j) {
            engine::Node* slot = engine::findChild(group, "Node_Slot" + std::to_string(j + 1));
            if (!slot || goods[j].kind < 0) continue;
            if (auto icon = getItemIconNode(goods[j].kind, goods[j].count, 5, true)) {
                icon->setName("ItemIcon");
                icon->setScale(0.8f);
                slot->addChild(icon.get());
            }
        }
        setLabelText(engine::findChild(group, "Text_Dice"), std::string("X").append(std::to_string(monopolyPackDice(p))));
    }
}

// Rebuilds the popup from the stored record, so boxes opened before a restart come back open and
// the counter starts from their number.
bool MonopolyGiftBoxPopup::init() {
    PopupFrame f;
    f.openSound.clear();
    f.openTo = 35;
    f.closeFrom = 182;
    f.closeTo = 204;
    f.closeSound.clear();
    f.removeDelay = 0.367f;
    if (!Popup::init(poolString(kMonoGiftBoxScene), f)) return false;
    // Drawn with the landing and stored until the claim: a relaunch offers the same boxes again.
    boxes_ = monopolyGiftBoxStart();
    // Read after monopolyGiftBoxStart, which may have just stored a fresh draw with an empty mask.
    // Bit k stands for box k: a mask of 5 marks boxes 0 and 2 as open and sets open_ to 2.
    const int mask = monopolyGiftBoxOpenMask();
    for (int k = 0; k < 4; ++k) opened_[static_cast<std::size_t>(k)] = (mask >> k & 1) != 0;
    open_ = static_cast<int>(std::count(opened_.begin(), opened_.end(), true));
    setTextFromId(child("Panel_Main/Text_Title"), 311);
    for (int k = 0; k < 4; ++k) {
        engine::Node* holder = child("Panel_Main/Node_" + std::to_string(k + 1));
        if (!holder) continue;
        holder->setScale(0.9f);
        auto box = engine::loadSceneWithTimeline(poolString(kMonoGiftBoxFirst + k));
        if (!box) continue;
        // openBox and showBoxOpen find the box again through this name, as "Node_1/Box" and so on.
        box.root->setName("Box");
        holder->addChild(box.root.get());
        if (auto* target = engine::findChildAs<engine::ui::Button>(box.root.get(), "Button_Box")) {
            target->setTag(k);
            target->setTouchEnabled(true);
            // Only the end of a touch counts. Whether the box may open is decided in openBox, so
            // the listener needs no checks of its own.
            target->addTouchEventListener([this, k](engine::Ref*, engine::ui::Widget::TouchEventType t) {
                if (t == engine::ui::Widget::TouchEventType::Ended) openBox(k);
            });
        }
        if (auto icon = getItemIconNode(boxes_[static_cast<std::size_t>(k)].kind, boxes_[static_cast<std::size_t>(k)].count, 0, true)) {
            icon->setName("ItemIcon");
            icon->setScale(1.15f);
            box.root->addChild(icon.get());
        }
        // The closure keeps its own reference to the timeline, because the loaded box goes out of
        // scope before the delay ends. Box k starts at 0.2 + 0.2k seconds, so the fourth starts at
        // 0.8 s and its sound follows at 1.3 s.
        engine::RefPtr<engine::Timeline> tl = box.timeline;
        runAfterDelay(holder, [tl] { tl->gotoFrameAndPlay(0, 85, false); }, 0.2f + 0.2f * static_cast<float>(k));
        runAfterDelay(holder, [] { playSoundEffect("glassIsLan_com_range"); }, 0.7f + 0.2f * static_cast<float>(k));
    }
    for (int k = 0; k < 4; ++k)
        if (opened_[static_cast<std::size_t>(k)]) showBoxOpen(k);
    setLabelText(child("Panel_Main/Text_Counter"), "(" + std::to_string(open_) + "/3)");
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Claim")) {
        button->setTag(kClaimTag);
        styleButton85(button);
        setTitleFromId(button, 310);
        bindButton(button, [this](int) { claim(); });
    }
    return true;
}

bool MonopolyGiftBoxPopup::openBox(int k) {
    // A fourth box, an open box and a touch after the claim are refused here, before the stored
    // record is asked.
    if (k < 0 || k > 3 || open_ > 2 || opened_[static_cast<std::size_t>(k)] || claimed_) return false;
    // The opening is stored before anything moves on screen. When the record refuses it, the
    // popup's own flags and counter stay as they were.
    if (!monopolyOpenGiftBox(k)) return false;
    opened_[static_cast<std::size_t>(k)] = true;
    ++open_;
    playSoundEffect("glassIsLan_for_busstation");
    if (engine::Node* box = child("Panel_Main/Node_" + std::to_string(k + 1) + "/Box"))
        for (const char* p : {"geography/glassIsLan_nec_key.plist", "geography/glassIsLan_sub_asynchronous.plist",
                              "geography/glassIsLan_che_flat.plist"})
            playParticleAt(box, p, {119, 63});
    showBoxOpen(k);
    setLabelText(child("Panel_Main/Text_Counter"), "(" + std::to_string(open_) + "/3)");
    // The third opening plays frames 35 to 75 of the popup's own timeline, not of a box.
    if (open_ == 3 && timeline()) timeline()->gotoFrameAndPlay(35, 75, false);
    return true;
}

// Display only: it changes neither the flags nor the stored mask. init uses it for restored boxes
// and openBox for new ones.
void MonopolyGiftBoxPopup::showBoxOpen(int k) {
    engine::Node* box = child("Panel_Main/Node_" + std::to_string(k + 1) + "/Box");
    if (!box) return;
    if (engine::Timeline* tl = engine::timelineOf(box)) tl->gotoFrameAndPlay(200, 240, false);
    if (auto* target = engine::findChildAs<engine::ui::Button>(box, "Button_Box")) target->setTouchEnabled(false);
}

void MonopolyGiftBoxPopup::claim() {
    if (claimed_ || isClosing()) return;
    // Set before the payment, so a second tap and any later openBox call return at once.
    claimed_ = true;
    playSoundEffect(kClickSound);
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Claim")) button->setEnabled(false);
    // The flights are added to the popup's parent, and the reference held by each closure keeps
    // that node alive until they start.
    engine::RefPtr<engine::Node> board(getParent());
    // Every open box is paid now, in one step; the flights 0.3 s apart only show them.
    const std::vector<MonopolyGoods> paid = monopolyClaimGiftBox();
    float delay = 0;
    for (int k = 0; k < static_cast<int>(paid.size()); ++k) {
        const MonopolyGoods g = paid[static_cast<std::size_t>(k)];
        // Shut boxes come back with kind -1 to keep index k matched to its holder. They use up no
        // delay: with boxes 0, 2 and 3 open, the flights start at 0, 0.3 and 0.6 s.
        if (g.kind < 0) continue;
        engine::Node* holder = child("Panel_Main/Node_" + std::to_string(k + 1));
        const engine::Vec2 from = holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        const engine::Vec2 to = g.kind == kMonopolyDiceItem ? diceTarget() : engine::Vec2{40, 600};
        runAfterDelay(this, [board, g, from, to] {
            if (board) showItemShownFlight(g.kind, board.get(), from, to, g.count, 0.6f, false);
        }, delay);
        delay += 0.3f;
    }
    // Waits for the flights before closing: three paid boxes give 0.9 + 1.9 = 2.8 s, and none
    // gives 0.3 + 1.9 = 2.2 s. The closing frames are played directly here, without close().
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(182, 204, false);
        // This reference keeps the popup alive while it removes itself. The board is told first,
        // since the parent can no longer be reached after removal.
        engine::RefPtr<engine::Node> self(this);
        runAfterDelay(this, [self] {
            if (auto* b = dynamic_cast<MonopolyBoardPanel*>(self->getParent())) b->finishMonopolyBuilding();
            self->removeFromParent();
        }, 0.367f);
    }, std::max(delay, 0.3f) + 1.9f);
}

// The rewards are already in the inventory when they arrive here. The list is kept for claim, and
// at most three entries get an icon.
bool MonopolyRewardItemsPopup::init(std::vector<MonopolyGoods> rewards) {
    rewards_ = std::move(rewards);
    PopupFrame f;
    f.openSound = "glassIsLan_tel_pity";
    f.openTo = 35;
    f.closeFrom = 182;
    f.closeTo = 204;
    f.closeSound.clear();
    f.removeDelay = 0.667f;
    if (!Popup::init(poolString(kMonoRewardItemsScene), f)) return false;
    setTextFromId(child("Panel_Main/Text_Title"), 303);
    setTextFromId(child("Panel_Main/Text_Body"), 309);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* slot = child("Panel_Main/Node_Slot" + std::to_string(i + 1));
        if (!slot || i >= rewards_.size()) continue;
        if (auto icon = getItemIconNode(rewards_[i].kind, rewards_[i].count, 0, false)) {
            icon->setName("ItemIcon");
            icon->setScale(1.3f);
            slot->addChild(icon.get());
        }
    }
    if (engine::Node* glow = child("Panel_Main/Image_Glow"))
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360)));
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Claim")) {
        styleButton85(button);
        setTitleFromId(button, 310);
        bindButton(button, [this](int) { claim(); });
    }
    return true;
}

void MonopolyRewardItemsPopup::claim() {
    if (isClosing() || !takeFirstTap(1)) return;
    playSoundEffect(kClickSound);
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Claim")) button->setEnabled(false);
    // Read now and captured, because the closing callback clears the flag. It selects both the
    // flight targets and whether the board is told to finish.
    const bool fromBoard = monopolyIsMonopoly();
    engine::Node* parent = getParent();
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        engine::Node* slot = child("Panel_Main/Node_Slot" + std::to_string(i + 1));
        const engine::Vec2 from = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        engine::Vec2 to{40, 612};
        if (fromBoard) to = rewards_[i].kind == kMonopolyDiceItem ? diceTarget() : engine::Vec2{60, 600};
        // Paid with the building: the icons only show it.
        const MonopolyGoods g = rewards_[i];
        // The delays run on the parent, not on this popup, so the popup's closing does not take
        // the flights with it.
        runAfterDelay(parent, [parent, g, from, to] {
            showItemShownFlight(g.kind, parent, from, to, g.count, 0.6f, false);
            playSoundEffect("thusactually");
        }, 0.2f * static_cast<float>(i));
    }
    // Registered before the delayed close below, so it is in place when closing ends. The board
    // finishes first and the flag is cleared last.
    setOnClosed([fromBoard, parent] {
        if (fromBoard)
            if (auto* board = dynamic_cast<MonopolyBoardPanel*>(parent)) board->finishMonopolyBuilding();
        setMonopolyIsMonopoly(false);
    });
    engine::RefPtr<engine::Node> self(this);
    // Three rewards start flying at 0, 0.2 and 0.4 s, so the popup begins to close after the last
    // one has started.
    runAfterDelay(this, [self] { static_cast<MonopolyRewardItemsPopup*>(self.get())->close(); }, 0.6f);
}

// Works without a scene too: the packs are then granted and counted but not shown. Returns how
// many were granted, 0 when none was pending.
int payMonopolyPurchases(engine::Scene* scene) {
    int paid = 0;
    for (int p = 0; p < kMonopolyPacks; ++p) {
        const int item = kMonopolyPackFirstItem + p;
        if (!isItemBought(item)) continue;
        // The mark is cleared before the grant, so a later pass does not grant the same purchase
        // again.
        markItemBought(item, false);
        // The goods go with the counter; the popup is handed the pack and only shows it.
        monopolyGrantPack(p);
        ++paid;
        if (!scene) continue;
        if (auto popup = Popup::create<MonopolyPackDeliveredPopup>()) {
            scene->addChild(popup.get(), 3, poolString(kMonoDeliveredName));
            popup->show(p);
        }
        // Runs for each granted pack, even when its popup could not be created.
        if (MonopolyBoardPanel* board = findMonopolyBoard(scene)) board->finishMonopolyBuilding();
    }
    return paid;
}

}  // namespace game
