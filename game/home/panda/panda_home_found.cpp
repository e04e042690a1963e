// The panda home's item-found popup (coin count-up, sometimes doubled) and the collection album.
#include "game/home/panda/panda_home_found.h"

#include <cmath>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_popups.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_tables.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows a found item with its coin count-up, then records it in the album. The popup rolls a label
// in timed ticks, repeats the roll after a badge when the reward is doubled, and only then enables
// its button. Claiming plays the coin flight and hands over to the board panel. The album reads
// bCollectBlock on opening: when set, it records the find, flies the picture to its slot and, on
// closing, clears the flag and has the board rebuilt. Delays chain these steps, so each callback
// relies on the one before it.
constexpr int kFoundScene = 3448;
constexpr int kDoubleGoldScene = 3467;
constexpr int kAlbumScene = 3469;
constexpr int kAlbumSlot = 3481;
constexpr int kLastSlotMark = 3482;
constexpr int kSlotArriveScene = 3485;
constexpr int kClaimTag = 1;
constexpr int kAlbumCloseTag = 1;

// Adds a looping scene under the slot, which then keeps it alive. A missing slot or scene just
// leaves the effect out.
void addLoopingEffect(engine::Node* slot, const char* file, engine::Vec2 at, int last) {
    if (!slot) return;
    auto loaded = engine::loadSceneWithTimeline(file);
    if (!loaded) return;
    loaded.root->setPosition(at);
    slot->addChild(loaded.root.get());
    loaded.timeline->gotoFrameAndPlay(0, last, true);
}

}  // namespace

bool PandaHomeItemFoundPopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_dee_child";
    frame.openTo = 50;
    frame.closeFrom = 180;
    frame.closeTo = 204;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kFoundScene), frame)) return false;
    content_ = homeChild(root(), 3);
    if (!content_) return false;
    if (engine::Node* box = homeChild(content_, 2173)) {
        if (engine::Node* title = homeChild(box, 866)) {
            homeShowTitle(homeChild(title, 5), homeChild(title, 6));
            setTextFromId(homeChild(title, 6), 644);
        }
        setTextFromId(homeChild(box, 377), 645);
    }
    if (engine::Node* holder = homeChild(content_, 1619)) setNodePicture(homeChild(holder, 2181), pandaItemLargePicture(pandaHomeItemsFound()));
    if (engine::Node* box = homeChild(content_, 2182)) label_ = homeChild(box, 2183);
    homeSetText(label_, formatThousands(0));
    badge_ = homeChild(content_, 2184);
    if (badge_) badge_->setVisible(false);
    button_ = homeChild(content_, 714);
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
        b->setTag(kClaimTag);
        // Starts disabled and at scale zero; the last tick of the final roll enables it and grows
        // it.
        b->setEnabled(false);
        b->setScale(0);
        styleButton85(b);
        setTextFromId(homeChild(b, 1182), 144);
    }
    // Rolled and paid at the find; without a stored find (a popup built on its own) nothing is paid.
    if (!pandaHomePendingFind(&reward_)) reward_ = HomeCollectReward{};
    // A separate copy that the first roll uses up, while reward_ keeps the full result for the
    // claim.
    doubled_ = reward_.doubled;
    onTags({kClaimTag}, [this](int) { claim(); });
    runAfterDelay(this, [this] {
        playSoundEffect("glassIsLan_tab_argument");
        rollFoundCoinLabel(0);
    }, 0.25f);
    return true;
}

// Schedules twelve ticks a fifteenth of a second apart, the last at 0.8 seconds. The label's tag
// serves as the tick counter, so it must be back at zero before a second roll starts.
void PandaHomeItemFoundPopup::rollFoundCoinLabel(int from) {
    homeSetText(label_, formatThousands(from));
    if (label_) label_->setTag(0);
    for (int c = 1; c <= 12; ++c) runAfterDelay(this, [this, from] { tick(from); }, static_cast<float>(c) / 15.0f);
}

