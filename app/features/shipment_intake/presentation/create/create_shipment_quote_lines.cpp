/*
 * Turns two JSON answers, the delivery estimate and the quote, into lines of text for the submit
 * panel. A number that is missing or of another type yields no line instead of an error. Amounts
 * are shown as received; nothing is added up here.
 */
#include "features/shipment_intake/presentation/create/create_shipment_quote_lines.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

std::optional<QString> deliveryEstimateLine(const Json& estimate) {
    const Json* hours = presentField(estimate, "median_hours");
    if (!hours || !hours->is_number()) return std::nullopt;
    // 49 hours are 2.04 days and round up to 3; 0 hours become 1 day. The clamp comes before the
    // cast, so a huge number cannot overflow the int.
    const int days = int(std::clamp(std::ceil(hours->get<double>() / 24), 1.0, 30.0));
    const QString count = QString::number(days);
    const QString en = days == 1 ? u"within 1 day"_s : u"within "_s + count + u" days"_s;
    const QString ar = days == 1 ? u"خلال يوم واحد"_s : days == 2 ? u"خلال يومين"_s : u"خلال "_s + count + u" أيام"_s;
    return trText(u"التوصيل في المنطقة دي عادة بيبقى "_s + ar, u"Delivery in this zone usually completes "_s + en);
}

QStringList quoteBreakdownLines(const Json& answer, const std::function<QString(double)>& money) {
    struct Fee {
        const char* key;
        QString ar;
        QString en;
    };
    // The order of this table is the order of the lines.
    const Fee fees[] = {{"base_cost", u"سعر المنطقة"_s, u"Zone Base Rate"_s},
                        {"extra_weight_fee", u"وزن إضافي"_s, u"Extra Weight Fee"_s},
                        {"cod_fee", u"رسوم تحصيل"_s, u"COD Fee"_s},
                        {"remote_area_fee", u"منطقة نائية"_s, u"Remote Area Fee"_s},
                        {"return_fee", u"رسوم مرتجع"_s, u"Return Fee"_s},
                        {"discount", u"خصم"_s, u"Discount"_s}};
    QStringList lines;
    for (const Fee& fee : fees) {
        const Json* value = presentField(answer, fee.key);
        if (!value || !value->is_number() || value->get<double>() <= 0) continue;
        // Only a discount greater than 0 gets this far, so the minus that shows it lowers the
        // price is added by hand.
        const QString sign = qstrcmp(fee.key, "discount") == 0 ? u"−"_s : QString();
        lines << trText(fee.ar, fee.en) + u": "_s + sign + money(value->get<double>());
    }
    if (presentField(answer, "rule_id")) lines << trText(u"مطبق سعر تاجر خاص"_s, u"Custom merchant pricing applied"_s);
    return lines;
}

}  // namespace tarvo
