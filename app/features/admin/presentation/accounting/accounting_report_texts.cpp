/*
 * Turns report values and dates into the accounting page's display texts. The money text asks for
 * the currency label on each call, and the range text is built from two day texts, so both follow
 * accountingDay's format.
 */
#include "features/admin/presentation/accounting/accounting_report_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "features/admin/data/models/report_values.h"

namespace tarvo {

QString accountingCount(const Json* value) { return QString::number(reportInt(value)); }

QString accountingMoney(const Json* value) {
    return reportMoney(AppCurrencyBuildContext().currencyLabel(), reportNum(value));
}

QString accountingDay(const QDateTime& moment) { return moment.toString(u"yyyy/MM/dd"_s); }

QString accountingDayText(const Json* value) { return reportDateText(value, u"yyyy/MM/dd"_s); }

QString accountingRangeText(const AccountingReportRange& range) {
    // A range of one day still shows both ends, as in "2025/03/04 - 2025/03/04".
    return accountingDay(range.start) + u" - "_s + accountingDay(range.end);
}

}  // namespace tarvo
