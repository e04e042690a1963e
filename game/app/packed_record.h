// A feature's whole state as integers joined by "*" under one settings key, loaded lazily.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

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

    void load();   // replaces the list from the store (two or more fields), padded to minLength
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
};

}  // namespace game
