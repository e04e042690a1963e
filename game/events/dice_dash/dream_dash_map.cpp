// The dream dash level map (home layer 2): markers, advance animation, guide, countdown and the all-boards payout.
#include "game/events/dice_dash/dream_dash_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/layer.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/dice_dash/dice_dash_popups.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_dash/dice_dash_ui.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Builds the level map from a scene layout, brings its five markers in line with the stored level
// and leads the player on to the board. init wires the layout once and leaves it hidden; show
// replays the entrance and refreshes countdown, texts and markers. Presses on the bound buttons
// arrive in onTouch, where tags above 5 are plain buttons and 1..5 are markers; markers and Play
// go through levelCheck, which closes the map and opens the dice dash layer. When the stored
// all-boards flag is set, refreshMarkers pays the coins, and a congratulation and then a closing
// popup follow.
constexpr const char* kPopupSound = "glassIsLan_eig_pizza";
constexpr const char* kGuideKey = "showDreamDashLevelGuide";
constexpr int kTitleText = 553, kSubtitleText = 562, kSaleText = 550, kGuideText1 = 563, kGuideText2 = 564;
constexpr int kPlayText = 247, kSaleSecondText = 96;
constexpr int kCongratsTitle = 312, kCongratsBody = 313, kCollectText = 310;
constexpr int kClosingBody = 565, kClosingButtonText = 561;
// At one tick per 1/30 s the count-up lasts 2 seconds, and 60000 coins over 60 ticks makes 1000
// coins a tick.
constexpr int kCounterTicks = 60;
constexpr int kPopupZ = 5;
constexpr const char* kCharacterSkel = "wit_plwomen/wit_feedback/dq_doily_beenies.skel";
constexpr const char* kCharacterAtlas = "wit_plwomen/wit_feedback/dq_doily_beenies.atlas";
constexpr const char* kBalloonSkel = "wit_plwomen/wit_image/balloon.skel";
constexpr const char* kBalloonAtlas = "wit_plwomen/wit_image/balloon.atlas";

// This reference keeps the shared map alive after closeMap has removed it from its parent.
engine::RefPtr<DreamDashMapPanel> gShared;
// The comma expression registers the hook during static initialisation and leaves true as the
// value. The hook drops the retained map, so the next call of shared builds a new one.
const bool kSharedReset = (engine::addResetHook("dream dash map", [] { gShared = nullptr; }), true);

float shift() { return static_cast<float>(layoutShiftX()); }

void pressLook(engine::Node* n, float scale, bool grey) {
    if (!n) return;
    n->setScale(scale);
    n->setColor(grey ? engine::Color3B{180, 180, 180} : engine::Color3B{255, 255, 255});
}

// A popup of the map: its layout over a black layer of alpha 170, scaled 1.2.
engine::LoadedScene loadMapPopup(int sceneEntry) {
    auto loaded = engine::loadSceneWithTimeline(poolString(sceneEntry));
    if (!loaded) return loaded;
    if (engine::Node* bg = loaded.root->getChildByName(poolString(2))) {
        // The layer takes the size of the background and is centred on it, so the 1.2 scale
        // spreads evenly: on a 1000 x 600 background it covers 1200 x 720, 100 and 60 units beyond
        // the edges on each side.
        const auto& size = bg->getContentSize();
        auto dim = engine::LayerColor::create({0, 0, 0, 170}, size.width, size.height);
        // The anchor has to count for the position here, or the layer's centre would not land on
        // the background's centre.
        dim->setIgnoreAnchorPointForPosition(false);
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition(size.width / 2, size.height / 2);
        dim->setScale(1.2f);
        // Order -1 draws the layer behind the popup's other children of the background, so it
        // darkens the map and not the popup.
        bg->addChild(dim.get(), -1);
    }
    return loaded;
}

// Language index 0 shows the title as a picture and every other index as text. Both nodes are set
// each time, so the layout's own visibility does not matter.
void showPopupTitle(engine::Node* root, int textId) {
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = engine::findChild(root, "Panel_Main/Image_Title")) p->setVisible(picture);
    if (engine::Node* t = engine::findChild(root, "Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromId(t, textId);
    }
}

}  // namespace

// Gives a separate map, not the retained one: it is already shown, and it lives only as long as
// its parent or the caller holds it. Null when the layout lacks a required part.
engine::RefPtr<DreamDashMapPanel> DreamDashMapPanel::create() {
    engine::RefPtr<DreamDashMapPanel> p(new DreamDashMapPanel());
    if (!p->init()) return nullptr;
    p->show();
    return p;
}

