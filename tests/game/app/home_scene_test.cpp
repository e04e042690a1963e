// Home scene: popup routing by layer id, the popup queue, purchases, video rewards and the coin store.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/layer.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/house_ads.h"
#include "game/app/shared_popups.h"
#include "game/app/string_pool.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

class HomeSceneTest : public testsupport::GameTest {
protected:
    // Sets the entry kind before building, so the new home starts with it. The returned pointer is
    // borrowed: the director keeps the scene alive, and the pointer must not be used once another
    // scene has replaced it.
    game::HomeScene* enterHome(int entryKind = 0) {
        game::HomeScene::setEntryKind(entryKind);
        auto home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        return home.get();
    }
    // The layer itself has no name. Tests that look it up by name therefore check that the opening
    // code applied the registered one.
    static engine::RefPtr<engine::Node> namedLayer() { return engine::Layer::create(); }
};

TEST_F(HomeSceneTest, ShowLayerOpensOnePopupPerName) {
    int built = 0;
    // The entry gives an id, a function for the node name, the z-order and a factory. The name is
    // separate from the factory so that an open popup can be found without building another, which
    // the built counter checks.
    game::registerPopupLayer({900, [] { return std::string("LayerTestPopup"); }, 1, [&] {
                                  ++built;
                                  return namedLayer();
                              }});
    auto* home = enterHome();
    const std::size_t before = home->getChildrenCount();
    game::showPopupLayer(900);
    game::showPopupLayer(900);
    EXPECT_EQ(built, 1);
    ASSERT_NE(home->getChildByName("LayerTestPopup"), nullptr);
    EXPECT_EQ(home->getChildByName("LayerTestPopup")->getLocalZOrder(), 1);
    EXPECT_EQ(home->getChildrenCount(), before + 1);
    // An id without an entry must leave the home as it was, without adding an empty node.
    game::showPopupLayer(12345);  // unknown id
    EXPECT_EQ(home->getChildrenCount(), before + 1);
    home->getChildByName("LayerTestPopup")->removeFromParent();
    game::showPopupLayer(900);
    EXPECT_EQ(built, 2) << "opens again once the first one is gone";
}

TEST_F(HomeSceneTest, PlayPopupGoesUnderItsPoolEntryName) {
    auto* home = enterHome();
    const std::string name = game::poolString(5286);
    ASSERT_FALSE(name.empty());
    game::showPlayTemplateLayer();
    engine::Node* popup = home->getChildByName(name);
    ASSERT_NE(popup, nullptr) << "features look the play popup up by this entry";
    game::showPlayTemplateLayer();
    // Comparing the pointer, not just its presence, also rules out that the second call replaced
    // the open popup with a new one.
    EXPECT_EQ(home->getChildByName(name), popup) << "not a second one while it is open";
}

TEST_F(HomeSceneTest, QueueOpensTheFirstCandidateThatMayShow) {
    std::vector<std::string> asked;
    // Builds a candidate that notes its name before deciding, so the list shows who was asked and
    // not only who opened. It refuses while its own layer is on the home, which lets a later run
    // move on to the next slot. The settings are captured by value because they are gone once this
    // helper returns.
    auto candidate = [&](std::string name, bool may, bool needsEntryKind) {
        return [&asked, name, may, needsEntryKind](const game::PopupQueueContext& ctx) {
            asked.push_back(name);
            if (needsEntryKind && ctx.entryKind == 0) return false;
            if (!may || ctx.home->getChildByName("Layer" + name)) return false;
            ctx.home->addChild(engine::Node::create(), 1, "Layer" + name);
            return true;
        };
    };
    // Registered out of order: the slots decide.
    game::registerPopupCandidate(game::PopupQueueSlot::PiggyBank, "piggy", candidate("piggy", true, true));
    game::registerPopupCandidate(game::PopupQueueSlot::Sales, "sales", candidate("sales", true, false));
    game::registerPopupCandidate(game::PopupQueueSlot::DailyHarvest, "harvest", candidate("harvest", false, false));
    game::registerPopupCandidate(game::PopupQueueSlot::MagicalSale, "magical", candidate("magical", true, true));

    auto* home = enterHome(0);
    advance(0.2);  // the first run after entering
    // Harvest refuses and sales opens, which ends the run: magical and piggy are not asked at all.
    EXPECT_EQ(asked, (std::vector<std::string>{"harvest", "sales"}));
    EXPECT_NE(home->getChildByName("Layersales"), nullptr);
    EXPECT_TRUE(home->hasShownQueuedPopup());

    asked.clear();
    // The post that closing popups send runs the queue again. Sales is still open and refuses this
    // time, so the run reaches the last two slots and shows their order, magical before piggy,
    // although piggy was registered first.
    engine::Notifications::instance().post("check_show_layer");
    EXPECT_EQ(asked, (std::vector<std::string>{"harvest", "sales", "magical", "piggy"}))
        << "entry kind 0: the event shows stay closed";

    // The new home has no sales layer on it, so sales may open again and wins over the two event
    // shows, even though entry kind 2 would now admit them.
    home = enterHome(2);
    asked.clear();
    EXPECT_EQ(home->runPopupQueue(), "sales");
}

