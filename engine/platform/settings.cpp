// The key-value store: an in-memory map in front of one SQLite table, committed in transactions.
#include "engine/platform/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <locale.h>
#include <new>
#include <optional>
#include <pthread.h>
#include <condition_variable>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <sys/stat.h>
#include <unordered_map>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kMemory = ":memory:";
constexpr int kRowsPerUpsert = 32;

// Not noexcept on purpose: the standard library then keeps each node's hash, so a lookup neither
// rehashes the keys it passes in a bucket nor compares texts whose hashes differ.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// A removed key stays as an absent entry until the commit that deletes it from the file.
struct Entry {
    std::string text;
    bool present = true;
    bool dirty = false;
    // The text read as a number, parsed at the first typed read after each change.
    mutable std::uint8_t parsed = 0;
    mutable std::int64_t asInt = 0;
    mutable double asDouble = 0;
    void changed() { parsed = 0; }
};
constexpr std::uint8_t kIntParsed = 1, kIntValid = 2, kDoubleParsed = 4, kDoubleValid = 8;
using ValueMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Whole text as a decimal integer; out of range clamps to the type's limits.
std::optional<std::int64_t> parseInt64(std::string_view text) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec == std::errc::result_out_of_range) {
        while (end != s.data() + s.size() && *end >= '0' && *end <= '9') ++end;
        magnitude = std::numeric_limits<std::uint64_t>::max();
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (end != s.data() + s.size()) return std::nullopt;
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > kMaxPositive) return std::numeric_limits<std::int64_t>::min();
        return -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kMaxPositive) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(magnitude);
}

locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

// Whole text as a finite decimal number; overflow clamps to the largest double, NaN does not parse.
std::optional<double> parseDouble(std::string_view text) {
    std::string_view s = trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; strtod tells overflow from underflow.
        const std::string copy(s);
        value = strtod_l(copy.c_str(), nullptr, cLocale());
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (std::isnan(value)) return std::nullopt;
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(value, -kMax, kMax);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string_view s = trim(text);
    if (s == "true") return true;
    if (s == "false") return false;
    if (auto n = parseInt64(s)) return *n != 0;
    return std::nullopt;
}

template <typename T>
std::string numberText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

template <typename F>
std::string finiteText(F value) {
    constexpr F kMax = std::numeric_limits<F>::max();
    if (std::isnan(value)) value = 0;
    return numberText(std::clamp(value, -kMax, kMax));
}

bool fileExists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// False for a non-empty file that does not start as a store does (a missing or empty file is new).
bool hasStoreHeader(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;
    char head[16] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == 0 || (n == sizeof head && std::memcmp(head, "SQLite format 3", sizeof head) == 0);
}

// The write-ahead journal file stays when the store closes, emptied once its pages are in the file:
// a launch then neither creates nor syncs a new journal (and its folder), and an exit unlinks nothing.
void keepJournalAcrossLaunches(sqlite3* db) {
    int on = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
    sqlite3_exec(db, "PRAGMA journal_size_limit=0;", nullptr, nullptr, nullptr);
}

// "file:" URI of path with immutable=1: no locks, no side files.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Codes that say the file itself is unusable as our store (not a busy or missing file).
bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

}  // namespace

// One row of a batch handed to the file: a copy, so that the map can change while it is written.
struct Row {
    std::string key;
    std::string text;
    bool present = true;
};

struct Settings::Impl {
    // Lock order: dbMutex, then mutex. `mutex` guards the map, the dirty list, the handed rows and
    // the noted log lines, and is held only for memory work (never while the background writer
    // writes), so reads and the Java thread's writes never wait for the disk. `dbMutex` guards the
    // connection: whoever writes holds it, and a synchronous write first writes what was handed to
    // the background writer, so the file only ever moves forward in the order of the changes.
    mutable std::mutex mutex;
    std::mutex dbMutex;
    ValueMap values;
    std::vector<ValueMap::value_type*> dirty;  // element addresses survive rehashing
    std::vector<Row> handed;                   // frames handed to the writer, oldest first
    std::condition_variable wake;
    std::condition_variable parked;  // the writer finished what it took
    bool writerBusy = false;
    // The writer reached its loop: a fork before that can catch the new thread inside the
    // allocator (its start-up allocates), and the child would inherit that lock held.
    bool writerStarted = false;
    std::unique_ptr<std::thread> writer;
    pid_t writerPid = 0;
    bool stopping = false;

