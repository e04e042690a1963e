// The panda maze play popups: out of steps, pumpkin opening, card reveal, maze congratulation and rules.
#include "game/sidegames/maze/panda_maze_popups.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_shop.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

namespace {

using namespace engine;

// Opens popups over the maze panel and turns their taps into changes of the stored round. Each
// init loads a scene, looks up its nodes by string pool entry and binds the buttons. Button
// handlers pass isClosing and takeFirstTap before they change anything, and most store the result
// at once, while flights and panel updates follow on delays. Giving up is different: its new round
// starts in the delayed callback. Those callbacks search for the panel again through the parent
// node, so they do nothing to a panel that has gone.
Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Coins are grouped by formatThousands and carry no prefix, while other kinds get an X, so three
// of an item read X3.
std::string countText(int kind, int count) {
    return kind == kItemCoins ? formatThousands(count) : "X" + std::to_string(count);
}

std::string mazeText(int id) { return localizedFromCatalog(kMazeCatalog, id); }

// Shared frame settings: opening ends at frame 20 unless the caller passes another number. Callers
// get a copy and add their own sound or closing frames before Popup::init reads it.
PopupFrame mazeFrame(int openTo = 20) {
    PopupFrame f;
    f.openTo = openTo;
    f.backdropAlpha = 220;
    return f;
}

// Language index 0 shows the title as a picture and other languages as text, so exactly one of the
// two nodes is visible when both exist.
void showTitle(Node* root, int textId) {
    if (!root) return;
    const bool picture = storedLanguageIndex() == 0;
    if (Node* p = root->findDescendantByName(poolString(5))) p->setVisible(picture);
    if (Node* t = root->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromString(t, mazeText(textId));
    }
}

// The maze label group: picture labels 1..3, or the text label when titles are texts.
void showMazeLabel(Node* group) {
    if (!group) return;
    // The stored maze number counts from zero and the labels from one: maze number 1 gives n = 2,
    // which shows picture label 2 or the text ending in 2.
    const int n = pandaMazeNumber() + 1;
    const bool picture = storedLanguageIndex() == 0;
    for (int i = 1; i <= 3; ++i)
        if (Node* l = group->findDescendantByName(poolStringWith(3798, i))) l->setVisible(picture && i == n);
    if (Node* t = group->findDescendantByName(poolString(331))) {
        t->setVisible(!picture);
        setTextFromString(t, mazeText(43) + " " + std::to_string(n));
    }
}

// Returns null when the root or node is missing or the node is not a button. The tag must match
// the number the handler passes to takeFirstTap, and callers test the result before using it.
ui::Button* tagged(Node* root, int entry, int tag) {
    auto* b = dynamic_cast<ui::Button*>(root ? root->findDescendantByName(poolString(entry)) : nullptr);
    if (b) b->setTag(tag);
    return b;
}

}  // namespace

void showPandaMazeBagSlots(engine::Node* root) {
    if (!root) return;
    // The scene has one layout for each count from 1 to 6. With an empty bag, c is 0, all layouts
    // get hidden and the method returns without filling anything.
    const int c = pandaMazeFilledBagSlots();
    Node* shown = nullptr;
    for (int i = 1; i <= 6; ++i)
        if (Node* l = root->findDescendantByName(poolStringWith(427, i))) {
            l->setVisible(i == c);
            if (i == c) shown = l;
        }
    if (!shown) return;
    int slot = 0;
    // Two counters run here: i walks the bag, slot walks the layout, so gaps in the bag leave none
    // on screen. With bag slots 0 and 2 filled, c is 2, and they land in layout slots 1 and 2.
    for (int i = 0; i < kMazeBagSlots && slot < c; ++i) {
        const int kind = pandaMazeBagKind(i);
        if (kind < 0) continue;
        Node* s = shown->findDescendantByName(poolStringWith(3810, slot + 1));
        // Counted before the null test, so a slot node absent from the layout does not shift the
        // items after it.
        ++slot;
        if (!s) continue;
        Node* holder = s->findDescendantByName(poolString(335));
        if (auto icon = holder ? getItemIconNode(kind, pandaMazeBagCount(i), 15, false) : nullptr) {
            icon->setScale(0.95f);
            icon->setPositionY(1);
            // The icon's own count is hidden because the slot has a label of its own, filled below
            // even when no icon could be made.
            if (Node* t = icon->getChildByName("Text")) t->setVisible(false);
            holder->addChild(icon.get());
        }
        setLabelText(s->getChildByName("Text"), countText(kind, pandaMazeBagCount(i)));
    }
}

