/*
 * Writes a shipment query as a link into the shipment table and reads such a link back. Both
 * directions use the same short parameter names, so a name changed on one side must be changed on
 * the other. Fields outside those parameters are lost on the way and come back as defaults.
 */
#include "features/shipment/data/models/shipment_deep_link.h"

#include "core/router/page_routes.h"
#include "core/utils/iso_date_time.h"
#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

// Percent-encoded as a URI component: only letters, digits and -_.!~*'() stay as they are.
QString component(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "!~*'()")); }

std::optional<QDateTime> dateOf(const QString& text) {
    // Blank text, which is also what a missing parameter gives, means no date and never reaches
    // the reader.
    if (text.trimmed().isEmpty()) return std::nullopt;
    return readIsoDateTime(text.trimmed());
}

}  // namespace

QString shipmentDeepLinkUri(const ShipmentQuery& query) {
    QStringList parameters;
    if (!query.statuses.isEmpty()) {
        QStringList stored;
        // Uses the stored status texts, which the parser below splits at the comma again.
        for (ShipmentStatus status : query.statuses) stored << shipmentStatusDbValue(status);
        parameters << u"s="_s + stored.join(u',');
    }
    if (query.minAttempts) parameters << u"att="_s + QString::number(*query.minAttempts);
    if (query.unassignedOnly) parameters << u"un=1"_s;
    if (query.updatedBefore) parameters << u"ub="_s + component(isoDateTimeText(*query.updatedBefore));
    if (query.rescheduledBefore) parameters << u"rb="_s + component(isoDateTimeText(*query.rescheduledBefore));
    // Encoding keeps a search from breaking the link: "a&b" travels as "a%26b" and is not cut into
    // two parameters.
    if (!query.search.isEmpty()) parameters << u"q="_s + component(query.search);
    // Returns the bare route, so an unfiltered link has no trailing "?".
    if (parameters.isEmpty()) return shipmentsRoute();
    return shipmentsRoute() + u'?' + parameters.join(u'&');
}

std::optional<ShipmentQuery> parseShipmentDeepLinkQuery(const QMap<QString, QString>& query) {
    ShipmentQuery result;
    for (const QString& part : query.value(u"s"_s).split(u',')) {
        const auto status = tryParseShipmentStatus(part);
        // Unreadable parts are skipped and do not fail the link; a repeated status is kept once,
        // at its first position.
        if (status && !result.statuses.contains(*status)) result.statuses << *status;
    }
    bool ok = false;
    const int attempts = query.value(u"att"_s).toInt(&ok, 10);
    // "abc", "0" and "-2" all leave the least number of attempts unset, so they do not count as a
    // filter.
    if (ok && attempts > 0) result.minAttempts = attempts;
    result.unassignedOnly = query.value(u"un"_s) == u"1";
    result.updatedBefore = dateOf(query.value(u"ub"_s));
    result.rescheduledBefore = dateOf(query.value(u"rb"_s));
    result.search = query.value(u"q"_s).trimmed();

    // Tests the parsed result, not the raw parameters: a link with just "un=0" or a search of
    // spaces yields nothing.
    const bool filters = !result.search.isEmpty() || !result.statuses.isEmpty() || result.minAttempts ||
                         result.unassignedOnly || result.updatedBefore || result.rescheduledBefore;
    if (!filters) return std::nullopt;
    return result;
}

}  // namespace tarvo
