/*
 * Turns loosely typed report values into plain Qt and C++ values, with a fixed default for what
 * does not fit. A caller looks a member up with reportField or reportFieldOr and hands the pointer
 * to a converter; the converters take nullptr as no value, so no check is needed in between. The
 * pointer leads into the row itself, so the row must outlive it and stay unchanged meanwhile.
 */
#include "features/admin/data/models/report_values.h"

#include "core/localization/app_currency.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/flexible_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/localized_digits.h"

#include <cmath>

namespace tarvo {

namespace {

// Past the whole numbers a double holds exactly, a rounded figure is no count.
constexpr double largestExactCount = 9007199254740992.0;

}  // namespace

const Json* reportField(const Json& row, const char* key) {
    if (!row.is_object()) return nullptr;
    const auto found = row.find(key);
    return found == row.end() ? nullptr : &*found;
}

const Json* reportFieldOr(const Json& row, const char* newer, const char* older) {
    // Only an absent or null newer member gives way: with "a" null and "b" 5 the result is 5, but
    // with "a" 0 it stays 0.
    const Json* value = reportField(row, newer);
    return value && !value->is_null() ? value : reportField(row, older);
}

qint64 reportInt(const Json* value) {
    if (!value) return 0;
    // An unsigned value above INT64_MAX has no signed form and would come out negative, so it
    // gives 0.
    if (value->is_number_integer())
        return value->is_number_unsigned() && value->get<quint64>() > quint64(INT64_MAX) ? 0 : value->get<qint64>();
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // The range is checked before the cast, because casting a double that qint64 cannot hold
        // is undefined. 2.5 gives 3 and -2.5 gives -3.
        return std::isfinite(number) && std::abs(number) <= largestExactCount ? qint64(std::round(number)) : 0;
    }
    if (value->is_string()) {
        bool whole = false;
        // The whole text must be an integer in range: " 12 " gives 12, while "12.5" gives 0.
        const qint64 number = normalizeLocalizedDigits(value->get<QString>()).trimmed().toLongLong(&whole);
        return whole ? number : 0;
    }
    return 0;
}

double reportNum(const Json* value) {
    if (!value || !(value->is_number() || value->is_string())) return 0;
    return flexibleDouble(*value).value_or(0);
}

QString reportText(const Json* value) {
    if (!value || value->is_null()) return u"-"_s;
    const QString text = jsonText(*value).trimmed();
    return text.isEmpty() ? u"-"_s : text;
}

std::optional<QDateTime> reportMoment(const Json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    const QString text = value->get<QString>().trimmed();
    if (text.isEmpty()) return std::nullopt;
    std::optional<QDateTime> moment = readIsoDateTime(text);
    if (moment && !moment->isValid()) moment.reset();
    return moment;
}

QString reportDateText(const Json* value, const QString& format) {
    if (!value || !value->is_string() || value->get<QString>().isEmpty()) return u"-"_s;
    if (const std::optional<QDateTime> moment = reportMoment(value)) return moment->toString(format);
    return value->get<QString>();
}

QString reportMoney(const QString& currencyLabel, double amount) {
    const bool english = currencyLabel == AppCurrency::label(std::nullopt, true);
    return AppCurrency::format(amount, {.isEn = english});
}

QList<Json> reportList(const Json* value) {
    QList<Json> rows;
    if (!value || !value->is_array()) return rows;
    // Other elements are skipped, so the result can be shorter than the list.
    for (const Json& item : *value)
        if (item.is_object()) rows << item;
    return rows;
}

Json reportMap(const Json* value) { return value && value->is_object() ? *value : Json::object(); }

}  // namespace tarvo
