// The villa overview panel (room cards, unlock animation, entering a room) and the intro guide.
#include "game/home/villa/villa_panels.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/home/villa/villa_scene.h"

namespace game {
namespace {
using engine::RefPtr;
using engine::Vec2;

// Runs the villa overview and the intro guide that leads into buying. The overview finds its cards
// once in init, then showVillaOverview redraws them from the villa state; a pending gift also
// starts the unlock sequence, which ends by entering the new room. Entering a room stores it first
// and then replaces the whole home scene. The guide is offered as a popup candidate, marks the
// intro as shown when a step is displayed, and drives VillaScene::current() from its buttons. Both
// screens decide by button tag, so tags must stay distinct within each.
constexpr int kOverviewEntry = 903;
constexpr int kGuideEntry = 924;
// Cards use their room index as tag in the same onButton, so this value must stay outside the
// range of room indexes.
constexpr int kCloseTag = 10;
constexpr int kGuideNext = 16, kGuideBuy = 17, kGuideSkip = 3, kGuideClose = 2;
constexpr const char* kLockSkel = "wit_plwomen/wit_hall/building_lock.skel";
constexpr const char* kLockAtlas = "wit_plwomen/wit_hall/building_lock.atlas";
constexpr const char* kSweepSkel = "wit_plwomen/wit_fetch/sweep_light.skel";
constexpr const char* kSweepAtlas = "wit_plwomen/wit_fetch/sweep_light.atlas";
constexpr const char* kGlowSkel = "wit_plwomen/wit_turning/dq_doily_floord.skel";
constexpr const char* kGlowAtlas = "wit_plwomen/wit_turning/dq_doily_floord.atlas";
constexpr const char* kPetSkel = "wit_plwomen/wit_villa/villa_panda.skel";
constexpr const char* kPetAtlas = "wit_plwomen/wit_villa/villa_panda.atlas";

void tint(engine::Node* n, std::uint8_t v) {
    if (n) n->setColor({v, v, v});
}
void playRange(engine::Node* n, int from, int to) {
    if (auto* t = n ? engine::timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, false);
}
// When the home scene cannot be created, the current one stays.
void replaceWithHome() {
    if (auto home = createHomeScene()) engine::Director::instance().replaceScene(home);
}
}  // namespace

bool VillaOverviewPanel::init() {
    if (!Popup::init(poolString(kOverviewEntry))) return false;
    list_ = childAs<engine::ui::ScrollView>("Panel/ScrollView_rooms");
    if (!list_) return false;
    list_->setScrollBarWidth(0);
    for (int i = 0; i < kVillaRoomCount; ++i) {
        auto& c = cards_[static_cast<std::size_t>(i)];
        c.button = dynamic_cast<engine::ui::Button*>(list_->getChildByName("card_" + std::to_string(i)));
        // A missing card button fails the whole panel, while the parts inside a card may be absent
        // and are tested before use.
        if (!c.button) {
            ENGINE_LOG_ERROR("missing child card_%d in the villa overview", i);
            return false;
        }
        c.button->setTag(i);
        bindButton(c.button, [this](int tag) { onButton(tag); });
        c.lock = c.button->getChildByName("lock");
        c.complete = c.button->getChildByName("complete");
        c.picture = c.button->getChildByName("pet");
        c.progress = c.button->getChildByName("progress");
        if (c.lock) {
            if (auto skel = engine::SkeletonNode::create(kLockSkel, kLockAtlas)) {
                skel->setAnchorPoint({0.5f, 0.5f});
                skel->setPosition(c.lock->getContentSize().width / 2, c.lock->getContentSize().height / 2);
                c.lock->addChild(skel);
                // The card keeps a bare pointer; the lock node owns the skeleton as its child.
                c.lockAnim = skel.get();
            }
        }
        if (c.complete)
            if (auto* t = c.complete->findChildAs<engine::ui::Text>("Text")) setTextFromId(t, 256);
        if (c.progress) {
            c.progress->setVisible(false);
            c.progressText = c.progress->findChildAs<engine::ui::Text>("Text");
            c.bar = c.progress->getChildByName("LoadingBar");
        }
        if (auto* name = c.button->findChildAs<engine::ui::Text>("name"))
            name->setString(localizedString(257) + " " + std::to_string(i + 1));
    }
    redDot_ = list_->getChildByName("red_dot");
    onTags({kCloseTag}, [this](int tag) { onButton(tag); });

    // Without this file the panel still opens, and a tap on a locked room then shows no hint.
    if (auto h = engine::loadSceneWithTimeline("ui_villa_hint.csb")) {
        hint_ = h.root;
        // The middle of the real width: a screenSize of 1560 gives 140 + 640 = 780.
        hint_->setPosition(static_cast<float>(screenSize - 1280) / 2 + 640, 360);
        h.timeline->gotoFrameAndPause(0);
        if (auto* star = hint_->getChildByName("Image_star")) star->setVisible(false);
        if (auto* t = hint_->findChildAs<engine::ui::Text>("Text")) setTextFromId(t, 236);
        addChild(hint_, 20);
    }
    showVillaOverview();
    return true;
}

void VillaOverviewPanel::showVillaOverview() {
    const int m = villaMaxRoom();
    const bool unlocking = villaGiftPending();
    // The sequence's first step waits 0.1 s, so the loop below sets the cards' starting look
    // before the animation touches them.
    if (unlocking) runUnlock(m);
    if (redDot_) {
        redDot_->setVisible(villaRedDot());
        redDot_->setPosition(villaRedDotPosition(m));
    }
    if (!getStoredBool("guide_villa2", false) && m == 1) storeBool("guide_villa2", true);
    for (int i = 0; i < kVillaRoomCount; ++i) {
        auto& c = cards_[static_cast<std::size_t>(i)];
        const auto v = villaCardView(i, m, unlocking);
        if (c.lock) c.lock->setVisible(v.lockShown);
        tint(c.picture, static_cast<std::uint8_t>(v.pictureTint));
        if (c.complete) c.complete->setVisible(v.completeShown);
        // The card being unlocked hides its progress until runUnlock shows it at 0 of the room's
        // total.
        if (c.progress) c.progress->setVisible(v.progressShown && !(unlocking && i == m));
        if (v.progressShown) {
            if (c.progressText) c.progressText->setString(v.progressText);
            if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(c.bar)) bar->setPercent(v.percent);
        }
    }
    const auto s = villaOverviewScroll(m, unlocking);
    list_->scrollToPercentHorizontal(s.percent, s.seconds, true);
}

