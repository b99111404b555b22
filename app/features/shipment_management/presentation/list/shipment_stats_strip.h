#pragma once

#include "core/widgets/status/app_kpi_item.h"

#include <QtCore/QList>
#include <optional>

class QWidget;

namespace tarvo {

struct ShipmentSummary;

// The five figures above the shipment table: total, active, delivered, returned and the COD total; a
// missing summary counts as zero everywhere.
QList<AppKpiItem> shipmentStatsItems(const std::optional<ShipmentSummary>& summary);

QWidget* shipmentStatsStrip(const std::optional<ShipmentSummary>& summary);

}  // namespace tarvo
