// The jackpot drop board: build, bodies, drop, contacts, prizes, boost, video and the way home.
#include "game/sidegames/jackpot/jackpot_board.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/camera.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/base_game_scene.h"
#include "game/app/effect_helpers.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/sidegames/jackpot/jackpot_state.h"

namespace game {

namespace {
using engine::Vec2;

// Runs the ball drop board, from building the scene to paying the prize. init looks up the
// layout's nodes, gives the obstacles physics bodies and tags, and starts the tick. A charged
// press goes through startDrop, which releases the ball; then a contact, the moving box or the
// stuck-ball timer picks a result and hands it to awardJackpotSlot. That pays and starts
// playResult, whose animation ends a drop with resetJackpotBall and so opens the board for the
// next one. busy_, falling_, caught_ and prizeGiven_ hold the stage of the drop and keep these
// routes from paying it twice.
constexpr int kBoardFile = 1004, kStage = 1006, kBoard = 1007, kBack = 1008, kDrop = 1013, kDropCost = 1015,
              kPaid = 1016, kFree = 1018, kBoost = 1027, kBoostHolder = 242, kBoostBarHolder = 1033,
              kBoostBar = 1034, kMovingBox = 1037, kSpinner = 1039, kBall = 1040, kPegLights = 1041,
              kPaddles = 1042, kPaddleLeft = 1043, kPaddleRight = 1044, kRamp = 1046, kBlock = 1047,
              kWallLeft = 1048, kWallRight = 1049, kSlotCup = 1050, kResult = 1055, kResultInner = 1056,
              kResultClose = 1057, kWinLabel = 1059, kBoardSkeletonHolder = 1060, kBoxSkeletonHolder = 1061,
              kShineA = 1067, kShineB = 1069, kGuestText = 1031, kGuestAvatar = 1036, kVideoHolder = 1062,
              kVideo = 1063, kCoins = 354;
constexpr int kVideoKind = 1;
constexpr int kPegCount = 42;
constexpr Vec2 kBallHome{65, 109};
// Limits for settleStuckBall: a drop is settled after one second in a row below speed 4, or after
// 20 seconds of falling in all.
constexpr float kStuckSeconds = 20;
constexpr float kRestSeconds = 1;
constexpr float kRestSpeed = 4;
constexpr int kParticleOrder = 100;
constexpr const char* kGuestSheet = "jackpot/jackpot_guests.plist";
constexpr int kConfettiPieces = 70;
constexpr engine::Color3B kConfettiColours[] = {{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                                {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};

// The entry is an index into the string pool, which holds the node names. A null parent gives
// null, so lookups can be nested and a missing node passes through to the caller's check.
engine::Node* sub(engine::Node* parent, int entry) {
    return parent ? engine::findChild(parent, poolString(entry)) : nullptr;
}

// Gives null both for a missing node and for a node that isn't a Button.
engine::ui::Button* buttonAt(engine::Node* parent, int entry) { return dynamic_cast<engine::ui::Button*>(sub(parent, entry)); }

void setGrey(engine::ui::Button* b, bool enabled, std::uint8_t grey) {
    if (!b) return;
    b->setEnabled(enabled);
    b->setColor(enabled ? engine::Color3B{255, 255, 255} : engine::Color3B{grey, grey, grey});
}

// Press look on began, the action on ended.
void bindPress(engine::ui::Button* b, std::function<void()> action) {
    if (!b) return;
    b->addTouchEventListener([b, action = std::move(action)](engine::Ref*, engine::ui::Widget::TouchEventType t) {
        using T = engine::ui::Widget::TouchEventType;
        if (t == T::Began) {
            b->setColor({180, 180, 180});
        } else if (t == T::Canceled) {
            b->setColor({255, 255, 255});
        } else if (t == T::Ended) {
            b->setColor({255, 255, 255});
            // The action runs after the tint is back to white, so a grey that the action puts on
            // the button, as startDrop does with drop_, stays.
            action();
        }
    });
}

// Restitution comes first here because most callers give nothing else, while PhysicsMaterial is
// filled as density, restitution, friction. material(1.1f, 0.5f, 6) therefore means density 6.
engine::PhysicsMaterial material(float restitution, float friction = 0.5f, float density = 0.1f) {
    return {density, restitution, friction};
}

// Outlines fitted to our board's art (board units).
const std::vector<Vec2> kPaddleBlade{{-8, 0}, {-6, 3}, {-2, 4}, {2, 4}, {6, 3}, {8, 0}, {4, -3}, {0, -4}, {-4, -3}};
const std::vector<Vec2> kRampLine{{-20, 20}, {-10, 8}, {0, 0}, {12, -6}, {24, -10}};
const std::vector<Vec2> kLeftWall{{0, 60},  {0, 20},  {0, -20}, {0, -60}, {0, -100},
                                  {0, -140}, {0, -180}, {0, -220}, {0, -260}, {0, -300}};
const std::vector<Vec2> kCupLine{{-40, 0}, {-30, -8}, {0, -10}, {30, -8}, {40, 0}, {40, 20}, {-40, 20}};

// The outer lip of an end panel reaches out to 32 instead of 14, which slopes the gap beside the
// wall into the slot. Panel 1 runs from {-32, 34} to {14, 34}, and panel 4 from {-14, 34} to {14,
// 34}.
std::vector<Vec2> slotCup(int panel) {
    // Panel 1 leans on the left wall, panel 8 on the right one.
    const float left = panel == 1 ? -32.0f : -14.0f;
    const float right = panel == 8 ? 32.0f : 14.0f;
    return {{left, 34}, {-14, 4}, {-8, 0}, {8, 0}, {14, 4}, {right, 34}};
}
}  // namespace

engine::RefPtr<engine::Scene> createJackpotDropScene() {
    auto scene = BaseGameScene::create();
    if (!scene) return nullptr;
    // The physics world must exist before the board is created, because the board's init registers
    // its contact listener on it.
    scene->initPhysicsWorld();
    scene->getPhysicsWorld()->setGravity({0, -500});
    auto board = JackpotDropScene::create(scene->getPhysicsWorld(), scene->getDefaultCamera());
    // When the board can't be built the scene is still returned, just without it.
    if (board) scene->addChild(board.get());
    return scene;
}

engine::RefPtr<JackpotDropScene> JackpotDropScene::create(engine::PhysicsWorld* world, engine::Camera* camera) {
    engine::RefPtr<JackpotDropScene> s(new JackpotDropScene());
    return s->init(world, camera) ? s : nullptr;
}

JackpotDropScene::~JackpotDropScene() {
    // listener_ is still null when init stopped early. Once registered, its callback holds this
    // object's address, so it must be taken off the world before the object goes.
    if (world_ && listener_) world_->removeContactListener(listener_);
}

bool JackpotDropScene::init(engine::PhysicsWorld* world, engine::Camera* camera) {
    world_ = world;
    camera_ = camera;
    // Taken before anything moves the camera. startDrop aims at an offset from this point and
    // playResult returns to it.
    if (camera_) cameraHome_ = camera_->getPosition3D();
    markJackpotShown();
    // A drop the app lost mid-way (killed, or left) is given back before anything else.
    refundJackpotDrop();

    auto loaded = engine::loadSceneWithTimeline(poolString(kBoardFile));
    if (!loaded) {
        ENGINE_LOG_ERROR("jackpot: the board layout does not load");
        return false;
    }
    root_ = loaded.root;
    // The whole layout is shifted sideways to suit the screen. ballLayoutPosition takes the same
    // shift off again.
    root_->setPositionX(static_cast<float>(layoutShiftX()));
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 130, false);

    engine::Node* stage = sub(root_.get(), kStage);
    board_ = sub(stage, kBoard);
    ball_ = sub(board_, kBall);
    box_ = sub(board_, kMovingBox);
    pegLights_ = sub(board_, kPegLights);
    result_ = sub(root_.get(), kResult);
    drop_ = buttonAt(board_, kDrop);
    back_ = buttonAt(board_, kBack);
    engine::Node* boostHolder = sub(root_.get(), kBoostHolder);
    boost_ = buttonAt(boostHolder, kBoost);
    boostBar_ = sub(sub(boostHolder, kBoostBarHolder), kBoostBar);
    video_ = buttonAt(sub(root_.get(), kVideoHolder), kVideo);
    engine::Node* cost = sub(root_.get(), kDropCost);
    freeDisplay_ = sub(cost, kFree);
    paidDisplay_ = sub(cost, kPaid);
    resultClose_ = buttonAt(result_, kResultClose);
    // The board can't run without these four nodes. The other looked-up nodes may be missing, and
    // the code that uses them checks for null.
    if (!board_ || !ball_ || !drop_ || !back_) return false;

    bindPress(drop_, [this] { onJackpotDropButton(); });
    bindPress(back_, [this] { onJackpotBackButton(); });
    bindPress(boost_, [this] { onJackpotBoostButton(); });
    bindPress(video_, [this] { onJackpotVideoButton(); });
    bindPress(resultClose_, [this] { onJackpotResultClose(); });
    // The close button stays off until playResult has faded the panel in.
    if (resultClose_) resultClose_->setEnabled(false);

    if (engine::Node* coins = sub(root_.get(), kCoins)) {
        // Takes the root's shift back off, so the coin counter keeps its place relative to the
        // screen.
        coins->setPositionX(coins->getPositionX() - static_cast<float>(layoutShiftX()));
        if (auto counter = engine::loadSceneFile("level/hud_coins.csb")) {
            coins->addChild(counter.get());
            attachCoinCounter(counter.get(), coins, false);
        }
    }
    setGrey(boost_, jackpotBoostReady(gameClockSeconds()), 150);
    buildGuest(boostHolder);
    setBarPercent(boostBar_, jackpotBoostPercent(engine::Settings::instance().getInt("goodPercentIndex", 0)));

    if (box_) {
        // The box sweeps from x = -111 to 237 and back, 1.5 seconds each way. boxX0_ holds its
        // last known x, from which the tick tells the direction.
        box_->setPosition(-111, -574.41f);
        box_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1.5f, {348, 0}), engine::MoveBy::create(1.5f, {-348, 0}))));
        boxX0_ = box_->getPositionX();
    }
    buildBodies();
    buildSkeletons();
    // Must follow buildSkeletons, since it also sets the time scale of the videoSkeleton_ made
    // there.
    refreshVideoButton();
    refreshDropDisplays();

    observe("msg_video_watched", [this](engine::Ref*) { onJackpotVideoWatched(); });
    listener_ = world_->addContactListener({[this](const engine::PhysicsContact& c) { return onJackpotBallContact(c); }, {}});
    // Nothing under the board hears a touch; its own buttons, in front of this layer, still do.
    swallow_ = engine::TouchListener::create();
    swallow_->setSwallowTouches(true);
    swallow_->onTouchBegan = [](engine::Touch*) { return true; };
    engine::TouchDispatcher::instance().addListener(swallow_, this);
    auto mirror = engine::Node::create();
    mirror->setName("ConfettiMirror");
    // With x scaled by -1 from the right edge, a child at x = 100 shows 100 units in from the
    // right. Confetti added here flies left with the same code that flies it right on the other
    // side.
    mirror->setPosition(static_cast<float>(screenSize), 0);
    mirror->setScaleX(-1);
    addChild(mirror.get());
    mirror_ = mirror.get();
    playSoundEffect("glassIsLan_bos_each");
    // onJackpotBackButton stops the tick by this same key.
    schedule([this](float dt) { jackpotBoardTick(dt); }, "jackpot_tick");
    refreshJackpotTexts();
    return true;
}