// ---- out of steps ----

bool PandaMazeOfferPopup::init() {
    PopupFrame f = mazeFrame();
    f.openSound = "glassIsLan_han_asp";
    if (!Popup::init(poolString(kMazeOfferScene), f)) return false;
    Node* r = root();
    // Read once at opening, so the number on the button and the one tested in onContinue stay the
    // same.
    price_ = pandaMazeContinuePrice(pandaMazeNumber());
    showMazeLabel(r);
    setTextFromString(r->findDescendantByName(poolString(377)), mazeText(23));
    showPandaMazeBagSlots(r);
    tickets_ = r->findDescendantByName("Text_Tickets");
    giveUp_ = tagged(r, 3802, 0);
    continue_ = tagged(r, 3806, 1);
    // Both buttons are used without null tests from here on, here and in the tap handlers, so init
    // fails if either is absent.
    if (!giveUp_ || !continue_) return false;
    styleDeafButton(giveUp_);
    styleDeafButton(continue_);
    setTextFromString(giveUp_->getChildByName("Text"), mazeText(24));
    setTextFromString(continue_->getChildByName("Text"), mazeText(25));
    if (Node* box = r->findDescendantByName(poolString(451))) setLabelText(box->getChildByName(poolString(438)), std::to_string(price_));
    bindButton(giveUp_, [this](int) { onGiveUp(); });
    bindButton(continue_, [this](int) { onContinue(); });
    refreshPandaMazeOffer();
    return true;
}

// Also called by the purchase delivery, since tickets can be bought while this popup is still
// open.
void PandaMazeOfferPopup::refreshPandaMazeOffer() { setLabelText(tickets_, "X" + std::to_string(pandaMazeTickets())); }

// Either opens the goods shop when tickets are short or pays and resumes the round.
void PandaMazeOfferPopup::onContinue() {
    if (isClosing()) return;
    // Having exactly the price is enough: 5 tickets pass a price of 5. The short branch returns
    // before takeFirstTap, so the player can come back from the shop and tap continue again.
    if (pandaMazeTickets() < price_) {
        playSoundEffect(kClickSound);
        if (auto shop = Popup::create<PandaMazeGhostlyGoodsPopup>()) addPopupOnce(getParent(), shop.get(), kMazeGoodsName);
        return;
    }
    if (!takeFirstTap(1)) return;
    // Both buttons go dead, not just the tapped one, so that giving up cannot follow a paid
    // continue.
    continue_->setEnabled(false);
    giveUp_->setEnabled(false);
    // Price, steps and pose are stored by the tap; the panel only shows them after the frames.
    continuePandaMazeAfterFall();
    Popup::close();
    // The delay is hung on the parent and captures the parent alone, so it does not depend on this
    // popup still existing after its closing frames.
    Node* parent = getParent();
    runAfterDelay(parent, [parent] {
        if (auto* panel = findPandaMazePanel(parent)) {
            // Pose and lives are read when the callback runs, which brings the panel up to the
            // state stored at the tap.
            panel->updatePandaPose(pandaMazePandaPose());
            setLabelText(panel->livesText(), "X" + std::to_string(pandaMazeLives()));
            panel->refreshPandaMazePanel();
        }
    }, 1.0f / 3.0f);
}

// Closes first and starts the new round 0.4167 seconds later, so the old board stays as it was
// behind the closing popup.
void PandaMazeOfferPopup::onGiveUp() {
    if (isClosing() || !takeFirstTap(0)) return;
    continue_->setEnabled(false);
    giveUp_->setEnabled(false);
    Popup::close();
    Node* parent = getParent();
    runAfterDelay(parent, [parent] {
        // Stands outside the panel test: the round changes even if no panel is found, and it
        // changes before the front page is drawn from it.
        pandaMazeNewRoundChange();
        if (auto* panel = findPandaMazePanel(parent)) panel->showPandaMazeFrontPage();
    }, 0.4167f);
}

