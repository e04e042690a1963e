// Jackpot drop: tickets, free drops, the show rule, the drop's charge, the slot table and the boost.
#pragma once
#include <cstdint>

#include "engine/base/math.h"

namespace game {

constexpr int kJackpotDropPrice = 3500;
constexpr int kJackpotBoxKind = 4;
constexpr int kJackpotBoostKind = 9;
constexpr std::int64_t kJackpotShowGap = 781;
constexpr std::int64_t kJackpotBoostGap = 10800;

int jackpotSecondsLeft();
// "jackpot_ticket", read as 5 from 6 on.
int jackpotTicketCount();
// Stores min(stored, 5) + n.
void addJackpotTickets(int n);
// "dropFreeCount" += n, with no floor.
void addJackpotFreeDrops(int n);
int jackpotFreeDrops();
// The level-win check: 5 tickets or more become one free drop and 0 tickets. True when it turned.
bool turnJackpotTicketsIntoDrop();

bool canShowJackpot();
void markJackpotShown();

// How the drop under way was paid ("jackpot_drop_paid"): stored with the charge, cleared with the
// prize or the refund, so a drop is paid out or given back exactly once.
enum class JackpotCharge { None = 0, FreeDrop = 1, Coins = 2, Video = 3 };
JackpotCharge jackpotDropCharge();
// Takes a free drop, else 3,500 coins; None (nothing taken) when neither is there.
JackpotCharge chargeJackpotDrop();
// A drop paid by a watched video (nothing taken).
void startJackpotVideoDrop();
// Gives back what the drop under way took; none when nothing is under way.
void refundJackpotDrop();

// The prize slot at a board-world position (x already shifted back to the 1,280 layout): 0..8
// except 4 (the centre pays only by the hole), or -1.
int jackpotSlotAt(engine::Vec2 p);
// Pays prize kind 0..9 (r: the draw of slots 3 and 5) and ends the drop's charge, in one step.
// Returns the prize picture number (1..17), 0 for none.
int payJackpotPrize(int kind, int r);

// Boost presses: the meter in percent after k presses (0..4).
float jackpotBoostPercent(int presses);
bool jackpotBoostReady(std::int64_t now);
// A press: false when not ready. Stores the press time and the index; true with *freeDrop set
// when this was the fourth (a free drop is paid).
bool pressJackpotBoost(std::int64_t now, bool* freeDrop);

// "guestIndex": -1 until drawn once, then 0..29.
int jackpotGuestIndex();

}  // namespace game
