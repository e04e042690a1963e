// The packed record: load, save and the "a*b*c" conversion shared by every feature's record.
#include "game/app/packed_record.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <map>
#include <set>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace game {
namespace {

// Every live record, so a process reset makes each one load again on its next access.
std::set<PackedRecord*>& liveRecords() {
    // A function-local static exists before the constructor of the first record ends, so records
    // that are themselves static can register at start-up and still erase themselves at exit.
    static std::set<PackedRecord*> records;
    return records;
}

// The damaged text of each stored record last logged, so a record read again and again logs once.
std::map<std::string, std::size_t, std::less<>>& reportedFields() {
    // Maps a record's key to the hash of its text; ~StoredFields compares and updates it.
    static std::map<std::string, std::size_t, std::less<>> reported;
    return reported;
}

// Runs at static start-up. The hook drops the loaded lists and also the log memory, so damaged
// text is reported again after a reset.
const bool kResetRegistered = [] {
    engine::addResetHook("packed records", [] {
        PackedRecord::unloadAll();
        reportedFields().clear();
    });
    return true;
}();

// A whole decimal number (blanks around it allowed) within 32 bits.
bool readField(std::string_view text, std::int32_t& out) {
    // The value counts only when the whole trimmed text is used up: "12x", an empty field and a
    // number beyond 32 bits all fail, where toInt32 would take the leading digits or clamp.
    std::size_t b = 0, e = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    // from_chars takes no leading plus, so one is skipped. "+-5" and a lone "+" keep theirs and
    // fail.
    if (b + 1 < e && text[b] == '+' && text[b + 1] != '-') ++b;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    if (first == last) return false;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, RecordSlotTable, std::less<>>& slotTables() {
    static std::map<std::string, RecordSlotTable, std::less<>> tables;
    return tables;
}

}  // namespace

// Expands counts so that a slot's position in the list is its index in the record: a slot with
// count 3 becomes three entries with count 1. Registering a key again replaces its table.
bool registerRecordSlots(std::string key, std::vector<RecordSlot> slots, RecordSlot rest) {
    RecordSlotTable table{key, {}, rest};
    for (RecordSlot& s : slots) {
        const int n = s.count;
        s.count = 1;
        for (int i = 0; i < n; ++i) table.slots.push_back(s);
    }
    slotTables()[std::move(key)] = std::move(table);
    return true;
}

// The pointer leads into a map node, so it stays valid when other keys are registered later;
// StoredFields holds on to it.
const RecordSlotTable* recordSlotTable(std::string_view key) {
    const auto& tables = slotTables();
    const auto it = tables.find(key);
    return it == tables.end() ? nullptr : &it->second;
}

std::vector<std::string> recordSlotKeys() {
    std::vector<std::string> out;
    for (const auto& [key, table] : slotTables()) out.push_back(key);
    return out;
}

bool registerStoredFields(std::string key, std::vector<RecordSlot> slots) {
    // Passes a copy of key, because the next line needs it to find the new table.
    registerRecordSlots(key, std::move(slots));
    slotTables()[key].packed = false;
    return true;
}

std::vector<RecordSlot> repeatedGroup(std::initializer_list<RecordSlot> group, int n) {
    std::vector<RecordSlot> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), group.begin(), group.end());
    return out;
}

// The hash covers the text as passed in, before the closing separator is cut, and identifies this
// text when the destructor decides whether to log.
StoredFields::StoredFields(std::string_view key, std::string_view text, char separator)
    : key_(key), table_(recordSlotTable(key)), hash_(std::hash<std::string_view>{}(text)) {
    (void)kResetRegistered;
    // Only one closing separator is dropped: "1*2*" has two fields, but "1*2**" has three, the
    // last one empty and so read as its fallback. An empty text has no fields and is not damaged.
    if (!text.empty() && text.back() == separator) text.remove_suffix(1);
    if (text.empty()) return;
    // Only as many fields as the table holds are split off; the rest are counted.
    const std::size_t room = table_ ? table_->slots.size() : 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (stored_ < room) {
            const RecordSlot& slot = table_->slots[stored_];
            std::int32_t v = 0;
            const bool number = readField(text.substr(start, end == std::string_view::npos ? end : end - start), v);
            const bool inRange = number && v >= slot.min && v <= slot.max;
            if (!inRange) bad_.push_back(stored_);
            // A number out of range goes to the nearest edge if the slot clamps, otherwise to the
            // fallback; text that is no number always gives the fallback. With a flag slot (0 to
            // 1), a stored 7 reads as 1, yet it is still listed in bad_ and ok() is false for it.
            values_.push_back(inRange ? v : number && slot.clamps ? std::clamp(v, slot.min, slot.max) : slot.fallback);
            good_.push_back(inRange);
        }
        ++stored_;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!table_) notes_.push_back("no slot table, nothing read");
    else if (stored_ > room) notes_.push_back(std::to_string(stored_) + " fields, the form holds " + std::to_string(room));
}

