// Log lines to stderr and to the registered sinks.
#include "engine/platform/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Sends each line to stderr when its level is high enough, then to the sinks in the order they
// were added. The sink list is never changed in place: adding or removing copies it under the
// mutex and swaps the shared pointer, so a logLine() in progress keeps walking the list it took.
struct SinkEntry {
    int id;
    LogSink sink;
};
using SinkList = std::vector<SinkEntry>;

// Leaked on purpose: lines logged from exit handlers (the settings store's last commit) must still
// find it after static destructors have run.
struct LogState {
    std::mutex mutex;
    std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    int nextId = 1;
    // Atomic, so that the stderr test in logLine() needs no lock.
    std::atomic<int> stderrLevel{static_cast<int>(LogLevel::Info)};
};

LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

const char* tag(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void logLine(LogLevel level, const std::string& message) {
    auto& s = state();
    if (static_cast<int>(level) >= s.stderrLevel.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %s\n", tag(level), message.c_str());
    }
    std::shared_ptr<const SinkList> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
    }
    // Called outside the lock so that a sink may log or remove itself.
    for (const auto& e : *sinks) e.sink(level, message);
}

void logf(LogLevel level, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args; a long line needs a second pass over them.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        va_end(copy);
        // The bare format is logged so that the line is not lost.
        logLine(level, format);
        return;
    }
    // n leaves out the terminating null: 511 characters still fit, 512 take the second pass.
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        va_end(copy);
        logLine(level, std::string(buffer, static_cast<std::size_t>(n)));
        return;
    }
    std::string text(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, copy);
    va_end(copy);
    logLine(level, text);
}

int addLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<SinkList>(*s.sinks);
    const int id = s.nextId++;
    next->push_back({id, std::move(sink)});
    s.sinks = std::move(next);
    return id;
}

// Another thread's logLine() that already took the old list may still call this sink after the
// return, so what it captures must live that long. An unknown id changes nothing.
void removeLogSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<SinkList>(*s.sinks);
    std::erase_if(*next, [id](const SinkEntry& e) { return e.id == id; });
    s.sinks = std::move(next);
}

void setStderrLevel(LogLevel level) { state().stderrLevel = static_cast<int>(level); }

}  // namespace engine
