// The panda home's main screen: the board of blocks over the hidden item, prize, phases, buttons.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "game/app/popup.h"
#include "game/home/panda/panda_home_board_state.h"

namespace engine {
class Sprite;
class TouchListener;
}

namespace game {

class PandaHomeEventPanel : public Popup {
public:
    const char* typeName() const override { return "PandaHomeEventPanel"; }
    bool init();
    void close() override;

    void buildPandaHomeBoard();
    void refreshPandaHomePanel();
    void refreshPandaHomePlays();
    void rebuildPandaHomeBoard();
    bool tryPandaHomeGold(engine::Node* block);
    void flyFoundItemToCollection();
    void openPandaHomeShop();

    // The board's touch, open for the tests and the host (world points).
    bool onBoardTouchBegan(engine::Vec2 world);
    void onBoardTouchEnded();

    struct Block {
        engine::RefPtr<engine::Node> node;
        int k = 0, row = 0, column = 0, kind = 3;
    };
    const std::vector<Block>& blocks() const { return blocks_; }
    engine::Node* board() const { return board_; }
    bool isBusy() const { return busy_; }
    const PandaCellMap& cellMap() const { return cells_; }
    // The guide's step 3 to 4 on the phase strip (the guide overlay calls it on its tap).
    void pandaHomeShowCollectGuide();

private:
    friend class Popup;
    PandaHomeEventPanel() = default;
    void onButton(int tag);
    void showPhaseStrip();
    void breakBlock(const Block& b);
    void openItemFound(bool gold);
    void openOnParent(engine::RefPtr<engine::Node> popup, int nameEntry);
    void startShopIconLoop();

    engine::Node* content_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* plays_ = nullptr;
    engine::Node* collected_ = nullptr;
    engine::Node* phaseCount_ = nullptr;
    engine::Node* phaseBar_ = nullptr;
    engine::Node* strip_ = nullptr;
    engine::Node* shopIcon_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::RefPtr<engine::Sprite> item_;
    engine::RefPtr<engine::TouchListener> listener_;
    std::vector<Block> blocks_;
    PandaCellMap cells_{};
    int n_ = 2;
    float s_ = 1.0f;
    int picked_ = -1;
    bool busy_ = true;
    int drawnPhase_ = -1;
};

// Adds the panel to home under pool entry 82, once.
PandaHomeEventPanel* openPandaHomePanel(engine::Node* home);

}  // namespace game
