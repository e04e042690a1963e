// libFuzzer target: every record of a form of its own, from arbitrary stored text, through its reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/packed_record.h"
#include "game/events/tournament/tournament_state.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/merge/board/merge_board_state.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/orders/merge_orders.h"
#include "game/merge/stores/merge_storage.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/quests/monthly_quest_state.h"

namespace {

using fuzzsupport::check;

// Feeds arbitrary text to the records whose slot table is not marked packed, checking each twice:
// first as generic fields against the slot ranges, then through the reader for that key. The first
// input byte chooses the record and the remaining bytes become its stored text. The text must be
// in the store before the readers run, since several load from there instead of taking it as an
// argument. Last comes a check that reading left the stored text alone, apart from two records
// that may be redrawn.
std::vector<std::string> fieldKeys() {
    std::vector<std::string> keys;
    for (const auto& key : game::recordSlotKeys())
        if (!game::recordSlotTable(key)->packed) keys.push_back(key);
    return keys;
}

// The reader the game uses for key, over what is stored; each result within its table.
void readAsTheGame(const std::string& key, const std::string& text) {
    // A key that matches no branch gets only the generic field checks.
    if (key == "inbox_mails") {
        const auto mails = game::parseMails(text, 800'000'000);
        check(mails.size() <= static_cast<std::size_t>(game::kMailMax));
        for (const auto& m : mails)
            check(m.place >= 0 && m.place <= game::kMailPlaceMax && m.coins >= 0 && m.coins <= game::kMailCoinsCap &&
                  m.time >= 0);
    } else if (key == "merge_plate" || key == "merge_plate2") {
        // Text that gives no board is an accepted result; only a parsed board has its items
        // checked.
        if (const auto board = game::parseBoardRecord(text))
            for (const auto& item : *board) check(game::isStoredMergeItem(item.kind, item.level));
    } else if (key == "merge_plate_birth") {
        const auto births = game::parseBirthRecord(text);
        check(births.size() <= static_cast<std::size_t>(game::kMergeCellCount));
        for (const auto& b : births)
            check(game::isMergeGridCell(b.column, b.row) && b.charges >= 0 && b.readyTime >= 0 && b.feed0 >= 0 &&
                  b.feed1 >= 0);
    } else if (key == "merge_bubbles") {
        // Reads the store and leaves its result in shared state, which mergeBubbles then exposes;
        // the text argument is not used here.
        game::loadBubbles();
        check(game::mergeBubbles().size() <= static_cast<std::size_t>(game::kMergeCellCount));
        for (const auto& b : game::mergeBubbles()) check(game::isMergeGridCell(b.column, b.row) && b.endTime >= 0);
    } else if (key == "merge_storage" || key == "merge_storage_birth") {
        // Both keys lead to the same load, so either record can be damaged while the other is
        // absent.
        game::loadStorage();
        check(game::storageSlots().size() <= static_cast<std::size_t>(game::kStorageMaxSlots));
        for (const auto& s : game::storageSlots())
            check(game::isStoredMergeItem(s.kind, s.level) && s.birthCount >= 0 && s.birthRefreshEndTime >= 0);
    } else if (key == "merge_order_datas") {
        game::loadMergeOrders();
        check(game::mergeOrderList().size() <= static_cast<std::size_t>(game::kMergeOrderMax));
        for (const auto& o : game::mergeOrderList())
            check(o.rewardCount >= 0 && game::isStoredMergeItem(o.firstType, o.firstLevel) &&
                  game::isStoredMergeItem(o.secondType, o.secondLevel));
    } else if (key == "monthly_collected" || key == "monthly_collected_vip") {
        // The result is not compared with anything; this branch only looks for crashes.
        game::parseMonthlyFlags(text, key.c_str());
    } else if (key == "shell_rewards") {
        // The upper bound is inclusive, so one past kShellTop is still a valid number.
        for (int n : game::parseShellRewards(text)) check(n >= 0 && n <= game::kShellTop + 1);
    } else if (key == "tournament_end_stars") {
        game::loadOpponentStars();
        for (int n : game::opponentStars()) check(n >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietInMemoryStore();
    return 0;
}

// The first byte picks the record; the rest is the stored text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and reused, as the key list stays the same for the run.
    static const std::vector<std::string> keys = fieldKeys();
    check(!keys.empty());
    // Needed before data[0] is read, and it keeps size - 1 below from wrapping; a single byte
    // gives an empty text.
    if (size < 1) return 0;
    // With 12 keys, for example, a first byte of 30 picks index 6.
    const std::string& key = keys[data[0] % keys.size()];
    // Not null, because fieldKeys already looked up this table for each key it kept.
    const game::RecordSlotTable* table = game::recordSlotTable(key);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto& store = engine::Settings::instance();
    // Keeps records left by the previous input from affecting this one.
    store.clearAll();
    store.setString(key, text);
    // The order window running, so the orders are read rather than drawn anew.
    store.setInt("merge_order_end", static_cast<int>(game::gameClockSeconds() + 100));

    {
        game::StoredFields f(key, text);
        // Fields beyond the table are dropped and missing ones are not made up: the count exceeds
        // neither the slots nor the numbers stored.
        check(f.size() <= table->slots.size() && f.size() <= f.stored());
        for (std::size_t i = 0; i < f.size(); ++i) {
            const game::RecordSlot& s = table->slot(i);
            check(f[i] >= s.min && f[i] <= s.max);
        }
    }
    // Runs after the field checks, on the same text that is still in the store.
    readAsTheGame(key, text);
    // A read writes nothing, but where the reader draws a new record for a damaged one.
    if (key != "merge_order_datas" && key != "tournament_end_stars") check(store.getString(key) == text);
    return 0;
}