    std::string path;
    sqlite3* db = nullptr;
    // The game's store is made in memory at its first use, not at start-up: a launch opens its file
    // straight away, and an in-memory store that is never used would cost as much as the file.
    bool memoryPending = false;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* upsertMany = nullptr;  // kRowsPerUpsert rows per step: about a third cheaper a row
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* selectOne = nullptr;
    bool commitFailing = false;
    std::size_t commits = 0;
    // Lines are written once the lock is released, by a caller's thread (never the writer's), so
    // that a log sink may use the store and need not be thread-safe.
    std::vector<std::pair<LogLevel, std::string>> logs;

    Impl();
    ~Impl();
    static std::mutex& storesMutex();
    static std::vector<Impl*>& liveStores();
    static void forkChild();
    // Handles of threads that live in the parent of a forked child, kept as they are.
    static std::vector<std::unique_ptr<std::thread>>& parentWriters() {
        static auto* kept = new std::vector<std::unique_ptr<std::thread>>;
        return *kept;
    }

    template <typename... Args>
    void note(LogLevel level, const char* format, Args... args) {
        char line[1024];
        std::snprintf(line, sizeof line, format, args...);
        logs.emplace_back(level, line);
    }

    // Writes the lines noted so far; the caller holds no lock.
    void writeLogs() {
        std::vector<std::pair<LogLevel, std::string>> out;
        {
            std::lock_guard lock(mutex);
            out.swap(logs);
        }
        for (const auto& [level, line] : out) logLine(level, line);
    }

    // Holds both locks (a synchronous write); on release writes the lines noted meanwhile.
    class Locked {
    public:
        explicit Locked(Impl& impl, bool use = true) : impl_(impl), db_(impl.dbMutex), lock_(impl.mutex) {
            if (use) impl.materialize();
            else impl.memoryPending = false;  // opened or closed: no in-memory store is owed
        }
        ~Locked() {
            const bool logsWaiting = !impl_.logs.empty();
            lock_.unlock();
            db_.unlock();
            if (logsWaiting) impl_.writeLogs();
        }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        Impl& impl_;
        std::unique_lock<std::mutex> db_;
        std::unique_lock<std::mutex> lock_;
    };

    void closeDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(upsertMany);
        sqlite3_finalize(erase);
        sqlite3_finalize(selectOne);
        upsert = upsertMany = erase = selectOne = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // Both locks held.
    void materialize() {
        if (!memoryPending) return;
        memoryPending = false;
        ValueMap none;
        std::string error;
        if (openAndLoad(kMemory, none, error) != SQLITE_OK)
            note(LogLevel::Error, "settings: cannot make the in-memory store (%s)", error.c_str());
    }

