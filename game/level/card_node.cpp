// Card nodes: the base built from its scene file, and the special kinds.
#include "game/level/card_node.h"

#include <string>

#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// Builds the visible card from a scene file and keeps it in step with its CardData. createCardNode
// picks the class for the card's kind and calls setupData, which builds the content once and then
// refreshes it. Later changes go through refresh, which copies the card into card_ and calls the
// virtual display steps; these read card_ rather than the argument, and a special kind overrides
// just the step that differs. The nodes hold no rules: a tap is only passed on through onTapped.
void ensureCardSheet() {
    auto& cache = engine::SpriteFrameCache::instance();
    if (!cache.isSpriteFramesWithFileLoaded(kCardSheet)) cache.addSpriteFramesWithFile(kCardSheet);
}

namespace {

template <class T>
engine::RefPtr<T> make() {
    return engine::RefPtr<T>(new T());
}
}  // namespace

void CardNode::buildContent() {
    if (built_) return;
    // Set before the load, so a scene file that fails to load is not tried again; the part
    // pointers then stay null, which is why the display steps test them.
    built_ = true;
    ensureCardSheet();
    engine::LoadedScene scene = engine::loadSceneWithTimeline(kCardNodeFile);
    if (!scene) return;
    setContentSize(scene.root->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    // The file's children move onto this node so paths read "Button_Card", not "CardNode/…".
    std::vector<engine::RefPtr<engine::Node>> children = scene.root->getChildren();
    // The loop walks its own list of references: taking a child off the root changes the root's
    // list, and the reference keeps the child alive until addChild takes it.
    for (auto& child : children) {
        child->removeFromParent(false);
        addChild(child.get(), child->getLocalZOrder(), child->getName());
    }
    timeline_ = engine::loadTimeline(kCardNodeFile);
    if (timeline_) {
        runAction(timeline_.get());
        // Frame 10 is where the plain appearance ends, so a card that never gets showCardNode
        // still stands fully shown.
        timeline_->gotoFrameAndPause(10);
    }
    // These lookups start at this node and work only after the children have moved here. The
    // pointers do not own the parts; the node tree does.
    button_ = engine::findChildAs<engine::ui::Button>(this, "Button_Card");
    back_ = engine::findChildAs<engine::Sprite>(this, "Sprite_Back");
    face_ = engine::findChildAs<engine::Sprite>(this, "Sprite_Face");
    blocker_ = engine::findChild(this, "Node_Blocker");
    blockerText_ = engine::findChildAs<engine::ui::Text>(this, "Node_Blocker/Text");
    ticket_ = engine::findChild(this, "Node_Ticket");
    ticketText_ = engine::findChildAs<engine::ui::Text>(this, "Node_Ticket/Text");
    if (button_)
        button_->addClickEventListener([this](engine::Ref*) {
            // The tap may deal the next table, which drops this node and its handler mid-call.
            engine::RefPtr<CardNode> keep(this);
            // Calls a copy of the handler, so the running function survives if onTapped is
            // replaced or cleared during the call.
            if (auto fn = onTapped) fn(this);
        });
}

void CardNode::setupData(const CardData& card) {
    buildContent();
    refresh(card);
}

void CardNode::refresh(const CardData& card) {
    // Must come first, because the steps below read the suit, the lock and the face state from
    // card_.
    card_ = card;
    setPosition(card.x, card.y);
    setRotation(card.rotation);
    if (getLocalZOrder() != card.layer) setLocalZOrder(card.layer);
    setVisible(!card.removed);
    changeRank(card.curRank);
    checkFront();
    showBlocker();
    if (ticket_) ticket_->setVisible(card.ticketCount > 0);
    if (ticketText_) ticketText_->setString(card.ticketCount > 0 ? std::to_string(card.ticketCount) : "");
}

std::string CardNode::facePicture() const {
    if (card_.isWild()) return "level/card_wild.png";
    return "level/card_" + std::to_string(card_.curSuit) + "_" + std::to_string(card_.curRank) + ".png";
}

bool CardNode::checkFront() {
    const bool front = card_.shownFaceUp;
    if (face_) face_->setVisible(front);
    if (back_) back_->setVisible(!front);
    return front;
}

void CardNode::changeRank(int rank) {
    card_.curRank = rank;
    // A rank or suit out of range, such as kRandom, names no card picture, so the face keeps the
    // one it has.
    if (face_ && rank >= 0 && rank < kRankCount && card_.curSuit >= 0 && card_.curSuit < kSuitCount)
        face_->setSpriteFrame(facePicture());
}

// The picture name carries the stored kind number: a Mole, kind 22, gives "level/blocker_22.png".
std::string CardNode::blockerPicture() const {
    return "level/blocker_" + std::to_string(static_cast<int>(card_.kind)) + ".png";
}

void CardNode::showBlocker() {
    const bool shown = card_.lockLeft > 0;
    if (blocker_) blocker_->setVisible(shown);
    if (!shown) return;
    if (auto* s = engine::findChildAs<engine::Sprite>(blocker_, "Sprite_Blocker")) s->setSpriteFrame(blockerPicture());
    if (blockerText_) blockerText_->setString(std::to_string(card_.lockLeft));
}

void CardNode::showCardNode(int showType) {
    if (!timeline_) return;
    // Any value other than 1 plays the short appearance.
    if (showType == 1) timeline_->gotoFrameAndPlay(0, 30, false);
    else timeline_->gotoFrameAndPlay(0, 10, false);
}

void WildCardNode::changeRank(int rank) {
    // The rank is still stored, so data() agrees with the table although the picture ignores it.
    card_.curRank = rank;
    if (face_) face_->setSpriteFrame("level/card_wild.png");
}

void MagnetCardNode::showBlocker() {
    // The base goes first because it writes the lock count as the text, which the line below then
    // replaces with the suit.
    CardNode::showBlocker();
    // The count of a magnet is its suit: the suit that opens it.
    if (blockerText_ && card_.lockLeft > 0) blockerText_->setString("suit " + std::to_string(card_.blockerSuit));
}

bool BackCoverCardNode::checkFront() {
    // A covered card may already count as face up in the data; its back stays until the lock count
    // reaches 0 and the node is refreshed.
    const bool front = card_.shownFaceUp && card_.lockLeft == 0;
    if (face_) face_->setVisible(front);
    if (back_) back_->setVisible(!front);
    return front;
}

engine::RefPtr<NormalCardNode> NormalCardNode::create() { return make<NormalCardNode>(); }
engine::RefPtr<WildCardNode> WildCardNode::create() { return make<WildCardNode>(); }
engine::RefPtr<MagnetCardNode> MagnetCardNode::create() { return make<MagnetCardNode>(); }
engine::RefPtr<BackCoverCardNode> BackCoverCardNode::create() { return make<BackCoverCardNode>(); }
engine::RefPtr<MoleCardNode> MoleCardNode::create() { return make<MoleCardNode>(); }
engine::RefPtr<MedusaCardNode> MedusaCardNode::create() { return make<MedusaCardNode>(); }

engine::RefPtr<CardNode> createNormalCard() { return NormalCardNode::create(); }
engine::RefPtr<CardNode> createWildCard() { return WildCardNode::create(); }
engine::RefPtr<CardNode> createMagnetCard() { return MagnetCardNode::create(); }
engine::RefPtr<CardNode> createBackCoverCardNode() { return BackCoverCardNode::create(); }
engine::RefPtr<CardNode> createMoleCard() { return MoleCardNode::create(); }
engine::RefPtr<CardNode> createMedusaCard() { return MedusaCardNode::create(); }

engine::RefPtr<CardNode> createCardNode(const CardData& card) {
    engine::RefPtr<CardNode> node;
    // There is no default case, so a kind number outside the enum leaves the node null and the
    // caller receives null.
    switch (card.kind) {
    case CardKind::Wild: node = createWildCard(); break;
    case CardKind::Magnet: node = createMagnetCard(); break;
    case CardKind::BackCover: node = createBackCoverCardNode(); break;
    case CardKind::Mole: node = createMoleCard(); break;
    case CardKind::Medusa: node = createMedusaCard(); break;
    case CardKind::Normal: node = createNormalCard(); break;
    }
    if (node) node->setupData(card);
    return node;
}

}  // namespace game
