/*
 * Turns the raw JSON of one company's detail into the texts and objects the detail page draws.
 * companyDetailValues() splits the answer into its sub-objects first, then reads the status and
 * code, and last settles the region, since the kept region and the loaded list are searched with
 * that code. The small readers above it turn absent or mistyped fields into empty objects or
 * texts, so the sections can read fields without checking the shape of the answer again.
 */
#include "features/platform/presentation/detail/company_detail_values.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/data/models/platform_regions.h"

#include <initializer_list>

namespace tarvo {

namespace {

// Gives an empty object when the parent is no object or the key holds none, so lookups on the
// result need no further check.
Json detailObject(const Json& object, const char* key) {
    const Json* found = object.is_object() ? objectField(object, key) : nullptr;
    return found ? *found : Json::object();
}

// Blank text counts as absent: {nullopt, "  ", "sa"} gives "sa". The value comes back untrimmed,
// so callers trim it themselves.
std::optional<QString> firstPresent(std::initializer_list<std::optional<QString>> values) {
    for (const std::optional<QString>& value : values)
        if (value && !value->trimmed().isEmpty()) return value;
    return std::nullopt;
}

std::optional<QString> textOrNone(const Json& object, const char* key) {
    const QString text = detailText(object, key);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace

QString detailText(const Json& object, const char* key) {
    return anyTextField(object.is_object() ? presentField(object, key) : nullptr).value_or(QString());
}

QString detailCount(const Json& object, const char* key) {
    const QString text = detailText(object, key);
    return text.isEmpty() ? u"0"_s : text;
}

// A null pointer and a JSON null both give "-"; text that does not parse as a date-time comes back
// unchanged.
QString formatDetailTime(const Json* value) {
    if (!value || value->is_null()) return u"-"_s;
    const QString text = anyTextField(value).value_or(QString());
    if (const std::optional<QDateTime> moment = parseIsoDateTime(text))
        return moment->toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
    return text;
}

CompanyDetailValues companyDetailValues(const Json& detail, const QString& companyId,
                                        const std::optional<QString>& chosenCountry,
                                        const std::optional<QString>& chosenCurrency,
                                        const std::optional<QList<ShippingCompany>>& companies) {
    CompanyDetailValues values;
    values.company = detailObject(detail, "company");
    values.counts = detailObject(detail, "counts");
    // Left unset when the key holds no object; the page then draws no line-haul card.
    if (const Json* linehaul = detail.is_object() ? objectField(detail, "linehaul") : nullptr) {
        values.linehaul = *linehaul;
        values.messages = detailObject(*linehaul, "messages_30d");
    }
    // A missing or non-string status counts as "active", which also decides the status buttons
    // offered.
    const Json* status = presentField(values.company, "status");
    values.status = status && status->is_string() ? status->get<QString>() : u"active"_s;
    values.code = detailText(values.company, "code");
    const std::optional<CachedCompanyRegion> cached = platformCachedRegionOf(companyId, values.code);
    std::optional<ShippingCompany> listed;
    if (companies) {
        for (const ShippingCompany& company : *companies) {
            // The first entry matching by id or by code wins. An empty code is kept out of the
            // comparison, or a detail without a code would match a listed company that has none
            // either.
            if (company.id == companyId || (!values.code.isEmpty() && company.code == values.code)) {
                listed = company;
                break;
            }
        }
    }
    // Settled before the currency, whose last fallback depends on it. A found " sa " becomes "SA";
    // with no source at all the result is "EG".
    values.country = firstPresent({chosenCountry, cached ? std::optional(cached->countryCode) : std::nullopt,
                                   textOrNone(values.company, "country_code"),
                                   listed ? listed->countryCode : std::nullopt})
                         .value_or(u"EG"_s)
                         .trimmed()
                         .toUpper();
    // Searched separately from the country, so the two may come from different sources, such as a
    // country from the detail and a currency from the list.
    values.currency = firstPresent({chosenCurrency, cached ? std::optional(cached->currencyCode) : std::nullopt,
                                    textOrNone(values.company, "currency_code"),
                                    listed ? listed->currencyCode : std::nullopt})
                          .value_or(platformDefaultCurrencyForCountry(values.country))
                          .trimmed()
                          .toUpper();
    return values;
}

}  // namespace tarvo
