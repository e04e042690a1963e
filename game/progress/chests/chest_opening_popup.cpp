// The chest-opening popup: entrance, opening with the cards' reveal, and the payout's coin flight.
#include "game/progress/chests/chest_opening_popup.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/nodes/sprite.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/burst_effect.h"
#include "game/progress/items/coin_counter.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {

namespace {
// Plays out a chest whose rewards were granted beforehand, so nothing here changes what the player
// owns. init puts the reward icons on three cards, and setChestType, called after create, adds the
// skeleton and starts the entrance that brings up the button. The first tap runs openChest with
// its timed sparkles and reveals; the second closes the popup and sends the coins flying through
// showPayout. opened_ tells the two taps apart, and shown_ makes sure the stored record is cleared
// once, by the payout or by onExit.
constexpr int kSceneEntry = 2566;
constexpr int kContentEntry = 3;
constexpr int kButtonEntry = 50;
constexpr int kChestHolderEntry = 236;
constexpr int kCardBoardEntry = 2572;
constexpr int kCardEntry = 2573;
constexpr int kSlotEntry = 57;
constexpr int kFaceEntry = 1200;
constexpr int kBackEntry = 60;
constexpr int kSparkleEntry = 387;
constexpr int kOpenTextId = 35;
constexpr int kCollectTextId = 36;
constexpr const char* kRevealBurst = "glassIsLan_rest_unknown.csb";
// Marks the entrance on the root node so that openChest can stop it without touching the root's
// other actions.
constexpr int kEntranceTag = 0x0c4e57;
const engine::Vec2 kCoinsFrom{640, 360};

using Steps = std::vector<std::pair<float, std::function<void()>>>;

// One sequence of calls at the given times from now (times ascending).
engine::RefPtr<engine::Sequence> timedCalls(const Steps& steps, bool removeSelf) {
    engine::ActionList list;
    float at = 0;
    for (const auto& [time, fn] : steps) {
        // Steps hold absolute times, while a sequence needs the gaps between them: 0.5, 1.4 and
        // 1.7667 become delays of 0.5, 0.9 and 0.3667. A time earlier than the one before it gets
        // no delay at all.
        list.push_back(engine::DelayTime::create(std::max(0.0f, time - at)));
        list.push_back(engine::CallFunc::create(fn));
        at = time;
    }
    if (removeSelf) list.push_back(engine::RemoveSelf::create());
    return engine::Sequence::createList(std::move(list));
}

}  // namespace

engine::RefPtr<ChestOpenPopup> ChestOpenPopup::create(const ChestRewards& paid) {
    return Popup::create<ChestOpenPopup>(paid);
}

// The content, the button and the chest holder are required, and without them creation fails.
// Cards are optional: a missing one is skipped here and in revealCard, and its reward still counts
// in coinTotal.
bool ChestOpenPopup::init(const ChestRewards& paid) {
    PopupFrame frame;
    frame.closeFrom = 300;
    frame.closeTo = 320;
    if (!Popup::init(poolString(kSceneEntry), frame)) return false;

    content_ = child(poolString(kContentEntry));
    if (!content_) return false;
    button_ = dynamic_cast<engine::ui::Button*>(engine::findChild(content_, poolString(kButtonEntry)));
    chestHolder_ = engine::findChild(content_, poolString(kChestHolderEntry));
    if (!button_ || !chestHolder_) return false;
    bindButton(button_, [this](int) { onButton(); });
    // Stays hidden until 1.4 seconds into the entrance, so the chest can't be opened before it has
    // arrived.
    button_->setVisible(false);
    styleButton85(button_);
    setTitleFromId(button_, kOpenTextId);

    engine::Node* board = engine::findChild(content_, poolString(kCardBoardEntry));
    for (int k = 0; k < 3; ++k) {
        Card& card = cards_[static_cast<std::size_t>(k)];
        card.node = board ? engine::findChild(board, poolStringWith(kCardEntry, k + 1)) : nullptr;
        if (!card.node) continue;
        card.slot = engine::findChild(card.node, poolString(kSlotEntry));
        card.face = engine::findChild(card.node, poolString(kFaceEntry));
        card.back = engine::findChild(card.node, poolString(kBackEntry));
        setNodePicture(card.back, chestCardBack(GameConfigStore::card_theme));
    }

    rewards_ = paid;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!cards_[k].slot) continue;
        const ChestReward& r = rewards_.slots[k];
        if (auto icon = getItemIconNode(r.kind, r.amount, -15, false)) {
            icon->setPosition(45, 80);
            icon->setScale(0.6f);
            cards_[k].slot->addChild(icon);
        }
    }
    return true;
}

