// The level screen's main flows: a level played by taps to its win, the quit and loss roads, the
// out-of-cards video, a level without a file, and the level start popup's slots.
#include "game/level/level_scene.h"

#include <filesystem>
#include <fstream>

#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/auto_player.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_retry_popup.h"
#include "game/app/game_config_store.h"
#include "level_fixture.h"
#include "support/ui_helpers.h"

namespace game::test {
namespace {

// Runs whole screens under the real director: a level is entered, nodes are found by path and
// tapped, and time moves on in frames until popups, polls and scene changes have happened. Hooks,
// win panel registrations and HUD bindings are static, so they are set aside before a test and put
// back after it, and a test that registers its own works with those alone. The stored player level
// chooses what LevelScene deals, and the table behind the scene can be read or played directly
// where taps are not the point.
class LevelSceneTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WinStreakPanel::setRegistrationsAside();
        LevelScene::setHooksAside();
        GameHud::setBindingsAside();
    }
    // The director ends before LevelTest::TearDown, so the links and ticket events are put back
    // only after the test's scenes have stopped running.
    void TearDown() override {
        WinStreakPanel::restoreRegistrations();
        LevelScene::restoreHooks();
        GameHud::restoreBindings();
        engine::Director::instance().end();
        LevelTest::TearDown();
    }
    // create() takes no level, so the player level must be stored first. The director holds the
    // scene after the change; the returned pointer is borrowed and goes stale at the next enter()
    // or once the screen has gone home.
    LevelScene* enter(int level) {
        setPlayerLevel(level);
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        return scene.get();
    }
    // Goes in frames of 1/60 second, since timed steps and scene changes need ticks to run;
    // advance(0.5f) is about 30 of them.
    void advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().tick(1.0f / 60);
    }
    engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
};

TEST_F(LevelSceneTest, PlaysToAWinByTapsAndEveryWayOutGoesHome) {
    // The panel's continue, its close, and Quit behind a closing panel: after a win each leads home.
    for (const char* way : {"Panel_Main/Button_Continue", "Panel_Main/Button_Close", "GameHud/GameHud/Button_Quit"}) {
        SCOPED_TRACE(way);
        engine::Random::seed(5);
        LevelScene* s = enter(1);
        ASSERT_TRUE(s->dealt());
        for (int step = 0; step < 500 && s->table().state() != TableState::Won; ++step) {
            // The result is a card's index, kAutoDraw or kAutoNone, so both constants must be
            // handled before it is used as an index.
            const int move = pickAutoplayMove(s->table());
            if (move == kAutoNone) {
                // A seed that depends on the step gives another deal than the one that got stuck.
                // enter() replaces the scene, so s has to be taken anew; the stored level is still
                // 1, as nothing was won.
                engine::Random::seed(static_cast<std::uint32_t>(step + 99));  // stuck: a new deal
                s = enter(1);
                continue;
            }
            if (move == kAutoDraw) ASSERT_TRUE(testsupport::tapNode(s->hud()->stockButton()));
            else ASSERT_TRUE(testsupport::tapNode(s->cardNode(move)->button()));
            advance(0.05f);
        }
        ASSERT_EQ(s->table().state(), TableState::Won);
        // The win is booked as soon as the table is won, before the panel is answered, so the way
        // out does not affect it.
        EXPECT_EQ(playerLevel(), 2);
        auto* panel = dynamic_cast<WinStreakPanel*>(s->getChildByName(kWinStreakPanelName));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getLocalZOrder(), 10);
        if (std::string(way).starts_with("GameHud")) {
            panel->removeFromParent();  // a panel gone by any road leaves Quit as the way out
            ASSERT_TRUE(testsupport::tapNode(way, s));
        } else {
            ASSERT_TRUE(testsupport::tapNode(way, panel->root()));
        }
        advance(1.0f);
        EXPECT_EQ(running()->typeName(), std::string("HomeScene"));
        EXPECT_NE(HomeScene::entryKind(), 0);
    }
}