void JackpotDropScene::buildGuest(engine::Node* holder) {
    const int guest = jackpotGuestIndex();
    setTextFromString(sub(holder, kGuestText), localizedString(332) + " " + std::to_string(guest));
    engine::Node* avatar = sub(root_.get(), kGuestAvatar);
    // The layout's avatar only supplies the position, parent and draw order for the face, so
    // without it there is no picture.
    if (!avatar || !avatar->getParent()) return;
    auto& frames = engine::SpriteFrameCache::instance();
    // The face below is looked up by frame name, so its sheet has to be in the cache first. The
    // check avoids loading it again on a later visit.
    if (!frames.isSpriteFramesWithFileLoaded(kGuestSheet)) frames.addSpriteFramesWithFile(kGuestSheet);
    avatar->setVisible(false);
    // Picture names count from 1 while the guest index counts from 0, so guest 0 uses the picture
    // ending in 1. The label shows the index as it is.
    auto face = engine::Sprite::createWithSpriteFrameName("ice_patte_plus" + std::to_string(guest + 1) + ".png");
    face->setName("Image_GuestFace");
    face->setPosition(avatar->getPosition());
    avatar->getParent()->addChild(face.get(), avatar->getLocalZOrder());
}

// These animations are decoration: a missing holder or a file that doesn't load is skipped, and
// the board works without it.
void JackpotDropScene::buildSkeletons() {
    if (engine::Node* holder = sub(root_.get(), kBoardSkeletonHolder)) {
        if (auto skel = engine::SkeletonNode::create("wit_plwomen/wit_dom/jackpot.skel", "wit_plwomen/wit_dom/jackpot.atlas", 0.95f)) {
            skel->setAnchorPoint({0.5f, 0.5f});
            skel->setPosition(0, -315);
            skel->setAnimation(0, "animation", false);
            holder->addChild(skel.get());
            boardSkeleton_ = skel.get();
        }
    }
    if (engine::Node* holder = sub(root_.get(), kBoxSkeletonHolder)) {
        if (auto skel = engine::SkeletonNode::create("wit_plwomen/wit_corner/jackpot_box.skel",
                                                     "wit_plwomen/wit_corner/jackpot_box.atlas", 0.95f)) {
            skel->setPosition(0, -44);
            holder->addChild(skel.get());
            boxSkeleton_ = skel.get();
            // The holder is hidden for two seconds and then shown as its opening animation starts.
            // The action runs on the skeleton's parent, which keeps the captured skeleton alive
            // for the callback.
            holder->setVisible(false);
            engine::SkeletonNode* box = boxSkeleton_;
            holder->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::Show::create(),
                                                       engine::CallFunc::create([box] { box->setAnimation(0, "box_show_up", false); })));
        }
    }
    engine::Node* videoHolder = sub(root_.get(), kVideoHolder);
    if (videoHolder && video_) {
        if (auto skel = engine::SkeletonNode::create("wit_plwomen/wit_surprise/ADvideo.skel",
                                                     "wit_plwomen/wit_surprise/ADvideo.atlas", 1)) {
            skel->setAnchorPoint({0.5f, 0.5f});
            skel->setPosition(440, -123);
            skel->setScale(0.9f);
            skel->setAnimation(0, "animation", true);
            videoHolder->addChild(skel.get());
            videoSkeleton_ = skel.get();
        }
    }
}

