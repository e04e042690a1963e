// The jigsaw screen: three pictures with their pieces, milestone chests, ticket and page bars, the die.
#pragma once
#include <array>
#include <vector>

#include "engine/base/ref.h"
#include "engine/nodes/model_node.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/events/jigsaw/jigsaw_state.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class EventCountdownLabel;

class JigsawPanel : public Popup {
public:
    enum Tag { kClose = 0, kHelp = 1, kShop = 2, kInfo = 3, kRoll = 4, kNext = 5, kPrev = 6, kPlay = 7, kChest1 = 8 };
    static constexpr float kRollTime = 1.4f;
    static constexpr float kBrowseTime = 0.6f;
    static constexpr float kCloseDelay = 0.46666667f;
    static constexpr float kDieScale = 45.0f;
    // The die's turn before its face: whole turns it ends on.
    static constexpr engine::Vec3 kRollTurns{2160, 1440, 1440};

    const char* typeName() const override { return "JigsawPanel"; }
    bool init();
    void close() override;

    void refreshJigsaw();
    void postShow3dDice();
    void postShow2dDice();
    void playJigsawDiceOut();
    // The reward popup hands back the roll's stored piece: its picture comes, then the milestone.
    void showPlacedPiece(const JigsawRoll& roll);

    bool isBusy() const { return busy_; }
    int displayedPage() const { return displayed_; }
    int browsedPage() const { return browsed_; }
    const JigsawRoll& lastRoll() const { return roll_; }
    engine::ModelNode* die() const { return model_.get(); }
    engine::Node* die2d() const { return die2d_; }
    engine::Node* pieceSlot(int page, int i) const;
    engine::Node* chest(int m) const { return chests_[static_cast<std::size_t>(m)].root; }
    engine::Timeline* chestTimeline(int m) const { return chests_[static_cast<std::size_t>(m)].timeline; }
    engine::Node* pageNode(int page) const { return pages_[static_cast<std::size_t>(page)].board; }
    engine::Node* ticketText() const { return ticketText_; }
    engine::Node* ticketBar() const { return ticketBar_; }
    engine::Node* pageBar() const { return pageBar_; }
    engine::Node* diceText() const { return dice1_; }
    engine::Timeline* stockTimeline() const { return stock_.get(); }
    engine::Timeline* rollTimeline() const { return rollAnim_.get(); }
    engine::ui::Button* rollButton() const { return rollButton_; }

private:
    friend class Popup;
    JigsawPanel() = default;
    struct Page {
        engine::Node* board = nullptr;
        engine::Node* pieces = nullptr;
        std::vector<engine::Node*> slots;
        engine::Node* frame = nullptr;
    };
    struct Chest {
        engine::Node* root = nullptr;
        engine::ui::Button* button = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Timeline* lid = nullptr;
        engine::Node* tip = nullptr;
        engine::Node* glow = nullptr;
    };
    void onButton(int tag);
    void roll();
    void startRoll();
    void endRoll();
    void browse(int target, bool thenRoll);
    void showTip(engine::Node* tip, std::function<void()> done);
    void showMilestone(const JigsawRoll& roll);
    void showNextPage(int page);
    void buildMilestoneIcons();
    void onShow3dDice();
    void onShow2dDice();
    void holdStock();
    void refreshCountdown();
    void addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name);

    std::array<Page, kJigsawPages> pages_{};
    std::array<Chest, 3> chests_{};
    int displayed_ = 0, browsed_ = 0;
    bool busy_ = false;
    bool pendingPiece_ = false;  // the roll's piece is stored but its picture not yet placed
    JigsawRoll roll_;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Button* next_ = nullptr;
    engine::ui::Button* prev_ = nullptr;
    engine::Node* infoTip_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::Node* shake_ = nullptr;
    engine::Node* dieFrame_ = nullptr;
    engine::Node* die2d_ = nullptr;
    engine::Node* ticketText_ = nullptr;
    engine::Node* ticketBar_ = nullptr;
    engine::Node* pageBar_ = nullptr;
    engine::Node* dice1_ = nullptr;
    engine::Node* dice2_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::Node* complete_ = nullptr;
    engine::RefPtr<engine::Timeline> stock_, rollAnim_;
    engine::RefPtr<engine::ModelNode> model_;
    EventCountdownLabel* countdown_ = nullptr;
};

// The panel on the node (the home scene), or null.
JigsawPanel* findJigsawPanel(engine::Node* parent);
// Opens the panel on the home scene under its pool name (nothing when one is there).
JigsawPanel* openJigsawPanel(engine::Node* home);

}  // namespace game
