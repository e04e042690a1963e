// The dice dash's sale, pack-delivered and help popups.
#include "game/events/dice_dash/dice_dash_popups.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_dash/dice_dash_ui.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Builds the three dice dash popups from their scene files and pays out pending pack purchases.
// Each init hands Popup::init the timeline frames and sounds for opening and closing, then fills
// labels and binds buttons. A buy button on the sale popup sends a message to the Java side and
// grants nothing itself. payDiceDashPurchases picks up a recorded purchase, has the state code
// store the goods, and puts up a delivered popup. That popup needs show(pack) after init, and its
// OK lowers the stored to-show count once the popup has closed.
constexpr const char* kPopupSound = "glassIsLan_eig_pizza";
constexpr int kSaleTitleText = 550, kBubbleLabelText = 416;
constexpr int kDeliveredOkText = 310, kDeliveredTitleText = 17;
constexpr int kHelpTitleText = 328;
constexpr std::array<int, 3> kHelpRuleTexts{558, 559, 560};
constexpr int kDeliveredZ = 3;

std::string price(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Title picture in the first language, the text otherwise.
void showTitle(engine::Node* picture, engine::Node* text, int textId) {
    const bool pictureShown = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(pictureShown);
    if (text) {
        text->setVisible(!pictureShown);
        setTextFromId(text, textId);
    }
}

// One place in a delivered row. The index within the row decides the goods: slot 0 stands for the
// dice, slot k for the pack's items[k - 1].
struct NodeSlot {
    int node;  // node_tool_%d
    float x, y;
};
// One row per pack, each with one filled slot more than the pack has items. Packs 0 and 1 carry
// two items, so their fourth slot is zeroed: node numbers start at 1, so node 0 matches nothing
// and items[2] is not read for them.
constexpr std::array<std::array<NodeSlot, 4>, kDiceDashPacks> kDeliveredRows{{
    {{{1, -152, 20.49f}, {2, -2, 20.49f}, {3, 148, 20.49f}, {0, 0, 0}}},
    {{{1, -152, 20.49f}, {4, -2, 20.49f}, {5, 148, 20.49f}, {0, 0, 0}}},
    {{{1, -106, 66.52f}, {2, -106, -60}, {5, 100.77f, -60}, {6, 100.77f, 66.53f}}},
}};

}  // namespace

std::string dashCountText(int n) { return std::string("X").append(std::to_string(n)); }

// Returns false only when Popup::init does; a missing button or label is passed over. The buy
// buttons are tagged with their pack, 0 to 2, and share onButton with the close button, so
// kCloseTag has to stay outside the pack range.
bool DiceDashSalePopup::init() {
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.closeSound = kPopupSound;
    frame.openTo = 35;
    frame.closeFrom = 182;
    frame.closeTo = 204;
    frame.shift = false;
    frame.removeDelay = 0.367f;
    if (!Popup::init(poolString(kDashSaleScene), frame)) return false;
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Close")) {
        button->setTag(kCloseTag);
        styleCloseButton(button);
        bindButton(button, [this](int tag) { onButton(tag); });
    }
    for (int i = 0; i < kDiceDashPacks; ++i) {
        const std::string bubble = "Panel_Main/bubble_" + std::to_string(i + 1);
        const DiceDashPack& pack = diceDashPack(i);
        setLabelText(child(bubble + "/Text_Count1"), dashCountText(pack.dice));
        // Text_Count1 holds the dice, so item k goes to Text_Count(k + 2). Pack 2 with its three
        // items fills Text_Count2 to Text_Count4.
        for (std::size_t k = 0; k < pack.items.size(); ++k)
            setLabelText(child(bubble + "/Text_Count" + std::to_string(k + 2)), dashCountText(pack.items[k].count));
        setTextFromId(child(bubble + "/Text_Label"), kBubbleLabelText);
        auto* buy = childAs<engine::ui::Button>(bubble + "/Button_Buy");
        if (!buy) continue;
        buy->setTag(i);
        styleButton85(buy);
        bindButton(buy, [this](int tag) { onButton(tag); });
        setLabelText(engine::findChild(buy, "Text_Price"), price(pack.price));
        setLabelText(engine::findChild(buy, "Text_Price2"), price(pack.secondPrice));
    }
    for (int i = 1; i <= 3; ++i)
        if (engine::Node* n = child("Panel_Main/collect_tool_" + std::to_string(i))) n->setVisible(false);
    if (engine::Node* n = child("Panel_Main/Node_Extra")) n->setVisible(false);
    showTitle(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), kSaleTitleText);
    return true;
}

void DiceDashSalePopup::onButton(int tag) {
    playSoundEffect(kClickSound);
    if (tag == kCloseTag) {
        // Disabled before close() so that a second tap during the closing animation does not land
        // here again.
        if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Close")) button->setEnabled(false);
        close();
        return;
    }
    playSoundEffect(kClickSound);
    sendJavaMessage(kDiceDashPackFirstMessage + tag);
}

