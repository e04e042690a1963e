// The panda maze panel: the front page, the fogged board, the panda's walk, the bag and the buttons.
#pragma once
#include <array>
#include <vector>

#include "engine/base/ref.h"
#include "game/app/popup.h"
#include "game/sidegames/maze/panda_maze_play.h"

namespace engine {
class SkeletonNode;
class Timeline;
class TouchListener;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class PandaMazeEventPanel : public Popup {
public:
    // The pumpkins the last collect moved into the stash; shown once by the front page.
    static int pumpkinStashGain;
    // The last card cell's content (the card reveal shows it; stored when drawn).
    static int cardItemKind;
    static int cardItemCount;

    const char* typeName() const override { return "PandaMazeEventPanel"; }
    bool init();
    void close() override;

    void refreshPandaMazePanel();
    void refreshPandaMazeCandies();
    void showPandaMazeFrontPage();
    // Shows a continue already stored: the bonus of maze `fromMaze` flies to the bag, then the next maze.
    void continueToNextPandaMaze(int fromMaze, int bonus);
    // The flights and counters of a taken cell whose reward is already stored.
    void showPandaMazeCellReward(int row, int col, PandaMazeReward reward);
    // The card reveal is over: its stored content flies, then the fall check.
    void finishPandaMazeCard(int row, int col);
    void flyPandaMazeItemIcon(int kind, engine::Node* parent, engine::Vec2 fromWorld, engine::Vec2 toWorld, int count,
                              float scale, bool showCount, float delay);
    void updatePandaPose(int moveType);
    void pandaMazeHideGuideHand();
    void startPandaMazeRound();
    void startNextPandaMaze();
    // The board's touch, began and ended at a world point (the listener calls these).
    bool touchBegan(engine::Vec2 world);
    void touchEnded();

    bool isBusy() const { return busy_; }
    bool onBoard() const { return onBoard_; }
    PandaMazeCell pandaCell() const { return panda_; }
    PandaMazeCell goalCell() const { return goal_; }
    int cellKind(int row, int col) const;
    int cellState(int row, int col) const;
    engine::Node* cellNode(int row, int col) const;
    engine::Node* cover(int row, int col) const;
    engine::Node* board() const { return board_; }
    engine::Node* bagSlot(int i) const;
    engine::SkeletonNode* panda() const { return pandaNode_.get(); }
    engine::Node* livesText() const { return livesText_; }
    engine::Node* ticketsText() const { return ticketsText_; }
    engine::Node* buildButton() const { return buildGroup_; }
    engine::Node* pumpkinButton() const { return pumpkinButton_; }
    engine::Node* playButton() const { return playButton_; }
    engine::Node* guideHand() const { return guideHand_; }

private:
    friend class Popup;
    PandaMazeEventPanel() = default;
    void onButton(int tag);
    void buildBoard(bool firstTime);
    void drawCell(int row, int col);
    void revealAround(int row, int col);
    void storeArrival();
    void arrive();
    // The board's guide steps after the first moves: the exit (4), then the next step to take (5).
    void showBoardGuide();
    void fallIfOut();
    void enterBoard();
    void closePanel();
    void showBagSlot(int i, bool withIcon);
    void addToBagShown(int kind, int count, engine::Vec2 fromWorld, float scale);
    void openOffer();
    void openCongrats();
    engine::Vec2 cellWorld(int row, int col) const;
    engine::Node* child3(int entry) const;

    bool busy_ = true;
    bool ticketPaid_ = true;
    bool onBoard_ = false;
    int lastDirection_ = kWalkDown;
    PandaMazeCell panda_{6, 1};
    PandaMazeCell goal_{0, 0};
    PandaMazeCell target_{-1, -1};
    std::array<std::array<int, kMazeCols>, kMazeRows> kinds_{};
    std::array<std::array<int, kMazeCols>, kMazeRows> states_{};
    std::array<std::array<engine::Node*, kMazeCols>, kMazeRows> cells_{};
    std::vector<PandaMazeCell> revealed_;
    struct Arrival {
        int kind = -1;  // the cell kind taken by the step; -1: nothing to take
        PandaMazeReward reward{-1, 0};
    };
    Arrival arrival_;  // stored with the step; the jump's end shows it

    engine::RefPtr<engine::Node> boardRoot_;
    engine::RefPtr<engine::Node> bagRoot_;
    engine::RefPtr<engine::Timeline> boardTimeline_;
    engine::RefPtr<engine::SkeletonNode> pandaNode_;
    engine::RefPtr<engine::TouchListener> listener_;
    engine::Node* board_ = nullptr;
    engine::Node* front_ = nullptr;
    engine::Node* livesText_ = nullptr;
    engine::Node* ticketsText_ = nullptr;
    engine::Node* pumpkinText_ = nullptr;
    engine::Node* candiesText_ = nullptr;
    engine::Node* buildsText_ = nullptr;
    engine::Node* stashMark_ = nullptr;
    engine::Node* pumpkinMark_ = nullptr;
    engine::Node* buildMark_ = nullptr;
    engine::Node* buildGroup_ = nullptr;
    engine::Node* pumpkinButton_ = nullptr;
    engine::Node* stashButton_ = nullptr;
    engine::Node* playButton_ = nullptr;
    engine::Node* chestNode_ = nullptr;
    engine::Node* guideHand_ = nullptr;
    engine::Node* titleText_ = nullptr;
    std::array<engine::Node*, 3> markers_{};
    std::array<engine::Node*, kMazeBagSlots> slots_{};
};

engine::RefPtr<PandaMazeEventPanel> createPandaMazeEventPanel();
// The open panel in the home scene (under its pool name), or null.
PandaMazeEventPanel* findPandaMazePanel(engine::Node* parent);

}  // namespace game
