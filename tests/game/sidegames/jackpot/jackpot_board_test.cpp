// The jackpot drop board in its own scene: skeletons, texts, the prize's show, the boost and its touch cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/app/screen_metrics.h"
#include "game/progress/items/coins.h"
#include "game/sidegames/jackpot/jackpot_board.h"
#include "game/sidegames/jackpot/jackpot_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Opens the jackpot drop board as the running scene and follows what the player sees, hears and is
// paid over simulated time. The fixture stores the free drops and the guest number before a board
// is opened, because the board takes its texts and pictures from them. A prize is paid at once,
// and its particles, confetti and label follow in timed steps until the board can take another
// drop. The last test covers touches, which the board keeps from anything behind it.
constexpr const char* kDropPath = "Root/Node_Stage/Node_Board/Button_Drop";

class JackpotBoardTest : public testsupport::GameTest {
protected:
    // The base setup runs first and the stored values go on top of it. The video flag is static
    // and outlives a test, so it is cleared both here and in TearDown.
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("dropFreeCount", 2);
        store().setInt("guestIndex", 3);
        RewardedVideoState::videoReady = false;
    }
    void TearDown() override {
        RewardedVideoState::videoReady = false;
        GameTest::TearDown();
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    // Each call builds a new board in a new scene, so pointers from an earlier call must not be
    // used after it.
    JackpotDropScene* open() {
        engine::Director::instance().replaceSceneNow(createJackpotDropScene());
        advance(0.05);
        return board();
    }
    // Looks only at the direct children of the running scene and gives null if none of them is a
    // board.
    JackpotDropScene* board() const {
        for (auto& c : engine::Director::instance().getRunningScene()->getChildren())
            if (auto* b = dynamic_cast<JackpotDropScene*>(c.get())) return b;
        return nullptr;
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* t = testsupport::nodeAs<engine::ui::Text>(path, root);
        // A missing text comes back as a message with its path, so a failed comparison names the
        // node instead of crashing on null.
        return t ? t->getString() : "<no text at " + path + ">";
    }
    static int countNamed(engine::Node* parent, const std::string& name) {
        int n = 0;
        for (auto& c : parent->getChildren()) n += c->getName() == name;
        return n;
    }
    // The files come in child order, which callers depend on when they compare whole lists.
    static std::vector<std::string> particleFiles(engine::Node* parent) {
        std::vector<std::string> out;
        for (auto& c : parent->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) out.push_back(p->getFile());
        return out;
    }
};

TEST_F(JackpotBoardTest, TheBoardAndBoxSkeletonsPlayTheirMomentsAndTheVideoOneFollowsReadiness) {
    JackpotDropScene* b = open();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->boardSkeleton(), nullptr);
    EXPECT_EQ(b->boardSkeleton()->getSkeletonFile(), "wit_plwomen/wit_dom/jackpot.skel");
    EXPECT_EQ(b->boardSkeleton()->getCurrentAnimation(), "animation");
    EXPECT_FALSE(b->boardSkeleton()->isLooping());
    EXPECT_FLOAT_EQ(b->boardSkeleton()->getSkeletonScale(), 0.95f);
    EXPECT_EQ(b->boardSkeleton()->getPosition(), engine::Vec2(0, -315));

    engine::SkeletonNode* box = b->boxSkeleton();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getSkeletonFile(), "wit_plwomen/wit_corner/jackpot_box.skel");
    // With the 0.05 s from opening this makes 1.85 s, just short of the 2 s delay; the 0.3 s below
    // takes it past.
    advance(1.8);
    EXPECT_FALSE(box->getParent()->isVisible()) << "the box prize shows after 2 s";
    EXPECT_EQ(box->getCurrentAnimation(), "");
    advance(0.3);
    EXPECT_TRUE(box->getParent()->isVisible());
    EXPECT_EQ(box->getCurrentAnimation(), "box_show_up");
    EXPECT_FALSE(box->isLooping());

    ASSERT_NE(b->videoSkeleton(), nullptr);
    EXPECT_EQ(b->videoSkeleton()->getCurrentAnimation(), "animation");
    // The animation is already chosen but runs at speed 0, so it stands on one frame.
    EXPECT_EQ(b->videoSkeleton()->getTimeScale(), 0) << "no video ready: still";
    RewardedVideoState::videoReady = true;
    // The flag was changed first and the board is then opened again, so this checks what a new
    // board reads, not a change on an open one. The old pointer is replaced along with its scene.
    b = open();
    EXPECT_TRUE(b->videoSkeleton()->isLooping());
    EXPECT_EQ(b->videoSkeleton()->getTimeScale(), 1);
    EXPECT_TRUE(testsupport::nodeAs<engine::ui::Button>("Root/Node_Video/Button_Video", b)->isEnabled());
}

