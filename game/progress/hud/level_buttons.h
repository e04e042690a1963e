// The in-level booster buttons (wild card, undo, extra cards) and the rules they share.
#pragma once
#include <functional>
#include <string>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CardTable;
class QuitLevelButton;

// ---- rules ----
enum class BoosterSpend { Item, Coins, NeedCoins };
// A held item is spent first; else the coins when they cover the price.
BoosterSpend chooseBoosterSpend(int held, int price, int coins);
// The count label: the count, a space and text 15.
std::string boosterCountText(int held);
// The card picture of the wild button for a card theme.
std::string wildCardPicture(int cardTheme);

// What the three buttons share: the bound root and timeline, the press feedback, the input lock
// of the card table, and the count label or price.
class LevelBoosterButton : public engine::Node {
public:
    engine::Node* root() const { return root_.get(); }
    engine::ui::Button* button() const { return button_; }
    engine::ui::Text* countLabel() const { return count_; }
    engine::Node* priceHolder() const { return price_; }
    engine::Timeline* timeline() const { return timeline_.get(); }
    bool isShown() const { return shown_; }
    void setTable(CardTable* table) { table_ = table; }

protected:
    // Binds root (scene from pool entry timelineEntry) and joins holder; false when the button lacks.
    bool bindRoot(engine::Node* root, engine::Node* holder, int timelineEntry, const std::string& buttonPath,
                  engine::Node* labelsParent);
    void showCount(int held, int price);
    void playRange(int from, int to);
    virtual void onRelease() = 0;

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* price_ = nullptr;
    CardTable* table_ = nullptr;
    bool shown_ = false;
    // Quit still acts while the table is locked: the level decides (an ended level leads home).
    bool actsWhileLocked_ = false;
};

class WildCardButton : public LevelBoosterButton {
public:
    static constexpr int kItemKind = 0;
    const char* typeName() const override { return "WildCardButton"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshWildCardButton();
    void showWildCardButton();
    void jumpWildCardButton();

protected:
    void onRelease() override;

private:
    void placeCardPicture();
};

class UndoButton : public LevelBoosterButton {
public:
    static constexpr int kItemKind = 2;
    const char* typeName() const override { return "UndoButton"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshUndoButton();
    void showUndoButton();
    void hideUndoButton();
    int undoIndex() const { return paid_; }

protected:
    void onRelease() override;

private:
    int paid_ = 0;
};

class AddCardsButton : public LevelBoosterButton {
public:
    static constexpr int kItemKind = 1;
    static constexpr int kCardsDealt = 5;
    static constexpr int kPassTaskType = 12;
    const char* typeName() const override { return "AddCardsButton"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshAddCardsButton();
    void showAddCardsButton();
    void hideAddCardsButton();
    int drawIndex() const { return paid_; }
    // The display's quit button, hidden after a draw.
    void setQuitButton(QuitLevelButton* quit) { quit_ = quit; }

protected:
    void onRelease() override;

private:
    int paid_ = 0;
    QuitLevelButton* quit_ = nullptr;  // a sibling in the same holder
};

// The level's quit button: the out-of-cards offer, the quit confirmation or the give-up popup (the
// level screen decides which, on release).
class QuitLevelButton : public LevelBoosterButton {
public:
    const char* typeName() const override { return "QuitLevelButton"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshQuitLevelButton();
    void showQuitLevelButton();
    void hideQuitLevelButton();
    void setOnQuit(std::function<void()> onQuit) { onQuit_ = std::move(onQuit); }

protected:
    void onRelease() override;

private:
    std::function<void()> onQuit_;
};

engine::RefPtr<WildCardButton> attachWildCardButton(engine::Node* root, engine::Node* holder);
engine::RefPtr<UndoButton> attachUndoButton(engine::Node* root, engine::Node* holder);
engine::RefPtr<AddCardsButton> attachAddCardsButton(engine::Node* root, engine::Node* holder);
engine::RefPtr<QuitLevelButton> attachQuitLevelButton(engine::Node* root, engine::Node* holder);

}  // namespace game