// ---- pumpkin opening ----

bool PandaMazePumpkinPopup::init() {
    PopupFrame f = mazeFrame();
    f.openSound = "glassIsLan_cha_wet";
    if (!Popup::init(poolString(kMazePumpkinPopupScene), f)) return false;
    Node* r = root();
    for (int i = 0; i < 3; ++i) slots_[static_cast<std::size_t>(i)] = r->findDescendantByName(poolStringWith(427, i + 1));
    // The tags select what happens after the rewards: 1 opens this pumpkin and goes on to another,
    // 0 opens it and closes the popup.
    openNext_ = tagged(r, 3760, 1);
    open_ = tagged(r, 7, 0);
    effect_ = r->findDescendantByName(poolString(408));
    if (!open_ || !openNext_) return false;
    styleButton85(open_);
    styleButton85(openNext_);
    setTextFromString(openNext_->getChildByName("Text"), mazeText(21));
    setTextFromString(open_->getChildByName("Text"), mazeText(22));
    bindButton(open_, [this](int tag) { onOpen(tag); });
    bindButton(openNext_, [this](int tag) { onOpen(tag); });
    // Comes last because the roll moves and enables both buttons without testing them, and fills
    // the slots found above.
    rollPandaMazePumpkin();
    return true;
}

// Prepares the popup for one pumpkin. It runs from init and again from onOpen when another pumpkin
// follows, so whatever the previous round left behind has to be reset here.
void PandaMazePumpkinPopup::rollPandaMazePumpkin() {
    if (effect_)
        for (const char* file : {"device/enemy/two/buil_drop.plist", "device/enemy/two/buil_castle.plist"})
            if (auto p = ParticleSystem::create(file)) {
                // Finished particles remove themselves, otherwise they would pile up under the
                // effect node with each roll.
                p->setAutoRemoveOnFinish(true);
                effect_->addChild(p.get());
            }
    // Undoes onOpen, which disabled both buttons and used up a first tap. Without the releases,
    // takeFirstTap would refuse the same button on the next pumpkin.
    open_->setEnabled(true);
    openNext_->setEnabled(true);
    releaseTap(0);
    releaseTap(1);
    // The position for two buttons is restored first; with a single pumpkin left, the second
    // button is hidden and this one moves to x 515.04 instead.
    open_->setPosition(692.04f, 172.19f);
    openNext_->setVisible(pandaMazePumpkins() != 1);
    if (pandaMazePumpkins() == 1) open_->setPosition(515.04f, 172.19f);
    // The game:: prefix is needed: without it the name would find this method, which returns
    // nothing, instead of the free function that draws the rewards.
    roll_ = game::rollPandaMazePumpkin();
    for (std::size_t i = 0; i < roll_.size(); ++i) {
        Node* slot = slots_[i];
        if (!slot) continue;
        Node* tool = slot->findDescendantByName("tool");
        // The slots are reused between rolls, so icons of the last roll are removed by name until
        // none is left. The new icon is added under that same name for the next pass.
        if (tool)
            while (Node* old = tool->getChildByName(poolString(kMazeIconEntry))) old->removeFromParent();
        if (auto icon = tool ? getItemIconNode(roll_[i].kind, roll_[i].count, 15, false) : nullptr) {
            icon->setScale(0.65f);
            if (Node* t = icon->getChildByName("Text")) t->setVisible(false);
            tool->addChild(icon.get(), 1, poolString(kMazeIconEntry));
        }
        // Unlike countText, coins are not grouped here: 1500 coins read 1500, and two of another
        // kind read X2.
        setLabelText(slot->findDescendantByName(poolString(479)),
                     roll_[i].kind == kItemCoins ? std::to_string(roll_[i].count) : "X" + std::to_string(roll_[i].count));
    }
}