TEST_F(JackpotBoardTest, TextsShowTheTableAndTheStoredCounts) {
    JackpotDropScene* b = open();
    ASSERT_NE(b, nullptr);
    struct Row {
        const char* path;
        std::string shown;
    };
    // "Guest 3" and the free count "2" are the values stored by SetUp.
    const Row rows[] = {
        {"Root/Node_Progress/Text_Guest", "Guest 3"},
        {"Root/Node_Stage/Node_Board/Node_MovingBox/Text_Label", "Jackpot"},
        {"Root/Node_DropCost/Text_Label", "Jackpot"},
        {"Root/Node_Stage/Node_Board/Button_Drop/Text", "Drop"},
        {"Root/Node_DropCost/Node_PaidDrop/Text", "Drop for"},
        {"Root/Node_DropCost/Node_PaidDrop/mub", "3500"},
        {"Root/Node_DropCost/Node_FreeDrop/Text", "Free"},
        {"Root/Node_DropCost/Node_FreeDrop/mub", "2"},
        {"Root/Node_Result/Node_ResultInner/Text_Win", "You won!"},
        {"Root/Text_Title", "Jackpot Drop"},
        {"Root/Node_Info/Text_328", "How to Play"},
        {"Root/Node_Info/Text_331", "Boost"},
    };
    for (const Row& r : rows) EXPECT_EQ(text(b, r.path), r.shown) << r.path;
    for (const char* twoLines : {"Root/Node_Info/Text_326", "Root/Node_Info/Text_329", "Root/Node_Video/Button_Video/Text"}) {
        const std::string s = text(b, twoLines);
        // Exactly one line break means two lines; the wording itself is left open.
        EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 1) << twoLines << ": " << s;
    }
    // The guest's face takes the drawn number + 1 in place of the layout's picture.
    auto* face = testsupport::nodeAs<engine::Sprite>("Root/Image_GuestFace", b);
    ASSERT_NE(face, nullptr);
    // The stored guest number is 3, so the picture is number 4.
    EXPECT_EQ(face->getSpriteFrameName(), "ice_patte_plus4.png");
    EXPECT_NE(face->getContentSize().width, 0) << "the frame is in the loaded sheet";
    EXPECT_FALSE(testsupport::nodeAt("Root/Image_Guest", b)->isVisible());
}

