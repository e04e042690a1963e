// HomeScreen: the home decoration board of covered blocks over the hidden piece.
#pragma once
#include <functional>
#include <array>
#include <string>
#include <vector>

#include "engine/fx/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"
#include "game/app/popup.h"
#include "game/home/decoration/home_board_state.h"
#include "game/home/decoration/home_event_state.h"

namespace game {

// One covered block of the board, in creation order.
struct DecorateBlockData {
    engine::RefPtr<engine::Sprite> sprite;
    int k = 0;  // cell number row x N + column
    int row = 0;
    int column = 0;
    int kind = 1;  // 1..4
};

class HomeScreen : public Popup, public HomeScreenStatics {
public:
    enum Tag { kClose = 0, kHelp = 1, kSignBoard = 2, kTickets = 3, kBuild = 4, kOffer = 5 };

    static engine::RefPtr<HomeScreen> create();
    // The screen in `parent` under its node name (pool entry 88), or null.
    static HomeScreen* find(const engine::Node* parent);
    static std::string nodeName();

    bool init();
    ~HomeScreen() override;
    // Ignored while busy, like every button of the board.
    void close() override;
    const char* typeName() const override { return "HomeScreen"; }

    void refreshHomeScreen();
    void refreshHomeTicketText();
    void homeCountdownTick();
    void buildHomeBoard();
    void rebuildHomeBoard();

    engine::Vec2 placeHomeItem(engine::Size itemSize);
    std::string homeItemPicture() const;
    engine::Vec2 homeCellCenter(int row, int column) const;
    engine::Vec2 homeCellCorner(int row, int column) const;

    // Touches in world coordinates; began always claims the touch.
    bool onHomeTouchBegan(engine::Vec2 world);
    void onHomeTouchEnded();
    void onHomeButton(int tag);
    void onHomeShopRequest();
    bool rollHomeCoinBonus(const DecorateBlockData& block);

    // Guide hooks for the tutorial overlay.
    bool showHomeChapterIntro();
    void startHomeFlow();

    bool isBusy() const { return busy_; }
    const std::vector<DecorateBlockData>& blocks() const { return blocks_; }
    const HomeShapeMap& shapeMap() const { return map_; }
    int gridSide() const { return n_; }
    engine::Node* board() const { return board_; }
    engine::Node* sceneRoot() const { return root(); }
    engine::Sprite* itemSprite() const { return item_.get(); }

private:
    friend class Popup;
    HomeScreen() = default;
    // A scene button under its tag, with the popup's press feedback.
    void bindTagged(engine::Node* node, int tag, std::function<void(int)> fn) {
        if (auto* b = dynamic_cast<engine::ui::Button*>(node)) {
            b->setTag(tag);
            bindButton(b, std::move(fn));
        }
    }
    void bindWidgets();
    void layoutForWidth();
    void showRoomNodes();
    void fillRoomRewards(engine::Node* box, int room);
    void showPhaseStrip();
    void runOutOfTicketsOffer();
    void openOnce(const engine::RefPtr<engine::Node>& popup, int nameEntry);
    void openBlock(std::size_t index);
    void afterOpen(bool found, bool bonus);
    void resumeFoundPiece();
    void showGuideNodes(bool visible);
    void setupTouch();

    engine::Node* panel_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* itemLayer_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::Node* ticketText_ = nullptr;
    engine::Node* foundText_ = nullptr;
    engine::Node* progressBar_ = nullptr;
    engine::Node* progressText_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* phaseStrip_ = nullptr;
    engine::Node* guide1_ = nullptr;
    engine::Node* guide2_ = nullptr;
    engine::RefPtr<engine::Sprite> item_;
    std::array<engine::RefPtr<engine::SkeletonNode>, 4> scissors_;
    std::array<engine::RefPtr<engine::SkeletonNode>, 4> cloths_;
    std::vector<DecorateBlockData> blocks_;
    HomeShapeMap map_{};
    int n_ = 2;
    float s_ = 1;
    int selected_ = -1;
    int shownPhase_ = -1;
    bool busy_ = true;
    int itemRow_ = 0, itemColumn_ = 0;  // the item cell in memory
};

// The board in parent under its node name: the one already there, or a new one while the event
// runs; null when the event is not running or the board does not build.
HomeScreen* openHomeScreen(engine::Node* parent);

}  // namespace game
