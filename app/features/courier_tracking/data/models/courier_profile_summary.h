#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One courier of the company's directory, as every screen that names a courier shows it.
struct CourierProfileSummary {
    QString id;
    QString fullName;  // trimmed; "Unnamed Courier" when the row has none
    std::optional<QString> phone;
    std::optional<QString> city;

    // A directory row: nothing when "id" is not a text. The name is "full_name" trimmed, or "name" when
    // "full_name" is missing or null (a blank "full_name" stays unnamed). A "phone" or "city" that is
    // neither text nor null throws TypeError; a blank one reads as none.
    static std::optional<CourierProfileSummary> fromJson(const Json& row);
    // "name - phone - city", leaving out a phone or city that is missing or blank.
    QString pickerLabel() const;

    friend bool operator==(const CourierProfileSummary&, const CourierProfileSummary&) = default;
};

// The courier of that id in a directory; nothing when it holds none.
std::optional<CourierProfileSummary> courierById(const QList<CourierProfileSummary>& directory, const QString& id);

}  // namespace tarvo
