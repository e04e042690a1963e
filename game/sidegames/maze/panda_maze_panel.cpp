// The panda maze panel: the front page, the fogged board, the panda's walk, the bag and the buttons.
#include "game/sidegames/maze/panda_maze_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/sidegames/maze/panda_maze_build.h"
#include "game/sidegames/maze/panda_maze_popups.h"
#include "game/sidegames/maze/panda_maze_shop.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

// Static, so the value belongs to the class and not to one panel. buildBoard zeroes it, and
// showPandaMazeFrontPage reads it half a second after the front page returns, plays the flight to
// the stash when it isn't 0, then zeroes it again so that one gain isn't shown twice.
int PandaMazeEventPanel::pumpkinStashGain = 0;
// storeArrival writes the rolled card here and to cardItemCount, and finishPandaMazeCard reads
// both once the card popup is done. The item is already in the bag or the lives by then, so these
// two only drive what is shown.
int PandaMazeEventPanel::cardItemKind = kItemCoins;
int PandaMazeEventPanel::cardItemCount = 1;

namespace {

// The front page's buttons reach onButton through these tags, set in its scene. kBack sits in the
// board scene instead, so init sets its tag and binds it by hand.
enum Tag { kClose = 0, kHelp = 1, kStash = 2, kPumpkin = 3, kGoodsA = 4, kGoodsB = 5, kBuild = 6, kPlay = 7, kBack = 8 };
// Local orders of the board root within the panel. enterBoard and showPandaMazeFrontPage swap them
// together with the visibility of both pages and onBoard_, and these have to change as one.
constexpr int kBoardBelow = -1, kBoardAbove = 1;
constexpr const char* kPandaSkel = "wit_plwomen/oilhappy/panda_maze2.skel";
constexpr const char* kPandaAtlas = "wit_plwomen/oilhappy/panda_maze2.atlas";
constexpr const char* kStepEffect = "device/enemy/thre_asynchronous.csb";
// drawCell indexes this with kind - 1, so the order has to follow the wall kinds, and a further
// wall kind needs a further picture.
constexpr const char* kWallPictures[] = {"device/enemy/silent/home_present.png", "device/enemy/silent/home_immutability.png",
                                         "device/enemy/silent/home_cts.png"};
// Seconds from the start of a flight until its icon lands, for a flight with a 0.2 s delay: 0.2 +
// 1/6 + 1/6 + 1/3 + 1.0 = 1.8667. It has to follow any change to the times in
// flyPandaMazeItemIcon, or labels and slots update before or after the icon gets there.
constexpr float kIconLanding = 1.8667f;

using namespace engine;

// A node's position is in its parent's space, so the conversion goes through the parent. A null or
// detached node gives the origin.
Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Coins are grouped by thousands and other kinds get an X, so 3 of an item reads "X3".
std::string countText(int kind, int count) {
    return kind == kItemCoins ? formatThousands(count) : "X" + std::to_string(count);
}

// Does nothing for a null node or one without a timeline, so callers can pass optional scene nodes
// straight in.
void playFrames(Node* n, int from, int to, bool loop) {
    if (Timeline* t = n ? timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, loop);
}

// The names come in blocks of four with the same direction order: walks 0 to 3, falls 4 to 7,
// idles 8 to 11. updatePandaPose relies on that to get from a walk to its idle by adding 8:
// up_walk is 2 and up_idle is 10. A number outside 0 to 11 gives down_idle.
const char* animationOf(int moveType) {
    static constexpr const char* kNames[] = {"left_walk", "right_walk", "up_walk", "down_walk", "left_die", "right_die",
                                             "up_die",    "down_die",   "left_idle", "right_idle", "up_idle", "down_idle"};
    return moveType >= 0 && moveType <= 11 ? kNames[moveType] : "down_idle";
}

// Gives the string pool entry of the scene's path. The -1 isn't a usable entry, so drawCell asks
// only for kinds that isPandaMazeItem accepts, and a new item kind needs a case here.
int itemScene(int kind) {
    switch (kind) {
    case kMazeCoinChest: return kMazeChestScene;
    case kMazeLivesCell: return kMazeLivesScene;
    case kMazeCardCell: return kMazeCardScene;
    case kMazePumpkinCell: return kMazePumpkinScene;
    default: return -1;
    }
}

// These tags must stay within 100 to 107, the range buildBoard clears from each cell. A picture
// tagged outside it would remain in the cell when the next maze is drawn.
int itemTag(int kind) { return kind == kMazeCoinChest ? 101 : kind == kMazeLivesCell ? 103 : kind == kMazeCardCell ? 102 : 104; }

}  // namespace

engine::RefPtr<PandaMazeEventPanel> createPandaMazeEventPanel() { return Popup::create<PandaMazeEventPanel>(); }

// Returns null when the parent is null, when no child has the panel's name, or when the child with
// that name is of another type.
PandaMazeEventPanel* findPandaMazePanel(engine::Node* parent) {
    return parent ? dynamic_cast<PandaMazeEventPanel*>(parent->getChildByName(poolString(kMazePanelName))) : nullptr;
}

// Searches the front page, then the board, then the bag, and the first match wins, so a name used
// in two scenes resolves to the front page's node. Roots that aren't loaded yet are skipped.
engine::Node* PandaMazeEventPanel::child3(int entry) const {
    for (const Node* r : {root(), boardRoot_.get(), bagRoot_.get()})
        if (Node* n = r ? r->findDescendantByName(poolString(entry)) : nullptr) return n;
    return nullptr;
}

