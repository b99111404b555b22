/*
 * Builds the one-line texts of the daily report's rows from the summary structs. Every function is
 * free of state and returns a new string, so a text made before a language change stays as it was
 * until the function is called again. Words go through trText, Arabic first and English second,
 * while names, phones and cities are passed on untouched.
 */
#include "features/admin/presentation/reports/daily_report_texts.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

const QString separator = u" - "_s;

QString number(qint64 value) { return QString::number(value); }

}  // namespace

QString financialTypeLabel(const QString& type) {
    struct Label {
        const char16_t* type;
        const char16_t* en;
        const char16_t* ar;
    };
    static constexpr Label labels[] = {
        {u"merchant_payout", u"Merchant Payout", u"مستحقات تاجر"},
        {u"cod_settlement", u"COD Settlement", u"تسوية تحصيل"},
        {u"courier_cash_collection", u"Courier Collection", u"تحصيل مندوب"},
        {u"courier_cash_settlement", u"Courier Settlement", u"تسوية مندوب"},
        {u"courier_commission", u"Courier Commission", u"عمولة مندوب"},
        {u"shipping_fee", u"Shipping Fee", u"مصاريف شحن"},
        {u"return_fee", u"Return Fee", u"رسوم مرتجع"},
    };
    // The match is exact, case included, so "Shipping_Fee" finds no entry and comes back
    // unchanged, as does an empty type.
    for (const Label& label : labels)
        if (type == QStringView(label.type)) return trText(QString::fromUtf16(label.ar), QString::fromUtf16(label.en));
    return type;
}

QString areaRowSubtitle(const AreaPerformanceSummary& area) {
    // Both sentences are built before trText picks one, so a figure added to one language must be
    // added to the other.
    return trText(u"شحنات جديدة "_s + number(area.total) + u" · اتسلم "_s + number(area.delivered) + u" · مرتجع "_s +
                      number(area.returned),
                  u"New "_s + number(area.total) + u" · Delivered "_s + number(area.delivered) + u" · Returned "_s +
                      number(area.returned));
}

QString areaRowTrailing(const AreaPerformanceSummary& area) {
    return number(area.outForDelivery) + trText(u" برة دلوقتي"_s, u" out now"_s);
}

QString courierCashRowSubtitle(const CourierCashSummary& courier) { return courier.phone + separator + courier.city; }

QString delayedShipmentSubtitle(const DelayedShipmentSummary& shipment) {
    return QStringList{shipment.customerName, shipment.city, dailyReportTimeText(shipment.updatedAt)}.join(separator);
}

QString watchedShipmentSubtitle(const ShipmentWatchSummary& shipment) {
    // Only a lone "-" counts as no merchant; an empty name stays empty and leaves two separators
    // in a row. The courier below follows the same rule.
    const QString merchant =
        shipment.merchantName == u"-"_s ? trText(u"من غير تاجر"_s, u"No Merchant"_s) : shipment.merchantName;
    const QString courier =
        shipment.courierName == u"-"_s ? trText(u"من غير مندوب"_s, u"Unassigned"_s) : shipment.courierName;
    return QStringList{shipment.customerName, shipment.city, merchant, courier, dailyReportTimeText(shipment.updatedAt)}
        .join(separator);
}

QString pendingMoneySubtitle(const PendingMoneySummary& item) {
    // Each part brings its own trailing separator, so the time can follow directly: a blank
    // description gives "COD Settlement - 03/10 14:30". The trimmed copy serves the test only; the
    // description is added with its own spaces.
    QString text = financialTypeLabel(item.type) + separator;
    if (!item.description.trimmed().isEmpty()) text += item.description + separator;
    return text + dailyReportTimeText(item.createdAt);
}

}  // namespace tarvo
