#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Readers shared by the store records. Texts and numbers are strict (a number sent as text fails the
// record with TypeError); a JSON null counts as absent; dates never fail.

// A JSON number kept as a double; none when absent.
std::optional<double> ecommerceAmount(const Json& object, const char* key);
// Any value's text form, trimmed; none when absent or blank.
std::optional<QString> ecommerceTrimmedText(const Json& object, const char* key);
// The value's text form as an ISO 8601 date-time; none when absent or unreadable.
std::optional<QDateTime> ecommerceDate(const Json& object, const char* key);

}  // namespace tarvo
