// The egg smash screen: prize chart, go and arming, the egg pick, the smash, and its two popups.
#include "game/sidegames/eggsmash/egg_smash_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/render_texture.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/sidegames/eggsmash/egg_smash_level.h"
#include "game/sidegames/eggsmash/egg_smash_shop.h"
#include "game/sidegames/eggsmash/egg_smash_ui.h"

namespace game {

// Runs the egg smash board from paying to the reward. The go button pays and arms the hammer, a
// touch picks an egg by its visible pixels, and smash() stores the result before any animation
// starts. The box popup then shows the prize and calls afterEggReward on the screen, found by name
// in the shared parent. After the grand prize, slot 0, the new-board popup leads to
// showNewEggBoard. busy_ is held through these steps to keep taps, touches and close() out.
int EggSmashBoxPopup::prizeSlot = -1;
// Static like prizeSlot because Popup::create takes no arguments: smash() sets both just before it
// creates the popup, and the popup's init and delayed steps read them.
std::vector<EggReward> EggSmashBoxPopup::contents;

namespace {

using namespace engine;

enum Tag { kClose = 0, kHelp = 1, kShop = 2, kGo = 3 };

constexpr const char* kWholePictures[] = {"device/associative/employee/iceb_client.png",
                                          "device/associative/employee/iceb_battery.png"};
constexpr const char* kShellPictures[] = {"device/associative/employee/iceb_pane.png",
                                          "device/associative/employee/iceb_race.png"};

// A missing or unattached node gives the world origin, so a flight for a missing slot starts in
// the corner instead of failing.
Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Does nothing for a null node or one without a timeline, so callers pass optional nodes
// unchecked.
void playFrames(Node* n, int from, int to, bool loop) {
    if (Timeline* t = n ? timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, loop);
}
void holdFrame(Node* n, int frame) {
    if (Timeline* t = n ? timelineOf(n) : nullptr) t->gotoFrameAndPause(frame);
}

bool isBox(int kind) { return kind == kEggBigBox || kind == kEggSmallBox; }

}  // namespace

// Turns a world touch into a pixel with y counted from the top. For a box of 100 x 80 at (10, 20),
// a touch at (15, 30) lies at (5, 10) and gives pixel (5, 70). A touch on the bottom edge gives
// row 80, which the clamp brings back to 79. Left and bottom edges are inside, right and top edges
// are not.
EggPixel eggPixelUnderTouch(engine::Vec2 touch, engine::Vec2 boxOrigin, engine::Size boxSize) {
    EggPixel p;
    const float lx = touch.x - boxOrigin.x, ly = touch.y - boxOrigin.y;
    if (lx < 0 || ly < 0 || lx >= boxSize.width || ly >= boxSize.height) return p;
    p.inside = true;
    p.x = static_cast<int>(std::floor(lx));
    p.y = static_cast<int>(std::floor(boxSize.height - ly));
    p.y = std::clamp(p.y, 0, std::max(0, static_cast<int>(boxSize.height) - 1));
    return p;
}

// A cheap first test around the egg's centre: an egg 80 wide accepts 45 to either side. pickEgg
// tests the pixel only for eggs that pass it.
bool inEggPickRect(engine::Vec2 touch, engine::Vec2 eggWorld, engine::Size eggSize) {
    const float w = eggSize.width * 1.125f, h = eggSize.height * 1.125f;
    return touch.x >= eggWorld.x - w / 2 && touch.x <= eggWorld.x + w / 2 && touch.y >= eggWorld.y - h / 2 &&
           touch.y <= eggWorld.y + h / 2;
}

engine::RefPtr<EggSmashLayer> createEggSmashLayer() { return Popup::create<EggSmashLayer>(); }

EggSmashLayer* findEggSmashLayer(engine::Node* parent) {
    return parent ? dynamic_cast<EggSmashLayer*>(parent->getChildByName(poolString(kEggScreenName))) : nullptr;
}

bool EggSmashLayer::init() {
    PopupFrame f;
    f.openTo = 0;
    f.closeFrom = 90;
    f.closeTo = 117;
    f.removeDelay = 0.5f;
    if (!Popup::init(poolString(kEggScreenScene), f)) return false;
    Node* r = root();
    // Held on the first frame until the delayed action below plays the opening.
    timeline()->gotoFrameAndPause(0);
    if (screenSize > 1280)
        if (Node* bg = r->findDescendantByName(poolString(317))) bg->setScale(1.1f);
    close_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7)));
    styleCloseButton(close_);
    if (Node* help = r->findDescendantByName(poolString(327))) help->setTag(kHelp);
    if (Node* shop = r->findDescendantByName(poolString(352))) shop->setTag(kShop);
    Node* top = r->findDescendantByName("Node_TopBar");
    Node* bottom = r->findDescendantByName("Node_BottomBar");
    // The ticket button and the go button share one node name, so each is looked up inside its own
    // bar; a search from the root could return the wrong one.
    if (auto* ticketButton = top ? dynamic_cast<ui::Button*>(top->findDescendantByName(poolString(355))) : nullptr) {
        ticketButton->setTag(kShop);
        tickets_ = ticketButton->getChildByName("Text");
    }
    go_ = bottom ? dynamic_cast<ui::Button*>(bottom->findDescendantByName(poolString(355))) : nullptr;
    // The go button is used without a null check from here on, so a scene without it must not
    // open.
    if (!go_) return false;
    go_->setTag(kGo);
    setTextFromId(go_->getChildByName("Text"), 677);
    setTextFromString(r->findDescendantByName("Text_GoLabel"), localizedFromCatalog("fat_decorate_home.csv", 15));
    const bool picture = storedLanguageIndex() == 0;
    if (Node* t = r->findDescendantByName(poolString(5))) t->setVisible(picture);
    if (Node* t = r->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromId(t, 674);
    }
    countdown_ = r->findDescendantByName("Text_Countdown");
    boardText_ = r->findDescendantByName("Text_Board");
    bigText_ = r->findDescendantByName("Text_BigBoard");
    hammer_ = r->findDescendantByName(poolString(kEggHammer));
    if (hammer_)
        if (auto t = loadTimeline(poolString(kEggHammerTimeline))) hammer_->runAction(t);
    // Nodes are numbered from 1 and eggs_ from 0. An egg node is required; its slot, holder and
    // pictures may be missing and are checked where they are used.
    for (int i = 0; i < 10; ++i) {
        Egg& e = eggs_[static_cast<std::size_t>(i)];
        e.node = r->findDescendantByName(poolStringWith(kEggEggNode, i + 1));
        e.slot = r->findDescendantByName("Node_Prize" + std::to_string(i + 1));
        if (!e.node) return false;
        if (auto t = loadTimeline(poolString(kEggEggTimeline))) e.node->runAction(t);
        e.holder = e.node->getChildByName("egg");
        e.whole = e.holder ? e.holder->getChildByName("whole") : nullptr;
        e.shell = e.holder ? e.holder->getChildByName("shell") : nullptr;
        if (e.holder) {
            const Size s = e.holder->getContentSize();
            // One target per egg, as large as its holder, so that a pixel in the target matches a
            // point of the holder one to one.
            e.target = RenderTexture::create(static_cast<int>(s.width), static_cast<int>(s.height));
        }
    }
    onTags({kHelp, kShop, kGo}, [this](int tag) { onButton(tag); });

    // A grand prize won before the app stopped: the next board starts now.
    if (eggPrizeWon(0)) {
        startNextEggBoard();
        switchEggBoardSet();
    }
    buildChart();
    setLabelText(tickets_, std::to_string(eggTickets()));
    if (eggHammerArmed()) go_->setVisible(false);
    schedule([this](float) { setLabelText(countdown_, formatDuration(std::max(0, eggSmashTimeLeft()))); }, 1.0f, "countdown");
    // The scheduled update first runs after a second, so the label gets its text here.
    setLabelText(countdown_, formatDuration(std::max(0, eggSmashTimeLeft())));

    // Blocks input until the opening has played, about 0.72 seconds in all.
    busy_ = true;
    runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([this] {
                                   timeline()->gotoFrameAndPlay(0, 36, false);
                                   refreshEggSmashScreen();
                               }),
                               DelayTime::create(0.667f), CallFunc::create([this] {
                                   // A screen reopened with the hammer already paid for goes
                                   // straight to the wobble; its go button was hidden above.
                                   if (eggHammerArmed()) wobble(true);
                                   if (auto* guide = TutorialGuideLayer::shared())
                                       if (!guide->showEggSmashGuideStep1(eggs_[0].slot)) showPrizeChartGuide();
                                   busy_ = false;
                               })));

    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // Claims the touch only when an egg was hit; picked_ carries the choice over to the end of the
    // touch.
    listener_->onTouchBegan = [this](Touch* t) {
        if (busy_ || !eggHammerArmed() || isClosing()) return false;
        picked_ = pickEgg(t->getLocation());
        return picked_ >= 0;
    };
    // Smashes the egg chosen at touch down, wherever the finger is lifted. busy_ is tested again
    // because it may have been set while the finger was down.
    listener_->onTouchEnded = [this](Touch*) {
        if (busy_ || picked_ < 0) return;
        smash(picked_);
    };
    TouchDispatcher::instance().addListener(listener_, r);
    return true;
}

