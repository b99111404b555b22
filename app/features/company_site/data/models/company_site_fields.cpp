/*
 * Turns loosely typed JSON values into texts, flags and text lists, falling back instead of
 * failing.
 */
#include "features/company_site/data/models/company_site_fields.h"

#include "core/network/laravel/laravel_json_text.h"

namespace tarvo {

std::optional<QString> siteText(const Json* value) {
    if (!value || value->is_null()) return std::nullopt;
    QString text = jsonText(*value).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

bool siteFlag(const Json* value, bool fallback) {
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // Fractions are tested before the general number case: read as an integer, 0.5 would become 0
    // and count as false.
    if (value->is_number_float()) return value->get<double>() != 0.0;
    if (value->is_number()) return value->get<std::int64_t>() != 0;
    if (value->is_string()) {
        const QString text = value->get<QString>();
        // Other texts, such as "TRUE" or "yes", give false here and not the fallback.
        return text == u"true"_s || text == u"1"_s;
    }
    return fallback;
}

QStringList siteTextList(const Json* value) {
    QStringList texts;
    if (!value || !value->is_array()) return texts;
    for (const Json& item : *value)
        if (const std::optional<QString> text = siteText(&item)) texts.append(*text);
    return texts;
}

}  // namespace tarvo
