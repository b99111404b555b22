/*
 * Turns the filters of a shipment query into readable phrases, appended to one list in the order
 * of the checks below. Each filter that is set passes through the local add helper, which picks
 * the language and then fills in the value. The result is plain text in the language of the
 * moment, so a caller has to ask again after a language change.
 */
#include "features/shipment_management/presentation/list/shipment_query_description.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_service_type.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

// Converts to local time first: a bound of 21:00 UTC on April 30 is midnight of May 1 at UTC+3 and
// must read as May 1.
QString describedDate(const QDateTime& date) { return date.toLocalTime().toString(u"yyyy/MM/dd"_s); }

// A text that is present but empty counts as no filter.
bool describesText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

// The 'f' format rules out exponents, so a million reads 1000000 and not 1e+06.
QString shipmentAmountText(double amount) { return QString::number(amount, 'f', QLocale::FloatingPointShortest); }

QStringList describeShipmentQuery(const ShipmentQuery& query) {
    QStringList phrases;
    // The wording is chosen before the value goes in, so the seller wording never rewrites what was typed.
    const auto add = [&phrases](const QString& ar, const QString& en, const QString& value = {}) {
        // A null value marks a phrase without a placeholder, on which arg() would log a warning.
        phrases << (value.isNull() ? trText(ar, en) : trText(ar, en).arg(value));
    };
    if (const QString search = query.search.trimmed(); !search.isEmpty()) add(u"بحث: %1"_s, u"Search: %1"_s, search);
    if (!query.statuses.isEmpty()) {
        QStringList labels;
        for (ShipmentStatus status : query.statuses) labels << ShipmentStatusLabel::forStatus(status);
        add(u"الحالة: %1"_s, u"Status: %1"_s, labels.join(trText(u"، "_s, u", "_s)));
    }
    if (query.createdFrom) add(u"من تاريخ %1"_s, u"From %1"_s, describedDate(*query.createdFrom));
    if (query.createdTo) add(u"حتى تاريخ %1"_s, u"Until %1"_s, describedDate(*query.createdTo));
    if (describesText(query.city)) add(u"المدينة: %1"_s, u"City: %1"_s, *query.city);
    // The query holds just an id here, so the phrase says that a merchant is chosen without naming
    // one; the courier phrase does the same.
    if (describesText(query.merchantId)) add(u"تاجر محدد"_s, u"Specific merchant"_s);
    if (describesText(query.courierId)) add(u"مندوب محدد"_s, u"Specific courier"_s);
    if (query.unassignedOnly) add(u"بدون مندوب"_s, u"Unassigned only"_s);
    if (query.assignedOnly) add(u"معينة لمندوب"_s, u"Assigned only"_s);
    if (query.inTransitToBranchOnly) add(u"في الطريق إلى فرع"_s, u"In Transit to Hub"_s);
    if (describesText(query.serviceType))
        add(u"الخدمة: %1"_s, u"Service: %1"_s, shipmentServiceTypeLabel(*query.serviceType));
    // Tests whether a bound is present, not its value, so a minimum of 0 still gives a phrase.
    if (query.minCod) add(u"تحصيل من %1"_s, u"Min COD %1"_s, shipmentAmountText(*query.minCod));
    if (query.maxCod) add(u"تحصيل إلى %1"_s, u"Max COD %1"_s, shipmentAmountText(*query.maxCod));
    if (query.minAttempts) add(u"محاولات %1 أو أكثر"_s, u"%1+ attempts"_s, QString::number(*query.minAttempts));
    if (query.updatedBefore)
        add(u"آخر تحديث قبل %1"_s, u"Last updated before %1"_s, describedDate(*query.updatedBefore));
    if (query.rescheduledBefore)
        add(u"موعد التأجيل قبل %1"_s, u"Rescheduled before %1"_s, describedDate(*query.rescheduledBefore));
    return phrases;
}

}  // namespace tarvo
