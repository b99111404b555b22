#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace tarvo {

// A company expense as the expense dialog records it, with the dialog's idempotency key, so saving the
// same expense again after a failure cannot book it twice.
struct CompanyExpenseForm {
    double amount = 0;
    QString category;
    QString description;
    QDate expenseDate;
    QString paymentMethod;
    QString idempotencyKey;

    // "amount", "category" and "description" trimmed, "expense_date" as "yyyy-MM-dd", and
    // "payment_method" as given when it is not blank. The key travels as a header, not in the body.
    Json toJson() const;
};

}  // namespace tarvo