// Gives the obstacles their bodies and the tags that onJackpotBallContact reads: 0 for the ball, 1
// to 42 for pegs, 43 and 44 for paddles, 45 spinner, 46 ramp, 47 block, 48 and 49 walls, 50 the
// cup in the moving box. Needs the nodes that init has looked up, and leaves out the obstacles
// whose nodes the layout lacks.
void JackpotDropScene::buildBodies() {
    auto ballBody = engine::PhysicsBody::createCircle(ball_->getContentSize().width * 0.45f, material(1.1f, 0.5f, 6));
    ballBody->setMass(250);
    ballBody->setContactTestBitmask(1);
    // Without gravity the ball hangs at its start point until startDrop's delayed step turns
    // gravity on.
    ballBody->setGravityEnable(false);
    ballBody->setRotationEnable(false);
    ball_->setTag(0);
    ball_->setPhysicsBody(ballBody);

    for (int i = 1; i <= kPegCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "dot_%d", i);
        engine::Node* peg = board_->getChildByName(name);
        if (!peg) continue;
        peg->setTag(i);
        peg->setPhysicsBody(engine::PhysicsBody::createCircle(peg->getContentSize().width * 0.3f, material(0.8f)));
        // A peg's light has the same name under pegLights_ as the peg has on the board, so the tag
        // alone is enough to find it later.
        if (engine::Node* light = pegLights_ ? pegLights_->getChildByName(name) : nullptr) light->setVisible(false);
    }
    if (engine::Node* paddles = sub(board_, kPaddles)) {
        int tag = 43;
        for (int entry : {kPaddleLeft, kPaddleRight}) {
            if (engine::Node* blade = sub(paddles, entry)) {
                blade->setTag(tag);
                blade->setPhysicsBody(engine::PhysicsBody::createEdgePolygon(kPaddleBlade, material(0.8f), 2));
            }
            // Counted up even when a blade is missing, so the right blade keeps tag 44.
            ++tag;
        }
        // The common parent turns, carrying both blades. The equal turn back brings it to its
        // starting angle, so no drift builds up over the loops.
        paddles->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::EaseCubicInOut::create(engine::RotateBy::create(3.5f, 180)),
                                     engine::EaseCubicInOut::create(engine::RotateBy::create(3.5f, -180)))));
    }
    if (engine::Node* spinner = board_->getChildByName(poolString(kSpinner))) {
        const engine::Size s = spinner->getContentSize();
        spinner->setTag(45);
        spinner->setPhysicsBody(engine::PhysicsBody::createEdgeBox({s.width * 0.9f, s.height * 0.9f}, material(0.8f), 2));
        // Two full turns one way in four seconds, then two turns back.
        spinner->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::EaseSineInOut::create(engine::RotateBy::create(4, 720)),
                                     engine::EaseSineInOut::create(engine::RotateBy::create(4, -720)))));
    }
    if (engine::Node* ramp = sub(board_, kRamp)) {
        ramp->setTag(46);
        ramp->setPhysicsBody(engine::PhysicsBody::createEdgeChain(kRampLine, material(0.8f), 1));
    }
    if (engine::Node* block = sub(board_, kBlock)) {
        block->setTag(47);
        auto body = engine::PhysicsBody::createBox(block->getContentSize(), material(0.8f));
        body->setDynamic(false);
        body->setContactTestBitmask(1);
        block->setPhysicsBody(body);
    }
    if (engine::Node* wall = sub(board_, kWallLeft)) {
        wall->setTag(48);
        wall->setPhysicsBody(engine::PhysicsBody::createEdgeChain(kLeftWall, material(0.5f), 2, {-145, 40}));
    }
    if (engine::Node* wall = sub(board_, kWallRight)) {
        wall->setTag(49);
        // Reuses the left wall's outline and moves it with the last argument, x = 149 here against
        // -145 on the left.
        wall->setPhysicsBody(engine::PhysicsBody::createEdgeChain(kLeftWall, material(0.5f), 2, {149, 40}));
    }
    if (box_) {
        // The cup inside the moving box has the same node name as the spinner, so the same pool
        // entry finds it under a different parent.
        if (engine::Node* cup = box_->getChildByName(poolString(kSpinner))) {
            cup->setTag(50);
            cup->setPhysicsBody(engine::PhysicsBody::createEdgeChain(kCupLine, material(0), 2));
        }
    }
    for (int i = 1; i <= 8; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "panel_%d", i);
        engine::Node* cup = sub(board_->getChildByName(name), kSlotCup);
        if (!cup) continue;
        auto body = engine::PhysicsBody::createEdgeChain(slotCup(i), material(0.8f), 2);
        body->setContactTestBitmask(1);
        // The slot cups get no tag. Which slot the ball is in is worked out from its position by
        // jackpotSlotAt.
        cup->setPhysicsBody(body);
    }
}