// Stores the opened pumpkin, starts the reward flights, then after 1.4 seconds either rolls the
// next pumpkin or closes, depending on the tag.
void PandaMazePumpkinPopup::onOpen(int tag) {
    if (isClosing() || !takeFirstTap(tag)) return;
    playSoundEffect(kClickSound);
    open_->setEnabled(false);
    openNext_->setEnabled(false);
    // The pumpkin and its three rewards are stored together; the flights only show them.
    if (!openPandaMazePumpkin(roll_)) {
        // When the opening is refused there is nothing to fly, so the popup closes without
        // touching the panel.
        Popup::close();
        return;
    }
    Node* parent = getParent();
    for (std::size_t i = 0; i < roll_.size() && parent; ++i) {
        Node* tool = slots_[i] ? slots_[i]->findDescendantByName("tool") : nullptr;
        const Vec2 from = parent->convertToNodeSpace(worldOf(tool));
        // A reference into roll_, but the lambda below captures by value and so gets its own copy,
        // which stays valid when the next roll overwrites roll_.
        const PandaMazeReward& r = roll_[i];
        if (r.kind == kItemCoins) {
            showCoinsShownFlight(parent, from, {50, 680}, r.count);
            continue;
        }
        // Candies fly to a lower target than other items. Starts are spaced by position in the
        // roll, so the third reward leaves after 0.4 seconds.
        const Vec2 to = r.kind == kMazeCandyItem ? Vec2{50, 550} : Vec2{50, 680};
        runAfterDelay(parent, [parent, r, from, to] {
            playSoundEffect("thusactually");
            showItemShownFlight(r.kind, parent, from, to, r.count, 0.65f, false);
        }, static_cast<float>(i) * 0.2f);
    }
    // The candy count is refreshed at 1.1 seconds, after the last flight has started and before
    // the popup moves on at 1.4.
    runAfterDelay(parent, [parent] {
        if (auto* panel = findPandaMazePanel(parent)) panel->refreshPandaMazeCandies();
    }, 1.1f);
    const int t = tag;
    // This delay belongs to the popup itself, since it rolls again or closes it; the ones above
    // belong to the parent.
    runAfterDelay(this, [this, t] {
        auto* panel = findPandaMazePanel(getParent());
        // The count is read after the opening was stored. Coming here with tag 1 and one pumpkin
        // left rolls again with the second button hidden; with none left the popup closes even for
        // tag 1.
        if (t == 1 && pandaMazePumpkins() > 0) {
            playSoundEffect("glassIsLan_cha_wet");
            // Replays frames 1 to 20, the same end frame as the opening in mazeFrame, so the next
            // pumpkin appears like a fresh popup.
            if (timeline()) timeline()->gotoFrameAndPlay(1, 20, false);
            rollPandaMazePumpkin();
            if (panel) panel->refreshPandaMazePanel();
            return;
        }
        if (panel) panel->refreshPandaMazePanel();
        Popup::close();
        Node* parent = getParent();
        // The guide step waits until the popup has had time to close, as it points at the panel's
        // build button beneath.
        runAfterDelay(parent, [parent] {
            if (auto* p = findPandaMazePanel(parent))
                if (auto* guide = TutorialGuideLayer::shared()) guide->showMazeGuideStep7(p->buildButton());
        }, 0.3667f);
    }, 1.4f);
}

// ---- card reveal ----

