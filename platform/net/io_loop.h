#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace mg::net {

// The I/O thread. Destroying it drops what has not run yet.
class IoLoop {
public:
    using Timer = std::shared_ptr<void>;  // dropping it cancels

    IoLoop();
    ~IoLoop();

    void post(std::function<void()> task);  // from any thread

    // The rest only on the I/O thread.
    [[nodiscard]] Timer after(double realSeconds, std::function<void()> task);
    // Gives a host's numeric addresses, or none. `done` may be dropped on any thread.
    void resolve(const std::string& host, std::function<void(const std::vector<std::string>&)> done);
    boost::asio::io_context& context();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mg::net