void PandaHomeItemFoundPopup::tick(int from) {
    if (!label_) return;
    const int c = label_->getTag() + 1;
    label_->setTag(c);
    // The first roll starts from 0 and the second from the base. Both pass the base as the amount,
    // so a doubled reward is counted in two equal parts.
    homeSetText(label_, formatThousands(homeCoinRollValue(from, reward_.base, c)));
    // The burst comes once per roll, at the sixth of twelve ticks, 0.4 seconds in.
    if (c == 6) {
        if (auto fx = engine::ParticleSystem::create("happily/hot_healthily.plist")) {
            fx->setPosition({label_->getContentSize().width / 2, 38});
            fx->setAutoRemoveOnFinish(true);
            label_->addChild(fx.get());
        }
    }
    if (c != 12) return;
    // Reached only on the twelfth tick. Without a doubling left to show, the button opens for the
    // claim.
    if (!doubled_) {
        homeSetEnabled(button_, true);
        if (button_) button_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
        return;
    }
    // Cleared before the badge runs, so the second roll ends at the button instead of showing the
    // badge again.
    doubled_ = false;
    showDoubleBadge();
}

void PandaHomeItemFoundPopup::showDoubleBadge() {
    // Without a badge the second roll starts at once; otherwise the button would never be enabled.
    if (!badge_) {
        rollFoundCoinLabel(reward_.base);
        return;
    }
    using namespace engine;
    badge_->setScale(0.1f);
    badge_->setVisible(false);
    // The badge appears after half a second, overshoots to 1.1, settles at 1 and jumps to the
    // label before the second roll begins.
    badge_->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([] { playSoundEffect("glassIsLan_col_earth"); }), Show::create(),
        ScaleTo::create(0.233f, 1.1f), DelayTime::create(0.1f), ScaleTo::create(0.167f, 1.0f), DelayTime::create(0.833f),
        JumpTo::create(0.75f, {30, -98}, 120, 1), CallFunc::create([this] {
            auto loaded = loadSceneWithTimeline(poolString(kDoubleGoldScene));
            // Leaves only this callback when the effect is missing; the sequence still goes on to
            // the second roll.
            if (!loaded || !content_) return;
            loaded.root->setPosition(badge_->getPosition());
            content_->addChild(loaded.root.get(), 1);
            loaded.timeline->gotoFrameAndPlay(0, 60, false);
            loaded.root->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
        }),
        DelayTime::create(0.117f), Hide::create(), DelayTime::create(0.25f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_tab_argument");
            rollFoundCoinLabel(reward_.base);
        })));
}

void PandaHomeItemFoundPopup::claim() {
    // Stops a repeated tap from starting a second flight and a second removal.
    if (!takeFirstTap(kClaimTag)) return;
    playSoundEffect(kClickSound);
    homeSetEnabled(button_, false);
    engine::Node* panel = getParent();
    // Uses the full reward, so a doubled find flies twice the base.
    showCoinsShownFlight(panel, {640 + pandaShift(), 278}, {65, 600}, reward_.reward);
    // One second for the flight, 0.4 for the closing frames and 0.1 while hidden: the popup is
    // gone about 1.5 seconds after the tap.
    runAfterDelay(this, [this] {
        playSoundEffect(frame().closeSound);
        // The same frames as closeFrom and closeTo in init, so a change to one needs the other.
        if (timeline()) timeline()->gotoFrameAndPlay(180, 204, false);
        runAfterDelay(this, [this] {
            setVisible(false);
            runAfterDelay(this, [this] {
                // Removal may drop the last other reference, so this one keeps the popup alive
                // until the callback ends.
                engine::RefPtr<engine::Node> keep(this);
                // Must come before the removal, because afterwards getParent() no longer leads to
                // the panel.
                if (auto* p = dynamic_cast<PandaHomeEventPanel*>(getParent())) p->flyFoundItemToCollection();
                removeFromParent();
            }, 0.1f);
        }, 0.4f);
    }, 1.0f);
}

PandaHomeCollectionPopup* openPandaHomeCollection(engine::Node* parent) {
    // The name under the parent marks an open album, so a second request returns null. Callers
    // must also expect null when creation fails.
    if (!parent || parent->getChildByName(poolString(kPandaAlbumName))) return nullptr;
    auto album = Popup::create<PandaHomeCollectionPopup>();
    if (!album) return nullptr;
    addPopupOnce(parent, album.get(), poolString(kPandaAlbumName), 1);
    return album.get();
}