bool PandaMazeBlockCardAnimation::init(int row, int col) {
    PopupFrame f = mazeFrame(110);
    f.openSound = "glassIsLan_rul_user";
    if (!Popup::init(poolString(kMazeCardPopupScene), f)) return false;
    Node* r = root();
    // Kind and count come from static fields of the panel, so these must be set before this popup
    // is created.
    const int kind = PandaMazeEventPanel::cardItemKind;
    const int count = PandaMazeEventPanel::cardItemCount;
    const bool lives = kind == kMazeLivesItem;
    Node* faces = r->findDescendantByName(poolString(3785));
    Node* livesFace = faces ? faces->findDescendantByName(poolString(3786)) : nullptr;
    Node* itemFace = faces ? faces->findDescendantByName(poolString(3787)) : nullptr;
    if (livesFace) livesFace->setVisible(lives);
    if (itemFace) itemFace->setVisible(!lives);
    // Lives and items have separate faces in the scene. The other face was hidden above, so icon
    // and label go to the chosen one alone.
    if (Node* face = lives ? livesFace : itemFace) {
        if (Node* holder = face->findDescendantByName(poolString(226)))
            if (auto icon = getItemIconNode(kind, count, 15, false)) {
                icon->setScale(0.38f);
                if (Node* t = icon->getChildByName("Text")) t->setVisible(false);
                holder->addChild(icon.get());
            }
        // Lives are shown as a gain, so two read +2; coins and other items follow countText.
        setLabelText(face->findDescendantByName(poolString(479)), lives ? "+" + std::to_string(count) : countText(kind, count));
    }
    // There is no button: the card ends itself after 1.9167 seconds. finishPandaMazeCard has to
    // come before RemoveSelf, because the panel is found through the parent, which is lost on
    // removal.
    runAction(Sequence::create(DelayTime::create(1.9167f), CallFunc::create([this, row, col] {
                                   if (auto* panel = findPandaMazePanel(getParent())) panel->finishPandaMazeCard(row, col);
                               }),
                               RemoveSelf::create()));
    return true;
}

// ---- maze congratulation ----

bool PandaMazeCongratsPopup::init() {
    if (!Popup::init(poolString(kMazeCongratsScene), mazeFrame())) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(42));
    // Maze numbers are 0, 1 and 2, so 2 is the last and there is no next maze to offer.
    const bool last = pandaMazeNumber() == 2;
    Node* pandaHolder = r->findDescendantByName(poolString(3826));
    if (pandaHolder)
        if (auto sk = SkeletonNode::create("wit_plwomen/oilhappy/panda_maze.skel", "wit_plwomen/oilhappy/panda_maze.atlas", 1)) {
            sk->setAnimation(0, "idle", true);
            pandaHolder->addChild(sk.get());
        }
    Node* labelGroup = r->findDescendantByName(poolString(3827));
    showMazeLabel(labelGroup);
    if (labelGroup) {
        setTextFromString(labelGroup->findDescendantByName(poolString(377)), mazeText(27));
        if (Node* bonus = labelGroup->findDescendantByName(poolString(3832)))
            if (auto icon = getItemIconNode(kItemCoins, pandaMazeBonusCoins(pandaMazeNumber()), 20, false)) {
                icon->setScale(0.75f);
                bonus->addChild(icon.get());
            }
    }
    // Looks at direct children only, because the label group holds a node with the same entry that
    // a deep search could return.
    if (Node* body = r->getChildByName(poolString(377)))
        setTextFromString(body, mazeText(26) + " " + std::to_string(pandaMazeNumber() + 1));
    Node* collectGroup = r->findDescendantByName(poolString(3834));
    continueGroup_ = r->findDescendantByName(poolString(3835));
    collect_ = collectGroup ? dynamic_cast<ui::Button*>(collectGroup->findDescendantByName(poolString(3836))) : nullptr;
    continue_ = continueGroup_ ? dynamic_cast<ui::Button*>(continueGroup_->findDescendantByName(poolString(3838))) : nullptr;
    // Passing this test also proves that both groups exist, which the last-maze branch relies on
    // when it hides one and moves the other.
    if (!collect_ || !continue_) return false;
    collect_->setTag(0);
    continue_->setTag(1);
    styleDeafButton(collect_);
    styleDeafButton(continue_);
    setTextFromString(collect_->getChildByName("Text"), mazeText(28));
    setTextFromString(continue_->getChildByName("Text"), mazeText(29));
    if (last) {
        if (labelGroup) labelGroup->setVisible(false);
        if (Node* fin = r->findDescendantByName(poolString(3828))) fin->setVisible(true);
        if (pandaHolder) pandaHolder->setVisible(false);
        // Hiding the group also blocks onContinue, which tests its visibility. The collect group
        // then moves to its place for a single choice.
        continueGroup_->setVisible(false);
        collectGroup->setPosition(402, 3);
    } else if (Node* fin = r->findDescendantByName(poolString(3828))) {
        fin->setVisible(false);
    }
    // Kept for filledSlots, because the bag is emptied by collecting while the popup is still on
    // screen.
    filled_ = pandaMazeFilledBagSlots();
    showPandaMazeBagSlots(r);
    bindButton(collect_, [this](int) { onCollect(); });
    bindButton(continue_, [this](int) { onContinue(); });
    return true;
}

