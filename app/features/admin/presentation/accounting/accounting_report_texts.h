#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/accounting_reports.h"

#include <QtCore/QString>

namespace tarvo {

// The texts of the accounting reports page, in the language in force; amounts in the company's
// currency as the page's language writes it.

// A count's decimal text.
QString accountingCount(const Json* value);
// An amount with the currency's label in the page's language.
QString accountingMoney(const Json* value);
// A day, "yyyy/MM/dd".
QString accountingDay(const QDateTime& moment);
// A row's day: "yyyy/MM/dd" of a text that reads as a date, the text itself when it does not, "-" else.
QString accountingDayText(const Json* value);
// The range button's label: "2025/03/04 - 2025/03/10".
QString accountingRangeText(const AccountingReportRange& range);

}  // namespace tarvo
