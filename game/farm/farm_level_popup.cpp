// The farm level-up popup.
#include "game/farm/farm_level_popup.h"

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_state.h"
#include "game/progress/items/coins.h"

namespace game {

namespace {

// Pays a farm level's reward and shows it. A static initialiser registers
// openFarmLevelRewardPopup() as the level-up handler; it puts the popup on the home scene, or pays
// directly when that is not possible. Both ways go through payLevelReward() and end with
// setFarmLevelUp(false), in that order. In the popup the payment happens in init() and the rest in
// onOk(), which also lets a waiting orders board finish its delivery after the close.
constexpr const char* kTable = "fat_farm.csv";
enum Text { kTitle = 8, kRewards = 19, kUnlocked = 20, kOk = 21 };

PopupFrame levelFrame() {
    PopupFrame f;
    // The open animation stops at frame 115 and the close one goes on from there to 125, so the
    // two join without a jump.
    f.openTo = 115;
    f.closeFrom = 115;
    f.closeTo = 125;
    f.backdropAlpha = -1;  // the layer goes on the touch catcher instead
    return f;
}

void setCatalogText(engine::Node* node, int id) { setTextFromString(node, localizedFromCatalog(kTable, id)); }

// The level's coins, cash and product; returns the row.
std::array<int, 3> payLevelReward(int level) {
    const std::array<int, 3> reward = farmLevelReward(level);
    addCoins(reward[0]);
    addFarmCash(reward[1]);
    // The row holds coins, cash and a product index, in that order; a negative index means the
    // level unlocks no product.
    if (reward[2] >= 0) unlockFarmProduct(reward[2]);
    return reward;
}

const bool kRegistered = [] {
    setFarmLevelUpHandler(openFarmLevelRewardPopup);
    return true;
}();

}  // namespace

bool FarmLevelRewardPopup::init() {
    (void)kRegistered;
    // This is the one failing exit, and it lies before the payment. The fallback in
    // openFarmLevelRewardPopup() can therefore pay after a failed init() without paying the level
    // twice.
    if (!Popup::init(kSceneFile, levelFrame())) return false;
    if (engine::Node* catcher = find("ButtonTouchCatch")) {
        const auto& size = catcher->getContentSize();
        auto dim = engine::LayerColor::create({0, 0, 0, 170}, size.width, size.height);
        dim->setIgnoreAnchorPointForPosition(false);
        // Centred on the catcher, the 1.2 scale reaches one tenth of the size past each edge.
        // Depth -1 keeps the dimming behind the catcher's other children.
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition(size.width / 2, size.height / 2);
        dim->setScale(1.2f);
        catcher->addChild(dim, -1);
    }
    setCatalogText(find("TextTitle"), kTitle);
    setCatalogText(find("TextUnlocked"), kUnlocked);
    setCatalogText(find("TextRewards"), kRewards);
    auto* ok = dynamic_cast<engine::ui::Button*>(find("ButtonOk"));
    if (ok) {
        styleButton85(ok);
        // The text is written to the title renderer, so a button that has none is given an empty
        // title first.
        if (!ok->getTitleRenderer()) ok->setTitleText("");
        setTextFromString(ok->getTitleRenderer(), localizedFromCatalog(kTable, kOk));
    }
    // Built before the level rises: it names the level being reached.
    const int level = farmLevel();
    // Levels count from 0, so level 0 is "Lv.1" to the player and this popup announces "Lv.2". The
    // sum is done in a wider type and cannot overflow an int.
    setTextFromString(find("TextLevel"), "Lv." + std::to_string(static_cast<long long>(level) + 2));

    // Paid as the popup is built, so closing it early loses nothing.
    const std::array<int, 3> reward = payLevelReward(level);
    engine::Node* coins = find("NodeCoins");
    engine::Node* cash = find("NodeCash");
    auto count = [](engine::Node* holder) -> engine::Node* {
        return holder ? holder->findDescendantByName("TextCount") : nullptr;
    };
    setTextFromString(count(coins), std::to_string(reward[0]));
    setTextFromString(count(cash), std::to_string(reward[1]));
    const std::string picture = farmProductPicture(reward[2]);
    engine::Node* unlocked = find("NodeUnlocked");
    if (!picture.empty()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(find("SpriteContent"))) sprite->setTexture(picture);
        if (unlocked) unlocked->setVisible(true);
    } else {
        if (unlocked) unlocked->setVisible(false);
        // With no product to show, the rewards move to x = 0 in their parent.
        if (engine::Node* rewards = find("NodeRewards")) rewards->setPositionX(0);
    }
    onTags({0}, [this](int) { onOk(); });
    return true;
}

void FarmLevelRewardPopup::onOk() {
    // A second tap during the closing animation would otherwise run the level change again.
    if (isClosing()) return;
    setFarmLevelUp(false);
    // The parent is taken now and held by a counted reference, because the callback runs after the
    // popup has closed and cannot rely on getParent() then.
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        if (!parent) return;
        // The board is looked up when the callback runs, so one that has gone by then is simply
        // skipped.
        if (auto* orders = dynamic_cast<FarmOrderDeliveryTarget*>(parent->getChildByName("FarmLayerOrders"))) {
            orders->finishFarmOrderDelivery();
        }
    });
    close();
}

void openFarmLevelRewardPopup() {
    if (HomeScene* home = HomeScene::current()) {
        if (auto popup = Popup::create<FarmLevelRewardPopup>()) {
            home->addChild(popup.get(), 1, FarmLevelRewardPopup::kNodeName);
            return;
        }
    }
    // Away from home (or with no popup) the level still pays, without the show.
    ENGINE_LOG_INFO("farm level %d reached without its popup: paid directly", farmLevel() + 1);
    // The payment reads farmLevel(), so it must come before setFarmLevelUp(false).
    payLevelReward(farmLevel());
    setFarmLevelUp(false);
}

}  // namespace game
