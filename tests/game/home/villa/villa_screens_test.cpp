// The villa scene, its overview panel and intro guide, driven through taps, drags and time.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/settings_access.h"
#include "game/app/text_tables.h"
#include "game/home/villa/villa_panels.h"
#include "game/home/villa/villa_scene.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

class VillaScreensTest : public testsupport::GameTest {
protected:
    // A home scene with the villa of the room opened (the stored switch keeps it closed otherwise).
    VillaScene* openVilla(int room, int placed, int stars) {
        storeInt("maxPetIndex", room);
        for (int r = 0; r <= room; ++r) storeBool("unlock_pet_" + std::to_string(r), true);
        storeVillaPlacedCount(room, placed);
        setVillaStarCount(stars);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        EXPECT_FALSE(villaShown());
        // The villa in place of the farm map and its icons, as a home built with the villa on has it.
        home->removeChildByName("FarmMapLayer");
        setVillaShown(true);
        home->refreshBottomIcons();
        // The home's touches drive the villa (pans, the pet), as the build step with the villa on sets them.
        setHomeTouchHandlers({[](int, engine::Vec2 p) { return onVillaTouchBegan(p); },
                              [](int, engine::Vec2 p) { onVillaTouchMoved(p); },
                              [](int, engine::Vec2 p) { onVillaTouchEnded(p); }});
        auto villa = VillaScene::create();
        EXPECT_TRUE(villa);
        if (!villa) return nullptr;
        home->addChild(villa, -2, "VillaScene");
        villa->showVillaScene();
        home_ = home;
        advance(0.2);
        return villa.get();
    }
    static engine::Node* findTag(engine::Node* n, int tag) {
        if (n->getTag() == tag && dynamic_cast<engine::ui::Button*>(n)) return n;
        for (auto& c : n->getChildren())
            if (auto* f = findTag(c.get(), tag)) return f;
        return nullptr;
    }
    // A finger pans the room until the node is in the middle of the screen (as far as the room goes).
    static void panToShow(engine::Node* n) {
        const engine::Vec2 mid{640, 360};
        testsupport::drag(mid, mid + (mid - testsupport::worldCentre(n)), 8);
    }
    void openDescription(VillaScene* v) {
        panToShow(v->pointer());
        ASSERT_TRUE(testsupport::tapNode(findTag(v->pointer(), v->pieces() + 1)));
        advance(1.0);
        ASSERT_TRUE(v->descriptionShown());
    }
    // Held, so a later home scene cannot take its address while the tests compare them.
    engine::RefPtr<HomeScene> home_;
};

TEST_F(VillaScreensTest, StoredSwitchBuildsNoVilla) {
    storeInt("test_villa", 2);
    auto home = createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    EXPECT_FALSE(villaShown());
    EXPECT_EQ(home->getChildByName("VillaScene"), nullptr);
    EXPECT_FALSE(onVillaTouchBegan({640, 360}));
}

TEST_F(VillaScreensTest, EveryRoomBuildsWithItsPlacedPieces) {
    for (int room = 0; room < kVillaRoomCount; ++room) {
        SCOPED_TRACE(room);
        const int placed = room == 0 ? 14 : 3;
        auto* v = openVilla(room, placed, 0);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->pieces(), villaRoom(room).pieces);
        for (int k = 1; k < v->pieces(); ++k) EXPECT_EQ(v->pieceButton(k)->isVisible(), k < placed) << k;
        // Room 0's first piece gives way once more than 13 stand.
        EXPECT_EQ(v->pieceButton(0)->isVisible(), room != 0);
        auto* old = v->roomNode()->getChildByName("furniture_old_1");
        ASSERT_TRUE(old);
        EXPECT_FALSE(old->isVisible());
        EXPECT_TRUE(v->roomNode()->getChildByName("furniture_old_" + std::to_string(villaRoom(room).oldVersions.back()))
                        ->isVisible() == (villaRoom(room).oldVersions.back() >= placed));
        EXPECT_TRUE(v->pointer()->isVisible());
        EXPECT_EQ(villaPetPosition(room), v->pet()->getPosition());
    }
}

