#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mg::test {

// A program that is talked to in lines, over its stdin and stdout. It shares our stderr, and is killed with this
// object. Everything throws where the program cannot start, has ended, or says nothing for two minutes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(std::string_view line);
    std::string readLine();
    void closeInput();
    int wait();  // for its end; gives the exit status, or 128 and the signal
    int id() const { return id_; }

private:
    [[noreturn]] void failEnded() const;

    std::string name_;
    int id_ = 0;
    int socket_ = -1;
    std::string unread_;
};

}  // namespace mg::test
