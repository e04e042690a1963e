// Level file path rule, cipher, JSON reader and the current level's tables.
#include "game/level/level_file.h"

#include <cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "game/app/asset_keys.h"

namespace game {

namespace {

// Turns an enciphered level file into a checked LevelFile and keeps the one current level that the
// cost, score and table queries answer from. loadLevel picks the path and reads the bytes,
// readLevelBytes deciphers a copy with the shared key, and parseLevelJson checks the fields while
// it builds a fresh value. That value replaces the current level only after everything has passed,
// so a failed load leaves the old level and its number in place. The key, the current level and
// the parse arena are shared without locking, so calls must not overlap across threads.
std::string gKey{levelCipherKey()};
std::optional<LevelFile> gCurrent;
int gCurrentNumber = 0;
const LevelFile kEmptyLevel{};

// The bool exists only so that the hook is added during static initialization. A reset brings back
// the built-in key as well as dropping the level, which undoes an earlier setLevelFileKey.
const bool kReset = (engine::addResetHook("level file", [] {
    gKey = std::string(levelCipherKey());
    gCurrent.reset();
    gCurrentNumber = 0;
}), true);

// The nodes of one parse come from an arena, set as cJSON's allocator for the parse: a level makes
// thousands of small nodes, and allocating and freeing them one by one was most of its reading
// time. Freeing is a no-op; the arena drops everything when the parse ends.
class ParseArena {
public:
    // cJSON's hooks are global, so while an arena lives, any other use of cJSON would allocate
    // from it too. Rewinding to the start reuses the kept chunks and overwrites the nodes of the
    // previous parse, so no node may be used after its arena is gone, and two arenas must not be
    // alive at once.
    ParseArena() {
        cJSON_Hooks hooks{&ParseArena::allocate, &ParseArena::release};
        cJSON_InitHooks(&hooks);
        state().current = 0;
        state().used = 0;
    }
    ~ParseArena() {
        // A null argument gives cJSON its standard malloc and free back.
        cJSON_InitHooks(nullptr);
        // The chunks of a usual level serve the next parse; those of a huge one go.
        auto& chunks = state().chunks;
        // Keeps the leading chunks whose sizes add up to at most 1 MiB: of five 256 KiB chunks the
        // first four stay. The count stops at the first chunk that does not fit, even if a smaller
        // one follows.
        std::size_t kept = 0, total = 0;
        while (kept < chunks.size() && total + chunks[kept].size <= kKeepBytes) total += chunks[kept++].size;
        chunks.resize(kept);
    }
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

private:
    static constexpr std::size_t kChunkBytes = 256 * 1024;
    static constexpr std::size_t kKeepBytes = 4 * kChunkBytes;
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    struct Chunk {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size;
    };
    struct State {
        std::vector<Chunk> chunks;
        std::size_t current = 0;  ///< the chunk being filled
        std::size_t used = 0;     ///< bytes taken from it
    };
    static State& state() {
        static State s;
        return s;
    }
    static void* allocate(std::size_t size) {
        // Rounds up to a multiple of the strictest basic alignment, so the next block starts
        // aligned as well. With an alignment of 16, a request for 20 bytes takes 32.
        size = (size + kAlign - 1) / kAlign * kAlign;
        State& s = state();
        // A chunk without enough room is left for good, and its unused tail stays idle until the
        // next parse. The loop may pass several kept chunks before one is large enough.
        while (s.current < s.chunks.size() && s.used + size > s.chunks[s.current].size) {
            ++s.current;
            s.used = 0;
        }
        if (s.current == s.chunks.size()) {
            // A request above 256 KiB gets a chunk of exactly its own size, so one long string
            // cannot fail for lack of room.
            const std::size_t n = std::max(kChunkBytes, size);
            s.chunks.push_back({std::unique_ptr<unsigned char[]>(new unsigned char[n]), n});
            s.used = 0;
        }
        void* p = s.chunks[s.current].bytes.get() + s.used;
        s.used += size;
        return p;
    }
    static void release(void*) {}
};

// Field readers: each returns false and sets the reason when the field is present and wrong,
// or missing while required.
class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    bool fail(const std::string& why) {
        // Only the first reason is kept, so the most specific message survives when callers higher
        // up fail as well. The error pointer may be null.
        if (error_ && error_->empty()) *error_ = why;
        return false;
    }

