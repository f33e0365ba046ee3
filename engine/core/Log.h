#pragma once
// The engine log: plain lines at four levels, on spdlog. Game code logs through here so that the log
// switch of the application configuration quiets it (everything, or all below a level) and tests can read
// the lines.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace log {

void Write(LogLevel level, std::string_view text);

// The log switch: when off, nothing is written (captures still see the lines, so tests do not depend
// on it). On by default.
void SetEnabled(bool enabled);
bool Enabled();

// The lowest level written while the log is on (Debug by default): a quiet build sets Error, so that
// failures still reach the log. Captures see every level whatever the minimum.
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();
// Whether a line of `level` is written now (the switch on and the level at or above the minimum).
bool Writes(LogLevel level);

// The debug switch: lines that carry device details or other private data are written only when it is
// on. Off by default.
void SetDebugDetails(bool enabled);
bool DebugDetails();

// Text read from a file or the network, made safe for one log line: control bytes, DEL and bytes that
// are not valid UTF-8 become "\xNN", and anything past `maxBytes` of the input becomes "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 80);

inline void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warn(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Records every line written while it lives (nested captures each see every line). Main thread and
// worker threads alike; reading the lines is for the thread that made the capture, after the writers.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some line is exactly `text`.
    bool Has(std::string_view text) const;
    // True when some line contains `part`.
    bool HasPart(std::string_view part) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

    struct Impl;  // the log's own bookkeeping; not for callers

  private:
    Impl* impl_;
};

}  // namespace log
}  // namespace zeph::engine
