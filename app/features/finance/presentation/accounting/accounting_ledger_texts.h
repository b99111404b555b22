#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The texts of the ledger page's cards, in the interface language in force. Amounts come formatted by
// the caller; a missing or empty member reads "-".

// The name of a ledger entry's type; an unknown type as it comes.
QString ledgerEntryTypeLabel(const QString& type);

// The debit and credit of every entry, each read leniently (numeric text counts, anything else 0).
struct LedgerTotals {
    double debit = 0;
    double credit = 0;
};
LedgerTotals ledgerTotals(const QList<Json>& entries);

// The type's name and the account.
QString ledgerEntryTitle(const Json& entry);
// The description and the entry's date as it comes.
QString ledgerEntryDetail(const Json& entry);

// "يومية " / "Day " and the closing's day.
QString dailyClosingTitle(const Json& closing);
// "مقفلة" / "Closed" for a closed day, else the status as it comes; `closed` tells which.
QString dailyClosingStatus(const Json& closing, bool* closed);

// The courier's name and phone, then the amount and the time it was issued, as two lines.
QString custodyReceiptSubtitle(const Json& receipt, const QString& amount);

}  // namespace tarvo
