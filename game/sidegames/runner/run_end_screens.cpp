// The screens over a run: the grey pause scene, the win, the revive offer, the settings and the quit.
#include "game/sidegames/runner/run_end_screens.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/rewarded_video.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/sidegames/runner/banana_counter.h"
#include "game/sidegames/runner/run_banana_state.h"
#include "game/sidegames/runner/run_core_calls.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_hud.h"
#include "game/sidegames/runner/run_minigame_popups.h"

namespace game {

// Handles what happens over a run: it freezes the picture, pays out a win, sells a revive, changes
// settings and leaves. A popup is put into a pause scene pushed above the run, so the run stays on
// the scene stack beneath it. Closing the settings pops that scene and the run goes on; the win
// and the quit both leave through goHomeAfterRun(), and a paid revive starts a new run scene. The
// music id is static because the looping track outlives the popup that controls it.
int RunSettingsPopup::musicId = -1;

namespace {

// The engine's grey, laid over the frozen picture.
constexpr engine::Color3B kEngineGrey{166, 166, 166};
constexpr int kWinScene = 6074, kCounterHolder = 6080, kCountText = 6081, kCompanion = 6083, kVideoButton = 6084;
constexpr int kNeedle = 4223, kShine = 105, kPlainCollect = 799;
constexpr int kReviveScene = 6211, kCoinsHolder = 354, kQuitButton = 220, kCoinsButton = 6220, kBananasButton = 6221;
constexpr int kQuitText = 2667, kStayButton = 2668, kGoButton = 2460;
constexpr const char* kMusicFile = "flexibility/glassIsLan_man_score.mp3";
constexpr int kNeedleTag = 0x6e64;

// The comma expression registers the hook while the file's constants are initialised; the hook
// forgets the old track id when the process state is reset.
const bool kResetHook = (engine::addResetHook("run music id", [] { RunSettingsPopup::musicId = -1; }), true);

// Gives null both for a missing node and for one that is not a button, so one check at the caller
// covers both.
engine::ui::Button* buttonAt(engine::Node* root, int entry) {
    return dynamic_cast<engine::ui::Button*>(poolDescendant(root, entry));
}

void slide(engine::Node* n, float fromY, float toY) {
    if (!n) return;
    n->setPositionY(fromY);
    n->runAction(engine::MoveTo::create(0.33f, {n->getPositionX(), toY}));
}

// The shared way out for the win and the quit. The track stops first, before any scene is changed.
void goHomeAfterRun() {
    stopRunTrack();
    auto& director = engine::Director::instance();
    // The pause scene goes first, so the run below it is the scene the fade replaces.
    if (dynamic_cast<RunPauseScene*>(director.getRunningScene())) director.popToRootScene();
    setRunMiniGameRestartPending(true);
    enterLevelScene(3);
}

}  // namespace

// ---- pause scene ----

engine::RefPtr<RunPauseScene> RunPauseScene::create(engine::RenderTexture* snapshot, engine::Node* popup) {
    engine::RefPtr<RunPauseScene> s(new RunPauseScene());
    auto& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // Must be read before this scene is pushed, while the run is still the running scene.
    s->below_ = director.getRunningScene();
    if (snapshot) {
        engine::RefPtr<engine::Sprite> picture = snapshot->createSprite();
        picture->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
        // A render texture holds its rows bottom up, so the sprite is flipped to stand upright.
        picture->setFlippedY(true);
        picture->setColor(kEngineGrey);
        s->addChild(picture.get());
        s->picture_ = picture.get();
    }
    // The run below is paused with its video watcher: this scene carries its own.
    if (auto watcher = RewardedVideoWatcher::create()) s->addChild(watcher.get());
    if (popup) s->addChild(popup, 0, "Layer");
    return s;
}

// A null node still yields a texture, just with nothing drawn into it.
engine::RefPtr<engine::RenderTexture> runSnapshotOf(engine::Node* node) {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    auto texture = engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    texture->begin();
    if (node) texture->visit(node);
    texture->end();
    return texture;
}

// The snapshot is taken before the push so that it shows the run itself. Without a popup nothing
// is pushed, since the player would have no way to leave the pause.
bool pushRunPauseScene(engine::Node* run, engine::Node* popup) {
    if (!popup) return false;
    auto snapshot = runSnapshotOf(run);
    engine::Director::instance().pushScene(RunPauseScene::create(snapshot.get(), popup));
    return true;
}

// ---- win ----

bool RunWinPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_dig_cent";
    f.openTo = 45;
    f.closeFrom = 95;
    f.closeTo = 115;
    if (!Popup::init(poolString(kWinScene), f)) return false;
    engine::Node* r = root();
    // The win is stored when it is reached: the finish flag with the run's bananas, the layout moved on.
    bananas_ = std::max(0, RunHud::runBananas);
    recordRunMiniGameWin(bananas_);
    // The win is recorded in any case, but the layout moves on only if the track really reached
    // the goal.
    if (runTrackReachedGoal()) advanceRunLevelAfterWin();

