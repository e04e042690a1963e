// The island build (theme 1): its stored record and targets, the map popup, its cards and plane panels,
// and the plane quest.
#include "game/merge/builds/merge_build_v2.h"

#include <cmath>
#include <functional>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/collection/merge_plane_quest_popup.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage.h"
#include "game/progress/items/coins.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// Builds a stored record in which a "#" parts the islands and a "*" parts the entries of one
// island. The entry counts come from islandCodesV2, so the text has the full length for each of
// the five islands. allBuilt(0, 3) starts "1*1*1*0*" and holds zeros from there on.
std::string allBuilt(int island, int builds) {
    // Islands before `island` untouched, its first `builds` entries built.
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if (i) text += "#";
        const int n = static_cast<int>(game::islandCodesV2(i).size());
        for (int e = 0; e < n; ++e) {
            if (e) text += "*";
            // Entries count from 0 and the builds stand before the upgrades, so a `builds` below
            // the island's own build count leaves its upgrades unbuilt.
            text += i == island && e < builds ? "1" : "0";
        }
    }
    return text;
}

class MergeBuildV2Test : public progress_test::StateTest {
protected:
    // The level has to be stored before mergeEventSecondsLeft runs, because that call opens the
    // event window only from level 23 on. Opening the window wipes the boards, builds and storage,
    // so it is done here, before a test writes its own records. The season override selects the
    // island map instead of the other build popup.
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
        store().setInt("merge_order_guide", 9);
        store().setInt("merge_build_guide", 9);
        game::setMergeSeasonOverride(1);
        game::mergeEventSecondsLeft();
    }
    // Each cell is given as two coordinates for mergeCellIndex, then kind and level, so {0, 0, 3,
    // 4} puts item 3_4 in the first cell. Cells not listed stay zero. This writes the store and
    // not a live board, so the tests call it before openMap.
    void storeBoard(std::initializer_list<std::array<int, 4>> cells) {
        game::MergeCells all{};
        for (const auto& c : cells) {
            auto& cell = all[static_cast<std::size_t>(game::mergeCellIndex(c[0], c[1]))];
            cell.kind = c[2];
            cell.level = c[3];
        }
        store().setString("merge_plate2", game::formatBoardRecord(all));
    }
    // Looked up anew on each call, so it gives null until openMap has run and again once `home` is
    // dropped.
    engine::Node* screen() { return home ? home->getChildByName(game::kMergeScreenName) : nullptr; }
    // Goes the player's way: home scene, event screen, then a tap on the build icon, with time run
    // in between for the screen and the popup to come up. A failed tap gives null, which callers
    // must assert on before they use the popup. A second call replaces `home`, and popup pointers
    // from the first call must not be used after it.
    game::MergeBuildV2Popup* openMap() {
        home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        game::openMergeEventScreen(home.get());
        advance(1.2);
        auto* icon = dynamic_cast<game::MergeBuildIcon*>(screen()->getChildByName("ItemMergeBuildIcon"));
        EXPECT_NE(icon, nullptr);
        if (!icon || !testsupport::tapNode(engine::findChild(icon->root(), "Button"))) return nullptr;
        advance(0.7);
        return map();
    }
    // The cast gives null when the popup is absent or is of another type, so a caller's null check
    // covers both.
    game::MergeBuildV2Popup* map() {
        return screen() ? dynamic_cast<game::MergeBuildV2Popup*>(screen()->getChildByName(game::poolString(6786))) : nullptr;
    }
    // An upgrade index counts within the island's upgrades and not within its record: on island 0,
    // upgrade 0 is record entry 11. The result can be null, as islands after the current one have
    // no cards. It needs an open map, since map() is used without a check.
    game::MergeBuildNodeItem* card(int island, int index, bool upgrade = false) {
        auto& list = map()->buildItems()[static_cast<std::size_t>(island)];
        auto& ups = map()->upgradeItems()[static_cast<std::size_t>(island)];
        return upgrade ? ups[static_cast<std::size_t>(index)].nodeItem.get() : list[static_cast<std::size_t>(index)].nodeItem.get();
    }
    // A missing node or one that is no text gives "?", so a wrong name fails the comparison
    // instead of crashing the test.
    static std::string textOf(engine::Node* n) {
        auto* t = dynamic_cast<engine::ui::Text*>(n);
        return t ? t->getString() : "?";
    }
    // Walks all 63 cells, 9 across and 7 down, of the live board panel, so the event screen must
    // be open.
    int boardCount(MergeItemData item) {
        int n = 0;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 9; ++c) n += game::MergeBoardPanel::instance()->itemAt(c, r)->item() == item;
        return n;
    }
    // Keeps the scene, and with it the popups and cards the tests hold as raw pointers, alive
    // between steps.
    engine::RefPtr<game::HomeScene> home;
};

