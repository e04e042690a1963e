// The dice dash board screen (home layer 1): loop, marker, tools, dice, bar, and its own popups.
#include "game/events/dice_dash/dice_dash_board.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/dice_dash/dice_dash_popups.h"
#include "game/events/dice_dash/dice_dash_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows the board and replays a roll whose whole outcome diceDashPlayRoll has stored beforehand.
// One press runs roll, then step for each cell of the path, then land and settle, chained by
// delayed actions. Until settle, moving_ blocks buttons and closing, and shownMoney_ stands in for
// the stored money so the bar grows as tokens arrive. init also picks up what an earlier session
// left open: a pending level, an unseen stage reward, a gift or a chest. The stage popup shows
// rewards already paid, while the level and first-gift popups grant theirs on collect.
constexpr std::array<engine::Vec2, kDiceDashCells> kArrowPos{{
    {266.54f, 90.31f},   {340.78f, 49.67f},   {417.04f, 11.66f},   {354.89f, -29.19f},  {426.23f, -72.27f},
    {362.66f, -111.12f}, {296.26f, -147.49f}, {231.28f, -187.04f}, {165.24f, -222.71f}, {98.14f, -260.09f},
    {33.92f, -296.83f},  {-40.2f, -256.25f},  {-107.25f, -292.35f}, {-186.08f, -251.13f}, {-261.76f, -209.55f},
    {-336.16f, -167.33f}, {-408.36f, -126.71f}, {-344.14f, -90.29f}, {-418.9f, -49.08f},  {-354.08f, -10.74f},
    {-428.84f, 31.12f},  {-362.7f, 69.78f},   {-295.61f, 104.29f}, {-230.11f, 141.67f}, {-168.13f, 179.37f},
    {-90.82f, 138.79f},  {-28.52f, 176.17f},  {47.48f, 136.87f},   {121.6f, 97.25f},    {197.96f, 56.67f},
}};

// One text of the board: a node under Node_Texts and its text id. A lines value above 0 is passed
// as the argument of that text.
struct TextRow {
    const char* node;
    int id;
    int lines;  // 0: plain
};
constexpr std::array<TextRow, 8> kBoardTexts{{{"Text_Title", 566, 0}, {"Text_Sale", 550, 0}, {"Text_Rule1", 301, 3},
                                              {"Text_Rule2", 302, 0}, {"Text_Rule3", 551, 2}, {"Text_Rule4", 300, 0},
                                              {"Text_Rule5", 552, 2}, {"Text_Gift", 568, 0}}};
constexpr const char* kLandSound = "glassIsLan_pay_hyperlink";
constexpr const char* kPopupSound = "glassIsLan_eig_pizza";
constexpr int kCollectText = 144, kCongratsText = 17;
constexpr int kFirstGiftFiveText = 567, kFirstGiftOneText = 557;
constexpr int kSaleZ = 2, kInnerPopupZ = 10, kStageEffectZ = 20;
constexpr float kStageEffectWait = 2.5f;
constexpr engine::Vec2 kDashCoinsTarget{45, 680};

// Not an owner. Set once init has found the nodes it requires, and cleared by the destructor.
DiceDashEventManager* gBoard = nullptr;

// A cell's position raised by lift: cell 0 with the marker's 46 gives {266.54, 136.31}.
engine::Vec2 lifted(int cell, float lift) {
    engine::Vec2 p = diceDashCellPosition(cell);
    return {p.x, p.y + lift};
}

std::string toolPicture(int kind) { return "dice_dash/tool_" + std::to_string(kind) + ".png"; }

}  // namespace

engine::Vec2 diceDashCellPosition(int cell) {
    // The clamp keeps a stray cell number inside the table: -1 gives the first entry and 30 the
    // last.
    return kArrowPos[static_cast<std::size_t>(std::clamp(cell, 0, kDiceDashCells - 1))];
}

DiceDashEventManager* DiceDashEventManager::instance() { return gBoard; }