void PandaMazeCongratsPopup::onContinue() {
    if (isClosing() || !continueGroup_->isVisible() || !takeFirstTap(1)) return;
    collect_->setEnabled(false);
    continue_->setEnabled(false);
    // The bonus and the next maze are stored at the tap; the panel's flight and board only follow.
    const int fromMaze = pandaMazeNumber();
    // Moves on to the next maze, which is why fromMaze is read one line earlier; the panel needs
    // the old number as well as the bonus.
    const int bonus = continuePandaMazeToNext();
    Popup::close();
    Node* parent = getParent();
    runAfterDelay(parent, [parent, fromMaze, bonus] {
        if (auto* panel = findPandaMazePanel(parent)) panel->continueToNextPandaMaze(fromMaze, bonus);
    }, 1.0f / 3.0f);
}

void PandaMazeCongratsPopup::onCollect() {
    if (isClosing() || !takeFirstTap(0)) return;
    collect_->setEnabled(false);
    continue_->setEnabled(false);
    // What the bag held: the slot nodes' positions, read before the new round empties the record.
    std::vector<Vec2> from;
    Node* parent = getParent();
    // One position is added for each filled slot and empty ones are skipped, so the list runs in
    // bag order without gaps.
    for (int i = 0, shown = 0; i < kMazeBagSlots; ++i) {
        if (pandaMazeBagKind(i) < 0) continue;
        Node* s = root()->findDescendantByName(poolStringWith(3810, ++shown));
        from.push_back(parent ? parent->convertToNodeSpace(worldOf(s)) : Vec2{0, 0});
    }
    // The bag, the stash and the new round in one stored step; the flights only show them.
    int gain = 0;
    const auto paid = collectPandaMazeBag(&gain);
    // Left in a static field for the panel and set now, well before the front page appears about
    // 1.8 seconds later.
    PandaMazeEventPanel::pumpkinStashGain = gain;
    for (std::size_t i = 0; i < paid.size() && parent; ++i) {
        const PandaMazeReward r = paid[i];
        // A reward without a recorded position starts from (640, 360).
        const Vec2 at = i < from.size() ? from[i] : Vec2{640, 360};
        if (r.kind == kItemCoins) {
            showCoinsShownFlight(parent, at, {50, 680}, r.count);
            continue;
        }
        runAfterDelay(parent, [parent, r, at] {
            playSoundEffect("thusactually");
            showItemShownFlight(r.kind, parent, at, {50, 680}, r.count, 0.5f, false);
        }, static_cast<float>(i) * 0.2f);
    }
    // Two delays in a row: the popup waits 1.4 seconds for the flights, then the parent waits for
    // the closing frames before showing the front page.
    runAfterDelay(this, [this] {
        Popup::close();
        Node* parent = getParent();
        runAfterDelay(parent, [parent] {
            if (auto* panel = findPandaMazePanel(parent)) panel->showPandaMazeFrontPage();
        }, 0.4167f);
    }, 1.4f);
}

// ---- rules ----

bool PandaMazeHelpPopup::init() {
    // Opening runs to frame 108 and closing uses frames 120 to 140, so the two never share frames.
    PopupFrame f = mazeFrame(108);
    f.closeFrom = 120;
    f.closeTo = 140;
    if (!Popup::init(poolString(kMazeHelpScene), f)) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(457)), mazeText(7));
    setTextFromString(r->findDescendantByName(poolString(458)), mazeText(8));
    setTextFromString(r->findDescendantByName(poolString(459)), mazeText(9));
    showTitle(r, 13);
    styleCloseButton(dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7))));
    return true;
}

engine::RefPtr<PandaMazeHelpPopup> createPandaMazeHelpPopup() { return Popup::create<PandaMazeHelpPopup>(); }

}  // namespace game
