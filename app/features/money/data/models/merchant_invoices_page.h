#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/merchant_invoice_row.h"

#include <QtCore/QList>

namespace tarvo {

// One page of merchant invoices with the backend's totals over the whole list.
struct MerchantInvoicesPage {
    QList<MerchantInvoiceRow> rows;
    qint64 total = 0;
    qint64 awaitingPayoutCount = 0;
    double awaitingPayoutAmount = 0;
    qint64 paidCount = 0;
    double paidAmount = 0;
    qint64 merchantOwesCount = 0;
    double merchantOwesAmount = 0;
    qint64 limit = 20;
    qint64 offset = 0;
    bool hasMore = false;

    // Any JSON value; never fails. Anything but an object is this default page.
    static MerchantInvoicesPage fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantInvoicesPage&, const MerchantInvoicesPage&) = default;
};

}  // namespace tarvo