TEST_F(HomeSceneTest, PurchasesFromEightThreadsArePaidOnce) {
    // Item numbers 191..194: no product pays them, so only this group does (the Java entry point
    // refuses numbers the game does not sell; its counter step is the same).
    constexpr int kFirst = 191;
    // Indexed by item 1 to 4, with slot 0 unused. It has no lock: the purchasing threads do not
    // touch it, and they are joined before the time is advanced.
    std::vector<int> paid(5, 0);
    // A group pays its first pending item per pass, lowering the counter before paying.
    game::registerPurchaseGroup(game::kPurchaseCoinPacks, "test packs", [&](engine::Scene*) {
        auto& s = engine::Settings::instance();
        for (int item = 1; item <= 4; ++item) {
            const std::string key = game::purchaseCounterKey(kFirst - 1 + item);
            if (s.getInt(key) > 0) {
                // Takes one unit off and returns after the first pending item, so a pass pays one
                // purchase. Items 1 to 4 map to counters 191 to 194 through kFirst - 1 + item.
                s.setInt(key, s.getInt(key) - 1);
                ++paid[item];
                return;
            }
        }
    });
    enterHome();
    constexpr int kThreads = 8, kEach = 5;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each thread makes five purchases over four items, so it buys one item twice. Over
            // eight threads the start item moves round twice, which gives each item 8 + 2 = 10
            // purchases.
            for (int i = 0; i < kEach; ++i) game::markItemBought(kFirst + (t + i) % 4, true);
        });
    // All threads must be finished before time moves on, so the payments below start from complete
    // counters.
    for (auto& th : threads) th.join();
    // 40 purchases at one a second, with two seconds to spare: 42 s in all.
    advance(kThreads * kEach + 2.0);  // one payment a second
    int total = 0;
    for (int item = 1; item <= 4; ++item) {
        total += paid[item];
        EXPECT_EQ(engine::Settings::instance().getInt(game::purchaseCounterKey(kFirst - 1 + item)), 0);
    }
    // A lost counter update would leave the total under 40, and a purchase paid twice would push
    // it over. The empty counters above show that nothing is still waiting.
    EXPECT_EQ(total, kThreads * kEach);
    EXPECT_EQ(paid[1], kThreads * kEach / 4);
}

TEST_F(HomeSceneTest, WatchedVideoPaysItsRequestKindOnce) {
    int kind6 = 0, kind0 = 0;
    game::registerVideoReward(6, "coin offer", [&](game::HomeScene&) { ++kind6; });
    game::registerVideoReward(0, "free coins", [&](game::HomeScene&) { ++kind0; });
    enterHome();
    // One request is answered by two reports, half a second apart. Only kind 6 may pay, and only
    // once; the request kind then reads -1, which means that no request is open and keeps kind 0,
    // a valid kind, from being paid by mistake.
    game::requestRewardedVideo(6);
    game::java_reports::videoWatched();
    advance(0.5);
    game::java_reports::videoWatched();
    advance(1.5);
    EXPECT_EQ(kind6, 1);
    EXPECT_EQ(kind0, 0);
    EXPECT_EQ(game::videoRequestKind(), -1);
}

