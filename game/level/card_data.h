// One card of a level as its file gives it, plus the state it takes on during play.
#pragma once
#include <cstdint>

namespace game {

// Kind numbers are stored in level files; keep them stable.
enum class CardKind : std::int32_t {
    Normal = 0,
    Wild = 5,       // matches any rank and accepts any rank on top of it
    Magnet = 9,     // locked until a card of its blocker suit reaches the open pile
    // The counted blockers: a card played from the table or drawn from the pile lowers the count
    // (a back cover only while it lies free); the wild booster does not count.
    BackCover = 21, // covered
    Mole = 22,      // hidden
    Medusa = 23,    // stone; counts draws only
};

bool isKnownCardKind(int kind);
// Kinds whose cards may be given event tickets at the deal.
bool kindCanCarryTicket(CardKind kind);

constexpr int kRankCount = 13;  // 0 = ace … 12 = king
constexpr int kSuitCount = 4;
constexpr int kRandom = -1;     // rank or suit left to the deal

struct CardData {
    // From the level file.
    int id = 0;
    CardKind kind = CardKind::Normal;
    float x = 0, y = 0;       ///< centre, in table units
    int layer = 0;            ///< higher layers lie on top
    bool faceUp = false;      ///< shown face up from the deal on, even while covered
    float rotation = 0;       ///< degrees, for display only
    int rank = kRandom;       ///< fixed rank, or kRandom
    int suit = kRandom;       ///< fixed suit, or kRandom
    int lock = 0;             ///< blocker count of Magnet (ignored), BackCover, Mole, Medusa
    int blockerSuit = kRandom;///< Magnet: the suit that opens it

    // Run-time state, set by the deal and by play.
    int curRank = 0;
    int curSuit = 0;
    bool removed = false;
    bool shownFaceUp = false; ///< turned over (free, or faceUp in the file)
    int lockLeft = 0;         ///< 0 = no blocker left
    int blockersLeft = 0;     ///< cards still lying on top of this one
    int ticketEvent = -1;     ///< index in the ticket registry, -1 = none
    int ticketCount = 0;

    bool isWild() const { return kind == CardKind::Wild; }
};

// A card of the draw pile or the open pile.
struct PileCard {
    int rank = 0;
    int suit = 0;
    bool wild = false;
    int fromTable = -1;  ///< table card index when it came from the table, else -1
};

}  // namespace game
