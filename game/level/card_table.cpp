// Card table rules: the deal with its hidden winning line, free cards, matching, draw, undo, end.
#include "game/level/card_table.h"

#include <algorithm>
#include <utility>

#include "engine/platform/random.h"
#include "game/level/level_links.h"
#include "game/level/ticket_cards.h"

namespace game {

namespace {

// Carries out the rules of a level played over one or more tables. deal stores the level and hands
// over to dealTable, which resets the cards, works out which lie on which, and lets construct fill
// the open ranks and suits by playing a trial game on copies. During play, taps, draws, boosters
// and undo change the shared cards_, stock_ and open_, report through emit and the level links,
// and finish with afterChange, which settles the state. Emptying a table deals the next one or
// wins. Card indices link all the lists, so cards_ must keep its order while a table is in play.
int randBelow(int n) { return n <= 1 ? 0 : engine::Random::next() % n; }

// Positions are centres and both cards have the same size, so they overlap when the centres are
// closer than one width and one height. With w = 80, centres 79 apart in x can overlap and 80
// apart cannot. Rotation is ignored.
bool overlaps(const CardData& a, const CardData& b, float w, float h) {
    // Strict: cards that only touch along an edge do not cover each other.
    return std::abs(a.x - b.x) < w && std::abs(a.y - b.y) < h;
}

// Adventure pass task types counted per table card by suit: its one-suit and its two-suit type.
constexpr int kSuitTask[kSuitCount] = {4, 3, 2, 5};
// Suits 0 and 1 share one type and suits 2 and 3 the other, so each counted card adds to one task
// of each table.
constexpr int kTwoSuitTask[kSuitCount] = {10, 10, 9, 9};
constexpr int kTaskLeftoverDrawCards = 7;
constexpr int kTaskUseWildBooster = 11;
// Passed to advanceCardRun in place of a suit; it lies outside the real suits 0..3.
constexpr int kWildSuitKind = 5;

}  // namespace

bool ranksAdjacent(int a, int b) {
    if (a < 0 || b < 0 || a >= kRankCount || b >= kRankCount) return false;
    // Ranks form a ring: 0 and 12 differ by 12, which is kRankCount - 1, so ace and king are
    // neighbours. Equal ranks give 0 and do not match.
    const int d = std::abs(a - b);
    return d == 1 || d == kRankCount - 1;
}

bool cardsMatch(int rank, bool wild, int topRank, bool topWild) {
    return wild || topWild || ranksAdjacent(rank, topRank);
}

bool CardTable::deal(const LevelFile& level, const DealOptions& options) {
    if (level.tables.empty()) return false;
    // Kept as a copy because the later tables are dealt from it in the middle of play. The piles
    // must be emptied before dealTable, which carries over whatever the stock holds.
    level_ = level;
    options_ = options;
    stock_.clear();
    open_.clear();
    moves_ = 0;
    // Reset only here, while construct can only clear it, so one table without a full line marks
    // the whole level.
    dealWinnable_ = true;
    if (const auto& reset = levelLinks().resetCardRun) reset();
    dealTable(0, true);
    return true;
}

int CardTable::drawRandomSuit() {
    const int q = options_.questType;
    // With a quest suit set, that suit comes out in 40 percent of calls directly and in a quarter
    // of the other 60, so 55 percent in all and 15 for each other suit. Without one, each suit has
    // 25.
    if (q >= 0 && q < kSuitCount && randBelow(100) < 40) return q;
    return randBelow(kSuitCount);
}

PileCard CardTable::randomPileCard(bool wild) {
    PileCard p;
    p.rank = randBelow(kRankCount);
    p.suit = drawRandomSuit();
    p.wild = wild;
    return p;
}

// Fills two views of the same relation: covers_[i] lists the cards lying on i, and covering_[j]
// the cards under j. The first gives the starting blocker counts; the second shows whose count
// drops when j leaves. Every higher overlapping layer counts, not just the next one, and cards on
// the same layer never block each other.
void CardTable::buildBlockers() {
    const std::size_t n = cards_.size();
    covers_.assign(n, {});
    covering_.assign(n, {});
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (cards_[j].layer > cards_[i].layer &&
                overlaps(cards_[i], cards_[j], level_.cardWidth, level_.cardHeight)) {
                covers_[i].push_back(static_cast<int>(j));
                covering_[j].push_back(static_cast<int>(i));
            }
}

void CardTable::dealTable(int table, bool firstTable) {
    table_ = table;
    // The snapshots are indexed by the cards of the table just left, so they must not outlive it.
    history_.clear();
    cards_ = level_.tables[table].cards;
    for (auto& c : cards_) {
        c.removed = false;
        // A magnet is either closed or open, so its count starts at 1 whatever the file says.
        c.lockLeft = c.kind == CardKind::Magnet ? 1 : c.lock;
        c.ticketEvent = -1;
        c.ticketCount = 0;
        c.curRank = c.rank;
        c.curSuit = c.suit;
    }
    buildBlockers();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i].blockersLeft = static_cast<int>(covers_[i].size());
        cards_[i].shownFaceUp = cards_[i].faceUp || cards_[i].blockersLeft == 0;
        // The suit has to be settled before construct runs, because the trial game compares it
        // with each card it plays or draws.
        if (cards_[i].kind == CardKind::Magnet && cards_[i].blockerSuit == kRandom)
            cards_[i].blockerSuit = randBelow(kSuitCount);
    }
    left_ = static_cast<int>(cards_.size());

    // The draw order: the cards still in the pile (top first), then this table's new cards,
    // which go under them. New cards get their ranks from the hidden line.
    const int added = level_.tables[table].stock;
    std::vector<int> ranks, suits;
    // The top of stock_ is its back, while these lists run in draw order, so the pile is read
    // backwards. A stock of A, B, C with C on top and two new cards gives C, B, A, new, new.
    for (auto it = stock_.rbegin(); it != stock_.rend(); ++it) {
        ranks.push_back(it->rank);
        suits.push_back(it->suit);
    }
    std::vector<bool> wilds;
    for (auto it = stock_.rbegin(); it != stock_.rend(); ++it) wilds.push_back(it->wild);
    ranks.resize(ranks.size() + added, kRandom);
    suits.resize(suits.size() + added, kRandom);
    wilds.resize(wilds.size() + added, false);
    if (firstTable && ranks.empty()) {  // the open pile needs a first card
        ranks.push_back(kRandom);
        suits.push_back(kRandom);
        wilds.push_back(false);
    }
    construct(ranks, suits, wilds);

    stock_.clear();
    // Turns draw order back into pile order: index 0 is pushed last and ends up on top.
    for (int i = static_cast<int>(ranks.size()) - 1; i >= 0; --i)
        stock_.push_back({ranks[i], suits[i], wilds[i], -1});
    // Only the first table turns over a card; later tables go on from the open card the previous
    // one left.
    if (firstTable && !stock_.empty()) {
        open_.push_back(stock_.back());
        stock_.pop_back();
    }
    markTicketCardsForRunningEvents(cards_);
    // Set before afterChange, which leaves the Empty and Won states alone and could not otherwise
    // mark a table dealt without any move.
    state_ = TableState::Playing;
    emit(TableEventKind::TableDealt, -1, table);
    afterChange();
}