void VillaOverviewPanel::runUnlock(int m) {
    using namespace engine;
    auto extra = Node::create();
    extra->setName("villa_unlock");
    addChild(extra);
    // A reference into the member array, so the delayed callbacks can use it after this method
    // returns, while the panel lives.
    auto& c = cards_[static_cast<std::size_t>(m)];
    extra->runAction(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([this, m, &c] {
            // Card centres are taken as 290 apart starting at 145, so room 2 gives x = 725 inside
            // the list's container.
            const Vec2 at{145.0f + 290.0f * static_cast<float>(m), 225};
            if (auto* inner = list_->getInnerContainer()) {
                if (auto* p = playParticleAt(inner, "geography/glassIsLan_dea_associative.plist", at)) p->setLocalZOrder(9);
                if (auto* p = playParticleAt(inner, "geography/glassIsLan_get_connect.plist", at)) p->setLocalZOrder(9);
            }
            if (c.progress) c.progress->setVisible(true);
            if (c.progressText) c.progressText->setString("0/" + std::to_string(kVillaRoomTotals[m]));
            if (auto* bar = dynamic_cast<ui::LoadingBar*>(c.bar)) bar->setPercent(0);
            if (c.lockAnim) c.lockAnim->setAnimation(0, "animation", false);
        }),
        DelayTime::create(1.0f / 3.0f), CallFunc::create([&c] {
            if (c.lock) c.lock->runAction(Sequence::create(DelayTime::create(0.8f), Hide::create()));
            if (c.picture) c.picture->runAction(TintTo::create(0.8f, 255, 255, 255));
        }),
        DelayTime::create(0.2667f), CallFunc::create([&c] {
            if (auto sweep = SkeletonNode::create(kSweepSkel, kSweepAtlas)) {
                sweep->setName("sweep_light");
                sweep->setAnimation(0, "animation", false);
                c.button->addChild(sweep, 5);
            }
        }),
        DelayTime::create(6.5f), CallFunc::create([m] {
            // The pending flag is cleared before the scene changes, so the unlock is not played
            // again for the same gift.
            setVillaGiftPending(false);
            setVillaEntryRoom(m);
            setVillaRedDot(false);
            replaceWithHome();
        })));
}

