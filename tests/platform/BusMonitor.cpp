// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/BusMonitor.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

// Runs dbus-monitor as a child process that writes to a file, and lets a test wait until some text
// has appeared there. The constructor starts the child and waits for the bus to confirm it, and
// the destructor ends it. `waitFor` reads the whole file each time, so its counts include what was
// seen before the call.
extern char** environ;

namespace zentaro::testing {

BusMonitor::BusMonitor(const std::string& rule, std::filesystem::path output) : output_(std::move(output)) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so descriptor 1 already is the output file
    // when 2 is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> texts{"/usr/bin/dbus-monitor", "--session", rule};
    std::vector<char*> argv;
    // The pointers lead into `texts`, which must stay unchanged until the spawn is done.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The bus tells a new monitor that it has lost its own name: from then on it sees every match.
    if (running()) waitFor("member=NameLost", 1);
}

BusMonitor::~BusMonitor() {
    // With a pid of -1, kill would signal every process this user may signal.
    if (!running()) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(pid_, &status, 0);
}

std::string BusMonitor::waitFor(const std::string& text, int count) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The file is read again each time the monitor writes to it, as the kernel tells.
    const int watch = inotify_init1(IN_CLOEXEC);
    // Watching starts before the first read, so a write that falls between reading and polling
    // leaves an event waiting and is not missed.
    if (watch >= 0) inotify_add_watch(watch, output_.c_str(), IN_MODIFY);
    std::string seen;
    for (;;) {
        std::ifstream in(output_);
        seen.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        // Running out of time ends the loop too, so callers have to check the returned text.
        if (occurrences(seen, text) >= count || left.count() <= 0 || watch < 0) break;
        pollfd written{watch, POLLIN, 0};
        if (poll(&written, 1, static_cast<int>(left.count())) > 0) {
            char events[4096];
            // Takes the events off the queue; left there, they would make the next poll return at
            // once.
            static_cast<void>(read(watch, events, sizeof events));
        }
    }
    if (watch >= 0) close(watch);
    return seen;
}

int BusMonitor::occurrences(const std::string& in, const std::string& text) {
    int count = 0;
    // The search goes on behind each match, so matches do not overlap: "aa" occurs twice in
    // "aaaa".
    for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + text.size())) ++count;
    return count;
}

}  // namespace zentaro::testing