    // Opens the file and reads our table into `loaded`; returns the SQLite code of the first failure.
    // A file that cannot be written (read-only folder or file system) is only read: as it is, else,
    // when its folder cannot take the journal's side files either, as immutable.
    enum class Access { Write, Read, ReadImmutable };
    int openAndLoad(const std::string& file, ValueMap& loaded, std::string& error, Access access = Access::Write) {
        closeDb();
        if (!hasStoreHeader(file)) {
            // The kept journal could otherwise stand in for a damaged first page.
            error = "file is not a database";
            return SQLITE_NOTADB;
        }
        const bool readOnly = access != Access::Write;
        const std::string name = access == Access::ReadImmutable ? immutableUri(file) : file;
        const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        auto fail = [&](int code) {
            error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            closeDb();
            return code;
        };
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_busy_timeout(db, 2000);
        sqlite3_extended_result_codes(db, 1);
        keepJournalAcrossLaunches(db);

        // Read before anything is written, so that a file we then set aside is left as it was.
        sqlite3_stmt* select = nullptr;
        if ((rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                                     -1, &select, nullptr)) != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(select);
        sqlite3_finalize(select);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        const bool hadTable = rc == SQLITE_ROW;
        if (hadTable) {
            if ((rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &select, nullptr)) != SQLITE_OK)
                return fail(rc);
            while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
                const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                const int kn = sqlite3_column_bytes(select, 0);
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                const int vn = sqlite3_column_bytes(select, 1);
                if (!k) continue;
                loaded.insert_or_assign(std::string(k, static_cast<std::size_t>(kn)),
                                        Entry{v ? std::string(v, static_cast<std::size_t>(vn)) : std::string()});
            }
            sqlite3_finalize(select);
            if (rc != SQLITE_DONE) return fail(rc);
        }

        // Preparing the upsert also proves that the key is the table's unique key.
        if (hadTable && (rc = prepareWrites()) != SQLITE_OK) return fail(rc);
        if (readOnly) {
            if (!hadTable) return fail(SQLITE_READONLY);
            note(LogLevel::Error, "settings: %s cannot be written: its values are read, changes stay in memory",
                 file.c_str());
            return SQLITE_OK;
        }

        // A new store is made unsynced: until the table exists there is nothing to lose, and a file
        // torn by a power cut would be set aside on the next launch.
        const char* setup =
            "PRAGMA synchronous=OFF;"
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
            "PRAGMA synchronous=NORMAL;";
        const char* reopen = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
        if ((rc = sqlite3_exec(db, hadTable ? reopen : setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
        if (!hadTable && (rc = prepareWrites()) != SQLITE_OK) return fail(rc);
        return SQLITE_OK;
    }

    static std::string upsertSql(int rows) {
        std::string sql = "INSERT INTO settings (key, value) VALUES ";
        for (int i = 0; i < rows; ++i) sql += i ? ", (?, ?)" : "(?, ?)";
        return sql + " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    }

    // The other statements are prepared at their first use (most launches write a few keys, and
    // preparing the many-row upsert alone costs more than opening the file).
    int prepareWrites() {
        return sqlite3_prepare_v3(db, upsertSql(1).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    }

    // The caller holds dbMutex.
    bool prepared(sqlite3_stmt*& st, const char* sql) {
        return st || sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK;
    }

    // Moves a corrupt file (and its journal) to the first free path + ".corrupt-<n>".
    std::string setAside(const std::string& file) {
        for (int n = 1; n < 1000; ++n) {
            const std::string aside = file + ".corrupt-" + std::to_string(n);
            if (fileExists(aside)) continue;
            if (std::rename(file.c_str(), aside.c_str()) != 0) return {};
            for (const char* suffix : {"-wal", "-journal"}) {
                const std::string side = file + suffix;
                if (fileExists(side)) std::rename(side.c_str(), (aside + suffix).c_str());
            }
            std::remove((file + "-shm").c_str());
            return aside;
        }
        return {};
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    static void bindText(sqlite3_stmt* st, int index, const std::string& text) {
        sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    bool run(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    // Rows in the order given; a key given twice keeps its last row only, so that an upsert
    // deferred to the tail cannot land after a newer removal of the same key.
    bool writeRows(const std::vector<Row>& rows) {
        std::vector<const Row*> kept;
        kept.reserve(rows.size());
        if (rows.size() > 1) {
            std::unordered_set<std::string_view, KeyHash, std::equal_to<>> seen;
            seen.reserve(rows.size());
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                if (seen.insert(it->key).second) kept.push_back(&*it);
            std::reverse(kept.begin(), kept.end());
        } else {
            for (const Row& r : rows) kept.push_back(&r);
        }
        std::size_t present = 0;
        for (const Row* r : kept) present += r->present ? 1 : 0;
        // Whole groups go kRowsPerUpsert rows a step; the rows of an unfilled last group one by one.
        const std::size_t grouped = present - present % kRowsPerUpsert;
        std::size_t many = 0;
        for (const Row* r : kept) {
            if (!r->present) {
                if (!prepared(erase, "DELETE FROM settings WHERE key = ?1")) return false;
                bindText(erase, 1, r->key);
                if (!run(erase)) return false;
                continue;
            }
            if (many >= grouped) continue;
            if (!upsertMany && !prepared(upsertMany, upsertSql(kRowsPerUpsert).c_str())) return false;
            const int slot = static_cast<int>(many % kRowsPerUpsert);
            bindText(upsertMany, 2 * slot + 1, r->key);
            bindText(upsertMany, 2 * slot + 2, r->text);
            if (++many % kRowsPerUpsert == 0 && !run(upsertMany)) return false;
        }
        std::size_t seenRows = 0;
        for (const Row* r : kept) {
            if (!r->present || seenRows++ < grouped) continue;
            bindText(upsert, 1, r->key);
            bindText(upsert, 2, r->text);
            if (!run(upsert)) return false;
        }
        return true;
    }

    // Writes rows in one transaction; false (rolled back, error kept) on any failure. The caller
    // holds dbMutex.
    bool writeBatch(const std::vector<Row>& rows, std::string& error) {
        const bool ok = exec("BEGIN IMMEDIATE") && writeRows(rows) && exec("COMMIT");
        if (!ok) error = sqlite3_errmsg(db);
        // No pointers into the rows outlive the commit.
        for (sqlite3_stmt* st : {upsertMany, upsert, erase})
            if (st) sqlite3_clear_bindings(st);
        if (!ok && !sqlite3_get_autocommit(db)) exec("ROLLBACK");
        return ok;
    }

    // The caller holds the mutex. The file's text of key inside the open transaction, or none.
    std::optional<std::string> readFileValue(const std::string& key) {
        bindText(selectOne, 1, key);
        std::optional<std::string> out;
        if (sqlite3_step(selectOne) == SQLITE_ROW) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(selectOne, 0));
            out = v ? std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(selectOne, 0))) : std::string();
        }
        sqlite3_reset(selectOne);
        sqlite3_clear_bindings(selectOne);
        return out;
    }

    // The caller holds the mutex. Writes key = (file value raised) in one transaction.
    bool writeRaised(const std::string& key, const std::function<std::string(std::optional<std::string>)>& raise,
                     std::string& error) {
        bool ok = prepared(selectOne, "SELECT value FROM settings WHERE key = ?1") && exec("BEGIN IMMEDIATE");
        if (ok) {
            const std::string text = raise(readFileValue(key));
            bindText(upsert, 1, key);
            bindText(upsert, 2, text);
            ok = run(upsert) && exec("COMMIT");
            sqlite3_clear_bindings(upsert);
        }
        if (!ok) error = sqlite3_errmsg(db);
        if (!ok && !sqlite3_get_autocommit(db)) exec("ROLLBACK");
        return ok;
    }

    // The caller holds the mutex. Moves the dirty entries' texts into rows; the entries stay in
    // the map (a removed one as absent) until settle() hears how the write went.
    void takeDirty(std::vector<Row>& rows) {
        rows.reserve(rows.size() + dirty.size());
        for (auto* e : dirty) {
            rows.push_back(Row{e->first, e->second.text, e->second.present});
            e->second.dirty = false;
        }
        dirty.clear();
    }

    // The caller holds the mutex. After a write of rows: a failure makes their keys dirty again
    // (their newest texts go with the next commit), a success forgets the removed entries.
    void settle(const std::vector<Row>& rows, bool written, const std::string& error) {
        if (!written) {
            if (!commitFailing) {
                note(LogLevel::Error, "settings: commit to %s failed: %s (kept in memory, retried next frame)",
                     path.c_str(), error.c_str());
            }
            commitFailing = true;
            for (const Row& r : rows)
                if (auto it = values.find(r.key); it != values.end()) markDirty(*it);
            return;
        }
        for (const Row& r : rows) {
            if (r.present) continue;
            auto it = values.find(r.key);
            if (it != values.end() && !it->second.present && !it->second.dirty) values.erase(it);
        }
    }

    // Both locks held. Writes what was handed to the writer and, with pending, the changes not yet
    // handed, in one transaction.
    void commitHeld(bool pending) {
        std::vector<Row> rows;
        rows.swap(handed);
        if (pending) takeDirty(rows);
        if (rows.empty()) return;
        std::string error;
        const bool written = !db || writeBatch(rows, error);
        if (written && db) noteWritten();
        settle(rows, written, error);
    }

    // The caller holds the mutex; a transaction reached the file.
    void noteWritten() {
        ++commits;
        if (commitFailing) note(LogLevel::Info, "settings: commits to %s work again", path.c_str());
        commitFailing = false;
    }

    // The background writer: takes the handed rows, writes them without holding the map's lock.
    void writerLoop() {
        {
            std::lock_guard lock(mutex);
            writerStarted = true;
        }
        parked.notify_all();
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !handed.empty(); });
                if (stopping && handed.empty()) return;
                writerBusy = true;
            }
            {
                std::lock_guard dbLock(dbMutex);
                std::vector<Row> rows;
                {
                    std::lock_guard lock(mutex);
                    rows.swap(handed);  // empty when a synchronous write took them first
                    if (!rows.empty()) materialize();
                }
                if (!rows.empty()) {
                    std::string error;
                    const bool written = !db || writeBatch(rows, error);
                    std::lock_guard lock(mutex);
                    if (written && db) noteWritten();
                    settle(rows, written, error);
                }
            }
            {
                std::lock_guard lock(mutex);
                writerBusy = false;
            }
            parked.notify_all();
        }
    }

    // The caller holds the mutex. A forked child has none of its parent's threads: it starts its own.
    void ensureWriter() {
        if (writer && writerPid == ::getpid()) return;
        if (writer) parentWriters().push_back(std::move(writer));  // not ours to join, nor to destroy
        writerStarted = false;
        writer = std::make_unique<std::thread>([this] { writerLoop(); });
        writerPid = ::getpid();
    }

    void markDirty(ValueMap::value_type& e) {
        if (!e.second.dirty) {
            e.second.dirty = true;
            dirty.push_back(&e);
        }
    }

    void set(std::string_view key, std::string_view text) {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) {
            it = values.emplace(std::string(key), Entry{std::string(text)}).first;
        } else if (it->second.present && it->second.text == text) {
            return;  // the file already has it, or will at the next commit
        } else {
            it->second.text.assign(text);
            it->second.changed();
            it->second.present = true;
        }
        markDirty(*it);
    }

    // Typed reads parse a stored text once; later reads take the kept number.
    std::optional<std::int64_t> integer(std::string_view key) const {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end() || !it->second.present) return std::nullopt;
        const Entry& e = it->second;
        if (!(e.parsed & kIntParsed)) {
            const auto v = parseInt64(e.text);
            e.parsed |= v ? kIntParsed | kIntValid : kIntParsed;
            e.asInt = v.value_or(0);
        }
        return e.parsed & kIntValid ? std::optional(e.asInt) : std::nullopt;
    }
    std::optional<double> decimal(std::string_view key) const {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end() || !it->second.present) return std::nullopt;
        const Entry& e = it->second;
        if (!(e.parsed & kDoubleParsed)) {
            const auto v = parseDouble(e.text);
            e.parsed |= v ? kDoubleParsed | kDoubleValid : kDoubleParsed;
            e.asDouble = v.value_or(0);
        }
        return e.parsed & kDoubleValid ? std::optional(e.asDouble) : std::nullopt;
    }

    template <typename T, typename Parse>
    T get(std::string_view key, T def, Parse parse) const {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end() || !it->second.present) return def;
        auto v = parse(it->second.text);
        return v ? static_cast<T>(*v) : def;
    }
};