// Plays the table out along a random line, giving every rank and suit left to the deal the
// value that line needs, so each deal can be won with the cards of its pile. The difficulty
// sets how often the line breaks its runs with a draw.
void CardTable::construct(std::vector<int>& pileRanks, std::vector<int>& pileSuits,
                          const std::vector<bool>& pileWild) {
    const std::size_t n = cards_.size();
    // The trial game runs on these copies; cards_ receives only the final ranks and suits, so its
    // locks and blocker counts are still fresh when play starts.
    std::vector<int> rank(n), suit(n), blockers(n), lock(n);
    std::vector<bool> removed(n, false), wild(n);
    std::vector<CardKind> kind(n);
    // The cards still on the table, in index order: the loops of each step walk only these.
    std::vector<int> live(n);
    for (std::size_t i = 0; i < n; ++i) {
        live[i] = static_cast<int>(i);
        kind[i] = cards_[i].kind;
        rank[i] = cards_[i].rank;
        suit[i] = cards_[i].suit;
        blockers[i] = cards_[i].blockersLeft;
        lock[i] = cards_[i].lockLeft;
        wild[i] = cards_[i].isWild();
    }
    const int p = std::clamp(options_.difficulty, -100, 100);
    // Difficulty 0 gives 0.25, 100 gives 0.05 and -100 gives 0.45, so a higher setting means fewer
    // deliberate breaks and longer runs.
    const float breakChance = std::clamp(0.25f - 0.2f * static_cast<float>(p) / 100.0f, 0.05f, 0.45f);

    std::size_t d = 0;  // next pile card to draw
    int openRank = 0;
    bool openWild = false;
    // Takes the next pile card and settles its rank and suit if they are open. forced means that
    // no card can be played, so the values are chosen to help; isDraw is false for the first open
    // card, which must not lower any blocker. Returns false when the pile is used up.
    auto drawOne = [&](bool forced, bool isDraw) -> bool {
        if (d >= pileRanks.size()) return false;
        if (pileSuits[d] == kRandom) {
            pileSuits[d] = drawRandomSuit();
            if (forced) {  // open a locked magnet on the way
                for (std::size_t i = 0; i < n; ++i)
                    if (!removed[i] && cards_[i].kind == CardKind::Magnet && lock[i] > 0 && blockers[i] == 0) {
                        pileSuits[d] = cards_[i].blockerSuit;
                        break;
                    }
            }
        }
        if (pileRanks[d] == kRandom) {
            pileRanks[d] = randBelow(kRankCount);
            // When the line is stuck, a free card of fixed rank asks for a neighbour of its rank.
            for (std::size_t i = 0; i < n && forced; ++i)
                if (!removed[i] && blockers[i] == 0 && lock[i] == 0 && rank[i] != kRandom && !wild[i]) {
                    // Adding 12 and taking the rest by 13 is a step down without going negative:
                    // rank 0 gives 1 or 12, and rank 12 gives 0 or 11.
                    pileRanks[d] = (rank[i] + (randBelow(2) ? 1 : kRankCount - 1)) % kRankCount;
                    break;
                }
        }
        openRank = pileRanks[d];
        openWild = pileWild[d];
        for (int i : live) {
            if (!isDraw) break;
            if (lock[i] == 0) continue;
            // These lock rules mirror applyReachedOpen. If the two differ, the line found here may
            // not be playable in the real game.
            const CardKind k = kind[i];
            if (k == CardKind::Medusa || k == CardKind::Mole || (k == CardKind::BackCover && blockers[i] == 0))
                --lock[i];
            if (k == CardKind::Magnet && !pileWild[d] && cards_[i].blockerSuit == pileSuits[d]) lock[i] = 0;
        }
        ++d;
        return true;
    };

    // Records the trial game in order: a card index for a play, -1 for a draw.
    line_.clear();
    if (open_.empty()) {
        drawOne(false, false);  // the first open card is turned over, not drawn
    } else {
        openRank = open_.back().rank;
        openWild = open_.back().wild;
    }
    // The first pile card of the first table became the open card above; it is still part of
    // the pile vectors (the caller turns it over), so the line draws from index d on.
    int remaining = static_cast<int>(n);
    std::vector<int> eligible;
    // Each pass either removes a card or uses up a pile card, so the loop must end.
    while (remaining > 0) {
        eligible.clear();
        // Draws the line may still need: one per card of fixed rank, per blocker count and per
        // closed magnet; a run is broken on purpose only with more than that in hand.
        int reserve = 1 + remaining / 8;
        // A card of open rank is eligible whatever lies on top, since its rank can still be chosen
        // to fit. For the reserve, 16 cards left with three fixed ranks and one Mole of count 2
        // give 1 + 2 + 3 + 2 = 8, so a deliberate break needs at least 9 draws in hand.
        for (int i : live) {
            if (blockers[i] == 0 && lock[i] == 0 &&
                (wild[i] || openWild || rank[i] == kRandom || ranksAdjacent(rank[i], openRank)))
                eligible.push_back(i);
            if (rank[i] != kRandom && !wild[i]) ++reserve;
            const CardKind k = kind[i];
            if (k == CardKind::Medusa || k == CardKind::Mole || k == CardKind::BackCover) reserve += lock[i];
            if (k == CardKind::Magnet && lock[i] > 0) ++reserve;
        }
        const int drawsLeft = static_cast<int>(pileRanks.size() - d);
        const bool voluntary = !eligible.empty() && drawsLeft > reserve && engine::Random::unit() < breakChance;
        if (eligible.empty() || voluntary) {
            if (!drawOne(eligible.empty(), true)) {
                // The pile ran out before the table was cleared. The cards not reached get random
                // values below, and the deal goes on without a known winning line.
                dealWinnable_ = false;
                break;
            }
            line_.push_back(-1);
            continue;
        }
        const int e = eligible[randBelow(static_cast<int>(eligible.size()))];
        // The rank is chosen only now, to fit the open card: on a 5 it becomes 4 or 6, and on a
        // wild card it can be anything.
        if (rank[e] == kRandom)
            rank[e] = openWild ? randBelow(kRankCount)
                               : (openRank + (randBelow(2) ? 1 : kRankCount - 1)) % kRankCount;
        if (suit[e] == kRandom) suit[e] = drawRandomSuit();
        // The blockers count the move while the cards it frees are still covered (a back cover
        // peels only when it lay free before the move).
        removed[e] = true;
        // live stays sorted and still holds e, so the binary search lands exactly on it.
        live.erase(std::lower_bound(live.begin(), live.end(), e));
        --remaining;
        for (int i : live) {
            if (lock[i] == 0) continue;
            const CardKind k = kind[i];
            // Medusa is left out because only draws lower its count. The rules here have to agree
            // with applyTableMoveLocks.
            if (k == CardKind::Mole || (k == CardKind::BackCover && blockers[i] == 0)) --lock[i];
            if (k == CardKind::Magnet && !wild[e] && cards_[i].blockerSuit == suit[e]) lock[i] = 0;
        }
        for (int j : covering_[e]) --blockers[j];
        openRank = rank[e];
        openWild = wild[e];
        line_.push_back(e);
    }
    for (std::size_t i = 0; i < n; ++i) {
        cards_[i].curRank = rank[i] == kRandom ? randBelow(kRankCount) : rank[i];
        cards_[i].curSuit = suit[i] == kRandom ? drawRandomSuit() : suit[i];
    }
    // Pile cards the line never drew are still open; after this no kRandom is left for play to
    // meet.
    for (std::size_t i = 0; i < pileRanks.size(); ++i) {
        if (pileRanks[i] == kRandom) pileRanks[i] = randBelow(kRankCount);
        if (pileSuits[i] == kRandom) pileSuits[i] = drawRandomSuit();
    }
}

