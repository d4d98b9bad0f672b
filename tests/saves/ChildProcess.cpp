/*
 * Runs a function or a program in a forked child and reads its output through a pipe. Both
 * constructors use the same fork; the one for a command passes Execute as the function. ReadMore
 * moves output into _unread, from which the other reading methods serve their callers. Wait reads
 * to the end, collects the status and gives up the process id, after which Signal and the
 * destructor no longer touch the process.
 */
#include "saves/ChildProcess.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Forever = -1;

int Checked(int result, const std::string& what) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

[[noreturn]] void RunAndExit(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // _exit skips the exit handlers and buffers copied from the parent, which are not the
        // child's to run or flush.
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

void Execute(std::vector<std::string>& command, std::vector<std::string>& environment) {
    for (std::string& variable : environment)
        putenv(variable.data());
    // The one extra element stays null, which is how execvp finds the end of the list.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    dup2(STDOUT_FILENO, STDERR_FILENO);
    // execvp returns only on failure, so coming back from it always ends in the exception.
    Checked(execvp(arguments[0], arguments.data()), command[0]);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) {
    std::array<int, 2> ends{};
    Checked(pipe2(ends.data(), O_CLOEXEC), "pipe");
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    _id = Checked(fork(), "fork");
    if (_id == 0) {
        // Covers a parent that dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        RunAndExit(body);
    }
    // While the parent held a writing end, read would never report the end of the output.
    close(ends[1]);
    _output = ends[0];
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment)
    : ChildProcess([&] { Execute(command, environment); }) {}

ChildProcess::~ChildProcess() {
    if (_id > 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_output);
}

void ChildProcess::Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

bool ChildProcess::ReadMore(int milliseconds) {
    pollfd output{.fd = _output, .events = POLLIN};
    // False means either that the time ran out or, below, that the output has ended.
    if (Checked(poll(&output, 1, milliseconds), "poll") == 0)
        return false;
    std::array<char, 4096> buffer{};
    const int count = Checked(static_cast<int>(read(_output, buffer.data(), buffer.size())), "read");
    _unread.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<std::string> ChildProcess::ReadLine() {
    while (_unread.find('\n') == std::string::npos)
        if (!ReadMore(Forever))
            return std::nullopt;
    std::string line = _unread.substr(0, _unread.find('\n'));
    // Removes the line break too: of "a\nb" the caller gets "a" and "b" stays unread.
    _unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadWaiting() {
    while (ReadMore(0)) {
    }
    return std::exchange(_unread, {});
}

void ChildProcess::Signal(int signal) const {
    if (_id > 0)
        kill(_id, signal);
}

std::string ChildProcess::Wait() {
    // The output is drained first, because a child blocked on a full pipe would never end. What
    // was read stays available to the reading methods.
    while (ReadMore(Forever)) {
    }
    int status = 0;
    // The id is cleared, as the system may give it to another process once this one is collected.
    Checked(waitpid(std::exchange(_id, 0), &status, 0), "waitpid");
    return WIFEXITED(status) ? fmt::format("exit {}", WEXITSTATUS(status)) : fmt::format("signal {}", WTERMSIG(status));
}