void VillaOverviewPanel::onButton(int tag) {
    // A pending gift blocks the close button too: the unlock sequence ends in its own scene
    // change, and a tap must not start another or remove the panel first.
    if (villaGiftPending()) return;
    if (tag == kCloseTag) {
        if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) b->setEnabled(false);
        close();
        return;
    }
    if (tag < 0 || tag >= kVillaRoomCount) return;
    playSoundEffect(kClickSound);
    if (villaRoomUnlocked(tag)) {
        enterRoom(tag);
    } else if (hint_) {
        playRange(hint_.get(), 0, 120);
    }
}

// The room and the red dot are stored before the new home scene is built, so its setup can already
// see them.
void VillaOverviewPanel::enterRoom(int i) {
    if (!takeFirstTap(i)) return;  // one scene change per panel
    setVillaEntryRoom(i);
    setVillaRedDot(false);
    replaceWithHome();
}

// ---- intro guide ----

RefPtr<VillaIntroGuide> VillaIntroGuide::create() {
    RefPtr<VillaIntroGuide> g(new VillaIntroGuide());
    return g->init() ? g : nullptr;
}

// Returns false, and so create gives null, when the scene file or its guide node is missing; the
// pet, glow, text and buttons are optional.
bool VillaIntroGuide::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kGuideEntry));
    if (!loaded) {
        ENGINE_LOG_ERROR("villa: the intro guide's file does not load");
        return false;
    }
    playSoundEffect("glassIsLan_ano_northern");
    root_ = loaded.root;
    addChild(root_);
    guide_ = engine::findChild(root_.get(), "guide");
    if (!guide_) return false;
    const bool wide = screenSize > 1280;
    // Wires one button: a node that is missing or is no button is ignored, and only the end of a
    // touch counts. enlarge scales it by 1.2 on screens wider than 1280.
    auto bind = [this, wide](engine::Node* n, int tag, bool enlarge) {
        auto* b = dynamic_cast<engine::ui::Button*>(n);
        if (!b) return;
        b->setTag(tag);
        if (enlarge && wide) b->setScale(b->getScaleX() * 1.2f, b->getScaleY() * 1.2f);
        b->addTouchEventListener([this, tag](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::Ended) onButton(tag);
        });
    };
    bind(engine::findChild(root_.get(), "Button_full"), kGuideNext, true);
    bind(engine::findChild(root_.get(), "Button_buy"), kGuideBuy, true);
    if (wide)
        for (const char* name : {"Image_mask_l", "Image_mask_r"})
            if (auto* n = root_->getChildByName(name)) n->setScale(n->getScaleX() * 1.2f, n->getScaleY() * 1.2f);
    auto* skip = engine::findChild(guide_, "Button_skip");
    bind(skip, kGuideSkip, false);
    auto* skipButton = dynamic_cast<engine::ui::Button*>(skip);
    if (skipButton) skipButton->setTitleText(localizedString(149) + " >>");
    if (auto* label = skipButton ? skipButton->getTitleRenderer() : nullptr) {
        const auto sz = label->getContentSize();
        // A label that measures nothing keeps its scale.
        if (sz.width > 0 && sz.height > 0) label->setScale(std::min(150.0f / sz.width, 36.0f / sz.height));
    }
    if (auto* close = root_->getChildByName("Button_close")) bind(close, kGuideClose, false);
    text_ = guide_->findChildAs<engine::ui::Text>("Text");

    pet_ = engine::SkeletonNode::create(kPetSkel, kPetAtlas, 0.8f);
    if (pet_) {
        pet_->setAnimation(0, "idle1", true);
        pet_->setPosition(95, 20);
        guide_->addChild(pet_);
    }
    glow_ = engine::SkeletonNode::create(kGlowSkel, kGlowAtlas, 1.2f);
    if (glow_) {
        glow_->setAnimation(0, "animation", true);
        glow_->setPosition(357, -148);
        glow_->setRotation(-30);
        guide_->addChild(glow_);
    }
    return true;
}

engine::Node* VillaIntroGuide::glow() const { return glow_.get(); }