    bool number(const cJSON* obj, const char* name, bool required, double lo, double hi, double& out) {
        return numberItem(cJSON_GetObjectItemCaseSensitive(obj, name), name, required, lo, hi, out);
    }
    // The same checks on an item already found (null: absent).
    bool numberItem(const cJSON* it, const char* name, bool required, double lo, double hi, double& out) {
        // An absent optional field counts as success and leaves out untouched, so whatever the
        // caller put there beforehand is the default.
        if (!it) return required ? fail(std::string("missing \"") + name + "\"") : true;
        if (!cJSON_IsNumber(it)) return fail(std::string("\"") + name + "\" is not a number");
        double v = it->valuedouble;
        // The bounds are inclusive. Checking them before any cast matters, because converting a
        // double that does not fit into an int is undefined.
        if (!std::isfinite(v) || v < lo || v > hi) return fail(std::string("\"") + name + "\" out of range");
        out = v;
        return true;
    }

    bool integer(const cJSON* obj, const char* name, bool required, int lo, int hi, int& out) {
        return integerItem(cJSON_GetObjectItemCaseSensitive(obj, name), name, required, lo, hi, out);
    }
    bool integerItem(const cJSON* it, const char* name, bool required, int lo, int hi, int& out) {
        // Starts from the current value, so an absent optional field passes the whole-number check
        // and is written back unchanged. A present 3.0 is accepted and 3.5 is refused.
        double v = out;
        if (!numberItem(it, name, required, lo, hi, v)) return false;
        if (v != std::floor(v)) return fail(std::string("\"") + name + "\" is not a whole number");
        out = static_cast<int>(v);
        return true;
    }

    bool booleanItem(const cJSON* it, const char* name, bool& out) {
        if (!it) return true;
        if (!cJSON_IsBool(it)) return fail(std::string("\"") + name + "\" is not true or false");
        out = cJSON_IsTrue(it);
        return true;
    }

