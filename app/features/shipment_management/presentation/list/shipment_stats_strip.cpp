/*
 * Reduces a shipment summary to five labelled figures and wraps them in a keyed strip widget. The
 * figures come from per-status counts and two totals, and their labels are picked in one language
 * at the time of the call, so a strip in another language needs a new call.
 */
#include "features/shipment_management/presentation/list/shipment_stats_strip.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/shipment/data/models/shipment_summary.h"
#include "framework/view/view.h"

namespace tarvo {

QList<AppKpiItem> shipmentStatsItems(const std::optional<ShipmentSummary>& summary) {
    const ShipmentSummary counts = summary.value_or(ShipmentSummary{});
    // A status missing from the map counts as zero, so a summary need not list every status.
    const auto count = [&counts](const char* status) { return counts.byStatus.value(QString::fromLatin1(status), 0); };
    const qint64 delivered = count("delivered") + count("partial_delivered");
    const qint64 returned = count("returned") + count("return_in_warehouse") + count("returned_to_merchant");
    // The labels follow the language alone, never the seller wording.
    const bool en = AppLocaleRegistry::isEn();
    const auto pick = [en](const QString& ar, const QString& english) { return en ? english : ar; };
    return {
        {pick(u"إجمالي الشحنات"_s, u"Total Shipments"_s), QString::number(counts.total), glyphIcon(AppGlyph::truck),
         AppPalette::blue600},
        {pick(u"الشحنات النشطة"_s, u"Active Shipments"_s), QString::number(counts.total - delivered - returned),
         glyphIcon(AppGlyph::refresh), AppPalette::sky500},
        {pick(u"تم التسليم"_s, u"Delivered"_s), QString::number(delivered), glyphIcon(AppGlyph::checkCircle),
         AppPalette::emerald500},
        {pick(u"مرتجع"_s, u"Returned"_s), QString::number(returned), glyphIcon(AppGlyph::arrowBack),
         AppPalette::red500},
        {pick(u"إجمالي التحصيل"_s, u"Total COD"_s), AppCurrencyBuildContext().formatMoney(counts.codTotal),
         glyphIcon(AppGlyph::document), AppPalette::sky500},
    };
}

QWidget* shipmentStatsStrip(const std::optional<ShipmentSummary>& summary) {
    return withKey(new AppKpiStrip(shipmentStatsItems(summary)), u"shipments-stats"_s);
}

}  // namespace tarvo
