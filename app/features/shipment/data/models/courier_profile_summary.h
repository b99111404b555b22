#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One courier of the company's directory, as the courier pickers show it.
struct CourierProfileSummary {
    QString id;
    QString name;  // trimmed; "Unnamed Courier" when the row has none
    std::optional<QString> phone;
    std::optional<QString> city;

    // A directory row: the name from "full_name", else "name"; nothing when "id" is not a text.
    static std::optional<CourierProfileSummary> fromJson(const Json& row);
    // "name - phone - city", leaving out a phone or city that is missing or blank.
    QString pickerLabel() const;

    friend bool operator==(const CourierProfileSummary&, const CourierProfileSummary&) = default;
};

// The courier of that id in a directory; nothing when it holds none.
std::optional<CourierProfileSummary> courierById(const QList<CourierProfileSummary>& directory, const QString& id);

}  // namespace tarvo