// Poses the guide for a step: 1 is the opening, 3 depends on startupFlag, and other values give
// the pose the next button also leads to. The intro is marked as shown at once, so it counts even
// if the player closes it straight away.
void VillaIntroGuide::showVillaIntroGuide(int step) {
    setVillaIntroShown();
    auto* tl = engine::timelineOf(root_.get());
    guide_->setPosition(640, 350);
    if (glow_) glow_->setPosition(295, -178);
    int textId = 238;
    if (step == 3) {
        if (glow_) glow_->setPosition(250, -178);
        const int flag = startupFlag();
        // A non-zero flag moves the guide 20 units per step of its value from 360, so 2 gives y =
        // 320; with 0 it stays at 350.
        if (flag != 0) guide_->setPosition(640, 360.0f - 20.0f * static_cast<float>(flag));
        if (tl) tl->gotoFrameAndPause(flag != 0 ? 80 : 60);
        textId = 240;
    } else if (step == 1) {
        if (glow_) glow_->setPosition(402, -265);
        if (tl) tl->gotoFrameAndPause(5);
        textId = 237;
    } else {
        guide_->setPosition(640, 345);
        if (glow_) glow_->setPosition(400, -352);
        if (tl) tl->gotoFrameAndPlay(5, 40, false);
    }
    if (text_) setTextFromId(text_, textId);
}

void VillaIntroGuide::onButton(int tag) {
    if (closing_ || !isHomeSceneIdle()) return;
    playSoundEffect(kClickSound);
    auto* villa = VillaScene::current();
    switch (tag) {
    case kGuideBuy:
        if (!villa) return;
        villa->hideDescription();
        // The threshold rises with the room: 3 stars in room 0, 9 in room 2. With fewer stars the
        // description is hidden and the guide stays open.
        if (villaStarCount() >= 3 * villa->room() + 3) {
            closeVillaIntroGuide();
            villa->buyFromGuide();
        }
        break;
    // Takes the same pose as showVillaIntroGuide(2) and adds the villa's description.
    case kGuideNext:
        setVillaIntroShown();
        guide_->setPosition(640, 345);
        if (glow_) glow_->setPosition(400, -352);
        if (auto* tl = engine::timelineOf(root_.get())) tl->gotoFrameAndPlay(5, 40, false);
        if (text_) setTextFromId(text_, 238);
        if (villa) {
            villa->showDescription();
            if (villaPlacedCount(villa->room()) == 0) villa->setDescriptionText(151);
        }
        // Touches are switched off for 0.75 s while the timeline moves to the new pose.
        setHomeTouchEnabled(false);
        runAfterDelay(this, [] { setHomeTouchEnabled(true); }, 0.75f);
        break;
    case kGuideSkip:
    case kGuideClose: closeVillaIntroGuide(); break;
    default: break;
    }
}

void VillaIntroGuide::closeVillaIntroGuide() {
    if (closing_) return;
    // Set before the removal is queued, so repeated taps and calls cannot start a second one.
    closing_ = true;
    if (auto* tl = engine::timelineOf(root_.get())) tl->gotoFrameAndPause(0);
    using namespace engine;
    // Hidden after a third of a second, the guide stays in the tree for another 3.7 s, then posts
    // and removes itself. The notification goes out before the removal, so listeners run while the
    // guide is still attached.
    runAction(Sequence::create(DelayTime::create(1.0f / 3.0f), Hide::create(), DelayTime::create(3.7f),
                               CallFunc::create([] { Notifications::instance().post("check_show_layer"); }),
                               RemoveSelf::create()));
}

namespace {
// Returns true only once the guide has been added and posed. The intro is marked as shown in
// showVillaIntroGuide, after the adding succeeds, so a guide that fails to load leaves it
// unmarked.
const bool kQueued = registerPopupCandidate(PopupQueueSlot::VillaGuide, "villa guide", [](const PopupQueueContext& ctx) {
    if (!shouldShowVillaGuide() || !VillaScene::current() || !ctx.home) return false;
    auto guide = VillaIntroGuide::create();
    if (!guide || !addPopupOnce(ctx.home, guide.get(), "VillaIntroGuide", 20)) return false;
    guide->showVillaIntroGuide(1);
    return true;
});
}  // namespace

}  // namespace game