// Gives the ball's place in unshifted layout units, which jackpotSlotAt is called with. With a
// shift of 100, for example, a world x of 740 becomes 640. The body's own position is preferred,
// and the node's is used when there is no body.
Vec2 JackpotDropScene::ballLayoutPosition() const {
    const Vec2 w = ball_->getPhysicsBody() ? ball_->getPhysicsBody()->getPosition() : ball_->convertToWorldSpaceAR({0, 0});
    return {w.x - static_cast<float>(layoutShiftX()), w.y};
}

// Shows one of the two displays: the number of free drops while there are some, otherwise the
// price in coins.
void JackpotDropScene::refreshDropDisplays() {
    const int free = jackpotFreeDrops();
    if (freeDisplay_) {
        freeDisplay_->setVisible(free > 0);
        setLabelText(freeDisplay_->getChildByName("mub"), std::to_string(free));
    }
    if (paidDisplay_) {
        paidDisplay_->setVisible(free <= 0);
        setLabelText(paidDisplay_->getChildByName("mub"), std::to_string(kJackpotDropPrice));
    }
}

void JackpotDropScene::refreshVideoButton() {
    const bool ready = isRewardedVideoReady();
    setGrey(video_, ready, 150);
    // Still (not stopped) while no video is ready, so it goes on where it was.
    if (videoSkeleton_) videoSkeleton_->setTimeScale(ready ? 1.0f : 0.0f);
}