DiceDashEventManager::~DiceDashEventManager() {
    // Another board may have registered itself before this one is destroyed; its pointer must
    // survive.
    if (gBoard == this) gBoard = nullptr;
}

bool DiceDashEventManager::init() {
    if (!Popup::init(poolString(kDashBoardScene))) return false;
    board_ = child("Panel_Main/Node_Board");
    marker_ = child("Panel_Main/Node_Board/Image_Marker");
    bar_ = childAs<engine::ui::LoadingBar>("Panel_Main/LoadingBar_Money");
    outOfDice_ = child("Panel_OutOfDice");
    guide_ = child("Panel_Guide");
    rollGuide_ = child("Panel_Main/Button_Roll/Image_Finger");
    // These three are used later without null checks, so the board refuses to open without them.
    // The out-of-dice panel, the guide and the finger are optional and tested at each use.
    if (!board_ || !marker_ || !bar_) return false;
    gBoard = this;
    if (outOfDice_) outOfDice_->setVisible(false);
    onTags({kRoll, kSale, kHelp, kOutBuy, kOutClose}, [this](int tag) { onButton(tag); });

    // The state is opened and the level laid out before anything is drawn: refreshAll below reads
    // the cell, the spots and the counts.
    diceDashOnOpen();
    diceDashLayOutLevel();
    addBackgroundEffect(child("Node_Background"));
    if (guide_) {
        // The flag is stored when the guide appears, not when it is dismissed, so leaving at once
        // still counts as having seen it. If the scene has no guide node, the flag is left alone.
        const bool firstTime = !engine::Settings::instance().getBool("showDreamDashGuide", false);
        guide_->setVisible(firstTime);
        if (firstTime) engine::Settings::instance().setBool("showDreamDashGuide", true);
    }
    // A gift still out from this window goes back where it was.
    if (diceDashTimedGiftStillOut()) placeTimedGift(true);
    refreshAll();
    refreshCountdown();
    // Once a second; this also takes the timed gift off the board when its time has run out.
    schedule([this](float) {
        refreshCountdown();
        refreshGift();
    }, 1.0f, "dice_dash_countdown");
    // May arrive during a replay. refreshAll then keeps the replay's money and leaves the marker
    // to its jumps.
    engine::Notifications::instance().observe(this, "add_dice_num", [this](engine::Ref*) { refreshAll(); });
    engine::Notifications::instance().observe(this, "dream_dash_first_gift", [this](engine::Ref*) { offerFirstGift(); });
    engine::Notifications::instance().observe(this, "update_language", [this](engine::Ref*) { refreshAll(); });
    // What a stop left open is offered again: a completed level to collect, a gift announced elsewhere.
    if (diceDashLevelPending()) openLevelComplete();
    else if (auto unseen = diceDashStageRewardToShow(); !unseen.empty()) openStageReward(std::move(unseen));
    if (diceDashFirstBuy()) offerFirstGift();
    // A landing chest a stop kept from its flight: shown again, paid already.
    if (const DiceDashReward chest = diceDashChestToShow(); chest.kind >= 0) showPaid(chest, true);
    return true;
}

// A close during a replay is dropped, not postponed: settle does not close the board afterwards.
void DiceDashEventManager::close() {
    if (moving_) return;  // the steps and landing of a spent die come first
    Popup::close();
}

void DiceDashEventManager::onButton(int tag) {
    // Tested before the click sound, so a tap during a replay stays silent.
    if (moving_) return;
    playSoundEffect(kClickSound);
    switch (tag) {
    case kRoll: roll(); break;
    // The sale button and the out-of-dice panel's buy button open the same popup under the same
    // name.
    case kSale:
    case kOutBuy:
        if (auto sale = Popup::create<DiceDashSalePopup>()) addPopupOnce(this, sale.get(), poolString(kDashSaleName), kSaleZ);
        break;
    case kHelp:
        if (auto help = Popup::create<DiceDashHelpPopup>()) addPopupOnce(this, help.get(), poolString(kDashHelpName), kSaleZ);
        break;
    case kOutClose:
        if (outOfDice_) outOfDice_->setVisible(false);
        break;
    default: break;
    }
}