TEST_F(HomeSceneTest, CoinStoreOpensOnceAndHouseAdShowsOnce) {
    int stores = 0, ads = 0;
    game::setCoinStoreFactory([&] {
        ++stores;
        return namedLayer();
    });
    game::setHouseAdPopupFactory([&] {
        ++ads;
        return namedLayer();
    });
    auto* home = enterHome();
    // Two posts in a row: the second finds the store already open under its name and must not run
    // the factory again.
    engine::Notifications::instance().post("show_coins_store");
    engine::Notifications::instance().post("show_coins_store");
    EXPECT_EQ(stores, 1);
    ASSERT_NE(home->getChildByName("LayerStoreCoins"), nullptr);
    EXPECT_EQ(home->getChildByName("LayerStoreCoins")->getLocalZOrder(), 1);
    // The home polls this flag and clears it when it shows the ad, so one setting gives one popup
    // even over 2.5 s.
    game::houseAdPending = true;
    advance(2.5);
    EXPECT_EQ(ads, 1);
    EXPECT_FALSE(game::houseAdPending);
}

TEST_F(HomeSceneTest, EnterLevelSceneFadesToANewHome) {
    // Held, so the new home cannot take the old one's address.
    engine::RefPtr<game::HomeScene> first(enterHome(0));
    // The entry kind changes at once, but the director still runs the old scene at 0.3 s and has
    // switched by 0.7 s. Code that needs the home while a fade is on has to use
    // HomeScene::current(), not the running scene.
    game::enterLevelScene(3);
    EXPECT_EQ(game::HomeScene::entryKind(), 3);
    advance(0.3);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), first.get()) << "still fading";
    advance(0.4);
    EXPECT_NE(engine::Director::instance().getRunningScene(), first.get());
    EXPECT_EQ(engine::Director::instance().getRunningScene(), game::HomeScene::current());
}

}  // namespace

namespace {

// A candidate may register more candidates (the registry moves) or replace the home scene (its last
// holder lets go) while the queue runs: neither leaves the queue on freed memory.
TEST_F(HomeSceneTest, QueueSurvivesCandidatesThatGrowTheRegistryOrLeaveTheScene) {
    std::vector<std::string> asked;
    game::registerPopupCandidate(game::PopupQueueSlot::DailyHarvest, "grows", [&](const game::PopupQueueContext&) {
        asked.push_back("grows");
        // Adds 64 entries while the queue is in the middle of its walk, enough to make growing
        // storage move. The late candidates do not note their names, so the expected list stays at
        // two.
        for (int i = 0; i < 64; ++i)
            game::registerPopupCandidate(game::PopupQueueSlot::GuideSteps, "late", [](const game::PopupQueueContext&) {
                return false;
            });
        return false;
    });
    game::registerPopupCandidate(game::PopupQueueSlot::Sales, "leaves", [&](const game::PopupQueueContext& ctx) {
        asked.push_back("leaves");
        // Drops the director's hold on the home while its own runPopupQueue is still on the stack.
        // The queue has to keep the scene alive itself until it returns.
        engine::Director::instance().replaceSceneNow(engine::Scene::create());
        // Read after the scene change on purpose: the context must still carry the home at this
        // point. The result is true, so the queue reports this candidate by name.
        return ctx.home != nullptr;
    });
    engine::RefPtr<game::HomeScene> home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    game::HomeScene* raw = home.get();
    // Without this the test's own reference would keep the home alive and the case would prove
    // nothing. The raw pointer is good for the one call below and must not be used after it.
    home = nullptr;  // the director alone holds it now
    EXPECT_EQ(raw->runPopupQueue(), "leaves");
    EXPECT_EQ(asked, (std::vector<std::string>{"grows", "leaves"}));
}

class HomeSceneHooks : public testsupport::GameTest {};

TEST_F(HomeSceneHooks, GatePlayPopupSelectorAndBackgroundTouches) {
    bool hold = true;
    int asked = 0;
    // The gate reads hold by reference at each run, so the test opens the queue later by changing
    // the variable, without registering anything again.
    game::registerPopupQueueGate("adventure pass from its icon", [&] { return hold; });
    game::registerPopupCandidate(game::PopupQueueSlot::Sales, "sales", [&](const game::PopupQueueContext&) {
        ++asked;
        return false;
    });
    // Puts a plain layer behind the play level id, so the calls to showPlayTemplateLayer below
    // open a node named "LayerPlay" and do not depend on the real popup.
    game::registerPopupLayer({game::kLayerPlayLevel, [] { return std::string("LayerPlay"); }, 0,
                              [] { return engine::RefPtr<engine::Node>(engine::Layer::create()); }});
    std::vector<engine::Vec2> touches;
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    // After the build: the home's meta game sets its own handlers while it builds.
    game::setHomeTouchHandlers({[&](int, engine::Vec2 p) {
                                    touches.push_back(p);
                                    return true;
                                },
                                nullptr, [&](int, engine::Vec2 p) { touches.push_back(p); }});
    // Run by hand, without waiting for the home's own timer. A closed gate must stop the queue
    // before it asks a single candidate, not merely ignore the answer.
    home->runPopupQueue();
    EXPECT_EQ(asked, 0) << "a holding gate keeps the queue shut";
    hold = false;
    home->runPopupQueue();
    EXPECT_EQ(asked, 1);

    game::showPlayTemplateLayer();
    game::showPlayTemplateLayer();
    EXPECT_NE(home->getChildByName("LayerPlay"), nullptr);

    // One tap gives two points, one from the began handler and one from the ended handler. The
    // middle handler is null, so the home must accept a missing one.
    testsupport::tapAt({400, 400});
    EXPECT_EQ(touches.size(), 2u) << "began and ended reach the background handlers";
    game::setHomeTouchEnabled(false);
    testsupport::tapAt({400, 400});
    EXPECT_EQ(touches.size(), 2u) << "no touches while the home touches are off";

    EXPECT_EQ(game::purchaseTargetSelector(), 0);
    // The choice goes into the settings and not just into memory, so the stored key is read back
    // directly.
    game::setPurchaseTargetSelector(1);
    EXPECT_EQ(engine::Settings::instance().getInt("purchase_target_selector"), 1);
}

}  // namespace