DreamDashMapPanel* DreamDashMapPanel::shared() {
    (void)kSharedReset;
    // A failed init leaves the pointer null, so the next call tries again. A newly built map is
    // still hidden, since init does not call show.
    if (!gShared) {
        gShared = engine::RefPtr<DreamDashMapPanel>(new DreamDashMapPanel());
        if (!gShared->init()) gShared = nullptr;
    }
    return gShared.get();
}

// A null button is ignored, so init can pass optional layout parts without testing them. The
// listener keeps a plain pointer to this panel, which therefore has to outlive the button; the
// buttons bound here are all below the panel in the node tree. The tag is captured too, so a later
// setTag would not change what a press does.
void DreamDashMapPanel::bind(engine::ui::Button* button, int tag) {
    if (!button) return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    engine::ui::Widget* widget = button;
    button->addTouchEventListener([this, widget, tag](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        onTouch(widget, tag, static_cast<int>(type));
    });
}

// Fails when the scene, Panel_Main, or one of the five marker nodes or their Button_Level is
// missing, because later code uses those without a test. Other parts are optional and are checked
// wherever they are used.
bool DreamDashMapPanel::init() {
    playSoundEffect(kPopupSound);
    auto loaded = engine::loadSceneWithTimeline(poolString(kDreamMapScene));
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    addChild(root_.get());
    panel_ = engine::findChild(root_.get(), "Panel_Main");
    if (!panel_) return false;
    // The whole layer is moved right by w at the end of init. The countdown and the sale button
    // subtract w to cancel that move, while close and help add it and so travel twice as far. With
    // w = 50 the countdown sits at -539.67 in the panel and ends at -489.67 after the layer's
    // move.
    const float w = shift();
    if (engine::Node* t = engine::findChild(panel_, "Text_Countdown")) t->setPositionX(-489.67f - w);
    if (engine::Node* bg = engine::findChild(panel_, "bg")) bg->setScale(1.2f);

    closeHolder_ = engine::findChild(panel_, "Node_Close");
    if (closeHolder_) {
        closeHolder_->setPositionX(closeHolder_->getPositionX() + w - 30);
        auto* close = engine::findChildAs<engine::ui::Button>(closeHolder_, "Button_Close");
        styleCloseButton(close);
        bind(close, kClose);
    }
    for (int i = 1; i <= kMarkers; ++i) {
        Marker& m = markers_[static_cast<std::size_t>(i - 1)];
        m.node = engine::findChild(panel_, "btn_level_" + std::to_string(i));
        if (!m.node) return false;
        m.button = engine::findChildAs<engine::ui::Button>(m.node, "Button_Level");
        if (!m.button) return false;
        // The marker's button and its two inner buttons share one tag, so a press on any of them
        // means the same level. Tags start at 1 while the array starts at 0.
        bind(m.button, i);
        m.part2 = engine::findChildAs<engine::ui::Button>(m.button, "btn_2");
        m.part = engine::findChildAs<engine::ui::Button>(m.button, "btn");
        bind(m.part2, i);
        bind(m.part, i);
        m.button->setEnabled(true);
        if (engine::Node* icon = engine::findChild(m.node, "icon_" + std::to_string(i))) icon->setVisible(true);
        if (engine::Node* extra = engine::findChild(m.node, "Image_Lock")) extra->setVisible(false);
    }
    if (auto* play = engine::findChildAs<engine::ui::Button>(panel_, "Button_Play")) {
        bind(play, kPlay);
        styleButton85(play);
        setTitleFromId(play, kPlayText);
    }
    if (auto* sale = engine::findChildAs<engine::ui::Button>(panel_, "Button_Sale")) {
        bind(sale, kSale);
        sale->setPositionX(sale->getPositionX() - w);
        setTextFromId(engine::findChild(sale, "Text"), kSaleText);
        setTextFromString(engine::findChild(sale, "Text_2"), localizedFromCatalog("fat_merge.csv", kSaleSecondText));
        // The turns add up to zero (15 - 30 + 25 - 10), so the button ends each round at its
        // starting angle and does not drift while the sequence repeats.
        auto wobble = engine::Sequence::create(engine::DelayTime::create(3.0f), engine::RotateBy::create(0.1f, 15),
                                               engine::RotateBy::create(0.2f, -30), engine::RotateBy::create(0.16f, 25),
                                               engine::RotateBy::create(0.07f, -10));
        sale->runAction(engine::RepeatForever::create(wobble));
    }
    if (auto* help = engine::findChildAs<engine::ui::Button>(panel_, "Button_Help")) {
        bind(help, kHelp);
        help->setPositionX(w + 500);
    }
    character_ = engine::SkeletonNode::create(kCharacterSkel, kCharacterAtlas, 1.2f);
    if (character_) {
        character_->setName("Skeleton_Character");
        character_->setPosition(490, 436);
        character_->setRotation(90);
        // Stays hidden until the last step of the first-time guide in show.
        character_->setVisible(false);
        character_->setAnimation(0, "animation", true);
        root_->addChild(character_.get(), 100);
    }
    for (int b = 0; b < 2; ++b) {
        if (auto balloon = engine::SkeletonNode::create(kBalloonSkel, kBalloonAtlas, 1.0f)) {
            balloon->setName("Skeleton_Balloon" + std::to_string(b + 1));
            balloon->setPosition(b == 0 ? engine::Vec2{-480, -68} : engine::Vec2{490, -134});
            balloon->setAnimation(0, b == 0 ? "animation1" : "animation2", true);
            panel_->addChild(balloon.get());
        }
    }
    guide_ = engine::findChild(root_.get(), "Panel_Guide");
    if (guide_) {
        guide_->setVisible(false);
        styleBoardImage(engine::findChildAs<engine::ui::ImageView>(guide_, "Image_Board"));
        styleBoardText(engine::findChildAs<engine::ui::Text>(guide_, "Text_Guide1"));
        styleBoardText(engine::findChildAs<engine::ui::Text>(guide_, "Text_Guide2"));
    }
    bgHolder_ = engine::findChild(panel_, "Node_BoardBg");
    setPositionX(w);
    setVisible(false);
    // Each marker gets its own copy of the timeline, because refreshMarkers puts the markers on
    // different frames at the same time.
    for (auto& m : markers_) {
        m.timeline = engine::loadTimeline(poolString(kDreamMarkerScene));
        if (m.timeline) m.node->runAction(m.timeline.get());
    }
    return true;
}