void JackpotDropScene::refreshJackpotTexts() {
    auto child = [](engine::Node* parent, const char* name) { return parent ? parent->getChildByName(name) : nullptr; };
    setTextFromId(child(box_, "Text_Label"), 319);
    setTextFromId(child(sub(root_.get(), kDropCost), "Text_Label"), 319);
    setTextFromId(child(drop_, "Text"), 320);
    setTextFromId(child(paidDisplay_, "Text"), 321);
    setTextFromId(child(freeDisplay_, "Text"), 322);
    setTextFromId(sub(sub(result_, kResultInner), kWinLabel), 323);
    engine::Node* info = root_->getChildByName("Node_Info");
    struct Row {
        int id, lines;
    };
    // Texts with a line count above 1 get that count passed as an argument, here ids 326 and 329.
    // The others are set from their id alone.
    for (const Row r : {Row{324, 1}, Row{325, 1}, Row{326, 2}, Row{328, 1}, Row{329, 2}, Row{331, 1}}) {
        engine::Node* t = child(info, ("Text_" + std::to_string(r.id)).c_str());
        if (r.lines > 1) {
            setTextFromIdArg(t, r.id, r.lines);
        } else {
            setTextFromId(t, r.id);
        }
    }
    setTextFromId(root_->getChildByName("Text_Title"), 327);
    setTextFromIdArg(child(video_, "Text"), 330, 2);
}

void JackpotDropScene::startDrop(bool charged) {
    prizeGiven_ = false;
    caught_ = false;
    auto* body = ball_->getPhysicsBody();
    // An uncharged call ends here, with the ball still at rest and the button enabled.
    if (!charged) return;
    // Set before the delay below, so further presses of drop, boost or video are refused while the
    // ball still hangs.
    busy_ = true;
    falling_ = false;
    dropSeconds_ = 0;
    restSeconds_ = 0;
    // The target is counted from cameraHome_, not from the current position, so repeated drops
    // don't push the camera further each time.
    if (camera_) camera_->runAction(engine::MoveCameraTo::create(1.5f, cameraHome_ + engine::Vec3(0, -100, -200)));
    playSoundEffect("glassIsLan_pre_tb");
    setGrey(drop_, false, 180);
    playParticleAt(board_, "geography/glassIsLan_eac_waste.plist", ball_->getPosition(), {0.5f, 0.5f}, 2.0f);
    body->setRestitution(1.1f);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    runAfterDelay(this, [this] {
        if (auto* b = ball_->getPhysicsBody()) b->setGravityEnable(true);
        // Contacts and the stuck timer count only from this moment. Until then the ball is charged
        // for but still waiting.
        falling_ = true;
        refreshDropDisplays();
        if (pegLights_) {
            for (auto& l : pegLights_->getChildren()) l->setVisible(false);
        }
    }, 0.3f);
}

void JackpotDropScene::onJackpotDropButton() {
    if (busy_) return;
    // Free drops are used before coins matter. With no free drop and too few coins, the press
    // leads to the coin store and charges nothing.
    if (jackpotFreeDrops() <= 0 && getCoins() < kJackpotDropPrice) {
        startDrop(false);
        engine::Notifications::instance().post("show_coins_store");
        return;
    }
    // The charge is stored at the press; the prize or the refund settles it.
    const JackpotCharge c = chargeJackpotDrop();
    // A charge that came back as None starts no ball.
    startDrop(c != JackpotCharge::None);
}

void JackpotDropScene::onJackpotVideoButton() {
    if (busy_ || !isRewardedVideoReady()) return;
    playSoundEffect("glassIsLan_bro_wine");
    requestRewardedVideo(kVideoKind);
}

void JackpotDropScene::onJackpotVideoWatched() {
    // The message says only that some video was watched, so the request kind filters out videos
    // asked for by other screens.
    if (videoRequestKind() != kVideoKind) return;
    refreshVideoButton();
    if (busy_) {
        // Watched while a ball is falling: kept as a free drop rather than a second ball.
        addJackpotFreeDrops(1);
        refreshDropDisplays();
        return;
    }
    // Takes the place of chargeJackpotDrop for this drop. The rest runs as for a charged one.
    startJackpotVideoDrop();
    startDrop(true);
}