    if (engine::Node* shine = poolDescendant(r, kShine))
        shine->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 50.0f)));
    if (engine::Node* holder = poolDescendant(r, kCounterHolder)) counter_ = BananaCounter::bindToLayout(holder, holder->getParent());
    setTextFromId(poolDescendant(r, 6), 357);
    // Button 0 is the plain collect, shown alone when no video is ready; 1 and 2 appear together
    // as the collect and the video offer. countTexts_ uses the same indexes.
    buttons_[0] = buttonAt(r, kPlainCollect);
    buttons_[1] = buttonAt(r, kCompanion);
    buttons_[2] = buttonAt(r, kVideoButton);
    for (int i = 0; i < 3; ++i) {
        // Later code uses all three buttons without checks, so a missing one ends the setup here.
        if (!buttons_[i]) return false;
        buttons_[i]->setTag(i < 2 ? kCollect : kVideo);
        setTextFromId(buttons_[i]->getChildByName("Text"), i < 2 ? 360 : 359);
        countTexts_[i] = buttons_[i]->findDescendantByName(poolString(kCountText));
    }
    needle_ = poolDescendant(r, kNeedle);
    // With a video ready the needle starts at -90 degrees in the x4 zone and swings; without one
    // it rests at 70, inside the x1 zone.
    if (isRewardedVideoReady()) {
        buttons_[0]->setVisible(false);
        if (needle_) needle_->setRotation(-90);
        setMultiplier(4);
        swingNeedle();
    } else {
        buttons_[1]->setVisible(false);
        buttons_[2]->setVisible(false);
        if (needle_) needle_->setRotation(70);
        setMultiplier(1);
    }
    onTags({kCollect, kVideo}, [this](int tag) {
        if (collected_) return;
        if (tag == kCollect) {
            // The needle stops before the multiplier is set, or a later swing step would overwrite
            // the x1 labels.
            stopNeedle();
            setMultiplier(1);
            collect();
            return;
        }
        // The video can be asked for once, but collect still works while waiting. Whichever
        // finishes first sets collected_, and the other is then ignored.
        if (videoAsked_) return;
        videoAsked_ = true;
        buttons_[2]->setEnabled(false);
        // Freezes the multiplier at the moment of the tap, so the video pays what the needle
        // showed.
        stopNeedle();
        requestRewardedVideo(kRunVideoKind);
    });
    observe("msg_video_watched", [this](engine::Ref*) { onVideoWatched(); });
    confetti();
    return true;
}

void RunWinPopup::setMultiplier(int m) {
    multiplier_ = m;
    for (engine::Node* t : countTexts_) setLabelText(t, "x" + std::to_string(m * bananas_));
}

void RunWinPopup::swingNeedle() {
    if (!needle_) return;
    struct Swing { float by; int then; };
    constexpr Swing kSwings[] = {{70, 3}, {45, 2}, {40, 1}, {25, 0}, {-25, 2}, {-40, 3}, {-45, 4}, {-70, 0}};
    engine::ActionList steps;
    for (const Swing& s : kSwings) {
        steps.push_back(engine::RotateBy::create(std::abs(s.by) / 150.0f, s.by));
        if (s.then) steps.push_back(engine::CallFunc::create([this, m = s.then] { setMultiplier(m); }));
    }
    auto swing = engine::RepeatForever::create(engine::Sequence::createList(steps));
    swing->setTag(kNeedleTag);
    needle_->runAction(swing);
}