void DreamDashMapPanel::show() {
    playSoundEffect(kPopupSound);
    setVisible(true);
    timeline_->gotoFrameAndPlay(0, 70, false);
    auto& s = engine::Settings::instance();
    // A zero "dream_showtime" is taken as not shown yet, and only then is the showing recorded.
    if (s.getInt("dream_showtime", 0) == 0) markDiceDashShown();
    // Called once directly, since the scheduled refresh first runs a second later and the label
    // would show the layout's text until then.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "dream_dash_countdown");
    refreshLanguage();
    refreshMarkers();
    // The board background is loaded on the first show only; later shows of the same map keep the
    // one already attached.
    if (!boardBg_ && bgHolder_) {
        auto bg = engine::loadSceneWithTimeline(poolString(kDreamBoardBgScene));
        if (bg) {
            boardBg_ = bg.root;
            bgHolder_->addChild(boardBg_.get());
            bg.timeline->gotoFrameAndPlay(0, 155, false);
            for (int i = 1; i <= 5; ++i)
                if (auto* deco = dynamic_cast<engine::SkeletonNode*>(root_->findDescendantByName("Node_Deco" + std::to_string(i))))
                    deco->setTimeScale(3.0f);
        }
    }
    // Puts a map that is shown again back into its plain state before deciding on the guide,
    // whatever the previous showing left visible.
    if (guide_) guide_->setVisible(false);
    if (character_) character_->setVisible(false);
    if (closeHolder_) closeHolder_->setVisible(true);
    markers_[0].node->setLocalZOrder(14);
    if (guide_) guide_->setLocalZOrder(15);

    if (!s.getBool(kGuideKey, false)) {
        if (guide_) guide_->setVisible(true);
        if (closeHolder_) closeHolder_->setVisible(false);
        // Stored before the guide has played, so an interrupted guide is not shown again. With the
        // close button hidden, the guide is left through Play or the next level's marker, and
        // levelCheck brings the button back.
        s.setBool(kGuideKey, true);
        // After 2.2 s frames 100 to 110 play, which takes 0.1667 s at 60 frames a second. Then the
        // timeline holds at frame 160, marker 1 and the guide swap their z orders 14 and 15, and
        // the character appears.
        runAfterDelay(this, [this] {
            timeline_->gotoFrameAndPlay(100, 110, false);
            runAfterDelay(this, [this] {
                if (guide_) guide_->setLocalZOrder(14);
                markers_[0].node->setLocalZOrder(15);
                timeline_->gotoFrameAndPause(160);
                if (character_) character_->setVisible(true);
                if (guide_)
                    if (engine::Node* box = engine::findChild(guide_, "Image_Board")) box->setPositionY(200);
            }, 0.1667f);
        }, 2.2f);
    }
}

