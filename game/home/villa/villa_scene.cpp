// VillaScene: room build, piece taps, the star flight, the guide pointer, the pet's idle, drag and speech.
#include "game/home/villa/villa_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/skeleton_node.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/effect_helpers.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/home/villa/villa_panels.h"
#include "game/progress/counters/home_counters.h"

namespace game {
namespace {
using engine::RefPtr;
using engine::Vec2;
using TouchType = engine::ui::Widget::TouchEventType;

// Builds the room that lies behind the home scene and runs it from taps to purchases. A released
// button goes through its tag to the description, the pet's speech or a buy; a buy changes the
// stored counts at once, and a timed sequence then shows the result with stars, piece and pointer.
// Touches on the home scene arrive through the free functions at the end and either drag the pet
// or pan the room. The running scene is shared through gVilla, which is set only after init
// succeeds, so the data step that picks the room must run before create.
constexpr int kPetTag = 100;
constexpr int kBackgroundTag = 200;
constexpr int kStarSprites = 15;
constexpr const char* kGlowSkel = "wit_plwomen/wit_turning/dq_doily_floord.skel";
constexpr const char* kGlowAtlas = "wit_plwomen/wit_turning/dq_doily_floord.atlas";
constexpr const char* kPetSkel = "wit_plwomen/wit_villa/villa_panda.skel";
constexpr const char* kPetAtlas = "wit_plwomen/wit_villa/villa_panda.atlas";
constexpr const char* kHintFile = "ui_villa_hint.csb";
constexpr const char* kBubbleFile = "ui_villa_bubble.csb";
constexpr int kStarCounterEntry = 1002;

VillaScene* gVilla = nullptr;
// Callbacks supplied from outside through setVillaHomeWidgets. Either may be empty, so the star
// flight tests each one before calling it.
VillaHomeWidgets gWidgets;

// Plays the frames once without looping. A null node or one without a timeline is skipped, so
// callers may pass optional nodes such as the hint unchecked.
void playRange(engine::Node* n, int from, int to) {
    if (auto* t = n ? engine::timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, false);
}
void holdFrame(engine::Node* n, int frame) {
    if (auto* t = n ? engine::timelineOf(n) : nullptr) t->gotoFrameAndPause(frame);
}
// A sheet frame when one is loaded, else the picture file of that name.
RefPtr<engine::Sprite> frameSprite(const std::string& name) {
    if (engine::SpriteFrameCache::instance().getSpriteFrameByName(name)) return engine::Sprite::createWithSpriteFrameName(name);
    return engine::Sprite::create(name);
}
// The home scene's progress bar of the room, found by type so that any holder layout works.
VillaProgressBar* findVillaBar(engine::Node* n, int room) {
    // Depth-first search that stops at the first bar whose room matches. A null root gives null,
    // so the result of HomeScene::current() can be passed straight in.
    if (!n) return nullptr;
    if (auto* bar = dynamic_cast<VillaProgressBar*>(n); bar && bar->room() == room) return bar;
    for (auto& c : n->getChildren())
        if (auto* f = findVillaBar(c.get(), room)) return f;
    return nullptr;
}
bool contains(std::span<const int> list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// A new piece pops in; pieces drawn at scale 1.428 use the wide figures.
RefPtr<engine::FiniteTimeAction> popIn(engine::Node* n) {
    using namespace engine;
    // The node's scale has to be read before the next line overwrites it, since it alone selects
    // the figures. The 0.01 tolerance absorbs float error.
    const bool wide = std::fabs(n->getScaleX() - 1.428f) < 0.01f;
    n->setScale(wide ? 0.743f : 0.52f);
    const Vec2 a = wide ? Vec2{1.627f, 2.056f} : Vec2{1.14f, 1.44f};
    const Vec2 b = wide ? Vec2{1.514f, 1.685f} : Vec2{1.06f, 1.18f};
    const float e = wide ? 1.428f : 1.0f;
    // Three legs of 0.2, 0.14 and 0.17 seconds, 0.51 in all: overshoot, settle, then rest at scale
    // e with no tilt. A wide piece goes 0.743, then 1.627 by 2.056, then 1.514 by 1.685, and ends
    // at 1.428 again.
    return Sequence::create(Spawn::create(ScaleTo::create(0.2f, a.x, a.y), RotateTo::create(0.2f, 3.0f)),
                            Spawn::create(ScaleTo::create(0.14f, b.x, b.y), RotateTo::create(0.14f, 1.67f)),
                            Spawn::create(ScaleTo::create(0.17f, e), RotateTo::create(0.17f, 0.0f)));
}
}  // namespace

void setVillaHomeWidgets(VillaHomeWidgets widgets) { gWidgets = std::move(widgets); }

RefPtr<VillaScene> VillaScene::create() {
    RefPtr<VillaScene> s(new VillaScene());
    // When init fails the local reference is the last owner, so the half-built scene is released
    // and the caller gets null.
    return s->init() ? s : nullptr;
}

VillaScene* VillaScene::current() { return gVilla; }

VillaScene::~VillaScene() {
    // Clears the global only if it still points here, so an old scene destroyed after its
    // successor was built doesn't wipe the newer one.
    if (gVilla == this) gVilla = nullptr;
}

// Loads the room and wires its nodes. The room, pointer, desc and pet nodes are required and end
// init with false when absent, because later methods use them without null checks; glow, hint,
// bubble and the texts are optional and are tested or passed to null-tolerant helpers.
bool VillaScene::init() {
    setName("VillaScene");
    room_ = enterVillaRoom();
    const auto& info = villaRoom(room_);
    pieces_ = info.pieces;
    // Pieces are bought in index order, so this one count describes the whole room: with 5 placed,
    // buttons 0 to 4 are visible and piece 5 is the next to buy.
    const int placed = villaPlacedCount(room_);
    const int n = pieces_;

    auto loaded = engine::loadSceneWithTimeline(info.sceneFile);
    if (!loaded) {
        ENGINE_LOG_ERROR("villa: room file %s does not load", info.sceneFile);
        return false;
    }
    file_ = loaded.root;
    file_->setPosition(info.offset);
    addChild(file_);
    roomNode_ = engine::findChild(file_.get(), "room");
    if (!roomNode_) return false;

    // Guide layers are numbered from 1 while rooms count from 0, so room 0 shows node_guide_1 and
    // the other layers are hidden.
    for (int g = 1; g <= kVillaRoomCount; ++g)
        if (auto* layer = roomNode_->getChildByName("node_guide_" + std::to_string(g))) layer->setVisible(g == room_ + 1);
    auto* guideLayer = engine::findChild(roomNode_.get(), "node_guide_" + std::to_string(room_ + 1));
    for (int k = 0; k < n; ++k) {
        auto* b = roomNode_->findChildAs<engine::ui::Button>("furniture_" + std::to_string(k));
        // The three vectors get one entry per piece even when a node is absent. Skipping the nulls
        // would shift the indexes, and pieceButtons_[k], guides_[k] and olds_[k] would no longer
        // speak of the same piece.
        pieceButtons_.emplace_back(b);
        guides_.emplace_back(guideLayer ? guideLayer->getChildByName("guide_" + std::to_string(k)) : nullptr);
        olds_.emplace_back(contains(info.oldVersions, k) ? roomNode_->getChildByName("furniture_old_" + std::to_string(k))
                                                         : nullptr);
        if (!b) continue;
        b->setTag(k);
        b->setVisible(k < placed);
        bindButton(b);
        if (k < placed && olds_.back()) olds_.back()->setVisible(false);
    }
    // Room 0's first piece gives way to a later one.
    if (room_ == 0 && placed > 13 && pieceButtons_[0]) pieceButtons_[0]->setVisible(false);

    if (auto* bg = roomNode_->findChildAs<engine::ui::Button>("bg")) {
        // The room's buttons tell themselves apart by tag alone. Pieces take 0 to n-1, the pointer
        // n+1, the two buy buttons n+2 and n+3; a room of 30 pieces thus uses 31, 32 and 33. The
        // pet and background have fixed tags, so a piece count that reached 100 would collide with
        // the pet.
        bg->setTag(kBackgroundTag);
        bg->setSwallowTouches(false);
        if (screenSize > 1280) bg->setScale(bg->getScaleX() * 1.2f, bg->getScaleY() * 1.2f);
        bindButton(bg);
    }

    pointer_ = engine::findChild(roomNode_.get(), "pointer");
    if (!pointer_) return false;
    if (auto* pb = pointer_->findChildAs<engine::ui::Button>("Button")) {
        pb->setTag(n + 1);
        bindButton(pb);
    }
    playRange(pointer_.get(), 0, 130);
    glow_ = engine::SkeletonNode::create(kGlowSkel, kGlowAtlas, 1.2f);
    if (glow_) {
        glow_->setName("floor_glow");
        glow_->setAnimation(0, "animation", true);
        glow_->setRotation(-30);
        // The glow invites a tap once the intro is over and the stars exceed twice the price. In
        // room 0, at price 1, that takes 3 stars; in room 2, at price 3, it takes 7.
        glow_->setVisible(villaIntroShown() && villaStarCount() > 2 * villaFurnitureCost(room_));
        pointer_->addChild(glow_, -1);
    }
    desc_ = engine::findChild(pointer_.get(), "desc");
    if (!desc_) return false;
    // Frame 150 is the resting frame of the closed description; hideDescription returns to the
    // same frame when nothing is open.
    holdFrame(desc_.get(), 150);
    for (auto [name, tag] : {std::pair{"Button_buy", n + 2}, std::pair{"Button_buy2", n + 3}})
        if (auto* b = desc_->findChildAs<engine::ui::Button>(name)) {
            b->setTag(tag);
            bindButton(b);
        }
    costText_ = desc_->findChildAs<engine::ui::Text>("Text_cost");
    descText_ = desc_->findChildAs<engine::ui::Text>("Text_desc");
    if (costText_) costText_->setString(std::to_string(villaFurnitureCost(room_)));
    // A finished room has no next piece, so there is nothing for the pointer or the description to
    // refer to.
    if (placed >= n) {
        pointer_->setVisible(false);
        desc_->setVisible(false);
    }

    if (auto h = engine::loadSceneWithTimeline(kHintFile)) {
        hint_ = h.root;
        hint_->setPosition(static_cast<float>(layoutShiftX()) + 640, 360);
        hintText_ = hint_->findChildAs<engine::ui::Text>("Text");
        holdFrame(hint_.get(), 120);
        addChild(hint_, 20);
    }

    petButton_ = roomNode_->findChildAs<engine::ui::Button>("pet");
    if (!petButton_) return false;
    petButton_->setTag(kPetTag);
    petButton_->setSwallowTouches(false);
    bindButton(petButton_.get());
    petSkeleton_ = engine::SkeletonNode::create(kPetSkel, kPetAtlas);
    if (petSkeleton_) {
        const auto sz = petButton_->getContentSize();
        petSkeleton_->setPosition(sz.width / 2, 0);
        petButton_->addChild(petSkeleton_);
    }
    if (auto b = engine::loadSceneWithTimeline(kBubbleFile)) {
        bubble_ = b.root;
        bubbleText_ = bubble_->findChildAs<engine::ui::Text>("Text");
        // The bubble is a child of the pet button, placed at its top centre, so it follows the pet
        // during a drag with no extra code.
        bubble_->setPosition(petButton_->getContentSize().width / 2, petButton_->getContentSize().height);
        holdFrame(bubble_.get(), 0);
        petButton_->addChild(bubble_, 20);
    }

    // The draw gives 1 to 3, so the first idle lasts about 6.83, 8.5 or 10.17 seconds. Later
    // restarts use a fixed 16.83.
    restartIdle(5.166667f + 1.666667f * static_cast<float>(randomInt() % 3 + 1));
    schedule([this](float dt) { tick(dt); }, 1.0f / 60.0f, "villa_tick");
    // Has to come after the guides, pointer and pet button are found, as it positions all of them.
    // Mode 1 puts the pointer in place without a slide.
    moveVillaGuidePointer(1);
    // The star flight posts this after a purchase that completes a room. The handler needs a
    // parent to hang the panel on and does nothing before the scene is attached.
    observe("show_villa_view", [this](engine::Ref*) {
        auto* parent = getParent();
        if (!parent || !villaShown()) return;
        if (auto panel = VillaOverviewPanel::create()) addPopupOnce(parent, panel.get(), "GameVillaView", 30);
    });
    observe("update_language", [this](engine::Ref*) {
        if (hintText_) setTextFromIdArg(hintText_.get(), 150, 3);
    });
    // Published last, so current() can't return a scene whose init failed or is still under way.
    gVilla = this;
    return true;
}

void VillaScene::showVillaScene() {
    if (!villaShown()) return;
    setVisible(true);
    if (hintText_) setTextFromIdArg(hintText_.get(), 150, 3);
}

// Returns null both for an index out of range and for a piece whose button the room file lacks, so
// callers need just one check.
engine::ui::Button* VillaScene::pieceButton(int k) const {
    return k >= 0 && k < static_cast<int>(pieceButtons_.size()) ? pieceButtons_[static_cast<std::size_t>(k)].get() : nullptr;
}

engine::Node* VillaScene::pet() const { return petButton_.get(); }
engine::Node* VillaScene::floorGlow() const { return glow_.get(); }

void VillaScene::bindButton(engine::ui::Button* b) {
    // The tag is read when the event arrives, not when the listener is bound. Both Ended and
    // Canceled lift the grey tint; without the second, a finger sliding off a piece would leave
    // the tint on.
    b->addTouchEventListener([this, b](engine::Ref*, TouchType type) {
        switch (type) {
        case TouchType::Began: onPress(b->getTag(), b); break;
        case TouchType::Ended:
            setGrey(false);
            onRelease(b->getTag());
            break;
        case TouchType::Canceled: setGrey(false); break;
        case TouchType::Moved: break;
        }
    });
}

void VillaScene::onPress(int tag, engine::ui::Button* b) {
    const int n = pieces_;
    if (tag == 1 || tag == kPetTag || tag == kBackgroundTag || tag == n + 1 || tag == n + 2 || tag == n + 3) return;
    if (tag < 0 || tag >= n) return;
    using namespace engine;
    // Disabled until the 0.3 second hop is over, so presses don't stack. A second MoveBy or
    // ScaleTo running alongside the first could leave the piece off its place or size.
    b->setEnabled(false);
    b->runAction(Sequence::create(
        Spawn::create(Sequence::create(MoveBy::create(0.15f, {0, 15}), MoveBy::create(0.15f, {0, -15})),
                      Sequence::create(ScaleTo::create(0.1f, 1.55f, 1.35f), ScaleTo::create(0.1f, 1.428f, 1.428f))),
        CallFunc::create([b] { b->setEnabled(true); })));
    // Pressing one piece of the greyed group tints the whole group, and the release listener
    // restores it.
    if (contains(villaRoom(room_).greyed, tag)) setGrey(true);
}

void VillaScene::setGrey(bool on) {
    const std::uint8_t v = on ? 213 : 255;
    for (int k : villaRoom(room_).greyed)
        if (auto* b = pieceButton(k)) b->setColor({v, v, v});
}

void VillaScene::onRelease(int tag) {
    // The listener has already cleared the tint by now, so a release dropped here leaves no piece
    // grey.
    if (!villaShown() || !isHomeSceneIdle()) return;
    playSoundEffect(kClickSound);
    if (tag == kPetTag) speak();
    const int n = pieces_;
    // Placed after the pet's speech on purpose of order: in a full room the pet still talks, but
    // no description or purchase can follow.
    if (villaPlacedCount(room_) >= n) return;
    // In rooms 0, 1 and 3 a second tap on the pointer, while the description is open, buys the
    // piece. In the other rooms that tap shows the description again and buying takes one of the
    // buy buttons.
    const bool pointerBuys = tag == n + 1 && descShown_ && (room_ == 0 || room_ == 1 || room_ == 3);
    if (tag == n + 2 || tag == n + 3 || pointerBuys) {
        hideDescription();
        tryBuy(0);
    } else if (tag == n + 1) {
        showDescription();
    }
    // A tap on a piece, the pet or the background closes the description. The pointer and buy tags
    // are excluded because the branch above has already dealt with them.
    if (tag == kBackgroundTag || (tag != n + 1 && tag != n + 2 && tag != n + 3)) hideDescription();
}

void VillaScene::hideDescription() {
    // The closing frames play only from the open state. Otherwise the node is just held at rest,
    // so repeated calls don't replay the closing animation.
    if (descShown_)
        playRange(desc_.get(), 155, 175);
    else
        holdFrame(desc_.get(), 150);
    descShown_ = false;
}

void VillaScene::showDescription() {
    if (glow_) glow_->setVisible(false);
    // The placed count is also the index of the next piece, so the text describes what would be
    // bought now. A negative id means there is no text, and the line is blanked so the previous
    // piece's words don't remain.
    const int id = villaDescriptionTextId(room_, villaPlacedCount(room_));
    if (descText_) {
        if (id >= 0)
            setTextFromId(descText_.get(), id);
        else
            descText_->setString("");
    }
    playRange(desc_.get(), 0, 45);
    playRange(pointer_.get(), 45, 145);
    descShown_ = true;
}

void VillaScene::setDescriptionText(int textId) {
    if (descText_) setTextFromId(descText_.get(), textId);
}

// needStars is an extra threshold, not the price; 0 leaves just the room's cost to meet. When
// stars are short, the hint plays and home touches are held off for 2 seconds.
void VillaScene::tryBuy(int needStars) {
    const auto r = buyVillaPiece(room_, needStars);
    if (r.outcome == VillaBuy::Bought) {
        runStarFlight(r);
    } else if (r.outcome == VillaBuy::NotEnoughStars) {
        playRange(hint_.get(), 0, 120);
        setHomeTouchEnabled(false);
        runAfterDelay(this, [] { setHomeTouchEnabled(true); }, 2.0f);
    }
}

bool VillaScene::buyFromGuide() {
    // The guide asks for 3 stars in room 0, 6 in room 1 and 9 in room 2, although a piece costs 1,
    // 2 or 3 there. The same figure goes to tryBuy, so the rule is checked again against the
    // stored count.
    if (villaStarCount() < 3 * room_ + 3 || villaPlacedCount(room_) >= pieces_) return false;
    tryBuy(3 * room_ + 3);
    return true;
}

// Shows a purchase that is already stored: the count and the stars were changed before this runs,
// so the animation only catches the view up. It needs r.placed to be at least 1, which a Bought
// result guarantees.
void VillaScene::runStarFlight(const VillaBuyResult& r) {
    using namespace engine;
    setHomeTouchEnabled(false);
    // The stored count was already raised, so the new piece is one below it: placed 6 means index
    // 5.
    const int k = r.placed - 1;
    Node* target = guides_[static_cast<std::size_t>(k)].get();
    // The flight aims at the guide node, then at the piece's button, and failing both at the fixed
    // point 640, 360.
    if (!target) target = pieceButton(k);
    const Vec2 to = target ? target->convertToWorldSpaceAR({}) : Vec2{640, 360};
    Vec2 from{200, 680};
    auto* home = HomeScene::current();
    if (home)
        if (auto* counter = home->findDescendantByName(poolString(kStarCounterEntry))) from = counter->convertToWorldSpaceAR({});
    const Vec2 c1 = fixedCurveControlPoint(from, to, 0.3f, 0.4f);
    const Vec2 c2 = fixedCurveControlPoint(from, to, -0.3f, 0.6f);

    // The sprites are made on the first purchase and reused. All 15 are created whatever the
    // price, so stars_[0] exists when the later sequence hides it.
    if (stars_.empty()) {
        for (int i = 0; i < kStarSprites; ++i) {
            auto s = frameSprite("note/binding/dyna_cairo.png");
            s->setVisible(false);
            addChild(s, 30);
            stars_.push_back(s);
        }
    }
    // The points were worked out in world space, but the sprites are children of this layer, so
    // every point of the curve has to be converted before BezierTo uses it.
    const Vec2 fromLocal = convertToNodeSpace(from), toLocal = convertToNodeSpace(to);
    const Vec2 c1Local = convertToNodeSpace(c1), c2Local = convertToNodeSpace(c2);
    const int count = std::min(r.cost, kStarSprites);
    for (int i = 0; i < count; ++i) {
        auto& s = stars_[static_cast<std::size_t>(i)];
        // A reused star still has the spin and the half size of its last flight, so its actions,
        // place, scale and rotation are reset first.
        s->stopAllActions();
        s->setPosition(fromLocal);
        s->setScale(1);
        s->setRotation(0);
        s->setVisible(false);
        const bool first = i == 0;
        // Stars leave 0.12 seconds apart and fly for 0.5. At a cost of 3 they land at 0.5, 0.62
        // and 0.74 seconds, all before the pointer is hidden at 1.0.
        s->runAction(Sequence::create(
            DelayTime::create(0.12f * static_cast<float>(i)), Show::create(),
            Spawn::create(BezierTo::create(0.5f, c1Local, c2Local, toLocal), RotateBy::create(0.5f, -2080),
                          ScaleTo::create(0.5f, 0.5f)),
            Hide::create(), CallFunc::create([this, first, toLocal] {
                playSoundEffect("glassIsLan_tra_remote");
                if (gWidgets.refreshStars) gWidgets.refreshStars();
                // Every landing plays the sound and refreshes the counter, but the burst and
                // particles belong to the first star, so they appear once per purchase.
                if (!first) return;
                auto burst = frameSprite("wal_every_instance1.png");
                burst->setAnchorPoint({0.5f, 0.5f});
                burst->setPosition(toLocal);
                addChild(burst, 31);
                burst->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
                playParticleAt(this, "geography/glassIsLan_idl_uri.plist", toLocal);
            })));
    }

    const float wait = room_ == 0 && (r.placed == 8 || r.placed == 15 || r.placed == 24) ? 2.0f : 0.3f;
    const bool overview = r.showOverview;
    // Runs on the scene beside the stars: pointer hidden at 1.0 second, touch and bar at 1.6,
    // piece at 1.8, then the wait. With a wait of 0.3 the pointer moves at 2.1 and the overview
    // step comes at 2.15; with 2.0 these are 3.8 and 3.85.
    runAction(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this] { pointer_->setVisible(false); }), DelayTime::create(0.6f),
        CallFunc::create([this, to] {
            setHomeTouchEnabled(true);
            if (gWidgets.collectToBar)
                gWidgets.collectToBar(to);
            else if (auto* bar = findVillaBar(HomeScene::current(), room_))
                bar->collectToVillaBar(to);
        }),
        DelayTime::create(0.2f), CallFunc::create([this, k] {
            stars_[0]->setVisible(false);
            showPlacedPiece(k);
        }),
        DelayTime::create(wait), CallFunc::create([this] { moveVillaGuidePointer(2); }), DelayTime::create(0.05f),
        CallFunc::create([overview] {
            if (!overview) return;
            // Set before the post, so whatever responds to the notification can already read the
            // flag.
            setVillaGiftPending(true);
            engine::Notifications::instance().post("show_villa_view");
        })));
}