TEST_F(LevelSceneTest, TallTablesAreScaledUnderTheTopBar) {
    for (const int level : {1, 11, 38}) {  // one that fits, one into the top bar, one off the screen
        SCOPED_TRACE(level);
        LevelScene* s = enter(level);
        ASSERT_TRUE(s->dealt());
        engine::Node* table = s->hud()->tableNode();
        const float top = 620, bottom = 60;  // the HUD's table area, under the top bar
        if (level == 1) EXPECT_EQ(table->getScaleY(), 1.0f);
        else EXPECT_LT(table->getScaleY(), 1.0f);
        // cardNode() gives null past the last card, which ends the loop. The world box includes
        // the table's scale, and 0.01 allows for float rounding.
        for (int i = 0; s->cardNode(i); ++i) {
            const engine::Rect box = s->cardNode(i)->getWorldBoundingBox();
            EXPECT_LE(box.maxY(), top + 0.01f) << "card " << i;
            EXPECT_GE(box.minY(), bottom - 0.01f) << "card " << i;
        }
    }
}

TEST_F(LevelSceneTest, QuitGivesUpAndTheLossIsBooked) {
    int lives = 0;
    levelLinks().chargeLifeOnLoss = [&] { ++lives; };
    setGameConfig(kGameConfigWinStreak, 3);
    LevelScene* s = enter(30);
    ASSERT_TRUE(s->dealt());
    ASSERT_TRUE(testsupport::tapNode("GameHud/GameHud/Button_Quit", s));
    auto* giveUp = dynamic_cast<GiveUpLevelPopup*>(s->getChildByName(kGiveUpName));
    ASSERT_NE(giveUp, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_GiveUp", giveUp->root()));
    advance(0.5f);
    EXPECT_EQ(s->getChildByName(kGiveUpName), nullptr);
    ASSERT_NE(s->getChildByName(kLevelLoseName), nullptr);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(getGameConfig(kGameConfigWinStreak), 0);
    EXPECT_TRUE(s->table().isForbid);
    EXPECT_EQ(playerLevel(), 30);

    // The loss's retry, then the level start popup closed: the table is over, and Quit leads home.
    auto* lose = dynamic_cast<Popup*>(s->getChildByName(kLevelLoseName));
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Retry", lose->root()));
    advance(0.5f);
    auto* start = dynamic_cast<Popup*>(s->getChildByName("LayerLevelStart"));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", start->root()));
    advance(0.5f);
    ASSERT_TRUE(testsupport::tapNode("GameHud/GameHud/Button_Quit", s));
    advance(1.0f);
    EXPECT_EQ(running()->typeName(), std::string("HomeScene"));
}

TEST_F(LevelSceneTest, QuitWarnsWhenTicketsWouldBeLost) {
    int pending = 2;
    // The last two members report the pending tickets and set them back to 0. The level start
    // calls the second, so pending must be raised again after enter() for the warning to appear.
    registerTicketEvent({"x", {}, 1, {}, {}, [&] { return pending; }, [&] { pending = 0; }});
    LevelScene* s = enter(30);
    EXPECT_EQ(pending, 0);  // a level start sets the counters back to 0
    pending = 2;
    ASSERT_TRUE(testsupport::tapNode("GameHud/GameHud/Button_Quit", s));
    auto* confirm = dynamic_cast<QuitConfirmPopup*>(s->getChildByName(kQuitConfirmName));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Stay", confirm->root()));
    advance(0.5f);
    EXPECT_EQ(s->getChildByName(kQuitConfirmName), nullptr);
    EXPECT_FALSE(s->table().isForbid);
}

TEST_F(LevelSceneTest, OutOfCardsVideoAddsCards) {
    RewardedVideoState::videoReady = true;
    java().setValue(20, 10);
    LevelScene* s = enter(30);
    ASSERT_TRUE(testsupport::tapNode("GameHud/GameHud/Button_Quit", s));
    const std::string name = poolString(kExtraCardsPoolEntry);
    auto* offer = dynamic_cast<ExtraCardsVideoPopup*>(s->getChildByName(name));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->cards(), 3);
    const std::size_t stock = s->table().stock().size();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Video", offer->root()));
    // The tap just sends message 8 to Java; the report that the video was watched has to be given
    // by hand before the cards are added.
    EXPECT_EQ(java().messages().back(), 8);
    java_reports::videoWatched();
    advance(1.6f);  // the watcher's poll, then the popup's close
    EXPECT_EQ(s->getChildByName(name), nullptr);
    EXPECT_EQ(s->table().stock().size(), stock + 3);
    EXPECT_FALSE(canShowPlus3CardsOffer());  // once a level
    EXPECT_TRUE(canShowPlus5CardsOffer());

    // The +5 offer next; a video that is never watched does not use up the day's offer.
    ASSERT_TRUE(testsupport::tapNode("GameHud/GameHud/Button_Quit", s));
    // The first popup is gone, so the pointer must be fetched again. The +3 offer is used up for
    // this level, and Quit now brings the +5 one.
    offer = dynamic_cast<ExtraCardsVideoPopup*>(s->getChildByName(name));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->cards(), 5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Video", offer->root()));
    EXPECT_TRUE(canShowPlus5CardsOffer());
    java_reports::videoWatched();
    advance(1.6f);
    EXPECT_EQ(s->table().stock().size(), stock + 8);
    EXPECT_FALSE(canShowPlus5CardsOffer());
}

