#pragma once

#include <chrono>
#include <stdexcept>

namespace tarvo {

// Thrown by withTimeout when its limit passes before the task it watches has finished.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::chrono::milliseconds limit);
    ~TimeoutError() override;

    std::chrono::milliseconds limit() const noexcept { return limit_; }

private:
    std::chrono::milliseconds limit_;
};

}  // namespace tarvo
