// The free-coins offer, its reward popup and its home icon.
#include "game/progress/videos/free_coins_popup.h"

#include <initializer_list>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {
namespace {

// Pool entries of the scene files and child names.
enum Entry {
    // String pool entries that poolPath() and poolString() turn into file names and child names.
    // Some serve two scenes: kBoardText and kTitlePicture are looked up in the offer and again in
    // the reward popup.
    kSceneFile = 5720, kMain = 3, kContent = 4, kCloseButton = 7, kWatchButton = 2006, kBoard = 297,
    kBoardText = 573, kTitlePicture = 5, kTitleText = 6, kDrawButton = 637, kPip = 228, kCountText = 402,
    kSlotHolder = 2572, kSlot = 5732, kChestNode = 236, kSparkleHolder = 1457, kTimerPanel = 5735,
    kTimeText = 193, kRay = 5738, kSparkleFile = 387, kIconFile = 5750, kIconButton = 50, kIconPicture = 51,
    kBadge = 238, kRewardSlot = 9,
};
enum TextId {
    // Text table ids, a separate number space from Entry: kTitleId 22 is a text, while an Entry
    // value goes to the pool.
    kTitleId = 22, kWatchReadyId = 23, kWatchNoVideoId = 24, kBoardId = 25, kRewardTitleId = 26,
    kRewardTextId = 27, kNoticeTitleId = 46, kNoticeMessageId = 47, kNoticeButtonId = 48,
};
// Below this level the home icon is built but stays hidden and disabled.
constexpr int kIconUnlockLevel = 31;
constexpr float kRewardFlightDelay = 1.5f;
constexpr float kDrawButtonRest = 0.5f;
constexpr float kSparkleAfter = 0.3833f;

// Joins the pool strings with single slashes and adds none at either end, so {kMain, kContent}
// becomes "<entry 3>/<entry 4>". An empty list gives an empty path.
std::string poolPath(std::initializer_list<int> entries) {
    std::string path;
    for (int e : entries) {
        if (!path.empty()) path += '/';
        path += poolString(e);
    }
    return path;
}

// Accepts null, so callers can pass optional scene children without checking them first.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

engine::Vec2 worldOf(const engine::Node* node) { return reward_frame::worldPosition(node); }

// The button must not be null; initFreeCoinsIcon() checks it before the call.
void pressFeedback(engine::ui::Button* b) {
    b->setTouchEnabled(true);
    b->setPressedActionEnabled(true);
    b->setPressedScale(0.95f);
    b->setPressedColor({180, 180, 180});
}

}  // namespace

std::string freeCoinsNoVideoSceneFile() {
    return themedSceneFile("glassIsLan_empl_safety.csb",
                           std::array<const char*, 6>{"transitive/flus_develop.csb", "yip/trav_mechanic.csb",
                                                      "neighbour/trav_price.csb", "everyone/ole_soon.csb",
                                                      "finalization/ole_dictionaries.csb", "boss/nest_transitive.csb"});
}

// Whichever file is chosen, FreeCoinsRewardPopup::init() looks up the same child names in it, so
// all the variants must share that layout.
std::string freeCoinsRewardSceneFile() {
    return themedSceneFile("glassIsLan_empl_pound.csb",
                           std::array<const char*, 6>{"transitive/flus_nut.csb", "yip/trav_schoolboy.csb",
                                                      "neighbour/trav_functionality.csb", "everyone/ole_abstraction.csb",
                                                      "finalization/ole_radian.csb", "boss/nest_authorization.csb"});
}

// ---- FreeCoinsPopup ----