// Stops by tag, so other actions on the needle node keep running.
void RunWinPopup::stopNeedle() {
    if (needle_) needle_->stopActionByTag(kNeedleTag);
}

void RunWinPopup::onVideoWatched() {
    // The message carries no owner here, so the request kind is compared to ignore videos watched
    // for another purpose; the two flags ignore repeats.
    if (!videoAsked_ || collected_ || videoRequestKind() != kRunVideoKind) return;
    // The run's bananas were stored with the win; the video adds what the needle multiplies.
    addStoredBananas((multiplier_ - 1) * bananas_);
    collect();
}

// Only shows the payout and leaves; storing is done before it is called. The flag and the disabled
// buttons keep a second tap from starting it again.
void RunWinPopup::collect() {
    collected_ = true;
    for (auto* b : buttons_) b->setEnabled(false);
    const int shown = multiplier_ * bananas_;
    // Button 0 is hidden when the video was offered, so its label would be the wrong starting
    // point; the icons then leave from button 1.
    engine::Node* from = countTexts_[buttons_[0]->isVisible() ? 0 : 1];
    if (counter_ && from && from->getParent())
        counter_->flyBananas(from->getParent()->convertToWorldSpace(from->getPosition()), shown);
    // The counted reference keeps the popup alive until both delays have run.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [this, self] {
        if (timeline()) timeline()->gotoFrameAndPlay(95, 115, false);
        playSoundEffect("glassIsLan_cop_parser");
        // 0.3333 s is the length of the twenty closing frames 95 to 115 at 60 frames per second,
        // so the scene changes when the closing animation ends.
        runAfterDelay(this, [self] { goHomeAfterRun(); }, 0.3333f);
    }, 1.8f);
}

void RunWinPopup::confetti() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    for (int i = 0; i < 24; ++i) {
        auto ribbon = engine::Sprite::create("Particles/coloured_ribbon_l" + std::to_string(1 + randomInt() % 4) + ".png");
        if (!ribbon) continue;
        ribbon->setScale(1.0f + static_cast<float>(randomInt() % 30) / 100.0f);
        ribbon->setRotation(static_cast<float>(randomInt() % 360));
        // The lower bound of 1 avoids a modulo by zero if the width is reported as 0.
        const float x = static_cast<float>(randomInt() % std::max(1, static_cast<int>(visible.width)));
        ribbon->setPosition({x, visible.height + 40});
        ribbon->setVisible(false);
        addChild(ribbon.get(), 20);
        const float drift = static_cast<float>(randomInt() % 400) - 200;
        const float fall = 2.0f + static_cast<float>(randomInt() % 15) / 10.0f;
        ribbon->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f + static_cast<float>(i) * 0.03f), engine::Show::create(),
            engine::Spawn::create(engine::BezierBy::create(fall, engine::BezierConfig{{drift, -visible.height / 3},
                                                                                 {-drift, -visible.height * 2 / 3},
                                                                                 {drift / 2, -visible.height - 120}}),
                                  engine::RotateBy::create(fall, 720)),
            engine::RemoveSelf::create()));
    }
}

// ---- revive ----

bool RunRevivePopup::init() {
    PopupFrame f;
    f.openTo = 60;
    if (!Popup::init(poolString(kReviveScene), f)) return false;
    engine::Node* r = root();
    if (engine::Node* holder = poolDescendant(r, kCounterHolder)) {
        counter_ = BananaCounter::bindToLayout(holder, holder->getParent());
        slide(holder, 600, 663);
    }
    if (engine::Node* coins = poolDescendant(r, kCoinsHolder)) {
        attachCoinCounter(coins, this, true);
        slide(coins, 600, 663);
    }
    engine::ui::Button* quit = buttonAt(r, kQuitButton);
    if (quit) {
        quit->setTag(kQuit);
        setTextFromId(quit->getChildByName("Text"), 365);
        slide(quit, -100, 89);
    }
    setTextFromId(poolDescendant(r, 6), 364);
    if (auto* b = buttonAt(r, 7)) styleCloseButton(b);
    if (auto* b = buttonAt(r, kCoinsButton)) b->setTag(kCoins);
    bananas_ = buttonAt(r, kBananasButton);
    if (bananas_) {
        bananas_->setTag(kBananas);
        // Decided once when the popup opens; onButton() checks the count again because it can
        // change afterwards.
        bananas_->setEnabled(BananaCounter::count() >= kBananaPrice);
    }
    onTags({kQuit, kCoins, kBananas}, [this](int tag) { onButton(tag); });
    return true;
}