// Every live store, for a forked child (death tests fork).
std::mutex& Settings::Impl::storesMutex() {
    static auto* m = new std::mutex;
    return *m;
}

std::vector<Settings::Impl*>& Settings::Impl::liveStores() {
    static auto* stores = new std::vector<Impl*>;
    return *stores;
}

// A forked child has only the forking thread: a parent's writer never runs there. Its locks are
// made free again: a parked writer (finishBackgroundCommits()) holds no store data, but it may be
// caught between waking and waiting again with the map's lock held for a moment, which the child
// would never see released. The forking thread holds none of them (it does not fork from a call).
void Settings::Impl::forkChild() {
    new (&storesMutex()) std::mutex;
    for (auto* s : liveStores()) {
        new (&s->mutex) std::mutex;
        new (&s->dbMutex) std::mutex;
        new (&s->wake) std::condition_variable;
        new (&s->parked) std::condition_variable;
        s->writerBusy = false;
        s->writerStarted = false;
    }
}

Settings::Impl::Impl() {
    static const bool kForkHandlers = (::pthread_atfork(nullptr, nullptr, forkChild), true);
    (void)kForkHandlers;
    std::lock_guard lock(storesMutex());
    liveStores().push_back(this);
}

Settings::Impl::~Impl() {
    {
        std::lock_guard lock(storesMutex());
        auto& stores = liveStores();
        stores.erase(std::find(stores.begin(), stores.end(), this));
    }
    if (writer) {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (writerPid == ::getpid()) writer->join();
        else parentWriters().push_back(std::move(writer));
    }
    closeDb();
}

