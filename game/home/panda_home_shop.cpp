// The panda home's paid pack: the pack-bought popup, which shows what the delivery stored.
#include "game/home/panda_home_shop.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/home_ui.h"
#include "game/home/panda_home_panel.h"
#include "game/home/panda_home_state.h"
#include "game/home/panda_home_tables.h"
#include "game/home/panda_home_ui.h"
#include "game/progress/item_icon.h"
#include "game/progress/item_inventory.h"

namespace game {
namespace {

// Shows a bought pack and, on claim, sends its icons flying to the counter and closes itself. init
// fills the window from row 0 of the shop rewards, and claim reads the same row for the flights,
// so both show the same goods. claim then runs a chain of delayed steps: closing animation, hide,
// and last the refresh of the event panel and the removal.
constexpr int kClaimTag = 5;
constexpr float kFlight = 0.6f;

// The goods are already stored: the icons only travel to the counter.
void flyShown(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay) {
    if (!parent) return;
    auto icon = getItemIconNode(kind, count, 18, true);
    if (!icon) return;
    icon->setPosition(parent->convertToNodeSpace(from));
    icon->setVisible(false);
    // The icon becomes a child of the popup's parent, so hiding or removing the popup does not cut
    // its flight short.
    parent->addChild(icon.get(), 20);
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
        engine::MoveTo::create(kFlight, parent->convertToNodeSpace({65, 600})), engine::RemoveSelf::create()));
}

}  // namespace

bool PandaHomePackBoughtPopup::init() {
    if (!Popup::init(poolString(kPandaPackBoughtScene))) return false;
    content_ = homeChildPath(root(), {3, 4});
    if (!content_) return false;
    button_ = homeChild(content_, 44);
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
        b->setTag(kClaimTag);
        styleButton85(b);
        setTextFromId(engine::findChild(b, "Text"), 36);
    }
    homeShowTitle(homeChild(content_, 5), homeChild(content_, 6));
    setTextFromString(homeChild(content_, 6), localizedFromCatalog("fat_merge.csv", 39));
    // Reward 0 has its count printed as text; rewards 1 and 2 get icons in their slots below.
    homeSetText(homeChild(content_, 99), formatThousands(pandaShopReward(0, 0).count));
    for (int i = 1; i <= 2; ++i) {
        engine::Node* slot = homeChild(content_, 427, i);
        HomeReward r = pandaShopReward(0, i);
        auto icon = getItemIconNode(r.kind, r.count, 5, true);
        // A missing slot or icon skips that one reward and the popup still opens.
        if (!slot || !icon) continue;
        icon->setScale(0.75f);
        if (engine::Node* amount = homeChild(icon.get(), 99)) amount->setScale(1.3f);
        slot->addChild(icon.get());
    }
    onTags({kClaimTag}, [this](int) { claim(); });
    return true;
}

void PandaHomePackBoughtPopup::claim() {
    // Claim works once; later taps return here before any icon or timer starts.
    if (!takeFirstTap(kClaimTag)) return;
    playSoundEffect(kClickSound);
    homeSetEnabled(button_, false);
    engine::Node* parent = getParent();
    const float shift = pandaShift();
    flyShown(parent, kItemCoins, pandaShopReward(0, 0).count, {640 + shift, 283}, 0);
    for (int i = 1; i <= 2; ++i) {
        engine::Node* slot = content_ ? homeChild(content_, 427, i) : nullptr;
        // The icon leaves from the slot's origin in world space, or from the point the coins use
        // when the slot is missing.
        engine::Vec2 from = slot ? slot->convertToWorldSpace({0, 0}) : engine::Vec2{640 + shift, 283};
        HomeReward r = pandaShopReward(0, i);
        // Staggered: reward 1 starts at 0.2 s and reward 2 at 0.4 s, and each lands 0.6 s after
        // its start.
        flyShown(parent, r.kind, r.count, from, 0.2f * static_cast<float>(i));
    }
    runAfterDelay(this, [this] {
        playSoundEffect(frame().closeSound);
        if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
        runAfterDelay(this, [this] {
            setVisible(false);
            runAfterDelay(this, [this] {
                // Removal can drop the last outside reference, so keep holds the popup until this
                // callback ends. The panel is looked up first, since after removal there is no
                // parent to ask.
                engine::RefPtr<engine::Node> keep(this);
                if (engine::Node* parent = getParent()) {
                    if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(kPandaPanelName))))
                        panel->refreshPandaHomePanel();
                }
                removeFromParent();
            }, kPopupRemoveDelay);
        }, kPopupRemoveDelay);
    }, 0.5f);
}

}  // namespace game
