#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/invoice_payment_state.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One merchant period invoice: a row of the invoice list and the head of its detail.
struct MerchantInvoiceRow {
    QString invoiceId;
    QString invoiceNumber;  // the printed number
    QString merchantId;
    QString merchantName;
    std::optional<QDateTime> periodStart;
    std::optional<QDateTime> periodEnd;
    qint64 shipmentsCount = 0;
    qint64 deliveredCount = 0;
    qint64 returnedCount = 0;
    double deliveredCod = 0;
    double shippingFees = 0;
    double netPayout = 0;  // below 0 when the merchant owes the company
    QString status;
    InvoicePaymentState paymentState = InvoicePaymentState::draft;
    std::optional<QDateTime> merchantConfirmedAt;
    std::optional<QDateTime> issuedAt;
    std::optional<QDateTime> payoutReleasedAt;
    std::optional<QDateTime> paidAt;

    static MerchantInvoiceRow fromJson(const Json& object);

    friend bool operator==(const MerchantInvoiceRow&, const MerchantInvoiceRow&) = default;
};

}  // namespace tarvo