// Can be run again on a living screen: it sets pictures, marks, frames and tints for both won and
// open prizes, so nothing of the previous board stays behind.
void EggSmashLayer::buildChart() {
    drawEggPrizes();
    const int set = eggRewardSet();
    shownSet_ = set;
    for (int i = 0; i < 10; ++i) {
        Egg& e = eggs_[static_cast<std::size_t>(i)];
        if (e.whole) setNodePicture(e.whole, kWholePictures[set]);
        if (e.shell) setNodePicture(e.shell, kShellPictures[set]);
        if (!e.slot) continue;
        // Icons carry tag 102 so that a rebuild can find and remove the old ones; without that
        // each new board would stack its icons on the last.
        Node* holder = e.slot->getChildByName("icon");
        if (holder)
            while (Node* old = holder->getChildByTag(102)) old->removeFromParent();
        const EggReward r = eggReward(set, i);
        if (auto icon = holder ? getItemIconNode(r.kind, r.count, 15, false) : nullptr) {
            if (Node* t = icon->getChildByName("Text")) t->setScale(1.25f);
            icon->setTag(102);
            holder->addChild(icon.get());
        }
        if (Node* mark = e.slot->getChildByName("mark")) mark->setVisible(isBox(r.kind));
        const bool won = eggPrizeWon(i);
        // Frame 28 is where the animation in afterEggReward ends, so a prize won earlier looks the
        // same as one just won.
        holdFrame(e.slot, won ? 28 : 0);
        if (Node* a = e.slot->getChildByName("tintA")) a->setColor(won ? Color3B{200, 200, 200} : Color3B{255, 255, 255});
        if (Node* b = e.slot->getChildByName("tintB")) b->setColor(won ? Color3B{100, 100, 100} : Color3B{255, 255, 255});
    }
    setTextFromString(boardText_, localizedString(38) + " " + std::to_string(eggSmashBoard()));
    // The next multiple of five, the current board included: boards 1 to 5 give 5, board 6 gives
    // 10. The 64-bit sum cannot overflow near the largest int.
    const std::int64_t big = (std::int64_t{eggSmashBoard()} - 1) / 5 * 5 + 5;
    setTextFromString(bigText_, localizedString(675) + " " + std::to_string(big) + " " + localizedString(676));
}

