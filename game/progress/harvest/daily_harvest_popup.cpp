// The daily harvest popup: day slots, the collect sequence, the reward flights and closing.
#include "game/progress/harvest/daily_harvest_popup.h"

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/layer.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {
namespace {

// Builds the daily harvest popup, pays the day's reward and plays the show that follows. A tap on
// the collect button stores the claim and adds coins and boosters at once; the rain, the growing
// flower and the reward flights afterwards just display the reward_ drawn at that moment. The
// timed steps run as actions on the popup and lead from collect to showDailyHarvestRewards and on
// to closeDailyHarvest. Board, buttons and flower are set from the stored claim by
// refreshDailyHarvest, so the claim has to be stored before a refresh can show the day as done.
enum Entry {
    kSceneFile = 1974, kDim = 2, kContent = 3, kCloseButton = 7, kTitleHolder = 5, kTitlePicture = 140,
    kBanner = 1981, kFlowerGroup = 1982, kFlowerHolder = 1983, kStatusPanel = 1985, kCollectButton = 1986,
    kDayBoard = 1987, kDaySlot = 1989, kTodayMarker = 59, kDoneMark = 1994, kDoneOverlay = 295, kDayContent = 479,
    kHighlight = 1992, kDayLabelHolder = 1455, kDayLabel = 720,
};
enum TextId { kTitleId = 104, kStatusBeforeId = 105, kCollectId = 106, kStatusAfterId = 107, kDayLabelId = 108 };

constexpr const char* kFlowerSkeleton = "wit_plwomen/wit_wizard/daily_flower.skel";
constexpr const char* kFlowerAtlas = "wit_plwomen/wit_wizard/daily_flower.atlas";
constexpr const char* kRainSkeleton = "wit_plwomen/wit_ring/rainning.skel";
constexpr const char* kRainAtlas = "wit_plwomen/wit_ring/rainning.atlas";
constexpr const char* kRainName = "saRain";
// Seconds from the tap to the end of the rain and the start of the growth animation. The claim
// itself is already stored by then.
constexpr float kClaimAt = 2.2f;
// Counted from the kClaimAt step, not from the tap: the grown flower starts to loop at 2.2 +
// 1.8333 = 4.0333 s.
constexpr float kGrowWait = 1.8333f;
constexpr float kAutoCloseRemoval = 0.4167f;
constexpr float kButtonCloseRemoval = 0.5f;
constexpr int kDimAlpha = 200;
constexpr std::uint8_t kRewardDimAlpha = 170;

// Stages count from 1, so cycle index 0 starts at "plant1". The growth between two stages joins
// both numbers: "plant1_2".
std::string plant(int stage) { return "plant" + std::to_string(stage); }

// Accepts null, so a scene node that was not found is skipped and callers need no test of their
// own.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

bool DailyHarvestPopup::init() {
    PopupFrame frame;
    frame.openTo = 30;
    frame.closeFrom = 483;
    frame.closeTo = 513;
    frame.backdropAlpha = kDimAlpha;
    if (!Popup::init(poolString(kSceneFile), frame)) return false;
    dim_ = child(poolString(kDim));
    engine::Node* content = child(poolString(kContent));
    close_ = child(poolString(kCloseButton));
    collect_ = content ? engine::findChildAs<engine::ui::Button>(content, poolString(kCollectButton)) : nullptr;
    board_ = content ? engine::findChild(content, poolString(kDayBoard)) : nullptr;
    engine::Node* flowerGroup = child(poolString(kFlowerGroup));
    flowerHolder_ = flowerGroup ? engine::findChild(flowerGroup, poolString(kFlowerHolder)) : nullptr;
    statusPanel_ = flowerGroup ? engine::findChild(flowerGroup, poolString(kStatusPanel)) : nullptr;
    status_ = statusPanel_ ? engine::findChildAs<engine::ui::Text>(statusPanel_, "Text") : nullptr;
    // Collect button, day board and flower holder are used later without null tests, so the popup
    // refuses to open without them. The other nodes are optional and tested where they are used.
    if (!collect_ || !board_ || !flowerHolder_) return false;

    if (auto* closeButton = dynamic_cast<engine::ui::Button*>(close_)) styleCloseButton(closeButton);
    styleButton85(collect_);
    setTitleFromId(collect_, kCollectId);
    onTags({kCollect}, [this](int) { collect(); });

    engine::Node* titleHolder = child(poolString(kTitleHolder));
    engine::Node* titleText = titleHolder ? engine::findChild(titleHolder, "Text") : nullptr;
    engine::Node* titlePicture = titleHolder ? engine::findChild(titleHolder, poolString(kTitlePicture)) : nullptr;
    setTextFromId(titleText, kTitleId);
    // Language index 0 gets the title as a picture and the others get it as text; one of the two
    // is visible at a time.
    const bool pictureTitle = storedLanguageIndex() == 0;
    show(titlePicture, pictureTitle);
    show(titleText, !pictureTitle);

    if (engine::Node* banner = child(poolString(kBanner))) {
        engine::Size s = banner->getContentSize();
        // The banner was laid out for a width of 1280 and takes up the difference: a screen of
        // 1480 makes it 200 wider, one of 1200 makes it 80 narrower.
        s.width += static_cast<float>(screenSize - 1280);
        banner->setContentSize(s);
    }
    if (screenSize < 1200) {
        board_->setScale(0.85f);
        board_->setPositionX(board_->getPositionX() - 50);
    }

    // Slot names count from 1 while days_ counts from 0. A slot that is not found keeps its null
    // pointers, which show() later passes over.
    for (int i = 0; i < kHarvestDays; ++i) {
        DaySlot& d = days_[static_cast<std::size_t>(i)];
        d.node = engine::findChild(board_, poolStringWith(kDaySlot, i + 1));
        if (!d.node) continue;
        d.todayMarker = engine::findChild(d.node, poolString(kTodayMarker));
        d.doneMark = engine::findChild(d.node, poolString(kDoneMark));
        d.doneOverlay = engine::findChild(d.node, poolString(kDoneOverlay));
        d.content = engine::findChild(d.node, poolString(kDayContent));
        d.highlight = engine::findChild(d.node, poolString(kHighlight));
        if (engine::Node* holder = engine::findChild(d.node, poolString(kDayLabelHolder)))
            setTextFromId(engine::findChild(holder, poolString(kDayLabel)), kDayLabelId);
    }

    flower_ = engine::SkeletonNode::create(kFlowerSkeleton, kFlowerAtlas, 1.0f);
    if (flower_) {
        flower_->setTimeScale(1.0f);
        flower_->setPosition(0, 0);
        flowerHolder_->addChild(flower_);
    }

    // Comes after the lookups and the flower, because it writes to days_, status_ and flower_.
    refreshDailyHarvest();
    // Reached only when the build succeeded, so a failed init leaves the flag clear and the popup
    // can still be offered in this run.
    markDailyHarvestShown();
    return true;
}

// Derives the whole view from the stored claim, so it can be called again at any time. With index
// 2 unclaimed, slots 0 and 1 are done, slot 2 is highlighted and the flower idles as "plant3";
// once claimed, slot 2 is done too and the flower is "plant4".
void DailyHarvestPopup::refreshDailyHarvest() {
    const bool claimed = dailyHarvestClaimedToday();
    const int k = dailyHarvestDayIndex();
    for (int i = 0; i < kHarvestDays; ++i) {
        const DaySlot& d = days_[static_cast<std::size_t>(i)];
        show(d.todayMarker, i == k);
        const bool done = i < k || (i == k && claimed);
        const bool today = i == k && !claimed;
        show(d.doneMark, done);
        show(d.doneOverlay, done);
        show(d.content, !today);
        show(d.highlight, today);
    }
    // Close and collect exclude each other: until today's harvest is claimed, the popup shows no
    // close button.
    show(close_, claimed);
    show(collect_, !claimed);
    if (flower_) {
        const std::string idle = plant(k + 1 + (claimed ? 1 : 0));
        // Restarts the flower only if it plays something else or is not looping, so a refresh
        // causes no jump in an idle animation that is already running.
        if (flower_->getCurrentAnimation() != idle || !flower_->isLooping()) flower_->setAnimation(0, idle, true);
    }
    setTextFromIdArg(status_, claimed ? kStatusAfterId : kStatusBeforeId, 3);
}

void DailyHarvestPopup::collect() {
    // takeFirstTap is asked last, so a tap refused because the popup is leaving or the day is
    // claimed does not get as far as using it up.
    if (leaving_ || dailyHarvestClaimedToday() || !takeFirstTap(kCollect)) return;
    playSoundEffect(kClickSound);
    // The later callbacks use this copy. Asking for the index again after midnight would give the
    // next day's number and the wrong flower stage.
    const int k = dailyHarvestDayIndex();
    // The whole claim in the tap's commit: a kill during the rain or the flights loses nothing.
    reward_ = dailyHarvestReward(k, randomInt(), randomInt());
    claimedDay_ = k;
    claimDailyHarvest();
    addCoins(reward_.coins);
    // Both entries of boosters are filled on every day, so boosterCount decides how many are
    // really granted.
    for (int j = 0; j < reward_.boosterCount; ++j) addItemCount(reward_.boosters[static_cast<std::size_t>(j)], 1);
    claimed_ = true;

    // At 0 s: the rain.
    collect_->setEnabled(false);
    collect_->runAction(engine::ScaleTo::create(0.5f, 0));
    if (statusPanel_)
        statusPanel_->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.2f, 0)));
    if (timeline()) timeline()->gotoFrameAndPlay(120, 247, false);
    playSoundEffect("glassIsLan_par_somebody");
    // The rain is added under a fixed name so that the step at kClaimAt can find and remove it
    // without holding a pointer. It loops until then.
    if (auto rain = engine::SkeletonNode::create(kRainSkeleton, kRainAtlas, 1.0f)) {
        rain->setTimeScale(1.0f);
        rain->setAnimation(0, "animation", true);
        flowerHolder_->addChild(rain, 1, kRainName);
    }

    // Runs on the popup itself, so the steps end with it and the captured this stays valid. Times
    // from the tap: at 2.2 s the rain goes and the flower grows, at 3.4 s the status panel is back
    // and the rewards appear, at 4.0333 s the grown flower idles. With no status panel the rewards
    // appear at 2.2 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kClaimAt), engine::CallFunc::create([this, k] {
            if (engine::Node* rain = flowerHolder_->getChildByName(kRainName)) rain->removeFromParent();
            // Index 0 plays "plant1_2" and index 6 plays "plant7_8", once and without looping.
            if (flower_) flower_->setAnimation(0, plant(k + 1) + "_" + std::to_string(k + 2), false);
            setTextFromIdArg(status_, kStatusAfterId, 3);
            if (statusPanel_)
                statusPanel_->runAction(engine::Sequence::create(
                    engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.0f),
                    engine::CallFunc::create([this] { showDailyHarvestRewards(); })));
            else
                showDailyHarvestRewards();
        }),
        engine::DelayTime::create(kGrowWait), engine::CallFunc::create([this, k] {
            // The same stage that refreshDailyHarvest picks for a claimed day, so the refresh when
            // the coins take off finds it already looping and leaves it alone.
            if (flower_) flower_->setAnimation(0, plant(k + 2), true);
            collect_->setEnabled(true);  // it stays at scale 0
        })));
}

