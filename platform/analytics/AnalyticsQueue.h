#pragma once
// AnalyticsQueue: the analytics stand-in's durable queue, one JSON text per line in one file. A line is
// on disk (appended and synced) before Append returns, and lines leave only from the front, by a
// rewrite to a temporary file that is synced and renamed over the queue, so a crash or a power cut at
// any point leaves either the old queue or the new one, never a mix. A torn last line (a crash in the
// middle of an append) is cut off when the queue is opened. Thread-safe.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::platform {

class AnalyticsQueue {
  public:
    // Makes the file's folder when missing and repairs a torn tail. Nothing is kept in memory: the file is
    // the queue, so two queues on one file see each other's lines.
    explicit AnalyticsQueue(std::filesystem::path file);

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

    // Appends one line (a line break inside is refused). False, with an error line, when it did not
    // reach the disk.
    bool Append(std::string_view line);
    // The same, but gives up at once (false) when another caller holds the queue: for the terminate
    // handler, which may run while the queue is in use.
    bool AppendNoWait(std::string_view line);
    // Up to `limit` lines from the front, oldest first.
    [[nodiscard]] std::vector<std::string> Front(
        std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
    [[nodiscard]] std::size_t Size() const;
    // Removes the first `count` lines. False, with an error line, when the rewrite failed; the queue is
    // then as it was.
    bool DropFront(std::size_t count);

  private:
    [[nodiscard]] std::vector<std::string> ReadLocked(bool* tornTail) const;
    bool AppendLocked(std::string_view line);
    bool RewriteLocked(const std::vector<std::string>& lines, std::size_t from);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
};

}  // namespace zeph::platform