bool CardTable::isFree(int card) const {
    if (card < 0 || card >= static_cast<int>(cards_.size())) return false;
    const CardData& c = cards_[card];
    return !c.removed && c.blockersLeft == 0;
}

bool CardTable::canPlay(int card) const {
    // OutOfCards still allows a play, so a table can go on after help arrives. isForbid is not
    // looked at here; the tap and draw entry points test it.
    if (state_ != TableState::Playing && state_ != TableState::OutOfCards) return false;
    if (!isFree(card) || open_.empty()) return false;
    const CardData& c = cards_[card];
    if (c.lockLeft > 0) return false;
    const PileCard& top = open_.back();
    return cardsMatch(c.curRank, c.isWild(), top.rank, top.wild);
}

bool CardTable::hasPlayableCard() const {
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
        if (canPlay(i)) return true;
    return false;
}

void CardTable::emit(TableEventKind kind, int card, int value) {
    // The handler runs at once, often halfway through a move: CardFlipped, for example, arrives
    // before the played card is on the open pile.
    if (onEvent) onEvent(TableEvent{kind, card, value});
}

// Also returns true when the tap cleared the table, in which case the cards may already be those
// of the next one.
bool CardTable::onTableCardTapped(int card) {
    if (isForbid || !canPlay(card)) return false;
    takeFromTable(card);
    return true;
}

