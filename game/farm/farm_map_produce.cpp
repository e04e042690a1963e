// The farm map's one-second tick (growth stages, factory status) and collecting the crop fields.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/farm/farm_home_icon.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_produce_state.h"
#include "game/farm/farm_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"

namespace game {
namespace {

// The first three are indices for poolString. kFactoryButton instead goes to poolDescendant, which
// looks it up below a factory node.
enum Entry { kGoodsScene = 5803, kCoinGainScene = 5889, kCoinGainText = 4249, kFactoryButton = 50 };
// Both kinds of flight end at this point, and the distance to it sets how long a flight lasts.
constexpr engine::Vec2 kGoodsTarget{45, 612};
constexpr int kGoodsZ = 200;

// Goods and the coin gain hang on the home scene, not on the map, so scrolling or zooming the map
// does not carry them along. The result can be null, and callers check it.
engine::Node* topLayer() { return HomeScene::current(); }

// Null when the scene file does not load. The flight methods then add no sprite but still return
// the full time.
engine::RefPtr<engine::Node> goodsNode(int kind) {
    engine::RefPtr<engine::Node> goods = engine::loadSceneFile(poolString(kGoodsScene));
    if (goods) setNodePicture(goods->getChildByName("image"), farmGoodsPicture(kind));
    return goods;
}

}  // namespace

// Brings fields and factories in line with the clock. It compares times afresh on each call, so
// calling it outside the one-second rhythm, as collectFarmProduce does, is fine.
void FarmMapLayer::farmMapTick() {
    const int c = farmShownChapter();
    const int p = farmPartsBuilt(c);
    const std::int64_t t = farmProduceTimeLeft();
    // A time left of -1 stands for ripe and also passes this test, so both growth stages are
    // handled inside.
    if (isFarmCropFieldBuilt(c, 0) && t < 3600) {
        const bool second = isFarmCropFieldBuilt(c, 1);
        // The two stages exclude each other within one tick. A map opened with t == -1 plays
        // frames 70 to 90 on its first tick and turns ripe on the next, so the ripening does not
        // cut off the growth.
        if (!halfGrownShown_) {
            halfGrownShown_ = true;
            for (int w = 0; w < (second ? 2 : 1); ++w)
                for (engine::Timeline* line : fields_[static_cast<std::size_t>(w)].plots) line->gotoFrameAndPlay(70, 90, false);
        } else if (t == -1 && !ripeShown_) {
            // Set before the loop so that later ticks do not restart the animation.
            // collectFarmProduce clears both flags for the next run.
            ripeShown_ = true;
            for (int w = 0; w < (second ? 2 : 1); ++w) {
                Field& field = fields_[static_cast<std::size_t>(w)];
                for (engine::Timeline* line : field.plots) line->gotoFrameAndPlay(90, 107, false);
                setFieldRipe(field, true);
            }
        }
    }

    // Counts of built parts at which the factories stand. In chapter 0 they are 9 and 20, so with
    // 12 parts built only the first factory is updated below.
    const auto thresholds = farmChapterFactoryParts(c);
    const std::int64_t now = gameClockSeconds();
    for (int w = 0; w < 2; ++w) {
        engine::Node* node = factories_[static_cast<std::size_t>(w)];
        if (!node || p < (w == 0 ? thresholds.first : thresholds.second)) continue;
        // Chapter 4 has one factory, 7.
        const int f = farmChapterFactory(c, w);
        node->setVisible(true);
        if (engine::Node* button = poolDescendant(node, kFactoryButton)) button->setVisible(true);
        engine::Node* idle = node->getChildByName("add");
        engine::Node* ready = node->getChildByName("ok");
        engine::Node* countdown = node->getChildByName("Text_Time");
        // All three signs are hidden first, so at most one of them shows after the choice below.
        for (engine::Node* n : {idle, ready, countdown})
            if (n) n->setVisible(false);
        const int product = farmFactoryProductAt(f, 0);
        // A negative result from either lookup leads to the "add" sign, and no start time is read
        // in that case.
        if (product < 0 || farmFreeStorageSlot(f) < 0) {
            if (idle) idle->setVisible(true);
        } else {
            // With start 1000 and 600 seconds, a clock of 1200 shows the countdown for the 400
            // seconds left. From 1600 on, "ok" shows instead.
            const std::int64_t start = farmFactoryStartTime(f), seconds = farmProduceSeconds(product);
            if (now - start < seconds) {
                if (countdown) {
                    countdown->setVisible(true);
                    setLabelText(countdown, formatDurationCompact(start + seconds - now));
                }
            } else if (ready) {
                ready->setVisible(true);
            }
        }
    }
    // Comes last because a guide target must be visible, and the factory nodes and their buttons
    // may have been shown just above.
    showFarmMapGuide();
}

namespace {
// The node's anchor lies inside the visible screen, clear of its edges.
bool onScreen(engine::Node* node) {
    if (!node || !node->isVisible()) return false;
    // A node's own flag stays true under a hidden parent, so the whole chain up to the root is
    // checked.
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const engine::Vec2 at = node->convertToWorldSpace(node->getAnchorPointInPoints());
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
    // With an origin of 0 and a visible width of 1280, x must lie strictly between 60 and 1220.
    constexpr float kEdge = 60;
    return at.x > origin.x + kEdge && at.x < origin.x + size.width - kEdge && at.y > origin.y + kEdge &&
           at.y < origin.y + size.height - kEdge;
}
}  // namespace

// The map's own guide steps, each when the map is in front, at rest, and its target is on the
// screen (the map moves it into view first). A step whose moment has passed is skipped, so
// the later steps still come.
void FarmMapLayer::showFarmMapGuide() {
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    HomeScene* home = HomeScene::current();
    // Only the newest map may guide. An older map that still ticks stops here.
    if (!guide || guide->isVisible() || !home || !home->isIdle() || current() != this) return;
    // A step may move the container, so none starts during a build, while the reward marker
    // stands, or while a finger is on the map.
    if (building_ || marker_ || isFarmMapTouchLocked() || !touches_.empty()) return;
    const int c = farmShownChapter();
    if (c != getFarmChapterIndex()) return;
    const int p = farmPartsBuilt(c);
    int step = getFarmGuideStep();
    // Off the screen, the map is moved so that the target stands in the middle.
    const auto shownAt = [this](engine::Node* target) {
        // A target already on screen leaves the map where it is, and a null target gives false.
        if (!target || onScreen(target) || !container_) return onScreen(target);
        const engine::Vec2 at = container_->convertToNodeSpace(target->convertToWorldSpace(target->getAnchorPointInPoints()));
        // Near the map's border the clamp can stop the target short of the middle, so its place is
        // tested again afterwards.
        container_->setPosition(clampFarmMapPosition(engine::Vec2{0, 0} - at));
        return onScreen(target);
    };
    // Step 0 returns whether or not the guide was shown, so the other steps are not tried in the
    // same call.
    if (step == 0) {
        if (!panel_ || !panel_->isVisible() || !buildButton_ || !buildButton_->isEnabled()) return;
        if (shownAt(buildButton_)) guide->showFarmGuideStep0(buildButton_);
        return;
    }
    const auto factoryParts = farmChapterFactoryParts(c);
    if (step == 3) {
        Field& field = fields_[0];
        // The collect button stands in for the crop's state: it must be both visible and enabled.
        const bool ripe = field.collect && field.collect->isVisible() && field.collect->isEnabled();
        if (ripe) {
            if (shownAt(field.collect)) guide->showFarmGuideStep3(field.collect);
            return;
        }
        // Crops are not ripe and the factory is not built yet, so step 3 stays pending for a later
        // tick.
        if (p < factoryParts.first) return;
        // The crops were collected otherwise and the factory stands: its step follows at once.
        setFarmGuideStep(4);
        step = 4;
    }
    // The part count alone is not enough: factoryShown_ must be set too, so the guide does not
    // point at a factory that has not appeared.
    if (step == 4 && p >= factoryParts.first && factoryShown_[0]) {
        engine::Node* node = factories_[0];
        engine::Node* button = node ? poolDescendant(node, kFactoryButton) : nullptr;
        if (!button || !shownAt(button)) return;
        flyStarToFarmProgressBar();
        guide->showFarmGuideStep4(node, button);
        // The cast gives null when the child is missing or of another type, and the refresh is
        // then skipped.
        if (auto* icon = dynamic_cast<FarmHomeIcon*>(home->bottomBar()->getChildByName("FarmHomeIcon")))
            icon->refreshFarmHomeIcon();
        refreshBottomIcons();
    }
}

// Sends goods from the built fields and from off the screen, restarts the run, pays at once, and
// leaves the unlock and the coin text to payCollect. The map stays unlocked when nothing was sent.
void FarmMapLayer::collectFarmProduce() {
    lock(false);
    const int c = farmShownChapter();
    // The latest landing time of all goods sent. It becomes the delay of the coin gain.
    float longest = 0;
    bool paid2 = false;
    bool sent = false;
    const auto sendField = [&](int w) {
        Field& field = fields_[static_cast<std::size_t>(w)];
        const FarmCropField table = farmCropField(c, w);
        // The table may name more spots than the scene supplied, so the smaller count bounds the
        // indexing below.
        const int k = std::min(table.spots, static_cast<int>(field.spots.size()));
        // Returns before sent is set, so a field without spots does not by itself cause a payment.
        if (k <= 0) return;
        sent = true;
        std::vector<int> order(static_cast<std::size_t>(k));
        // The order is used minus one as an index, so it must hold 1 to k. For k = 3, an order of
        // 2, 3, 1 empties spots 1, 2 and 0.
        pickDistinctRandoms(order.data(), k, k + 1);
        for (engine::Timeline* line : field.plots) line->gotoFrameAndPlay(40, 66, false);
        for (int i = 0; i < k; ++i) {
            field.spotLines[static_cast<std::size_t>(i)]->gotoFrameAndPlay(0, 50, false);
            engine::Node* spot = field.spots[static_cast<std::size_t>(order[static_cast<std::size_t>(i)] - 1)];
            spot->setVisible(true);
            // The same delay as in showFarmGoodsFromSpot, so the spot's sprite vanishes just as
            // its flying copy appears.
            spot->runAction(engine::Sequence::create(engine::DelayTime::create(0.8333f + 0.1f * static_cast<float>(i)),
                                                     engine::Hide::create()));
            longest = std::max(longest, showFarmGoodsFromSpot(table.kind, spot->convertToWorldSpace({0, 0}), i));
        }
        setFieldRipe(field, false);
    };
    if (isFarmCropFieldBuilt(c, 0)) {
        if (isFarmCropFieldBuilt(c, 1)) {
            paid2 = true;
            sendField(1);
        }
        sendField(0);
    }
    const int current = getFarmChapterIndex();
    if (current != 0) {
        // With chapter 3 current and chapter 1 shown, goods come from the left, and from the right
        // too if chapter 3 has its first field. With chapter 0 shown, they can come only from the
        // right.
        const bool fromLeft = c == current || (c < current && c != 0);
        const bool fromRight = c < current && isFarmCropFieldBuilt(current, 0);
        // c > 0 also keeps the modulus 2 * c from being zero. For c = 2 the kinds drawn are below
        // 4.
        if (fromLeft && c > 0) {
            for (int i = 0; i < 40; ++i)
                longest = std::max(longest, flyFarmGoodsFromOffscreen(randomInt() % (2 * c), true, sent));
        }
        if (fromRight) {
            for (int i = 0; i < 40; ++i)
                longest = std::max(longest, flyFarmGoodsFromOffscreen(randomInt() % 10, false, true));
        }
        // Updated only after the left loop, which passes sent as its delay: those goods wait only
        // when field goods fly as well.
        sent = sent || (fromLeft && c > 0) || fromRight;
    }
    // Nothing sent: nothing paid, and the run goes on as it was.
    if (!sent) return;
    lock(true);
    playSoundEffect("glassIsLan_er_funny");
    // Cleared before the tick below, so the new run can play its growth stages again.
    halfGrownShown_ = ripeShown_ = false;
    restartFarmProduceRun();
    // Paid with the run's restart, so a stop before the goods land loses nothing; the gain shows after.
    const int coins = farmCollectCoins(c, paid2);
    addCoins(coins);
    farmMapTick();
    resetFarmProduceTimerIcon();
    payCollect(coins, longest);
}

// Shows the gain once the last goods have landed. The coins were added by the caller, so nothing
// is paid here.
void FarmMapLayer::payCollect(int coins, float after) {
    runAfterDelay(this, [this, coins] {
        // Unlocks before any early return, so a missing scene or layer cannot leave the map
        // locked.
        lock(false);
        engine::Node* top = topLayer();
        auto gain = top ? engine::loadSceneWithTimeline(poolString(kCoinGainScene)) : engine::LoadedScene{};
        if (!gain) return;
        gain.root->setPosition(CoinCounter::endPos + engine::Vec2{160, 10});
        gain.root->setScale(0.6f);
        if (engine::Node* text = gain.root->getChildByName("Node"))
            setLabelText(text->getChildByName(poolString(kCoinGainText)), "+" + formatThousands(coins));
        gain.timeline->gotoFrameAndPlay(0, 70, false);
        top->addChild(gain.root, kGoodsZ + 1, "FarmCoinGain");
        // 1.1667 seconds equals 70 frames at 60 a second, the span played above.
        gain.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.1667f), engine::RemoveSelf::create()));
    }, after);
}

