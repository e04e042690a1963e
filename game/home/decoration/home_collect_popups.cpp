// The found-piece popups: its coin reward, then its flight to the room's build panel.
#include "game/home/decoration/home_collect_popups.h"

#include "engine/actions/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/formats.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/home/decoration/home_completion_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows the coin reward for a found piece and then sends the piece's picture to the room's build
// panel. Control runs through timed actions: init draws the reward and starts the label's count,
// tick enables the button after the last count, and onCollect stores the result before any closing
// animation plays. The second popup is then added to the same parent, flies the picture and opens
// the build panel. Popups are added under pooled names that are looked up first, so the same one
// is not opened twice.
constexpr const char* kCatalog = "fat_decorate_home.csv";

// The found-piece popups' frame: their own sounds, the 220 dim.
PopupFrame collectFrame(const char* sound, int openTo) {
    PopupFrame f;
    f.openSound = sound;
    f.openTo = openTo;
    f.backdropAlpha = 220;
    return f;
}

// The sheet is loaded before the picture is set, because the sprite finds its frame by name in the
// cache. The timeline is held at frame 0 until the popup's own action starts the loop.
void showFoundPicture(engine::Node* item) {
    if (!item) return;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("device/deaf/hot/decorate_home_item.plist");
    if (engine::Timeline* t = engine::timelineOf(item)) t->gotoFrameAndPause(0);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(homeChild(item, 2181)))
        sprite->setSpriteFrame(foundItemPicture(homeRoomIndex(), homeItemsFound()));
}

}  // namespace

engine::RefPtr<HomeCollectItemPopup> HomeCollectItemPopup::create() { return Popup::create<HomeCollectItemPopup>(); }

bool HomeCollectItemPopup::init() {
    if (!Popup::init(poolString(2169), collectFrame("glassIsLan_gui_flower", 50))) return false;
    panel_ = homeChild(root(), 3);
    if (!panel_) return false;

    if (engine::Node* titleBox = homeChild(panel_, 2173)) {
        engine::Node* pair = homeChild(titleBox, 5);
        engine::Node* text = pair ? homeChild(pair, 6) : nullptr;
        homeShowTitle(pair ? homeChild(pair, 5) : nullptr, text);
        setTextFromString(text, localizedFromCatalog(kCatalog, 12));
        setTextFromId(homeChild(titleBox, 377), 645);
    }
    item_ = homeChild(panel_, 1619);
    showFoundPicture(item_);
    if (engine::Node* box = homeChild(panel_, 2182)) label_ = homeChild(box, 2183);
    homeSetText(label_, formatThousands(0));
    badge_ = homeChild(panel_, 2184);
    if (badge_) badge_->setVisible(false);
    button_ = homeChild(panel_, 714);
    if (button_) {
        bindTagged(button_, 1, [this](int) { onCollect(); });
        // Stays disabled and at scale 0 until tick has finished the last count, so the reward
        // cannot be taken while its amount is still rolling.
        homeSetEnabled(button_, false);
        button_->setScale(0);
        homeStyleButton85(button_);
        setTextFromId(homeChild(button_, 1182), 144);
    }

    // Drawn once per popup and before the action below is started: the label, the badge and the
    // payment all read this one result.
    reward_ = rollHomeCollectReward(homeItemsFound());

    runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), engine::CallFunc::create([this] {
                                           if (item_) {
                                               if (engine::Timeline* t = engine::timelineOf(item_))
                                                   t->gotoFrameAndPlay(5, 165, true);
                                           }
                                           playSoundEffect("glassIsLan_tab_argument");
                                           rollCoinLabel(0);
                                       })));
    return true;
}

void HomeCollectItemPopup::rollCoinLabel(int from) {
    if (!label_) return;
    rollFrom_ = from;
    homeSetText(label_, formatThousands(from));
    // The label's tag is the tick counter. It goes back to 0 for every roll, or the second roll
    // would start past tick 12 and show its final sum at once.
    label_->setTag(0);
    auto step = engine::Sequence::create(engine::DelayTime::create(1.0f / 15), engine::CallFunc::create([this] { tick(); }));
    // 12 ticks of 1/15 second make a roll of 0.8 seconds.
    label_->runAction(engine::Repeat::create(step, 12));
}

void HomeCollectItemPopup::tick() {
    const int c = label_->getTag() + 1;
    label_->setTag(c);
    // Counts over base and not over reward. With a doubled 1500 the first roll ends at 1500, and
    // the second starts there and ends at 3000, which is the amount paid.
    homeSetText(label_, formatThousands(homeCoinRollValue(rollFrom_, reward_.base, c)));
    // Halfway through a roll, so a doubled reward shows the burst twice.
    if (c == 6) {
        if (auto burst = engine::ParticleSystem::create("device/deaf/nested/inst_turning.plist")) {
            burst->setAutoRemoveOnFinish(true);
            burst->setPosition(label_->getContentSize().width / 2, 38);
            burst->setScale(1.8f);
            label_->addChild(burst);
        }
    }
    if (c < 12) return;
    if (!reward_.doubled) {
        // The collected_ test keeps a button that has already been used from being enabled again.
        if (button_ && !collected_) {
            homeSetEnabled(button_, true);
            button_->runAction(engine::ScaleTo::create(0.3f, 1.0f));
        }
        return;
    }
    // Cleared before the badge runs, as the second roll ends in this same method and would
    // otherwise start the badge over and over. reward_.reward already holds the doubled sum, so
    // the payment does not change.
    reward_.doubled = false;
    runDoubleBadge();
}