// ---- record and targets ----

TEST_F(MergeBuildV2Test, FinishedRecordReadsPadsAndRoundTrips) {
    const auto& empty = game::buildFinishedV2();
    ASSERT_EQ(empty.size(), 5u);
    // One length per island, builds and upgrades together: island 0 has 11 builds and 5 upgrades,
    // which makes 16.
    const std::size_t lengths[] = {16, 22, 25, 31, 20};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(empty[static_cast<std::size_t>(i)].size(), lengths[i]);
        EXPECT_EQ(std::count(empty[static_cast<std::size_t>(i)].begin(), empty[static_cast<std::size_t>(i)].end(), true), 0);
    }
    // Two short islands out of five, with two bad values in the first. One text thus covers bad
    // entries, a short island and missing islands.
    store().setString("merge_build_finishedv2", "1*2*a*1#0*1");
    game::loadBuildFinishedV2();
    game::loadBuildFinishedV2();  // loading twice gives the same
    const auto& f = game::buildFinishedV2();
    EXPECT_EQ(f[0].size(), 16u);
    EXPECT_EQ(f[0][0], true);
    EXPECT_EQ(f[0][1], false) << "a 2 is not built";
    EXPECT_EQ(f[0][2], false) << "a letter is not built";
    EXPECT_EQ(f[0][3], true);
    EXPECT_EQ(f[1][1], true);
    EXPECT_EQ(f[1].size(), 22u) << "a short piece is padded";
    EXPECT_EQ(f[4].size(), 20u) << "a missing island reads all false";
    game::saveBuildFinishedV2();
    const std::string saved = store().getString("merge_build_finishedv2");
    // Dropping the copy in memory forces the next load to read the saved text. Without this the
    // round trip could pass on values that never left memory.
    game::forgetBuildFinishedV2();
    game::loadBuildFinishedV2();
    game::saveBuildFinishedV2();
    EXPECT_EQ(store().getString("merge_build_finishedv2"), saved);
    // The 2 and the letter were read as not built and are written back as 0, so a save also cleans
    // up the stored text.
    EXPECT_EQ(saved.substr(0, 8), "1*0*0*1*");
}

TEST_F(MergeBuildV2Test, ReadyTargetsAndIslandCounts) {
    // Island 2 current: builds of island 2 only, at most four; upgrades only over a built base.
    game::setMergeConfig(63, 2);
    std::string text = allBuilt(0, 3);  // 4_3, 3_4, 1_4 built: upgrades 3_4a.. and 1_4a.. open
    store().setString("merge_build_finishedv2", text);
    // The record may already be in memory from the set-up, so it has to be forgotten before the
    // text stored above can take effect.
    game::forgetBuildFinishedV2();
    const auto targets = game::readyTargetsV2();
    int builds = 0;
    std::vector<std::string> upgrades;
    for (const auto& t : targets) {
        // The number of needs tells the two sorts apart: a build has one, an upgrade has three.
        if (t.needs.size() == 1) {
            ++builds;
            EXPECT_EQ(t.island, 2);
            EXPECT_EQ(t.needs[0].d, 2);
        } else {
            ASSERT_EQ(t.needs.size(), 3u);
            upgrades.push_back(t.code);
        }
    }
    // None of island 2's builds is done, yet no more than four are offered at a time. The map
    // shows the same number of cards.
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(targets.front().code, "6_2");
    // Three bases are built but two upgrades are offered, because 4_3 brings none. They come from
    // island 0 although island 2 is current: upgrades of earlier islands stay open.
    EXPECT_EQ(upgrades, (std::vector<std::string>{"3_4a11_4_1_12_2_1", "1_4a11_3_1_12_1_1"}));
    EXPECT_EQ(game::readyBuildTargetsV2().size(), targets.size());

    // A finished upgrade is offered no more; a built base with no open upgrade gives nothing.
    game::setBuiltV2(0, 11 + 0);
    for (const auto& t : game::readyTargetsV2()) EXPECT_NE(t.code, "3_4a11_4_1_12_2_1");

    // Index 5 is one past the last of the five islands. The answer is a valid count, equal to the
    // 20 entries of island 4, and not a read past the table.
    EXPECT_EQ(game::islandBuildCount(5), 20);
    EXPECT_EQ(game::finishedBuildCount(5), 0);
    // Four entries of island 0 are true by now, three builds and the upgrade set above. The count
    // stays at 3 because upgrades are left out of it.
    EXPECT_EQ(game::finishedBuildCount(0), 3);
    // A stored island below 0 reads island 0 (no table read before its start).
    game::setMergeConfig(63, -3);
    EXPECT_EQ(game::currentIslandIndex(), 0);
    EXPECT_EQ(game::islandBuildCount(), 11);
    EXPECT_EQ(game::unlockedChainCount(), 15);
    game::setMergeConfig(63, 2);
    // The count follows the current island but does not grow with it: 15 on island 0 and 12 on
    // island 2.
    EXPECT_EQ(game::unlockedChainCount(), 12);
    EXPECT_EQ(game::unlockedChainCountForOrdersV2(), 12);
}