float FarmMapLayer::showFarmGoodsFromSpot(int kind, engine::Vec2 world, int i) {
    // Each further spot starts 0.1 seconds later. 0.8333 seconds equals 50 frames at 60 a second,
    // the span of the spot's own animation.
    const float wait = 0.8333f + 0.1f * static_cast<float>(i);
    const float flight = pointDistance(world, kGoodsTarget) / 1800.0f;
    engine::Node* top = topLayer();
    engine::RefPtr<engine::Node> goods = top ? goodsNode(kind) : nullptr;
    if (goods) {
        goods->setPosition(world);
        top->addChild(goods, kGoodsZ, "FarmGoods");
        // Hide comes first so that the sprite is not seen over the spot during the wait.
        // RemoveSelf ends its life on the scene.
        goods->runAction(engine::Sequence::create(
            engine::Hide::create(), engine::DelayTime::create(wait), engine::Show::create(),
            engine::ScaleTo::create(0.1f, 1.2f), engine::MoveTo::create(flight, kGoodsTarget),
            engine::ScaleTo::create(0.1f, 0.2f), engine::Hide::create(), engine::RemoveSelf::create()));
    }
    // The landing time, returned even when no sprite was made. For i = 2 and a distance of 900 it
    // is 1.0333 + 0.1 + 0.5 + 0.1 = 1.7333 seconds.
    return wait + 0.1f + flight + 0.1f;
}

