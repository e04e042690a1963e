// Farm map record: loading, build progress through a chapter, factory set-up, rewards and table edges.
#include "game/farm/farm_map_state.h"

#include "../progress/progress_test_util.h"
#include "game/farm/farm_state.h"

namespace {

// Exercises the farm map's record and build rules without a scene. The record is a text of 18
// numbers joined by '*': a counter, the current chapter, the guide step, then five part counts,
// five completion flags and five area counts. Tests store such a text, load it and finish parts
// one by one; each finish returns an outcome telling of a reward, a factory, a full area or a full
// chapter. Paying for a part and counting it are separate calls, so most cases build without
// spending stars.
class FarmMapStateTest : public progress_test::StateTest {
protected:
    void storeText(const std::string& text) {
        store().setString("farm_layer_config", text);
        game::loadFarmMapConfig();
    }
    std::string stored() { return store().getString("farm_layer_config"); }
    // Builds parts of the shown chapter until it holds `parts`; returns the last outcome.
    game::FarmBuildOutcome buildTo(int parts) {
        // Only the last part's outcome comes back, so a test must stop exactly at the part it asks
        // about. With nothing left to build, the result is an untouched default outcome.
        game::FarmBuildOutcome last;
        while (game::farmPartsBuilt(game::farmShownChapter()) < parts) last = game::finishFarmPartBuild();
        return last;
    }
};

TEST_F(FarmMapStateTest, LoadsShortDamagedAndSinglePieceText) {
    // Setting one field writes the whole record, here all 18 zeros.
    game::setFarmGuideStep(0);
    EXPECT_EQ(stored(), "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");

    // Fields that are missing or are no number read as 0, and a chapter outside 0 to 4 goes to the
    // nearer end.
    const struct {
        std::string text;
        int counter, chapter, guide;
    } cases[] = {
        {"", 0, 0, 0},
        {"7", 7, 0, 0},  // one piece still fills slot 0
        {"1*2*x", 1, 2, 0},
        {"0*5*3", 0, 4, 3},   // a chapter past the last reads as the last
        {"0*-4*3", 0, 0, 3},  // and one below the first as the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeText(c.text);
        EXPECT_EQ(game::farmMapConfigValue(0), c.counter);
        EXPECT_EQ(game::getFarmChapterIndex(), c.chapter);
        EXPECT_EQ(game::getFarmGuideStep(), c.guide);
        EXPECT_EQ(game::farmMapConfigValue(17), 0);
    }
    // A damaged record is read within range and logged, and the read writes nothing back.
    expectLog("stored record farm_layer_config: 1 field(s) out of range (1)");
    EXPECT_EQ(stored(), "0*-4*3");
    game::prepareFarmMap();
    EXPECT_EQ(game::getFarmChapterIndex(), 0);
    // Part counts are treated differently from the chapter: 9 is pulled back to 4, but 99 and -1
    // parts both read as 0.
    storeText("0*9*1*99*-1*0*0*0*7");
    EXPECT_EQ(game::farmPartsBuilt(0), 0) << "more parts than a chapter has";
    EXPECT_EQ(game::farmPartsBuilt(1), 0);
    EXPECT_TRUE(game::isFarmChapterComplete(0)) << "a flag above 1 reads as set";
    game::prepareFarmMap();
    EXPECT_EQ(game::getFarmChapterIndex(), 4);
    EXPECT_EQ(game::farmShownChapter(), 4);
}

TEST_F(FarmMapStateTest, ChapterZeroOpensFactoriesAreaAndChapter) {
    game::initFarmData();
    game::prepareFarmMap();
    EXPECT_EQ(game::getNextFarmBuildCost(), 1);
    EXPECT_EQ(game::getFarmChapterTotalCost(), 84);

    auto out = buildTo(2);
    ASSERT_NE(out.reward, nullptr);
    EXPECT_EQ(out.reward->items, (std::vector<std::pair<int, int>>{{11, 1000}, {13, 20}}));
    EXPECT_EQ(buildTo(3).reward, nullptr);

    EXPECT_FALSE(game::isFirstFarmFactoryLinked());
    out = buildTo(9);
    EXPECT_EQ(out.factoryOpened, 0);
    EXPECT_TRUE(game::isFirstFarmFactoryLinked());

    out = buildTo(12);
    EXPECT_TRUE(out.areaComplete);
    EXPECT_EQ(out.reward, nullptr);  // the area's reward shows through its own popup
    EXPECT_EQ(buildTo(20).factoryOpened, 1);
    EXPECT_TRUE(game::farmFactoryLinked(1));
    // The area count runs on through the chapter and does not start again after part 12.
    EXPECT_EQ(game::farmAreaProgress(0), 20);

    out = buildTo(24);
    EXPECT_TRUE(out.chapterComplete);
    EXPECT_TRUE(game::isFarmChapterComplete(0));
    EXPECT_EQ(game::getFarmChapterIndex(), 1);
    // The current chapter is now 1 but the shown one is still 0, and it is full, so even 100 stars
    // start nothing.
    EXPECT_FALSE(game::startFarmPartBuild(100).ok);  // the completed chapter offers no build
    EXPECT_EQ(stored(), "0*1*12*24*0*0*0*0*1*0*0*0*0*24*0*0*0*0");  // the guide long seen
}

TEST_F(FarmMapStateTest, LaterChaptersOpenTheirFactoriesAndTheLastStays) {
    const struct {
        int chapter;
        std::vector<std::pair<int, int>> opens;  // part count, factory
    } cases[] = {
        {1, {{7, 2}, {20, 3}}},
        {2, {{6, 4}, {17, 5}}},
        {3, {{13, 6}}},
        {4, {{11, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        freshState();
        game::initFarmData();
        // Two fields are enough; the part counts and flags left out read as 0.
        storeText("0*" + std::to_string(c.chapter));
        game::prepareFarmMap();
        std::vector<std::pair<int, int>> opened;
        // One part is finished per pass from an empty chapter, so p is also the number of parts
        // standing.
        for (int p = 1; p <= game::farmChapterPartCount(c.chapter); ++p) {
            const auto out = game::finishFarmPartBuild();
            if (out.factoryOpened >= 0) opened.push_back({p, out.factoryOpened});
        }
        EXPECT_EQ(opened, c.opens);
        EXPECT_TRUE(game::isFarmChapterComplete(c.chapter));
        // Finishing a chapter moves on to the next, but 4 is the last and stays current.
        EXPECT_EQ(game::getFarmChapterIndex(), c.chapter == 4 ? 4 : c.chapter + 1);
    }
    // Field 12 is the last of the five completion flags, the one for chapter 4.
    EXPECT_EQ(game::farmMapConfigValue(12), 1);
    EXPECT_EQ(game::getNextFarmBuildCost(), 0);  // the filler past part 28
}

TEST_F(FarmMapStateTest, StarsPayTheNextPart) {
    game::prepareFarmMap();
    buildTo(3);
    const auto poor = game::startFarmPartBuild(2);  // part 4 costs 3
    EXPECT_FALSE(poor.ok);
    // A refused build takes no stars.
    EXPECT_EQ(poor.starsLeft, 2);
    const auto paid = game::startFarmPartBuild(10);
    EXPECT_TRUE(paid.ok);
    EXPECT_EQ(paid.cost, 3);
    EXPECT_EQ(paid.starsLeft, 7);
    EXPECT_EQ(game::farmPartsBuilt(0), 3);  // counted only when the sequence ends
}

TEST_F(FarmMapStateTest, AreaProgressNeverGoesBelowZero) {
    game::addFarmAreaProgress(3);
    // A negative change does not subtract: 3 and then -1 gives 0, not 2.
    game::addFarmAreaProgress(-1);
    EXPECT_EQ(game::farmAreaProgress(0), 0);
    game::addFarmAreaProgress(2);
    EXPECT_EQ(game::farmAreaProgress(0), 2);
}

TEST_F(FarmMapStateTest, TableLookups) {
    EXPECT_EQ(game::farmPartName(1, 25), "long_table_side");
    EXPECT_EQ(game::farmPartName(0, 24), "");
    EXPECT_EQ(game::farmPartTool(4, 27), 3);
    EXPECT_EQ(game::farmToolPicture(7), "single/pound/sell_fat.png");
    EXPECT_EQ(game::farmToolPicture(2), "");
    // Indexes count from 0 and picture names from 1, so part 24 of chapter 0 is "build_1_25".
    EXPECT_EQ(game::farmPartPicture(0, 24), "single/adapter/build_1_25.png");
    EXPECT_EQ(game::farmPartPicture(4, 31), "single/factoring/build_5_32.png");
    // A chapter past the last falls back to the first part's picture.
    EXPECT_EQ(game::farmPartPicture(5, 0), "single/adapter/sear_gate.png");
    EXPECT_EQ(game::farmAreaFocusPart(0, 20), 10);
    EXPECT_EQ(game::farmAreaFocusPart(0, 21), 20);
    EXPECT_EQ(game::farmCropPlots(2), (std::pair<int, int>{158, 160}));
    int totals[5] = {};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(game::farmChapterRewardTable(c).size(), 8u);
        EXPECT_EQ(game::farmChapterRewardTable(c).back().parts, game::farmChapterPartCount(c));
        // Adds up all 32 columns, including those past a shorter chapter's last part, so filler
        // costs must be 0 for the totals to hold.
        for (int p = 0; p < 32; ++p) totals[c] += game::farmPartCost(c, p);
    }
    EXPECT_EQ(std::vector<int>(totals, totals + 5), (std::vector<int>{84, 143, 210, 264, 300}));

    game::prepareFarmMap();
    EXPECT_EQ(game::farmNextPartPicture(0), "single/adapter/sear_gate.png");
    buildTo(24);
    // The finished chapter had moved the record on to chapter 1; this text brings it back to
    // chapter 0 with all 24 parts standing.
    storeText("0*0*0*24");
    EXPECT_EQ(game::farmNextPartPicture(0), "single/adapter/sear_door.png");  // capped at the last part
    // The sound and the reward list below go by the chapter shown.
    game::setFarmShownChapter(2);
    EXPECT_EQ(game::farmPartBuildSoundPath(0), "wit_battery/wit_pane/corn_field/build.ogg");
    game::loadFarmChapterRewards();
    EXPECT_EQ(game::farmChapterRewards().front().parts, 2);
}

}  // namespace