void EggSmashLayer::refreshEggSmashScreen() {
    for (int i = 0; i < 10; ++i) {
        Egg& e = eggs_[static_cast<std::size_t>(i)];
        const bool smashed = eggSmashed(i);
        if (e.whole) e.whole->setVisible(!smashed);
        if (e.shell) e.shell->setVisible(smashed);
        // Smashed eggs are left alone: smash() starts the hit egg's last frames just before it
        // calls this, and holding a frame here would cut them off.
        if (!smashed) holdFrame(e.node, eggHammerArmed() ? 50 : 0);
    }
}

// Frames 40 to 125 loop while the player may pick. Switching it off rests the eggs at 50 when
// armed and at 0 when not, the same frames refreshEggSmashScreen uses.
void EggSmashLayer::wobble(bool on) {
    for (int i = 0; i < 10; ++i)
        if (!eggSmashed(i)) {
            if (on) playFrames(eggs_[static_cast<std::size_t>(i)].node, 40, 125, true);
            else holdFrame(eggs_[static_cast<std::size_t>(i)].node, eggHammerArmed() ? 50 : 0);
        }
}

// Returns the first unsmashed egg whose picture is visible under the touch, or -1. Eggs are tried
// in index order, so where two overlap and both are opaque the lower index wins.
int EggSmashLayer::pickEgg(engine::Vec2 world) {
    if (!eggHammerArmed()) return -1;
    for (int i = 0; i < 10; ++i) {
        Egg& e = eggs_[static_cast<std::size_t>(i)];
        if (!e.holder || !e.whole || eggSmashed(i) || !e.target) continue;
        const Size size = e.holder->getContentSize();
        const Vec2 centre = e.holder->convertToWorldSpace({size.width / 2, size.height / 2});
        if (!inEggPickRect(world, centre, size)) continue;
        // The egg's picture drawn centred into its own target, read back under the touch.
        auto copy = Sprite::create();
        if (auto* s = dynamic_cast<Sprite*>(e.whole)) copy->setTexture(s->getTextureName());
        copy->setContentSize(size);
        copy->setAnchorPoint({0.5f, 0.5f});
        copy->setPosition(size.width / 2, size.height / 2);
        // Cleared to full transparency so that only the egg's own pixels can pass the alpha test.
        e.target->beginWithClear({0, 0, 0, 0});
        e.target->visit(copy.get());
        e.target->end();
        const EggPixel p = eggPixelUnderTouch(world, {centre.x - size.width / 2, centre.y - size.height / 2}, size);
        // The image is read back only for a touch inside the box, and an alpha of 50 or less
        // counts as a miss, which lets a touch beside the shell reach a neighbouring egg.
        const bool opaque = p.inside && e.target->newImage().alphaAt(p.x, p.y) > 50;
        e.target->clear({0, 0, 0, 0});
        if (opaque) return i;
    }
    return -1;
}