bool FreeCoinsPopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_bos_each";
    frame.closeFrom = 200;
    frame.closeTo = 220;
    if (!Popup::init(poolString(kSceneFile), frame)) return false;
    // The other lookups start from this node, and it is the only child whose absence fails the
    // popup. The rest may be null and are checked where they are used.
    content_ = child(poolPath({kMain, kContent}));
    if (!content_) return false;
    const auto in = [this](std::initializer_list<int> entries) {
        return engine::findChild(content_, poolPath(entries));
    };
    watch_ = dynamic_cast<engine::ui::Button*>(in({kWatchButton}));
    draw_ = dynamic_cast<engine::ui::Button*>(in({kBoard, kDrawButton}));
    count_ = dynamic_cast<engine::ui::Text*>(in({kBoard, kCountText}));
    timer_ = in({kBoard, kTimerPanel});
    time_ = timer_ ? engine::findChildAs<engine::ui::Text>(timer_, poolString(kTimeText)) : nullptr;
    sparkleHolder_ = in({kBoard, kChestNode, kSparkleHolder});
    // Pips and slots are named by a pool string combined with their index from 0, so the scene's
    // numbering must match the array positions.
    for (int i = 0; i < kFreeCoinsMaxWatches; ++i)
        pips_[i] = engine::findChild(content_, poolPath({kBoard}) + "/" + poolStringWith(kPip, i) + "/Image");
    for (int i = 0; i < kFreeCoinsOfferSlots; ++i)
        slots_[i] = engine::findChild(content_, poolPath({kBoard, kSlotHolder}) + "/" + poolStringWith(kSlot, i));

    auto* close = dynamic_cast<engine::ui::Button*>(in({kCloseButton}));
    if (close) styleCloseButton(close);
    if (watch_) {
        styleButton85(watch_);
        // Only a first label: the refresh further down replaces it at once if no video is ready.
        setTitleFromId(watch_, kWatchReadyId);
    }
    onTags({kWatch, kDraw}, [this](int tag) { onButton(tag); });

    // Each round must add up to zero or the slot would drift away over time. The turn is 2 - 4 + 2
    // degrees in 4 s, the bob 2 - 4 + 2 points in 3.6 s. A spawn lasts as long as its longer part,
    // so the bob rests 0.4 s per round.
    for (engine::Node* s : slots_) {
        if (!s) continue;
        auto turn = engine::Sequence::create(engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4),
                                             engine::RotateBy::create(1, 2));
        auto bob = engine::Sequence::create(engine::MoveBy::create(0.8f, {0, 2}), engine::MoveBy::create(2, {0, -4}),
                                            engine::MoveBy::create(0.8f, {0, 2}));
        s->runAction(engine::RepeatForever::create(engine::Spawn::create(turn, bob)));
    }
    if (engine::Node* ray = in({kBoard, kChestNode, kRay}))
        ray->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));

    auto* boardText = dynamic_cast<engine::ui::Text*>(in({kBoardText}));
    setTextFromId(boardText, kBoardId);
    engine::Node* titleText = in({kTitleText});
    engine::Node* titlePicture = in({kTitlePicture});
    setTextFromId(titleText, kTitleId);
    // Language index 0 has its title drawn as a picture; the other languages use the text node.
    // Exactly one of the two is visible.
    const bool pictureTitle = storedLanguageIndex() == 0;
    show(titleText, !pictureTitle);
    show(titlePicture, pictureTitle);

    // Called directly because the scheduled refresh first fires after a second. It also refills
    // the watches before drawFreeCoinsOffer() below reads how many are left.
    refreshFreeCoinsPopup();
    schedule([this](float) { refreshFreeCoinsPopup(); }, 1.0f, "free_coins_refresh");
    drawFreeCoinsOffer(0.5f);

    if (boardText) {
        styleBoardText(boardText);
        // Themes other than 0 place the board text 5 points lower. The shift is relative, so it
        // must be applied only once per popup.
        if (currentUiTheme() != 0) boardText->setPositionY(boardText->getPositionY() - 5);
    }
    if (auto* board = dynamic_cast<engine::ui::ImageView*>(content_)) styleBoardImage(board);
    return true;
}

// Brings the whole popup in line with the stored state, at opening and then every second. The
// refill comes first, so a wait that has just ended shows up in the same pass.
void FreeCoinsPopup::refreshFreeCoinsPopup() {
    refillFreeCoinsWatches();
    const int left = freeCoinsWatchesLeft();
    // Seconds until the refill, negative once that time has passed. It is used only when no watch
    // is left.
    const std::int64_t untilNext = freeCoinsRefillStart() + kFreeCoinsRefillSeconds - gameClockSeconds();
    if (count_) count_->setString(std::to_string(kFreeCoinsMaxWatches - left) + "/4");
    // Pips fill from index 0 as watches are used. With 4 watches and 1 left, the test 1 < 4 - i
    // holds for i = 0, 1 and 2, so three pips show and the count reads "3/4".
    for (int i = 0; i < kFreeCoinsMaxWatches; ++i) show(pips_[i], left < kFreeCoinsMaxWatches - i);
    const bool ready = isRewardedVideoReady();
    // With nothing left the countdown takes the place of the watch button, and redrawing is
    // blocked as well.
    if (left < 1) {
        if (untilNext >= 0 && time_) time_->setString(formatDurationCompact(untilNext));
        if (draw_) draw_->setEnabled(false);
        show(timer_, true);
        show(watch_, false);
        return;
    }
    show(timer_, false);
    show(watch_, true);
    // The watch button stays usable without a video; only its label changes, and a tap then brings
    // up the notice from onButton().
    if (watch_) setTitleFromId(watch_, ready ? kWatchReadyId : kWatchNoVideoId);
    if (draw_) draw_->setEnabled(ready);
}

