// The level screen: the card table's nodes, the HUD and the end-of-level flow.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "game/app/base_game_scene.h"
#include "game/level/card_node.h"
#include "game/level/card_table.h"
#include "game/level/level_flow.h"

namespace engine::ui {
class Button;
class Text;
}

namespace game {

class LevelScene;

// The in-level HUD: the draw pile, the open card, the quit button, the holders of the widgets
// other features bind (booster buttons, card-run bar, star progress, coin counter, ticket
// counters), and the counters' reset on a restart.
class GameHud : public engine::Node {
public:
    static engine::RefPtr<GameHud> create(LevelScene* scene);
    const char* typeName() const override { return "GameHud"; }

    engine::Node* layout() const { return layout_.get(); }
    engine::Node* tableNode() const { return table_; }
    engine::Node* holder(const std::string& name) const;  ///< "Node_Buttons", "Node_CardRun", …
    engine::ui::Button* stockButton() const { return stock_; }
    void refreshPiles(const CardTable& table);
    // Scales the table down about its lowest card edge when the dealt cards reach above its top
    // (the top bar starts there); a table that fits is shown at its own size.
    void fitTable(const std::vector<CardNode*>& cards);
    // A level starts again: every event ticket counter back to 0, the bound widgets refreshed.
    void resetForRestart();

    // Features bind their in-level widgets here when the HUD is built (in order).
    using Binding = std::function<void(GameHud&, LevelScene&)>;
    static bool registerBinding(int order, std::string name, Binding bind);
    static std::vector<std::string> bindingNames();
    static void setBindingsAside();  ///< tests: bindings set aside, and back
    static void restoreBindings();

private:
    GameHud() = default;
    bool init(LevelScene* scene);

    engine::RefPtr<engine::Node> layout_;
    engine::Node* table_ = nullptr;
    engine::Vec2 tableHome_;  // the table's place in the layout, at scale 1
    engine::ui::Button* stock_ = nullptr;
    engine::ui::Text* stockText_ = nullptr;
    engine::Node* open_ = nullptr;
};

class LevelScene : public BaseGameScene {
public:
    // The level screen of the stored player level.
    static engine::RefPtr<LevelScene> create();
    static LevelScene* current();
    const char* typeName() const override { return "LevelScene"; }
    bool init() override;
    ~LevelScene() override;
    void onEnter() override;

    int levelNumber() const { return level_; }
    bool dealt() const { return dealt_; }
    CardTable& table() { return table_; }
    GameHud* hud() const { return hud_.get(); }
    CardNode* cardNode(int index) const;
    float secondsPlayed() const { return played_; }
    bool ended() const { return ended_; }
    const WinResult& winResult() const { return win_; }

    // The quit button: the out-of-cards video offer when it may show, else the quit confirmation
    // when something would be lost, else the give-up popup.
    void onQuitPressed();
    // The level is lost (out of cards without an offer, or given up): the lose popup.
    void showLose();
    // The level start popup over this screen (retry).
    void showRetry();
    // After a win (and the piggy bank's fill, when it runs): the level-win screen.
    void showLevelResult();
    void goHome();

    // Pre-level boosters chosen in the level start popup for the next level screen.
    static BoosterSelection& nextBoosters();

    // The guide overlay (its owner's factory), added at depth 5 when the screen is built; it
    // reaches the card table through this screen.
    using OverlayFactory = std::function<engine::RefPtr<engine::Node>(LevelScene&)>;
    static void setGuideOverlayFactory(OverlayFactory f);
    engine::Node* guideOverlay() const { return guide_.get(); }
    // Run after every deal (the first table and each extra one): the card guides look for their
    // card here (cardNode, table()).
    using DealtHook = std::function<void(LevelScene&)>;
    static bool registerDealtHook(int order, std::string name, DealtHook hook);
    // Run after every change of the table (a move, a draw, cards added), once the piles are redrawn.
    static bool registerTableChangedHook(int order, std::string name, DealtHook hook);
    // A tapped table card that cannot be played while the last move can be undone (the miss guide).
    static void setMissedTapHook(DealtHook hook);
    static void setHooksAside();  ///< tests: hooks and overlay factory set aside, and back
    static void restoreHooks();

private:
    LevelScene() = default;
    void buildCards();
    void runDealtHooks();
    void onTableEvent(const TableEvent& e);
    void onWon();
    void onOutOfCards();
    void onVideoWatched();

    int level_ = 0;
    bool dealt_ = false;
    bool ended_ = false;
    float played_ = 0;
    CardTable table_;
    engine::RefPtr<GameHud> hud_;
    engine::RefPtr<engine::Node> guide_;
    std::vector<CardNode*> cards_;
    WinResult win_;
};

// Video request kinds of the out-of-cards offers.
constexpr int kVideoPlus3Cards = 12;
constexpr int kVideoPlus5Cards = 13;

}  // namespace game