void HomeCollectItemPopup::runDoubleBadge() {
    // Without a badge in the scene the second roll starts at once, so the button still gets
    // enabled at its end.
    if (!badge_) {
        rollCoinLabel(reward_.base);
        return;
    }
    using namespace engine;
    badge_->setScale(0.1f);
    badge_->setVisible(false);
    // Runs after the badge's jump, so the effect appears where the badge has landed. It hangs on
    // the panel and not on the badge, which is hidden shortly after, and removes itself after a
    // second.
    auto burst = CallFunc::create([this] {
        engine::LoadedScene scene = engine::loadSceneWithTimeline(poolString(2187));
        if (!scene || !panel_) return;
        scene.root->setPosition(badge_->getPosition());
        panel_->addChild(scene.root, 1);
        scene.timeline->gotoFrameAndPlay(0, 60, false);
        scene.root->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
    });
    // The steps add up to about 2.95 seconds between the end of the first roll and the start of
    // the second.
    badge_->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([] { playSoundEffect("glassIsLan_col_earth"); }), Show::create(),
        ScaleTo::create(7.0f / 30, 1.1f), DelayTime::create(0.1f), ScaleTo::create(1.0f / 6, 1.0f),
        DelayTime::create(5.0f / 6), JumpTo::create(0.75f, {23, -120}, 120, 1), burst, DelayTime::create(7.0f / 60),
        Hide::create(), DelayTime::create(0.25f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_tab_argument");
            rollCoinLabel(reward_.base);
        })));
}

void HomeCollectItemPopup::onCollect() {
    // The reward is paid once even if the handler is called again while the popup is closing.
    if (collected_) return;
    collected_ = true;
    playSoundEffect("glassIsLan_bro_wine");
    homeSetEnabled(button_, false);
    engine::Node* parent = getParent();
    // The piece's coins and its record (a chapter it finishes too) in the tap's commit; after an app
    // stop only its flight to the build panel and its building are left to show.
    recordHomeFoundPiece(HomeScreenStatics::m_index == 0 ? 0 : 1);
    setHomeFoundState(kHomeFoundRecorded);
    addCoins(reward_.reward);
    // The coins were added on the line before, and this is their picture only. The parent is
    // preferred as its node, because this popup removes itself about a second later.
    showCoinsShownFlight(parent ? parent : this, {static_cast<float>(layoutShiftX()) + 640, 252}, {60, 610},
                         reward_.reward);
    using namespace engine;
    // The next popup is added before RemoveSelf, since getParent gives nothing once this one has
    // left the tree.
    runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_cop_parser");
            homePlayFrames(root(), 180, 204);
        }),
        DelayTime::create(0.4f), Hide::create(), DelayTime::create(0.1f), CallFunc::create([this] {
            if (engine::Node* p = getParent()) {
                if (!p->getChildByName(poolString(2189)))
                    addPopupOnce(p, HomeCollectCongratsPopup::create().get(), poolString(2189));
            }
        }),
        RemoveSelf::create()));
}

engine::RefPtr<HomeCollectCongratsPopup> HomeCollectCongratsPopup::create() {
    return Popup::create<HomeCollectCongratsPopup>();
}

bool HomeCollectCongratsPopup::init() {
    if (!Popup::init(poolString(2190), collectFrame("glassIsLan_dee_child", 25))) return false;
    engine::Node* panel = homeChild(root(), 3);
    engine::Node* item = panel ? homeChild(panel, 1619) : nullptr;
    showFoundPicture(item);

    using namespace engine;
    if (item) {
        const Vec2 target{static_cast<float>(layoutShiftX()) + 527.85f, -270.38f};
        // A constant speed of 1000 units a second: a distance of 800 takes 0.8 seconds. It has to
        // be set before the popup's own sequence below is built, which copies it into a delay.
        flight_ = item->getPosition().distance(target) / 1000.0f;
        item->runAction(Sequence::create(
            DelayTime::create(67.0f / 60), CallFunc::create([] { playSoundEffect("glassIsLan_cha_multiuser"); }),
            Spawn::create(JumpTo::create(flight_, target, 120, 1), ScaleTo::create(flight_, 0.35f)),
            CallFunc::create([] { playSoundEffect("glassIsLan_con_else"); }), Hide::create()));
    }
    engine::Node* itemRef = item;
    // The panel's delay of 25/60 + 0.7 seconds equals the 67/60 the item waits before it jumps, so
    // with the flight time added the panel opens just as the piece lands. Change one and the other
    // has to follow. Without an item flight_ stays 0 and the panel opens after about 1.12 seconds.
    runAction(Sequence::create(DelayTime::create(25.0f / 60), CallFunc::create([itemRef] {
                                   if (!itemRef) return;
                                   if (Timeline* t = timelineOf(itemRef)) t->gotoFrameAndPlay(5, 165, true);
                               }),
                               DelayTime::create(flight_ + 0.7f), CallFunc::create([this] { openBuildPanel(); }),
                               RemoveSelf::create()));
    return true;
}

void HomeCollectCongratsPopup::openBuildPanel() {
    // Set before the parent is checked, so the block is on even if no panel gets opened here.
    HomeScreenStatics::bCollectBlock = true;
    engine::Node* parent = getParent();
    if (!parent) return;
    if (HomeScreenStatics::m_index == 0) {
        if (!parent->getChildByName(poolString(91))) addPopupOnce(parent, LivingRoomBuildPanel::create().get(), poolString(91));
    } else if (!parent->getChildByName(poolString(2072))) {
        addPopupOnce(parent, DiningRoomBuildPanel::create().get(), poolString(2072));
    }
}

}  // namespace game