// Stores the new offer first and builds the icons from the stored copy, so the slots show what the
// reward popup will later read. The delay sets when the reveal starts: 0.5 s at opening, 0.01 s
// after a tap on draw, 1.5 s after a watched video.
void FreeCoinsPopup::drawFreeCoinsOffer(float revealDelay) {
    setFreeCoinsOffer(drawFreeCoinsRewards(gameClockSeconds()));
    const FreeCoinsOffer& offer = freeCoinsOffer();
    for (int i = 0; i < kFreeCoinsOfferSlots; ++i) {
        if (!slots_[i]) continue;
        // Slots are reused for each draw, so the icons of the last offer must go before new ones
        // are added.
        slots_[i]->removeAllChildren();
        if (auto icon = getItemIconNode(offer.kinds[i], offer.amounts[i], -15, false)) {
            icon->setPosition(45, 80);
            icon->setScale(0.6f);
            slots_[i]->addChild(icon);
        }
    }
    // The reveal plays only if the offer can be earned right now. A helper node carries the
    // sequence, so each draw has its own timing and cleans up by removing that node. Being a child
    // of the popup, it also goes away with it.
    if (freeCoinsWatchesLeft() > 0 && isRewardedVideoReady()) {
        auto timing = engine::Node::create();
        addChild(timing);
        timing->runAction(engine::Sequence::create(
            engine::DelayTime::create(revealDelay), engine::CallFunc::create([this] {
                if (timeline()) timeline()->gotoFrameAndPlay(32, 72, false);
                playSoundEffect("toppart");
            }),
            engine::DelayTime::create(kSparkleAfter), engine::CallFunc::create([this] {
                // Checked this late because the sparkle is optional: without its holder the reveal
                // still plays, just without the effect.
                if (!sparkleHolder_) return;
                if (auto sparkle = engine::loadSceneFile(poolString(kSparkleFile))) {
                    sparkle->setPosition(121, 101);
                    sparkleHolder_->addChild(sparkle);
                    // Each reveal adds a new sparkle, which removes itself after 2 s so that they
                    // do not pile up in the holder.
                    sparkle->runAction(
                        engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
                }
            }),
            engine::RemoveSelf::create()));
    } else if (revealDelay == 1.5f && timeline()) {
        // Reached only after a watched video, the one caller that passes 1.5. The value is exact
        // in a float, so the comparison holds; a caller with another delay leaves the timeline
        // where it is.
        timeline()->gotoFrameAndPause(20);
    }
}

void FreeCoinsPopup::onButton(int tag) {
    switch (tag) {
    case kWatch:
        // Asked again at the tap, because the label can be up to a second old.
        if (!isRewardedVideoReady()) {
            engine::Node* parent = getParent();
            if (!parent) return;
            if (auto notice = initNoticePopup(freeCoinsNoVideoSceneFile(), kNoticeTitleId, kNoticeMessageId,
                                              kNoticeButtonId, 2))
                parent->addChild(notice, 0);
            // The notice is added next to this popup, under the same parent, so it does not depend
            // on the popup staying open.
            return;
        }
        // Only asks for the video. The reward comes later through the handler registered under the
        // same kind at the end of this file, and nothing is paid here.
        if (freeCoinsWatchesLeft() > 0) requestRewardedVideo(kFreeCoinsVideoKind);
        break;
    case kDraw:
        // A redraw uses up no watch; it only replaces the offer. The button then rests for half a
        // second.
        drawFreeCoinsOffer(0.01f);
        if (draw_) {
            draw_->setEnabled(false);
            // The callback holds its own reference, so the button still exists when it is enabled
            // again.
            engine::RefPtr<engine::ui::Button> button(draw_);
            draw_->runAction(engine::Sequence::create(engine::DelayTime::create(kDrawButtonRest),
                                                      engine::CallFunc::create([button] { button->setEnabled(true); })));
        }
        break;
    default:
        break;
    }
}

// ---- FreeCoinsRewardPopup ----

bool FreeCoinsRewardPopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_bos_each";
    // flyRewards() plays its own sound and closing frames when the popup leaves.
    frame.closeSound.clear();
    if (!Popup::init(freeCoinsRewardSceneFile(), frame)) return false;
    content_ = child(poolPath({kMain, kContent}));
    if (!content_) return false;
    setTextFromId(engine::findChild(content_, poolString(kBoardText)), kRewardTextId);
    setTextFromId(engine::findChild(content_, poolString(kTitlePicture) + "/Text"), kRewardTitleId);
    // A copy, not a reference: the open offer popup redraws the stored offer right after this
    // popup is created, and the rewards shown here must not change with it.
    rewards_ = freeCoinsOffer();
    for (int k = 0; k < kFreeCoinsOfferSlots; ++k) {
        // Slot names count from 1 in this scene, so index 0 looks for the name with suffix 1.
        slots_[k] = engine::findChild(content_, poolStringWith(kRewardSlot, k + 1));
        if (!slots_[k]) continue;
        if (auto glow = getItemGlowNode(rewards_.kinds[k], rewards_.amounts[k], 8, true, false, 1.0f)) {
            glow->setScale(0.8f);
            slots_[k]->addChild(glow);
        }
    }
    // The popup needs no tap: after 1.5 s the rewards take off and it leaves by itself.
    content_->runAction(engine::Sequence::create(engine::DelayTime::create(kRewardFlightDelay),
                                                 engine::CallFunc::create([this] { flyRewards(); })));
    return true;
}

