/*
 * Reads a company's public zones and the price of a parcel, both as GET requests with the company
 * code in the query. A caller normally takes a zone id from the first read and passes it with a
 * weight to the second. Neither result is cached, so each call asks the backend again.
 */
#include "features/public_site/data/repositories/public_shipping_quote_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QLocale>

namespace tarvo {

QCoro::Task<QList<PublicShippingZone>> PublicShippingQuoteRepository::getZones(QString companyCode) const {
    QueryParams query;
    query.append({u"company_code"_s, companyCode});
    const Json answer = co_await LaravelScope::backend().get(endpoints::publicZones.collection(), std::move(query));
    QList<PublicShippingZone> zones;
    const Json* data = presentField(answer, "data");
    // A reply without a list looks the same to the caller as a company with no zones.
    if (!data || !data->is_array()) co_return zones;
    for (const Json& row : *data)
        if (row.is_object()) zones.append(PublicShippingZone::fromJson(row));
    co_return zones;
}

QCoro::Task<PublicShippingQuote> PublicShippingQuoteRepository::getQuote(QString companyCode, qint64 zoneId,
                                                                         double weight) const {
    QueryParams query;
    query.append({u"zone_id"_s, QString::number(zoneId)});
    query.append({u"weight"_s, weightText(weight)});
    query.append({u"company_code"_s, companyCode});
    const Json answer = co_await LaravelScope::backend().get(endpoints::publicQuote.collection(), std::move(query));
    const Json* data = presentField(answer, "data");
    // Unlike the zone list, a price has no harmless empty form: a default quote would read as a
    // cost of 0.
    if (!data || !data->is_object()) throw FormatError(u"The quote answer holds no data object"_s);
    co_return PublicShippingQuote::fromJson(*data);
}

QString PublicShippingQuoteRepository::weightText(double weight) {
    // The 'f' format keeps exponents out of the query. 2.5 gives "2.5" as it is, while 1 gives "1"
    // and gets ".0" added below.
    QString text = QString::number(weight, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.')) text += u".0"_s;
    return text;
}

}  // namespace tarvo
