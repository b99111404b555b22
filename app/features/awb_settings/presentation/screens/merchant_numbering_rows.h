#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The reading of one merchant numbering row as the backend lists it; rows of any shape read without
// failing, absent values taking the defaults.
QString merchantNumberingName(const Json& row);    // store name, else full name, else "Merchant"
QString merchantNumberingPrefix(const Json& row);  // "TRV" when absent
int merchantNumberingLength(const Json& row);      // 8 when absent or not a whole number
QString merchantNumberingId(const Json& row);
// Whether the row's store name, full name, phone and prefix, joined and lower-cased, contain the
// lower-cased search text; an empty text matches every row.
bool merchantNumberingMatches(const Json& row, const QString& search);
// The row to select in a new list: the first without a previous selection, else the row of the same
// id, else the first; none in an empty list.
std::optional<Json> merchantNumberingSelectedFor(const QList<Json>& rows, const std::optional<Json>& previous);
// The sample number of the typed prefix and length: "TRV" for a blank prefix, 8 for an unreadable
// length, held to 4..16 characters of "1234567890ABCDEF".
QString merchantNumberingSample(const QString& prefix, const QString& length);

// The typed length read as a whole number, localized digits included.
std::optional<int> merchantNumberingTypedLength(const QString& text);
// Why the typed values cannot be saved (the length is checked first), or nothing when they can.
enum class MerchantNumberingProblem { length, prefix };
std::optional<MerchantNumberingProblem> merchantNumberingProblem(const QString& prefix, const QString& length);

}  // namespace tarvo