// Lights pegs, plays the hit sound and checks whether the ball has reached a slot. Pairs without
// the ball are passed over, and every path returns true.
bool JackpotDropScene::onJackpotBallContact(const engine::PhysicsContact& c) {
    const int t1 = c.nodeA ? c.nodeA->getTag() : -1;
    const int t2 = c.nodeB ? c.nodeB->getTag() : -1;
    const bool ballA = c.nodeA == ball_, ballB = c.nodeB == ball_;
    if (!ballA && !ballB) return true;
    const int other = ballA ? t2 : t1;
    if (other >= 1 && other <= kPegCount && pegLights_) {
        char name[16];
        std::snprintf(name, sizeof name, "dot_%d", other);
        // The light stays on until the next drop begins, when startDrop's delayed step hides them
        // all.
        if (engine::Node* light = pegLights_->getChildByName(name)) light->setVisible(true);
    }
    if (other >= 1 && other <= 49) playSoundEffect("glassIsLan_hoo_laugh");
    // Pays only while a drop is falling and has no prize yet. A slot reached while a boost's
    // result panel is still visible isn't paid here; a later contact or settleStuckBall picks it
    // up.
    if ((result_ && result_->isVisible()) || prizeGiven_ || !busy_ || !falling_) return true;
    // The position decides, not the node that was hit. A negative answer means the ball isn't in a
    // slot, as when it touches a peg high on the board.
    const int slot = jackpotSlotAt(ballLayoutPosition());
    if (slot >= 0) {
        playSoundEffect("glassIsLan_tra_rooster");
        awardJackpotSlot(slot);
    }
    return true;
}

void JackpotDropScene::jackpotBoardTick(float dt) {
    const Vec2 p = ball_->getPosition();
    // The box's opening is a narrow zone around x = 65: the ball must be at or below y = -395 with
    // x between 53 and 78. caught_ makes this happen once per drop.
    if (box_ && busy_ && falling_ && !prizeGiven_ && p.y <= -395 && p.x > 53 && p.x < 78 && !caught_) {
        const float b = box_->getPositionX(), b0 = boxX0_;
        caught_ = true;
        // Physics lets go of the ball here, and a plain move action carries it down the last 200
        // units.
        auto* body = ball_->getPhysicsBody();
        body->setGravityEnable(false);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        ball_->setPosition(65, -395);
        // True when the box is near and heading for x = 65. At 20, having been at 16 on the last
        // tick, it is coming and the fall takes 0.64 seconds; having been at 24 it is leaving and
        // the fall takes 0.3. The box prize is paid either way.
        const bool coming = (b < 65 && b >= b0 && b > -20 && b < 46) || (b >= 65 && b <= b0 && b > 64 && b < 130);
        const float t = coming ? 0.64f : 0.3f;
        ball_->runAction(engine::MoveTo::create(t, {65, -595}));
        // Uses the same time as the move, so the prize comes as the ball arrives.
        runAfterDelay(this, [this] { awardJackpotSlot(kJackpotBoxKind); }, t);
    }
    // Updated after the catch test, which needs the position from the tick before to tell the
    // direction.
    if (box_) boxX0_ = box_->getPositionX();
    settleStuckBall(dt);
}

void JackpotDropScene::settleStuckBall(float dt) {
    // A caught ball is left out because its velocity was set to zero, which would count as rest
    // although its prize is already on the way.
    if (!busy_ || !falling_ || prizeGiven_ || caught_) return;
    dropSeconds_ += dt;
    auto* body = ball_->getPhysicsBody();
    // One tick at speed 4 or more starts the rest time again, so a ball that pauses briefly on a
    // peg isn't settled. At 60 ticks a second it takes about 60 slow ticks in a row.
    restSeconds_ = body && body->getVelocity().length() < kRestSpeed ? restSeconds_ + dt : 0;
    if (restSeconds_ < kRestSeconds && dropSeconds_ < kStuckSeconds) return;
    // A ball that stopped, or never found a slot: the slot under it pays, else the drop comes back.
    const int slot = jackpotSlotAt(ballLayoutPosition());
    if (slot >= 0) {
        awardJackpotSlot(slot);
        return;
    }
    refundJackpotDrop();
    refreshDropDisplays();
    resetJackpotBall();
}

