/*
 * Writes log lines to stderr through spdlog and copies them to the live captures. Write serves the
 * captures first and asks Writes only afterwards, so the switch and the minimum level affect
 * stderr alone. A Capture registers itself on construction and leaves the list on destruction; one
 * mutex guards that list, and each capture has its own for its lines. Printable is independent of
 * this path and returns text that callers can put in a line.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zeph::engine::log {

struct Capture::Impl {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

namespace {

// Atomics, so that worker threads can check the settings while another thread changes them,
// without taking a lock.
std::atomic<bool> gEnabled{true};
std::atomic<bool> gDebugDetails{false};
std::atomic<LogLevel> gMinimum{LogLevel::Debug};
std::mutex gCapturesMutex;
std::vector<Capture::Impl*> gCaptures;

spdlog::logger& Logger() {
    // Built on first use; the language makes this initialisation run once even if several threads
    // log at the same time.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("zeph", sink);
        l->set_pattern("%^[%L]%$ %v");
        // A new spdlog logger drops anything below info. Opening it fully leaves the filtering to
        // Writes alone.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    {
        // Held for the whole loop so that no capture can be deleted while its lines are appended
        // to. The order is list mutex first, then capture mutex; code that needs both must keep it
        // to avoid a deadlock.
        std::lock_guard lock(gCapturesMutex);
        for (Capture::Impl* c : gCaptures) {
            std::lock_guard inner(c->mutex);
            c->lines.push_back({level, std::string(text)});
        }
    }
    // The text goes in as an argument, not as the format string, so braces inside it are printed
    // as they are.
    if (Writes(level)) Logger().log(ToSpd(level), "{}", text);
}

void SetEnabled(bool enabled) {
    gEnabled = enabled;
}
bool Enabled() {
    return gEnabled;
}
void SetMinimumLevel(LogLevel level) {
    gMinimum = level;
}
LogLevel MinimumLevel() {
    return gMinimum;
}
bool Writes(LogLevel level) {
    return gEnabled.load(std::memory_order_relaxed) &&
           static_cast<int>(level) >= static_cast<int>(gMinimum.load(std::memory_order_relaxed));
}
void SetDebugDetails(bool enabled) {
    gDebugDetails = enabled;
}
bool DebugDetails() {
    return gDebugDetails;
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    // The limit counts input bytes and may split a character, whose leftover bytes are then
    // escaped. A two-byte C3 A9 cut to one byte comes out as "\xC3...".
    if (cut) text = text.substr(0, maxBytes);
    std::string shown;
    shown.reserve(text.size() + 3);
    auto escape = [&shown](unsigned char byte) { shown += fmt::format("\\x{:02X}", byte); };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                escape(lead);
            } else {
                shown += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        // The length a lead byte announces; 0 for bytes that never start a character (continuations,
        // overlong two-byte leads, past U+10FFFF).
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // The length test comes first and keeps the reads of the following bytes inside the text
        // when a character is cut short at the end.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length >= 3) {
            // No overlong forms, no surrogates, nothing past U+10FFFF.
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xE0) valid = second >= 0xA0;
            if (lead == 0xED) valid = second < 0xA0;
            if (lead == 0xF0) valid = second >= 0x90;
            if (lead == 0xF4) valid = second < 0x90;
        }
        if (!valid) {
            // Only the lead byte is consumed, so the bytes after it are judged afresh. E2 28 A1
            // becomes "\xE2(\xA1", keeping the readable parenthesis.
            escape(lead);
            ++i;
            continue;
        }
        shown.append(text.substr(i, length));
        i += length;
    }
    if (cut) shown += "...";
    return shown;
}

Capture::Capture() : impl_(new Impl) {
    std::lock_guard lock(gCapturesMutex);
    gCaptures.push_back(impl_);
}

Capture::~Capture() {
    {
        std::lock_guard lock(gCapturesMutex);
        // Unregistered before the delete below, and under the list mutex, so a Write on another
        // thread has either finished with this capture or no longer finds it.
        std::erase(gCaptures, impl_);
    }
    delete impl_;
}

std::vector<LogLine> Capture::Lines() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lines;
}

bool Capture::Has(std::string_view text) const {
    std::lock_guard lock(impl_->mutex);
    return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                       [&](const LogLine& l) { return l.text == text; });
}

bool Capture::HasPart(std::string_view part) const {
    std::lock_guard lock(impl_->mutex);
    return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

std::size_t Capture::Count(LogLevel level) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(std::count_if(impl_->lines.begin(), impl_->lines.end(),
                                                  [&](const LogLine& l) { return l.level == level; }));
}

void Capture::Clear() {
    std::lock_guard lock(impl_->mutex);
    impl_->lines.clear();
}

}  // namespace zeph::engine::log