void DreamDashMapPanel::refreshCountdown() {
    // The time left can be negative once the window is over, so the label stops at zero.
    if (engine::Node* t = engine::findChild(panel_, "Text_Countdown"))
        setLabelText(t, formatDuration(std::max(0, diceDashTimeLeft())));
}

// Runs on every show, so a map kept between showings takes up its texts again.
void DreamDashMapPanel::refreshLanguage() {
    setTextFromId(engine::findChild(panel_, "Text_Title"), kTitleText);
    setTextFromId(engine::findChild(panel_, "Text_Subtitle"), kSubtitleText);
    if (auto* sale = panel_->getChildByName("Button_Sale")) setTextFromId(engine::findChild(sale, "Text"), kSaleText);
    if (guide_) {
        setTextFromId(engine::findChild(guide_, "Text_Guide1"), kGuideText1);
        setTextFromId(engine::findChild(guide_, "Text_Guide2"), kGuideText2);
    }
}

// Puts the markers on the frames that match the stored level, or plays the step from the finished
// level to the next one when "showDiceLevelAni" is set. The level is used as an index without a
// clamp, so diceDashLevel has to stay within 0..4.
void DreamDashMapPanel::refreshMarkers() {
    auto& s = engine::Settings::instance();
    const int done = diceDashLevel();
    const int old = s.getInt("dice_level_old", 0);
    const bool animate = s.getBool("showDiceLevelAni", false);
    setLabelText(engine::findChild(panel_, "Text_Reward"), std::to_string(kAllBoardsCoins));
    if (s.getBool("bCompleteAllBoards", false)) {
        // The flag is cleared before the coins are granted, so a further refresh does not pay
        // again. The payout happens here and not at the popup's collect button, which only moves
        // the display on.
        s.setBool("bCompleteAllBoards", false);
        addItemCount(kItemCoins, kAllBoardsCoins);
        runAfterDelay(this, [this] { openCongratulation(); }, 0.3f);
    }
    if (!animate) {
        for (int q = 0; q < kMarkers; ++q) {
            Marker& m = markers_[static_cast<std::size_t>(q)];
            // With level 2, markers 0 and 1 end on the done frame, marker 2 on the open frame, and
            // 3 and 4 on the locked frame. The open frame is set for finished markers too and
            // replaced two lines further down.
            if (m.part) m.part->setEnabled(q <= done);
            if (!m.timeline) continue;
            m.timeline->gotoFrameAndPause(q <= done ? kOpenFrame : kLockedFrame);
            if (q < done) m.timeline->gotoFrameAndPause(kDoneFrame);
        }
        return;
    }
    // Cleared at once, so the advance plays a single time and the next refresh sets still frames.
    s.setBool("showDiceLevelAni", false);
    Marker& next = markers_[static_cast<std::size_t>(done)];
    next.button->setEnabled(false);
    for (int i = 0; i < kMarkers; ++i) {
        Marker& m = markers_[static_cast<std::size_t>(i)];
        // The new level starts out locked as well, because its opening is played later. Going from
        // level 1 to 2, marker 0 is set to done, markers 2 to 4 are locked, and marker 1 is left
        // for the finishing animation below.
        if (i >= done) {
            if (m.part) m.part->setEnabled(false);
            if (m.timeline) m.timeline->gotoFrameAndPause(kLockedFrame);
        }
        if (i < done - 1 && m.timeline) m.timeline->gotoFrameAndPause(kDoneFrame);
    }
    Marker& finished = markers_[static_cast<std::size_t>(std::clamp(old, 0, kMarkers - 1))];
    if (finished.timeline) finished.timeline->gotoFrameAndPlay(60, 110, false);
    // The steps follow each other at 60 frames a second: frames 60 to 110 take 0.8333 s, then 120
    // to 195 take 1.25 s. The new level's button is enabled only when its opening has ended.
    runAfterDelay(this, [this, done] {
        Marker& n = markers_[static_cast<std::size_t>(done)];
        if (n.timeline) n.timeline->gotoFrameAndPlay(120, kOpenFrame, false);
        runAfterDelay(this, [this, done] {
            Marker& o = markers_[static_cast<std::size_t>(done)];
            if (o.part) o.part->setEnabled(true);
            o.button->setEnabled(true);
        }, 1.25f);
    }, 0.8333f);
}