void DailyHarvestPopup::showDailyHarvestRewards() {
    // Runs once, and only after a claim made in this popup; reward_ holds nothing to show before
    // that.
    if (drawn_ || !claimed_) return;
    const float b = static_cast<float>(layoutShiftX());
    const engine::Vec2 start{b + 390, 360};

    if (dim_) {
        const engine::Size& s = dim_->getContentSize();
        // A second, darker layer between the popup's content and the reward nodes, which are added
        // above it at order 2. The offset finds the middle of dim_ whatever its anchor: half the
        // size for anchor 0, nothing for anchor 0.5.
        auto mask = engine::LayerColor::create({0, 0, 0, kRewardDimAlpha}, s.width, s.height);
        mask->setIgnoreAnchorPointForPosition(false);
        mask->setAnchorPoint({0.5f, 0.5f});
        mask->setPosition(reward_frame::worldPosition(dim_) +
                          engine::Vec2{s.width * (0.5f - dim_->getAnchorPoint().x),
                                       s.height * (0.5f - dim_->getAnchorPoint().y)});
        mask->setScale(1.2f);
        addChild(mask, 1);
    }

    drawn_ = true;

    // Spreads the rewards evenly around x = 640: coins alone at 640, with one booster 540 and 740,
    // with two 490, 640 and 790. The layout shift b is added to each.
    const float coinX = reward_.boosterCount == 0 ? 640.0f : reward_.boosterCount == 1 ? 540.0f : 490.0f;
    const engine::Vec2 coinLanding{b + coinX, 360};
    const std::array<engine::Vec2, 2> boosterLanding{
        engine::Vec2{b + (reward_.boosterCount == 1 ? 740.0f : 640.0f), 360}, engine::Vec2{b + 790, 360}};

    // The flights are given the popup's parent where there is one, because the popup starts
    // closing 0.8 s after the last flight begins and would take its own children with it. The
    // parent is looked up when a flight starts, and positions go through world space to fit it.
    const auto flightParent = [this]() -> engine::Node* { return getParent() ? getParent() : this; };
    const auto inParent = [this](engine::Node* parent, engine::Vec2 local) {
        return reward_frame::toNodeSpace(parent, convertToWorldSpace(local));
    };

    bool closerShown = false;  // the last reward node, which closes the popup at its end
    if (auto coins = getItemEffectNode(kItemCoins, reward_.coins, 0, true)) {
        coins->setPosition(start);
        addChild(coins, 2);
        playSoundEffect("thusactually");
        const bool last = reward_.boosterCount == 0;
        closerShown = closerShown || last;
        // The coins land after 1 s, rest for 1 s, then the flight starts and the picture shrinks:
        // 1 + 1 + 0.3 + 0.5 = 2.8 s in all. The refresh in between marks the day as done and
        // brings up the close button.
        coins->runAction(engine::Sequence::create(
            engine::JumpTo::create(1.0f, coinLanding, 100, 1), engine::DelayTime::create(1.0f),
            engine::CallFunc::create([this, coinLanding, flightParent, inParent] {
                refreshDailyHarvest();
                engine::Node* parent = flightParent();
                showCoinsShownFlight(parent, inParent(parent, coinLanding),
                                   reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint()),
                                   reward_.coins);
            }),
            engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.5f, 0), engine::CallFunc::create([this, last] {
                if (last) closeDailyHarvest();
            })));
    } else {
        // With no coin picture there is no sequence to refresh the board, so it happens here;
        // otherwise the close button would stay hidden.
        refreshDailyHarvest();
    }

    for (int j = 0; j < reward_.boosterCount; ++j) {
        const int kind = reward_.boosters[static_cast<std::size_t>(j)];
        auto node = getItemEffectNode(kind, 1, 0, true);
        if (!node) continue;
        node->setPosition(start);
        // Hidden until its turn, since the boosters leave 0.3 s apart: the first at 0.3 s, the
        // second at 0.6 s.
        node->setVisible(false);
        addChild(node, 2);
        const engine::Vec2 landing = boosterLanding[static_cast<std::size_t>(j)];
        const bool last = j == reward_.boosterCount - 1;
        // Stays false if the last reward has no picture, even when earlier ones were shown,
        // because those do not close the popup.
        closerShown = closerShown || last;
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f * static_cast<float>(j + 1)), engine::CallFunc::create([] {
                playSoundEffect("thusactually");
            }),
            engine::Show::create(), engine::JumpTo::create(1.0f, landing, 100, 1), engine::DelayTime::create(1.0f),
            engine::CallFunc::create([kind, landing, flightParent, inParent] {
                engine::Node* parent = flightParent();
                showItemShownFlight(kind, parent, inParent(parent, landing),
                                    reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint()), 1, 0.6f,
                                    false);
                playSoundEffect("thusactually");
            }),
            engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.5f, 0), engine::CallFunc::create([this, last] {
                if (last) closeDailyHarvest();
            })));
    }
    if (!closerShown) {
        // The node that would have closed the popup has no picture: close at its time all the same.
        const float end = 2.8f + 0.3f * static_cast<float>(reward_.boosterCount);
        runAction(engine::Sequence::create(engine::DelayTime::create(end),
                                           engine::CallFunc::create([this] { closeDailyHarvest(); })));
    }
}

