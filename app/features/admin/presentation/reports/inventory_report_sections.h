#pragma once

#include "core/utils/json.h"
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"

#include <QtCore/QList>

class QWidget;

namespace tarvo {

// The blocks of the inventory report page, drawn from the report's members.

// The ten stock figures; low and out of stock are tinted when above 0.
QList<ReportKpi> inventorySummaryKpis(const Json& summary);
QWidget* inventorySummaryGrid(const Json& summary);
// Today's, this week's and this month's orders and the total shipped on the blue banner.
QWidget* inventoryOrderBanner(const Json& orderStats);

// The eight merchants holding the most stock, most first (ties keep their order), as on-hand and
// available bars.
BarChartData inventoryMerchantChart(const QList<Json>& merchants);
// The chart and the table of every merchant in the order received; the empty text without merchants.
QWidget* inventoryMerchantSection(const QList<Json>& merchants);
// Every low-stock product, amber while some is available and red at none.
QWidget* inventoryLowStockSection(const QList<Json>& products);
// The first 20 products in the order received.
QWidget* inventoryProductsSection(const QList<Json>& products);
// One line per inbound shipment with its status badge.
QWidget* inventoryInboundSection(const QList<Json>& inbound);

// The products table's rows.
inline constexpr int inventoryProductsShown = 20;

}  // namespace tarvo
