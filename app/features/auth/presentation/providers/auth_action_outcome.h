#pragma once

#include <exception>

namespace tarvo {

// How one action of the sign-in controller ended, for the caller that started it: the controller's
// shared state may meanwhile follow another call.
class AuthActionOutcome {
public:
    static AuthActionOutcome success() { return AuthActionOutcome(nullptr); }
    static AuthActionOutcome failure(std::exception_ptr error) { return AuthActionOutcome(std::move(error)); }

    explicit operator bool() const noexcept { return !error_; }
    const std::exception_ptr& error() const noexcept { return error_; }

private:
    explicit AuthActionOutcome(std::exception_ptr error) : error_(std::move(error)) {}

    std::exception_ptr error_;
};

}  // namespace tarvo