// Loads the three scenes, looks up their nodes, binds the buttons, builds the board and only then
// listens for touches. The order matters: buildBoard uses the labels, markers and slots found
// before it, and touches read the cells it fills.
bool PandaMazeEventPanel::init() {
    PopupFrame frame;
    frame.openTo = 20;
    frame.closeFrom = 150;
    frame.closeTo = 166;
    frame.backdropAlpha = -1;
    // The closing frames 150 to 166 are 16 frames, which at 60 a second take 0.2667 s, so the
    // panel is removed as they end. Change the two together.
    frame.removeDelay = 0.2667f;
    if (!Popup::init(poolString(kMazeFrontScene), frame)) return false;
    auto board = loadSceneWithTimeline(poolString(kMazeBoardScene));
    auto bag = loadSceneWithTimeline(poolString(kMazeBagScene));
    if (!board || !bag) return false;
    boardRoot_ = board.root;
    boardTimeline_ = board.timeline;
    bagRoot_ = bag.root;
    const float d = static_cast<float>(layoutShiftX());
    boardRoot_->setPositionX(boardRoot_->getPositionX() + d);
    bagRoot_->setPositionX(bagRoot_->getPositionX() + d);
    addChild(boardRoot_.get(), kBoardBelow);
    // The bag hangs under the board root, so it shows, hides and changes order along with the
    // board.
    boardRoot_->addChild(bagRoot_.get(), 2);

    Node* r = root();
    board_ = boardRoot_->findDescendantByName("Node_Board");
    // The board is required because cells, touches and flights are all measured in its space, and
    // later code uses board_ without a null test.
    if (!board_) return false;
    front_ = r;
    ticketsText_ = r->findDescendantByName("Text_Tickets");
    pumpkinText_ = r->findDescendantByName("Text_Pumpkins");
    candiesText_ = r->findDescendantByName("Text_Candies");
    buildsText_ = r->findDescendantByName("Text_Builds");
    stashMark_ = r->findDescendantByName("Image_StashMark");
    pumpkinMark_ = r->findDescendantByName("Image_PumpkinMark");
    buildMark_ = r->findDescendantByName("Image_BuildMark");
    buildGroup_ = r->findDescendantByName("Button_Build");
    pumpkinButton_ = r->findDescendantByName("Button_Pumpkin");
    stashButton_ = r->findDescendantByName("Button_Stash");
    playButton_ = r->findDescendantByName("Button_Play");
    titleText_ = boardRoot_->findDescendantByName("Text_MazeTitle");
    livesText_ = boardRoot_->findDescendantByName("Text_Lives");
    chestNode_ = boardRoot_->findDescendantByName("Node_Chest");
    guideHand_ = boardRoot_->findDescendantByName("Node_GuideHand");
    // The chest appears when the goal's icon lands in it, and the hand appears only during a guide
    // step, so both start hidden.
    if (chestNode_) chestNode_->setVisible(false);
    if (guideHand_) guideHand_->setVisible(false);
    // Scene names count from 1 and the array from 0: Node_Slot1 becomes slots_[0]. A slot missing
    // from the scene stays null, which showBagSlot and addToBagShown check for.
    for (int i = 0; i < kMazeBagSlots; ++i) slots_[static_cast<std::size_t>(i)] = bagRoot_->findDescendantByName("Node_Slot" + std::to_string(i + 1));

    styleCloseButton(dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7))));
    setTextFromString(r->findDescendantByName("Text_Rule1"), localizedFromCatalog(kMazeCatalog, 15));
    setTextFromString(r->findDescendantByName("Text_Rule2"), localizedFromCatalog(kMazeCatalog, 16));
    setTextFromString(r->findDescendantByName("Text_Rule3"), localizedFromCatalog(kMazeCatalog, 17));
    setTextFromString(r->findDescendantByName("Text_Stash"), localizedFromCatalog(kMazeCatalog, 18));
    setTextFromString(r->findDescendantByName("Text_Build"), localizedFromCatalog(kMazeCatalog, 19));
    setTextFromString(r->findDescendantByName("Text_Goods"), localizedFromCatalog(kMazeCatalog, 33));
    setTextFromString(r->findDescendantByName("Text_Play"), localizedFromCatalog(kMazeCatalog, 34));
    setTextFromString(r->findDescendantByName(poolString(6)), localizedFromCatalog(kMazeCatalog, 6));
    setLabelText(r->findDescendantByName("Text_Cost"), std::to_string(pandaMazeTicketCost()));
    setLabelText(r->findDescendantByName("Text_BuildPrize"), formatThousands(kMazeAllBuildsCoins));
    for (int i = 0; i < 3; ++i) {
        Node* m = r->findDescendantByName("Node_Maze" + std::to_string(i + 1));
        // Stored before the null test, so a marker the scene lacks is kept as null; buildBoard and
        // continueToNextPandaMaze test for that.
        markers_[static_cast<std::size_t>(i)] = m;
        if (!m) continue;
        if (Node* holder = m->findDescendantByName("Node_Coin")) {
            if (auto icon = getItemIconNode(kItemCoins, pandaMazeBonusCoins(i), 15, false)) {
                icon->setScale(0.55f);
                holder->addChild(icon.get());
            }
        }
        setTextFromString(m->findDescendantByName("Text_Label"),
                          localizedFromCatalog(kMazeCatalog, 43) + " " + std::to_string(i + 1));
    }

    onTags({kHelp, kStash, kPumpkin, kGoodsA, kGoodsB, kBuild, kPlay}, [this](int tag) { onButton(tag); });
    if (auto* back = dynamic_cast<ui::Button*>(boardRoot_->findDescendantByName("Button_Back"))) {
        back->setTag(kBack);
        bindButton(back, [this](int tag) { onButton(tag); });
    }
    // Tapping the hand only hides it. The step itself comes from a touch on the board.
    if (auto* hand = dynamic_cast<ui::Button*>(boardRoot_->findDescendantByName("Button_GuideHand")))
        bindButton(hand, [this](int) { pandaMazeHideGuideHand(); });

    // Has to come after the lookups above, because it writes the lives label, the bag slots, the
    // markers and the title.
    buildBoard(true);
    // The exit's step falls through to the board; the next step follows its tap.
    observe("guide_taped", [this](Ref*) { runAfterDelay(this, [this] { showBoardGuide(); }, 0); });

    listener_ = TouchListener::create();
    // A touch is split in two: the press chooses a cell into target_, and the release walks there.
    listener_->onTouchBegan = [this](Touch* t) { return touchBegan(t->getLocation()); };
    listener_->onTouchEnded = [this](Touch*) { touchEnded(); };
    TouchDispatcher::instance().addListener(listener_, board_);
    // busy_ is the lock shared by buttons, closing, touches and the board guide. It stays on until
    // the opening sequence queued by buildBoard ends, or until the congratulation takes over when
    // the goal was already reached.
    busy_ = true;
    // A panel that opens on a running maze charges no ticket. enterBoard sets this to false, so
    // the charge falls on the first step after entering from the front page.
    ticketPaid_ = true;
    return true;
}

// Every tap is dropped while busy_ is set, so a button can't open a popup or switch pages in the
// middle of a walk or a reward. The popups go to the panel's parent under a fixed name, which
// addPopupOnce uses to avoid a second copy.
void PandaMazeEventPanel::onButton(int tag) {
    if (busy_) return;
    Node* parent = getParent();
    switch (tag) {
    case kHelp:
        if (auto p = createPandaMazeHelpPopup()) addPopupOnce(parent, p.get(), kMazeHelpName);
        break;
    case kStash:
        if (auto p = Popup::create<PandaMazeStashPopup>()) addPopupOnce(parent, p.get(), poolString(kMazeStashName));
        break;
    case kPumpkin: {
        playSoundEffect(kClickSound);
        // With no pumpkins the tap still clicks but has no other effect.
        if (pandaMazePumpkins() <= 0) break;
        playFrames(pumpkinButton_, 0, 45, false);
        // The lock lasts as long as the button's animation: 0.1333 + 0.6167 = 0.75 s, which is 45
        // frames at 60 a second. The particles start at the first delay and the popup opens at the
        // end.
        busy_ = true;
        auto* button = dynamic_cast<ui::Button*>(pumpkinButton_);
        if (button) button->setEnabled(false);
        runAction(Sequence::create(DelayTime::create(0.1333f), CallFunc::create([this] {
                                       for (const char* n : {"Particle_PumpkinA", "Particle_PumpkinB"})
                                           if (Node* holder = root()->findDescendantByName(n))
                                               if (auto p = ParticleSystem::create("device/enemy/two/buil_drop.plist")) {
                                                   p->setAutoRemoveOnFinish(true);
                                                   holder->addChild(p.get());
                                               }
                                   }),
                                   DelayTime::create(0.6167f), CallFunc::create([this] {
                                       if (auto p = Popup::create<PandaMazePumpkinPopup>()) addPopupOnce(getParent(), p.get(), kMazePumpkinName);
                                       if (auto* b = dynamic_cast<ui::Button*>(pumpkinButton_)) b->setEnabled(true);
                                       // Released whether or not the popup could be made;
                                       // otherwise the panel would stay locked.
                                       busy_ = false;
                                   })));
        break;
    }
    case kGoodsA:
    // Both tags open the same popup.
    case kGoodsB:
        if (auto p = Popup::create<PandaMazeGhostlyGoodsPopup>()) addPopupOnce(parent, p.get(), kMazeGoodsName);
        break;
    case kBuild:
        if (auto p = createPandaMazeBuildPanel()) addPopupOnce(parent, p.get(), poolString(kMazeBuildName));
        break;
    case kPlay: enterBoard(); break;
    case kBack:
        playSoundEffect("glassIsLan_cop_parser");
        showPandaMazeFrontPage();
        break;
    default: break;
    }
}