void closePandaHomeCollection(engine::Node* parent) {
    if (!parent) return;
    // Goes through close(), so the flag and the board rebuild are handled as they are for the
    // button.
    if (auto* album = dynamic_cast<PandaHomeCollectionPopup*>(parent->getChildByName(poolString(kPandaAlbumName)))) album->close();
}

bool PandaHomeCollectionPopup::init() {
    PopupFrame frame;
    frame.openTo = 40;
    frame.closeFrom = 80;
    frame.closeTo = 120;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kAlbumScene), frame)) return false;
    content_ = homeChild(root(), 3);
    if (!content_) return false;
    if (engine::Node* header = homeChild(content_, 321)) {
        homeShowTitle(homeChild(header, 5), homeChild(header, 6));
        setTextFromId(homeChild(header, 6), 641);
        count_ = homeChildPath(header, {3039, 479});
    }
    homeSetText(count_, std::to_string(pandaHomeCollected()) + "/30");
    if (engine::Node* holder = homeChild(content_, 2028)) {
        holder->setPositionX(holder->getPositionX() + pandaShift());
        closeButton_ = homeChild(holder, 7);
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(closeButton_)) {
        close->setTag(kAlbumCloseTag);
        styleCloseButton(close);
    }
    album_ = homeChild(content_, 2743);
    // Read before the new find is recorded, so the slot being filled stays hidden until the flight
    // is set up.
    const int collected = pandaHomeCollected();
    for (int g = 0; g < kPandaItemTotal; ++g) {
        engine::Node* s = slot(g);
        if (!s) continue;
        if (g == kPandaItemTotal - 1) {
            // Hidden first for the last slot; showSlotEffects turns it on again when that item is
            // collected.
            if (engine::Node* mark = s->getChildByName(poolString(kLastSlotMark))) mark->setVisible(false);
        }
        s->setVisible(g < collected);
        if (g < collected) showSlotEffects(g);
    }
    if (engine::Node* flying = homeChild(content_, 2181)) flying->setVisible(false);
    onTags({kAlbumCloseTag}, [this](int) { close(); });
    // Comes last, because it needs the slots, the count label and the close button found above.
    if (PandaHomeStatics::bCollectBlock) recordFoundItem();
    return true;
}

engine::Node* PandaHomeCollectionPopup::slot(int g) const {
    // Slot names count from 1, so index 0 looks up the name ending in 1.
    return album_ ? album_->getChildByName(poolStringWith(kAlbumSlot, g + 1)) : nullptr;
}

void PandaHomeCollectionPopup::showSlotEffects(int g) {
    engine::Node* s = slot(g);
    if (!s) return;
    // Index 13 and the last index have an effect of their own; other slots get nothing here.
    if (g == 13) addLoopingEffect(s, "device/lady/way_east.csb", {318, -148}, 54);
    if (g == kPandaItemTotal - 1) {
        if (engine::Node* block = s->getChildByName("block")) block->setVisible(false);
        if (engine::Node* mark = s->getChildByName(poolString(kLastSlotMark))) mark->setVisible(true);
        addLoopingEffect(s, "device/lady/way_crow.csb", {-90, -40}, 60);
    }
}