void DreamDashMapPanel::onTouch(engine::ui::Widget* widget, int tag, int type) {
    using T = engine::ui::Widget::TouchEventType;
    const auto t = static_cast<T>(type);
    // Marker tags end at 5, so anything higher is a plain button. These act on release inside the
    // button; a cancelled touch only restores the look.
    if (tag > 5) {
        if (t == T::Began) pressLook(widget, 0.95f, true);
        else if (t == T::Canceled) pressLook(widget, 1.0f, false);
        if (t != T::Ended) return;
        pressLook(widget, 1.0f, false);
        playSoundEffect(kClickSound);
        switch (tag) {
        case kClose: closeMap(); break;
        case kSale:
            if (auto sale = Popup::create<DiceDashSalePopup>()) addPopupOnce(this, sale.get(), poolString(kDashSaleName), 2);
            break;
        case kHelp:
            if (auto help = Popup::create<DiceDashHelpPopup>()) {
                // The help popup goes onto the map's parent when there is one, unlike the sale
                // popup, which is added to the map itself.
                engine::Node* parent = getParent() ? getParent() : this;
                addPopupOnce(parent, help.get(), poolString(kDashHelpName), 2);
            }
            break;
        case kCollect:
            // Disabled first, so a second tap cannot start the closing steps twice.
            if (collect_) collect_->setEnabled(false);
            playSoundEffect(kPopupSound);
            if (congratsTimeline_) congratsTimeline_->gotoFrameAndPlay(346, 368, false);
            runAfterDelay(this, [this] {
                openClosingPopup();
                removeCongratulation();
            }, 0.3333f);
            break;
        case kClosingOk:
            widget->setEnabled(false);
            playSoundEffect(kPopupSound);
            if (closingTimeline_) closingTimeline_->gotoFrameAndPlay(335, 357, false);
            runAfterDelay(this, [this] { removeClosingPopup(); }, 0.5f);
            break;
        case kPlay: levelCheck(tag); break;
        default: break;
        }
        return;
    }
    Marker& m = markers_[static_cast<std::size_t>(std::clamp(tag - 1, 0, kMarkers - 1))];
    if (t == T::Began) {
        if (m.button) m.button->setScale(0.9f);
        pressLook(widget, 0.95f, true);
    } else if (t == T::Canceled) {
        pressLook(widget, 1.0f, false);
    } else if (t == T::Ended) {
        if (m.button) pressLook(m.button, 1.0f, false);
        pressLook(widget, 1.0f, false);
        playSoundEffect(kClickSound);
        levelCheck(tag);
    }
}

// Play passes at any level, a marker only when it stands for the current one: at level 2 that is
// tag 3. Finished and locked markers do nothing, even where their buttons still take touches.
bool DreamDashMapPanel::levelCheck(int tag) {
    if (leaving_) return false;
    const int done = diceDashLevel();
    if (tag != kPlay && tag != done + 1) return false;
    if (guide_) guide_->setVisible(false);
    if (character_) character_->setVisible(false);
    if (closeHolder_) closeHolder_->setVisible(true);
    closeMap();
    showPopupLayer(kLayerDiceDash);
    return true;
}

// A second call while the map is leaving is ignored, so the exit is not restarted. Removal waits
// 0.4167 s, the length of frames 335 to 360 at 60 frames a second.
void DreamDashMapPanel::closeMap() {
    if (leaving_) return;
    leaving_ = true;
    playSoundEffect(kPopupSound);
    timeline_->gotoFrameAndPlay(335, 360, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.4167f), engine::RemoveSelf::create()));
}