void EggSmashLayer::onButton(int tag) {
    if (busy_) return;
    Node* parent = getParent();
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        if (auto p = createEggSmashHelpPopup()) addPopupOnce(parent, p.get(), kEggHelpName);
        break;
    case kShop:
        if (auto p = Popup::create<EggSmashShopPopup>()) addPopupOnce(parent, p.get(), poolString(kEggShopName));
        break;
    case kGo:
        // Without enough tickets the button leads to the shop, and nothing is paid or armed.
        if (!hasTicketsForSmash()) {
            if (auto p = Popup::create<EggSmashShopPopup>()) addPopupOnce(parent, p.get(), poolString(kEggShopName));
            break;
        }
        playSoundEffect("glassIsLan_tor_rainy");
        // Paid and armed in one step: a reopened armed screen smashes without paying again.
        payEggSmash();
        setLabelText(tickets_, std::to_string(eggTickets()));
        go_->setVisible(false);
        for (int i = 0; i < 10; ++i)
            if (!eggSmashed(i)) playFrames(eggs_[static_cast<std::size_t>(i)].node, 0, 50, false);
        // The hammer is armed from here on, so busy_ alone keeps touches away while the eggs play
        // up to frame 50; the wobble starts with its release.
        busy_ = true;
        runAfterDelay(this, [this] {
            busy_ = false;
            wobble(true);
            if (auto* guide = TutorialGuideLayer::shared()) guide->showEggSmashGuideStep2(eggs_[5].node);
        }, 0.5f);
        break;
    default: break;
    }
}

