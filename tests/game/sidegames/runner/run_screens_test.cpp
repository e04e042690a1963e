// Screens over a run: the banana fly-in, the hints and their counters, the music switch, the pause
// scene, and the win, revive and quit popups on their way home.
#include <string>

#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/rewarded_video.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/sidegames/runner/banana_counter.h"
#include "game/sidegames/runner/run_banana_state.h"
#include "game/sidegames/runner/run_end_screens.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_hud.h"
#include "game/sidegames/runner/run_minigame_panel.h"
#include "game/sidegames/runner/run_tutorial.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Checks the screens that lie over a run, on their own or on a pause scene, down to what they
// store and where they lead. paused() builds a popup and pushes it over the running scene, so
// running() is the pause scene from then on and button paths start there. Bananas, the music id,
// the hint counters and the video flags are static or stored, and a test sets them before it
// creates the popup that reads them. The ways out end in a home scene entered with kind 3.
class RunScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // These keep the other home popups away, because tests that end at home look for the run
        // panel there.
        store().setInt("card_level", 40);
        setActivityEndTime(kActivityMagicPair, now() - 10);
        store().setInt("WelcomePack", 1);
        store().setInt("merge_guide", 3);
        store().setDouble("piggy_endtime", static_cast<double>(now() + 400000));
        store().setInt("piggy_buy", 1);
        store().setInt("piggy_show", 4);
        store().setDouble("sales_endtime", static_cast<double>(now() + 1000));
        store().setInt("sales_canshow", 1);
        // The event must be open, or the home scene would not show the panel after a run.
        setActivityEndTime(kActivityRunMiniGame, now() + 100000);
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // A popup over a grey snapshot of the running scene, as the run shows it.
    template <class T>
    T* paused() {
        // EXPECT is used because ASSERT does not compile in a function that returns a value; the
        // null return leaves the stop to the caller. The returned pointer is plain: the pause
        // scene keeps the popup alive, so it must not be used once that scene has gone.
        auto popup = Popup::create<T>();
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        EXPECT_TRUE(pushRunPauseScene(engine::Director::instance().getRunningScene(), popup.get()));
        advance(1);
        return popup.get();
    }
    engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
};

TEST_F(RunScreens, BananaFlyInOnlyShowsWhatIsStored) {
    auto holder = engine::Node::create();
    auto button = engine::ui::Button::create();
    // The counter finds its button and its text by name, so this small layout needs exactly these
    // names.
    button->setName("Button_Counter");
    auto text = engine::ui::Text::create();
    text->setName("Text");
    button->addChild(text.get());
    holder->addChild(button.get());
    running()->addChild(holder.get());
    // The bananas are stored before the flight starts. The flight merely hides them from the label
    // and gives them back icon by icon.
    addStoredBananas(25);
    auto counter = BananaCounter::bindToLayout(holder.get(), running());
    ASSERT_TRUE(counter);
    EXPECT_EQ(text->getString(), "25");
    counter->flyBananas({900, 300}, 25);
    EXPECT_EQ(text->getString(), "0") << "the flight's bananas are held back";
    // 25 bananas on 12 icons are 2 each, 24 in all, and the last 1 is added when the flight is
    // over.
    EXPECT_EQ(counter->iconsInFlight(), 12);
    advance(1.45);
    EXPECT_EQ(counter->shownCount(), 0) << "none arrived yet";
    // 2 s after the start all 12 icons have landed, but the remainder is still missing. It follows
    // within the next 0.2 s.
    advance(0.55);
    EXPECT_EQ(counter->iconsInFlight(), 0);
    EXPECT_EQ(counter->shownCount(), 24) << "2 per icon";
    advance(0.2);
    EXPECT_EQ(text->getString(), "25") << "and the remainder at the end";
    EXPECT_EQ(storedBananas(), 25) << "the flight credits nothing";
    // With no flight under way a change of the stored count reaches the label at once.
    addStoredBananas(-5);
    EXPECT_EQ(text->getString(), "20") << "follows the stored count";
}

