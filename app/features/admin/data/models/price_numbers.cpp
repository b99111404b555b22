#include "features/admin/data/models/price_numbers.h"

#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QLocale>
#include <cmath>

namespace tarvo {

namespace {

// Whole numbers up to 2^53 are exact in a double, so they become integers without loss.
constexpr double largestExactWhole = 9007199254740992.0;

}  // namespace

std::optional<double> readPriceField(const QString& text) {
    for (const QChar c : text) {
        // Only ASCII digits count as digits here; any other digit fails the field.
        if (c.isDigit() && (c < u'0' || c > u'9')) return std::nullopt;
    }
    return parseFiniteDouble(text);
}

std::optional<double> readPriceValue(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    return readPriceField(anyTextField(value).value_or(QString()));
}

Json priceJson(double value) {
    if (std::trunc(value) == value && std::fabs(value) <= largestExactWhole) return static_cast<qint64>(value);
    return value;
}

QString priceFieldText(const Json& rule, const char* key, const QString& fallback) {
    const Json* value = presentField(rule, key);
    if (!value) return fallback;
    if (value->is_number_float()) {
        // The shortest form that reads back as the same number: 0.1 shows as "0.1", not its 17 digits.
        QString text = QString::number(value->get<double>(), 'g', QLocale::FloatingPointShortest);
        if (!text.contains(u'.') && !text.contains(u'e')) text += u".0"_s;
        return text;
    }
    return anyTextField(value).value_or(fallback);
}

}  // namespace tarvo