// Refused while busy_ is set, so a close can't interrupt a walk or a reward. The isClosing test
// comes first so that a second call doesn't restart the board's closing frames.
void PandaMazeEventPanel::close() {
    if (isClosing()) return;
    if (busy_) return;
    if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(50, 66, false);
    Popup::close();
}

void PandaMazeEventPanel::closePanel() {
    // Leaves at once without the close's sound: the board's own frames play.
    busy_ = false;
    // Calls the base close and not the panel's own, which would start frames 50 to 66 over the 100
    // to 108 that showPandaMazeFrontPage has just set going.
    Popup::close();
}

// Any cell outside the grid counts as a wall, so callers can ask about a neighbour past the edge
// without a bounds test of their own.
int PandaMazeEventPanel::cellKind(int row, int col) const {
    if (row < 0 || row >= kMazeRows || col < 0 || col >= kMazeCols) return kMazeWallA;
    return kinds_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}
int PandaMazeEventPanel::cellState(int row, int col) const {
    if (row < 0 || row >= kMazeRows || col < 0 || col >= kMazeCols) return 0;
    return states_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}
// Null for a cell outside the grid, and callers test for it. The nodes belong to board_, and
// cells_ only points at them.
engine::Node* PandaMazeEventPanel::cellNode(int row, int col) const {
    if (row < 0 || row >= kMazeRows || col < 0 || col >= kMazeCols) return nullptr;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}
engine::Node* PandaMazeEventPanel::cover(int row, int col) const {
    Node* c = cellNode(row, col);
    return c ? c->getChildByName("Cover") : nullptr;
}
engine::Node* PandaMazeEventPanel::bagSlot(int i) const {
    return i >= 0 && i < kMazeBagSlots ? slots_[static_cast<std::size_t>(i)] : nullptr;
}
// Cell coordinates are those of the cell's centre in board space. The world position is what
// flyPandaMazeItemIcon expects as its start.
engine::Vec2 PandaMazeEventPanel::cellWorld(int row, int col) const {
    return board_->convertToWorldSpace({pandaMazeCellX(col), pandaMazeCellY(row)});
}

// Redraws one slot from the bag's record. The old content is removed first, so repeated calls
// replace the icon instead of stacking it. With withIcon false, or with no item in the slot, it
// ends empty.
void PandaMazeEventPanel::showBagSlot(int i, bool withIcon) {
    Node* slot = bagSlot(i);
    if (!slot) return;
    slot->removeAllChildren();
    const int kind = pandaMazeBagKind(i);
    if (!withIcon || kind < 0) return;
    if (auto icon = getItemIconNode(kind, pandaMazeBagCount(i), 15, false)) {
        icon->setScale(0.5f);
        if (Node* t = icon->getChildByName("Text")) {
            t->setScale(1.2f);
            setLabelText(t, countText(kind, pandaMazeBagCount(i)));
        }
        // addToBagShown looks for this name to tell whether the slot already shows something.
        slot->addChild(icon.get(), 0, "Icon");
    }
    // Brings back a slot that addToBagShown hid while its icon was in flight.
    slot->setVisible(true);
}

