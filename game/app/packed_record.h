// A feature's whole state as integers joined by "*" under one settings key, loaded lazily.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// One slot's range in a stored record: a stored value outside [min, max] reads as fallback.
struct RecordSlot {
    const char* name;  // what the slot holds, as the runner prints it
    std::int32_t min;
    std::int32_t max;
    std::int32_t fallback;
    int count = 1;  // consecutive slots of the same range, as registered (expanded to one per slot)
    // Out of range reads as the nearest edge instead of the fallback (where the reader clamps).
    bool clamps = false;
};

// Slot kinds most records are built from.
// Counts have no cap of their own: what they reach is kept; their arithmetic is wide.
constexpr std::int32_t kRecordCountCap = INT32_MAX;
// Game-clock seconds run from 0 (the year 2000) up to where the 32-bit slot ends.
constexpr RecordSlot countSlot(const char* name, std::int32_t cap = kRecordCountCap) { return {name, 0, cap, 0}; }
// A flag: any positive value reads as set.
constexpr RecordSlot flagSlot(const char* name) { return {name, 0, 1, 0, 1, true}; }
constexpr RecordSlot timeSlot(const char* name) { return {name, 0, INT32_MAX, 0}; }
// An index into a table of size entries; -1 only where the slot uses it for "none".
constexpr RecordSlot indexSlot(const char* name, std::int32_t size, std::int32_t fallback = 0) {
    return {name, fallback < 0 ? fallback : 0, size - 1, fallback};
}
constexpr RecordSlot rangeSlot(const char* name, std::int32_t min, std::int32_t max, std::int32_t fallback = 0) {
    return {name, min, max, fallback};
}
// A tutorial step: small, though some guides mark their end with a step of their own (10).
constexpr RecordSlot guideSlot(const char* name) { return {name, 0, 1000, 0}; }
// Any value: a slot nothing reads, or one whose readers keep it in range themselves.
constexpr RecordSlot anySlot(const char* name) { return {name, INT32_MIN, INT32_MAX, 0}; }
// The slot read clamped to its range.
constexpr RecordSlot clamped(RecordSlot s) {
    s.clamps = true;
    return s;
}
// n consecutive slots of one range.
constexpr RecordSlot repeated(RecordSlot s, int n) {
    s.count = n;
    return s;
}

// Sums and products of stored numbers are taken in 64 bits and kept to the slot's 32.
constexpr std::int32_t clampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// Every slot of one record by its settings key; slots past the list read through `rest`.
struct RecordSlotTable {
    std::string key;
    std::vector<RecordSlot> slots;
    RecordSlot rest{"unused", INT32_MIN, INT32_MAX, 0};
    // False for a record of a form of its own, read through StoredFields rather than PackedRecord.
    bool packed = true;
    // The range of slot i (the rest range past the listed slots).
    const RecordSlot& slot(std::size_t i) const { return i < slots.size() ? slots[i] : rest; }
};

// A record's owner registers its slot table once (at static start-up); its loads are then bounded.
bool registerRecordSlots(std::string key, std::vector<RecordSlot> slots,
                         RecordSlot rest = {"unused", INT32_MIN, INT32_MAX, 0});
// The slot table stored under key, or null when none is registered.
const RecordSlotTable* recordSlotTable(std::string_view key);
// Keys of every registered record, sorted.
std::vector<std::string> recordSlotKeys();
// A record of a form of its own (fields joined by one separator) registers its table here; it is
// read through StoredFields. Fields past the table are more than the form holds.
bool registerStoredFields(std::string key, std::vector<RecordSlot> slots);
// A list of records of one shape: the group's slots n times over.
std::vector<RecordSlot> repeatedGroup(std::initializer_list<RecordSlot> group, int n);
// Puts each out-of-range value to its slot's fallback; returns the slots that were out of range.
std::vector<int> boundRecordSlots(const RecordSlotTable& table, std::vector<std::int32_t>& values);

// One read of a stored record of a form of its own: the text split on the separator (a separator at
// the end closes the last field), each field read within its registered slot (a field that is not a
// decimal number, or lies outside the slot's range, reads as the slot's fallback). Fields past the
// table are not read. A damaged text is logged in one line when the read ends, once per text.
class StoredFields {
public:
    StoredFields(std::string_view key, std::string_view text, char separator = '*');
    ~StoredFields();
    StoredFields(const StoredFields&) = delete;
    StoredFields& operator=(const StoredFields&) = delete;

    std::size_t size() const { return values_.size(); }  // fields read (no more than the table holds)
    std::size_t stored() const { return stored_; }       // fields in the text
    // Field i; past the fields read, the slot's fallback.
    std::int32_t operator[](std::size_t i) const;
    // Whether field i was stored in range (false past the fields read).
    bool ok(std::size_t i) const { return i < good_.size() && good_[i]; }
    // The reader's own finding on the form (too few fields, a group cut short, ...).
    void damage(std::string what);
    bool damaged() const { return !bad_.empty() || !notes_.empty(); }

private:
    std::string key_;
    const RecordSlotTable* table_;
    std::vector<std::int32_t> values_;
    std::vector<bool> good_;
    std::vector<std::size_t> bad_;
    std::vector<std::string> notes_;
    std::size_t stored_ = 0;
    std::size_t hash_;
};

class PackedRecord {
public:
    PackedRecord(std::string key, int minLength);
    ~PackedRecord();
    PackedRecord(const PackedRecord&) = delete;
    PackedRecord& operator=(const PackedRecord&) = delete;

    // Each access loads first when the list is empty. Slots past the end read 0 and are not grown
    // on read; set() grows the list to reach the slot.
    std::int32_t get(int slot);
    // Stores and saves only when the value differs.
    void set(int slot, std::int32_t value);
    void change(int slot, std::int32_t delta);
    // Adds delta but never below 0 (the counters of tickets, dice, keys); saves; returns the value.
    std::int32_t addFloored(int slot, std::int32_t delta);

    // Replaces the list from the store (two or more fields), padded to minLength; a slot outside
    // its registered range reads as its fallback, with one log line for the record.
    void load();
    void save();   // writes the whole list (loaded first when it was never read)
    void reset();  // minLength zeros, saved
    // A new round's record: exactly length zeros but the kept slots, not saved yet (set, then save()).
    std::vector<std::int32_t>& freshKeeping(int length, std::initializer_list<int> kept);
    void unload(); // forgets the list so the next access loads again (process reset)
    // Every live record forgets its list: a restart of the app reads the store again.
    static void unloadAll();

    std::vector<std::int32_t>& values();
    const std::string& key() const { return key_; }
    int minLength() const { return minLength_; }
    // Keys and shortest lengths of every live record, by key (what the runner's `record` lists).
    static std::vector<std::pair<std::string, int>> liveKeys();

    // "a*b*c" helpers, shared by every record of this form.
    static std::vector<std::int32_t> parse(const std::string& text);  // fewer than 2 fields: empty
    // Leading decimal number of text; not a number gives 0, out of range clamps.
    static std::int32_t toInt32(std::string_view text);
    static std::string format(const std::vector<std::int32_t>& values);

private:
    void ensureLoaded();
    // Saves after one slot changed: only that field of the stored text is rewritten.
    void saveSlot(int slot);
    std::string key_;
    int minLength_;
    std::vector<std::int32_t> values_;
    // The text last stored and where each field ends in it; stale once values() is handed out.
    std::string text_;
    std::vector<std::uint32_t> ends_;
    bool textFresh_ = false;
    std::string reported_;  // the damaged text last logged
};

}  // namespace game
