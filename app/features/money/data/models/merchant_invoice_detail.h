#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/invoice_ledger_entry.h"
#include "features/money/data/models/invoice_payout_transaction.h"
#include "features/money/data/models/merchant_invoice_line.h"
#include "features/money/data/models/merchant_invoice_row.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One merchant invoice with one page of its lines, its payout and its posted ledger entries.
struct MerchantInvoiceDetail {
    bool found = false;
    std::optional<MerchantInvoiceRow> invoice;  // read from the same object as the detail
    QString merchantPhone;
    QList<MerchantInvoiceLine> lines;  // one page
    qint64 itemsTotal = 0;             // all lines of the invoice
    qint64 itemsLimit = 25;
    qint64 itemsOffset = 0;
    bool itemsHasMore = false;
    double returnCharges = 0;
    qint64 returnChargeCount = 0;
    double adjustments = 0;
    std::optional<InvoicePayoutTransaction> payout;
    QList<InvoiceLedgerEntry> ledgerEntries;

    // Any JSON value; never fails. Anything but an object whose "found" is the boolean true is this
    // not-found default.
    static MerchantInvoiceDetail fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantInvoiceDetail&, const MerchantInvoiceDetail&) = default;
};

}  // namespace tarvo