// ---- plane quest tiers ----

TEST_F(MergeBuildV2Test, PlaneTiersCycleAndNeedOneRule) {
    struct Case {
        int tier, item, count, needed;
    };
    // Tiers 28 and 29 both need 12000, since the rule after the table starts at 12000 + 1000 * 0.
    // Tier 30 needs 13000 and tier 37 needs 20000. The rewards repeat every eight tiers: 29 and 37
    // both give 8000 of item 11.
    for (const Case c : {Case{0, 45, 2, 80}, Case{28, 46, 2, 12000}, Case{29, 11, 8000, 12000}, Case{30, 46, 1, 13000},
                         Case{36, 46, 2, 19000}, Case{37, 11, 8000, 20000}}) {
        const auto r = game::planeTierReward(c.tier);
        EXPECT_EQ(r.item, c.item) << c.tier;
        EXPECT_EQ(r.count, c.count) << c.tier;
        EXPECT_EQ(r.needed, c.needed) << c.tier;
        EXPECT_EQ(game::planesNeeded(c.tier), c.needed) << c.tier;
    }
    // Past the table the mark and the claim follow one need: 12000 + 1000 (t - 29).
    game::setMergeConfig(118, 30);
    game::addToMergeConfig(65, 12999);
    EXPECT_FALSE(game::canClaimPlaneTier());
    // A refused claim answers with item -1 and leaves the tier alone, which is why the next claim
    // can still pay tier 30.
    EXPECT_EQ(game::claimPlaneTier().item, -1);
    game::addToMergeConfig(65, 1);
    EXPECT_TRUE(game::canClaimPlaneTier());
    // Started after the planes are added, so the single post counted below comes from the claim.
    testsupport::NotificationRecorder posts;
    EXPECT_EQ(game::claimPlaneTier().item, 46);
    EXPECT_EQ(game::getMergeConfig(118), 31);
    EXPECT_EQ(posts.count("merge_plane_count_change"), 1u);
    // As the count stays, a tier's need is a running total: after tier 30 at 13000 planes, tier 31
    // asks for 1000 more.
    EXPECT_EQ(game::getMergeConfig(65), 13000) << "planes are never spent";
}

// ---- the map popup ----

TEST_F(MergeBuildV2Test, IconOpensTheMapAndZoomStopsAtBothEnds) {
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    // The popup of the other theme must not open beside the map.
    EXPECT_EQ(screen()->getChildByName("LayerMergeBuild"), nullptr);
    const float base = popup->baseScale();
    // The map opens at about 2.25 times its base scale. The extra 1.1 puts it between two zoom
    // steps.
    EXPECT_NEAR(popup->currentScale(), base * 1.43f * 1.43f * 1.1f, 1e-4);
    // More taps than the way down needs, so the last ones press against the lower limit. Landing
    // exactly on the base scale also removes the odd 1.1, and four steps up then reach the top
    // exactly.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_ZoomOut", popup->root()));
    EXPECT_FLOAT_EQ(popup->currentScale(), base);
    EXPECT_EQ(popup->zoomMarkerSteps(), 0);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_ZoomIn", popup->root()));
    // Four steps of 1.43 make about 4.18 times the base scale. A fifth tap must change neither the
    // scale nor the marker.
    const float top = base * std::pow(1.43f, 4.0f);
    EXPECT_NEAR(popup->currentScale(), top, 1e-4);
    ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_ZoomIn", popup->root()));
    EXPECT_NEAR(popup->currentScale(), top, 1e-4);
    EXPECT_EQ(popup->zoomMarkerSteps(), 4);
    // A drag far past the edge stops at the map's limit.
    popup->dragBy({100000, -100000});
    const auto at = popup->map()->getPosition();
    // A far larger move in the same direction clamps to the same point, which proves the drag
    // stopped at the limit without naming its coordinates.
    EXPECT_EQ(popup->clampMapPosition({1e6f, -1e6f}), at);
    EXPECT_GT(at.x, 0);
    // The first four open builds of island 0 carry cards; the fifth and later do not show.
    int shown = 0;
    // 11 is the number of builds on island 0. The null check comes first because a build may have
    // no card at all.
    for (int j = 0; j < 11; ++j) shown += card(0, j) && card(0, j)->isVisible();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(card(1, 0), nullptr) << "later islands carry no cards";
}