// Purely visual, since the rewards were stored before the popup was created. The flights are hung
// on the parent so they can go on after this popup is removed; the popup itself is the fallback if
// it has no parent.
void FreeCoinsRewardPopup::flyRewards() {
    engine::Node* parent = getParent() ? getParent() : this;
    const engine::Vec2 target = reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint());
    for (int k = 0; k < kFreeCoinsOfferSlots; ++k) {
        // A slot missing from the scene lets its reward start from the content node instead of
        // dropping the flight. Both ends of the flight are converted to the parent's space,
        // because that is where it moves.
        const engine::Vec2 from = reward_frame::toNodeSpace(parent, worldOf(slots_[k] ? slots_[k] : content_));
        showItemShownFlight(rewards_.kinds[k], parent, from, target, rewards_.amounts[k], 0.6f, false);
    }
    playSoundEffect("thusactually");
    if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
    // Leaves on a timer of its own, started together with the closing frames above.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPopupRemoveDelay), engine::RemoveSelf::create()));
}

// ---- FreeCoinsIcon ----

engine::RefPtr<FreeCoinsIcon> FreeCoinsIcon::create() {
    // The reference is taken before the set-up runs, so an icon that fails to build is released on
    // return and the caller gets null.
    engine::RefPtr<FreeCoinsIcon> icon(new FreeCoinsIcon());
    return icon->initFreeCoinsIcon() ? icon : nullptr;
}