TEST_F(VillaScreensTest, BuyingWithTooFewStarsPlaysTheHint) {
    auto* v = openVilla(2, 0, 2);
    ASSERT_TRUE(v);
    openDescription(v);
    ASSERT_TRUE(testsupport::tapNode(findTag(v->pointer(), v->pieces() + 2)));
    EXPECT_EQ(villaStarCount(), 2);
    EXPECT_EQ(villaPlacedCount(2), 0);
    EXPECT_TRUE(engine::timelineOf(v->hint())->isPlaying());
    EXPECT_FALSE(isHomeSceneIdle());
    advance(2.1);
    EXPECT_TRUE(isHomeSceneIdle());
}

TEST_F(VillaScreensTest, BuyingPlacesThePieceAfterTheFlight) {
    setVillaIntroShown();  // with three stars the intro would open over the room
    auto* v = openVilla(2, 0, 3);
    ASSERT_TRUE(v);
    openDescription(v);
    const auto before = v->pointer()->getPosition();
    ASSERT_TRUE(testsupport::tapNode(findTag(v->pointer(), v->pieces() + 2)));
    EXPECT_EQ(villaStarCount(), 0);
    EXPECT_EQ(villaPlacedCount(2), 1);
    EXPECT_FALSE(isHomeSceneIdle());
    EXPECT_FALSE(v->pieceButton(0)->isVisible());
    advance(2.8);
    EXPECT_TRUE(v->pieceButton(0)->isVisible());
    EXPECT_TRUE(isHomeSceneIdle());
    EXPECT_NE(v->pointer()->getPosition(), before);
    // A second tap while the description is hidden only opens it again.
    ASSERT_TRUE(testsupport::tapNode(findTag(v->pointer(), v->pieces() + 1)));
    EXPECT_EQ(villaPlacedCount(2), 1);
}

