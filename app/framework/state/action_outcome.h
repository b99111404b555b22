#pragma once

#include <exception>
#include <optional>
#include <utility>

namespace tarvo {

// How one action ended, for the caller that started it: a controller's shared state may meanwhile
// follow another action, so a screen reports this, never the shared state.
template <typename T = void>
class ActionOutcome {
public:
    static ActionOutcome success(T value) { return ActionOutcome(std::move(value), nullptr); }
    static ActionOutcome failure(std::exception_ptr error) { return ActionOutcome(std::nullopt, std::move(error)); }

    explicit operator bool() const noexcept { return !error_; }
    const std::exception_ptr& error() const noexcept { return error_; }
    const T& value() const { return value_.value(); }  // throws std::bad_optional_access after a failure

private:
    ActionOutcome(std::optional<T> value, std::exception_ptr error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::exception_ptr error_;
};

template <>
class ActionOutcome<void> {
public:
    static ActionOutcome success() { return ActionOutcome(nullptr); }
    static ActionOutcome failure(std::exception_ptr error) { return ActionOutcome(std::move(error)); }

    explicit operator bool() const noexcept { return !error_; }
    const std::exception_ptr& error() const noexcept { return error_; }

private:
    explicit ActionOutcome(std::exception_ptr error) : error_(std::move(error)) {}

    std::exception_ptr error_;
};

}  // namespace tarvo