// Takes an index from pickEgg. After a prize busy_ stays true through the whole animation and the
// box popup, and afterEggReward releases it.
void EggSmashLayer::smash(int e) {
    busy_ = true;
    picked_ = -1;
    Egg& egg = eggs_[static_cast<std::size_t>(e)];
    // The egg and the hammer have different parents, so the position goes through world space, 50
    // units above the egg.
    if (hammer_ && hammer_->getParent()) hammer_->setPosition(hammer_->getParent()->convertToNodeSpace(worldOf(egg.node) + Vec2{0, 50}));
    holdFrame(egg.node, 40);
    // The smash and its prize (an egg box opened) are stored now; what follows only shows them.
    const EggSmashResult result = smashEgg(e);
    prize_ = result.prize;
    granted_ = result.granted;
    // A negative prize means that nothing was opened, so the screen is released at once and no
    // popup follows.
    if (prize_ < 0) {
        busy_ = false;
        return;
    }
    const EggReward shown = eggReward(eggRewardSet(), prize_);
    Node* node = egg.node;
    // Measured from the smash, the hammer swings at 0.1 s, the egg cracks at 0.6, the effect
    // follows at about 0.63, the prize icon at 1.13 and the box popup at 1.63.
    runAction(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_imm_cts");
            playFrames(hammer_, 0, 41, false);
        }),
        DelayTime::create(0.5f), CallFunc::create([node] { playFrames(node, 145, 183, false); }),
        DelayTime::create(1.0f / 30.0f), CallFunc::create([node] {
            if (auto fx = loadSceneFile(poolString(kEggBreakEffect))) {
                fx->setPositionY(80);
                node->addChild(fx.get());
                fx->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
            }
        }),
        DelayTime::create(0.5f), CallFunc::create([this, node, shown] {
            playSoundEffect("glassIsLan_soo_brazil");
            playFrames(node, 195, 265, false);
            refreshEggSmashScreen();
            if (auto icon = getItemIconNode(shown.kind, shown.count, 1, false)) {
                icon->setScale(0.52f);
                if (Node* t = icon->getChildByName("Text")) t->setVisible(false);
                node->addChild(icon.get(), 5);
                icon->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
            }
        }),
        DelayTime::create(0.5f), CallFunc::create([this] {
            Node* parent = getParent();
            if (!parent || parent->getChildByName(poolString(kEggBoxName))) return;
            EggSmashBoxPopup::prizeSlot = prize_;
            EggSmashBoxPopup::contents = granted_;
            if (auto box = Popup::create<EggSmashBoxPopup>()) parent->addChild(box.get(), 0, poolString(kEggBoxName));
        })));
}

// Called by the box popup once it has hidden itself; it is the counterpart of smash(), handing
// input and the go button back.
void EggSmashLayer::afterEggReward() {
    busy_ = false;
    go_->setVisible(true);
    wobble(false);
    const int p = prize_;
    // Prize 0 ends the board. Only the state moves on here: the old chart stays on screen until
    // showNewEggBoard rebuilds it.
    if (p == 0) {
        startNextEggBoard();
        switchEggBoardSet();
    }
    if (p < 0 || p > 9) return;
    Node* slot = eggs_[static_cast<std::size_t>(p)].slot;
    if (!slot) return;
    if (Node* mark = slot->getChildByName("won")) mark->setVisible(true);
    playFrames(slot, 0, 28, false);
    showPrizeChartGuide();
    // The delay runs on the slot itself, so the captured pointer is used only by the node's own
    // action. 0.467 s is 28 frames at 60 a second, the length of the animation just started.
    runAfterDelay(slot, [slot] {
        if (Node* a = slot->getChildByName("tintA")) a->setColor({200, 200, 200});
        if (Node* b = slot->getChildByName("tintB")) b->setColor({100, 100, 100});
    }, 0.467f);
}

// Gives way to a guide that is already visible, and does nothing while the screen closes.
void EggSmashLayer::showPrizeChartGuide() {
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    if (!guide || guide->isVisible() || isClosing() || !eggs_[0].slot) return;
    guide->showEggSmashGuideStep4(eggs_[0].slot);
}

// Expects the state to be on the new board already, which afterEggReward sees to; buildChart and
// the refresh then only read it.
void EggSmashLayer::showNewEggBoard() {
    playSoundEffect("glassIsLan_ano_northern");
    timeline()->gotoFrameAndPlay(45, 63, false);
    busy_ = true;
    buildChart();
    refreshEggSmashScreen();
    go_->setVisible(!eggHammerArmed());
    runAfterDelay(this, [this] {
        if (auto* guide = TutorialGuideLayer::shared()) guide->showEggSmashGuideStep3(boardText_);
        busy_ = false;
    }, 1.0f / 3.0f);
}