void CardTable::applyTableMoveLocks(int moved, const std::vector<bool>& freeBefore) {
    const CardData& m = cards_[moved];
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        CardData& c = cards_[i];
        if (c.removed || c.lockLeft == 0) continue;
        const int before = c.lockLeft;
        // A Mole counts down even while covered. A back cover needs freeBefore, because by now the
        // blocker counts include this move and a card it has just uncovered would lose a layer too
        // early.
        if (c.kind == CardKind::Mole || (c.kind == CardKind::BackCover && freeBefore[i])) --c.lockLeft;
        if (c.kind == CardKind::Magnet && !m.isWild() && c.blockerSuit == m.curSuit) c.lockLeft = 0;
        if (c.lockLeft != before) emit(TableEventKind::LockChanged, i, c.lockLeft);
    }
}

void CardTable::takeFromTable(int card) {
    Move mv;
    mv.card = card;
    mv.left = left_;
    mv.before.reserve(cards_.size());
    std::vector<bool> freeBefore(cards_.size());
    // The snapshot covers every card and is taken before anything changes, since one move can
    // alter covers, faces and locks far from the tapped card.
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const CardData& c = cards_[i];
        mv.before.push_back({c.removed, c.shownFaceUp, static_cast<std::int16_t>(c.lockLeft),
                             static_cast<std::int16_t>(c.blockersLeft)});
        freeBefore[i] = !c.removed && c.blockersLeft == 0;
    }
    history_.push_back(std::move(mv));

    CardData& c = cards_[card];
    c.removed = true;
    --left_;
    ++moves_;
    for (int j : covering_[card]) {
        CardData& under = cards_[j];
        // The count drops for each card underneath, and only the last cover to leave turns it
        // over: a card under two others stays as it is after the first.
        if (--under.blockersLeft == 0 && !under.shownFaceUp) {
            under.shownFaceUp = true;
            emit(TableEventKind::CardFlipped, j);
        }
    }
    applyTableMoveLocks(card, freeBefore);
    // The index stored here is what canUndo later compares with the last history entry.
    open_.push_back({c.curRank, c.curSuit, c.isWild(), card});
    emit(TableEventKind::CardMoved, card);

    const LevelLinks& links = levelLinks();
    if (!c.isWild() && links.assignQuest) links.assignQuest(c.curSuit, c.curRank);
    if (links.advanceCardRun) links.advanceCardRun(c.isWild() ? kWildSuitKind : c.curSuit);
    if (links.countAdventurePassTask && !c.isWild() && c.curSuit >= 0 && c.curSuit < kSuitCount) {
        links.countAdventurePassTask(kSuitTask[c.curSuit], 1);
        links.countAdventurePassTask(kTwoSuitTask[c.curSuit], 1);
    }
    if (c.ticketCount > 0 && c.ticketEvent >= 0) {
        const int count = c.ticketCount;
        const int ev = c.ticketEvent;
        // The flight is paid once: the card's mark is gone for good, undo does not bring it back.
        c.ticketCount = 0;
        c.ticketEvent = -1;
        const auto& events = ticketEvents();
        if (ev < static_cast<int>(events.size()) && events[ev].fly) {
            const engine::Vec2 at = toWorld ? toWorld(c) : engine::Vec2(c.x, c.y);
            events[ev].fly(at, count);
        }
        emit(TableEventKind::TicketCleared, card, count);
    }

    if (left_ == 0) {
        if (table_ + 1 < tableCount()) {
            // The undrawn stock and the open pile carry over. dealTable replaces cards_, which
            // leaves the reference c invalid, so nothing may follow but the return.
            dealTable(table_ + 1, false);
            return;
        }
        history_.clear();
        state_ = TableState::Won;
        if (links.countAdventurePassTask)
            for (std::size_t i = 0; i < stock_.size(); ++i) links.countAdventurePassTask(kTaskLeftoverDrawCards, 1);
        emit(TableEventKind::Won);
        return;
    }
    afterChange();
}