void DreamDashMapPanel::openCongratulation() {
    if (congrats_) return;
    playSoundEffect("glassIsLan_res_throughout");
    auto loaded = loadMapPopup(kDreamCompleteScene);
    if (!loaded) return;
    congrats_ = loaded.root;
    congratsTimeline_ = loaded.timeline;
    addChild(congrats_.get(), kPopupZ, poolString(kDreamCompleteName));
    showPopupTitle(congrats_.get(), kCongratsTitle);
    setTextFromIdArg(engine::findChild(congrats_.get(), "Panel_Main/Text_Body"), kCongratsBody, 2);
    collect_ = engine::findChildAs<engine::ui::Button>(congrats_.get(), "Panel_Main/Button_Collect");
    if (collect_) {
        bind(collect_, kCollect);
        styleButton85(collect_);
        setTitleFromId(collect_, kCollectText);
        // Collect stays hidden and disabled until countTick reaches the full amount.
        collect_->setVisible(false);
        collect_->setEnabled(false);
    }
    loaded.timeline->gotoFrameAndPlay(0, 47, false);
    // The entrance of 47 frames takes 0.7833 s, after which frames 47 to 346 loop. The count-up
    // takes 2 s, so the loop has begun before collect can be pressed and play the exit.
    runAfterDelay(congrats_.get(), [this] { congratsTimeline_->gotoFrameAndPlay(47, 346, true); }, 0.7833f);
    counter_ = engine::findChildAs<engine::ui::TextBMFont>(congrats_.get(), "Panel_Main/BitmapFontLabel_Counter");
    if (!counter_) return;
    counter_->setString("0");
    // The label's tag holds the tick count for countTick, so it has to start at zero.
    counter_->setTag(0);
    counter_->schedule([this](float) { countTick(); }, 1.0f / 30.0f, "dream_counter");
}

// The thousands follow the real amount, and the last three digits come from the tick so that they
// appear to spin. At tick 45 the amount is 45000 and the shown number 45000 + 555 + 210 = 45765.
// Tick 60 stops the schedule and writes the exact payout.
void DreamDashMapPanel::countTick() {
    const int k = counter_->getTag() + 1;
    counter_->setTag(k);
    const int c = static_cast<int>(static_cast<float>(kAllBoardsCoins) / kCounterTicks * static_cast<float>(k));
    if (k < kCounterTicks) {
        counter_->setString(formatThousands(1000 * (c / 1000) + 111 * (k % 10) + 210));
        if (k == 45) {
            const auto& size = counter_->getContentSize();
            playParticleAt(counter_, "happily/hot_healthily.plist", {size.width / 2, 38});
        }
        return;
    }
    counter_->unschedule("dream_counter");
    counter_->setString(formatThousands(kAllBoardsCoins));
    if (collect_) {
        collect_->setEnabled(true);
        collect_->setVisible(true);
        collect_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
    }
}

void DreamDashMapPanel::openClosingPopup() {
    if (closing_) return;
    playSoundEffect(kPopupSound);
    auto loaded = loadMapPopup(kDreamClosingScene);
    if (!loaded) return;
    closing_ = loaded.root;
    closingTimeline_ = loaded.timeline;
    addChild(closing_.get(), kPopupZ, poolString(kDreamClosingName));
    showPopupTitle(closing_.get(), kTitleText);
    setTextFromIdArg(engine::findChild(closing_.get(), "Panel_Main/Text_Body"), kClosingBody, 3);
    if (auto* ok = engine::findChildAs<engine::ui::Button>(closing_.get(), "Panel_Main/Button_Ok")) {
        bind(ok, kClosingOk);
        styleButton85(ok);
        setTitleFromId(ok, kClosingButtonText);
    }
    loaded.timeline->gotoFrameAndPlay(0, 36, false);
    // The delay is handed the popup node and not the map, since its callback uses
    // closingTimeline_, which removeClosingPopup clears.
    runAfterDelay(closing_.get(), [this] { closingTimeline_->gotoFrameAndPlay(36, 335, true); }, 0.6f);
}

// The button and counter are plain pointers into the popup's tree, so they are cleared along with
// it. A null congrats_ is also what lets openCongratulation open the popup again.
void DreamDashMapPanel::removeCongratulation() {
    if (congrats_) congrats_->removeFromParent();
    congrats_ = nullptr;
    congratsTimeline_ = nullptr;
    collect_ = nullptr;
    counter_ = nullptr;
}

void DreamDashMapPanel::removeClosingPopup() {
    if (closing_) closing_->removeFromParent();
    closing_ = nullptr;
    closingTimeline_ = nullptr;
}

}  // namespace game
