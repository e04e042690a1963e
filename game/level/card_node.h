// The card node of the table and its kinds: each kind overrides the five card operations.
#pragma once
#include <functional>
#include <string>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"
#include "game/level/card_data.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CardNode : public engine::Node {
public:
    const char* typeName() const override { return "CardNode"; }

    // Data set-up: keeps the card, builds the content once, then shows its state.
    virtual void setupData(const CardData& card);
    // Front check: true when the face shows (the card lies face up); updates face and back.
    virtual bool checkFront();
    // Rank change: the face follows the rank (and suit) of the card.
    virtual void changeRank(int rank);
    // Blocker display: the kind's blocker and its count, hidden once it is open.
    virtual void showBlocker();
    // Content build: the node's children from its scene file.
    virtual void buildContent();

    // Plays the show timeline: 0 appears (frames 0..10), 1 appears and turns over (0..30).
    void showCardNode(int showType);
    // Every shown part again from the data (after a move, an undo or a lock change).
    void refresh(const CardData& card);

    const CardData& data() const { return card_; }
    int tableIndex() const { return index_; }
    void setTableIndex(int i) { index_ = i; }
    engine::ui::Button* button() const { return button_; }
    engine::Timeline* timeline() const { return timeline_.get(); }
    std::string facePicture() const;
    // A tap on the card's button (the level screen forwards it to the card table).
    std::function<void(CardNode*)> onTapped;

protected:
    CardNode() = default;
    virtual std::string blockerPicture() const;

    CardData card_;
    int index_ = -1;
    bool built_ = false;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::Sprite* back_ = nullptr;
    engine::Sprite* face_ = nullptr;
    engine::Node* blocker_ = nullptr;
    engine::ui::Text* blockerText_ = nullptr;
    engine::Node* ticket_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
};

class NormalCardNode : public CardNode {
public:
    const char* typeName() const override { return "NormalCardNode"; }
    static engine::RefPtr<NormalCardNode> create();
};

class WildCardNode : public CardNode {
public:
    const char* typeName() const override { return "WildCardNode"; }
    static engine::RefPtr<WildCardNode> create();
    void changeRank(int rank) override;  // a wild card shows no rank
};

// Closed until a card of its blocker suit reaches the open pile; the blocker shows that suit.
class MagnetCardNode : public CardNode {
public:
    const char* typeName() const override { return "MagnetCardNode"; }
    static engine::RefPtr<MagnetCardNode> create();
    void showBlocker() override;
};

// Drawn with a back cover over the card until its covers are peeled.
class BackCoverCardNode : public CardNode {
public:
    const char* typeName() const override { return "BackCoverCardNode"; }
    static engine::RefPtr<BackCoverCardNode> create();
    bool checkFront() override;  // the cover hides the face while it lasts
};

class MoleCardNode : public CardNode {
public:
    const char* typeName() const override { return "MoleCardNode"; }
    static engine::RefPtr<MoleCardNode> create();
};

class MedusaCardNode : public CardNode {
public:
    const char* typeName() const override { return "MedusaCardNode"; }
    static engine::RefPtr<MedusaCardNode> create();
};

// The kinds' factories build an empty node; setupData gives it a card.
engine::RefPtr<CardNode> createNormalCard();
engine::RefPtr<CardNode> createWildCard();
engine::RefPtr<CardNode> createMagnetCard();
engine::RefPtr<CardNode> createBackCoverCardNode();
engine::RefPtr<CardNode> createMoleCard();
engine::RefPtr<CardNode> createMedusaCard();
// The node of a card's kind, set up with the card.
engine::RefPtr<CardNode> createCardNode(const CardData& card);

constexpr const char* kCardNodeFile = "level/card_node.csb";
constexpr const char* kCardSheet = "level/card_sheet.json";
// The sheet of the level's pictures (cards, blockers, tickets), loaded once.
void ensureCardSheet();

}  // namespace game
