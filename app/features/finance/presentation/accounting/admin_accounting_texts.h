#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

struct FinancialTransaction;

// The texts of the accounting page's cards, in the interface language in force unless a language is
// given. Amounts come formatted by the caller.

// The name of a transaction's server type; an unknown type as it comes.
QString accountingTypeLabel(const QString& type);
// The name of a transaction's status; an unknown status as it comes.
QString accountingStatusLabel(const QString& status);
// Green for done ("completed", "paid"), red for refused ("failed", "rejected"), amber for the rest.
quint32 accountingStatusTone(const QString& status);

// What is asked ("طلب إيداع" / "Credit request"): a credit, a payout, or any other type by its name.
QString pendingRequestTitle(const FinancialTransaction& request, bool isEn);
// The account (the merchant, else the courier) and the amount, one to a line.
QString pendingRequestSubtitle(const FinancialTransaction& request, bool isEn, const QString& amount);

// The invoice number and the merchant (the store, else the person, else "تاجر" / "Merchant").
QString accountingInvoiceTitle(const Json& invoice);
// The period as it comes, then the shipments and the net payout.
QString accountingInvoiceSubtitle(const Json& invoice, const QString& netPayout);

// The type's name and the amount.
QString accountingTransactionTitle(const Json& transaction, const QString& amount);
// Whose money it is (the merchant's store, the merchant, the courier, else "-") and when it was made.
QString accountingTransactionSubtitle(const Json& transaction);

// An ISO date-time member in local time, "yyyy/MM/dd HH:mm"; "-" when it is not a readable text.
QString accountingTime(const Json& object, const char* key);

}  // namespace tarvo