// Without a slot table there is no fallback to give, so every index reads 0.
std::int32_t StoredFields::operator[](std::size_t i) const {
    if (i < values_.size()) return values_[i];
    return table_ && i < table_->slots.size() ? table_->slots[i].fallback : 0;
}

void StoredFields::damage(std::string what) { notes_.push_back(std::move(what)); }

// Logging waits until the read ends because the reader may add its own findings through damage()
// at any time before that. All of them then share one line.
StoredFields::~StoredFields() {
    if (!damaged()) return;
    auto& reported = reportedFields();
    const auto it = reported.find(key_);
    // The same key with the same text hash was logged before; a changed text is reported anew.
    if (it != reported.end() && it->second == hash_) return;
    reported[key_] = hash_;
    std::string what;
    if (!bad_.empty()) {
        what = std::to_string(bad_.size()) + " field(s) out of range (";
        for (std::size_t i = 0; i < bad_.size() && i < 8; ++i) what += (i ? ", " : "") + std::to_string(bad_[i]);
        what += bad_.size() > 8 ? ", ...) read as their defaults" : ") read as their defaults";
    }
    for (const auto& n : notes_) what += (what.empty() ? "" : "; ") + n;
    ENGINE_LOG_WARN("stored record %s: %s", key_.c_str(), what.c_str());
}

// Corrects values in place and leaves the list's length alone. Values past the listed slots are
// checked against the table's rest range.
std::vector<int> boundRecordSlots(const RecordSlotTable& table, std::vector<std::int32_t>& values) {
    std::vector<int> bad;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const RecordSlot& r = table.slot(i);
        if (values[i] >= r.min && values[i] <= r.max) continue;
        values[i] = r.clamps ? std::clamp(values[i], r.min, r.max) : r.fallback;
        bad.push_back(static_cast<int>(i));
    }
    return bad;
}

// Reads as much as it can: "12x" gives 12, "abc" and an empty text give 0.
std::int32_t PackedRecord::toInt32(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops at 2147483648, one above the largest value, so a long row of digits cannot
        // overflow the sum while -2147483648 can still be reached. The positive case is brought
        // down below.
        if (value > static_cast<long long>(INT32_MAX) + 1) {
            value = static_cast<long long>(INT32_MAX) + 1;
        }
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// Does not read the store; the first access does. The set keeps this object's address, which is
// why records cannot be copied.
PackedRecord::PackedRecord(std::string key, int minLength)
    : key_(std::move(key)), minLength_(minLength < 0 ? 0 : minLength) {
    (void)kResetRegistered;
    liveRecords().insert(this);
}

PackedRecord::~PackedRecord() { liveRecords().erase(this); }

std::vector<std::pair<std::string, int>> PackedRecord::liveKeys() {
    std::vector<std::pair<std::string, int>> out;
    for (const PackedRecord* r : liveRecords()) out.emplace_back(r->key_, r->minLength_);
    // The set is ordered by address, so the list is sorted here to come out by key.
    std::sort(out.begin(), out.end());
    return out;
}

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
    // A text without a star is not taken as a record: "5" gives an empty list, which load() then
    // pads with zeros. An empty field in a longer text reads 0, so "3**7" gives 3, 0, 7.
    if (text.empty() || fields.size() < 2) return out;
    out.reserve(fields.size());
    for (std::string_view f : fields) out.push_back(toInt32(f));
    return out;
}

namespace {
constexpr std::size_t kFieldChars = 12;  // "-2147483648" and its star

// Writes the fields into out and, when ends is given, where each one ends.
void formatInto(const std::vector<std::int32_t>& values, std::string& out, std::vector<std::uint32_t>* ends) {
    // Sized for the longest possible fields, so to_chars cannot run out of room; the last line
    // cuts the text to what was written. For "5*12*3" the ends are 1, 4 and 6.
    out.resize(values.size() * kFieldChars);
    if (ends) ends->resize(values.size());
    char* begin = out.data();
    char* p = begin;
    char* const end = begin + out.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) *p++ = '*';
        p = std::to_chars(p, end, values[i]).ptr;
        if (ends) (*ends)[i] = static_cast<std::uint32_t>(p - begin);
    }
    out.resize(static_cast<std::size_t>(p - begin));
}
}  // namespace

std::string PackedRecord::format(const std::vector<std::int32_t>& values) {
    std::string out;
    formatInto(values, out, nullptr);
    return out;
}

