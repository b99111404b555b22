/*
 * Turns the values of the day summary and the cards into display strings. The results are plain
 * strings made for the language in force at the call, so a caller has to ask again after the
 * language changes.
 */
#include "features/courier/presentation/day/courier_card_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "features/courier/data/models/courier_day_stats.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {
const QString dash = u"—"_s;
}

QString courierDayFigure(qint64 value, bool hasReport) { return hasReport ? QString::number(value) : dash; }

QString courierDayMoney(double amount, bool hasReport) {
    return hasReport ? AppCurrencyBuildContext().formatMoney(amount) : dash;
}

QString courierCommissionLine(const CourierDayStats& stats) {
    const QString amount = stats.hasReport ? AppCurrencyBuildContext().formatMoney(stats.commission) : u"-"_s;
    return trText(u"عمولتك النهارده: "_s, u"Today's commission: "_s) + amount;
}

QString courierReportStatusLine(const CourierDayStats& stats) {
    // An error outranks loading: with both flags set the failure line shows. While loading, a
    // report already held turns "loading" into "refreshing".
    if (stats.hasError)
        return trText(u"أرقام التسليم والعهدة متحدثتش"_s, u"Unable to refresh delivery and custody totals"_s);
    if (!stats.isLoading) return {};
    if (stats.hasReport) return trText(u"جاري تحديث أرقام التسليم والعهدة"_s, u"Refreshing delivery and custody totals"_s);
    return trText(u"جاري تحميل أرقام التسليم والعهدة"_s, u"Loading delivery and custody totals"_s);
}

QString courierPriorAttemptsText(qint64 attempts) {
    return trText(u"محاولات سابقة: "_s, u"Prior Attempts: "_s) + QString::number(attempts);
}

QString courierCardPlaceLine(const Shipment& shipment) {
    // A missing area becomes an empty string and one of blanks trims to empty, so both fall back
    // to the city, which is returned as stored, untrimmed.
    const QString area = shipment.customerArea.value_or(QString()).trimmed();
    return area.isEmpty() ? shipment.customerCity : area;
}

}  // namespace tarvo