// Refused while busy_, because a running smash still needs this screen for its popup and for
// afterEggReward.
void EggSmashLayer::close() {
    if (isClosing() || busy_) return;
    if (close_) close_->setEnabled(false);
    for (auto& e : eggs_) {
        playFrames(e.node, 300, 327, false);
        if (e.node) e.node->setVisible(false);
    }
    Popup::close();
}

// ---- the reward popup ----

bool EggSmashBoxPopup::init() {
    PopupFrame f;
    f.openTo = 40;
    f.closeFrom = 180;
    f.closeTo = 200;
    if (!Popup::init(poolString(kEggBoxScene), f)) return false;
    Node* r = root();
    const bool grand = prizeSlot == 0;
    Node* normal = r->findDescendantByName("Node_Normal");
    Node* big = r->findDescendantByName("Node_Grand");
    if (normal) normal->setVisible(!grand);
    if (big) big->setVisible(grand);
    if (grand) {
        setTextFromIdArg(r->findDescendantByName("Text_Grand1"), 679, 2);
        setTextFromIdArg(r->findDescendantByName("Text_Grand2"), 680, 2);
    } else {
        setTextFromId(r->findDescendantByName("Text_Normal"), 678);
    }
    // prizeSlot is -1 before the first smash; the clamp keeps the index in 0..9.
    const EggReward shown = eggReward(eggRewardSet(), std::clamp(prizeSlot, 0, 9));
    if (Node* holder = r->findDescendantByName("Node_Prize")) {
        if (auto icon = getItemGlowNodePlain(shown.kind, shown.count, 15, false)) {
            icon->setScale(1.3f);
            icon->setTag(101);
            if (!isBox(shown.kind)) icon->setPositionY(icon->getPositionY() + 10);
            holder->addChild(icon.get());
            icon_ = icon.get();
        }
    }
    collect_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(44)));
    // The reward flow goes on only through this button, so a scene without it is rejected.
    if (!collect_) return false;
    setTextFromId(collect_->getChildByName("Text"), 3);
    collect_->setTag(0);
    bindButton(collect_, [this](int) { collect(); });
    return true;
}

void EggSmashBoxPopup::collect() {
    // Lets one tap through; a second would start the flights and the closing again.
    if (isClosing() || !takeFirstTap(0)) return;
    collect_->setEnabled(false);
    Node* parent = getParent();
    // Still the set the prize came from: afterEggReward, which may switch it, runs only at the end
    // of finish().
    const EggReward shown = eggReward(eggRewardSet(), std::clamp(prizeSlot, 0, 9));
    // Stored with the smash: the icons only travel.
    if (!isBox(shown.kind)) {
        if (parent) {
            const Vec2 centre{static_cast<float>(layoutShiftX()) + 640, 335};
            if (shown.kind == kItemCoins) showCoinsShownFlight(parent, centre, {45, 680}, shown.count);
            else showItemShownFlight(shown.kind, parent, centre, {40, 675}, shown.count, 0.6f, false);
        }
        // A single prize needs no box opening, so the closing starts 0.3 s after the flight.
        finish(0.3f);
        return;
    }
    const bool bigBox = shown.kind == kEggBigBox;
    if (timeline()) timeline()->gotoFrameAndPlay(60, 78, false);
    Node* box = root()->findDescendantByName("Node_Box");
    // The steps are nested so that each starts after the one before: the box opens at 0.583 s, its
    // contents appear at 0.917, they fly at 1.617 and the closing begins at 2.117.
    runAfterDelay(this, [this, box, bigBox] {
        if (box) {
            if (auto t = loadTimeline(poolString(bigBox ? kEggBigBoxTimeline : kEggSmallBoxTimeline))) {
                box->runAction(t);
                t->gotoFrameAndPlay(72, 150, false);
            }
            box->setVisible(true);
        }
        if (icon_) icon_->setVisible(false);
        runAfterDelay(this, [this, box] {
            playSoundEffect("variousrate");
            if (timeline()) timeline()->gotoFrameAndPlay(90, 125, false);
            std::vector<Vec2> from;
            for (std::size_t i = 0; i < contents.size(); ++i) {
                Node* slot = box ? box->findDescendantByName(poolStringWith(9, static_cast<int>(i) + 1)) : nullptr;
                if (slot)
                    if (auto icon = getItemIconNode(contents[i].kind, contents[i].count, 8, false)) slot->addChild(icon.get());
                // Pushed for a missing slot too, so that from[i] always belongs to contents[i] in
                // the flight below.
                from.push_back(worldOf(slot));
            }
            runAfterDelay(this, [this, from] {
                Node* parent = getParent();
                for (std::size_t i = 0; i < contents.size() && parent; ++i) {
                    playSoundEffect("thusactually");
                    // The starts were kept in world space and are converted only now, since the
                    // flights are added to the parent and not to this popup.
                    const Vec2 at = parent->convertToNodeSpace(from[i]);
                    if (contents[i].kind == kItemCoins) showCoinsShownFlight(parent, at, {45, 680}, contents[i].count);
                    else showItemShownFlight(contents[i].kind, parent, at, {40, 675}, contents[i].count, 0.6f, false);
                }
                runAfterDelay(this, [this] {
                    // Only the grand prize brings up the new-board popup, and it is added before
                    // this one starts to close.
                    if (prizeSlot == 0)
                        if (auto more = Popup::create<EggSmashMoreEggsPopup>()) addPopupOnce(getParent(), more.get(), kEggMoreEggsName);
                    finish(0.0f);
                }, 0.5f);
            }, 0.7f);
        }, 1.0f / 3.0f);
    }, 0.583f);
}

