/*
 * Turns backend rows into the texts of the follow-up page. Fields are looked up with
 * presentField(), and the helpers settle what a missing one becomes: an empty text, a zero or no
 * line at all.
 */
#include "features/branches/presentation/followup/followup_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QDateTime>

namespace tarvo {

const QList<FollowupMetric>& followupMetrics() {
    // Built on the first call and then shared. It holds both languages rather than a translated
    // label, so the caller picks one when drawing and a change of language needs no new list.
    static const QList<FollowupMetric> metrics{
        {u"اتبعتت ومستنية تأكيد الاستلام"_s, u"Sent Awaiting Confirmation"_s, "sent_pending", AppPalette::amber500},
        {u"أكدها الفرع (تحويلات جارية)"_s, u"Confirmed by Branch (Active Transfers)"_s, "received_in_open",
         AppPalette::emerald500},
        {u"غير مؤكدة / مفقودة"_s, u"Unconfirmed / Missing"_s, "missing_open", AppPalette::red500},
        {u"تالفة في التحويل"_s, u"Damaged in Transfer"_s, "damaged_open", AppPalette::red500},
        {u"بالفرع حاليا"_s, u"Currently at Branch"_s, "custody_active", AppPalette::blue600},
        {u"شحنات بها مشكلة"_s, u"Shipments with Issues"_s, "issues", AppPalette::red500},
    };
    return metrics;
}

QString followupRowText(const Json& row, const char* key) {
    return anyTextField(presentField(row, key)).value_or(QString());
}

QString followupMetricValue(const Json& row, const char* key) {
    return anyTextField(presentField(row, key)).value_or(u"0"_s);
}

QString followupShipmentsTitle(const QString& hubName) {
    return trText(u"شحنات "_s + hubName, hubName + u" Shipments"_s);
}

QString followupCustomerLine(const Json& row) {
    // The separators stay when a part is missing: a row with only a city gives two dashes followed
    // by the city.
    return followupRowText(row, "customer_name") + u" — "_s + followupRowText(row, "customer_phone") + u" — "_s +
           followupRowText(row, "city");
}

QString followupTransitLine(const Json& row) {
    const QString manifest = followupRowText(row, "in_transit_manifest_number");
    if (!presentField(row, "in_transit_manifest_number")) return {};
    return trText(u"في الطريق على منافيست: "_s + manifest, u"In transit: "_s + manifest);
}

QString followupCreatedDay(const Json& row) {
    const Json* created = presentField(row, "created_at");
    if (!created || !created->is_string()) return {};
    const std::optional<QDateTime> at = readIsoDateTime(created->get<QString>());
    // The shift to local time comes before formatting and can move the day: 22:30 UTC on the 1st
    // is shown as the 2nd at UTC+3.
    return at ? at->toLocalTime().toString(u"yyyy/MM/dd"_s) : QString();
}

}  // namespace tarvo
