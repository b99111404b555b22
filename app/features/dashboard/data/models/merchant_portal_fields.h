#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The reading rules every merchant answer shares. A missing member and a JSON null read alike, and
// nothing fails on the shape of a value except the strict piece counts.
class MerchantFields {
public:
    // `object` must outlive the reader; anything but an object reads as an empty one.
    explicit MerchantFields(const Json& object) : object_(object) {}

    // The member's text form (the number 12 reads "12", true reads "true"); "" when missing.
    QString text(const char* key) const;
    // A number, or a text read as a decimal number; 0 otherwise (never infinite or NaN).
    double amount(const char* key) const;
    // None when missing or null, else read as an amount.
    std::optional<double> optionalAmount(const char* key) const;
    // A number truncated toward zero, or a text read as an integer, else as a decimal rounded half away
    // from zero; 0 otherwise.
    qint64 count(const char* key) const;
    // The member's text form read as an ISO 8601 date-time; none when missing or unreadable.
    std::optional<QDateTime> time(const char* key) const;
    // True only for the JSON boolean true.
    bool flag(const char* key) const;
    // The text elements of a list member, in order; anything but a list gives none.
    QStringList texts(const char* key) const;
    // A JSON number truncated toward zero; none when missing or null. Any other kind throws TypeError.
    std::optional<qint64> pieces(const char* key) const;

private:
    const Json* member(const char* key) const;

    const Json& object_;
};

}  // namespace tarvo
