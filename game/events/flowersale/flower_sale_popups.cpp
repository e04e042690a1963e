// The flower sale popup, its option picker, its purchase-complete popup and its home icon.
#include "game/events/flowersale/flower_sale_popups.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/progress/items/item_icon.h"

namespace game {
namespace {

// Builds the sale's screens and carries a player's choice from slot to picker and back. A tap on a
// slot, or on a buy button whose request is refused, opens the picker beside the sale under the
// same parent. The picker stores the option, finds the sale by name and has it redraw from the
// stored state. Pack, slot and position reach the popups through static members, which must be set
// before the popup is created because init reads them.
constexpr const char* kCountdownLayout = "device/attack/thre_bearborn.csb";
// Slot buttons use tags 5 + 3 * pack + slot, so 5 to 13, clear of the buy buttons' 1 to 3 and the
// close tag 0. Pack 2, slot 1 gets 12, and onButton turns 12 - 5 = 7 back into 7 / 3 = 2 and 7 % 3
// = 1.
constexpr int kFirstSlotTag = 5;
constexpr float kPickerRemoveDelay = 0.41666666f;

std::string flowerText(int id) { return localizedFromCatalog(kFlowerCatalog, id); }

// Language index 0 shows the title picture; every other language hides it and shows the text label
// instead, filled from the catalog.
void titleByLanguage(engine::Node* scope, int text) {
    if (!scope) return;
    const bool own = storedLanguageIndex() == 0;
    if (engine::Node* picture = poolDescendant(scope, 5)) picture->setVisible(own);
    if (engine::Node* title = poolDescendant(scope, 6)) {
        title->setVisible(!own);
        if (!own) setTextFromString(title, flowerText(text));
    }
}

// Removes the previous icon first, so repeated refreshes do not stack icons in one slot. If no
// icon can be made, the slot is left empty.
void placeContent(engine::Node* holder, const FlowerReward& r) {
    if (!holder) return;
    if (engine::Node* old = holder->getChildByName("content")) old->removeFromParent();
    auto icon = getItemIconNode(r.kind, r.count, 5, true);
    if (!icon) return;
    icon->setScale(0.47f);
    const auto& size = holder->getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f + 5);
    holder->addChild(icon.get(), 0, "content");
}

}  // namespace

int FlowerSaleSelectPopup::index = 0;
int FlowerSaleSelectPopup::subIndex = 0;
engine::Vec2 FlowerSaleSelectPopup::pos{0, 0};
int FlowerSaleCompletePopup::buyIndex = 0;

// Fails only when the base popup or its content node is missing; other absent nodes are skipped
// and their pointers stay null, which the later methods check for.
bool FlowerSaleLayer::init() {
    PopupFrame frame;
    frame.openTo = 50;
    if (!Popup::init(kFlowerSaleScene, frame)) return false;
    setQueued(true);  // its close asks the home for the next popup
    engine::Node* content = find(poolString(3));
    if (!content) return false;
    titleByLanguage(content, 0);
    styleCloseButton(dynamic_cast<engine::ui::Button*>(poolDescendant(content, 7)));
    if (engine::Node* row = poolDescendant(content, 8)) {
        for (int p = 0; p < kFlowerSalePacks; ++p) {
            engine::Node* node = row->getChildByName(poolStringWith(9, p));
            if (!node) continue;
            Pack& pack = packs_[static_cast<std::size_t>(p)];
            if (engine::Node* head = poolDescendant(node, 10)) setTextFromString(poolDescendant(head, 11), flowerText(1));
            pack.buy = dynamic_cast<engine::ui::Button*>(poolDescendant(node, 15));
            if (pack.buy) {
                pack.buy->setTag(p + 1);
                styleDeafButton(pack.buy);
                bindButton(pack.buy, [this](int tag) { onButton(tag); });
            }
            pack.bought = poolDescendant(node, 16);
            setTextFromString(poolDescendant(node, 17), flowerText(2));
            for (int s = 0; s < 3; ++s) {
                engine::Node* holder = node->getChildByName(poolStringWith(18, s));
                if (!holder) continue;  // packs 0 and 1 have two slots
                pack.holders[static_cast<std::size_t>(s)] = holder;
                if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(holder, 19))) {
                    b->setTag(kFirstSlotTag + 3 * p + s);
                    bindButton(b, [this](int tag) { onButton(tag); });
                }
            }
        }
    }
    setTextFromString(poolDescendant(content, 20), flowerText(5));
    if (engine::Node* clock = poolDescendant(content, 21)) {
        auto label = EventCountdownLabel::create();
        label->setupCountdownLabel(clock, this, kCountdownLayout);
        label->updateCountdownLabel(flowerSaleTimeLeft());
        countdown_ = label.get();
    }
    // Runs once a second; countdown_ stays null when the layout has no clock node.
    schedule([this](float) {
        if (countdown_) countdown_->updateCountdownLabel(flowerSaleTimeLeft());
    }, 1.0f, "flower_sale_countdown");
    // Comes after the loop above because it draws into the holders and buttons collected there.
    refreshFlowerSaleLayer();
    // With nothing chosen yet, the picker opens by itself for the first slot. The delay is needed
    // because the layer has no parent during init, and openFlowerSaleSelect returns at once
    // without one.
    if (!anyFlowerSaleChoice())
        runAfterDelay(this, [this] { openFlowerSaleSelect(holder(0, 0), 0, 0); }, 0.5f);
    return true;
}