TEST_F(RunScreens, HintCountersAndTheirLayer) {
    EXPECT_FALSE(RunTutorial::tapsDone());
    auto* tap = showRunTutorial(running(), RunTutorial::kTap);
    ASSERT_TRUE(tap);
    EXPECT_EQ(RunTutorial::lastKind(), RunTutorial::kTap);
    for (int k = 1; k <= 3; ++k) {
        RunTutorial::addTap(1);
        // Counting a tap and drawing it are separate steps: the marks follow the counter on a
        // refresh. The third refresh also starts the closing.
        refreshRunTutorial(running());
        EXPECT_TRUE(tap->mark(k)->getChildByName("Image_Reward")->isVisible()) << k;
    }
    EXPECT_TRUE(RunTutorial::tapsDone());
    EXPECT_TRUE(tap->isClosing());
    // After this the hint has been removed, so tap must not be used any more.
    advance(0.5);
    EXPECT_FALSE(running()->getChildByName(runTutorialName())) << "closed after its third tap";
    // The hold hint has three conditions: the swipe is done, more than a moment has passed since,
    // and the holds are not finished. The lines below turn them one after the other.
    EXPECT_FALSE(RunTutorial::holdHintDue()) << "swipe not done";
    RunTutorial::finishSwipe();
    EXPECT_FALSE(RunTutorial::holdHintDue()) << "within the second of the swipe";
    // Moves the clock past the one-second pause after the swipe.
    advanceClock(2);
    EXPECT_TRUE(RunTutorial::holdHintDue());
    RunTutorial::addHold(3);
    EXPECT_FALSE(RunTutorial::holdHintDue());
    EXPECT_TRUE(RunTutorial::holdDone());
}

TEST_F(RunScreens, MusicStartsOnceAndStopsByItsId) {
    auto& audio = engine::Audio::instance();
    // -1 means that no music has been started yet.
    EXPECT_EQ(RunSettingsPopup::musicId, -1);
    RunSettingsPopup::startBackgroundMusic();
    const int id = RunSettingsPopup::musicId;
    EXPECT_NE(id, -1);
    // A second start must not lay the same music over itself, so the id stays.
    RunSettingsPopup::startBackgroundMusic();
    EXPECT_EQ(RunSettingsPopup::musicId, id) << "already playing";
    auto* popup = paused<RunSettingsPopup>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(testsupport::tapNode("Layer/RunSettingsPopup/Panel_Main/Button_Music", running()));
    // The stored value counts the other way round: 1 is off, 0 is on.
    EXPECT_EQ(store().getInt("music", 0), 1);
    EXPECT_FALSE(audio.isPlaying(id));
    RunSettingsPopup::startBackgroundMusic();
    // The id keeps its old value after the music has stopped, so the id alone does not tell
    // whether anything plays.
    EXPECT_EQ(RunSettingsPopup::musicId, id) << "off: nothing starts";
    ASSERT_TRUE(testsupport::tapNode("Layer/RunSettingsPopup/Panel_Main/Button_Music", running()));
    EXPECT_EQ(store().getInt("music", 0), 0);
    // Switching on starts the music again under a new id, and later stops must use that one.
    EXPECT_NE(RunSettingsPopup::musicId, id);
    EXPECT_TRUE(audio.isPlaying(RunSettingsPopup::musicId));
}

TEST_F(RunScreens, PauseSceneFreezesAGreyFlippedPictureAndSettingsCloseResumes) {
    // Taken before the pause, since running() gives the pause scene afterwards.
    engine::Scene* below = running();
    auto* popup = paused<RunSettingsPopup>();
    ASSERT_TRUE(popup);
    auto* pause = dynamic_cast<RunPauseScene*>(running());
    ASSERT_TRUE(pause);
    ASSERT_TRUE(pause->picture());
    // A picture rendered into a texture is stored upside down, so it is flipped to stand upright.
    EXPECT_TRUE(pause->picture()->isFlippedY());
    // A tint below 255 darkens the picture under the popup.
    EXPECT_EQ(pause->picture()->getColor().r, 166);
    EXPECT_EQ(pause->getChildByName("Layer"), popup);
    EXPECT_EQ(pause->sceneBelow(), below);
    ASSERT_TRUE(testsupport::tapNode("Layer/RunSettingsPopup/Panel_Main/Button_Close", running()));
    advance(1);
    EXPECT_EQ(running(), below);
}

TEST_F(RunScreens, WinWithoutVideoStoresTheRunsBananasAndGoesHomeToThePanel) {
    // Set before the popup is created, because creating it already stores the win and its bananas.
    RunHud::runBananas = 7;
    RewardedVideoWatcher::videoReady = false;
    auto* win = paused<RunWinPopup>();
    ASSERT_TRUE(win);
    EXPECT_TRUE(isRunMiniGameStageFinished()) << "stored when the flag is reached";
    EXPECT_EQ(storedBananas(), 7);
    // With no video ready there is nothing to multiply, so Claim leaves the 7 as they are.
    EXPECT_EQ(win->multiplier(), 1);
    ASSERT_TRUE(testsupport::tapNode("Layer/RunWinPopup/Panel_Main/Button_Claim", running()));
    // Covers the way home and the time the home queue needs to open the panel.
    advance(3.5);
    EXPECT_EQ(storedBananas(), 7) << "paid once";
    auto* home = dynamic_cast<HomeScene*>(running());
    ASSERT_TRUE(home);
    EXPECT_EQ(HomeScene::entryKind(), 3);
    EXPECT_TRUE(findRunMiniGamePanel(home)) << "the restart slot opened the panel";
}

