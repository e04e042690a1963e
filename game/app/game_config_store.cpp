// The level flow's five integers under "game_config" and the theme statics.
#include "game/app/game_config_store.h"

#include "engine/base/process_state.h"
#include "game/app/packed_record.h"

namespace game {

// Keeps five integers in one shared record, reached by slot number, beside two theme numbers that
// lie outside it. Setting or changing a slot makes no save call here; saveGameConfig is the
// separate step. The themes return to 3 and 1 through the reset hook, not through resetGameConfig.
int GameConfigStore::ui_theme = 3;
int GameConfigStore::card_theme = 1;

namespace {
constexpr int kGameConfigLength = 5;

// The order of the entries gives the slot numbers, so it must match EGameConfig: the second entry
// describes slot 1.
const bool kSlotsRegistered = registerRecordSlots(
    "game_config", {countSlot("win streak: levels above 25 won in a row"),
     rangeSlot("deal difficulty percent for the next deal", -100, 100),
     timeSlot("game-clock time of the last level win"),
     countSlot("attempts of the current level"),
     countSlot("counted losses since the last win")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on the first call, then shared by every function below.
    static PackedRecord r("game_config", kGameConfigLength);
    return r;
}

const bool kThemesReset = [] {
    engine::addResetHook("game config themes", [] {
        GameConfigStore::ui_theme = 3;
        GameConfigStore::card_theme = 1;
    });
    return true;
}();

// For a slot such as -1 or 5, reads give 0 and writes are dropped.
bool validSlot(int slot) { return slot >= 0 && slot < kGameConfigLength; }
}  // namespace

int getGameConfig(int slot) {
    (void)kThemesReset;
    return validSlot(slot) ? record().get(slot) : 0;
}

void setGameConfig(int slot, int value) {
    if (validSlot(slot)) record().set(slot, value);
}

void changeGameConfig(int slot, int delta) {
    if (validSlot(slot)) record().change(slot, delta);
}

void resetGameConfig() { record().reset(); }
void loadGameConfig() { record().load(); }
void saveGameConfig() { record().save(); }

}  // namespace game
