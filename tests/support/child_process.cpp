/*
 * Runs a program with one end of a stream socket pair as both its stdin and its stdout, and talks
 * to it over the other end. Writing sends whole lines; reading gathers bytes in unread_ until a
 * newline is among them, and keeps what follows it for the next call. id_ is the child's process
 * id until wait() has reaped it and 0 after that, which tells the destructor that nothing is left
 * to kill.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace mg::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command) : name_(command.at(0)) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("out of descriptors");
    socket_ = ends[0];
    const timeval patience{.tv_sec = 120};
    // Bounds each recv(), not a whole line: one that gets nothing for this long fails with EAGAIN,
    // which readLine() reports.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies that dup2 makes do not inherit close-on-exec, so these two stay open in the
    // started program.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // An inherited socket would stay open after we close it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While we held a copy of the child's end, recv() would not see the stream end when the child
    // does.
    close(ends[1]);
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        close(socket_);
        throw std::runtime_error("cannot start " + name_);
    }
}

ChildProcess::~ChildProcess() {
    if (id_) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

void ChildProcess::closeInput() {
    // Ends only our sending half: the child reads the end of its input, and its last lines can
    // still be read.
    shutdown(socket_, SHUT_WR);
}

int ChildProcess::wait() {
    int status = 0;
    if (!id_ || waitpid(id_, &status, 0) != id_) throw std::runtime_error("cannot wait for " + name_);
    id_ = 0;
    // A child killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildProcess::failEnded() const {
    siginfo_t end{};
    waitid(P_PID, static_cast<id_t>(id_), &end, WEXITED | WNOWAIT);  // its id stays ours until the destructor
    const char* how = end.si_code == CLD_EXITED ? " has ended with status " : " was ended by signal ";
    throw std::runtime_error(name_ + how + std::to_string(end.si_status));
}

void ChildProcess::writeLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    for (std::size_t done = 0; done < text.size();) {
        // May take only part of the text, hence the loop. Without MSG_NOSIGNAL, writing to a child
        // that has ended would raise SIGPIPE and could end the tests.
        const ssize_t count = send(socket_, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) failEnded();
        if (count > 0) done += static_cast<std::size_t>(count);
    }
}

std::string ChildProcess::readLine() {
    std::size_t end = unread_.find('\n');
    while (end == std::string::npos) {
        char buffer[16384];
        const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) throw std::runtime_error(name_ + " does not answer");
        if (count <= 0) failEnded();
        // What was there before holds no newline, so the search goes on at the new bytes.
        const std::size_t searched = unread_.size();
        unread_.append(buffer, static_cast<std::size_t>(count));
        end = unread_.find('\n', searched);
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

}  // namespace mg::test