void PackedRecord::load() {
    textFresh_ = false;
    const std::string stored = engine::Settings::instance().getString(key_);
    values_ = parse(stored);
    // Only pads, never shortens. It comes before the range check, so a missing slot whose range
    // leaves out 0 gets its fallback and counts as out of range.
    if (values_.size() < static_cast<std::size_t>(minLength_)) values_.resize(minLength_, 0);
    // A record is read through its slot table when its owner registered one.
    const RecordSlotTable* table = recordSlotTable(key_);
    if (!table) return;
    // Corrects only the list in memory; the stored text stays as it was until the next save.
    const std::vector<int> bad = boundRecordSlots(*table, values_);
    // Loaded again and again from the same damaged text, a record is reported once.
    if (bad.empty() || stored == reported_) return;
    reported_ = stored;
    std::string list;
    for (std::size_t i = 0; i < bad.size() && i < 8; ++i) list += (i ? ", " : "") + std::to_string(bad[i]);
    if (bad.size() > 8) list += ", ...";
    ENGINE_LOG_WARN("packed record %s: %zu slot(s) out of range (%s) read as their defaults", key_.c_str(),
                    bad.size(), list.c_str());
}

void PackedRecord::save() {
    ensureLoaded();  // a record saved before any access would write an empty text over the stored one
    // Fills the cached text and field ends together, which is what lets saveSlot patch a single
    // field later.
    formatInto(values_, text_, &ends_);
    textFresh_ = true;
    engine::Settings::instance().setString(key_, text_);
}

void PackedRecord::saveSlot(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // Patching needs a cached text that matches the list. A list that has just grown has more
    // values than ends, so it is written whole, as is one handed out by values().
    if (!textFresh_ || ends_.size() != values_.size() || i >= values_.size()) {
        save();
        return;
    }
    char field[kFieldChars];
    const auto length = static_cast<std::size_t>(std::to_chars(field, field + sizeof field, values_[i]).ptr - field);
    // In "5*12*3", slot 1 starts at 2, one past the end of slot 0, and is 2 characters long.
    // Storing 7 there gives "5*7*3", and the ends from slot 1 on move by -1 to 3 and 5.
    const std::size_t start = i == 0 ? 0 : ends_[i - 1] + 1;
    const std::size_t old = ends_[i] - start;
    text_.replace(start, old, field, length);
    if (length != old) {
        const auto shift = static_cast<std::int64_t>(length) - static_cast<std::int64_t>(old);
        for (std::size_t k = i; k < ends_.size(); ++k) ends_[k] = static_cast<std::uint32_t>(ends_[k] + shift);
    }
    engine::Settings::instance().setString(key_, text_);
}

void PackedRecord::reset() {
    values_.assign(minLength_, 0);
    save();
}

std::vector<std::int32_t>& PackedRecord::freshKeeping(int length, std::initializer_list<int> kept) {
    std::vector<std::int32_t> next(static_cast<std::size_t>(std::max(length, 0)), 0);
    for (int slot : kept) {
        // get() still reads the old list, loading it if needed, so values_ may be replaced only
        // after this loop. Kept slots outside the new length are dropped.
        if (slot >= 0 && static_cast<std::size_t>(slot) < next.size()) next[slot] = get(slot);
    }
    values_ = std::move(next);
    // The cached text still describes the old round, so the next save must write the whole list.
    textFresh_ = false;
    return values_;
}

void PackedRecord::unload() {
    // Changes not yet saved are lost. An empty list is the sign that makes the next access load.
    values_.clear();
    textFresh_ = false;
    reported_.clear();
}

void PackedRecord::unloadAll() {
    for (PackedRecord* r : liveRecords()) r->unload();
}

void PackedRecord::ensureLoaded() {
    // With a minLength of 0 and no stored fields the list stays empty, so each access reads the
    // store again.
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
    // Slots between the old end and the new one become 0.
    if (static_cast<std::size_t>(slot) >= values_.size()) values_.resize(slot + 1, 0);
    values_[slot] = value;
    saveSlot(slot);
}

// Unlike set(), this saves even when the value stays the same.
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
    saveSlot(slot);
}

std::int32_t PackedRecord::addFloored(int slot, std::int32_t delta) {
    // Summed in 64 bits, then kept within 0 and INT32_MAX: 3 with a delta of -5 gives 0.
    long long sum = static_cast<long long>(get(slot)) + delta;
    if (sum < 0) sum = 0;
    if (sum > INT32_MAX) sum = INT32_MAX;
    // A negative slot stores nothing and answers 0, without the log line that set() and change()
    // write.
    if (slot < 0) return 0;
    if (static_cast<std::size_t>(slot) >= values_.size()) values_.resize(slot + 1, 0);
    values_[slot] = static_cast<std::int32_t>(sum);
    saveSlot(slot);
    return values_[slot];
}

std::vector<std::int32_t>& PackedRecord::values() {
    ensureLoaded();
    // Nothing is stored here. With the text marked stale, even a set() that changes one slot
    // writes the whole list, including what the caller changed through the reference.
    textFresh_ = false;  // the caller may change the list and save() it
    return values_;
}

}  // namespace game
