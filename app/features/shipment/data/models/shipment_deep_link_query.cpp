/*
 * Builds a shipment query from the decoded parameters of a link, dropping values it cannot read,
 * and returns nothing when no filter is left.
 */
#include "features/shipment/data/models/shipment_deep_link_query.h"

#include "features/shipment/data/models/shipment_query.h"

namespace tarvo {

namespace {

std::optional<QDateTime> dateOf(const QString& text) {
    QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    // Falls back to a plain date, taken as the start of that day in local time. If that fails too,
    // the invalid date gives an invalid moment, which the last line turns into nothing.
    if (!moment.isValid()) moment = QDate::fromString(text.trimmed(), Qt::ISODate).startOfDay();
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

}  // namespace

std::optional<ShipmentQuery> parseShipmentDeepLinkQuery(const QMap<QString, QString>& query) {
    ShipmentQuery result;
    for (const QString& part : query.value(u"s"_s).split(u',')) {
        const auto status = tryParseShipmentStatus(part);
        // The contains check keeps the list free of duplicates and in link order.
        if (status && !result.statuses.contains(*status)) result.statuses << *status;
    }
    bool ok = false;
    const int attempts = query.value(u"att"_s).toInt(&ok, 10);
    // Zero and negative numbers parse but are refused here, as they would filter nothing.
    if (ok && attempts > 0) result.minAttempts = attempts;
    result.unassignedOnly = query.value(u"un"_s) == u"1";
    result.updatedBefore = dateOf(query.value(u"ub"_s));
    result.rescheduledBefore = dateOf(query.value(u"rb"_s));
    result.search = query.value(u"q"_s).trimmed();

    const bool filters = !result.search.isEmpty() || !result.statuses.isEmpty() || result.minAttempts ||
                         result.unassignedOnly || result.updatedBefore || result.rescheduledBefore;
    // An empty optional lets the caller tell a plain link from one that carries filters.
    if (!filters) return std::nullopt;
    return result;
}

}  // namespace tarvo