void CardTable::applyReachedOpen(int suit, bool wild, bool fromStock) {
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        CardData& c = cards_[i];
        if (c.removed || c.lockLeft == 0) continue;
        const int before = c.lockLeft;
        // A draw uncovers nothing, so the current blocker count is enough for a back cover here,
        // unlike after a table move.
        if (fromStock && (c.kind == CardKind::Medusa || c.kind == CardKind::Mole ||
                          (c.kind == CardKind::BackCover && c.blockersLeft == 0)))
            --c.lockLeft;
        if (c.kind == CardKind::Magnet && !wild && c.blockerSuit == suit) c.lockLeft = 0;
        if (c.lockLeft != before) emit(TableEventKind::LockChanged, i, c.lockLeft);
    }
}

bool CardTable::drawFromStock() {
    if (isForbid || stock_.empty()) return false;
    if (state_ != TableState::Playing && state_ != TableState::OutOfCards) return false;
    PileCard p = stock_.back();
    stock_.pop_back();
    p.fromTable = -1;
    open_.push_back(p);
    history_.clear();  // the drawn card now lies on every earlier move
    // Runs before afterChange, because a lock opened by this draw can give the player a move.
    applyReachedOpen(p.suit, p.wild, true);
    const LevelLinks& links = levelLinks();
    if (links.breakCardRun) links.breakCardRun();
    if (!p.wild && links.assignQuest) links.assignQuest(p.suit, p.rank);
    emit(TableEventKind::Drawn);
    afterChange();
    return true;
}

