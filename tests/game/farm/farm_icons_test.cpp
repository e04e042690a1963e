// Farm screens at home: icons, star counter, progress bar, area reward and welcome, chapter list, tickets.
#include "game/farm/farm_icons.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_area_popups.h"
#include "game/farm/farm_list_popup.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_produce_state.h"
#include "game/farm/farm_state.h"
#include "game/farm/farm_ticket_counter.h"
#include "game/home/villa/villa_state.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/items/coins.h"
#include "game/progress/hud/ticket_pool.h"
#include "support/ui_helpers.h"

namespace {

// Checks the farm's icons, popups and ticket counter against state that the tests write
// themselves. Most cases set the map record or the stars first, open home, then read labels,
// positions and balances and tap the real buttons. Popups hang on the home scene under fixed
// names, so a lookup by name shows both that one opened and that it has gone. The ticket case runs
// on a bare scene instead and shares a static count with the counter. This helper gives a marker
// for a null node or one that is no text, so a lost label fails its comparison instead of ending
// the run.
std::string textOf(const engine::Node* node) {
    auto* t = dynamic_cast<const engine::ui::Text*>(node);
    return t ? t->getString() : std::string("<no text>");
}

class FarmScreensTest : public progress_test::StateTest {
protected:
    void TearDown() override {
        home_ = nullptr;
        StateTest::TearDown();
    }
    // Writes all 18 fields of the record: a counter, the chapter, guide step 12 to keep the guide
    // quiet, then five part counts, five completion flags and five area counts. setMap(1, 3) gives
    // "0*1*12*0*3*0*0*0*0*0*0*0*0*0*3*0*0*0". Earlier chapters stay at 0 parts.
    void setMap(int chapter, int parts) {
        std::string text = "0*" + std::to_string(chapter) + "*12";
        for (int c = 0; c < 5; ++c) text += "*" + std::to_string(c == chapter ? parts : 0);
        text += "*0*0*0*0*0";
        for (int c = 0; c < 5; ++c) text += "*" + std::to_string(c == chapter ? parts : 0);
        store().setString("farm_layer_config", text);
        // Storing the text is not enough; the load makes the farm's state follow it.
        game::loadFarmMapConfig();
    }
    game::HomeScene* openHome() {
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        advance(1);
        return home_.get();
    }
    template <class T>
    T* icon(const char* name) const {
        // Looks only at direct children of the bottom bar. A missing icon and one of another type
        // both come back as null, so callers assert before use.
        return dynamic_cast<T*>(home_->bottomBar()->getChildByName(name));
    }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmScreensTest, StationCountsEachAreaAndStarsAreGrouped) {
    // An area is 12 parts, and a full one rolls over to the next: 12 parts read "0/12" and 13 read
    // "1/12". The chapter's last part is the exception: 24 has no next area and stays at "12/12".
    const struct {
        int area;
        const char* text;
    } cases[] = {{0, "0/12"}, {11, "11/12"}, {12, "0/12"}, {13, "1/12"}, {24, "12/12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(game::farmStationProgress(0, c.area).text, c.text);
    }
    // Chapters run from 0 to 4, so 7 has no parts to count.
    EXPECT_EQ(game::farmStationProgress(7, 3).text, "0/0") << "a damaged chapter divides by nothing";
    EXPECT_EQ(game::farmStationProgress(7, 3).percent, 0);

    game::setVillaStarCount(1250);
    setMap(0, 11);
    openHome();
    auto* station = icon<game::FarmBuildStationIcon>(game::FarmBuildStationIcon::kNodeName);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(textOf(station->countText()), "11/12");
    // The named node is only a holder; the counter itself is its last child.
    auto* stars = dynamic_cast<game::FarmStarCounter*>(home_->findDescendantByName("FarmStarCounter")->getChildren().back().get());
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(textOf(stars->numberText()), "1,250");
    // The new count is stored before the notification goes out, because the counter reads it on
    // being told.
    game::setVillaStarCount(7);
    engine::Notifications::instance().post("farm_star_count_changed");
    EXPECT_EQ(textOf(stars->numberText()), "7");

    // The station opens the build info popup.
    ASSERT_TRUE(testsupport::tapNode(station->button()));
    advance(0.5);
    EXPECT_NE(home_->getChildByName(game::poolString(5945)), nullptr);
}

TEST_F(FarmScreensTest, TimerIconShowsOnceTheFarmProducesAndCollectsOnlyWhenRipe) {
    game::setVillaStarCount(100);
    openHome();
    auto* timer = icon<game::FarmProduceTimerIcon>(game::FarmProduceTimerIcon::kNodeName);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isVisible()) << "a new farm";
    auto* map = game::FarmMapLayer::current();
    // Taps through five builds and clears any reward popup on the way, so that the next tap
    // reaches the build button. The 100 stars cover this easily, as the first 12 parts cost 36
    // together.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
        advance(4);
        if (engine::Node* reward = home_->getChildByName("LayerAwesome")) {
            ASSERT_TRUE(testsupport::tapNode(reward->findDescendantByName("Button_Collect")));
            advance(6);
        }
    }
    // Looked up again after the builds, so the check holds whether the bar kept its icon or made a
    // new one.
    timer = icon<game::FarmProduceTimerIcon>(game::FarmProduceTimerIcon::kNodeName);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isVisible()) << "the fifth part is the first field";

    // Starts the run afresh so that the time spent on building does not count. A run lasts 7200 s:
    // 7190 leaves 10, and the 11 added later bring it to 7201.
    game::restartFarmProduceRun();
    advanceClock(7190);
    // Moving the clock draws nothing by itself; the frames that run here let the icon catch up
    // before the tap.
    advance(1.1);
    const int before = game::getCoins();
    ASSERT_TRUE(testsupport::tapNode(timer->button()));
    EXPECT_EQ(game::getCoins(), before) << "10 s left: nothing";
    advanceClock(11);
    advance(1.1);
    ASSERT_TRUE(testsupport::tapNode(timer->button()));
    EXPECT_EQ(game::getCoins(), before + 2000) << "ripe: the tap collects";
}