void JackpotDropScene::awardJackpotSlot(int kind) {
    if (kind != kJackpotBoostKind) {
        if (prizeGiven_) return;
        // Set before the payment, so another contact or the box's delayed award for this drop
        // returns early. A boost has no ball and neither reads nor sets the flag.
        prizeGiven_ = true;
    }
    // playResult reads this to tell a boost from a drop.
    resultKind_ = kind;
    auto* body = ball_->getPhysicsBody();
    // The ball has gone into the box, so it is hidden here. resetJackpotBall shows it again.
    if (kind == kJackpotBoxKind) ball_->setVisible(false);
    if (kind != kJackpotBoostKind && body) {
        body->setGravityEnable(false);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    // The boost's drop was paid with its press (one stored step); a slot pays here.
    const int picture = kind == kJackpotBoostKind ? 4 : payJackpotPrize(kind, randomInt());
    ENGINE_LOG_INFO("jackpot: prize kind %d paid (picture %d)", kind, picture);
    playResult(picture);
}

void JackpotDropScene::playResult(int picture) {
    const bool boost = resultKind_ == kJackpotBoostKind;
    if (engine::Node* burst = playParticleAt(board_, "geography/glassIsLan_nei_everyone.plist", ball_->getPosition(),
                                             {0.5f, 0.5f}, 2.0f))
        burst->setLocalZOrder(kParticleOrder);
    // A boost doesn't go through resetJackpotBall, which updates the displays after a drop, so the
    // new free drop is shown by this delayed call.
    if (boost) runAfterDelay(this, [this] { refreshDropDisplays(); }, 3.0f);
    if (!result_) {
        // Without a panel there is no animation to end in the reset, and busy_ would stay set and
        // block the board.
        if (!boost) resetJackpotBall();
        return;
    }
    engine::Node* inner = sub(result_, kResultInner);
    // Hides the picture left from the last result before the new one is chosen.
    for (int n = 1; n <= 17 && inner; ++n) {
        if (engine::Node* pic = inner->getChildByName("success_" + std::to_string(n))) pic->setVisible(false);
    }
    if (engine::Node* pic = inner && picture > 0 ? inner->getChildByName("success_" + std::to_string(picture)) : nullptr) {
        pic->stopAllActions();
        // Appears about 1.62 seconds after the start, when the panel is fully faded in, then
        // swells to 1.3 and settles at 1.
        pic->runAction(engine::Sequence::create(engine::DelayTime::create(1.2f + 0.41666666f), engine::Show::create(),
                                                engine::ScaleTo::create(0.18f, 1.3f), engine::ScaleTo::create(0.18f, 1)));
    }
    if (engine::Node* shine = sub(inner, kShineA)) {
        shine->stopAllActions();
        shine->setVisible(false);
        shine->setScale(0.1f);
        shine->runAction(engine::Sequence::create(engine::DelayTime::create(1.53f), engine::Show::create(),
                                                  engine::ScaleTo::create(0.1f, 1), engine::RotateBy::create(4, 720)));
    }
    if (engine::Node* shine = sub(inner, kShineB)) {
        shine->stopAllActions();
        shine->setVisible(false);
        shine->setScale(0.1f);
        shine->runAction(engine::Sequence::create(engine::DelayTime::create(1.72f), engine::Show::create(),
                                                  engine::ScaleTo::create(0.18f, 1.3f), engine::ScaleTo::create(0.18f, 1)));
    }
    // The label starts five times too large and 180 units too high, falls into place while
    // shrinking to 0.6, then grows to 1. Each value is set anew because the last run left the end
    // values behind.
    if (engine::Node* win = sub(inner, kWinLabel)) {
        win->stopAllActions();
        win->setVisible(false);
        win->setScale(5);
        win->setOpacity(0);
        win->setPosition(29.45f, 646.82f);
        win->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.42f), engine::Show::create(),
            engine::Spawn::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.41666666f, 0.6f),
                                  engine::MoveTo::create(0.41666666f, {29.45f, 466.82f})),
            engine::ScaleTo::create(0.16666667f, 1), engine::DelayTime::create(0.5f), engine::Hide::create()));
    }
    // Drops a boost's animation that may still be running. The reset of a drop can't be lost this
    // way, because a boost is refused while busy_ is set and that lasts until the reset.
    result_->stopAllActions();
    result_->setVisible(false);
    result_->setOpacity(0);
    // Counted from the start: side particles at 0.5 seconds, panel, confetti and camera return at
    // 1.0, fully visible at 1.5, ball reset and close button on at 1.6, fade out from 2.6 and
    // hidden at 3.1.
    result_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { showJackpotSideParticles(); }),
        engine::DelayTime::create(0.5f), engine::Show::create(), engine::CallFunc::create([this] {
            playSoundEffect("glassIsLan_hai_wrapper");
            playJackpotConfetti();
            if (camera_) camera_->runAction(engine::MoveCameraTo::create(0.33f, cameraHome_));
        }),
        engine::FadeIn::create(0.5f), engine::DelayTime::create(0.1f), engine::CallFunc::create([this, boost] {
            // A boost is pressed while idle: a drop started since must not be cut short.
            if (!boost) resetJackpotBall();
            if (resultClose_) resultClose_->setEnabled(true);
        }),
        engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f), engine::Hide::create()));
}

void JackpotDropScene::showJackpotSideParticles() {
    // Comes to screenSize - 280, so the right-hand effects sit as far from their edge as the left
    // ones at 280. On a width of 1280 that is 1000, and on 1600 it is 1320.
    const float right = static_cast<float>(screenSize - 1280 + 1000);
    struct Side {
        const char* file;
        Vec2 at;
        float scale;
    };
    for (const Side& p : {Side{"geography/glassIsLan_tra_yip.plist", {280, 360}, 2.6f},
                          Side{"geography/glassIsLan_tra_yip.plist", {right, 360}, 2.6f},
                          Side{"geography/glassIsLan_cla_bestseller.plist", {280, 60}, 1.0f},
                          Side{"geography/glassIsLan_cla_bestseller.plist", {right, 60}, 1.0f}})
        playParticleAt(this, p.file, p.at, {0.5f, 0.5f}, p.scale);
}

void JackpotDropScene::playJackpotConfetti() {
    playSoundEffect("bubble_pop_cheer");
    // Each index makes one piece per side, 140 sprites in all for a burst.
    for (int i = 0; i < kConfettiPieces; ++i) {
        flyConfettiPiece(this, i);
        flyConfettiPiece(mirror_, i);
    }
}

