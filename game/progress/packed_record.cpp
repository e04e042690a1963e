// The packed record: load, save and the "a*b*c" conversion shared by every feature's record.
#include "game/progress/packed_record.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace game {
namespace {

// Every live record, so a process reset makes each one load again on its next access.
std::set<PackedRecord*>& liveRecords() {
    // Built on first use, so records that are static objects in other files can register in
    // whatever order they are constructed. The set is complete before such a record's constructor
    // ends, so it also outlives the record's destructor.
    static std::set<PackedRecord*> records;
    return records;
}

const bool kResetRegistered = [] {
    engine::addResetHook("packed records", [] { PackedRecord::unloadAll(); });
    return true;
}();

}  // namespace

// Reads leading blanks, one optional sign and then digits up to the first other character: "12x"
// gives 12, while "x" and an empty field give 0. Values beyond 32 bits stop at the nearest limit.
std::int32_t PackedRecord::toInt32(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at every digit keeps a very long number from overflowing value. The cap is one
        // above INT32_MAX so that "-2147483648" still comes out exactly; the positive case is
        // lowered below.
        if (value > static_cast<long long>(INT32_MAX) + 1) {
            value = static_cast<long long>(INT32_MAX) + 1;
        }
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

PackedRecord::PackedRecord(std::string key, int minLength)
    : key_(std::move(key)), minLength_(minLength < 0 ? 0 : minLength) {
    (void)kResetRegistered;
    liveRecords().insert(this);
}

PackedRecord::~PackedRecord() { liveRecords().erase(this); }

std::vector<std::int32_t> PackedRecord::parse(const std::string& text) {
    std::vector<std::int32_t> out;
    std::vector<std::string_view> fields;
    std::string_view rest(text);
    for (;;) {
        std::size_t star = rest.find('*');
        fields.push_back(rest.substr(0, star));
        if (star == std::string_view::npos) break;
        rest.remove_prefix(star + 1);
    }
    // Text without a '*' counts as no record: "5" gives an empty result, while "5*" gives 5 and 0.
    if (text.empty() || fields.size() < 2) return out;
    out.reserve(fields.size());
    for (std::string_view f : fields) out.push_back(toInt32(f));
    return out;
}

std::string PackedRecord::format(const std::vector<std::int32_t>& values) {
    std::string out;
    out.reserve(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += '*';
        out += std::to_string(values[i]);
    }
    return out;
}

void PackedRecord::load() {
    values_ = parse(engine::Settings::instance().getString(key_));
    // Pads a short or absent record with zeros: "1*2" with a minimum of 5 becomes 1, 2, 0, 0, 0. A
    // longer record keeps its extra slots.
    if (values_.size() < static_cast<std::size_t>(minLength_)) values_.resize(minLength_, 0);
}

void PackedRecord::save() { engine::Settings::instance().setString(key_, format(values_)); }

void PackedRecord::reset() {
    // Slots past the minimum length are dropped, not just zeroed.
    values_.assign(minLength_, 0);
    save();
}

// Replaces the record with zeros except for the kept slots, and does not save; the caller fills in
// the rest and calls save(). From 7, 8, 9 with length 4 and slot 1 kept, the result is 0, 8, 0, 0.
std::vector<std::int32_t>& PackedRecord::freshKeeping(int length, std::initializer_list<int> kept) {
    std::vector<std::int32_t> next(static_cast<std::size_t>(std::max(length, 0)), 0);
    for (int slot : kept) {
        // get() reads the old values, so they may be replaced only after this loop.
        if (slot >= 0 && static_cast<std::size_t>(slot) < next.size()) next[slot] = get(slot);
    }
    values_ = std::move(next);
    return values_;
}

// Empty means "not loaded", so the next access reads the settings and changes not yet saved are
// lost.
void PackedRecord::unload() { values_.clear(); }

void PackedRecord::unloadAll() {
    for (PackedRecord* r : liveRecords()) r->unload();
}

void PackedRecord::ensureLoaded() {
    if (values_.empty()) load();
}

std::int32_t PackedRecord::get(int slot) {
    ensureLoaded();
    if (slot < 0 || static_cast<std::size_t>(slot) >= values_.size()) return 0;
    return values_[slot];
}

void PackedRecord::set(int slot, std::int32_t value) {
    ensureLoaded();
    if (slot < 0) {
        ENGINE_LOG_WARN("packed record %s: slot %d out of range", key_.c_str(), slot);
        return;
    }
    // A slot past the end reads 0, so setting it to 0 is no change either.
    if (get(slot) == value) return;
    // Growing fills the gap with zeros: setting slot 5 of a three-slot record makes it six long,
    // with slots 3 and 4 at 0.
    if (static_cast<std::size_t>(slot) >= values_.size()) values_.resize(slot + 1, 0);
    values_[slot] = value;
    save();
}

void PackedRecord::change(int slot, std::int32_t delta) {
    ensureLoaded();
    if (slot < 0) {
        ENGINE_LOG_WARN("packed record %s: slot %d out of range", key_.c_str(), slot);
        return;
    }
    if (static_cast<std::size_t>(slot) >= values_.size()) values_.resize(slot + 1, 0);
    // Saturates rather than wrap a count into the negative.
    long long sum = static_cast<long long>(values_[slot]) + delta;
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < INT32_MIN) sum = INT32_MIN;
    values_[slot] = static_cast<std::int32_t>(sum);
    save();
}

// Adds with a floor of zero and returns the stored result: 30 with a delta of -50 gives 0. A
// negative slot returns 0 and stores nothing.
std::int32_t PackedRecord::addFloored(int slot, std::int32_t delta) {
    long long sum = static_cast<long long>(get(slot)) + delta;
    if (sum < 0) sum = 0;
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (slot < 0) return 0;
    if (static_cast<std::size_t>(slot) >= values_.size()) values_.resize(slot + 1, 0);
    values_[slot] = static_cast<std::int32_t>(sum);
    save();
    return values_[slot];
}

// Hands out the live vector. Writes through it reach the settings only with a later save(), and
// emptying it makes the next access load again.
std::vector<std::int32_t>& PackedRecord::values() {
    ensureLoaded();
    return values_;
}

}  // namespace game
