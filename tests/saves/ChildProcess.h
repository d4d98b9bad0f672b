#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A process of the test's own, which may crash, hang or be killed. It does not outlive this object.
class ChildProcess {
public:
    // Runs the function in a copy of this process, so no application may be alive. An exception is a failure.
    explicit ChildProcess(const std::function<void()>& body);
    // Runs a program with more variables, each written as NAME=value. Its standard error can be read too.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // For the child: one line to its parent, at once.
    static void Say(const std::string& line);

    // Waits for the next whole line of its standard output. None once it has ended.
    std::optional<std::string> ReadLine();
    // Whatever it has written and has not been read yet, without waiting.
    std::string ReadWaiting();

    void Signal(int signal) const;
    // Waits for its end: "exit 0", "signal 9" and so on.
    std::string Wait();

    static constexpr const char* Success = "exit 0";

private:
    bool ReadMore(int milliseconds);

    pid_t _id = 0;
    int _output = -1;
    std::string _unread;
};
