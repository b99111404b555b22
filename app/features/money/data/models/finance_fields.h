#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The reading rules every finance answer shares. None fails on the shape of a value: the money views
// show what the backend computed, and one odd member must not cost the user the whole page.

// A number as it is; any other non-null value's text read as a decimal; 0 when that fails (never
// infinite or NaN).
double financeAmount(const Json& value);
// An integer as it is, another number truncated toward zero; any other non-null value's text read as an
// integer, so a decimal written as text reads 0; 0 when that fails.
qint64 financeCount(const Json& value);

// One finance object, read member by member. A missing member and a JSON null read alike.
class FinanceFields {
public:
    // `object` must outlive the reader; anything but an object reads as an empty one.
    explicit FinanceFields(const Json& object) : object_(object) {}

    // Present and not null.
    bool has(const char* key) const { return member(key) != nullptr; }
    // Present, not null and not a blank text: how a row marks a step as done (some backends send "" for
    // a step not taken).
    bool isSet(const char* key) const;
    double amount(const char* key) const;
    qint64 count(const char* key) const;
    // None when the member is missing or null, else its count.
    std::optional<qint64> optionalCount(const char* key) const;
    // The member's text form (a number gives its digits); "" when missing.
    QString text(const char* key) const;
    // An ISO 8601 text; none when missing, empty or unreadable.
    std::optional<QDateTime> time(const char* key) const;
    // True only for the JSON boolean true.
    bool flag(const char* key) const;
    // The member when it is an object.
    const Json* object(const char* key) const;

    // The object elements of an array member, each read by `read`, in order; other elements are skipped,
    // and anything but an array gives an empty list.
    template <typename T, typename Read>
    QList<T> list(const char* key, Read read) const {
        QList<T> rows;
        const Json* array = member(key);
        if (!array || !array->is_array()) return rows;
        for (const Json& element : *array)
            if (element.is_object()) rows.append(read(element));
        return rows;
    }

private:
    const Json* member(const char* key) const;

    const Json& object_;
};

}  // namespace tarvo
