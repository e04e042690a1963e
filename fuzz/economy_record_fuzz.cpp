// libFuzzer target: the packed-record form and the activity rotation and lives from arbitrary stored text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/level/level_flow.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_state.h"
#include "game/app/packed_record.h"

namespace {

using fuzzsupport::check;

}  // namespace

// Runs arbitrary text through the packed-record form, the activity rotation, the lives and an item
// count, aborting when a result leaves its bounds. The store is opened in memory once, before the
// first input, and emptied for each input. The first four bytes also serve as the clock, level,
// item and amount, so one input varies state and text together.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietInMemoryStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& store = engine::Settings::instance();
    store.clearAll();

    // The form: what parses formats back to text that parses the same.
    const auto values = game::PackedRecord::parse(text);
    if (!values.empty()) check(game::PackedRecord::parse(game::PackedRecord::format(values)) == values);

    // The fixed clock makes a failing input repeatable; a first byte of 2 gives 1'780'015'838.
    engine::LocalClock::setFixedWallSeconds(1'780'000'000 + (size > 0 ? data[0] : 0) * 7919);
    game::setPlayerLevel(size > 1 ? data[1] * 20 : 31);
    store.setString("activities_config", text);
    game::initEventRotation();
    check(game::runningActivities().size() <= game::kMaxRunningActivities + 1);
    for (int k = 0; k < game::kActivityCount; ++k) {
        const auto* spec = game::activitySpec(k);
        check(spec != nullptr);
        const int left = spec->timeLeft();
        // Either -1 or at least one second and no longer than the window; zero is not a valid
        // answer.
        check(left == -1 || (left > 0 && left <= spec->window));
    }
    // After the rotation starts, the record is long enough, absent, or still exactly the text that
    // was stored.
    check(game::PackedRecord::parse(store.getString("activities_config")).size() >= game::kActivityRecordLength ||
          !store.has("activities_config") || store.getString("activities_config") == text);

    store.setString("livesNum", text);
    store.setString("lose_lives_time", text);
    store.setString("booster_count27", text);
    const int next = game::nextLifeSeconds();
    check(next == -1 || (next >= 1 && next <= game::lifePeriodSeconds()));
    check(game::livesCount() >= 0 && game::livesCount() <= game::kMaxLives);
    // The signed byte makes the change run from -128 to 127, so removals are tried as well as
    // additions.
    game::addItemCount(size > 2 ? data[2] % 80 : 0, size > 3 ? static_cast<std::int8_t>(data[3]) : 1);
    return 0;
}