// Closes by hand instead of through Popup::close(): it plays the closing frames, hides the popup
// after a third of a second, reports to the screen 0.1 s later and removes itself last. The popup
// is hidden first and kept attached because its own actions carry the remaining steps.
void EggSmashBoxPopup::finish(float after) {
    runAfterDelay(this, [this] {
        playSoundEffect("glassIsLan_cop_parser");
        if (timeline()) timeline()->gotoFrameAndPlay(180, 200, false);
        runAfterDelay(this, [this] {
            setVisible(false);
            Node* parent = getParent();
            // The screen is looked up at the moment of the call, so if it has gone in the meantime
            // nothing happens.
            runAfterDelay(this, [parent] {
                if (auto* screen = findEggSmashLayer(parent)) screen->afterEggReward();
            }, 0.1f);
            // Set later than the report's 0.1 s so that the report has run before the node leaves
            // its parent.
            runAfterDelay(this, [this] { removeFromParent(); }, 0.8f);
        }, 1.0f / 3.0f);
    }, after);
}

// ---- the new-board popup ----

bool EggSmashMoreEggsPopup::init() {
    if (!Popup::init(poolString(kEggMoreEggsScene))) return false;
    Node* r = root();
    setTextFromId(r->findDescendantByName(poolString(6)), 684);
    setTextFromIdArg(r->findDescendantByName("Text_Body"), 685, 3);
    auto* ok = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(44)));
    auto* close = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7)));
    // Either button leads to done(), which starts the new board's display, so both have to exist.
    if (!ok || !close) return false;
    setTextFromId(ok->getChildByName("Text"), 3);
    ok->setTag(0);
    close->setTag(0);
    bindButton(ok, [this](int) { done(); });
    bindButton(close, [this](int) { done(); });
    return true;
}

void EggSmashMoreEggsPopup::done() {
    if (isClosing()) return;
    for (const char* n : {"Button_Action", "Button_Close"})
        if (auto* b = dynamic_cast<ui::Button*>(root()->findDescendantByName(n))) b->setEnabled(false);
    Popup::close();
    Node* parent = getParent();
    // Waits on the parent and not on this popup, so the new board still appears when the popup is
    // removed by its closing.
    runAfterDelay(parent, [parent] {
        if (auto* screen = findEggSmashLayer(parent)) screen->showNewEggBoard();
    }, 1.0f / 3.0f);
}

}  // namespace game