// Redraws everything from the stored state and can be called at any moment: by notifications, by
// each arriving token and by settle. During a replay the money and the marker are exceptions,
// because the store already holds the end result.
void DiceDashEventManager::refreshAll() {
    auto* main = child("Panel_Main");
    if (!main) return;
    for (const auto& t : kBoardTexts) {
        engine::Node* node = engine::findChild(main, std::string("Node_Texts/") + t.node);
        if (t.lines > 0) setTextFromIdArg(node, t.id, t.lines);
        else setTextFromId(node, t.id);
    }
    setLabelText(engine::findChild(main, "Text_Dice"), std::to_string(diceDashDiceCount()));
    // Shows the remainder towards the next full set: with 12 tickets to a set, 27 tickets read
    // 3/12.
    setLabelText(engine::findChild(main, "Text_Tickets"),
                std::to_string(diceDashTickets() % kDiceDashTicketsPerDice) + "/" + std::to_string(kDiceDashTicketsPerDice));
    // 0 is a valid amount during a replay, so the test is for a negative value and not for zero.
    const int money = shownMoney_ >= 0 ? shownMoney_ : diceDashCollectedMoney();
    const int percent = std::min(100, diceDashBarPercentOf(money));
    bar_->setPercent(static_cast<float>(percent));
    // The goal is three stages of money: at 200 a stage, 450 collected reads 450/600.
    setLabelText(engine::findChild(main, "Text_Money"), std::to_string(money) + "/" +
                                                           std::to_string(diceDashStageMoney(diceDashLevel()) * 3));
    // Thirds compared without division: 33 percent gives 99 and leaves mark 1 dim, 34 gives 102
    // and lights it, 67 lights mark 2 and 100 lights mark 3. Outside a replay a paid stage is lit
    // whatever the bar says; during one that is held back, so the mark lights when the tokens fill
    // the bar.
    for (int s = 1; s <= 3; ++s) {
        if (engine::Node* mark = main->findDescendantByName("Image_Stage" + std::to_string(s)))
            mark->setOpacity(percent * 3 >= s * 100 || (!moving_ && diceDashStagesPaid() >= s) ? 255 : 120);
    }
    if (rollGuide_) rollGuide_->setVisible(diceDashShowRollGuide());
    // The stored cell is already the last one of the walk; placing the marker there during a
    // replay would skip the jumps.
    if (!moving_) marker_->setPosition(lifted(diceDashCell(), kDashMarkerLift));
    layOutTools();
}

void DiceDashEventManager::layOutTools() {
    // The board holds its own references to the sprites, so clearing the list alone would leave
    // them on screen.
    for (auto& t : tools_) t->removeFromParent();
    tools_.clear();
    for (const auto& spot : diceDashSpots()) {
        auto sprite = engine::Sprite::create(toolPicture(spot.kind));
        // A kind without a picture is skipped, so toolCount can be lower than the number of spots.
        if (!sprite) continue;
        sprite->setName("Tool_" + std::to_string(spot.cell));
        sprite->setTag(spot.kind);
        sprite->setPosition(lifted(spot.cell, kDashToolLift));
        board_->addChild(sprite.get(), 1);
        tools_.push_back(sprite);
    }
    // The marker stays above the tools.
    marker_->setLocalZOrder(5);
}

void DiceDashEventManager::refreshCountdown() {
    // The time left can be negative once the event is over; the label then stays at zero.
    setLabelText(child("Panel_Main/Text_Countdown"), formatDuration(std::max(0, diceDashTimeLeft())));
}