TEST_F(VillaScreensTest, LastPieceOpensTheOverviewWithTheUnlock) {
    auto* v = openVilla(0, 23, 1);
    ASSERT_TRUE(v);
    testsupport::NotificationRecorder posts;
    openDescription(v);
    // Room 0 buys from the pointer once the description shows.
    ASSERT_TRUE(testsupport::tapNode(findTag(v->pointer(), v->pieces() + 1)));
    EXPECT_TRUE(villaRoomComplete(0));
    EXPECT_EQ(villaMaxRoom(), 1);
    EXPECT_TRUE(villaRoomUnlocked(1));
    EXPECT_TRUE(villaRedDot());
    advance(4.0);  // room 0 waits 2 s after its 24th piece
    EXPECT_TRUE(posts.saw("show_villa_view"));
    auto* panel = dynamic_cast<VillaOverviewPanel*>(home_->getChildByName("GameVillaView"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(villaGiftPending());
    EXPECT_FALSE(v->pointer()->isVisible());
    // Taps on cards do nothing while the unlock runs.
    testsupport::tapNode(panel->card(0).button);
    EXPECT_EQ(getStoredInt("villa2InIndex", -1), -1);
    advance(7.5);
    EXPECT_FALSE(villaGiftPending());
    EXPECT_FALSE(villaRedDot());
    advance(1.0);
    auto* running = dynamic_cast<HomeScene*>(engine::Director::instance().getRunningScene());
    ASSERT_TRUE(running);
    EXPECT_NE(running, home_.get());
    EXPECT_EQ(currentVillaRoom(), 1);
}

TEST_F(VillaScreensTest, DraggingThePetStaysInTheRoom) {
    auto* v = openVilla(1, 0, 0);
    ASSERT_TRUE(v);
    v->pet()->setPosition(1900, 800);
    const auto at = v->pet()->getParent()->convertToWorldSpace(v->pet()->getPosition());
    ASSERT_TRUE(onVillaTouchBegan(at));
    EXPECT_TRUE(v->isDragging());
    EXPECT_TRUE(v->isReacting());
    onVillaTouchMoved(at + engine::Vec2{200, 0});
    onVillaTouchEnded(at + engine::Vec2{200, 0});
    EXPECT_EQ(v->pet()->getPositionX(), 1940);
    EXPECT_EQ(getStoredInt("villa_game_cat_pos_x_1"), 1940);
    EXPECT_EQ(getStoredInt("villa_game_cat_pos_y_1"), 800);
    advance(2.0);
    EXPECT_FALSE(v->isReacting());

    // Off the pet a drag pans the room within its bounds.
    const auto room = v->roomNode()->getPosition();
    onVillaTouchBegan({100, 100});
    onVillaTouchMoved({5000, 100});
    onVillaTouchEnded({5000, 100});
    EXPECT_EQ(v->roomNode()->getPositionX(), 2400);
    EXPECT_EQ(v->roomNode()->getPositionY(), room.y);
}

TEST_F(VillaScreensTest, PetTapSpeaksOneLineUntilTheBubbleEnds) {
    auto* v = openVilla(0, 2, 0);
    ASSERT_TRUE(v);
    ASSERT_TRUE(testsupport::tapNode(v->pet()));
    EXPECT_TRUE(v->bubbleBusy());
    const std::string first = v->bubbleText()->getString();
    EXPECT_FALSE(first.empty());
    v->bubbleText()->setString("");
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode(v->pet()));
    EXPECT_EQ(v->bubbleText()->getString(), "");  // no new line while one shows
    advance(3.0);
    EXPECT_FALSE(v->bubbleBusy());
    ASSERT_TRUE(testsupport::tapNode(v->pet()));
    EXPECT_FALSE(v->bubbleText()->getString().empty());
}

TEST_F(VillaScreensTest, OverviewShowsRoomsAndEntersAnUnlockedOne) {
    auto* v = openVilla(2, 9, 0);
    ASSERT_TRUE(v);
    storeBool("complete_pet_0", true);
    storeBool("complete_pet_1", true);
    storeBool("unlock_pet_1", true);
    engine::Notifications::instance().post("show_villa_view");
    auto* panel = dynamic_cast<VillaOverviewPanel*>(home_->getChildByName("GameVillaView"));
    ASSERT_TRUE(panel);
    advance(2.5);
    EXPECT_NEAR(panel->list()->getScrolledPercentHorizontal(), 50, 0.5);
    EXPECT_TRUE(panel->card(0).complete->isVisible());
    EXPECT_TRUE(panel->card(1).complete->isVisible());
    EXPECT_TRUE(panel->card(2).progress->isVisible());
    EXPECT_EQ(panel->card(2).progressText->getString(), "9/27");
    EXPECT_TRUE(panel->card(3).lock->isVisible());

    ASSERT_TRUE(testsupport::tapNode(panel->card(3).button));
    EXPECT_TRUE(engine::timelineOf(panel->lockedHint())->isPlaying());
    EXPECT_EQ(getStoredInt("villa2InIndex", -1), -1);
    ASSERT_TRUE(testsupport::tapNode(panel->card(1).button));
    // The new home scene is built at once and its build takes the stored room.
    EXPECT_EQ(currentVillaRoom(), 1);
    EXPECT_EQ(getStoredInt("villa2InIndex", 0), -1);
    advance(1.0);
    EXPECT_NE(engine::Director::instance().getRunningScene(), home_.get());
}

TEST_F(VillaScreensTest, IntroGuideBuysOnlyWithEnoughStars) {
    auto* v = openVilla(0, 0, 2);
    ASSERT_TRUE(v);
    auto guide = VillaIntroGuide::create();
    ASSERT_TRUE(guide);
    home_->addChild(guide, 20);
    guide->showVillaIntroGuide(1);
    EXPECT_TRUE(villaIntroShown());
    EXPECT_EQ(guide->text()->getString(), localizedString(237));
    auto* buy = findTag(guide.get(), 17);
    ASSERT_TRUE(buy);
    testsupport::tapNode(buy);
    EXPECT_EQ(villaPlacedCount(0), 0);
    EXPECT_EQ(villaStarCount(), 2);
    EXPECT_FALSE(guide->isClosing());

    testsupport::tapNode(findTag(guide.get(), 16));
    EXPECT_TRUE(v->descriptionShown());
    EXPECT_EQ(guide->text()->getString(), localizedString(238));
    advance(1.0);

    setVillaStarCount(3);
    testsupport::tapNode(buy);
    EXPECT_TRUE(guide->isClosing());
    EXPECT_EQ(villaPlacedCount(0), 1);
    EXPECT_EQ(villaStarCount(), 2);  // the room's own cost is spent
    testsupport::NotificationRecorder posts;
    advance(4.2);
    EXPECT_TRUE(posts.saw("check_show_layer"));
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
}  // namespace game