namespace {

class HomeBuild : public testsupport::GameTest {};

TEST_F(HomeBuild, StepsAndIconColumnsInStageOrder) {
    std::vector<std::string> order;
    // Makes a build step that only notes its name. The list is captured by reference and must
    // outlive the home's build.
    auto step = [&](const char* name) { return [&order, name](game::HomeScene&) { order.push_back(name); }; };
    // Registered against the stage order, guide first, so the expected list can only come from
    // sorting by stage.
    game::registerHomeBuildStep(game::kHomeBuildGuide, "guide", step("guide"));
    game::registerHomeBuildStep(game::kHomeBuildRotation, "rotation", step("rotation"));
    game::registerHomeBuildStep(game::kHomeBuildWidgets, "widgets", step("widgets"));
    // The callback adds its icon to the column and returns a plain pointer. The column's reference
    // keeps the icon alive after the local one ends, so an icon must be added before it is
    // returned.
    game::registerEventIcon(1, "event icon", [&](game::HomeScene&, engine::Node* column) {
        order.push_back("event icons");
        auto icon = engine::Node::create();
        column->addChild(icon);
        return icon.get();
    });
    // A right icon may decline by returning null. The cast is needed because a bare nullptr would
    // give the lambda the wrong return type.
    game::registerRightIcon(1, "right icon", [&](game::HomeScene&, engine::Node*) {
        order.push_back("right icons");
        return static_cast<engine::Node*>(nullptr);
    });
    auto home = game::createHomeScene();
    // The order is already complete after createHomeScene, before the director has the scene: all
    // steps and icons run during the build.
    EXPECT_EQ(order, (std::vector<std::string>{"rotation", "widgets", "guide", "event icons", "right icons"}));
    EXPECT_EQ(home->eventIconColumn()->getChildrenCount(), 1u);
}

// The left side holds the level and star chests: every event icon, in order, must still take its tap.
TEST_F(HomeBuild, EveryEventIconTakesItsTapBesideTheChests) {
    constexpr int kIcons = 7;
    int taps[kIcons] = {};
    // Holds the buttons themselves, as the column's children are the icons around them and the
    // taps have to aim at the button.
    std::vector<engine::RefPtr<engine::ui::Button>> buttons(kIcons);
    for (int i = 0; i < kIcons; ++i)
        game::registerEventIcon(i, "test icon", [&taps, &buttons, i](game::HomeScene&, engine::Node* column) {
            auto icon = engine::Node::create();
            auto button = engine::ui::Button::create();
            button->setContentSize({90, 90});
            button->setTouchEnabled(true);
            button->addClickEventListener([&taps, i](engine::Ref*) { ++taps[i]; });
            // Half the icons sit their button off the icon's origin, as some layouts do.
            if (i % 2) button->setPosition(45, 45);
            icon->addChild(button);
            column->addChild(icon);
            buttons[static_cast<std::size_t>(i)] = button;
            return icon.get();
        });
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    // Both chests must be present. Without them nothing could cover the icons and the taps below
    // would pass without testing the layout.
    ASSERT_NE(home->getChildByName("ItemStarChestIcon"), nullptr);
    ASSERT_NE(home->getChildByName(game::poolString(245)), nullptr);

    const auto& icons = home->eventIconColumn()->getChildren();
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(kIcons));
    for (int i = 0; i < kIcons; ++i) {
        ASSERT_TRUE(testsupport::tapNode(buttons[static_cast<std::size_t>(i)].get()));
        // The count is kept per icon, so a tap that lands on a neighbour leaves this one at 0 and
        // the test names the covered icon.
        EXPECT_EQ(taps[i], 1) << "icon " << i << " is covered";
    }
    // Order: top to bottom, then the next column to the right.
    for (std::size_t i = 1; i < icons.size(); ++i) {
        // Compares each icon with the one before it: y grows upwards, so the next icon has either
        // the same x and a smaller y, or a larger x when a new column starts.
        const auto a = icons[i - 1]->getPosition(), b = icons[i]->getPosition();
        EXPECT_TRUE(b.x > a.x || (b.x == a.x && b.y < a.y)) << "icon " << i;
    }
}

