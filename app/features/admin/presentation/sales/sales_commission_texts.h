#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace tarvo {

// How the sales commission page reads and shows its rows, in the interface language.

// A status chip: "pending", "approved", "paid", "cancelled", "active" and "off" by their labels and
// colours; any other text as it is, in slate.
struct SalesStatusLook {
    QString label;
    quint32 colour = 0;
};
SalesStatusLook salesStatusLook(const QString& status);

// A nested object of a row, or an empty map when it is missing or no object.
Json salesNested(const Json& row, const char* key);
// An amount as a real: a number, or a text holding one; 0 otherwise.
double salesAmount(const Json* value);
// The sum of "commission_amount" over the entries whose "status" is one of these.
double commissionSum(const QList<Json>& entries, const QSet<QString>& statuses);

// The ledger's filters: open (pending or approved), paid, all.
enum class LedgerFilter { open, paid, all };
QList<Json> filterLedger(const QList<Json>& entries, LedgerFilter filter);
// The status changes an entry offers: pending gets approve, pay and cancel; approved pay and cancel.
QStringList ledgerActions(const QString& status);

// "-" for a missing or empty value; a date-time as year/month/day from its own reading, without moving it
// to local time (a time in UTC shows its UTC date); a text that is no date shows its part before "T".
QString salesDate(const Json* value);
// A merchant by "store_name", else "full_name", else `fallback`.
QString salesMerchantName(const Json& row, const QString& fallback = {});
// "<money> fixed" for a fixed commission, else the value with two decimals and "% of shipping".
QString assignmentCommissionText(const Json& assignment);
// "<start> - <end>".
QString assignmentValidityText(const Json& assignment);

// Whether an agent is active: unless "is_active" is false.
bool salesAgentActive(const Json& agent);
// Under an agent's name: the phone, else the e-mail, else "Active" or "Inactive".
QString salesAgentLine(const Json& agent);

}  // namespace tarvo