// Sets the grid from the stored maze. The first call also creates the cell nodes and the panda and
// plays the opening; later calls clear the old pictures and reuse the nodes. Kinds, panda, goal
// and states must be settled before drawCell runs. It clears busy_ at its start, so a caller that
// wants the lock has to set it again afterwards.
void PandaMazeEventPanel::buildBoard(bool firstTime) {
    busy_ = false;
    pumpkinStashGain = 0;
    const int layout = pandaMazeLayoutNumber();
    // Step 10 lies past each step this panel tests for, so neither the tutorial's fixed start nor
    // the hand applies from here on.
    if (pandaMazeGuideStep() == 0) pandaMazeSetGuideStep(10);
    const bool tutorial = pandaMazeGuideStep() <= 3 && !pandaMazeStarted();
    const bool started = pandaMazeStarted();
    // Has to come before the grid loop, which copies the stored states into states_.
    if (!started) pandaMazeSetCellState(0, 0, -1);
    setLabelText(livesText_, "X" + std::to_string(pandaMazeLives()));

    // A fresh panel shows icons only for a running maze. A rebuild before the first step redraws
    // the slots with icons, and a rebuild during a run leaves them alone because they already show
    // the bag.
    if (firstTime || !started)
        for (int i = 0; i < kMazeBagSlots; ++i) showBagSlot(i, started || !firstTime);
    // Besides matching the current maze, the highlight shows only with language index 0.
    for (int i = 0; i < 3; ++i)
        if (Node* m = markers_[static_cast<std::size_t>(i)])
            if (Node* cur = m->findDescendantByName("Image_Current")) cur->setVisible(i == pandaMazeNumber() && storedLanguageIndex() == 0);
    setTextFromString(titleText_, localizedFromCatalog(kMazeCatalog, 43) + " " + std::to_string(pandaMazeNumber() + 1));

    std::vector<PandaMazeCell> starts, goals;
    for (int row = 0; row < kMazeRows; ++row)
        for (int col = 0; col < kMazeCols; ++col) {
            states_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = pandaMazeCellState(row, col);
            int kind = pandaMazeLayoutKind(layout, row, col);
            // A random cell gets its real kind here, so the rest of the panel meets only concrete
            // kinds.
            if (kind == kMazeRandomItem) kind = drawPandaMazeRandomKind();
            // The layout may offer several starts and goals. Up to ten of each are gathered, and
            // one of each is picked below.
            if (kind == kMazeStart && starts.size() < 10) starts.push_back({row, col});
            if (kind == kMazeGoal && goals.size() < 10) goals.push_back({row, col});
            kinds_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = kind;
        }
    // A rebuild on the first maze of a round doesn't store the drawn cells. Nothing is lost once
    // play begins, since storeArrival writes both the panda's and the goal's cell with each step.
    const bool mayStore = firstTime || pandaMazeNumber() != 0;
    const PandaMazeCell savedPanda = pandaMazePandaCell();
    // The panda's cell is chosen in this order: the tutorial's fixed cell, the saved cell of a
    // running maze, then a random start. If none applies, panda_ keeps its earlier value.
    if (tutorial) {
        panda_ = {6, 1};
        pandaMazeSetPandaCell(6, 1);
    } else if (started && savedPanda.row >= 0 && savedPanda.col >= 0) {
        panda_ = savedPanda;
    } else if (!starts.empty()) {
        panda_ = starts[static_cast<std::size_t>(randomInt() % static_cast<int>(starts.size()))];
        if (started && mayStore) pandaMazeSetPandaCell(panda_.row, panda_.col);
    }
    // panda_ indexes kinds_ directly below, so a saved cell beyond the grid is pulled onto its
    // edge: a row equal to kMazeRows becomes kMazeRows - 1.
    panda_.row = std::clamp(panda_.row, 0, kMazeRows - 1);
    panda_.col = std::clamp(panda_.col, 0, kMazeCols - 1);
    // The candidates become plain path first and the chosen cell is marked after them. The other
    // way round, the chosen start would be wiped with the rest.
    for (const auto& s : starts) kinds_[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.col)] = kMazePath;
    kinds_[static_cast<std::size_t>(panda_.row)][static_cast<std::size_t>(panda_.col)] = kMazeStart;

    const PandaMazeCell savedGoal = pandaMazeGoalCell();
    // The upper bounds are tested because goal_ indexes the arrays without a clamp. A saved goal
    // outside the grid is ignored and one is drawn instead.
    if (started && savedGoal.row >= 0 && savedGoal.col >= 0 && savedGoal.row < kMazeRows && savedGoal.col < kMazeCols) {
        goal_ = savedGoal;
    } else if (!goals.empty()) {
        goal_ = goals[static_cast<std::size_t>(randomInt() % static_cast<int>(goals.size()))];
        if (started && mayStore) pandaMazeSetGoalCell(goal_.row, goal_.col);
    }
    for (const auto& g : goals) kinds_[static_cast<std::size_t>(g.row)][static_cast<std::size_t>(g.col)] = kMazePath;
    kinds_[static_cast<std::size_t>(goal_.row)][static_cast<std::size_t>(goal_.col)] = kMazeGoal;

    // Uncovers the cells around the panda so that there is somewhere to step to. Each change goes
    // to both states_ and the store, which have to agree because a later build reads the stored
    // one.
    for (const auto& c : pandaMazeNeighbourhood(panda_.row, panda_.col))
        if (cellState(c.row, c.col) == kCellHidden) {
            states_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] = kCellRevealed;
            pandaMazeSetCellState(c.row, c.col, kCellRevealed);
        }

    if (firstTime) {
        board_->removeAllChildren();
        for (int row = 0; row < kMazeRows; ++row)
            for (int col = 0; col < kMazeCols; ++col) {
                auto holder = Node::create();
                holder->setContentSize({63.2f, 65});
                holder->setAnchorPoint({0.5f, 0.5f});
                holder->setPosition(pandaMazeCellX(col), pandaMazeCellY(row));
                // Alternating by the sum of row and column gives a checkerboard: cell 0,0 is even,
                // 0,1 is odd, 1,1 is even again.
                const bool even = (row + col) % 2 == 0;
                auto coverSprite = Sprite::create(even ? "device/enemy/foreign/home_low.png" : "device/enemy/foreign/home_man.png");
                coverSprite->setContentSize({63.2f, 65});
                // Half of the 63.2 by 65 cell, which is its centre.
                coverSprite->setPosition(31.6f, 32.5f);
                holder->addChild(coverSprite.get(), 1, "Cover");
                auto flash = Sprite::create(even ? "device/enemy/foreign/home_terrific.png"
                                                 : "device/enemy/foreign/home_multi_thread.png");
                flash->setPosition(31.6f, 32.5f);
                flash->setVisible(false);
                holder->addChild(flash.get(), 1, "Flash");
                board_->addChild(holder.get(), 0, "Cell_" + std::to_string(row) + "_" + std::to_string(col));
                cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = holder.get();
            }
        pandaNode_ = SkeletonNode::create(kPandaSkel, kPandaAtlas, 0.65f);
        // Order 10 keeps the panda over the cells at 0 and under the step effect at 11 and the
        // chest effect at 12.
        if (pandaNode_) board_->addChild(pandaNode_.get(), 10, "Panda");
    } else {
        for (int row = 0; row < kMazeRows; ++row)
            for (int col = 0; col < kMazeCols; ++col)
                if (Node* c = cellNode(row, col)) {
                    // Removes what drawCell added for the previous maze. The inner loop repeats
                    // because a lookup by tag returns one child at a time. Cover and Flash carry
                    // no such tag here and are reused.
                    for (int tag = 100; tag <= 107; ++tag)
                        while (Node* old = c->getChildByTag(tag)) old->removeFromParent();
                    if (Node* f = c->getChildByName("Flash")) f->setVisible(false);
                    if (Node* cv = c->getChildByName("Cover")) cv->setVisible(true);
                }
    }
    for (int row = 0; row < kMazeRows; ++row)
        for (int col = 0; col < kMazeCols; ++col) drawCell(row, col);
    // The panda stands one unit above the cell's centre; the jump in touchEnded aims at the same
    // height.
    if (pandaNode_) pandaNode_->setPosition(pandaMazeCellX(panda_.col), pandaMazeCellY(panda_.row) + 1);
    updatePandaPose(pandaMazePandaPose());

    // A maze left with no lives brings the offer back. openOffer tests the lives again when the
    // second is over.
    if (started && pandaMazeLives() == 0) runAfterDelay(this, [this] { openOffer(); }, 1.0f);
    // A goal reached before the app stopped offers its congratulation again.
    if (started && cellState(goal_.row, goal_.col) == kCellTaken) {
        busy_ = true;
        runAfterDelay(this, [this] { openCongrats(); }, 1.0f);
    }

    if (firstTime) {
        // A running maze opens straight on the board, and otherwise the front page shows.
        onBoard_ = started;
        boardRoot_->setLocalZOrder(onBoard_ ? kBoardAbove : kBoardBelow);
        boardRoot_->setVisible(onBoard_);
        front_->setVisible(!onBoard_);
        busy_ = true;
        runAction(Sequence::create(DelayTime::create(0.02f), CallFunc::create([this] {
                                       if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(onBoard_ ? 50 : 0, onBoard_ ? 66 : 20, false);
                                   }),
                                   DelayTime::create(0.4167f - 0.02f), CallFunc::create([this] {
                                       // Tested again in the callback. If the goal was already
                                       // taken, the lock stays on for the congratulation that is
                                       // about to open.
                                       const bool reached = cellState(goal_.row, goal_.col) == kCellTaken && pandaMazeStarted();
                                       if (!reached) busy_ = false;
                                       if (auto* guide = TutorialGuideLayer::shared()) {
                                           // The front page gets guide step 1. On the board step 2
                                           // is tried first, and the board guide follows only when
                                           // step 2 wasn't shown.
                                           if (!onBoard_) guide->showMazeGuideStep1(playButton_);
                                           else if (!reached && !guide->showMazeGuideStep2(livesText_)) showBoardGuide();
                                       }
                                   })));
    }
    refreshPandaMazePanel();
}

