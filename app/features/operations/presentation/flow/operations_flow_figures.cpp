/*
 * Turns the summary JSON into the texts, tiles and banner of the operations flow page.
 * flowSummaryInUse first reduces the loading state to one JSON object, and the readers then look
 * up keys in it, so an empty object simply gives zeros and no metric errors. flowMetrics takes its
 * shipment counts from the nested "counts" object and its other counts from the top level. Nothing
 * is kept between calls.
 */
#include "features/operations/presentation/flow/operations_flow_figures.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/utils/finite_number.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Returns a copy, and an empty object when the key holds none, so the caller's next lookup misses
// instead of needing its own null check.
Json flowObject(const Json& summary, const char* key) {
    if (const Json* object = objectField(summary, key)) return *object;
    return Json::object();
}

QString flowWholeText(qint64 count) { return QString::number(count); }

}  // namespace

// An error wins even when an older value is still held, so stale counts are not shown under the
// error banner.
Json flowSummaryInUse(const AsyncValue<Json>& summary) {
    if (summary.hasError() || !summary.hasValue() || !summary.value().is_object()) return Json::object();
    return summary.value();
}

QString flowShipmentCountText(const Json& summary, const char* key) {
    // Kept in a local because the pointer found next points into it.
    const Json counts = flowObject(summary, "counts");
    const Json* count = presentField(counts, key);
    // Stricter than flowWholeCount: 3.9 gives "3", but the text "12" gives "0" here and 12 there.
    if (!count || !count->is_number()) return u"0"_s;
    return flowWholeText(optionalTruncatedField(count, key).value_or(0));
}

qint64 flowWholeCount(const Json& summary, const char* key) {
    const Json* count = presentField(summary, key);
    if (!count) return 0;
    if (count->is_number()) return optionalTruncatedField(count, key).value_or(0);
    // Trimmed before parsing, so " 12 " counts as 12; text that does not parse falls back to 0.
    return parseInteger(jsonText(*count).trimmed()).value_or(0);
}

QStringList flowMetricErrors(const Json& summary) {
    QStringList errors;
    const Json* listed = presentField(summary, "metric_errors");
    if (!listed || !listed->is_array()) return errors;
    for (const Json& error : *listed) errors << jsonText(error);
    return errors;
}

// A failed load is reported before metric errors, so at most one banner results. Two metric errors
// "a" and "b" become the single detail line "a، b".
std::optional<FlowIssue> flowIssue(const AsyncValue<Json>& summary, const Json& shown) {
    if (summary.hasError())
        return FlowIssue{u"ملخص سير العمليات ماتحملش"_s,
                         u"تقدر تكمل شغلك عادي. اضغط تحديث علشان الأرقام تتحمل تاني."_s,
                         friendlyErrorMessage(summary.error())};
    const QStringList errors = flowMetricErrors(shown);
    if (errors.isEmpty()) return std::nullopt;
    return FlowIssue{u"شوية أرقام متحملتش"_s, u"فتحنا الشاشة بالأرقام اللي اتحملت علشان شغلك ميقفش."_s,
                     errors.join(u"، "_s)};
}

// The key passed must match where the count lives: a top-level name given to flowShipmentCountText
// would quietly show 0.
QList<FlowMetric> flowMetrics(const Json& summary) {
    const auto whole = [&summary](const char* key) { return flowWholeText(flowWholeCount(summary, key)); };
    return {{u"flow-metric-pending-pickup"_s, flowShipmentCountText(summary, "pending_pickup"), u"لسه متستلمتش"_s,
             u"Not received yet"_s, AppPalette::sky500, warehouseRoute()},
            {u"flow-metric-in-warehouse"_s, flowShipmentCountText(summary, "in_warehouse"), u"داخل المخزن"_s,
             u"In Warehouse"_s, AppPalette::blue600, warehouseRoute()},
            {u"flow-metric-out-for-delivery"_s, flowShipmentCountText(summary, "out_for_delivery"), u"مع المندوب"_s,
             u"With Courier"_s, AppPalette::emerald500, cashSettlementRoute()},
            {u"flow-metric-open-runsheets"_s, whole("open_runsheets"), u"شيتات مفتوحة"_s, u"Open Runsheets"_s,
             AppPalette::blue500, warehouseRoute()},
            {u"flow-metric-courier-returns"_s, whole("awaiting_return_sheets"), u"مرتجعات مندوب"_s,
             u"Courier Returns"_s, AppPalette::amber500, courierReturnsRoute()},
            {u"flow-metric-merchant-returns"_s, whole("open_returns"), u"مرتجعات تاجر"_s, u"Merchant Returns"_s,
             AppPalette::red500, returnsManagementRoute()},
            {u"flow-metric-settlements"_s, whole("pending_invoices"), u"شيتات تحصيل"_s, u"Settlements"_s,
             AppPalette::emerald500, merchantSettlementRoute()}};
}

}  // namespace tarvo