TEST_F(MergeBuildV2Test, PlaneToggleTwiceRestoresAndPostsTwice) {
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    testsupport::NotificationRecorder posts;
    auto* picture = dynamic_cast<engine::Sprite*>(popup->root()->findDescendantByName("Image_Plane"));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_Plane", popup->root()));
    // Config 117 is 1 while the planes are hidden and 0 while they show, and the picture follows
    // it.
    EXPECT_EQ(game::getMergeConfig(117), 1);
    EXPECT_EQ(picture->getTextureName(), "everybody/chain/button_plane_gray.png");
    ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_Plane", popup->root()));
    EXPECT_EQ(game::getMergeConfig(117), 0);
    EXPECT_EQ(picture->getTextureName(), "everybody/chain/button_plane_pink.png");
    EXPECT_EQ(posts.count("merge_plane_show_change"), 2u);
}

TEST_F(MergeBuildV2Test, LastIslandFinishesOnceAndStays) {
    game::setMergeConfig(63, 4);
    // All 20 entries of the last island are built, so the map opens on a finished island and must
    // offer the reward by itself.
    store().setString("merge_build_finishedv2", allBuilt(4, 20));
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->root()->findDescendantByName("Image_Finish")->isVisible());
    advance(0.5);
    ASSERT_NE(screen()->getChildByName("LayerMergeIslandReward"), nullptr);
    // Refreshes while the reward is up open no second one.
    popup->refreshBuildV2Popup();
    game::addToMergeConfig(65, 5);
    advance(0.5);
    int rewards = 0;
    // Counted by hand because a lookup by name would find one layer and could not reveal a second.
    for (const auto& c : screen()->getChildren()) rewards += c->getName() == "LayerMergeIslandReward";
    EXPECT_EQ(rewards, 1);
    const int coins = game::getCoins();
    advance(2.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeIslandReward/LayerMergeIslandReward/Panel_Bg/Button_Claim", screen()));
    // Read straight after the tap, with no time run in between: the coins are paid by the tap and
    // not at the end of an effect.
    EXPECT_EQ(game::getCoins(), coins + 1500000);
    EXPECT_EQ(game::islandRewardIndex(), 4) << "stored with the coins";
    advance(0.6);
    EXPECT_NE(popup->map()->getChildByName("BigFinishEffect"), nullptr);
    advance(3);
    // There is no island after index 4, so the current index stays. Config 64 still moves to 5,
    // one more than the finished island, just as it becomes 3 after island 2.
    EXPECT_EQ(game::currentIslandIndex(), 4);
    EXPECT_EQ(game::getMergeConfig(64), 5);
    popup->refreshBuildV2Popup();
    advance(1);
    EXPECT_EQ(screen()->getChildByName("LayerMergeIslandReward"), nullptr) << "offered once";
}