// Adds the pictures for one cell from its kind and state. Only the wall branch checks for an
// existing picture, so calling this twice on an item or the goal would stack them; buildBoard
// empties the cells first.
void PandaMazeEventPanel::drawCell(int row, int col) {
    Node* c = cellNode(row, col);
    if (!c) return;
    const int kind = cellKind(row, col);
    const int state = cellState(row, col);
    const Vec2 centre{31.6f, 32.5f};
    if (isPandaMazeWall(kind)) {
        if (!c->getChildByTag(100)) {
            // Order 0 puts walls, like items, beneath the cover at 1, so the fog hides them.
            auto wall = Sprite::create(kWallPictures[kind - 1]);
            wall->setPosition(centre.x, centre.y - (kind == kMazeWallA ? 2.0f : 0.0f));
            c->addChild(wall.get(), 0, "Wall");
            wall->setTag(100);
        }
    } else if (isPandaMazeItem(kind) && state != kCellTaken) {
        auto item = loadSceneWithTimeline(poolString(itemScene(kind)));
        if (item) {
            item.root->setPosition(centre);
            c->addChild(item.root.get(), 0, "Item");
            item.root->setTag(itemTag(kind));
            // An item rests on its first frame. Only one that is uncovered and not yet taken plays
            // its loop, and the pumpkin stays still even then.
            item.timeline->gotoFrameAndPause(0);
            if (state == kCellShown && kind != kMazePumpkinCell) item.timeline->gotoFrameAndPlay(0, 60, true);
        }
    } else if (kind == kMazeGoal) {
        auto goal = loadSceneWithTimeline(poolString(kMazeGoalScene));
        auto glow = loadSceneWithTimeline(poolString(kMazeGoalGlowScene));
        if (goal) {
            goal.root->setPosition(centre);
            // Order 2 is over the cover at 1, so the goal and its glow can be seen even while
            // their cell is still fogged.
            c->addChild(goal.root.get(), 2, "Goal");
            goal.root->setTag(105);
            if (state == kCellShown) goal.timeline->gotoFrameAndPlay(10, 130, true);
            else goal.timeline->gotoFrameAndPause(0);
        }
        if (glow) {
            glow.root->setPosition(centre);
            c->addChild(glow.root.get(), 2, "GoalGlow");
            glow.root->setTag(106);
            glow.timeline->gotoFrameAndPlay(0, 666, true);
        }
    }
    if (Node* cv = c->getChildByName("Cover")) cv->setVisible(state == kCellHidden);
}

// Stores the pose that follows from the move and plays its animation. Storing comes before the
// node test, so the pose is kept even when the panda's skeleton couldn't be loaded. A negative
// pose isn't stored.
void PandaMazeEventPanel::updatePandaPose(int moveType) {
    const int pose = pandaMazePoseAfter(moveType);
    if (pose >= 0) pandaMazeSetPandaPose(pose);
    if (!pandaNode_) return;
    const std::string name = animationOf(moveType);
    if (moveType >= kWalkLeft && moveType <= kWalkDown) {
        pandaNode_->setAnimation(0, name, false);
        // The walk plays once and its idle is queued behind it, so the panda goes on facing the
        // way it walked.
        pandaNode_->addAnimation(0, animationOf(moveType + 8), true);
    } else {
        // Idles loop, and so does the down_idle used for unknown numbers. Falls, 4 to 7, play
        // once.
        pandaNode_->setAnimation(0, name, moveType >= kIdleLeft || moveType < 0 || moveType > 11);
    }
}

// Picks the cell to walk to. Any uncovered cell that is neither a wall nor the panda's own
// qualifies, however far it is, and the walk costs one life either way. The touch is accepted even
// when no cell fits.
bool PandaMazeEventPanel::touchBegan(engine::Vec2 world) {
    if (busy_ || pandaMazeLives() == 0 || !onBoard_ || isClosing()) return false;
    // Forgets the previous press, so a touch that hits no cell leaves touchEnded with nothing to
    // do.
    target_ = {-1, -1};
    const Vec2 p = board_->convertToNodeSpace(world);
    for (int row = 0; row < kMazeRows && target_.row < 0; ++row)
        for (int col = 0; col < kMazeCols; ++col) {
            if (!pandaMazeCellHit(row, col, p.x, p.y)) continue;
            if (row == panda_.row && col == panda_.col) continue;
            if (cellState(row, col) == kCellHidden || isPandaMazeWall(cellKind(row, col))) continue;
            target_ = {row, col};
            break;
        }
    return true;
}

// Carries out one step. The life, the ticket, the yield and the new cell are all stored before the
// jump begins, so a stop during the animation costs no progress; arrive then shows the result.
void PandaMazeEventPanel::touchEnded() {
    if (busy_ || pandaMazeLives() == 0 || target_.row < 0) return;
    if (auto fx = loadSceneWithTimeline(kStepEffect)) {
        fx.root->setPosition(pandaMazeCellX(panda_.col), pandaMazeCellY(panda_.row));
        board_->addChild(fx.root.get(), 11);
        fx.timeline->gotoFrameAndPlay(0, 50, true);
        fx.root->runAction(Sequence::create(DelayTime::create(50.0f / 60.0f), RemoveSelf::create()));
    }
    // The life is taken before storeArrival adds any. Stepping on a lives cell with the last life
    // goes from 1 to 0 and then up by the roll, so the zero test further down finds lives left.
    pandaMazeAddLives(-1);
    setLabelText(livesText_, "X" + std::to_string(pandaMazeLives()));
    // Needs the cell the panda is leaving, so it comes before panda_ changes. lastDirection_ keeps
    // it for the fall, which may play seconds later.
    const int direction = pandaMazeStepDirection(panda_, target_);
    lastDirection_ = direction;
    panda_ = target_;
    target_ = {-1, -1};
    busy_ = true;
    // The ticket is charged on the first step and not on entering, so going back before stepping
    // costs nothing. The flag keeps later steps free.
    if (!ticketPaid_) {
        ticketPaid_ = true;
        pandaMazeAddTickets(-pandaMazeTicketCost());
        setLabelText(ticketsText_, std::to_string(pandaMazeTickets()));
    }
    // From here on the back button closes the panel instead of returning to the front page.
    pandaMazeSetStarted(1);
    // The cell's yield, the reveal and the panda's cell are stored with the step's charge; the jump
    // and what follows it only show them.
    storeArrival();
    updatePandaPose(direction);
    // A step that leaves no lives ends in a fall: its pose is stored with the step; the fall is
    // only shown once the arrival has played.
    if (pandaMazeLives() == 0 && arrival_.kind != kMazeGoal) pandaMazeSetPandaPose(pandaMazeFallPose(direction));
    playSoundEffect("currentquite");
    // Without a skeleton there is no jump to wait for, so the arrival is shown at once; otherwise
    // busy_ would stay set.
    if (!pandaNode_) {
        arrive();
        return;
    }
    const Vec2 to{pandaMazeCellX(panda_.col), pandaMazeCellY(panda_.row) + 1};
    pandaNode_->runAction(Sequence::create(DelayTime::create(0.01f), JumpTo::create(0.3f, to, 30, 1),
                                           CallFunc::create([this] { arrive(); })));
}

