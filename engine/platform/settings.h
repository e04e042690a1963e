// The player's key-value store: reads from memory, writes committed to SQLite once per frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Thread-safe: every call may come from any thread (the Java entry points write from their own).
// Values are text in one SQLite table (WAL journal). Reads never touch the file.
class Settings {
public:
    // The process store that the game uses; opened by the host or the test fixture. It starts on
    // ":memory:", is committed and closed at process exit, and engine::resetProcessState() closes it
    // (committing) and reopens it empty on ":memory:".
    static Settings& instance();

    Settings();
    ~Settings();  // commits and closes
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Opens (or creates) the store at path; ":memory:" keeps it in memory only. A file that is not a
    // readable store is renamed aside (path + ".corrupt-<n>") and a fresh one started, with an error
    // logged. Returns false only when no store could be made at all (the map still works). A busy,
    // locked or read-only file, or a missing folder, is never moved. Commits and closes any open store
    // first; the values in memory become the opened store's.
    bool open(const std::string& path);
    void close();  // commits pending writes
    // In a forked child: the store goes on in a copy of its file at path, made by the caller after
    // finishBackgroundCommits(), with every change not yet committed still pending. The inherited
    // connection is dropped unclosed (closing it would write to the parent's file). False when the
    // copy does not open; the values in memory stay either way.
    bool continueInCopy(const std::string& path);
    bool isOpen() const;
    const std::string& path() const;

    // Missing keys and values that do not parse read as the default. Numbers are whole decimal texts
    // (surrounding blanks allowed); one out of the type's range clamps to its limits. Bools read
    // "true", "false" or an integer (non-zero is true). Setters store decimal text ("true"/"false" for
    // bools); a NaN stores 0 and an infinity its type's largest value.
    int getInt(std::string_view key, int def = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t def = 0) const;
    bool getBool(std::string_view key, bool def = false) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    double getDouble(std::string_view key, double def = 0.0) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    // Adds delta to an integer in one step under the store's lock (a read and a set from two threads
    // could lose one of them). A missing value counts as floor and the result never goes below it;
    // it clamps at the int limits. Returns the new value; committed with the frame like any write.
    int addInt(std::string_view key, int delta, int floor = 0);
    // The same, and the change reaches the file before it returns, in a transaction of its own, from
    // any thread: the file gets the value it held plus delta, while other pending writes stay pending
    // (a frame half done on the main thread is not committed with it). When the file cannot be
    // written, the change stays pending like any write.
    int addIntNow(std::string_view key, int delta, int floor = 0);
    // Stores value the same way: on the file before it returns, from any thread.
    void setIntNow(std::string_view key, int value);

    // Writes every change since the last commit, and what frames handed to the background writer,
    // in one transaction, before it returns: the app on going to the background, a closing store,
    // the host. flush() is the same, by name. A failed commit keeps the changes pending for the next
    // one (logged once until it works again).
    void commit();
    void flush() { commit(); }
    // The end of a frame: hands the frame's changes to the store's writer thread, which writes them
    // in one transaction while the next frame runs (a failure makes them pending again, logged by
    // the next call on a caller's thread). Every synchronous write (commit, addIntNow, open, close)
    // first writes what was handed, so the file never goes back to an older text.
    void commitInBackground();
    // Writes what was handed to the writer and not yet written, before it returns, and leaves the
    // writer parked; the changes not yet handed stay pending (a process about to be killed between
    // two frames, or to fork).
    void finishBackgroundCommits();
    // Changes not yet handed to the file (by a commit or a frame's hand-over).
    std::size_t pendingWrites() const;
    // Transactions written to the file so far (a commit with nothing pending writes none).
    std::size_t commits() const;

    // Sorted (key, text) pairs whose key starts with prefix (the host's `settings` command).
    std::vector<std::pair<std::string, std::string>> entries(std::string_view prefix = {}) const;
    // Drops every key in memory and on disk (tests).
    void clearAll();

private:
    // The new value from the old text (missing: nullopt), in the map and on the file at once.
    int writeIntNow(std::string_view key, const std::function<int(const std::optional<std::string>&)>& value);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