// After level 1 was dealt, a level whose file is missing or damaged must not be dealt on level 1's
// tables, which the reader keeps.
TEST_F(LevelSceneTest, MissingOrDamagedFileAfterALevelDealsNothingAndReturnsHome) {
    const std::string damaged = tempDir() + "/application/background3.data";
    std::filesystem::create_directories(tempDir() + "/application");
    // Cut short after "stock": but enciphered with the right key, so the file is found and
    // deciphered and the failure comes from the JSON.
    std::string bytes = "{\"starScores\":[1,2,3],\"stock\":";
    cipherLevelBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), levelFileKey());
    std::ofstream(damaged, std::ios::binary) << bytes;

    auto roots = [](std::vector<std::string> dirs) {
        auto& files = engine::Files::instance();
        files.clearRoots();
        for (const auto& d : dirs) files.addRoot(d);
    };
    struct Case { const char* why; int level; std::vector<std::string> roots; };
    // For level 3 the temporary folder stands first, so its damaged file is found ahead of the
    // good one in the build's assets. Level 2 sees just the source pack, which holds no level
    // files.
    const Case cases[] = {
        {"missing", 2, {GAME_SOURCE_ASSETS_DIR}},
        {"damaged", 3, {tempDir(), GAME_BUILD_ASSETS_DIR, GAME_SOURCE_ASSETS_DIR}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The previous case left its own roots behind; level 1 needs the full set to be dealt and
        // to become the level the reader keeps.
        roots({GAME_BUILD_ASSETS_DIR, GAME_SOURCE_ASSETS_DIR});
        ASSERT_TRUE(enter(1)->dealt());
        roots(c.roots);
        clearLog();
        LevelScene* s = enter(c.level);
        EXPECT_FALSE(s->dealt());
        EXPECT_EQ(s->table().state(), TableState::Empty);
        EXPECT_TRUE(s->table().cards().empty());
        EXPECT_EQ(s->cardNode(0), nullptr);
        EXPECT_EQ(currentLevelNumber(), 1);  // the reader kept level 1; the screen did not deal it
        EXPECT_TRUE(logged("level " + std::to_string(c.level)));
        clearLog();
        advance(1.0f);
        EXPECT_EQ(running()->typeName(), std::string("HomeScene"));
    }
}