// Works out and stores everything the step brings, using panda_ as already moved. An item pays
// only in the state kCellShown and then becomes kCellTaken, so coming back to the cell gives
// nothing more. arrival_ and revealed_ carry the result to arrive.
void PandaMazeEventPanel::storeArrival() {
    // The fogged neighbours are listed before any state changes, because arrive needs exactly the
    // cells this step opened for their flash.
    revealed_.clear();
    for (const auto& c : pandaMazeNeighbourhood(panda_.row, panda_.col))
        if (cellState(c.row, c.col) == kCellHidden) revealed_.push_back(c);
    const int row = panda_.row, col = panda_.col;
    const int kind = cellKind(row, col);
    const int state = cellState(row, col);
    // Cleared first, so a step onto a plain path doesn't replay the previous reward.
    arrival_ = {};
    // Marks the cell as taken in both copies of its state and records the kind, which is what
    // arrive switches on.
    auto take = [&] {
        states_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = kCellTaken;
        pandaMazeSetCellState(row, col, kCellTaken);
        arrival_.kind = kind;
    };
    pandaMazeSetPandaCell(row, col);
    pandaMazeSetGoalCell(goal_.row, goal_.col);
    if (kind == kMazeCoinChest && state == kCellShown) {
        arrival_.reward = rollPandaMazeChest();
        pandaMazeAddToBag(arrival_.reward.kind, arrival_.reward.count);
        take();
    } else if (kind == kMazeCardCell && state == kCellShown) {
        const PandaMazeReward r = rollPandaMazeCard();
        // Kept in the statics as well, for finishPandaMazeCard to show after the popup.
        cardItemKind = r.kind;
        cardItemCount = r.count;
        // Lives go to the life counter and any other card item goes to the bag.
        if (r.kind == kMazeLivesItem) pandaMazeAddLives(r.count);
        else pandaMazeAddToBag(r.kind, r.count);
        arrival_.reward = r;
        take();
    } else if (kind == kMazeLivesCell && state == kCellShown) {
        arrival_.reward = {kMazeLivesItem, rollPandaMazeLives()};
        pandaMazeAddLives(arrival_.reward.count);
        take();
    } else if (kind == kMazePumpkinCell && state == kCellShown) {
        arrival_.reward = {kMazePumpkinItem, 1};
        pandaMazeAddToBag(kMazePumpkinItem, 1);
        take();
    } else if (kind == kMazeGoal && state == kCellShown) {
        // The goal doesn't use take: only the panel's copy is set here, and reachPandaMazeGoal
        // gets the cell.
        states_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = kCellTaken;
        reachPandaMazeGoal({row, col});
        arrival_.kind = kind;
    }
    for (const auto& c : revealed_) {
        const int k = cellKind(c.row, c.col);
        // Items and the goal become kCellShown, the state that lets them pay. Other cells, walls
        // included, become kCellRevealed.
        const int shown = isPandaMazeItem(k) || k == kMazeGoal ? kCellShown : kCellRevealed;
        states_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] = shown;
        pandaMazeSetCellState(c.row, c.col, shown);
    }
}

// Shows what storeArrival has already stored. The lock is lifted first, and the card and goal
// cases set it again because more has to play before the next step.
void PandaMazeEventPanel::arrive() {
    busy_ = false;
    const int row = panda_.row, col = panda_.col;
    const PandaMazeReward r = arrival_.reward;
    Node* cell = cellNode(row, col);
    // Plays the item's own vanishing frames from 100 up to the given one. A cell without an item
    // picture is left alone.
    auto taken = [&](int frames) {
        if (Node* item = cell ? cell->getChildByName("Item") : nullptr) playFrames(item, 100, frames, false);
    };
    // Set for rewards that leave the life count alone, so the fall waits 1.6667 s for the icon to
    // fly. Steps are refused meanwhile if no lives are left. The lives cell needs no check since
    // it has just added some, and the card's check is in finishPandaMazeCard.
    bool checkFall = false;
    switch (arrival_.kind) {
    case kMazeCoinChest:
        taken(109);
        playSoundEffect("glassIsLan_odr_home");
        if (auto fx = loadSceneWithTimeline(poolString(kMazeChestEffectScene))) {
            fx.root->setPosition(pandaMazeCellX(col), pandaMazeCellY(row));
            board_->addChild(fx.root.get(), 12);
            fx.timeline->gotoFrameAndPlay(0, 8, false);
            fx.root->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
        }
        showPandaMazeCellReward(row, col, r);
        checkFall = true;
        break;
    case kMazeCardCell:
        taken(108);
        playSoundEffect("glassIsLan_awa_hide");
        busy_ = true;
        runAfterDelay(this, [this, row, col] {
            auto card = Popup::create<PandaMazeBlockCardAnimation>(row, col);
            // If the popup can't be made or added, nothing would call back to lift the lock, so it
            // is lifted here.
            if (!card || !addPopupOnce(getParent(), card.get(), kMazeCardName)) busy_ = false;
        }, 1.0f / 3.0f);
        break;
    case kMazeLivesCell:
        taken(108);
        playSoundEffect("glassIsLan_adv_flag");
        showPandaMazeCellReward(row, col, r);
        break;
    case kMazePumpkinCell:
        playSoundEffect("glassIsLan_fal_avoid");
        taken(108);
        showPandaMazeCellReward(row, col, r);
        checkFall = true;
        break;
    case kMazeGoal:
        if (Node* g = cell ? cell->getChildByName("Goal") : nullptr) playFrames(g, 150, 158, false);
        playSoundEffect("glassIsLan_sou_transparent");
        busy_ = true;
        if (chestNode_) flyPandaMazeItemIcon(kMazeGoalItem, getParent(), cellWorld(row, col), worldOf(chestNode_), 0, 0.6f, false, 0.2f);
        // The chest appears as the goal's icon lands. Its frames 5 to 28 are 23 frames, or 0.3833
        // s at 60 a second, so the congratulation opens when they end, 2.25 s after the arrival.
        runAction(Sequence::create(DelayTime::create(kIconLanding), CallFunc::create([this] {
                                       if (chestNode_) {
                                           chestNode_->setVisible(true);
                                           playFrames(chestNode_, 5, 28, false);
                                       }
                                   }),
                                   DelayTime::create(0.3833f), CallFunc::create([this] { openCongrats(); })));
        break;
    default: fallIfOut(); break;
    }
    if (checkFall) runAfterDelay(this, [this] { fallIfOut(); }, 1.6667f);

    refreshPandaMazePanel();
    for (const auto& c : revealed_) revealAround(c.row, c.col);
    // Comes last so that it sees busy_ as the switch left it: after a card or the goal no guide
    // step opens here.
    showBoardGuide();
}

// Shows the guide step due on the board, if any. It gives way to a visible guide, a busy or
// closing panel, the front page and an empty life count.
void PandaMazeEventPanel::showBoardGuide() {
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    if (!guide || guide->isVisible() || busy_ || !onBoard_ || isClosing() || pandaMazeLives() == 0) return;
    const int step = pandaMazeGuideStep();
    if (step == 4) {
        Node* goal = cellNode(goal_.row, goal_.col);
        guide->showMazeGuideStep4(goal ? goal : board_);
    } else if (step == 5 && guideHand_) {
        // The hand stands on a cell the panda can step to now (its own cell when none is open).
        PandaMazeCell next = panda_;
        for (const auto& c : pandaMazeNeighbourhood(panda_.row, panda_.col))
            if (!(c.row == panda_.row && c.col == panda_.col) && cellState(c.row, c.col) != kCellHidden &&
                !isPandaMazeWall(cellKind(c.row, c.col))) {
                next = c;
                break;
            }
        // The hand is placed in the space of the board's parent, so the board's own position is
        // added to the cell's coordinates.
        guideHand_->setPosition(board_->getPosition() + Vec2{pandaMazeCellX(next.col), pandaMazeCellY(next.row)});
        guideHand_->setVisible(true);
        // A refused step leaves no hand behind.
        if (!guide->showMazeGuideStep5(guideHand_)) guideHand_->setVisible(false);
    }
}

