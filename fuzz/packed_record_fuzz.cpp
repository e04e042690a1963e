// libFuzzer target: the packed-record reader over every registered record's slot table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/packed_record.h"

namespace {

using fuzzsupport::check;

bool inRange(const game::RecordSlotTable& table, const std::vector<std::int32_t>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const game::RecordSlot& s = table.slot(i);
        if (values[i] < s.min || values[i] > s.max) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietInMemoryStore();
    return 0;
}

// The first byte picks the record, the second a slot to change; the rest is the stored text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> keys = game::recordSlotKeys();
    check(!keys.empty());
    if (size < 2) return 0;
    const std::string& key = keys[data[0] % keys.size()];
    const game::RecordSlotTable* table = game::recordSlotTable(key);
    check(table != nullptr);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    auto& store = engine::Settings::instance();
    store.clearAll();
    store.setString(key, text);

    const int length = static_cast<int>(table->slots.size());
    game::PackedRecord record(key, length);
    const std::vector<std::int32_t> loaded = record.values();
    check(loaded.size() >= table->slots.size());
    check(inRange(*table, loaded));
    check(store.getString(key) == text);  // a read writes nothing

    // A bounded record saves as text that loads the same.
    record.save();
    game::PackedRecord again(key, length);
    check(again.values() == loaded);

    // Changes on stored numbers saturate and never wrap.
    const int slot = data[1] % (length + 2);
    const std::int32_t before = record.get(slot);
    record.change(slot, data[1] & 1 ? INT32_MAX : INT32_MIN);
    const std::int32_t after = record.get(slot);
    check(data[1] & 1 ? after >= before : after <= before);
    check(record.addFloored(slot, INT32_MIN) == 0);
    return 0;
}
