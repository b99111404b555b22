#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One accounting entry the backend posted for an invoice.
struct InvoiceLedgerEntry {
    QString entryType;
    QString accountType;
    double debit = 0;
    double credit = 0;
    QString description;

    static InvoiceLedgerEntry fromJson(const Json& object);

    friend bool operator==(const InvoiceLedgerEntry&, const InvoiceLedgerEntry&) = default;
};

}  // namespace tarvo