    bool intList(const cJSON* obj, const char* name, bool required, std::size_t maxCount, int lo, int hi,
                 std::vector<int>& out) {
        const cJSON* it = cJSON_GetObjectItemCaseSensitive(obj, name);
        if (!it) return required ? fail(std::string("missing \"") + name + "\"") : true;
        if (!cJSON_IsArray(it)) return fail(std::string("\"") + name + "\" is not a list");
        // A list that is present replaces the default entirely, even when it is empty. On a bad
        // entry out holds the entries read so far, so the caller has to drop it.
        out.clear();
        const cJSON* e = nullptr;
        cJSON_ArrayForEach(e, it) {
            if (out.size() >= maxCount) return fail(std::string("\"") + name + "\" has too many entries");
            if (!cJSON_IsNumber(e) || !std::isfinite(e->valuedouble) || e->valuedouble < lo ||
                e->valuedouble > hi || e->valuedouble != std::floor(e->valuedouble))
                return fail(std::string("\"") + name + "\" holds a bad entry");
            out.push_back(static_cast<int>(e->valuedouble));
        }
        return true;
    }

private:
    std::string* error_;
};

// The lock a blocker gets when the file names none; readCard lets an explicit value override it.
int defaultLock(CardKind kind) {
    switch (kind) {
    case CardKind::BackCover: return 1;
    case CardKind::Mole: return 3;
    case CardKind::Medusa: return 2;
    default: return 0;
    }
}

// The order must match kCardFieldNames, since each value indexes both that array and the found
// items. A new field also needs a case in findCardFields, and kFieldCount has to stay last.
enum CardField { kId, kKind, kX, kY, kLayer, kFaceUp, kRotation, kRank, kSuit, kLock, kBlockerSuit, kFieldCount };
constexpr const char* kCardFieldNames[kFieldCount] = {"id",   "kind", "x",    "y",    "layer",      "faceUp",
                                                      "rotation", "rank", "suit", "lock", "blockerSuit"};

// The card's fields in one pass over its members (the first of a name counts, as a lookup by
// name would find it); a pass per field was a large part of reading a big level.
void findCardFields(const cJSON* c, const cJSON* (&fields)[kFieldCount]) {
    for (const cJSON* it = c->child; it; it = it->next) {
        const char* k = it->string;
        if (!k) continue;
        int f = -1;
        // The first letter, plus the second for "layer"/"lock" and "rotation"/"rank", leaves one
        // candidate name. A one-letter key is fine here, as k[1] is then the terminating zero.
        switch (k[0]) {
        case 'i': f = kId; break;
        case 'k': f = kKind; break;
        case 'x': f = kX; break;
        case 'y': f = kY; break;
        case 'l': f = k[1] == 'a' ? kLayer : kLock; break;
        case 'f': f = kFaceUp; break;
        case 'r': f = k[1] == 'o' ? kRotation : kRank; break;
        case 's': f = kSuit; break;
        case 'b': f = kBlockerSuit; break;
        default: break;
        }
        // The full comparison rejects unknown names that merely share a first letter. The null
        // test makes the first duplicate win, so the caller must pass the array zeroed.
        if (f >= 0 && !fields[f] && std::strcmp(k, kCardFieldNames[f]) == 0) fields[f] = it;
    }
}

bool readCard(Reader& r, const cJSON* c, int index, CardData& card) {
    if (!cJSON_IsObject(c)) return r.fail("a card is not an object");
    const cJSON* f[kFieldCount] = {};
    findCardFields(c, f);
    int kind = 0;
    double x = 0, y = 0, rot = 0;
    // Without an "id" the card is numbered by its place in the list, starting from 1. Ids are not
    // checked for duplicates.
    card.id = index + 1;
    if (!r.integerItem(f[kId], "id", false, 0, 1000000, card.id) ||
        !r.integerItem(f[kKind], "kind", true, 0, 99, kind) || !r.numberItem(f[kX], "x", true, -4000, 4000, x) ||
        !r.numberItem(f[kY], "y", true, -4000, 4000, y) || !r.integerItem(f[kLayer], "layer", true, 0, 99, card.layer) ||
        !r.booleanItem(f[kFaceUp], "faceUp", card.faceUp) ||
        !r.numberItem(f[kRotation], "rotation", false, -360, 360, rot) ||
        !r.integerItem(f[kRank], "rank", false, kRandom, kRankCount - 1, card.rank) ||
        !r.integerItem(f[kSuit], "suit", false, kRandom, kSuitCount - 1, card.suit))
        return false;
    // The range check above lets through any number from 0 to 99, so the kind is tested here
    // before it is cast and used to pick the default lock.
    if (!isKnownCardKind(kind)) return r.fail("unknown card kind " + std::to_string(kind));
    card.kind = static_cast<CardKind>(kind);
    card.x = static_cast<float>(x);
    card.y = static_cast<float>(y);
    card.rotation = static_cast<float>(rot);
    // Has to come before "lock" is read, because an absent field keeps this value. A Mole without
    // a lock gets 3, while one with "lock": 5 gets 5.
    card.lock = defaultLock(card.kind);
    if (!r.integerItem(f[kLock], "lock", false, 0, 9, card.lock) ||
        !r.integerItem(f[kBlockerSuit], "blockerSuit", false, kRandom, kSuitCount - 1, card.blockerSuit))
        return false;
    // For the three blocker kinds an explicit lock of 0 is an error. For other kinds a lock from
    // the file is still range-checked and then discarded, so a nonzero lock marks a blocker.
    if (card.kind == CardKind::BackCover || card.kind == CardKind::Mole || card.kind == CardKind::Medusa) {
        if (card.lock < 1) return r.fail("a blocker card needs a lock of 1 or more");
    } else {
        card.lock = 0;
    }
    return true;
}

// Used both for the root object, which carries the first table's "stock" and "cards" itself, and
// for each entry of "extraTables". On failure the table may be partly filled and must be dropped.
bool readTable(Reader& r, const cJSON* t, LevelTable& table) {
    if (!cJSON_IsObject(t)) return r.fail("a table is not an object");
    if (!r.integer(t, "stock", true, 0, kMaxStock, table.stock)) return false;
    const cJSON* cards = cJSON_GetObjectItemCaseSensitive(t, "cards");
    if (!cards) return r.fail("missing \"cards\"");
    if (!cJSON_IsArray(cards)) return r.fail("\"cards\" is not a list");
    const cJSON* c = nullptr;
    cJSON_ArrayForEach(c, cards) {
        // Tested before the next card is read, so exactly kMaxTableCards cards are accepted and
        // one more fails the whole file.
        if (static_cast<int>(table.cards.size()) >= kMaxTableCards) return r.fail("too many cards");
        CardData card;
        if (!readCard(r, c, static_cast<int>(table.cards.size()), card)) return false;
        table.cards.push_back(card);
    }
    if (table.cards.empty()) return r.fail("a table has no cards");
    return true;
}

}  // namespace