// Shared end of both ways to close. The first call wins, so a tap on the close button during the
// flights and the automatic close that follows cannot play the closing frames or remove the popup
// twice.
void DailyHarvestPopup::leave(float removeAfter, bool askNext) {
    if (leaving_) return;
    leaving_ = true;
    if (timeline()) {
        // Drops a callback left from an earlier stretch of frames, which would otherwise fire at
        // the end of the closing frames.
        timeline()->clearLastFrameCallFunc();
        timeline()->gotoFrameAndPlay(483, 513, false);
    }
    playSoundEffect("glassIsLan_cop_parser");
    // The notification goes out just before removal, while the popup is still in the scene. The
    // callback captures askNext alone and does not touch the popup.
    runAction(engine::Sequence::create(engine::DelayTime::create(removeAfter), engine::CallFunc::create([askNext] {
                                           if (askNext) engine::Notifications::instance().post("check_show_layer");
                                       }),
                                       engine::RemoveSelf::create()));
}

void DailyHarvestPopup::closeDailyHarvest() { leave(kAutoCloseRemoval, true); }

void DailyHarvestPopup::close() { leave(kButtonCloseRemoval, false); }

void DailyHarvestPopup::onExit() { Popup::onExit(); }

bool openDailyHarvestFromQueue(const PopupQueueContext& ctx) {
    // Tested before building, because create() runs init, which sets the shown flag and would make
    // this check fail.
    if (!ctx.home || !dailyHarvestCanShow()) return false;
    auto popup = DailyHarvestPopup::create();
    return popup && addPopupOnce(ctx.home, popup.get(), kDailyHarvestName);
}

namespace {

const bool kRegistered = registerPopupCandidate(PopupQueueSlot::DailyHarvest, "daily harvest",
                                                openDailyHarvestFromQueue);

}  // namespace

}  // namespace game
