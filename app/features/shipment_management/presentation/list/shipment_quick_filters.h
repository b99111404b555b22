#pragma once

#include "core/models/shipment_status.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <functional>
#include <optional>

namespace tarvo {

// A quick status chip: the statuses it filters on ("All": none).
struct ShipmentStatusGroup {
    QString ar;
    QString en;
    QList<ShipmentStatus> statuses;
};
QList<ShipmentStatusGroup> shipmentStatusGroups();

// Selected when the query filters on exactly the group's statuses, order and repeats aside.
bool statusGroupSelected(const QList<ShipmentStatus>& queryStatuses, const QList<ShipmentStatus>& group);

// The local midnight `days` days before the local date of `now`, as a UTC instant (what the date chips
// filter from).
QDateTime startOfDaysAgo(int days, const QDateTime& now = QDateTime::currentDateTime());
// Selected when both are absent, or both name the same instant.
bool dateChipSelected(const std::optional<QDateTime>& createdFrom, const std::optional<QDateTime>& chip);

// Two rows of chips above the table: status groups and how far back creation dates reach. A chip reports
// its choice even when it is already selected.
class ShipmentQuickFilterBar : public View {
    Q_OBJECT
public:
    ShipmentQuickFilterBar(const QList<ShipmentStatus>& statuses, const std::optional<QDateTime>& createdFrom,
                           std::function<void(const QList<ShipmentStatus>&)> onStatuses,
                           std::function<void(const std::optional<QDateTime>&)> onCreatedFrom,
                           QWidget* parent = nullptr);
};

}  // namespace tarvo