void RunRevivePopup::onButton(int tag) {
    switch (tag) {
    case kQuit:
        playSoundEffect(kClickSound);
        openRunQuitPopup(getParent());
        break;
    case kCoins:
        // Too few coins opens the shop above this popup, unless one is already open, and leaves
        // the offer standing.
        if (getCoins() < kCoinPrice) {
            if (getParent() && !getParent()->getChildByName(kRunShopOnRunName))
                if (auto shop = Popup::create<RunMiniGameStagePopup>()) getParent()->addChild(shop.get(), 1, kRunShopOnRunName);
            break;
        }
        // Comes after the price check on purpose: a tap that only opened the shop does not reach
        // it, so the player can buy coins and tap again.
        if (!takeFirstTap(kCoins)) break;
        addCoins(-kCoinPrice);
        revive();
        break;
    case kBananas:
        // The count is tested first, so a tap without enough bananas does not reach takeFirstTap()
        // either.
        if (BananaCounter::count() < kBananaPrice || !takeFirstTap(kBananas)) break;
        BananaCounter::addBananas(-kBananaPrice);
        revive();
        break;
    default: break;
    }
}

void RunRevivePopup::revive() {
    close();
    startRunScene(true);
}

// ---- settings ----

bool RunSettingsPopup::isMusicOn() { return engine::Settings::instance().getInt("music", 0) == 0; }

// Can be called repeatedly: it does nothing while the music is off or the known track still plays,
// so two copies do not overlap.
void RunSettingsPopup::startBackgroundMusic() {
    (void)kResetHook;
    if (!isMusicOn()) return;
    auto& audio = engine::Audio::instance();
    if (musicId != -1 && audio.isPlaying(musicId)) return;
    // Played as a looping effect, which is why it is later stopped through this id.
    musicId = audio.playEffect(kMusicFile, true, 1.0f);
}

