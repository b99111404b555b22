#pragma once

#include "features/money/data/models/merchant_invoice_line.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// How the backend reached one invoice line's amounts, read from the line's "explain" object (an empty
// one when the line has none). The figures were fixed when the invoice was issued.
struct InvoiceLineExplanation {
    // The status code at invoice time; the line's own when the explanation has none.
    QString status;
    // The pricing rows are shown only when the backend says the pricing still matches.
    bool matches = false;
    double fee = 0;
    double discount = 0;
    double compensation = 0;
    // Present when the explanation carries the key (an unreadable value reads 0).
    std::optional<double> collected;
    std::optional<double> expected;
    QString zone;
    double weight = 0;
    // "shipment" or "attempt_policy".
    QString feeSource;
    double shippingCost = 0;
    qint64 attempts = 1;

    static InvoiceLineExplanation of(const MerchantInvoiceLine& line);

    // "returned", "return_in_warehouse" or "returned_to_merchant".
    bool isReturned() const;
    bool isPartial() const { return status == u"partial_delivered"_s; }
};

}  // namespace tarvo