TEST_F(FarmScreensTest, SlotPositionsByCount) {
    using P = game::FarmAreaRewardPopup;
    // Rows hold up to six slots, 210 apart and centred on 0. Up to six rewards sit in one row at y
    // 30; more use rows at 130 and -60. With 7 rewards, the seventh is alone in the lower row and
    // so lands at x 0, while with 12 it starts that row at -525.
    const struct {
        int k, n;
        float x, y;
    } cases[] = {{0, 1, 0, 30},     {0, 2, -105, 30},  {1, 2, 105, 30},   {0, 3, -210, 30},  {2, 3, 210, 30},
                 {0, 6, -525, 30},  {5, 6, 525, 30},   {0, 7, -525, 130}, {6, 7, 0, -60},    {5, 12, 525, 130},
                 {6, 12, -525, -60}, {11, 12, 525, -60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " of " + std::to_string(c.n));
        EXPECT_EQ(P::rewardSlotPosition(c.k, c.n).x, c.x);
        EXPECT_EQ(P::rewardSlotPosition(c.k, c.n).y, c.y);
    }
}

TEST_F(FarmScreensTest, AreaRewardPaysOnceInOrderAndTheBarShowsTheSpentStars) {
    setMap(0, 12);
    openHome();
    auto* bar = game::FarmProgressBar::current();
    ASSERT_NE(bar, nullptr);
    // The first 12 parts of chapter 0 cost 36 of the chapter's 84 stars.
    EXPECT_EQ(textOf(bar->barText()), "36/84");

    game::setFarmOwedReward(0, 3);
    EXPECT_FALSE(game::openFarmAreaRewardPopup(home_.get())) << "no entry at 3 parts: not opened";
    game::setFarmOwedReward(0, 12);
    ASSERT_TRUE(game::openFarmAreaRewardPopup(home_.get()));
    auto* popup = dynamic_cast<game::FarmAreaRewardPopup*>(home_->getChildByName("LayerAwesome"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->rewardCount(), 3);
    for (int k = 0; k < 3; ++k) {
        engine::Node* slot = popup->findDescendantByName("Node_RewardSlot" + std::to_string(k + 1));
        // Three slots 210 apart: -210, 0 and 210.
        EXPECT_EQ(slot->getPositionX(), -210.0f + 210.0f * static_cast<float>(k));
    }
    EXPECT_EQ(textOf(popup->findDescendantByName("Node_RewardSlot1")->getChildByName("Text_RewardCount")), "2,000");
    EXPECT_EQ(textOf(popup->findDescendantByName("Node_RewardSlot2")->getChildByName("Text_RewardCount")), "10min");
    advance(0.5);
    // Taken after the popup has opened and before the claim, so the difference is the claim's pay
    // alone.
    const int before = game::getCoins();
    engine::Node* claim = popup->findDescendantByName("Button_Collect");
    ASSERT_TRUE(testsupport::tapNode(claim));
    testsupport::tapRefusedNode(claim);  // the claim takes its first tap only
    // This refers to a list inside the popup, so it is read before the popup is removed below.
    const auto& starts = popup->flightStarts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], 0);
    EXPECT_GT(starts[1], 0);
    EXPECT_GT(starts[2], starts[1]) << "each starts when the one before arrives";
    EXPECT_EQ(game::getCoins(), before + 2000) << "stored at the claim";
    // Chapter -1 means that nothing is owed any more. The debt is cleared together with the
    // payment, so the reward cannot be claimed again.
    EXPECT_EQ(game::farmOwedReward().chapter, -1);
    advance(0.3);
    home_->removeChildByName("LayerAwesome");  // gone mid-flight
    advance(5);
    EXPECT_EQ(game::getCoins(), before + 2000) << "once";
}