float FarmMapLayer::flyFarmGoodsFromOffscreen(int kind, bool fromLeft, bool delay) {
    const int r1 = randomInt(), r2 = randomInt();
    // For non-negative draws the left start has x from -1279 to -200 and y from 0 to 299. The
    // right start has x from 1280 to 2559 and y from -150 to 569.
    const engine::Vec2 start = fromLeft
        ? engine::Vec2{-static_cast<float>(r1 % 1080) - 200, static_cast<float>(r2 % 300)}
        : engine::Vec2{static_cast<float>(r1 % 1280 + 1280), static_cast<float>(r2 % 720 - 150)};
    // Goods from the right wait whatever delay says. Only those from the left can start at once.
    const float wait = fromLeft && !delay ? 0 : 0.8333f;
    // The time comes from the straight distance, also for the curved path. A distance of 1800
    // takes 2 seconds from the left and 1.125 from the right.
    const float flight = pointDistance(start, kGoodsTarget) / (fromLeft ? 900.0f : 1600.0f);
    engine::Node* top = topLayer();
    engine::RefPtr<engine::Node> goods = top ? goodsNode(kind) : nullptr;
    if (goods) {
        goods->setPosition(start);
        goods->setVisible(false);
        top->addChild(goods, kGoodsZ + (fromLeft ? 0 : 1), "FarmGoods");
        engine::RefPtr<engine::FiniteTimeAction> path;
        // The first control point is the start itself, so the second alone bends the path, out to
        // the right and then back to the target.
        if (fromLeft) path = engine::BezierTo::create(flight, start, {1280, 160}, kGoodsTarget);
        else path = engine::MoveTo::create(flight, kGoodsTarget);
        goods->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::Show::create(), engine::ScaleTo::create(0.1f, 1.2f),
            engine::Spawn::create(path, engine::RotateBy::create(flight, -120)), engine::ScaleTo::create(0.1f, 0.2f),
            engine::Hide::create(), engine::RemoveSelf::create()));
    }
    return wait + 0.1f + flight + 0.1f;
}

}  // namespace game
