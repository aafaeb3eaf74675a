// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

// Starts programs with posix_spawn in two ways. runProcess blocks, gathering both outputs through
// pipes until the program ends, while StartedProcess returns at once and sends the output to a
// file or nowhere. Both take their argument and environment arrays from SpawnVectors and translate
// the wait status with exitCodeOf. StartedProcess stores the exit code when it reaps the child,
// and from then on its methods no longer wait for or signal that process id, which the system may
// give to another process.
extern char** environ;

namespace zentaro::testing {
namespace {

// Makes one read of at most 65536 bytes; the caller polls again for the rest. End of file or a
// real error clears `open`, while EINTR and EAGAIN leave it set for another try.
void readAvailable(int fd, std::string& into, bool& open) {
    std::array<char, 65536> buffer{};
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        open = false;
    }
}

// The argument and environment vectors of a program started with posix_spawn, owning their texts.
struct SpawnVectors {
    std::vector<std::string> argumentTexts;
    std::vector<std::string> environmentTexts;
    std::vector<char*> argv;
    std::vector<char*> envp;

    SpawnVectors(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment) {
        argumentTexts.push_back(program);
        argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
        // Pointers are taken only once the texts are complete: adding one later could move the
        // strings and leave the pointers dangling. The null entry ends the array.
        for (std::string& text : argumentTexts) argv.push_back(text.data());
        argv.push_back(nullptr);
        // The map keeps one value per name, so the caller's variables replace inherited ones. An
        // entry is split at its first '=': "A=b=c" gives the name A and the value "b=c".
        std::map<std::string, std::string> merged;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            const auto equals = text.find('=');
            if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
        for (const auto& [key, value] : environment) merged[key] = value;
        for (const auto& [key, value] : merged) environmentTexts.push_back(key + "=" + value);
        for (std::string& text : environmentTexts) envp.push_back(text.data());
        envp.push_back(nullptr);
    }
};

// An exit with 3 gives 3; an end by SIGKILL (9) gives 128 + 9 = 137.
int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

// `program` is a path, as posix_spawn does not search PATH. A failed start throws, but a non-zero
// exit code is just part of the result.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
    // The pipes are first copied onto 1 and 2, then the child's original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);

    SpawnVectors vectors(program, arguments, environment);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, vectors.argv.data(), vectors.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or the reads below would never meet end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        throw std::runtime_error("cannot start " + program);
    }

    ProcessResult result;
    bool outOpen = true;
    bool errOpen = true;
    // Both pipes are drained together: reading one to its end first could leave the child blocked
    // on the other, full one.
    while (outOpen || errOpen) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) readAvailable(outPipe[0], result.out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) readAvailable(errPipe[0], result.err, errOpen);
    }
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Reaped after the draining, since a child blocked on a full pipe could not end.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.exitCode = exitCodeOf(status);
    return result;
}

StartedProcess::StartedProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment,
                               const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.empty() ? "/dev/null" : output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error shares the open file of standard output and so its write position; the two
    // don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    SpawnVectors vectors(program, arguments, environment);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, vectors.argv.data(), vectors.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Throwing here means the destructor does not run, so no signal is sent for a child that was
    // not started.
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
}

StartedProcess::~StartedProcess() {
    if (exitCode_) return;
    kill(SIGKILL);
}

// WNOHANG gives 0 while the child runs. When it has ended, this call also reaps it and keeps the
// exit code for wait and kill.
bool StartedProcess::running() {
    if (exitCode_) return false;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {}
    if (ended != pid_) return true;
    exitCode_ = exitCodeOf(status);
    return false;
}

int StartedProcess::wait() {
    if (exitCode_) return *exitCode_;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    exitCode_ = exitCodeOf(status);
    return *exitCode_;
}

// Blocks until the program ends, so a signal it ignores keeps the caller waiting. Once reaped, it
// only returns the stored code.
int StartedProcess::kill(int signal) {
    if (!exitCode_) ::kill(pid_, signal);
    return wait();
}

}  // namespace zentaro::testing
