// Logging to stderr and to any sinks a layer above adds (the game adds the Java log, tests a recorder).
#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

void logLine(LogLevel level, const std::string& message);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
#define ENGINE_LOG_INFO(...) ::engine::logf(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::logf(::engine::LogLevel::Warn, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::logf(::engine::LogLevel::Error, __VA_ARGS__)

// Sinks receive every line; the id removes it again.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Lines below this level are not written to stderr (sinks still see them). Default: Info.
void setStderrLevel(LogLevel level);

}  // namespace engine