TEST_F(FarmScreensTest, WelcomeShowsThePictureTitleInLanguageZero) {
    setMap(0, 12);
    openHome();
    auto welcome = game::Popup::create<game::FarmAreaWelcomePopup>();
    ASSERT_TRUE(welcome);
    // Which title shows is settled when the popup is created, before it joins a scene.
    EXPECT_TRUE(welcome->findDescendantByName("Image_Title")->isVisible());
    EXPECT_FALSE(welcome->findDescendantByName("Text_Title")->isVisible());
    home_->addChild(welcome.get(), 1, game::FarmAreaWelcomePopup::kNodeName);
    advance(1.2);
    ASSERT_TRUE(testsupport::tapNode(welcome->findDescendantByName("Button_Action")));
    // Checked right after the tap, while the popup is still closing: the map must already be at
    // its cover scale.
    EXPECT_NEAR(game::FarmMapLayer::current()->mapScale(), game::FarmMapLayer::current()->coverScale(), 1e-4);
    advance(1);
    EXPECT_EQ(home_->getChildByName(game::FarmAreaWelcomePopup::kNodeName), nullptr);
}

TEST_F(FarmScreensTest, ChapterListScrollsLocksAndShowsTheChosenChapter) {
    // The list stays at its left end for the first three chapters and reaches its right end, -340,
    // at the last.
    const float xs[] = {0, 0, 0, -240, -340};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(game::FarmListPopup::scrollXFor(c), xs[c]);

    setMap(1, 3);
    openHome();
    ASSERT_TRUE(testsupport::tapNode(icon<game::FarmEntryIcon>(game::FarmEntryIcon::kNodeName)->button()));
    advance(1.2);
    auto* list = dynamic_cast<game::FarmListPopup*>(home_->getChildByName(game::FarmListPopup::kNodeName));
    ASSERT_NE(list, nullptr);
    // Entries are numbered from 1 and chapters from 0. With chapter 1 current, entry 3 is chapter
    // 2, not yet reached, and entry 6 lies past the five chapters; each has its own bubble text.
    const struct {
        int entry;
        int text;
    } locked[] = {{3, 80}, {6, 81}};
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(list->findDescendantByName("ScrollView_Steps"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getInnerContainerPosition().x, 0);
    for (const auto& l : locked) {
        SCOPED_TRACE(l.entry);
        // The later entries can be tapped only when the list is scrolled to its right end, so the
        // position is set before each tap.
        scroll->setInnerContainerPosition({l.entry > 4 ? -340.0f : 0.0f, scroll->getInnerContainerPosition().y});
        ASSERT_TRUE(testsupport::tapNode(list->findDescendantByName("Button_Chapter" + std::to_string(l.entry))));
        EXPECT_EQ(textOf(list->findDescendantByName("Node_BubbleText")),
                  game::localizedFromCatalog("fat_farm.csv", l.text));
        EXPECT_NE(home_->getChildByName(game::FarmListPopup::kNodeName), nullptr) << "the list stays";
    }
    scroll->setInnerContainerPosition({0, scroll->getInnerContainerPosition().y});
    ASSERT_TRUE(testsupport::tapNode(list->findDescendantByName("Button_Chapter1")));
    // Choosing an entry changes the chapter shown and not the one being built, which is still 1.
    EXPECT_EQ(game::farmShownChapter(), 0);
    EXPECT_FALSE(game::FarmMapLayer::current()->buildPanel()->isVisible()) << "only the current chapter is built";
    advance(1.5);
    EXPECT_EQ(home_->getChildByName(game::FarmListPopup::kNodeName), nullptr);
}

TEST_F(FarmScreensTest, TicketsCountAtOnceShowAfterTheFlightAndPayAtTheWin) {
    EXPECT_EQ(game::farmTicketsOfCard(0) + game::farmTicketsOfCard(1) + game::farmTicketsOfCard(2), 20);
    auto scene = engine::Scene::create();
    engine::Director::instance().replaceSceneNow(scene);
    auto node = engine::loadSceneFile(game::poolString(game::FarmTicketCounter::kTimelinePoolEntry));
    ASSERT_TRUE(node);
    node->setPosition(300, 600);
    // The count is static and outlives any one counter, so a leftover value is planted to prove
    // that attaching clears it.
    game::FarmTicketCounter::count = 9;
    game::attachFarmTicketCounter(node.get(), scene.get());
    EXPECT_FALSE(node->isVisible()) << "factory 0 closed";
    EXPECT_EQ(game::FarmTicketCounter::count, 0) << "attach resets";
    game::initFarmData();
    game::setFarmFactoryOpened(0);
    // Visibility follows the factory only when this is called, so it comes after the factory is
    // opened.
    game::updateFarmTicketCounterVisibility();
    EXPECT_TRUE(node->isVisible());

    engine::Node* text = game::FarmTicketCounter::pool().countText();
    game::addFarmTicketFly({300, 100}, 5);
    game::addFarmTicketFly({900, 100}, 7);
    // Both amounts count at the launch, 5 + 7 = 12, while the label waits for the flights to land.
    EXPECT_EQ(game::FarmTicketCounter::count, 12);
    EXPECT_EQ(textOf(text), "x0");
    advance(0.8);
    advance(0.4);
    EXPECT_EQ(textOf(text), "x12");
    // A flight from the counter's own place still takes 1/3 s: at 0.2 s the label is unchanged, at
    // 0.4 s it has moved.
    game::addFarmTicketFly(node->convertToWorldSpace({0, 0}), 1);
    advance(0.2);
    EXPECT_EQ(textOf(text), "x12");
    advance(0.2);
    EXPECT_EQ(textOf(text), "x13") << "from its own place: 1/3 s";

    game::FarmTicketCounter::count = 12;
    const int cash = game::farmCash();
    game::creditFarmTicketsAtWin();
    // The first call pays 12 and sets the count to 0, so the second has nothing left to pay.
    game::creditFarmTicketsAtWin();
    EXPECT_EQ(game::farmCash(), cash + 12);
    EXPECT_EQ(game::FarmTicketCounter::count, 0);
}

}  // namespace
