// The magic pair board: face-down tiles in a level's slots, turned two at a time, pairs fly away.
#pragma once
#include <vector>

#include "engine/base/ref.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"

namespace engine {
// Declares a tile, which ties a kind and a face-up state to a slot of the level layout, and the
// board that keeps the tiles in play. The board holds the one or two turned tiles by reference and
// gates input with its flags. Callers find it under its parent with findMagicPairBoard(), and the
// accessors show its state without changing it.
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class MagicPairBoard;

class MagicPairTile : public engine::Node {
public:
    static constexpr float kRemoveAfter = 0.833f;
    static engine::RefPtr<MagicPairTile> create();
    const char* typeName() const override { return "MagicPairTile"; }
    // Binds the tile to a slot of the level layout; the slot's button selects it on the board.
    void bindTile(engine::Node* slot, MagicPairBoard* board);
    void refreshTilePicture();
    void flyAwayTile(int direction);
    void playRange(int from, int to);
    void turnUp();
    void turnDown();

    engine::Node* slot() const { return slot_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Timeline* timeline() const { return timeline_.get(); }
    // Two tiles match when their kinds are equal.
    int kind = 0;
    bool faceUp = false;

private:
    // Slot and picture belong to the level layout and are not kept alive by the tile;
    // flyAwayTile() makes the slot remove itself.
    engine::Node* slot_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
};

class MagicPairBoard : public Popup {
public:
    enum Tag { kClose = 0, kGiveUp = 1, kMoreMoves = 2, kBooster = 3, kShop = 4 };
    // Spent twice on a miss, before the comparison and before the unlock, so about 0.666 seconds
    // pass from the second tap to the next turn.
    static constexpr float kCheckDelay = 0.333f;
    static constexpr float kWinClose = 3.0f;

    const char* typeName() const override { return "MagicPairBoard"; }
    bool init();
    // Close and give up ask first (the quit popup); closeBoard ends the board.
    void close() override;
    void closeBoard();

    void selectTile(MagicPairTile* tile);
    void checkSelectedPair(bool spendMove);
    void useBooster();
    void refreshBoard();

    const std::vector<engine::RefPtr<MagicPairTile>>& tiles() const { return tiles_; }
    MagicPairTile* first() const { return first_.get(); }
    MagicPairTile* second() const { return second_.get(); }
    int moves() const { return moves_; }
    bool isLocked() const { return locked_; }
    engine::Node* levelLayout() const { return layout_; }
    engine::ui::Button* giveUpButton() const { return giveUp_; }
    engine::ui::Button* moreMovesButton() const { return moreMoves_; }
    engine::ui::Button* boosterButton() const { return booster_; }
    engine::Node* movesText() const { return movesText_; }

private:
    // Lets Popup reach the private constructor.
    friend class Popup;
    MagicPairBoard() = default;
    bool deal();
    void onButton(int tag);
    // chooseBoosterPair() returns both tiles or neither.
    struct TilePair {
        engine::RefPtr<MagicPairTile> first, second;
    };
    TilePair chooseBoosterPair();
    void matchFollowUp();
    void showOutOfMoves(bool shown);
    void addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name);

    // Tiles still in play; a matched pair leaves before its flight, so empty means won.
    std::vector<engine::RefPtr<MagicPairTile>> tiles_;
    engine::RefPtr<MagicPairTile> first_, second_;
    int moves_ = 0;
    // On while a check or flight is pending, and when moves run out with tiles left.
    bool locked_ = false;
    bool outOfMoves_ = false;
    // Set by the win or by closeBoard(), and not cleared again.
    bool ended_ = false;
    // Plain pointers into the node tree; apart from the three buttons, which init() requires, and
    // the layout, they may be null.
    engine::Node* layout_ = nullptr;
    engine::Node* cover_ = nullptr;
    engine::Node* movesText_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::ui::Button* giveUp_ = nullptr;
    engine::ui::Button* moreMoves_ = nullptr;
    engine::ui::Button* booster_ = nullptr;
};

MagicPairBoard* findMagicPairBoard(engine::Node* parent);

}  // namespace game