void DiceDashEventManager::roll() {
    if (moving_ || isClosing()) return;
    // Read before the roll, which adds its money to the store at once; the bar starts its replay
    // from this sum.
    const int moneyBefore = diceDashCollectedMoney();
    // The die, the walk, the landing's prize and the bar's stage are stored now; the rest replays them.
    play_ = diceDashPlayRoll();
    // moving_ is still false here, so the buttons of the out-of-dice panel respond.
    if (!play_.roll.rolled) {
        if (outOfDice_) outOfDice_->setVisible(true);
        return;
    }
    // Both are set before refreshAll; otherwise it would put the marker on the final cell and fill
    // the bar to the final sum at once.
    moving_ = true;
    shownMoney_ = moneyBefore;
    if (guide_) guide_->setVisible(false);
    refreshAll();
    showDice(play_.roll);
    // Leaves the dice 1.5 seconds to be thrown before the marker moves.
    runAfterDelay(this, [this] { step(0); }, kMoveDelay);
}

// Display only: the faces come from the stored roll, and if the holder or a skeleton is missing
// the walk still goes on.
void DiceDashEventManager::showDice(const DiceDashRoll& r) {
    engine::Node* holder = child("Panel_Main/Node_Dice");
    if (!holder) return;
    const std::array<int, 2> faces{r.first, r.second};
    const float stay = static_cast<float>(diceDashDiceStay(r.sum()));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto die = engine::SkeletonNode::create(poolString(kDashDiceSkeleton), poolString(kDashDiceAtlas));
        if (!die) return;
        die->setName("Dice_" + std::to_string(i + 1));
        die->setPosition(i == 0 ? -60.0f : 60.0f, 0);
        die->setAnimation(0, "dice_throw" + std::to_string(faces[i]), false);
        holder->addChild(die.get());
        // Each die fades and removes itself, so nothing has to clear the holder before the next
        // roll.
        die->runAction(engine::Sequence::create(engine::DelayTime::create(stay), engine::FadeOut::create(0.8f),
                                                engine::RemoveSelf::create()));
    }
}

// Takes one cell per call and schedules the next call itself. A path of three cells makes three
// jumps of 0.2 seconds, and the fourth call, 0.6 seconds after the first, lands.
void DiceDashEventManager::step(std::size_t index) {
    if (index >= play_.path.size()) {
        land();
        return;
    }
    const int cell = play_.path[index];
    // If the money list is shorter than the path, the remaining steps show a token of 0.
    const int money = index < play_.stepMoney.size() ? play_.stepMoney[index] : 0;
    marker_->runAction(engine::JumpTo::create(kJumpTime, lifted(cell, kDashMarkerLift), 25, 1));
    flyToken(money);
    // Waits exactly as long as the jump, so two jumps never pull at the marker together.
    runAfterDelay(this, [this, index] { step(index + 1); }, kJumpTime);
}

// Sends a token from the marker to the bar and adds its money to the shown sum on arrival. If the
// scene fails to load, that money is missing from the bar until settle returns to the stored
// value.
void DiceDashEventManager::flyToken(int money) {
    auto token = engine::loadSceneFile(poolString(kDashTokenScene));
    if (!token) return;
    setLabelText(token->findDescendantByName("Text"), std::string("+").append(std::to_string(money)));
    token->setPosition(marker_->getPosition());
    board_->addChild(token.get(), 6);
    // The bar and the token have different parents, so the target goes through world space into
    // the board's own.
    const engine::Vec2 target = board_->convertToNodeSpace(bar_->convertToWorldSpace({0, 0}));
    token->runAction(engine::Sequence::create(engine::MoveTo::create(kTokenTime, target),
                                              engine::CallFunc::create([this, money] {
                                                  // A token flies 0.5 seconds and a jump takes 0.2, so
                                                  // several can be in the air; each adds its own
                                                  // amount. The landing's token arrives about when
                                                  // settle runs. If settle came first the sum is -1,
                                                  // and adding 50 to it would show a false 49.
                                                  if (shownMoney_ >= 0) shownMoney_ += money;
                                                  refreshAll();
                                              }),
                                              engine::RemoveSelf::create()));
}