// Redraws everything from the stored state and keeps nothing of its own, so it can be called at
// any time after init: the picker calls it after a choice and the purchase delivery after a pack.
void FlowerSaleLayer::refreshFlowerSaleLayer() {
    for (int p = 0; p < kFlowerSalePacks; ++p) {
        Pack& pack = packs_[static_cast<std::size_t>(p)];
        if (pack.buy) pack.buy->setEnabled(flowerSaleBought(p) < kFlowerSaleBuyLimit);
        for (int s = 0; s < 3; ++s) {
            engine::Node* h = pack.holders[static_cast<std::size_t>(s)];
            if (!h) continue;
            const int c = flowerSaleChoice(p, s);
            // A negative choice means the slot is still open, so an icon left from before is taken
            // out.
            if (c < 0) {
                if (engine::Node* old = h->getChildByName("content")) old->removeFromParent();
            } else {
                placeContent(h, flowerSaleOption(p, s, c));
            }
        }
        // The "/2" is literal text and does not follow kFlowerSaleBuyLimit.
        setLabelText(pack.bought, std::to_string(flowerSaleBought(p)) + "/2");
    }
}

// A null holder, as for a slot the pack does not have, opens nothing. The slot's anchor is passed
// as a world point because the picker lives under another node and converts it into its own space.
void FlowerSaleLayer::openFlowerSaleSelect(engine::Node* holder, int pack, int slot) {
    if (!holder || !getParent()) return;
    FlowerSaleSelectPopup::index = pack;
    FlowerSaleSelectPopup::subIndex = slot;
    FlowerSaleSelectPopup::pos = holder->convertToWorldSpace(holder->getAnchorPointInPoints());
    if (auto picker = Popup::create<FlowerSaleSelectPopup>()) addPopupOnce(getParent(), picker.get(), kFlowerPickerName);
}

void FlowerSaleLayer::onButton(int tag) {
    if (tag == 0) {
        close();
        return;
    }
    if (tag >= 1 && tag <= 3) {
        playSoundEffect(kClickSound);
        const int p = tag - 1;
        // True ends the tap here; otherwise the player is led to the first slot of this pack
        // without a choice.
        if (requestFlowerSalePack(p)) return;
        const int s = firstUnchosenFlowerSlot(p);
        openFlowerSaleSelect(holder(p, s), p, s);
        return;
    }
    if (tag >= kFirstSlotTag && tag < kFirstSlotTag + 9) {
        playSoundEffect(kClickSound);
        const int p = (tag - kFirstSlotTag) / 3;
        const int s = (tag - kFirstSlotTag) % 3;
        openFlowerSaleSelect(holder(p, s), p, s);
    }
}

bool FlowerSaleSelectPopup::init() {
    PopupFrame frame;
    frame.openTo = 25;
    frame.closeFrom = 75;
    frame.closeTo = 100;
    frame.closeSound.clear();
    frame.removeDelay = kPickerRemoveDelay;
    frame.shift = true;
    if (!Popup::init(poolString(kFlowerPickerScene), frame)) return false;
    // The background doubles as a button: a tap outside the options closes the picker without
    // storing anything.
    engine::Node* bg = root()->getChildByName(poolString(2));
    if (bg) {
        if (engine::Node* dim = bg->getChildByName("PopupBackdrop")) dim->setScale(3.0f);
        if (auto* b = dynamic_cast<engine::ui::Button*>(bg)) {
            b->setTag(5);
            bindButton(b, [this](int) { dismiss(); });
        }
    }
    // The layout holds two panels, a for packs 0 and 1 and b for pack 2. Both are hidden first, so
    // just the one for this pack ends up visible.
    engine::Node* a = root()->getChildByName(poolString(25));
    engine::Node* b = root()->getChildByName(poolString(31));
    for (engine::Node* p : {a, b})
        if (p) p->setVisible(false);
    for (engine::Node* p : {a, b}) {
        engine::Node* list = p ? poolDescendant(p, 26) : nullptr;
        if (!list) continue;
        engine::Node* title = p == a ? poolDescendant(list, 30) : nullptr;
        // Panel b keeps its title one level deeper than panel a, inside the list's child named by
        // entry 27.
        if (p == b)
            if (engine::Node* head = list->getChildByName(poolString(27))) title = poolDescendant(head, 30);
        setTextFromString(title, flowerText(3));
    }
    panel_ = index < 2 ? a : b;
    if (!panel_) return false;
    panel_->setVisible(true);
    // Moves the panel to the slot that was tapped; pos is a world point, so it is converted into
    // the root's space first.
    panel_->setPosition(root()->convertToNodeSpace(pos));
    engine::Node* list = poolDescendant(panel_, 26);
    for (int i = 0; i < 4 && list; ++i) {
        engine::Node* opt = list->getChildByName(poolStringWith(27, i));
        options_[static_cast<std::size_t>(i)] = opt;
        if (!opt) continue;
        if (engine::Node* mark = opt->getChildByName(poolString(28))) mark->setVisible(false);
        if (auto* button = dynamic_cast<engine::ui::Button*>(opt->getChildByName(poolString(29)))) {
            // The tag is the option's index, which choose() stores as the player's choice.
            button->setTag(i);
            bindButton(button, [this](int tag) { choose(tag); });
        }
        if (engine::Node* old = opt->getChildByName("content")) old->removeFromParent();
        if (auto icon = getItemIconNode(flowerSaleOption(index, subIndex, i).kind, flowerSaleOption(index, subIndex, i).count, 5, true)) {
            icon->setScale(0.47f);
            const auto& size = opt->getContentSize();
            icon->setPosition(size.width * 0.5f, size.height * 0.5f);
            opt->addChild(icon.get(), 0, "content");
        }
    }
    return true;
}

