#include "platform/analytics/AnalyticsQueue.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zeph::platform {
namespace {

// Events carry device ids: the queue is for this user only.
constexpr mode_t kFileMode = 0600;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is durable only once the folder that holds the name is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AnalyticsQueue::AnalyticsQueue(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec)
        engine::log::Error("analytics queue: cannot make the folder of {}: {}", file_.string(), ec.message());
    bool torn = false;
    const std::vector<std::string> lines = ReadLocked(&torn);
    if (torn) {
        // Appending after a torn line would glue the next event onto it and lose both.
        engine::log::Warn("analytics queue: {} ends in a cut line (an append was interrupted); it is dropped",
                          file_.string());
        RewriteLocked(lines, 0);
    }
}

std::vector<std::string> AnalyticsQueue::ReadLocked(bool* tornTail) const {
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            if (tornTail) *tornTail = true;
            break;
        }
        if (end > start) lines.emplace_back(bytes, start, end - start);
        start = end + 1;
    }
    return lines;
}

bool AnalyticsQueue::RewriteLocked(const std::vector<std::string>& lines, std::size_t from) {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        engine::log::Error("analytics queue: cannot write {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    std::string bytes;
    for (std::size_t i = from; i < lines.size(); ++i) {
        bytes += lines[i];
        bytes += '\n';
    }
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file_.c_str()) != 0) {
        engine::log::Error("analytics queue: rewriting {} failed: {}", file_.string(),
                           std::strerror(ok ? errno : error));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file_.parent_path());
    return true;
}

namespace {
bool OneLine(std::string_view line) {
    if (line.find('\n') == std::string_view::npos && line.find('\r') == std::string_view::npos) return true;
    engine::log::Error("analytics queue: a line with a line break is refused");
    return false;
}
}  // namespace

bool AnalyticsQueue::Append(std::string_view line) {
    if (!OneLine(line)) return false;
    std::lock_guard lock(mutex_);
    return AppendLocked(line);
}

bool AnalyticsQueue::AppendNoWait(std::string_view line) {
    if (!OneLine(line)) return false;
    std::unique_lock lock(mutex_, std::try_to_lock);
    return lock.owns_lock() && AppendLocked(line);
}

bool AnalyticsQueue::AppendLocked(std::string_view line) {
    const bool created = !std::filesystem::exists(file_);
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        engine::log::Error("analytics queue: cannot open {}: {}", file_.string(), std::strerror(errno));
        return false;
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    std::string bytes(line);
    bytes += '\n';
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    // A part of a line left behind would glue the next append onto it.
    if (!ok && sized) (void)::ftruncate(fd, before.st_size);
    ::close(fd);
    if (!ok) {
        engine::log::Error("analytics queue: appending to {} failed: {}", file_.string(),
                           std::strerror(error));
        return false;
    }
    if (created) SyncFolder(file_.parent_path());
    return true;
}

std::vector<std::string> AnalyticsQueue::Front(std::size_t limit) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines = ReadLocked(nullptr);
    if (lines.size() > limit) lines.resize(limit);
    return lines;
}

std::size_t AnalyticsQueue::Size() const {
    std::lock_guard lock(mutex_);
    return ReadLocked(nullptr).size();
}

bool AnalyticsQueue::DropFront(std::size_t count) {
    if (count == 0) return true;
    std::lock_guard lock(mutex_);
    const std::vector<std::string> lines = ReadLocked(nullptr);
    return RewriteLocked(lines, std::min(count, lines.size()));
}

}  // namespace zeph::platform