bool RunSettingsPopup::init() {
    const std::string file = themedSceneFile("glassIsLan_empl_meta.csb",
        {"transitive/flus_desk.csb", "yip/trav_interested.csb", "neighbour/trav_end.csb", "everyone/ole_topic.csb",
         "finalization/nest_geography.csb", "boss/nest_smart.csb"});
    if (!Popup::init(file)) return false;
    if (auto* b = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(b);
    onTags({kLanguage, kSound, kMusic, kQuit}, [this](int tag) { onButton(tag); });
    // This popup's own texts change first; the second message then tells other listeners to update
    // theirs.
    observe("lang_changed", [this](engine::Ref*) {
        refresh();
        engine::Notifications::instance().post("update_language");
    });
    refresh();
    return true;
}

void RunSettingsPopup::refresh() {
    auto& s = engine::Settings::instance();
    setTextFromId(child("Panel_Main/Text_Sound"), 29);
    setTextFromId(child("Panel_Main/Text_Music"), 30);
    setTextFromId(child("Panel_Main/Text_Language"), 31);
    if (engine::Node* off = child("Panel_Main/Button_Sound/Image_Off")) off->setVisible(s.getInt("sound", 0) != 0);
    if (engine::Node* off = child("Panel_Main/Button_Music/Image_Off")) off->setVisible(s.getInt("music", 0) != 0);
    // Language indexes start at 0 but the flag pictures at 1, so index 0 uses the picture ending
    // in 1.
    setNodePicture(child("Panel_Main/Button_Language/Image_Flag"),
                   "note/concurrent/menu_bg13_ui_" + std::to_string(languageIndex() + 1) + ".png");
}

// Registers the resume step once and leaves popping the scene to the closed callback. Popping here
// would take the popup's scene away during its closing animation.
void RunSettingsPopup::close() {
    if (isClosing()) return;
    if (!resumed_) {
        resumed_ = true;
        // The run goes on once the popup has gone.
        setOnClosed([] {
            auto& director = engine::Director::instance();
            // If another scene is running by then, for example after a quit, the cast gives null
            // and nothing is popped.
            if (dynamic_cast<RunPauseScene*>(director.getRunningScene())) director.popScene();
        });
    }
    Popup::close();
}

void RunSettingsPopup::onButton(int tag) {
    auto& s = engine::Settings::instance();
    switch (tag) {
    case kLanguage:
        playSoundEffect(kClickSound);
        if (!getChildByName(LanguagesPopup::kNodeName))
            if (auto languages = Popup::create<LanguagesPopup>()) addChild(languages.get(), 10, LanguagesPopup::kNodeName);
        break;
    // The setting is an "off" flag: 0 or a missing entry means sound on, 1 means off. "music"
    // works the same way.
    case kSound: s.setInt("sound", s.getInt("sound", 0) != 0 ? 0 : 1); break;
    case kMusic:
        if (isMusicOn()) {
            s.setInt("music", 1);
            // Without a known id the track cannot be singled out, so all effects are stopped.
            // Otherwise the id may stay in musicId after the stop, because startBackgroundMusic()
            // asks isPlaying() before relying on it.
            if (musicId == -1) engine::Audio::instance().stopAllEffects();
            else engine::Audio::instance().stopEffect(musicId);
        } else {
            // Must be stored before the call below, which returns at once while the setting still
            // says off.
            s.setInt("music", 0);
            startBackgroundMusic();
        }
        break;
    case kQuit:
        playSoundEffect(kClickSound);
        openRunQuitPopup(getParent());
        break;
    default: break;
    }
    refresh();
}

// ---- quit ----

void openRunQuitPopup(engine::Node* parent) {
    // The name lookup allows one quit popup per parent, so repeated taps do not stack them.
    if (!parent || parent->getChildByName(kRunQuitName)) return;
    if (auto quit = Popup::create<RunQuitPopup>()) parent->addChild(quit.get(), 10, kRunQuitName);
}

bool RunQuitPopup::init() {
    PopupFrame f;
    f.openTo = 60;
    f.closeSound.clear();  // the stay buttons play it; the quit plays none
    const std::string file = themedSceneFile("Theme3/LayerMiniGameQuit.csb",
        {"transitive/flus_quality.csb", "yip/trav_child.csb", "neighbour/trav_noisy.csb", "everyone/ole_complain.csb",
         "finalization/ole_system.csb", "boss/nest_deaf.csb"});
    if (!Popup::init(file, f)) return false;
    engine::Node* r = root();
    // Some themes share an older quit layout: the panel's texts are dressed where they are found.
    engine::Node* panel = r;
    if (engine::Node* main = r->findDescendantByName(poolString(3)))
        if (engine::Node* content = main->findDescendantByName(poolString(4))) panel = content;
    // Each part is looked up on its own and skipped when the layout lacks it, so a differing theme
    // does not fail the popup.
    if (auto* b = dynamic_cast<engine::ui::Button*>(panel->findDescendantByName(poolString(7)))) styleCloseButton(b);
    if (engine::Node* b = panel->findDescendantByName(poolString(kStayButton))) setTextFromId(b->getChildByName("Text"), 356);
    if (engine::Node* b = panel->findDescendantByName(poolString(kGoButton))) setTextFromId(b->getChildByName("Text"), 355);
    if (engine::Node* t = panel->findDescendantByName(poolString(kQuitText))) setTextFromIdArg(t, 354, 2);
    if (engine::Node* t = panel->findDescendantByName(poolString(5))) setTextFromId(t->getChildByName("Text"), 366);
    onTags({kQuit}, [this](int) { quit(); });
    return true;
}

void RunQuitPopup::close() {
    if (isClosing()) return;
    // Closing as part of a quit stays silent; only staying plays the sound.
    if (!quitting_) playSoundEffect("glassIsLan_cop_parser");
    Popup::close();
}

void RunQuitPopup::quit() {
    if (quitting_) return;
    // Set before close(), which reads it to choose the sound, and it also makes a second tap do
    // nothing.
    quitting_ = true;
    close();
    goHomeAfterRun();
}

}  // namespace game