void FlowerSaleSelectPopup::dismiss() {
    // done_ is shared with choose(), so a background tap while a choice is being confirmed does
    // not close the picker early.
    if (done_) return;
    done_ = true;
    playSoundEffect(kClickSound);
    close();
}

// Stores the choice at once and shows its mark, then waits a third of a second before redrawing
// the sale and closing, so the mark can be seen. Further taps in that time are ignored. The clamp
// to 0..3 only protects the array index.
void FlowerSaleSelectPopup::choose(int option) {
    if (done_) return;
    done_ = true;
    setFlowerSaleChoice(index, subIndex, option);
    if (engine::Node* opt = options_[static_cast<std::size_t>(option < 0 ? 0 : option > 3 ? 3 : option)])
        if (engine::Node* mark = opt->getChildByName(poolString(28))) mark->setVisible(true);
    playSoundEffect("glassIsLan_cop_parser");
    runAfterDelay(this, [this] {
        if (engine::Node* parent = getParent())
            if (auto* sale = dynamic_cast<FlowerSaleLayer*>(parent->getChildByName(poolString(kFlowerSaleName))))
                sale->refreshFlowerSaleLayer();
        close();
    }, 1.0f / 3.0f);
}

// Shows the coins and chosen rewards of the pack in buyIndex.
bool FlowerSaleCompletePopup::init() {
    if (!Popup::init(poolString(kFlowerCompleteScene))) return false;
    engine::Node* panel = find(poolString(3));
    engine::Node* content = panel ? poolDescendant(panel, 4) : nullptr;
    if (!content) return false;
    if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 44))) {
        b->setTag(0);
        styleButton85(b);
        setTextFromId(b->getChildByName("Text"), 48);
        bindButton(b, [this](int) { close(); });
    }
    setTextFromString(poolDescendant(content, 6), flowerText(4));
    setLabelText(poolDescendant(content, 47), formatThousands(flowerSaleCoins(buyIndex)));
    const int pack = buyIndex < 0 ? 0 : buyIndex > 2 ? 2 : buyIndex;
    // One layout serves all packs: packs 0 and 1 fill the nodes from Node_0, pack 2 those from
    // Node_2, so its slot 1 is Node_3.
    const int first = pack == 2 ? 2 : 0;
    for (int s = 0; s < flowerSaleSlots(pack); ++s) {
        engine::Node* node = content->getChildByName("Node_" + std::to_string(first + s));
        if (!node) continue;
        // A slot without a stored choice (negative) shows option 0.
        const FlowerReward r = flowerSaleOption(pack, s, std::max(0, flowerSaleChoice(pack, s)));
        if (auto light = getItemLightNode(r.kind, r.count, 5, true)) node->addChild(light.get());
    }
    return true;
}

// Describes the icon to its base class, passing the time left and the screen as functions so that
// they are evaluated when called. Returns null if the base refuses the spec.
engine::RefPtr<FlowerSaleIcon> FlowerSaleIcon::create() {
    engine::RefPtr<FlowerSaleIcon> icon(new FlowerSaleIcon());
    EventIconSpec spec;
    spec.layout = poolString(kFlowerIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(flowerSaleTimeLeft()); };
    spec.window = kFlowerSaleWindow;
    spec.loop = false;
    spec.screenName = poolString(kFlowerSaleName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<FlowerSaleLayer>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

}  // namespace game