bool FreeCoinsIcon::initFreeCoinsIcon() {
    setName("FreeCoinsIcon");
    engine::LoadedScene loaded = engine::loadSceneWithTimeline(poolString(kIconFile));
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    root_->setScale(1.15f);
    addChild(root_);
    timeline_->gotoFrameAndPlay(0, 110, true);

    button_ = engine::findChildAs<engine::ui::Button>(root_.get(), poolString(kIconButton));
    // The icon is useless without its button, so this fails the build. Picture, label and badge
    // are optional and stay null if missing.
    if (!button_) return false;
    engine::Node* picture = engine::findChild(button_, poolString(kIconPicture));
    label_ = picture ? engine::findChildAs<engine::ui::Text>(picture, "Text") : nullptr;
    badge_ = engine::findChild(button_, poolString(kBadge));
    badgeText_ = badge_ ? engine::findChildAs<engine::ui::Text>(badge_, "Text") : nullptr;
    pressFeedback(button_);
    // Only a touch released on the button opens the offer; one that slides off ends as cancelled
    // and does nothing.
    button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) openOffer();
    });

    static constexpr std::array<const char*, 6> kThemePictures{
        "note/lose/argu_mechanic.png",       "note/coffee/most_those.png",  "note/event/most_pennypence.png",
        "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};
    const int theme = currentUiTheme();
    // Themes 1 to 6 map to array positions 0 to 5, so theme 3 takes the third picture. Theme 0, or
    // a number outside the range, keeps the scene's own picture and badge colour.
    if (theme >= 1 && theme <= 6) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(picture))
            image->loadTexture(kThemePictures[static_cast<std::size_t>(theme - 1)]);
        if (badgeText_) badgeText_->setTextColor({255, 255, 255, 255});
    }

    // Visibility and the button's state are decided here, once per icon; the refresh each second
    // reads the level again only for the badge.
    const bool unlocked = playerLevel() >= kIconUnlockLevel;
    if (!unlocked) {
        // Lets the grey tint reach the children, which would otherwise keep their own colours.
        setCascadeColorEnabled(true);
        setColor({200, 200, 200});
        show(badge_, false);
        // The label's parent is the picture it was found in, so this hides both.
        show(label_ ? label_->getParent() : nullptr, false);
        button_->setEnabled(false);
    }
    setVisible(unlocked);

    refreshFreeCoinsIcon();
    schedule([this](float) { refreshFreeCoinsIcon(); }, 1.0f, "free_coins_icon_refresh");
    return true;
}

// Switches the label between title and countdown. Like the popup it refills first, so whichever is
// open picks up an ended wait within a second.
void FreeCoinsIcon::refreshFreeCoinsIcon() {
    refillFreeCoinsWatches();
    const int left = freeCoinsWatchesLeft();
    if (badgeText_) badgeText_->setString(std::to_string(left));
    if (left > 0) {
        // Written on each pass, because the label may still hold the countdown from before the
        // refill.
        setTextFromId(label_, kTitleId);
        // The badge promises a video that can be watched now, so watches left are not enough: a
        // video must be ready and the level reached.
        show(badge_, isRewardedVideoReady() && playerLevel() >= kIconUnlockLevel);
        return;
    }
    const std::int64_t untilNext = freeCoinsRefillStart() + kFreeCoinsRefillSeconds - gameClockSeconds();
    if (untilNext >= 0 && label_) label_->setString(formatDurationCompact(untilNext));
    show(badge_, false);
}

void FreeCoinsIcon::openOffer() {
    engine::Node* home = HomeScene::current();
    if (!home) return;
    // Stops a second popup from being built while one is open. The video reward handler below
    // finds the open offer by this same name.
    if (home->getChildByName(poolString(kFreeCoinsPopupEntry))) return;
    if (auto popup = FreeCoinsPopup::create()) addPopupOnce(home, popup.get(), poolString(kFreeCoinsPopupEntry), 0);
}

namespace {

constexpr int kRightIconOrder = 300;  // after the level pass and the sales icons

// Runs during static initialisation and ties this file to the home scene in two places: the icon
// in the right column and the reward for this video kind.
const bool kRegistered = [] {
    registerRightIcon(kRightIconOrder, "free coins", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // Null tells the caller there is no icon, be it that the offer may not show, the column is
        // missing or the build failed.
        if (!canShowFreeCoins() || !column) return nullptr;
        auto icon = FreeCoinsIcon::create();
        if (!icon) return nullptr;
        column->addChild(icon);
        // The column holds the icon by now, so the plain pointer stays valid after the local
        // reference is gone.
        return icon.get();
    });
    // "update_language" rebuilds the right-side icons, which refreshes this one.
    registerVideoReward(kFreeCoinsVideoKind, "free coins", [](HomeScene& home) {
        // Paid with the report that used up the request; the popup only shows what was stored.
        payFreeCoinsWatch();
        // Must come before the redraw below: the popup copies the current offer in its init, and
        // the redraw replaces that offer. In the other order it would show rewards that were not
        // the ones paid. Order 1 puts it above the offer popup, which sits at 0.
        if (auto reward = FreeCoinsRewardPopup::create()) home.addChild(reward, 1, kFreeCoinsRewardName);
        if (auto* offer = dynamic_cast<FreeCoinsPopup*>(home.getChildByName(poolString(kFreeCoinsPopupEntry))))
            offer->drawFreeCoinsOffer(1.5f);
    });
    return true;
}();

}  // namespace

}  // namespace game