TEST_F(JackpotBoardTest, APrizeShowsSideParticlesThenConfettiFromBothHalvesAndSettlesTheBoard) {
    JackpotDropScene* b = open();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(testsupport::tapNode(kDropPath, b));
    advance(0.5);
    ASSERT_TRUE(b->isBusy());
    // Read after the drop has started, so the difference below is the prize alone.
    const int coins = getCoins();
    // Sounds from opening and dropping are cleared, which leaves only those of the prize show for
    // the list below.
    engine::Audio::instance().clearCalls();
    // The slot is awarded directly instead of waiting for the ball to land, so the amount does not
    // depend on where it falls.
    b->awardJackpotSlot(2);
    EXPECT_EQ(getCoins(), coins + 2800);
    const auto burst = particleFiles(b->board());
    // This burst belongs to the inner board node, while the particles checked next are children of
    // the scene node, so the two lists do not mix.
    EXPECT_EQ(std::count(burst.begin(), burst.end(), "geography/glassIsLan_nei_everyone.plist"), 1);

    advance(0.45);
    EXPECT_TRUE(particleFiles(b).empty());
    // The side particles are missing at 0.45 s and present at 0.55 s after the award, which places
    // their start between the two. The confetti has not begun by then.
    advance(0.1);
    EXPECT_EQ(particleFiles(b), (std::vector<std::string>{"geography/glassIsLan_tra_yip.plist", "geography/glassIsLan_tra_yip.plist",
                                                           "geography/glassIsLan_cla_bestseller.plist",
                                                           "geography/glassIsLan_cla_bestseller.plist"}));
    EXPECT_EQ(countNamed(b, "ConfettiPiece"), 0);
    advance(0.5);
    engine::Node* mirror = b->mirroredHalf();
    // Moved to the right screen edge and flipped, this node shows local x at screenSize - x.
    // Pieces placed by the same left-hand rule therefore come in from the right.
    EXPECT_EQ(mirror->getPosition(), engine::Vec2(static_cast<float>(screenSize), 0));
    EXPECT_EQ(mirror->getScaleX(), -1);
    EXPECT_EQ(countNamed(b, "ConfettiPiece"), 70);
    EXPECT_EQ(countNamed(mirror, "ConfettiPiece"), 70);
    std::vector<std::string> show = testsupport::playedEffects();
    std::erase(show, "flexibility/glassIsLan_hoo_laugh.ogg");  // the ball still touching a peg
    EXPECT_EQ(show, (std::vector<std::string>{"flexibility/glassIsLan_hai_wrapper.ogg", "flexibility/bubble_pop_cheer.ogg"}));
    EXPECT_TRUE(testsupport::nodeAt("Root/Node_Result", b)->isVisible());
    engine::Node* win = testsupport::nodeAt("Root/Node_Result/Node_ResultInner/Text_Win", b);
    EXPECT_FALSE(win->isVisible());

    // 1.05 s have passed since the award, too early for the label; this step makes it 1.75 s.
    advance(0.7);
    EXPECT_TRUE(win->isVisible()) << "the win label drops in after 1.42 s";
    EXPECT_FALSE(b->isBusy()) << "the ball is back for the next drop";
    EXPECT_TRUE(testsupport::nodeAt("Root/Node_Result/Node_ResultInner/success_3", b)->isVisible());
    advance(9);
    // Confetti hangs under both parents, so both must be counted to show that no piece is left
    // behind.
    EXPECT_EQ(countNamed(b, "ConfettiPiece") + countNamed(mirror, "ConfettiPiece"), 0) << "every piece removes itself";
    EXPECT_FALSE(testsupport::nodeAt("Root/Node_Result", b)->isVisible());
}

TEST_F(JackpotBoardTest, TheFourthBoostPressShowsItsFreeDropPaidOnce) {
    // Three presses are already stored, so the tap below is the fourth.
    store().setInt("goodPercentIndex", 3);
    JackpotDropScene* b = open();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Root/Node_Progress/Button_Boost", b));
    // Two free drops from SetUp plus the one just won. It is stored by the press itself, before
    // its show has played.
    EXPECT_EQ(jackpotFreeDrops(), 3);
    EXPECT_EQ(b->resultKind(), kJackpotBoostKind);
    advance(1.7);
    EXPECT_TRUE(testsupport::nodeAt("Root/Node_Result/Node_ResultInner/success_4", b)->isVisible());
    advance(3);
    // The show has run on by now and must not have added the drop a second time.
    EXPECT_EQ(jackpotFreeDrops(), 3);
    EXPECT_EQ(text(b, "Root/Node_DropCost/Node_FreeDrop/mub"), "3");
}

TEST_F(JackpotBoardTest, NothingUnderTheBoardHearsATouchButItsButtonsStillDo) {
    JackpotDropScene* b = open();
    ASSERT_NE(b, nullptr);
    int heardBehind = 0;
    auto behind = engine::TouchListener::create();
    behind->onTouchBegan = [&heardBehind](engine::Touch*) {
        ++heardBehind;
        // Returning true would claim the touch, as a real control behind the board would.
        return true;
    };
    engine::TouchDispatcher::instance().addListener(behind, 1);
    testsupport::tapAt({30, 400});
    EXPECT_EQ(heardBehind, 0);
    ASSERT_TRUE(testsupport::tapNode(kDropPath, b));
    // One of the two stored free drops is used, which proves that the tap reached the button
    // through the cover.
    EXPECT_EQ(jackpotFreeDrops(), 1) << "the drop button still takes its tap";
    // Without the board's own cover the same touch goes through.
    engine::TouchDispatcher::instance().removeListenersFor(b);
    // The same point as before now reaches the listener, so the earlier zero was due to the cover
    // and not to a touch that missed.
    testsupport::tapAt({30, 400});
    EXPECT_EQ(heardBehind, 1);
    // The callback refers to a local counter, so the listener has to be gone before this test
    // returns.
    engine::TouchDispatcher::instance().removeListener(behind.get());
}

}  // namespace
}  // namespace game