void PandaHomeCollectionPopup::recordFoundItem() {
    // The record changes here, once per found item; the flag stays until the album closes.
    const int u = std::clamp(pandaHomeCollected(), 0, kPandaItemTotal - 1);
    // Kept for arrive(), which opens the congratulations only after the slot animation.
    phaseChanged_ = pandaHomeRecordFoundItem();
    engine::Node* s = slot(u);
    // Stays disabled until the finish step in arrive(), so every path from here has to reach it.
    homeSetEnabled(closeButton_, false);
    engine::Node* flying = homeChild(content_, 2181);
    if (!s || !flying) {
        // With nothing to fly, the arrival runs directly, which still updates the count and frees
        // the close button.
        arrive(u);
        return;
    }
    s->setVisible(true);
    engine::Node* mask = s->getChildByName("mask");
    if (mask) mask->setVisible(false);
    // The record has already moved on, so the item just found is one below the count.
    setNodePicture(flying, pandaItemSmallPicture(pandaHomeItemsFound() - 1));
    engine::Node* block = s->getChildByName("block");
    if (block) block->setVisible(false);
    flying->setPosition({0, 0});
    flying->setScale(0.2f);
    flying->setVisible(false);
    // Converts the block's place from the slot's space through world space to the content's, where
    // the picture flies.
    engine::Vec2 target = block ? content_->convertToNodeSpace(s->convertToWorldSpace(block->getPosition())) : engine::Vec2{};
    // The flight starts at the origin, so the target's length is the distance. A target of (270,
    // 360) is 450 units away and takes one second.
    float t = std::hypot(target.x, target.y) / 450.0f;
    using namespace engine;
    flying->runAction(Sequence::create(
        DelayTime::create(0.667f), Show::create(), CallFunc::create([] { playSoundEffect("glassIsLan_tap_functionality"); }),
        ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.083f, 1.05f),
        ScaleTo::create(0.05f, 0.95f), ScaleTo::create(0.033f, 1.02f), ScaleTo::create(0.033f, 1.0f),
        JumpTo::create(t, target, 120, 1), Hide::create(), CallFunc::create([this, u] { arrive(u); })));
    // The picture lands about t + 1.166 seconds in, so the mask returns roughly 0.3 seconds later,
    // during the slot's bounce.
    if (mask) runAfterDelay(this, [this, u] {
        if (engine::Node* sl = slot(u)) if (engine::Node* m = sl->getChildByName("mask")) m->setVisible(true);
    }, t + 1.467f);
}

void PandaHomeCollectionPopup::arrive(int u) {
    engine::Node* s = slot(u);
    // Shared by both paths below: run at once when the slot is missing, otherwise after the
    // bounce.
    auto finish = [this, u] {
        homeSetText(count_, std::to_string(pandaHomeCollected()) + "/30");
        homeSetEnabled(closeButton_, true);
        // On opening, init skipped these effects because the slot was not collected yet.
        if (u == 13 || u == kPandaItemTotal - 1) showSlotEffects(u);
        // Opened on the album's parent, so closing the album does not take it away.
        if (phaseChanged_) openPandaHomeCongrats(getParent());
    };
    if (!s) {
        finish();
        return;
    }
    engine::Node* block = s->getChildByName("block");
    engine::Vec2 at = block ? block->getPosition() : engine::Vec2{};
    using namespace engine;
    s->setVisible(true);
    s->runAction(Sequence::create(
        ScaleTo::create(0.167f, 0.8f), CallFunc::create([this, u, at] {
            playSoundEffect("glassIsLan_gra_alarmclock");
            engine::Node* sl = slot(u);
            auto loaded = loadSceneWithTimeline(poolString(kSlotArriveScene));
            // A missing burst scene leaves only this callback; the sequence still reaches the
            // finish step.
            if (!sl || !loaded) return;
            loaded.root->setPosition(at);
            sl->addChild(loaded.root.get());
            loaded.timeline->gotoFrameAndPlay(0, 80, false);
            loaded.root->runAction(Sequence::create(DelayTime::create(1.333f), RemoveSelf::create()));
        }),
        DelayTime::create(0.083f), ScaleTo::create(0.167f, 1.0f), DelayTime::create(0.667f), CallFunc::create(finish)));
}

void PandaHomeCollectionPopup::close() {
    // Guards against a second call, which can also come from closePandaHomeCollection and not just
    // from the button.
    if (leaving_) return;
    leaving_ = true;
    homeSetEnabled(closeButton_, false);
    if (PandaHomeStatics::bCollectBlock) {
        // Cleared before the rebuild, so an album opened later does not record the same find
        // again.
        PandaHomeStatics::bCollectBlock = false;
        if (engine::Node* parent = getParent()) {
            // The board panel is looked up by name beside the album and may be absent; then only
            // the flag changes.
            if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(kPandaPanelName)))) {
                panel->rebuildPandaHomeBoard();
            }
        }
    }
    if (timeline()) timeline()->gotoFrameAndPlay(80, 120, false);
    playSoundEffect(frame().closeSound);
    // Waits for the closing frames before removal; the local reference keeps the album alive until
    // the callback ends.
    runAfterDelay(this, [this] {
        engine::RefPtr<engine::Node> keep(this);
        removeFromParent();
    }, 0.667f);
}

}  // namespace game