bool isKnownCardKind(int kind) {
    switch (static_cast<CardKind>(kind)) {
    case CardKind::Normal:
    case CardKind::Wild:
    case CardKind::Magnet:
    case CardKind::BackCover:
    case CardKind::Mole:
    case CardKind::Medusa: return true;
    }
    return false;
}

bool kindCanCarryTicket(CardKind kind) { return kind == CardKind::Normal; }

// The folder and name change above 500: level 500 is "application/background500.data", level 501
// is "snapshot/literal501.data".
std::string levelFilePath(int level) {
    if (level > 500) return "snapshot/literal" + std::to_string(level) + ".data";
    return "application/background" + std::to_string(level) + ".data";
}

const std::string& levelFileKey() { return gKey; }
// Takes effect with the next read; a level already loaded is not touched.
void setLevelFileKey(std::string key) { gKey = std::move(key); }

// XORs the bytes in place with the repeating key, so the same call both enciphers and deciphers.
// With a 3-byte key, byte 4 uses key[1].
void cipherLevelBytes(std::uint8_t* data, std::size_t size, std::string_view key) {
    if (key.empty()) return;
    std::size_t k = 0;
    for (std::size_t i = 0; i < size; ++i) {
        data[i] ^= static_cast<std::uint8_t>(key[k]);
        if (++k == key.size()) k = 0;
    }
}

std::optional<LevelFile> parseLevelJson(std::string_view json, std::string* error) {
    if (error) error->clear();
    Reader r(error);
    if (json.size() > kMaxLevelFileBytes) {
        r.fail("file too large");
        return std::nullopt;
    }
    ParseArena arena;  // holds the parsed nodes until this function returns
    // There is no cJSON_Delete on any path, since the arena owns the nodes. Everything kept in the
    // result is copied out of them before returning.
    const cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root) {
        r.fail("not JSON");
        return std::nullopt;
    }
    if (!cJSON_IsObject(root)) {
        r.fail("not a JSON object");
        return std::nullopt;
    }
    LevelFile f;
    // Set before the fields are read, so it holds only for a parsed file that names no "wildCost".
    f.wildCost = 1900;
    std::vector<int> stars;
    double w = f.cardWidth, h = f.cardHeight;
    if (!r.integer(root, "dataType", false, 0, 99, f.dataType) ||
        !r.intList(root, "boosterCost", false, kMaxCostEntries, 0, 100000000, f.boosterCost) ||
        !r.integer(root, "wildCost", false, 0, 100000000, f.wildCost) ||
        !r.intList(root, "starScores", true, 3, 0, 100000000, stars) ||
        !r.intList(root, "undoCost", false, kMaxCostEntries, 0, 100000000, f.undoCost) ||
        !r.intList(root, "drawCardCost", false, kMaxCostEntries, 0, 100000000, f.drawCardCost) ||
        !r.number(root, "cardWidth", false, 8, 1000, w) || !r.number(root, "cardHeight", false, 8, 1000, h))
        return std::nullopt;
    // intList caps the count at three but accepts fewer, hence the size test, which must come
    // before the indexing. Neighbours may be equal, and the last score must be above 0: 0, 0, 1
    // passes and 0, 0, 0 does not.
    if (stars.size() != 3 || stars[0] > stars[1] || stars[1] > stars[2] || stars[2] <= 0) {
        r.fail("\"starScores\" needs three rising values");
        return std::nullopt;
    }
    f.starScores = {stars[0], stars[1], stars[2]};
    f.cardWidth = static_cast<float>(w);
    f.cardHeight = static_cast<float>(h);

    LevelTable first;
    if (!readTable(r, root, first)) return std::nullopt;
    f.tables.push_back(std::move(first));
    if (const cJSON* extra = cJSON_GetObjectItemCaseSensitive(root, "extraTables")) {
        if (!cJSON_IsArray(extra)) {
            r.fail("\"extraTables\" is not a list");
            return std::nullopt;
        }
        const cJSON* t = nullptr;
        cJSON_ArrayForEach(t, extra) {
            // The size already includes the first table, so "greater than" allows exactly
            // kMaxExtraTables further ones. With a limit of 2, the third extra table is met at
            // size 3 and refused.
            if (static_cast<int>(f.tables.size()) > kMaxExtraTables) {
                r.fail("too many extra tables");
                return std::nullopt;
            }
            LevelTable table;
            if (!readTable(r, t, table)) return std::nullopt;
            f.tables.push_back(std::move(table));
        }
    }
    return f;
}