void DiceDashEventManager::land() {
    const DiceDashLanding& landing = play_.landing;
    if (landing.tool >= 0 || landing.timedGift) playSoundEffect(kLandSound);
    if (landing.money > 0) flyToken(landing.money);
    // The gift leaves the board now that it is won; clearing the pointer makes refreshGift skip
    // it.
    if (landing.timedGift && gift_) {
        gift_->removeFromParent();
        gift_ = nullptr;
    }
    // The timed gift and tool 24 are shown as a chest; other prizes fly from the marker.
    showPaid(landing.reward, landing.timedGift || landing.tool == 24);
    // Waits for the landing's token to reach the bar, and just as long when there was none.
    runAfterDelay(this, [this] { settle(); }, kTokenTime);
}

void DiceDashEventManager::showPaid(const DiceDashReward& reward, bool chest) {
    // A negative kind means there is no prize.
    if (reward.kind < 0 || reward.count <= 0) return;
    // Paid by the rules already: the chest and the flights only show what came.
    if (chest) {
        if (auto popup = RewardChestPopup1::create()) {
            popup->setShowOnly(true);
            // Cleared when the chest has been shown, not when it is created: if the game stops in
            // between, init finds it still stored and shows it again.
            popup->setOnShown([] { clearDiceDashChestToShow(); });
            popup->addRewardChest1Item(reward.kind, reward.count);
            addChild(popup.get(), kInnerPopupZ);
        }
        return;
    }
    const engine::Vec2 from = board_->convertToWorldSpace(marker_->getPosition());
    engine::Node* dice = child("Panel_Main/Text_Dice");
    // Kind 18 is dice, which fly to the dice count; other items go to the bar.
    const engine::Vec2 itemsTo = reward.kind == 18 && dice ? dice->convertToWorldSpace({0, 0})
                                                           : bar_->convertToWorldSpace({0, 0});
    showGrantedFlight(reward.kind, reward.count, this, from, kDashCoinsTarget, itemsTo, 0);
}

void DiceDashEventManager::settle() {
    const DiceDashBar& bar = play_.bar;
    // Both are reset before refreshAll, so it returns to the stored money and puts the marker on
    // the stored cell.
    moving_ = false;
    shownMoney_ = -1;
    refreshAll();
    // One follow-up at most: a completed level goes before a stage reward, and the sale is offered
    // only when neither is due and no dice are left.
    if (bar.levelComplete) {
        openLevelComplete();
    } else if (bar.stage > 0) {
        // Copied for the delayed call: moving_ is already false, so another roll could replace
        // play_ during the 2.5 second wait.
        auto rewards = bar.rewards;
        showStageEffect();
        runAfterDelay(this, [this, rewards] { openStageReward(rewards); }, kStageEffectWait);
    } else if (diceDashDiceCount() < 1) {
        runAfterDelay(this, [this] {
            if (auto sale = Popup::create<DiceDashSalePopup>()) addPopupOnce(this, sale.get(), poolString(kDashSaleName), kSaleZ);
        }, kSaleDelay);
    }
    // Independent of the branches above, so a new gift can appear along with any of them.
    if (play_.giftPlaced) runAfterDelay(this, [this] { placeTimedGift(true); }, 1.0f);
}

void DiceDashEventManager::placeTimedGift(bool) {
    if (gift_) gift_->removeFromParent();
    auto gift = engine::Sprite::create(toolPicture(25));
    if (!gift) return;
    gift_ = gift;
    gift->setName("Image_TimedGift");
    // The cell comes from the settings, so a gift can be put back in its place when the board is
    // opened again.
    gift->setPosition(lifted(engine::Settings::instance().getInt("timeGiftPos", 0), kDashToolLift));
    auto text = engine::ui::Text::create("", "", 20);
    text->setName("Text");
    text->setPosition(0, -30);
    gift->addChild(text.get());
    board_->addChild(gift.get(), 2);
    // Fills the text at once instead of at the next one-second tick, and removes a gift that is no
    // longer active.
    refreshGift();
}

void DiceDashEventManager::refreshGift() {
    if (!gift_) return;
    // An inactive gift counts as -1. Zero seconds is still shown; the gift goes at the first
    // negative value.
    const int left = diceDashTimedGiftActive() ? giftSecondsLeft() : -1;
    if (left < 0) {
        gift_->removeFromParent();
        gift_ = nullptr;
        return;
    }
    setLabelText(gift_->getChildByName("Text"), formatDuration(left));
}

