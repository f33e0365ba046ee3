/*
 * Keeps a temporary folder of keys and certificates, filled by running the make-ca script from the
 * constructor and from AddServer. A failure is stored in error_, which is not cleared: from then
 * on Ok() is false and AddServer returns an empty name without running the script. The destructor
 * deletes the folder, so its files must be read while the object lives.
 */
#include "tests/support/TestCertificates.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

extern char** environ;

namespace zeph::testsupport {
namespace fs = std::filesystem;

TestCertificates::TestCertificates() {
    std::string pattern = (fs::temp_directory_path() / "zeph-testca-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error_ = std::string("could not make a temporary folder: ") + std::strerror(errno);
        return;
    }
    // Set only once the folder exists, so the destructor has nothing to remove after a failure.
    folder_ = pattern;
    Run("IP:127.0.0.1,DNS:localhost", "server");
}

TestCertificates::~TestCertificates() {
    if (folder_.empty()) return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string TestCertificates::AddServer(std::string_view san) {
    if (!Ok()) return {};
    std::string name = "server" + std::to_string(++added_);
    return Run(san, name) ? name : std::string();
}

fs::path TestCertificates::CertFile(std::string_view name) const {
    return folder_ / (std::string(name) + ".pem");
}

fs::path TestCertificates::KeyFile(std::string_view name) const {
    return folder_ / (std::string(name) + ".key");
}

// Runs the script without a shell, so nothing in the paths is ever read as shell syntax.
bool TestCertificates::Run(std::string_view san, std::string_view name) {
    const std::string script = std::string(ZEPH_SOURCE_DIR) + "/tools/testca/make-ca";
    std::vector<std::string> args = {
        "bash", script, "--san", std::string(san), "--name", std::string(name), folder_.string()};
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must be complete by now and outlive the
    // spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "bash", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not read here.
    if (spawned != 0) {
        error_ = std::string("could not run make-ca: ") + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error_ = std::string("could not wait for make-ca: ") + std::strerror(errno);
            return false;
        }
    }
    // A script killed by a signal counts as a failure too, since WIFEXITED is false then.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error_ = "make-ca failed for " + std::string(name);
        return false;
    }
    return true;
}

}  // namespace zeph::testsupport
