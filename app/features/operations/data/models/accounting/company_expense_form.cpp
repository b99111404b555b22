/*
 * Turns the expense dialog's values into a request body; the amount and date are written
 * unchecked, and the idempotency key is left to the caller.
 */
#include "features/operations/data/models/accounting/company_expense_form.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json CompanyExpenseForm::toJson() const {
    Json body = Json::object();
    body["amount"] = amount;
    body["category"] = category.trimmed();
    body["description"] = description.trimmed();
    body["expense_date"] = calendarDayText(expenseDate);
    putUnlessBlank(body, "payment_method", paymentMethod);
    return body;
}

}  // namespace tarvo