void ChestOpenPopup::setChestType(int kind) {
    const ChestSkeleton files = chestSkeletonFor(kind);
    // The old skeleton leaves the holder before its pointer is replaced, so a second call doesn't
    // leave two chests on top of each other.
    if (chest_) chest_->removeFromParent();
    chest_ = engine::SkeletonNode::create(files.skeleton, files.atlas, 1);
    if (chest_) {
        chest_->setTimeScale(1);
        chest_->setScale(0.6f);
        chest_->setPosition(0, 0);
        chestHolder_->addChild(chest_);
        chest_->setAnimation(0, "init", false);
    }
    auto entrance = timedCalls(
        {{0.5f,
          [this] {
              playSoundEffect("glassIsLan_col_framework");
              if (chest_) chest_->setAnimation(0, "whereabouts", false);
          }},
         {1.4f, [this] { button_->setVisible(true); }},
         {1.7667f, [this] {
              if (chest_) chest_->setAnimation(0, "standby", true);
          }}},
        false);
    entrance->setTag(kEntranceTag);
    root()->runAction(entrance);
}

void ChestOpenPopup::onButton() {
    playSoundEffect(kClickSound);
    if (opened_ == 0) openChest();
    else if (takeFirstTap(kButtonTag)) {
        button_->setEnabled(false);
        close();
        // showPayout flies the coins over getParent(), so it needs the popup to be still attached
        // after close() returns; without a parent the flight is left out.
        showPayout();
    }
}

void ChestOpenPopup::openChest() {
    // Set before the animation starts, so the next tap on the button goes to the payout branch.
    opened_ = 1;
    button_->setVisible(false);
    stopAllActions();
    // The entrance runs on the root; a tap after 1.4 s must not let its "standby" cut the opening.
    root()->stopAllActionsByTag(kEntranceTag);
    if (chest_) {
        chest_->setTimeScale(1.3f);
        chest_->setAnimation(0, "oppen1", false);
    }
    playSoundEffect("glassIsLan_pla_handle");

    // The sparkles and reveals run on a helper node of their own, which removes itself after the
    // last step. The other sequence runs on the popup and passes false, since RemoveSelf there
    // would take the popup away.
    auto timing = engine::Node::create();
    timing->setName("ChestOpenTiming");
    addChild(timing);
    // Each sparkle leads its card by half a second: 0.3667 and 0.8667, 1.2333 and 1.7333, 2.0667
    // and 2.5667.
    timing->runAction(timedCalls({{0.3667f, [this] { sparkle(); }},
                                  {0.8667f, [this] { revealCard(0); }},
                                  {1.2333f, [this] { sparkle(); }},
                                  {1.7333f, [this] { revealCard(1); }},
                                  {2.0667f, [this] { sparkle(); }},
                                  {2.5667f, [this] { revealCard(2); }}},
                                 true));

    // Replays the second opening for the later cards and brings the speed back to 1 from the 1.3
    // of the first opening.
    auto chestAgain = [this] {
        if (!chest_) return;
        chest_->setTimeScale(1);
        chest_->setAnimation(0, "oppen2", false);
    };
    runAction(timedCalls({{0.1538f, [this] { timeline()->gotoFrameAndPlay(30, 196, false); }},
                          {0.8718f, chestAgain},
                          {1.6385f, chestAgain},
                          {2.4051f,
                           [this] {
                               button_->setVisible(true);
                               setTitleFromId(button_, kCollectTextId);
                               if (chest_) chest_->setAnimation(0, "box", true);
                           }}},
                         false));
}

void ChestOpenPopup::sparkle() {
    playSoundEffect("sametravel");
    auto loaded = engine::loadSceneWithTimeline(poolString(kSparkleEntry));
    if (!loaded) return;
    loaded.timeline->gotoFrameAndPlay(0, false);
    chestHolder_->addChild(loaded.root);
    // The effect is dropped after two seconds; the three sparkles of one opening would otherwise
    // pile up in the holder.
    loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
}

void ChestOpenPopup::revealCard(int index) {
    const Card& card = cards_[static_cast<std::size_t>(index)];
    if (!card.node) return;
    // Both parts add up to zero, 2 - 4 + 2 degrees and 2 - 4 + 2 points, so the endless repeat
    // doesn't make the card drift. The turn takes 4 seconds and the move 3.6, which leaves the
    // card at rest in height for the last 0.4.
    auto wobble = engine::Spawn::create(
        engine::Sequence::create(engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4),
                                 engine::RotateBy::create(1, 2)),
        engine::Sequence::create(engine::MoveBy::create(0.8f, {0, 2}), engine::MoveBy::create(2, {0, -4}),
                                 engine::MoveBy::create(0.8f, {0, 2})));
    card.node->runAction(engine::RepeatForever::create(wobble));
    if (card.face)
        if (auto* burst = runCsbExtensionAnimation(kRevealBurst, card.face)) burst->setPosition(0, 0);
}

void ChestOpenPopup::showPayout() {
    if (shown_) return;
    shown_ = true;
    clearChestRewardsToShow();
    const int coins = rewards_.coinTotal();
    engine::Node* over = getParent();
    // The coins are already in the balance, so a parent that is gone or not running costs the
    // player just the animation. Coin slots of 1200 and 1450 fly as 2650.
    if (coins > 0 && over && over->isRunning()) showCoinsShownFlight(over, kCoinsFrom, CoinCounter::endPos, coins);
}

void ChestOpenPopup::onExit() {
    // Seen, if not to its end: a scene change does not offer it again; only a kill does.
    if (!shown_) {
        shown_ = true;
        clearChestRewardsToShow();
    }
    Popup::onExit();
}

}  // namespace game