bool CardTable::canUndo() const {
    if (state_ != TableState::Playing && state_ != TableState::OutOfCards) return false;
    // At least two open cards are needed so that one remains to play on. The index test alone
    // would not do: after a new table is dealt, the top card still carries an index from the old
    // one, and the empty history rules it out.
    return open_.size() >= 2 && open_.back().fromTable >= 0 && !history_.empty() &&
           history_.back().card == open_.back().fromTable;
}

bool CardTable::undoLastMove() {
    if (!canUndo()) return false;
    Move mv = std::move(history_.back());
    history_.pop_back();
    // Ranks and suits are not in the snapshot because no move changes them. The ticket fields are
    // left as they are, so a paid ticket is not paid again.
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        CardData& c = cards_[i];
        c.removed = mv.before[i].removed;
        c.shownFaceUp = mv.before[i].shownFaceUp;
        c.lockLeft = mv.before[i].lockLeft;
        c.blockersLeft = mv.before[i].blockersLeft;
    }
    left_ = mv.left;
    open_.pop_back();
    if (const auto& step = levelLinks().undoCardRunStep) step();
    emit(TableEventKind::CardReturned, mv.card);
    afterChange();
    return true;
}

void CardTable::dealStockCards(int n, float delay) {
    (void)delay;  // the screen staggers the flights; the cards are in the pile at once
    if (n <= 0 || state_ == TableState::Empty || state_ == TableState::Won) return;
    n = std::min(n, kMaxStock);
    // New cards go on the back of stock_, which is its top, so they are drawn before the older
    // ones. Their values are plain random and take no part in the winning line.
    for (int i = 0; i < n; ++i) stock_.push_back(randomPileCard(false));
    emit(TableEventKind::StockAdded, -1, n);
    afterChange();
}

void CardTable::addWildCardToStock(int n, bool wild, engine::Vec2 from) {
    (void)from;
    if (n <= 0 || state_ == TableState::Empty || state_ == TableState::Won) return;
    n = std::min(n, kMaxStock);
    for (int i = 0; i < n; ++i) stock_.push_back(randomPileCard(wild));
    emit(TableEventKind::StockAdded, -1, n);
    afterChange();
}

void CardTable::flyWildBoosterCard(engine::Vec2 from) {
    (void)from;
    if (state_ != TableState::Playing && state_ != TableState::OutOfCards) return;
    PileCard w = randomPileCard(true);
    // Goes straight to the open pile without applyReachedOpen, so no lock changes; any free card
    // without a lock can then be played on it.
    open_.push_back(w);
    history_.clear();
    if (const auto& count = levelLinks().countAdventurePassTask) count(kTaskUseWildBooster, 1);
    emit(TableEventKind::WildToOpen);
    afterChange();
}

void CardTable::clearBlockers() {
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
        if (cards_[i].lockLeft > 0) {
            // Only the locks open; a card lying under others stays covered.
            cards_[i].lockLeft = 0;
            emit(TableEventKind::LockChanged, i, 0);
        }
    // The snapshots hold the old lock counts, and undoing to one would close the blockers again.
    history_.clear();
    afterChange();
}

// Switches between Playing and OutOfCards, and has to run after a change is complete, or it would
// judge a half-made move. The event goes out only on entering OutOfCards, so repeated calls do not
// report it twice; the way back, for example after new stock cards, is silent.
void CardTable::afterChange() {
    if (state_ == TableState::Playing && isOutOfMoves()) {
        state_ = TableState::OutOfCards;
        emit(TableEventKind::OutOfCards);
    } else if (state_ == TableState::OutOfCards && !isOutOfMoves()) {
        state_ = TableState::Playing;
    }
}

}  // namespace game
