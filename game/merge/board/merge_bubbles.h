// The board's bubble list "merge_bubbles": cell and end time of every bubbled item.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

constexpr int kMergeColumns = 9;
constexpr int kMergeRows = 7;
constexpr int kMergeBubbleSeconds = 60;

struct MergeBubbleRecord {
    int column = 0;
    int row = 0;
    std::int64_t endTime = 0;
};

bool isMergeGridCell(int column, int row);

// The process-wide list; loaded from the store on first use.
const std::vector<MergeBubbleRecord>& mergeBubbles();
// Every whole group of three; records off the 9 x 7 grid are dropped with a log line.
void loadBubbles();
void saveBubbles();
// The record at the cell, or null.
const MergeBubbleRecord* mergeBubbleAt(int column, int row);
// Seconds left when the end lies 1..60 s ahead; else 0.
int bubbleSecondsLeft(int column, int row);
// A record ending at now + seconds, unless the cell has one; saves when save is set.
void addBubbleRecord(int column, int row, int seconds, bool save);
void removeBubbleRecord(int column, int row, bool save);
void moveBubble(int fromColumn, int fromRow, int toColumn, int toRow);
// Drops every record whose end has passed or lies more than 60 s ahead; saves.
void pruneBubbles();
void clearBubbles();

}  // namespace game