// A panel whose value is 0 is left out and takes no slot: of 50, 0 and 5 the first and third are
// built, and PanelB moves up to slot 1.
TEST_F(LevelSceneTest, WinPanelsStackInTheirColumn) {
    WinStreakPanel::registerEventPanel(1, {"PanelA", [] { return std::int64_t{50}; },
                                           [] { return engine::Node::create(); }});
    WinStreakPanel::registerEventPanel(2, {"PanelOff", [] { return std::int64_t{0}; },
                                           [] { return engine::Node::create(); }});
    WinStreakPanel::registerEventPanel(3, {"PanelB", [] { return std::int64_t{5}; },
                                           [] { return engine::Node::create(); }});
    int credited = 0;
    WinStreakPanel::registerWinCredit(1, "star", [&] { ++credited; });
    LevelScene* s = enter(3);
    auto panel = Popup::create<WinStreakPanel>(s, 120);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->eventPanelCount(), 2);
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(panel->getChildByName("PanelOff"), nullptr);
    ASSERT_NE(panel->getChildByName("PanelB"), nullptr);
    EXPECT_EQ(panel->getChildByName("PanelA")->getPosition(), WinStreakPanel::slotPosition(0));
    EXPECT_EQ(panel->getChildByName("PanelB")->getPosition(), WinStreakPanel::slotPosition(1));
    EXPECT_EQ(panel->getChildByName("PanelB")->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(WinStreakPanel::slotPosition(1).y, 545.0f);
}

TEST_F(LevelSceneTest, RetryPopupSlotsFollowUnlockAndUnlimited) {
    // isSelect counts from item kind 3, so slot 3 is isSelect[0] and slot 4 is isSelect[1]. At
    // level 14 slots 5 and 6 stay locked although two of each are held.
    std::map<int, int> items = {{3, 1}, {4, 0}, {5, 2}, {6, 2}};
    int coins = 2600;
    levelLinks().getItemCount = [&](int k) { return items[k]; };
    levelLinks().addItemCount = [&](int k, int n) { items[k] += n; };
    levelLinks().getCoins = [&] { return coins; };
    levelLinks().addCoins = [&](int n) { coins += n; };
    levelLinks().isItemUnlimited = [](int k) { return k == 4; };
    setPlayerLevel(14);
    auto popup = Popup::create<LevelRetryPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->slot(3)->button()->isEnabled());
    EXPECT_FALSE(popup->slot(4)->button()->isEnabled());  // unlimited: chosen, not toggled
    EXPECT_TRUE(popup->isSelect[1]);
    EXPECT_FALSE(popup->slot(5)->button()->isEnabled());  // unlocks at 15
    EXPECT_FALSE(popup->slot(6)->button()->isEnabled());

    popup->slot(3)->onReleased();
    EXPECT_TRUE(popup->isSelect[0]);
    popup->slot(3)->onReleased();
    EXPECT_FALSE(popup->isSelect[0]);
    // With none held and 2600 coins, selecting buys one for 2500, which leaves 100. The bought
    // item stays in the count until useBoosterSlot spends it.
    items[3] = 0;
    popup->slot(3)->onReleased();  // none held: bought for its price
    EXPECT_TRUE(popup->isSelect[0]);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(items[3], 1);

    popup->useBoosterSlot(3);
    popup->useBoosterSlot(4);  // unlimited: nothing spent
    EXPECT_EQ(items[3], 0);
    EXPECT_EQ(items[4], 0);
}

// The dealt hook runs for each table as it is dealt, after its card nodes are built. Level 40
// gives 60 cards at the first call; the second call comes when play moves on to table 1.
TEST_F(LevelSceneTest, GuideOverlayAndDealtHooks) {
    std::vector<int> dealtCards;
    LevelScene::setGuideOverlayFactory([](LevelScene&) { return engine::Node::create(); });
    LevelScene::registerDealtHook(1, "card guide", [&](LevelScene& s) {
        dealtCards.push_back(static_cast<int>(s.table().cards().size()));
        EXPECT_NE(s.cardNode(0), nullptr);
    });
    LevelScene* s = enter(40);  // three tables
    ASSERT_NE(s->guideOverlay(), nullptr);
    EXPECT_EQ(s->guideOverlay()->getLocalZOrder(), 5);
    ASSERT_EQ(dealtCards.size(), 1u);
    EXPECT_EQ(dealtCards[0], 60);
    // Played on the table itself, not by taps. When stuck, five stock cards are added instead of
    // dealing anew, because entering again would call the hook and spoil the count.
    for (int guard = 0; guard < 400 && s->table().currentTable() == 0; ++guard) {
        const int move = pickAutoplayMove(s->table());
        if (move == kAutoDraw) s->table().drawFromStock();
        else if (move == kAutoNone) s->table().dealStockCards(5);
        else s->table().onTableCardTapped(move);
    }
    EXPECT_EQ(s->table().currentTable(), 1);
    EXPECT_EQ(dealtCards.size(), 2u);
    // The index one past the new table's last card has no node, so none is left over there from
    // the table before.
    EXPECT_EQ(s->cardNode(static_cast<int>(s->table().cards().size())), nullptr);
}

