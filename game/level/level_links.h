// The calls level play makes into other features; each owner fills its slots at start-up.
#pragma once
#include <cstdint>
#include <functional>


namespace game {

class LevelRetryPopup;

// Every slot may stay empty: level play then takes the neutral result (nothing counted or
// credited, 0 read). Owners set their slots from a static registration in their own module,
// so level play never includes another feature's insides.
struct LevelLinks {
    // Economy: coins, items, lives (lives stay empty until their owner wires them).
    std::function<int()> getCoins;
    std::function<void(int delta)> addCoins;
    std::function<int(int kind)> getItemCount;
    std::function<void(int kind, int delta)> addItemCount;
    std::function<bool(int kind)> isItemUnlimited;
    std::function<std::int64_t(int kind)> unlimitedItemTimeLeft;  // seconds
    std::function<void()> chargeLifeOnLoss;       // setLives(livesCount() - 1)
    std::function<bool()> hasLifeToStart;          // a life or unlimited lives
    std::function<void()> openLivesRefill;         // LivesRefillPopup over the running scene

    // Quest, card run, chests, monthly quest, adventure pass.
    std::function<bool(int suit, int rank)> assignQuest;
    std::function<int()> getQuestType;
    std::function<void(int suitKind)> advanceCardRun;
    std::function<void()> undoCardRunStep;
    std::function<void()> breakCardRun;
    std::function<void()> resetCardRun;
    std::function<void(int)> addLevelChestLevel;
    std::function<void()> finishLevelStars;
    std::function<int()> levelStars;
    std::function<void()> monthlyQuestAddFinishedLevel;
    // checkAdventurePassTask(type) then addAdventurePassProgress(type, amount), while the pass runs.
    std::function<void(int type, int amount)> countAdventurePassTask;
    std::function<void()> discardAdventurePassGains;
    std::function<void()> keepAdventurePassGains;  // the win stores what its level counted
    std::function<bool()> questPointsPending;
    std::function<void()> discardQuestPoints;     // a lost level drops its quest points
    std::function<void()> keepQuestPoints;        // a won level's points stored with the win
    // Guides, piggy bank.
    std::function<void(LevelRetryPopup* popup, float x, float y, int kind)> showBoosterGuide;
    // Returns true when it took over the end of a won level (it calls showLevelResult later).
    std::function<bool()> checkPiggyBankAfterWin;
};

LevelLinks& levelLinks();

}  // namespace game