// Handles the single cell it is given, and only its looks: the state was stored by storeArrival.
// It starts the item's or goal's loop, lifts the cover and flashes the cell.
void PandaMazeEventPanel::revealAround(int row, int col) {
    const int kind = cellKind(row, col);
    Node* c = cellNode(row, col);
    if ((isPandaMazeItem(kind) || kind == kMazeGoal) && cellState(row, col) == kCellShown) {
        if (Node* item = c ? c->getChildByName("Item") : nullptr) {
            if (kind != kMazePumpkinCell) playFrames(item, 0, 60, true);
        }
        if (Node* g = c ? c->getChildByName("Goal") : nullptr) playFrames(g, 10, 130, true);
    }
    if (!c) return;
    if (Node* cv = c->getChildByName("Cover")) cv->setVisible(false);
    if (Node* f = c->getChildByName("Flash")) {
        f->setVisible(true);
        // The flash is reused from maze to maze and its last fade left it transparent, so the
        // opacity has to be restored before fading again.
        f->setOpacity(255);
        f->runAction(FadeOut::create(1.0f));
    }
}

// Plays the fall in the direction of the last step and offers more lives a second later. Does
// nothing while any life is left.
void PandaMazeEventPanel::fallIfOut() {
    if (pandaMazeLives() != 0) return;
    updatePandaPose(pandaMazeFallPose(lastDirection_));
    runAfterDelay(this, [this] { openOffer(); }, 1.0f);
}

void PandaMazeEventPanel::openOffer() {
    // Tested again because callers come through a delay, and the lives may have been refilled in
    // the meantime.
    if (pandaMazeLives() != 0) return;
    if (auto offer = Popup::create<PandaMazeOfferPopup>()) addPopupOnce(getParent(), offer.get(), poolString(kMazeOfferName));
}

// Can be reached from the arrival at the goal and from rebuilding a maze whose goal was taken, so
// the name is looked up first to keep a single popup.
void PandaMazeEventPanel::openCongrats() {
    Node* parent = getParent();
    if (!parent || parent->getChildByName(poolString(kMazeCongratsName))) return;
    if (auto p = Popup::create<PandaMazeCongratsPopup>()) parent->addChild(p.get(), 0, poolString(kMazeCongratsName));
}

// Only shows the reward; the record already has it. Lives fly to the life label, and anything else
// goes to its bag slot.
void PandaMazeEventPanel::showPandaMazeCellReward(int row, int col, PandaMazeReward reward) {
    const Vec2 from = cellWorld(row, col);
    if (reward.kind == kMazeLivesItem) {
        if (livesText_) {
            const Vec2 to = worldOf(livesText_) + Vec2{-5, 15};
            flyPandaMazeItemIcon(kMazeLivesItem, getParent(), from, to, reward.count, 0.45f, true, 0);
        }
        // This flight has no delay, so the icon lands after 1.6667 s and the label changes 0.2 s
        // later. It reads the stored total and doesn't add the reward again.
        runAfterDelay(this, [this] { setLabelText(livesText_, "X" + std::to_string(pandaMazeLives())); }, kIconLanding);
        return;
    }
    addToBagShown(reward.kind, reward.count, from, reward.kind == kMazePumpkinItem ? 0.52f : 0.45f);
}

// Called when the card has been shown: it lifts the lock set by arrive and sends the item on its
// way. A card with lives can't end in a fall, so the check is skipped for it.
void PandaMazeEventPanel::finishPandaMazeCard(int row, int col) {
    busy_ = false;
    showPandaMazeCellReward(row, col, {cardItemKind, cardItemCount});
    if (cardItemKind != kMazeLivesItem) runAfterDelay(this, [this] { fallIfOut(); }, 1.6667f);
}

void PandaMazeEventPanel::addToBagShown(int kind, int count, engine::Vec2 fromWorld, float scale) {
    // The record already holds the item; the slot shows it once the icon lands.
    int slot = -1;
    for (int i = 0; i < kMazeBagSlots && slot < 0; ++i)
        if (pandaMazeBagKind(i) == kind) slot = i;
    // A kind that isn't found in the bag falls back to the first slot, so the icon still has
    // somewhere to land.
    if (slot < 0) slot = 0;
    Node* node = bagSlot(slot);
    if (!node) return;
    flyPandaMazeItemIcon(kind, getParent(), fromWorld, worldOf(node), count, scale, true, 0.2f);
    // An empty slot is filled now but kept hidden, and appears when the icon lands. A slot that
    // already shows an icon keeps its old count until then.
    if (!node->getChildByName("Icon")) {
        showBagSlot(slot, true);
        node->setVisible(false);
    }
    runAfterDelay(this, [this, slot] { showBagSlot(slot, true); }, kIconLanding);
}

// Flies an icon between two world positions as a child of parent and removes it at the end. It is
// only for show and changes no counts. Without a parent or an icon it does nothing.
void PandaMazeEventPanel::flyPandaMazeItemIcon(int kind, engine::Node* parent, engine::Vec2 fromWorld, engine::Vec2 toWorld,
                                               int count, float scale, bool showCount, float delay) {
    if (!parent) return;
    auto icon = getItemIconNode(kind, count, 15, false);
    if (!icon) return;
    icon->setPosition(parent->convertToNodeSpace(fromWorld));
    icon->setScale(0.1f);
    // Hidden during the delay, so no tiny icon sits at the start before Show brings it out.
    icon->setVisible(false);
    if (Node* t = icon->getChildByName("Text")) {
        t->setScale(1.2f);
        t->setVisible(showCount);
    }
    parent->addChild(icon.get(), 20);
    const Vec2 to = parent->convertToNodeSpace(toWorld);
    const Vec2 from = icon->getPosition();
    // Two random control points give each flight its own curve.
    const Vec2 c1 = randomCurveControlPoint(from, to);
    const Vec2 c2 = randomCurveControlPoint(from, to);
    // Grows slightly past its size, settles, rests a third of a second and then flies for one
    // second. The sum of these times is the basis of kIconLanding.
    icon->runAction(Sequence::create(DelayTime::create(delay), Show::create(), ScaleTo::create(1.0f / 6.0f, scale + 0.05f),
                                     ScaleTo::create(1.0f / 6.0f, scale), DelayTime::create(1.0f / 3.0f),
                                     CallFunc::create([] { playSoundEffect("glassIsLan_mos_cd"); }),
                                     BezierTo::create(1.0f, c1, c2, to), DelayTime::create(0.03f), RemoveSelf::create()));
}