std::optional<LevelFile> readLevelBytes(const std::uint8_t* data, std::size_t size, std::string* error) {
    if (error) error->clear();
    // Checked here as well as in parseLevelJson, so an oversized file is refused before it is
    // copied and deciphered.
    if (size > kMaxLevelFileBytes) {
        if (error) *error = "file too large";
        return std::nullopt;
    }
    // cipherLevelBytes leaves the bytes as they are when the key is empty, so this gives the real
    // reason in place of a JSON error.
    if (gKey.empty()) {
        if (error) *error = "no level file key configured";
        return std::nullopt;
    }
    // Works on a copy, so the caller's bytes stay enciphered and can be read again.
    std::string text(reinterpret_cast<const char*>(data), size);
    cipherLevelBytes(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), gKey);
    return parseLevelJson(text, error);
}

// Does not check the range of the level number, which loadLevel does; here the number only goes
// into the log and the stored state.
bool loadLevelFromBytes(int level, const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto f = readLevelBytes(data, size, &error);
    if (!f) {
        ENGINE_LOG_ERROR("level %d: file %s does not load (%s); tables kept", level, levelFilePath(level).c_str(),
                         error.c_str());
        return false;
    }
    gCurrent = std::move(*f);
    gCurrentNumber = level;
    return true;
}

bool loadLevel(int level) {
    if (level < 1 || level > kMaxPlayerLevel) {
        ENGINE_LOG_ERROR("level %d: out of range; tables kept", level);
        return false;
    }
    const std::string path = levelFilePath(level);
    auto bytes = engine::Files::instance().readBytes(path);
    if (!bytes) {
        ENGINE_LOG_ERROR("level %d: cannot read %s; tables kept", level, path.c_str());
        return false;
    }
    return loadLevelFromBytes(level, bytes->data(), bytes->size());
}

bool hasCurrentLevel() { return gCurrent.has_value(); }
int currentLevelNumber() { return gCurrentNumber; }
// The reference points into the stored level: a later load changes what it shows, and clearing the
// level ends its life. Don't hold it across either. The same goes for the references from
// boosterCost and starScores.
const LevelFile& currentLevel() { return gCurrent ? *gCurrent : kEmptyLevel; }
void clearCurrentLevel() {
    gCurrent.reset();
    gCurrentNumber = 0;
}

const std::vector<int>& boosterCost() { return currentLevel().boosterCost; }
int wildCost() { return currentLevel().wildCost; }
const std::array<int, 3>& starScores() { return currentLevel().starScores; }

namespace {
// Picks the price at index n, and past the end the last one repeats: with 100, 200, 300 an n of 5
// costs 300. A negative n counts as 0; without that, the unsigned cast would make it huge and
// select the last price.
int listedCost(const std::vector<int>& list, int n, int fallback) {
    if (list.empty()) return fallback;
    if (n < 0) n = 0;
    return list[static_cast<std::size_t>(n) < list.size() ? n : list.size() - 1];
}
}  // namespace

// 100 here and 1000 for drawing a card apply only when the level's list is empty.
int undoCost(int n) { return listedCost(currentLevel().undoCost, n, 100); }
int drawCardCost(int n) { return listedCost(currentLevel().drawCardCost, n, 1000); }
// Answers 1, not 0, when no level is loaded.
int tableCount() { return gCurrent ? static_cast<int>(gCurrent->tables.size()) : 1; }
int levelDataType() { return currentLevel().dataType; }

}  // namespace game