namespace {
Settings* gInstance = nullptr;


// The store the game uses starts in memory again; a file it had open gets its last commit first.
const bool kResetRegistered = (addResetHook("settings",
                                            [] {
                                                if (!gInstance) return;
                                                gInstance->close();
                                                gInstance->open(kMemory);
                                            }),
                               true);
}  // namespace

Settings& Settings::instance() {
    static Settings* s = [] {
        gInstance = new Settings;  // never destroyed: the exit handler below commits it
        gInstance->impl_->path = kMemory;
        gInstance->impl_->memoryPending = true;
        std::atexit([] { gInstance->close(); });
        return gInstance;
    }();
    return *s;
}

Settings::Settings() : impl_(std::make_unique<Impl>()) {}

Settings::~Settings() { close(); }

bool Settings::open(const std::string& path) {
    Impl::Locked lock(*impl_, false);
    impl_->commitHeld(true);
    ValueMap loaded;
    std::string error;
    int rc = impl_->openAndLoad(path, loaded, error);
    if (rc != SQLITE_OK && path != kMemory && isCorruption(rc) && fileExists(path)) {
        const std::string aside = impl_->setAside(path);
        if (aside.empty()) {
            impl_->note(LogLevel::Error, "settings: %s is not a readable store (%s) and could not be moved aside",
                        path.c_str(), error.c_str());
        } else {
            impl_->note(LogLevel::Error, "settings: %s is not a readable store (%s); moved to %s, starting a fresh store",
                        path.c_str(), error.c_str(), aside.c_str());
            loaded.clear();
            rc = impl_->openAndLoad(path, loaded, error);
        }
    }
    const int primary = rc & 0xff;
    const bool unwritable = primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_FULL ||
                            primary == SQLITE_CANTOPEN;
    if (unwritable && path != kMemory && fileExists(path)) {
        // A store that cannot be written (read-only, disk full) is still read, so that the player
        // sees their progress; its commits then fail and are retried.
        for (auto access : {Impl::Access::Read, Impl::Access::ReadImmutable}) {
            loaded.clear();
            rc = impl_->openAndLoad(path, loaded, error, access);
            if (rc == SQLITE_OK) break;
        }
    }
    if (rc != SQLITE_OK) {
        impl_->note(LogLevel::Error, "settings: cannot open %s (%s); values are kept in memory only", path.c_str(),
                    error.c_str());
        loaded.clear();
    }
    impl_->values = std::move(loaded);
    impl_->dirty.clear();
    impl_->path = path;
    impl_->commitFailing = false;
    return rc == SQLITE_OK;
}