TEST_F(MergeBuildV2Test, IslandRewardPaidBeforeAStopMovesOnAfterTheRelaunch) {
    // Called before any record is written, so that what the test stores is there to be read again
    // after relaunch().
    useStoreFile();
    // Just the 18 builds of island 2 are done and its upgrades are open. The reward depends on the
    // builds alone.
    store().setString("merge_build_finishedv2", allBuilt(2, 18));
    game::setMergeConfig(63, 2);
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    advance(3);
    const int coins = game::getCoins();
    ASSERT_TRUE(testsupport::tapNode("LayerMergeIslandReward/LayerMergeIslandReward/Panel_Bg/Button_Claim", screen()));
    EXPECT_EQ(game::getCoins(), coins + 500000);
    // The app stops before the map moved on.
    advance(0.05);
    // Releases the old scene before the relaunch. `popup` must not be used again until openMap has
    // given a new one.
    home = nullptr;
    relaunch();
    // Set again for the new run, so that the map and not the other build popup opens.
    game::setMergeSeasonOverride(1);
    popup = openMap();
    ASSERT_NE(popup, nullptr);
    advance(1.2);
    popup->dragBy({50, 0});  // a drag stops the map's move, not the island's step
    advance(3);
    EXPECT_EQ(screen()->getChildByName("LayerMergeIslandReward"), nullptr) << "not paid twice";
    EXPECT_EQ(game::getCoins(), coins + 500000);
    EXPECT_EQ(game::currentIslandIndex(), 3);
    EXPECT_EQ(game::getMergeConfig(64), 3);
    // Cards are made for islands up to the current one, so a card on island 3 shows that the map
    // itself has moved on too.
    EXPECT_NE(card(3, 0), nullptr);
}

// ---- cards and plane panels ----

TEST_F(MergeBuildV2Test, BuildTakesFromStorageWhenTheBoardLacksIt) {
    // 4_3 (the first build) is in storage only; 3_4 is on the board.
    storeBoard({{0, 0, 3, 4}});
    game::storeItemValues({4, 3});
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    auto* first = card(0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->canBuildNow());
    EXPECT_FALSE(card(0, 2)->canBuildNow()) << "1_4 is nowhere";
    // Kept as a starting value, because the build is checked by the 20 it adds to config 119.
    const int drops = game::getMergeConfig(119);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(first->scene(), "Panel_Build/Button_Build")));
    EXPECT_TRUE(game::isBuiltV2(0, 0));
    // Kind 0 marks an empty storage slot. These checks run before any time passes, so the item,
    // the record and the config all change with the tap.
    EXPECT_EQ(game::storedItemAt(0).kind, 0) << "taken from storage";
    EXPECT_EQ(boardCount({3, 4}), 1) << "the board keeps what it had";
    EXPECT_EQ(game::getMergeConfig(119), drops + 20) << "stored with the build";
    EXPECT_NE(store().getString("merge_build_finishedv2").find("1*"), std::string::npos);
    // The show plays; the build button is gone, so nothing more can be built.
    EXPECT_FALSE(engine::findChild(first->scene(), "Panel_Build/Button_Build")->isVisibleInTree());
    advance(4.5);
    // The show has ended by now and must not add the 20 a second time.
    EXPECT_EQ(game::getMergeConfig(119), drops + 20);
    EXPECT_EQ(game::finishedBuildCount(0), 1);
    EXPECT_TRUE(popup->buildItems()[0][0].node->isVisible());
}

TEST_F(MergeBuildV2Test, UpgradeCardCountsAndOnlyOneCardOpens) {
    // 3_4 built: its upgrade wants 11_4 x1 and 12_2 x1; 6_2 built: 14_3 x1, 12_5 x1.
    // 1_6 built: wants 13_4 x1 and 12_4 x1. The 6_3 upgrade of island 1 wants two 14_3.
    store().setString("merge_build_finishedv2", "0*1*0*1*0*0*0*1*0*0*0*0*0*0*0*0#0*0*0*0*0*0*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    game::setMergeConfig(63, 1);
    // One 14_3 and one 12_4, each half of what the 6_3 upgrade asks for.
    storeBoard({{0, 0, 14, 3}, {1, 0, 12, 4}});
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    auto* up = card(1, 2, true);  // 6_3a14_3_2_12_4_2
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isVisible());
    auto* panel = engine::findChild(up->scene(), "Panel_Upgrade");
    // The texts read held/needed. Island 0's open upgrades want the same two items, but that does
    // not lower the count shown here.
    EXPECT_EQ(textOf(panel->getChildByName("Text_Count1")), "1/2");
    EXPECT_EQ(textOf(panel->getChildByName("Text_Count2")), "1/2");
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(panel->getChildByName("Button_Build"))->isEnabled());
    EXPECT_FALSE(card(1, 0, true)->isVisible()) << "3_5 is not built: its upgrade waits";
    // Opening a second card closes the first.
    auto* a = card(1, 0);
    auto* b = card(1, 1);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(a->scene(), "Button_Select")));
    advance(0.5);
    EXPECT_EQ(game::MergeBuildNodeItem::currentShowId(), a->id());
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(b->scene(), "Button_Select")));
    // The shown id is shared by the cards and changes with the tap, before the first card's
    // closing has played. Its timeline is therefore checked half a second later.
    EXPECT_EQ(game::MergeBuildNodeItem::currentShowId(), b->id());
    advance(0.5);
    EXPECT_EQ(a->timeline()->getCurrentFrame(), 140) << "the first one closed";
}