void DiceDashEventManager::addBackgroundEffect(engine::Node* parent) {
    // The pointer guards against a second effect; removeBackgroundEffect clears it, after which
    // the effect can be added again.
    if (bgEffect_ || !parent) return;
    auto loaded = engine::loadSceneWithTimeline(poolString(kDashBgEffectScene));
    if (!loaded) return;
    bgEffect_ = loaded.root;
    parent->addChild(bgEffect_.get(), 0, poolString(kDashBgEffectName));
    loaded.timeline->gotoFrameAndPlay(0, 155, true);
}

void DiceDashEventManager::removeBackgroundEffect() {
    if (bgEffect_) bgEffect_->removeFromParent();
    bgEffect_ = nullptr;
}

void DiceDashEventManager::showStageEffect() {
    engine::Node* holder = child("Panel_Main");
    // The node's name serves as the guard here, so a second call while the effect is still
    // attached does nothing.
    if (!holder || holder->getChildByName(poolString(kDashStageEffectName))) return;
    auto loaded = engine::loadSceneWithTimeline(poolString(kDashStageEffectScene));
    if (!loaded) return;
    loaded.root->setPosition(0, -50);
    holder->addChild(loaded.root.get(), kStageEffectZ, poolString(kDashStageEffectName));
    loaded.timeline->gotoFrameAndPlay(0, 100, false);
}

void DiceDashEventManager::removeStageEffect() {
    if (engine::Node* holder = child("Panel_Main"))
        if (engine::Node* e = holder->getChildByName(poolString(kDashStageEffectName))) e->removeFromParent();
}

void DiceDashEventManager::openStageReward(std::vector<DiceDashReward> rewards) {
    // The effect is taken away before the popup covers the board. When called from init there is
    // none, and this does nothing.
    removeStageEffect();
    if (auto popup = Popup::create<DiceDashStageRewardPopup>(std::move(rewards)))
        addPopupOnce(this, popup.get(), poolString(kDashStageRewardName), kInnerPopupZ);
}

// Removes the popup without its collect step, so the stored reward is not cleared and init can
// offer it again.
void DiceDashEventManager::removeStageRewardPopup() {
    if (engine::Node* p = getChildByName(poolString(kDashStageRewardName))) p->removeFromParent();
}

void DiceDashEventManager::openLevelComplete() {
    if (auto popup = Popup::create<DiceDashLevelCompletePopup>())
        addPopupOnce(this, popup.get(), poolString(kDashLevelCompleteName), kInnerPopupZ);
}

// Pays nothing: the level's coins are granted in the popup's collect.
void DiceDashEventManager::removeLevelCompletePopup() {
    if (engine::Node* p = getChildByName(poolString(kDashLevelCompleteName))) p->removeFromParent();
}

void DiceDashEventManager::offerFirstGift() {
    if (auto popup = Popup::create<DiceDashFirstGiftPopup>())
        addPopupOnce(this, popup.get(), poolString(kDashFirstGiftName), kInnerPopupZ);
}

// ---- the board's popups ----

bool DiceDashStageRewardPopup::init(std::vector<DiceDashReward> rewards) {
    rewards_ = std::move(rewards);
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.shift = false;
    if (!Popup::init(poolString(kDashStageRewardScene), frame)) return false;
    setTextFromId(child("Panel_Main/Text_Title"), kCongratsText);
    // The scene has three slots: with two rewards the third is hidden, and a fourth reward would
    // not be shown.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* slot = child("Panel_Main/Node_Reward" + std::to_string(i + 1));
        if (!slot) continue;
        slot->setVisible(i < rewards_.size());
        if (i >= rewards_.size()) continue;
        if (auto icon = getItemIconNode(rewards_[i].kind, rewards_[i].count, 0, false)) slot->addChild(icon.get());
        setLabelText(slot->getChildByName("Text"), dashCountText(rewards_[i].count));
    }
    auto* collect = childAs<engine::ui::Button>("Panel_Main/Button_Collect");
    if (!collect) return false;
    setTitleFromId(collect, kCollectText);
    bindButton(collect, [this](int) {
        playSoundEffect(kClickSound);
        // Clearing the stored list is what ends the offer; until then the board's init can open
        // this popup again.
        clearDiceDashStageRewardToShow();
        close();  // the rewards were paid when the stage was reached
    });
    return true;
}