bool Settings::continueInCopy(const std::string& path) {
    Impl::Locked lock(*impl_, false);
    impl_->upsert = impl_->upsertMany = impl_->erase = impl_->selectOne = nullptr;
    impl_->db = nullptr;
    ValueMap loaded;
    std::string error;
    const int rc = impl_->openAndLoad(path, loaded, error);
    if (rc != SQLITE_OK)
        impl_->note(LogLevel::Error, "settings: cannot go on in the copy %s (%s)", path.c_str(), error.c_str());
    impl_->path = path;
    return rc == SQLITE_OK;
}

void Settings::close() {
    Impl::Locked lock(*impl_, false);
    impl_->commitHeld(true);
    impl_->closeDb();
}

bool Settings::isOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr || impl_->memoryPending;
}

const std::string& Settings::path() const { return impl_->path; }

int Settings::getInt(std::string_view key, int def) const {
    const auto v = impl_->integer(key);
    return v ? static_cast<int>(std::clamp<std::int64_t>(*v, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()))
             : def;
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t def) const {
    return impl_->integer(key).value_or(def);
}

bool Settings::getBool(std::string_view key, bool def) const { return impl_->get<bool>(key, def, parseBool); }

float Settings::getFloat(std::string_view key, float def) const {
    const auto v = impl_->decimal(key);
    constexpr double kMax = std::numeric_limits<float>::max();
    return v ? static_cast<float>(std::clamp(*v, -kMax, kMax)) : def;
}

double Settings::getDouble(std::string_view key, double def) const { return impl_->decimal(key).value_or(def); }

std::string Settings::getString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    return it == impl_->values.end() || !it->second.present ? std::string(def) : it->second.text;
}

bool Settings::has(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    return it != impl_->values.end() && it->second.present;
}

void Settings::setInt(std::string_view key, int value) { impl_->set(key, numberText(value)); }
void Settings::setInt64(std::string_view key, std::int64_t value) { impl_->set(key, numberText(value)); }
void Settings::setBool(std::string_view key, bool value) { impl_->set(key, value ? "true" : "false"); }
void Settings::setFloat(std::string_view key, float value) { impl_->set(key, finiteText(value)); }
void Settings::setDouble(std::string_view key, double value) { impl_->set(key, finiteText(value)); }
void Settings::setString(std::string_view key, std::string_view value) { impl_->set(key, value); }

