// Villa rules: the switch at home build, buying pieces, completion, texts, bounds and overview cards.
#include <gtest/gtest.h>

#include "game/app/settings_access.h"
#include "game/home/villa/villa_state.h"
#include "support/game_test.h"

namespace game {
namespace {

// These tests build no scene: they write the stored progress, star count and placed counts, call
// one villa rule, and read the same store back. A test that needs more than one round therefore
// has to reset whatever the round before left behind.
class VillaStateTest : public testsupport::GameTest {
protected:
    // The stored switch is overwritten by every build; the scene tests open it through this.
    static void openVillaFor(int room) {
        // Sets only the highest room and the unlock flags from room 0 up to it. Stars, placed
        // counts and completion flags stay with the caller.
        storeInt("maxPetIndex", room);
        for (int r = 0; r <= room; ++r) storeBool("unlock_pet_" + std::to_string(r), true);
    }
};

TEST_F(VillaStateTest, HomeBuildKeepsTheVillaClosed) {
    // Whatever value is stored beforehand, the build leaves 3 behind and the villa closed.
    for (int stored : {1, 2, 3}) {
        SCOPED_TRACE(stored);
        storeInt("test_villa", stored);
        // Set again on each pass because the build uses the entry room up.
        setVillaEntryRoom(2);
        setVillaStarCount(10);
        initVillaProgressData();
        EXPECT_FALSE(villaShown());
        EXPECT_FALSE(shouldShowVillaGuide());
        EXPECT_EQ(getStoredInt("test_villa"), 3);
        EXPECT_EQ(currentVillaRoom(), 2);
        // The fallback of 0 differs from the expected -1, so this passes only if the build really
        // stored -1.
        EXPECT_EQ(getStoredInt("villa2InIndex", 0), -1);
        EXPECT_TRUE(villaRoomUnlocked(0));
        EXPECT_FALSE(villaRedDot());
    }
}

// The third build depends on the second having used up entry room 99. Only then does the highest
// room decide again, and -7 is raised to 0.
TEST_F(VillaStateTest, EntryRoomOrHighestRoom) {
    storeInt("maxPetIndex", 3);
    initVillaProgressData();
    EXPECT_EQ(currentVillaRoom(), 3);
    setVillaEntryRoom(99);  // a bad stored room enters the nearest one
    initVillaProgressData();
    EXPECT_EQ(currentVillaRoom(), 4);
    storeInt("maxPetIndex", -7);
    initVillaProgressData();
    EXPECT_EQ(currentVillaRoom(), 0);
}

// A need of 0 leaves the room's own cost as the limit; a larger need raises the limit but not the
// price. Refused purchases must leave both stars and placed count as they were.
struct BuyCase {
    int room, stars, placed, need;
    VillaBuy outcome;
    int starsAfter, placedAfter;
    const char* why;
};
constexpr BuyCase kBuys[] = {
    {2, 2, 0, 0, VillaBuy::NotEnoughStars, 2, 0, "room 2 costs 3"},
    {2, 3, 0, 0, VillaBuy::Bought, 0, 1, "exact cost"},
    {0, 1, 5, 0, VillaBuy::Bought, 0, 6, "room 0 costs 1"},
    {1, 5, 3, 0, VillaBuy::Bought, 3, 4, "room 1 costs 2"},
    {4, 9, 26, 0, VillaBuy::RoomFull, 9, 26, "full room takes nothing"},
    {0, 2, 0, 3, VillaBuy::NotEnoughStars, 2, 0, "guide needs 3 in room 0"},
    {0, 3, 0, 3, VillaBuy::Bought, 2, 1, "guide still pays the room's cost"},
};
TEST_F(VillaStateTest, BuyingAPiece) {
    for (const auto& c : kBuys) {
        SCOPED_TRACE(c.why);
        // The cases share one store, so each writes every value the purchase reads. No row places
        // a room's last piece, so no completion carries over into the next row.
        openVillaFor(c.room);
        setVillaStarCount(c.stars);
        storeVillaPlacedCount(c.room, c.placed);
        auto r = buyVillaPiece(c.room, c.need);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(villaStarCount(), c.starsAfter);
        EXPECT_EQ(villaPlacedCount(c.room), c.placedAfter);
    }
}

TEST_F(VillaStateTest, LastPieceCompletesTheHighestRoom) {
    openVillaFor(0);
    // Room 0 takes 24 pieces, so this purchase is the last one, and its single star is exactly the
    // price.
    storeVillaPlacedCount(0, 23);
    setVillaStarCount(1);
    auto r = buyVillaPiece(0);
    EXPECT_TRUE(r.completed);
    EXPECT_TRUE(r.showOverview);
    EXPECT_TRUE(villaRoomComplete(0));
    EXPECT_EQ(villaMaxRoom(), 1);
    EXPECT_TRUE(villaRoomUnlocked(1));
    EXPECT_TRUE(villaRedDot());

    // The last room keeps the highest at 4, sets no red dot, and the villa ends off next build.
    openVillaFor(4);
    // The first purchase switched the red dot on, so it has to be cleared or the check below would
    // see the old value.
    setVillaRedDot(false);
    storeVillaPlacedCount(4, 25);
    setVillaStarCount(3);
    r = buyVillaPiece(4);
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.showOverview);
    EXPECT_TRUE(villaRoomComplete(4));
    EXPECT_EQ(villaMaxRoom(), 4);
    EXPECT_FALSE(villaRedDot());
    initVillaProgressData();
    EXPECT_FALSE(villaShown());
}

// Completion belongs to the highest room only. Room 1 gets its last piece here while room 2 is the
// highest, so the purchase counts but no flag or unlock follows.
TEST_F(VillaStateTest, FinishingALowerRoomCompletesNothing) {
    openVillaFor(2);
    storeVillaPlacedCount(1, 28);
    setVillaStarCount(2);
    auto r = buyVillaPiece(1);
    EXPECT_EQ(r.outcome, VillaBuy::Bought);
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(villaRoomComplete(1));
    EXPECT_EQ(villaMaxRoom(), 2);
}

TEST_F(VillaStateTest, Texts) {
    EXPECT_EQ(villaDescriptionTextId(0, 0), 151);
    // The ids do not simply count up with the piece: 151 + 24 would be 175, but the text is 171.
    EXPECT_EQ(villaDescriptionTextId(0, 24), 171);
    EXPECT_EQ(villaDescriptionTextId(1, 28), 188);
    // Room 4 lists 25 entries for 26 pieces: the last read gives nothing, not a read past the table.
    expectLog("no description");
    EXPECT_EQ(villaDescriptionTextId(4, 25), -1);
    EXPECT_EQ(villaSpeechTextId(0), 213);
    // Speech ids do run in step with the line: 213 + 21 = 234.
    EXPECT_EQ(villaSpeechTextId(21), 234);
    // The samples sit on both sides of a change, such as 6 and 7, or 11, 12 and 13.
    struct { int line; bool lines; } kSpeech[] = {{0, true}, {6, true}, {7, false}, {11, true}, {12, false},
                                                   {13, true}, {15, false}, {19, true}, {21, false}};
    for (auto c : kSpeech) EXPECT_EQ(villaSpeechInLines(c.line), c.lines) << c.line;
}

TEST_F(VillaStateTest, PetAndRoomBounds) {
    // Each axis is clamped on its own against limits that belong to the room: in room 1, x 2100
    // comes back to 1940 while y 800 stays.
    struct { int room; engine::Vec2 in, out; } kPet[] = {
        {1, {2100, 800}, {1940, 800}}, {1, {-500, 100}, {-450, 150}}, {4, {1800, 1500}, {1700, 1420}},
        {0, {-300, 50}, {-290, 100}}, {2, {500, 500}, {500, 500}}};
    for (auto c : kPet) EXPECT_EQ(clampVillaPet(c.room, c.in), c.out) << c.room;
    EXPECT_EQ(clampVillaRoomPan(0, {0, 0}, 1, 1280), (engine::Vec2{1280, 720}));
    EXPECT_EQ(clampVillaRoomPan(1, {5000, 5000}, 1, 1280), (engine::Vec2{2400, 1300}));
    // At scale 1 the lower corner of room 0 is (1280, 720). At 1.2 it is (1680, 980), so the point
    // (1500, 900) is pushed up to it.
    const auto zoomed = clampVillaRoomPan(0, {1500, 900}, 1.2f, 1280);  // the range grows with the scale
    EXPECT_NEAR(zoomed.x, 1680, 0.01);
    EXPECT_NEAR(zoomed.y, 980, 0.01);
    // The hit box reaches 65 to the side with the edge included, so 165 hits and 166 misses.
    EXPECT_TRUE(villaPetHit({100, 100}, {165, 200}));
    EXPECT_FALSE(villaPetHit({100, 100}, {166, 100}));
}

TEST_F(VillaStateTest, OverviewCards) {
    openVillaFor(2);
    storeBool("complete_pet_0", true);
    storeBool("complete_pet_1", true);
    storeVillaPlacedCount(2, 9);
    // Completed cards show neither progress nor lock, and their picture keeps its full tint.
    for (int i : {0, 1}) {
        auto v = villaCardView(i, 2, false);
        EXPECT_TRUE(v.completeShown);
        EXPECT_FALSE(v.progressShown);
        EXPECT_FALSE(v.lockShown);
        EXPECT_EQ(v.pictureTint, 255);
    }
    auto v = villaCardView(2, 2, false);
    EXPECT_TRUE(v.progressShown);
    EXPECT_EQ(v.progressText, "9/27");
    EXPECT_FLOAT_EQ(v.percent, 900.0f / 27.0f);
    // While the unlock runs, the highest room's own card still looks locked, although the same
    // card shows 9/27 otherwise.
    EXPECT_TRUE(villaCardView(2, 2, true).lockShown);
    EXPECT_EQ(villaCardView(2, 2, true).pictureTint, 180);
    v = villaCardView(3, 2, false);
    EXPECT_TRUE(v.lockShown);
    EXPECT_EQ(v.pictureTint, 180);
    EXPECT_FALSE(v.progressShown);

    // Rooms 0 and 1 leave the list at its start, room 2 centres it and room 4 reaches the end.
    // During an unlock the scroll takes no time.
    struct { int m; bool unlocking; float percent, seconds; } kScroll[] = {
        {0, false, 0, 1}, {1, false, 0, 1}, {2, false, 50, 2}, {4, false, 100, 2}, {3, true, 100, 0}};
    for (auto c : kScroll) {
        auto s = villaOverviewScroll(c.m, c.unlocking);
        EXPECT_EQ(s.percent, c.percent) << c.m;
        EXPECT_EQ(s.seconds, c.seconds) << c.m;
    }
    EXPECT_EQ(villaRedDotPosition(4), (engine::Vec2{199.15f, 2257}));
}

}  // namespace
}  // namespace game