void JackpotDropScene::flyConfettiPiece(engine::Node* parent, int index) {
    if (!parent) return;
    auto r = [] { return randomInt(); };
    auto piece = engine::Sprite::create("happily/woul_aloud.png");
    piece->setName("ConfettiPiece");
    piece->setPosition(0, 200);
    piece->setScaleX(static_cast<float>(r() % 20) / 100.0f + 0.3f);
    piece->setScaleY(static_cast<float>(r() % 20) / 100.0f + 0.3f);
    piece->setRotation(static_cast<float>(r() % 360));
    piece->setVisible(false);
    piece->setColor(kConfettiColours[static_cast<std::size_t>(index) % std::size(kConfettiColours)]);
    parent->addChild(piece.get());

    // Nine pieces in ten leave at 25 to 64 degrees, the rest at 20 to 69.
    const float degrees = static_cast<float>(r() % 100 <= 9 ? 20 + r() % 50 : 25 + r() % 40);
    const int kick = r() % 100;
    // Speed is the distance of the first flight, 0 to 899 units. Five in a hundred go five times
    // as far and another five twice as far, which throws a few pieces well beyond the rest.
    float speed = static_cast<float>(r() % 900);
    if (kick < 5) {
        speed *= 5;
    } else if (kick < 10) {
        speed *= 2;
    }
    const float a = degrees * 3.14159265f / 180.0f;
    // Time grows with distance, 0.7 seconds for 900 units plus up to 0.09 at random, so far pieces
    // don't look much faster. A speed of 450 gives 0.35 seconds before the random part.
    const float flight = speed * 0.7f / 900.0f + static_cast<float>(r() % 10) * 0.01f;
    const float turn = static_cast<float>(r() % 720 - 360);
    // Sideways drift during the fall grows with the speed too: a piece at 900 drifts up to 100
    // units either way, one at 450 up to 50.
    const float drift = speed / 900.0f * static_cast<float>(r() % 200 - 100);
    const engine::Vec3 spin{static_cast<float>(r() % 3600 - 1800), static_cast<float>(r() % 3600 - 1800),
                            static_cast<float>(r() % 3600 - 1800)};
    // Each piece shoots out, then falls 1000 units in five seconds while it tumbles and fades. It
    // removes itself at the end, so repeated bursts don't pile up sprites.
    piece->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::Show::create(),
        engine::Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(flight, {speed * std::cos(a), speed * std::sin(a)})),
                              engine::RotateBy::create(flight, turn)),
        engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(5, {drift, -1000})),
                              engine::RotateBy3D::create(5, spin), engine::FadeOut::create(5)),
        engine::RemoveSelf::create()));
}

// Ends a drop: the ball goes back to its start without gravity and the board takes presses again.
// prizeGiven_ is left as it is, since startDrop clears it for the next ball.
void JackpotDropScene::resetJackpotBall() {
    if (auto* body = ball_->getPhysicsBody()) {
        body->setGravityEnable(false);
        body->setAngularVelocity(0);
        body->setVelocity({0, 0});
    }
    // Stops a fall into the box that may still be running, which would otherwise pull the ball
    // away from its start point.
    ball_->stopAllActions();
    ball_->setVisible(true);
    ball_->setPosition(kBallHome);
    setGrey(drop_, true, 180);
    setGrey(back_, true, 180);
    busy_ = false;
    falling_ = false;
    caught_ = false;
    refreshDropDisplays();
}

void JackpotDropScene::onJackpotResultClose() {
    if (resultClose_) resultClose_->setEnabled(false);
    // A new ball may already be falling while the old panel is open. It must not be moved, so the
    // panel is left to fade out by its own animation.
    if (busy_) return;
    ball_->setPosition(kBallHome);
    setGrey(drop_, true, 180);
    setGrey(back_, true, 180);
    if (result_) {
        // Cuts the rest of the result animation short and replaces it with an immediate fade.
        result_->stopAllActions();
        result_->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
    }
}

void JackpotDropScene::onJackpotBoostButton() {
    if (busy_) return;
    playSoundEffect("glassIsLan_bro_wine");
    bool freeDrop = false;
    // A refused press changes nothing further. On success freeDrop tells whether this press filled
    // the bar and earned a drop.
    if (!pressJackpotBoost(gameClockSeconds(), &freeDrop)) return;
    setGrey(boost_, false, 150);
    const int k = engine::Settings::instance().getInt("goodPercentIndex", 0);
    // A press that earns a drop shows the bar full first and empties it 2.5 seconds later. Other
    // presses show the stored progress, read after the press.
    setBarPercent(boostBar_, freeDrop ? 100.0f : jackpotBoostPercent(k));
    if (freeDrop) {
        runAfterDelay(this, [this] { setBarPercent(boostBar_, 0); }, 2.5f);
        awardJackpotSlot(kJackpotBoostKind);
    }
}

void JackpotDropScene::onJackpotBackButton() {
    playSoundEffect("glassIsLan_cop_parser");
    // Leaving mid-drop gives the drop back (the ball found no slot).
    if (busy_ && !prizeGiven_) refundJackpotDrop();
    // Stops the stuck-ball timer before leaving. busy_ and falling_ are still set, so
    // settleStuckBall could otherwise settle a drop that was just given back.
    unschedule("jackpot_tick");
    enterLevelScene(3);
}

}  // namespace game