bool DiceDashLevelCompletePopup::init() {
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.shift = false;
    if (!Popup::init(poolString(kDashLevelCompleteScene), frame)) return false;
    setTextFromId(child("Panel_Main/Text_Title"), kCongratsText);
    auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Collect");
    if (!button) return false;
    setTitleFromId(button, kCollectText);
    // Stays disabled until tick has finished counting; collect checks counted_ as well.
    button->setEnabled(false);
    bindButton(button, [this](int) { collect(); });
    target_ = diceDashLevelReward(diceDashLevel());
    setLabelText(child("Panel_Main/Text_Amount"), formatThousands(0));
    schedule([this](float) { tick(); }, kTick, "count_up");
    return true;
}

void DiceDashLevelCompletePopup::tick() {
    shown_ = diceDashCountUp(shown_, target_);
    if (shown_ >= target_) {
        unschedule("count_up");
        // The count runs to the plain level reward and then jumps to the full payout: with a
        // reward of 1000 and a payout of 1200, the label climbs to 1000 and ends at 1200.
        shown_ = diceDashLevelPayout();  // the gold stars come on top
        counted_ = true;
        if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Collect")) button->setEnabled(true);
    }
    setLabelText(child("Panel_Main/Text_Amount"), formatThousands(shown_));
}

void DiceDashLevelCompletePopup::collect() {
    // counted_ comes first so that an early call does not use up the first tap, which would block
    // the real one.
    if (!counted_ || isClosing() || !takeFirstTap(1)) return;
    playSoundEffect(kClickSound);
    // The coins are granted here; the flight below only shows the returned amount. It is added to
    // the parent because this popup is about to close.
    const int coins = diceDashCollectLevel();
    if (engine::Node* amount = child("Panel_Main/Text_Amount"))
        if (engine::Node* board = getParent())
            showCoinsShownFlight(board, amount->convertToWorldSpace({0, 0}), kDashCoinsTarget, coins);
    if (auto* button = childAs<engine::ui::Button>("Panel_Main/Button_Collect")) button->setEnabled(false);
    // The next level: the board closes and the level map shows the advance.
    setOnClosed([] {
        // Looked up when the popup has closed, as the board may be gone by then; in that case the
        // map is not opened either.
        if (DiceDashEventManager* board = DiceDashEventManager::instance()) {
            board->close();
            showPopupLayer(kLayerDreamDashMap);
        }
    });
    close();
}

bool DiceDashFirstGiftPopup::init() {
    PopupFrame frame;
    frame.openSound = kPopupSound;
    frame.shift = false;
    if (!Popup::init(poolString(kDashFirstGiftScene), frame)) return false;
    // Fixed when the popup opens; it drives the message and the count shown.
    offered_ = diceDashFirstBuy() ? 5 : 1;
    if (offered_ == 5) setTextFromId(child("Panel_Main/Text_Message"), kFirstGiftFiveText);
    else setTextFromIdArg(child("Panel_Main/Text_Message"), kFirstGiftOneText, 2);
    setLabelText(child("Panel_Main/Text_Count"), std::string("x").append(std::to_string(offered_)));
    auto* collect = childAs<engine::ui::Button>("Panel_Main/Button_Collect");
    if (!collect) return false;
    setTitleFromId(collect, kCollectText);
    bindButton(collect, [this](int) {
        if (isClosing() || !takeFirstTap(1)) return;
        playSoundEffect(kClickSound);
        // Receives no amount, so offered_ is for display only: a change to the 5 or the 1 here
        // would not change what is granted.
        collectDiceDashFirstGift();
        close();
    });
    return true;
}

}  // namespace game
