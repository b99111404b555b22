#pragma once

#include <QtCore/QString>
#include <exception>
#include <variant>

namespace tarvo {

// One overview counter: its value, a failure to load it, or a refusal to show it to this user.
template <typename T>
struct MetricSuccess {
    T value;
    friend bool operator==(const MetricSuccess&, const MetricSuccess&) = default;
};

struct MetricFailure {
    QString message = u"البيانات ماتحملتش"_s;
    // Every failure is the same one.
    friend bool operator==(const MetricFailure&, const MetricFailure&) { return true; }
};

struct MetricPermissionDenied {
    friend bool operator==(const MetricPermissionDenied&, const MetricPermissionDenied&) = default;
};

template <typename T>
using MetricResult = std::variant<MetricSuccess<T>, MetricFailure, MetricPermissionDenied>;

// Whether the failure's text form, lower-cased, holds "permission denied", "not allowed" or "42501".
bool hasMetricRefusalMarker(const std::exception_ptr& failure);
// Whether a counter's failure is a refusal: a backend answer of 401 or 403, or a refusal marker.
bool isMetricRefusal(const std::exception_ptr& failure);

// The failure as the overview shows it.
template <typename T>
MetricResult<T> failedMetric(const std::exception_ptr& failure) {
    if (isMetricRefusal(failure)) return MetricPermissionDenied{};
    return MetricFailure{};
}

}  // namespace tarvo