TEST_F(HomeBuild, HouseAdShowsOnceAndOpensTheStorePage) {
    game::fillHouseAdTable();
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    game::houseAdPending = true;
    advance(1.1);
    auto* ad = dynamic_cast<game::HouseAdPopup*>(home->getChildByName(game::HouseAdPopup::kNodeName));
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(game::houseAdPending);
    EXPECT_EQ(ad->package(), game::houseAdTable()[0].package);
    // The stored index already points to the next ad: entry 0 was shown, so 1 is saved.
    EXPECT_EQ(engine::Settings::instance().getInt("house_ad_index"), 1);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("LayerHouseAd/HouseAdRoot/Panel_Main/Button_Install"));
    // The result is ignored because the popup may already be closing and the tap may find no
    // target. What counts is the message list, which must hold a single request.
    testsupport::tapNode("LayerHouseAd/HouseAdRoot/Panel_Main/Button_Install");
    EXPECT_EQ(java().messages(), std::vector<int>{game::kRequestOpenHouseAd});
    advance(0.5);
    EXPECT_EQ(home->getChildByName(game::HouseAdPopup::kNodeName), nullptr);
    clearLog();
    // 77 is past the end of a table whose highest index is 2, as after the table became shorter.
    // Reading the index must bring it back to 0 and not use it as it stands.
    engine::Settings::instance().setInt("house_ad_index", 77);
    EXPECT_EQ(game::nextHouseAdIndex(), 0) << "a stored index past the table starts again";
    // Compares addresses, so the fallback has to be the table's first row itself and not an equal
    // copy. It also has to leave the log line checked next.
    EXPECT_EQ(game::pickHouseAd(9), &game::houseAdTable()[0]);
    EXPECT_TRUE(logged("Ad package ID out of range: 9 (max: 2), using index 0"));
}

}  // namespace

namespace {

class HomeFade : public testsupport::GameTest {};

TEST_F(HomeFade, DuringAFadeOnlyTheNewHomeActs) {
    int paid = 0, opened = 0;
    game::registerVideoReward(0, "free coins", [&](game::HomeScene& h) {
        ++paid;
        // The reward is handed the home it should act on. While two homes are alive, that has to
        // be the new one.
        EXPECT_EQ(&h, game::HomeScene::current());
    });
    game::registerPopupLayer({901, [] { return std::string("LayerFadeTest"); }, 1, [&] {
                                  ++opened;
                                  return engine::RefPtr<engine::Node>(engine::Layer::create());
                              }});
    // Kept in a reference until the end, so the old home can still be searched for a stray popup
    // after the fade has let it go.
    auto first = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(first);
    // HomeScene::current() already names the new home when this returns, while the old one stays
    // on screen for the fade. For that time both are alive and both could answer a request.
    game::enterLevelScene(3);
    ASSERT_NE(game::HomeScene::current(), first.get());
    game::requestRewardedVideo(0);
    game::java_reports::videoWatched();
    advance(0.3);  // mid-fade: the old scene's watcher polls
    game::showPopupLayer(901);
    advance(1.5);
    // A count of 2 would mean that both homes took the same report. The two lookups below check
    // the same for popups: the layer opened once, and on the new home only.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(first->getChildByName("LayerFadeTest"), nullptr);
    EXPECT_NE(game::HomeScene::current()->getChildByName("LayerFadeTest"), nullptr);
}

}  // namespace
