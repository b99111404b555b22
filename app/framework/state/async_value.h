#pragma once

#include <QtCore/QString>
#include <concepts>
#include <exception>
#include <optional>
#include <utility>

namespace tarvo {

namespace detail {
// The message a user can read for a failure: the exception's own text, or a generic one.
QString describeError(const std::exception_ptr& error);
}  // namespace detail

// The state of an asynchronous provider: loading, a value, or an error. A reload keeps the last value
// (isRefreshing) so a view can go on showing it while it waits, and an error after a value keeps it too.
template <typename T>
class AsyncValue {
public:
    using ValueType = T;

    AsyncValue() = default;  // loading, with nothing before it

    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value) {
        AsyncValue v;
        v.loading_ = false;
        v.value_.emplace(std::move(value));
        return v;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue v;
        v.loading_ = false;
        v.message_ = detail::describeError(error);
        v.error_ = std::move(error);
        return v;
    }

    // This state carrying on the value of `previous` when it has none of its own (data keeps its own).
    AsyncValue withPrevious(const AsyncValue& previous) const {
        AsyncValue next = *this;
        if (!next.value_ && (next.loading_ || next.error_)) next.value_ = previous.value_;
        return next;
    }

    bool isLoading() const noexcept { return loading_; }
    bool isRefreshing() const noexcept { return loading_ && value_.has_value(); }
    bool hasValue() const noexcept { return value_.has_value(); }
    bool hasError() const noexcept { return error_ != nullptr; }

    const T& value() const { return value_.value(); }  // throws std::bad_optional_access without one
    const std::exception_ptr& error() const noexcept { return error_; }
    const QString& errorMessage() const noexcept { return message_; }

    friend bool operator==(const AsyncValue& a, const AsyncValue& b) requires std::equality_comparable<T> {
        return a.loading_ == b.loading_ && a.value_ == b.value_ && a.error_ == b.error_;
    }

private:
    bool loading_ = true;
    std::optional<T> value_;
    std::exception_ptr error_;
    QString message_;
};

}  // namespace tarvo
