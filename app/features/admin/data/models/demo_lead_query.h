#pragma once

#include <QtCore/QDate>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <optional>
#include <variant>

namespace tarvo {

// The argument of DemoLeadQuery::copyWith that was not given: the field stays as it is. An explicit
// std::nullopt clears it.
struct NotGiven {};
template <typename T>
using GivenOr = std::variant<NotGiven, std::optional<T>>;

// The filter of the demo lead list; equal queries share one cached list.
struct DemoLeadQuery {
    std::optional<QString> search;
    std::optional<QString> status;  // a status's backend word
    std::optional<QString> governorate;
    std::optional<QDate> from;
    std::optional<QDate> to;

    struct Change {
        GivenOr<QString> search;
        GivenOr<QString> status;
        GivenOr<QString> governorate;
        GivenOr<QDate> from;
        GivenOr<QDate> to;
    };
    //   query.copyWith({.to = std::nullopt})  clears the end date and keeps the rest.
    DemoLeadQuery copyWith(Change change) const;

    friend bool operator==(const DemoLeadQuery&, const DemoLeadQuery&) = default;
};

size_t qHash(const DemoLeadQuery& query, size_t seed = 0);

}  // namespace tarvo