void VillaScene::showPlacedPiece(int k) {
    playSoundEffect("glassIsLan_you_pixel");
    if (auto* b = pieceButton(k)) {
        b->setVisible(true);
        b->runAction(popIn(b));
    }
    if (auto& old = olds_[static_cast<std::size_t>(k)]) old->setVisible(false);
    // Same rule as in init: index 13 is the 14th piece, and from then on piece 0 is hidden. Both
    // places must agree, or piece 0 would change when the room is rebuilt.
    if (room_ == 0 && k + 1 > 13 && pieceButton(0)) pieceButton(0)->setVisible(false);
}

// Points at the next piece, or hides the pointer and description in a full room. Mode 1 jumps to
// the spot; other modes slide there in half a second and replay the pointer's opening frames.
void VillaScene::moveVillaGuidePointer(int mode) {
    const int placed = villaPlacedCount(room_);
    if (placed >= pieces_) {
        pointer_->setVisible(false);
        desc_->setVisible(false);
    } else {
        // Indexing is valid because this branch has placed below pieces_, and guides_ holds one
        // entry per piece. A null guide leaves the pointer where it is.
        Node* g = guides_[static_cast<std::size_t>(placed)].get();
        const Vec2 spot = g ? pointer_->getParent()->convertToNodeSpace(g->convertToWorldSpaceAR({})) : pointer_->getPosition();
        pointer_->setVisible(true);
        if (mode == 1) {
            pointer_->setPosition(spot);
        } else {
            pointer_->runAction(engine::MoveTo::create(0.5f, spot));
            playRange(pointer_.get(), 0, 130);
        }
    }
    // The first call in a scene's life puts the pet on its default spot and overwrites the stored
    // one. Later calls read the store, which onTouchEnded updates, so a purchase doesn't undo a
    // finished drag.
    if (!petPlaced_) {
        const Vec2 spot = villaPetDefaultSpot(room_, static_cast<float>(screenSize));
        petButton_->setPosition(spot);
        storeVillaPetPosition(room_, spot);
        petPlaced_ = true;
    } else {
        petButton_->setPosition(villaPetPosition(room_));
    }
}

