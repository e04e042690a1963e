// The bingo board: the stage's cards, the draw button with automatic drawing, the ball strip and the
// draw chain of balls, marks and bingos.
#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/events/bingo/bingo_cards.h"

namespace engine::ui {
// Joins a popup and the card model in one object, so the drawing code can read card numbers, line
// flags and stage state from its own base. Per-card arrays hold two entries and are read through
// index(), and the number and cells of a draw are kept as pending members beside the busy flag.
// Counted references own the balls and the draw timeline, while the other nodes are held as plain
// pointers.
class Button;
}

namespace game {

// A numbered ball of the strip.
class BingoBallPanel : public engine::Node {
public:
    static engine::RefPtr<BingoBallPanel> create(int number);
    const char* typeName() const override { return "BingoBallPanel"; }
    void setBallNumber(int n);
    int number() const { return number_; }
    engine::Node* ballSprite() const { return sprite_; }

private:
    BingoBallPanel() = default;
    bool init();
    engine::RefPtr<engine::Node> root_;
    // Plain pointers: only root_ holds a counted reference, so these are good only while their
    // nodes live.
    engine::Node* holder_ = nullptr;
    engine::Node* text_ = nullptr;
    engine::Node* sprite_ = nullptr;
    int number_ = 0;
};
// The ball picture of number n (a frame of the stage sheet).
const char* bingoBallPicture(int n);

class BingoBoardPanel : public Popup, public BingoCardModel {
public:
    const char* typeName() const override { return "BingoBoardPanel"; }
    bool init();
    void close() override;

    void onBoardButton(int tag, int touchEvent);  // touch events 0 began .. 3 cancelled
    void tickHoldTimer(float dt);
    void refreshBoardTickets();
    bool hideBingoBoardHint();
    void startDraw();

    bool isBusy() const { return busy_; }
    bool autoDraw() const { return autoDraw_; }
    bool holdRunning() const { return holdRunning_; }
    engine::ui::Button* drawButton() const { return draw_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    // index() maps every value except 1 to 0, so an out-of-range card gives the first card's panel
    // instead of reading past the array.
    engine::Node* cardPanel(int card) const { return panels_[index(card)]; }
    engine::Node* banner(int card) const { return banners_[index(card)]; }
    const std::vector<engine::RefPtr<BingoBallPanel>>& balls() const { return balls_; }
    engine::Node* ticketText() const { return ticketText_; }

private:
    // Lets Popup reach the private constructor.
    friend class Popup;
    BingoBoardPanel() = default;
    struct Cell {
        int card = 0, row = 0, column = 0;
        engine::Timeline* timeline = nullptr;
    };
    void buildCells(int card);
    void addDrawnBall();
    void showMarks(int number);
    void flashCell(engine::Timeline* cell, engine::Node* panel, engine::Vec2 at);
    void markCellAndCheckBingo(int card, int row, int column, int cell);
    void continueAutoDraw(float delay);
    void stopAutoDraw();
    void closeOnStageEnd();
    engine::Node* eventPanel() const;

    // Starts true, so isBusy() reports busy until setup clears it.
    bool busy_ = true;
    bool autoDraw_ = false;
    bool holdRunning_ = false;
    float holdTime_ = 0;
    bool stageEndRun_ = false;
    int shiftX_ = 0;
    int pendingNumber_ = 0;
    // One cell per card, -1 for none: the same form daubNumber returns.
    std::array<int, 2> pendingMarks_{-1, -1};
    int marksLeft_ = 0;
    engine::Node* ticketText_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* draw_ = nullptr;
    engine::Node* drawLabel_ = nullptr;
    engine::Node* manualMark_ = nullptr;
    engine::Node* autoMark_ = nullptr;
    std::array<engine::Node*, 2> panels_{nullptr, nullptr};
    std::array<engine::Node*, 2> banners_{nullptr, nullptr};
    engine::RefPtr<engine::Timeline> drawTimeline_;
    engine::Node* strip_ = nullptr;
    std::vector<engine::RefPtr<BingoBallPanel>> balls_;  // newest first
    engine::RefPtr<BingoBallPanel> current_;
    // Sized for two cards whatever the stage; an entry that was not filled keeps a null timeline.
    std::array<std::array<Cell, 25>, 2> cells_{};
    engine::Node* hint1_ = nullptr;
    engine::Node* hint2_ = nullptr;
};

}  // namespace game