// Unlike the sale popup, this one fails without its button, because OK is the one control bound
// here that closes it.
bool DiceDashPackDeliveredPopup::init() {
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.closeSound = "";
    frame.openTo = 35;
    frame.closeFrom = 343;
    frame.closeTo = 365;
    if (!Popup::init(poolString(kDashDeliveredScene), frame)) return false;
    auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok");
    if (!ok) return false;
    ok->setTag(1);
    styleButton85(ok);
    setTitleFromId(ok, kDeliveredOkText);
    bindButton(ok, [this](int) { onOk(); });
    setTextFromId(child("Panel_Main/Text_Title"), kDeliveredTitleText);
    // Frame 35 is where the opening ends, and the loop up to 335 stops short of the closing frames
    // 343 to 365. Closing is checked when the delay fires: OK may have been tapped in the
    // meantime, and restarting the loop would then cut into the closing animation.
    runAfterDelay(this, [this] {
        if (!isClosing() && timeline()) timeline()->gotoFrameAndPlay(35, 335, true);
    }, 0.583f);
    return true;
}

// Hides each node before matching it, so nothing is left over from an earlier pack. For pack 1,
// node 4 sits in slot 1: it moves to (-2, 20.49) and shows items[0].count, "X9".
void DiceDashPackDeliveredPopup::show(int pack) {
    pack_ = std::clamp(pack, 0, kDiceDashPacks - 1);
    const auto& row = kDeliveredRows[static_cast<std::size_t>(pack_)];
    const DiceDashPack& goods = diceDashPack(pack_);
    for (int n = 1; n <= 6; ++n) {
        engine::Node* node = child("Panel_Main/node_tool_" + std::to_string(n));
        if (!node) continue;
        node->setVisible(false);
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (row[k].node != n) continue;
            node->setVisible(true);
            node->setPosition(row[k].x, row[k].y);
            const int count = k == 0 ? goods.dice : goods.items[k - 1].count;
            setLabelText(engine::findChild(node, "Text"), dashCountText(count));
        }
    }
}

void DiceDashPackDeliveredPopup::onOk() {
    if (isClosing() || !takeFirstTap(1)) return;
    playSoundEffect(kClickSound);
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) ok->setEnabled(false);
    playSoundEffect(kPopupSound);
    // The goods and the day's gift were stored with the purchase; the close clears the popup's
    // "to show" mark and announces them.
    const int pack = pack_;
    // Set before close() so that it is in place when closing ends. It captures the pack number by
    // value and not the popup, so it does not depend on the popup still being alive.
    setOnClosed([pack] { diceDashPackAcknowledged(pack); });
    close();
}

bool DiceDashHelpPopup::init() {
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.closeSound = kPopupSound;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kDashHelpScene), frame)) return false;
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Close")) {
        styleCloseButton(button);
        bindButton(button, [this](int) {
            playSoundEffect(kClickSound);
            if (auto* b = childAs<engine::ui::Button>("Panel_Main/Button_Close")) b->setEnabled(false);
            close();
        });
    }
    showTitle(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), kHelpTitleText);
    // Rule i goes to Text_Rule(i + 1), so text 558 lands in Text_Rule1, and all three receive the
    // same argument 3.
    for (std::size_t i = 0; i < kHelpRuleTexts.size(); ++i)
        setTextFromIdArg(child("Panel_Main/Text_Rule" + std::to_string(i + 1)), kHelpRuleTexts[i], 3);
    return true;
}

namespace {
// The child name is what payDiceDashPurchases searches for before offering a popup again. If
// creation fails nothing is shown, but the stored to-show count remains for a later try.
void showDeliveredPack(engine::Scene* scene, int pack) {
    if (auto popup = Popup::create<DiceDashPackDeliveredPopup>()) {
        scene->addChild(popup.get(), kDeliveredZ, poolString(kDashDeliveredName));
        popup->show(pack);
    }
}
}  // namespace

// Pays at most one purchase of each pack per call. A null scene still grants the goods; only the
// popup is skipped, and its to-show count waits. When nothing was paid, the home scene offers one
// waiting pack, unless a delivered popup is already up.
int payDiceDashPurchases(engine::Scene* scene) {
    int paid = 0;
    for (int pack = 0; pack < kDiceDashPacks; ++pack) {
        const int item = kDiceDashPackFirstItem + pack;
        if (!isItemBought(item)) continue;
        // Lowered together with the grant, so the next call does not pay the same purchase again.
        markItemBought(item, false);
        diceDashDeliverPack(pack, purchaseReportTime(item));
        ++paid;
        if (!scene) continue;
        showDeliveredPack(scene, pack);
    }
    // A popup a kill or a scene change took away before its OK is offered again at home.
    if (paid == 0 && scene && dynamic_cast<HomeScene*>(scene) && !scene->getChildByName(poolString(kDashDeliveredName)))
        if (const int pack = diceDashPackToShow(); pack >= 0) showDeliveredPack(scene, pack);
    return paid;
}

}  // namespace game
