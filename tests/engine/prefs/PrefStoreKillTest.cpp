// A writer killed at random moments must never lose a value whose Save returned true, nor leave a
// store that will not open. The writer is a forked copy of this test process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/TempFolder.h"

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;

std::string Key(char kind, int i) {
    return kind + std::to_string(i);
}
std::string Text(int i) {
    return "value " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), '*');
}

// Runs in the child until it is killed: each round adds one value of each type and moves "last".
[[noreturn]] void Writer(const fs::path& path, int first, int reportFd) {
    log::SetEnabled(false);
    PrefStore store(path);
    for (int i = first; i < first + 1000000; ++i) {
        store.SetInt(Key('k', i), i);
        store.SetFloat(Key('f', i), static_cast<float>(i) + 0.5f);
        store.SetString(Key('s', i), Text(i));
        store.SetInt("last", i);
        if (i % 7 == 0) store.DeleteKey(Key('k', i - 3));
        if (!store.Save()) continue;
        // One write of a few bytes on a pipe is atomic and unbuffered: the parent sees it or not.
        if (::write(reportFd, &i, sizeof i) != sizeof i) break;
    }
    ::_exit(0);
}

// Round i deletes k(i-3) when i is a multiple of 7.
enum class IntKey { Kept, Deleted, Either };
IntKey IntKeyState(int i, int lastReported) {
    if (i % 7 != 4) return IntKey::Kept;
    // The deleting round may have been saved without being reported.
    return i + 3 <= lastReported ? IntKey::Deleted : IntKey::Either;
}

TEST(PrefStoreKill, KilledWriterLosesNothingSavedAndTheStoreAlwaysOpens) {
    testsupport::TempFolder folder;
    const fs::path path = folder / "prefs.sqlite";
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 20000);

    std::set<int> reported;
    int next = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Writer(path, next, fds[1]);
        }
        ::close(fds[1]);
        // Odd rounds let the writer report one Save first, so every other kill lands in a running
        // save loop; even rounds may kill it while it opens or makes the store.
        if (kill % 2 == 1) {
            pollfd ready{fds[0], POLLIN, 0};
            int first = 0;
            ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the writer reported no save";
            ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
            reported.insert(first);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        int i = 0;
        while (::read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
        ::close(fds[0]);

        log::Capture capture;
        PrefStore store(path);
        ASSERT_TRUE(store.OnDisk());
        ASSERT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u)
            << "the store did not open";

        const int last = reported.empty() ? -1 : *reported.rbegin();
        if (last >= 0) {
            EXPECT_GE(store.GetInt("last", -1), last);
        }
        for (int saved : reported) {
            switch (IntKeyState(saved, last)) {
                case IntKey::Kept:
                    EXPECT_EQ(store.GetInt(Key('k', saved), -1), saved) << saved;
                    break;
                case IntKey::Deleted:
                    EXPECT_FALSE(store.HasKey(Key('k', saved))) << saved;
                    break;
                case IntKey::Either:
                    break;
            }
            EXPECT_EQ(store.GetFloat(Key('f', saved), -1.0f), static_cast<float>(saved) + 0.5f) << saved;
            EXPECT_EQ(store.GetString(Key('s', saved)), Text(saved)) << saved;
            if (HasFailure()) return;
        }
        // The next writer goes on past anything the killed one may have saved without reporting.
        next = std::max(next, store.GetInt("last", -1) + 1);
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
    RecordProperty("saves_reported", static_cast<int>(reported.size()));
    EXPECT_GE(reported.size(), 25u);
}

}  // namespace
}  // namespace zeph::engine