TEST_F(RunScreens, WinWithVideoPaysTheNeedlesMultiplierOnce) {
    RunHud::runBananas = 10;
    RewardedVideoWatcher::videoReady = true;
    auto* win = paused<RunWinPopup>();
    ASSERT_TRUE(win);
    // Lets the needle swing for a moment before the tap stops it.
    advance(0.3);
    ASSERT_TRUE(testsupport::tapNode("Layer/RunWinPopup/Panel_Main/Button_Video", running()));
    // Read after the tap: from here the stopped needle fixes the value, and the payment must match
    // it.
    const int m = win->multiplier();
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 4);
    const float stopped = win->needle()->getRotation();
    advance(0.5);
    EXPECT_FLOAT_EQ(win->needle()->getRotation(), stopped) << "the needle stops where it is";
    // The plain 10 are stored already, while the extra waits until the video has been watched.
    EXPECT_EQ(storedBananas(), 10);
    // Stands for the end of the video. The popup then tops up to the full product: with a
    // multiplier of 3, 20 more make 30.
    RewardedVideoWatcher::videoWatched = true;
    advance(1.2);
    EXPECT_EQ(storedBananas(), 10 * m);
    // The way home must not pay the extra again.
    advance(3);
    EXPECT_EQ(storedBananas(), 10 * m);
    EXPECT_TRUE(dynamic_cast<HomeScene*>(running()));
}

// The game's theme (3) shares the quit layout of the magic pair: its buttons are found by their tags.
TEST_F(RunScreens, ReviveOfferPricesAndQuit) {
    // One coin below the 3000 a revive costs, and the next line is one banana below the 600, so
    // both offers are just out of reach.
    store().setInt("gold_count", 2999);
    addStoredBananas(599);
    auto revive = Popup::create<RunRevivePopup>();
    ASSERT_TRUE(revive);
    // The name is the first part of the button paths below, so the popup has to be added under it.
    running()->addChild(revive.get(), 0, kRunReviveName);
    advance(1);
    EXPECT_FALSE(revive->bananaButton()->isEnabled()) << "below 600 stored bananas";
    // The two balances end at the top of the screen, the quit button at its foot, all inside it.
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    for (const char* name : {"Node_Bananas", "Node_Coins", "Button_QuitLevel"}) {
        SCOPED_TRACE(name);
        engine::Node* n = revive->root()->getChildByName(name);
        ASSERT_TRUE(n);
        // A position is relative to its parent, so the parent converts it to screen coordinates.
        const engine::Vec2 at = n->getParent()->convertToWorldSpace(n->getPosition());
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, screen.height - 40);
        // The two balances share one height near the top, and the quit button sits near the
        // bottom.
        EXPECT_FLOAT_EQ(at.y, std::string(name) == "Button_QuitLevel" ? 89.0f : 663.0f);
    }
    ASSERT_TRUE(testsupport::tapNode("LayerRunRevive/RunRevivePopup/Panel_Main/Button_ReviveCoins", running()));
    advance(0.5);
    EXPECT_TRUE(running()->getChildByName(kRunShopOnRunName)) << "too few coins: the shop";
    EXPECT_EQ(getCoins(), 2999);
    // Taken away so that it does not lie over the quit button tapped next.
    running()->getChildByName(kRunShopOnRunName)->removeFromParent();
    ASSERT_TRUE(testsupport::tapNode("LayerRunRevive/RunRevivePopup/Button_QuitLevel", running()));
    advance(1);
    ASSERT_TRUE(running()->getChildByName(kRunQuitName));
    // Keep closes just the question; the revive offer under it must still be there and usable.
    ASSERT_TRUE(testsupport::tapNode("LayerRunQuitLevel/Root/Panel_Main/Button_Keep", running()));
    advance(1);
    EXPECT_FALSE(running()->getChildByName(kRunQuitName)) << "stay: what lies under stays";
    EXPECT_TRUE(running()->getChildByName(kRunReviveName));
    // The same button a second time shows that the offer still works after staying. Quit then
    // leaves for home.
    ASSERT_TRUE(testsupport::tapNode("LayerRunRevive/RunRevivePopup/Button_QuitLevel", running()));
    advance(1);
    ASSERT_TRUE(testsupport::tapNode("LayerRunQuitLevel/Root/Panel_Main/Button_Quit", running()));
    advance(1.5);
    EXPECT_TRUE(dynamic_cast<HomeScene*>(running()));
    EXPECT_EQ(HomeScene::entryKind(), 3);
}

}  // namespace
}  // namespace game