void VillaScene::restartIdle(float period) {
    idleTimer_ = 0;
    idlePeriod_ = period;
    if (!petSkeleton_) return;
    // Replaces the current animation with a queue of idles. The last entry loops, so the pet keeps
    // moving until the next restart or reaction.
    petSkeleton_->setAnimation(0, "idle1", false);
    petSkeleton_->addAnimation(0, "idle2", false);
    petSkeleton_->addAnimation(0, "idle1", false);
    petSkeleton_->addAnimation(0, "idle3", false);
    petSkeleton_->addAnimation(0, "idle1", true);
}

void VillaScene::tick(float dt) {
    idleTimer_ += dt;
    // The timer keeps running during a reaction but can't restart the idle then, which would cut
    // the dance or smile short. The reaction restarts the idle itself when it ends.
    if (idleTimer_ >= idlePeriod_ && !reacting_) {
        (void)(randomInt() % 3);  // the draw the idle restart makes
        restartIdle(16.83f);
    }
}

void VillaScene::react() {
    if (reacting_) return;
    reacting_ = true;
    const bool dance = randomInt() % 2 == 0;
    const float seconds = dance ? 1.53333f : 1.333333f;
    // Clears actions on the pet button before the reaction's timer is queued there. Stopping that
    // button's actions from elsewhere during a reaction would leave reacting_ true and block later
    // reactions and idle restarts.
    petButton_->stopAllActions();
    if (petSkeleton_) petSkeleton_->setAnimation(0, dance ? "dance" : "smile", false);
    petButton_->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] {
        reacting_ = false;
        restartIdle(16.83f);
    })));
}