TEST_F(LevelSceneTest, HomePlayOpensTheLevelStartPopupAndItStartsTheLevel) {
    setPlayerLevel(12);
    storeInt("booster_guide4", 1);  // the guide of the booster unlocked here seen
    // The entry kind is static and a win leaves it at something other than 0, so it is reset to
    // keep earlier tests out of this one.
    HomeScene::setEntryKind(0);
    engine::Director::instance().replaceSceneNow(createHomeScene());
    ASSERT_TRUE(testsupport::tapNode("HomeLayout/Button_Play", running()));
    auto* popup = dynamic_cast<LevelRetryPopup*>(running()->getChildByName("LayerLevelStart"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Play", popup->root()));
    advance(1.0f);
    auto* level = dynamic_cast<LevelScene*>(running());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelNumber(), 12);
    EXPECT_TRUE(level->dealt());
}

// shownFaceUp is true for every kind, yet a back cover does not report a front. The blocker node
// shows while lockLeft is above 0. The picture name takes suit, then rank: suit 2 and rank 4 give
// card_2_4, while a wild card has its own picture.
TEST_F(LevelSceneTest, CardNodeKindsAndTheirDisplay) {
    struct Case { CardKind kind; const char* type; };
    const Case cases[] = {{CardKind::Normal, "NormalCardNode"}, {CardKind::Wild, "WildCardNode"},
                          {CardKind::Magnet, "MagnetCardNode"}, {CardKind::BackCover, "BackCoverCardNode"},
                          {CardKind::Mole, "MoleCardNode"},     {CardKind::Medusa, "MedusaCardNode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CardData d;
        d.kind = c.kind;
        d.curRank = 4;
        d.curSuit = 2;
        d.shownFaceUp = true;
        d.lockLeft = c.kind == CardKind::Normal || c.kind == CardKind::Wild ? 0 : 2;
        auto node = createCardNode(d);
        ASSERT_TRUE(node);
        EXPECT_EQ(std::string(node->typeName()), c.type);
        EXPECT_EQ(node->checkFront(), c.kind != CardKind::BackCover);  // a cover hides the face
        EXPECT_EQ(node->getChildByName("Node_Blocker")->isVisible(), d.lockLeft > 0);
        EXPECT_EQ(node->facePicture(), c.kind == CardKind::Wild ? "level/card_wild.png" : "level/card_2_4.png");
        node->showCardNode(1);
        EXPECT_TRUE(node->timeline()->isPlaying());
    }
}

// A tap that deals the next table drops the tapped card's node inside its own handler.
TEST_F(LevelSceneTest, CardNodeRemovedInItsOwnTapHandlerStaysValidThroughIt) {
    CardData d;
    d.shownFaceUp = true;
    auto parent = engine::Node::create();
    running()->addChild(parent.get());
    engine::RefPtr<CardNode> node = createCardNode(d);
    ASSERT_TRUE(node && node->button());
    parent->addChild(node.get());
    engine::ui::Button* button = node->button();
    const std::string after = "the handler's state after the removal";
    int taps = 0;
    // The string is captured by value, so it lives inside the handler stored in the node. If the
    // removal destroyed the node at once, the handler would go with it and the next line would
    // read freed memory; the node has to outlive the click.
    node->onTapped = [after, &taps](CardNode* n) {
        n->removeFromParent();  // the parent held the last reference
        taps += after.size() > 0 ? 1 : 0;
    };
    // Leaves the parent as the only owner; with this reference kept, the removal could not end the
    // node's life and the test would show nothing.
    node = nullptr;
    button->simulateClick();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(parent->getChildren().empty());
}

}  // namespace
}  // namespace game::test