// Brings covers, counters and marks in line with the stored values. It can be called at any time,
// because it only reads the record.
void PandaMazeEventPanel::refreshPandaMazePanel() {
    for (int row = 0; row < kMazeRows; ++row)
        for (int col = 0; col < kMazeCols; ++col)
            if (Node* cv = cover(row, col)) cv->setVisible(cellState(row, col) == kCellHidden);
    setLabelText(ticketsText_, std::to_string(pandaMazeTickets()));
    setLabelText(pumpkinText_, "X" + std::to_string(pandaMazePumpkins()));
    setLabelText(buildsText_, std::to_string(pandaMazeBuildIndex()) + "/30");
    // The mark needs more than 5 in the stash, so it first shows at 6.
    if (stashMark_) stashMark_->setVisible(pandaMazePumpkinStash() > 5);
    if (pumpkinMark_) pumpkinMark_->setVisible(pandaMazePumpkins() > 0);
    const int cost = pandaMazeBuildCost(pandaMazeBuildIndex());
    // A negative cost means there is nothing to build, so the mark stays off however many candies
    // there are.
    if (buildMark_) buildMark_->setVisible(cost >= 0 && pandaMazeCandies() >= cost);
    refreshPandaMazeCandies();
}

void PandaMazeEventPanel::refreshPandaMazeCandies() { setLabelText(candiesText_, std::to_string(pandaMazeCandies())); }

// Switches from the front page to the board. Without enough tickets the goods popup opens instead.
// The tickets are only checked here and are charged with the first step.
void PandaMazeEventPanel::enterBoard() {
    if (!hasPandaMazeTickets()) {
        if (auto p = Popup::create<PandaMazeGhostlyGoodsPopup>()) addPopupOnce(getParent(), p.get(), kMazeGoodsName);
        return;
    }
    playSoundEffect("glassIsLan_ano_northern");
    playFrames(root(), 50, 66, false);
    if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(50, 66, false);
    ticketPaid_ = false;
    onBoard_ = true;
    boardRoot_->setLocalZOrder(kBoardAbove);
    boardRoot_->setVisible(true);
    front_->setVisible(false);
    buildBoard(false);
    // Set again after buildBoard, which clears it, so touches wait until the page change has
    // played.
    busy_ = true;
    runAfterDelay(this, [this] {
        busy_ = false;
        if (auto* guide = TutorialGuideLayer::shared()) {
            if (pandaMazeGuideStep() == 3 && guideHand_) {
                guideHand_->setVisible(true);
                // Points at the cell above the panda. With the tutorial's start at row 6, column
                // 1, the hand stands at row 5, column 1. Row 0 stays at row 0.
                const PandaMazeCell next{std::max(panda_.row - 1, 0), panda_.col};
                guideHand_->setPosition(board_->getPosition() + Vec2{pandaMazeCellX(next.col), pandaMazeCellY(next.row)});
                if (!guide->showMazeGuideStep3(guideHand_)) guideHand_->setVisible(false);
            } else if (!guide->showMazeGuideStep2(livesText_)) {
                showBoardGuide();
            }
        }
    }, 1.0f / 3.0f);
}

// A maze already begun isn't left for the front page: the closing frames play and the panel goes
// away. Before the first step, the panel returns to the front page.
void PandaMazeEventPanel::showPandaMazeFrontPage() {
    busy_ = false;
    if (pandaMazeStarted()) {
        playFrames(root(), 100, 108, false);
        if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(100, 108, false);
        // Frames 100 to 108 take 0.1333 s at 60 a second, so they are over before the panel closes
        // after 0.1667 s.
        runAfterDelay(this, [this] { closePanel(); }, 1.0f / 6.0f);
        return;
    }
    playFrames(root(), 0, 20, false);
    if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(100, 110, false);
    onBoard_ = false;
    boardRoot_->setLocalZOrder(kBoardBelow);
    boardRoot_->setVisible(false);
    front_->setVisible(true);
    setLabelText(pumpkinText_, "X" + std::to_string(pandaMazePumpkins()));
    refreshPandaMazePanel();
    runAfterDelay(this, [this] {
        // Without a gain the rest is skipped, guide step 6 included.
        if (pumpkinStashGain == 0) return;
        playSoundEffect("glassIsLan_mos_cd");
        if (pumpkinButton_ && stashButton_) {
            Node* parent = getParent();
            const Vec2 from = worldOf(pumpkinButton_), to = worldOf(stashButton_);
            if (auto p = ParticleSystem::create("device/enemy/two/buil_winner.plist")) {
                p->setPosition(parent->convertToNodeSpace(from));
                parent->addChild(p.get(), 20);
                p->runAction(Sequence::create(MoveTo::create(0.5f, parent->convertToNodeSpace(to)), DelayTime::create(0.5f),
                                              RemoveSelf::create()));
            }
            showItemShownFlight(kMazePumpkinItem, parent, parent->convertToNodeSpace(from), parent->convertToNodeSpace(to),
                                pumpkinStashGain, 0.45f, false);
        }
        if (auto* guide = TutorialGuideLayer::shared()) guide->showMazeGuideStep6(stashButton_);
        runAfterDelay(this, [this] { refreshPandaMazePanel(); }, 0.5f);
        // Cleared once the flight has been given its count, so the next return to the front page
        // doesn't repeat it.
        pumpkinStashGain = 0;
    }, 0.5f);
}

// Sends the finished maze's coins from its marker to the coin slot and then starts the next maze.
// With no bonus it does nothing at all, so the next maze isn't started from here either.
void PandaMazeEventPanel::continueToNextPandaMaze(int fromMaze, int bonus) {
    if (bonus <= 0) return;
    busy_ = true;
    // Only three markers exist, so the maze number is clamped to 0 to 2 before it is used as an
    // index.
    Node* marker = markers_[static_cast<std::size_t>(std::clamp(fromMaze, 0, 2))];
    const int slot = pandaMazeCoinSlot();
    if (Node* node = bagSlot(slot); node && marker)
        flyPandaMazeItemIcon(kItemCoins, getParent(), worldOf(marker), worldOf(node), bonus, 0.55f, true, 0.2f);
    runAfterDelay(this, [this, slot] {
        showBagSlot(slot, true);
        startNextPandaMaze();
    }, 1.6667f);
}

// Frames 70 to 90 take a third of a second at 60 a second. The board is rebuilt after half of
// that, and the lock is lifted when they end.
void PandaMazeEventPanel::startNextPandaMaze() {
    busy_ = true;
    if (boardTimeline_) boardTimeline_->gotoFrameAndPlay(70, 90, false);
    if (chestNode_) chestNode_->setVisible(false);
    runAction(Sequence::create(DelayTime::create(1.0f / 6.0f), CallFunc::create([this] {
                                   buildBoard(false);
                                   // buildBoard has just cleared the lock, so it is set again for
                                   // the second half.
                                   busy_ = true;
                               }),
                               DelayTime::create(1.0f / 6.0f), CallFunc::create([this] { busy_ = false; })));
}

void PandaMazeEventPanel::startPandaMazeRound() {
    // The stored round has to change first, because buildBoard reads the layout, lives and bag
    // from it.
    pandaMazeNewRoundChange();
    buildBoard(false);
    refreshPandaMazePanel();
}

void PandaMazeEventPanel::pandaMazeHideGuideHand() {
    if (guideHand_) guideHand_->setVisible(false);
}

}  // namespace game