TEST_F(MergeBuildV2Test, PlanePanelPaysHundredThenWaitsThenTen) {
    // Island 0's first upgrade (3_4a…) finished: its plane panel shows.
    store().setString("merge_build_finishedv2", "0*1*0*0*0*0*0*0*0*0*0*1*0*0*0*0");
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    auto& up = popup->upgradeItems()[0][0];
    ASSERT_NE(up.planePanel, nullptr);
    auto* button = engine::findChild(up.planePanel->scene(), "Button");
    EXPECT_EQ(textOf(engine::findChild(up.planePanel->scene(), "Text_Amount")), "x100");
    ASSERT_TRUE(testsupport::tapNode(button));
    EXPECT_EQ(game::planeCount(), 100) << "stored with the tap";
    // The wait is 14400 seconds, four hours, stored as an end time for island 0, upgrade 0.
    EXPECT_EQ(game::planeTimerEnd(0, 0), now() + 14400);
    advance(2);
    EXPECT_EQ(game::planeCount(), 100);
    ASSERT_TRUE(testsupport::tapNode(button));
    EXPECT_EQ(game::planeCount(), 100) << "nothing while waiting";
    // One second past the wait. The frames run after it let the panel notice the new time and
    // change its text.
    advanceClock(14401);
    advance(1.1);
    EXPECT_EQ(textOf(engine::findChild(up.planePanel->scene(), "Text_Amount")), "x10");
    ASSERT_TRUE(testsupport::tapNode(button));
    // The first tap gave 100 and later ones give 10, hence 110.
    EXPECT_EQ(game::planeCount(), 110);
    // Hidden panels take no taps.
    ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_Plane", popup->root()));
    advance(0.5);
    EXPECT_FALSE(up.planePanel->isVisible());
}

TEST_F(MergeBuildV2Test, PlaneQuestDotAndClaim) {
    // One short of the 80 that tier 0 needs, set before the map opens so that its first state can
    // be checked.
    game::addToMergeConfig(65, 79);
    auto* popup = openMap();
    ASSERT_NE(popup, nullptr);
    engine::Node* dot = popup->root()->findDescendantByName("Button_PlaneQuest")->getChildByName("NodeRedDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isVisible());
    ASSERT_TRUE(testsupport::tapNode("Panel_Bg/Button_PlaneQuest", popup->root()));
    advance(0.5);
    auto* quest = dynamic_cast<game::MergePlaneQuestPopup*>(screen()->getChildByName("LayerBuildPlaneQuest"));
    ASSERT_NE(quest, nullptr);
    testsupport::NotificationRecorder posts;
    // 79 of 80: no claim, the tips bar says why.
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(quest->row(0), "Button_Claim")));
    // The button still takes the tap when the claim is refused. The tier must stay at 0 and
    // nothing may be posted.
    EXPECT_EQ(game::getMergeConfig(118), 0);
    EXPECT_EQ(game::mergeTipText(), game::localizedFromCatalog("fat_merge.csv", 71));
    EXPECT_EQ(posts.count("merge_plane_count_change"), 0u);
    // 80 of 80: the mark shows and the claim pays, once for two taps.
    game::addToMergeConfig(65, 1);
    // No time runs between the change and this check, so the mark has to follow the plane count at
    // once.
    EXPECT_TRUE(dot->isVisible());
    // Adding a plane may post as well. Clearing here leaves the claim's own post to be counted.
    posts.clear();
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(quest->row(0), "Button_Claim")));
    // The tier's reward popup is up over the quest: the second tap reaches it instead.
    EXPECT_TRUE(testsupport::tapCoveredNode(engine::findChild(quest->row(0), "Button_Claim"), "LayerMergeRewardItem"));
    EXPECT_EQ(game::getMergeConfig(118), 1);
    EXPECT_EQ(posts.count("merge_plane_count_change"), 1u);
    advance(4);
    EXPECT_FALSE(dot->isVisible()) << "tier 1 needs 120";
    // The claim moved the tier on, and the first row now shows tier 1. The 80 planes kept are
    // below its 120, so the mark goes out.
    EXPECT_EQ(textOf(engine::findChild(quest->row(0), "Text_Need1")), "120");
}

}  // namespace