void VillaScene::speak() {
    // One line at a time: taps are ignored until the flag clears after about 3.83 seconds, by when
    // the bubble animation has been started once and not cut off.
    if (bubbleBusy_ || !bubble_) return;
    bubbleBusy_ = true;
    playRange(bubble_.get(), 0, 220);
    runAfterDelay(this, [this] { bubbleBusy_ = false; }, 3.8333333f);
    const int line = randomInt() % kVillaSpeechLines;
    if (!bubbleText_) return;
    if (villaSpeechInLines(line))
        setTextFromIdArg(bubbleText_.get(), villaSpeechTextId(line), 2);
    else
        setTextFromId(bubbleText_.get(), villaSpeechTextId(line));
}

// The button's position is in its parent's space, so the parent does the conversion. The result
// can then be compared with a touch point in world space.
Vec2 VillaScene::petWorld() const { return petButton_->getParent()->convertToWorldSpace(petButton_->getPosition()); }

bool VillaScene::onTouchBegan(Vec2 point) {
    lastTouch_ = point;
    dragging_ = false;
    // Whether the gesture drags the pet or pans the room is decided here and holds until the touch
    // ends. The pet reacts to a touch anywhere, not just to one on it.
    if (villaPetHit(petWorld(), point)) dragging_ = true;
    react();
    return true;
}