void Settings::remove(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end() || !it->second.present) return;
    it->second.present = false;
    it->second.text.clear();
    it->second.changed();
    impl_->markDirty(*it);
}

namespace {
// value (missing: floor) + delta, never below floor, within int.
int addedValue(const std::optional<std::string>& text, int delta, int floor) {
    std::int64_t v = floor;
    if (text) {
        if (auto parsed = parseInt64(*text)) v = std::max<std::int64_t>(*parsed, floor);
    }
    return static_cast<int>(std::clamp<std::int64_t>(v + delta, floor, std::numeric_limits<int>::max()));
}
}  // namespace

int Settings::addInt(std::string_view key, int delta, int floor) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) it = impl_->values.emplace(std::string(key), Entry{std::string(), false}).first;
    const int now = addedValue(it->second.present ? std::optional(it->second.text) : std::nullopt, delta, floor);
    it->second.text = numberText(now);
    it->second.changed();
    it->second.present = true;
    impl_->markDirty(*it);
    return now;
}

int Settings::writeIntNow(std::string_view key, const std::function<int(const std::optional<std::string>&)>& value) {
    Impl::Locked lock(*impl_);
    auto& m = *impl_;
    m.commitHeld(false);  // an older text of the key handed to the writer must not land after this
    auto it = m.values.find(key);
    if (it == m.values.end()) it = m.values.emplace(std::string(key), Entry{std::string(), false}).first;
    const int now = value(it->second.present ? std::optional(it->second.text) : std::nullopt);
    const bool wasDirty = it->second.dirty;
    it->second.text = numberText(now);
    it->second.changed();
    it->second.present = true;
    if (m.db) {
        std::string error;
        const bool written =
            m.writeRaised(it->first, [&](const std::optional<std::string>& file) { return numberText(value(file)); }, error);
        if (written) {
            ++m.commits;
            if (!wasDirty) return now;  // the file and the map agree
        } else if (!m.commitFailing) {
            m.note(LogLevel::Error, "settings: writing %s to %s failed: %s (kept in memory, retried next frame)",
                   it->first.c_str(), m.path.c_str(), error.c_str());
            m.commitFailing = true;
        }
    }
    m.markDirty(*it);
    return now;
}

int Settings::addIntNow(std::string_view key, int delta, int floor) {
    return writeIntNow(key, [&](const std::optional<std::string>& text) { return addedValue(text, delta, floor); });
}

void Settings::setIntNow(std::string_view key, int value) {
    writeIntNow(key, [value](const std::optional<std::string>&) { return value; });
}

void Settings::commit() {
    Impl::Locked lock(*impl_);
    impl_->commitHeld(true);
}

void Settings::commitInBackground() {
    auto& m = *impl_;
    bool logsWaiting = false;
    {
        std::lock_guard lock(m.mutex);
        logsWaiting = !m.logs.empty();
        if (m.dirty.empty()) {
            if (!logsWaiting) return;
        } else {
            m.takeDirty(m.handed);
            m.ensureWriter();
        }
    }
    m.wake.notify_one();
    if (logsWaiting) m.writeLogs();
}

void Settings::finishBackgroundCommits() {
    {
        Impl::Locked lock(*impl_);
        impl_->commitHeld(false);
    }
    // The writer may still be on its way to find nothing left: it is parked once this returns.
    std::unique_lock lock(impl_->mutex);
    impl_->parked.wait(lock, [&] {
        const bool ours = impl_->writer && impl_->writerPid == ::getpid();
        return !impl_->writerBusy && (!ours || impl_->writerStarted);
    });
}

std::size_t Settings::pendingWrites() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->dirty.size();
}

std::size_t Settings::commits() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->commits;
}

std::vector<std::pair<std::string, std::string>> Settings::entries(std::string_view prefix) const {
    std::vector<std::pair<std::string, std::string>> out;
    {
        std::lock_guard lock(impl_->mutex);
        for (const auto& [key, entry] : impl_->values) {
            if (entry.present && key.starts_with(prefix)) out.emplace_back(key, entry.text);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Settings::clearAll() {
    Impl::Locked lock(*impl_);
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->handed.clear();
    if (impl_->db && !impl_->exec("DELETE FROM settings")) {
        impl_->note(LogLevel::Error, "settings: clearing %s failed: %s", impl_->path.c_str(), sqlite3_errmsg(impl_->db));
    }
}

}  // namespace engine