void VillaScene::onTouchMoved(Vec2 point) {
    const Vec2 delta = point - lastTouch_;
    lastTouch_ = point;
    if (dragging_) {
        // Touch deltas are in screen units but the pet moves in the scaled room, so they are
        // divided by the scale: 30 units at scale 1.5 move it by 20, which keeps it under the
        // finger. A zero scale counts as 1.
        const float s = roomNode_->getScaleX();
        const Vec2 local{delta.x / (s != 0 ? s : 1), delta.y / (s != 0 ? s : 1)};
        petButton_->setPosition(clampVillaPet(room_, petButton_->getPosition() + local));
    } else {
        roomNode_->setPosition(clampVillaRoomPan(room_, roomNode_->getPosition() + delta, roomNode_->getScaleX(),
                                                 static_cast<float>(screenSize)));
    }
}

void VillaScene::onTouchEnded(Vec2) {
    if (!dragging_) return;
    // Saved only at the end of a drag, not on every move. A pan leaves the stored pet position
    // alone.
    storeVillaPetPosition(room_, petButton_->getPosition());
    dragging_ = false;
}

bool onVillaTouchBegan(Vec2 point) { return villaShown() && VillaScene::current() && VillaScene::current()->onTouchBegan(point); }
void onVillaTouchMoved(Vec2 point) {
    if (villaShown() && VillaScene::current()) VillaScene::current()->onTouchMoved(point);
}
void onVillaTouchEnded(Vec2 point) {
    if (villaShown() && VillaScene::current()) VillaScene::current()->onTouchEnded(point);
}

namespace {
// The initialiser registers the step during static initialisation. Inside it the order matters:
// the progress data picks the room and the shown flag, and create then reads that room. The touch
// handlers look the scene up on each call, so they do nothing if create returns null.
const bool kHomeStep = registerHomeBuildStep(kHomeBuildMetaGame, "villa", [](HomeScene& home) {
    initVillaProgressData();
    if (!villaShown()) return;  // the farm map takes the place
    setHomeTouchHandlers({[](int, Vec2 p) { return onVillaTouchBegan(p); }, [](int, Vec2 p) { onVillaTouchMoved(p); },
                          [](int, Vec2 p) { onVillaTouchEnded(p); }});
    if (auto villa = VillaScene::create()) {
        home.addChild(villa, -2, "VillaScene");
        villa->showVillaScene();
    }
});
}  // namespace

}  // namespace game
