#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class ShipmentSortField { createdAt, amountToCollect, trackingNumber };
enum class SortDirection { asc, desc };
enum class ShipmentRowState { active, deleted, all };

// The text the backend takes: "created_at", "asc", "deleted", ...
QString shipmentSortFieldText(ShipmentSortField field);
QString sortDirectionText(SortDirection direction);
QString shipmentRowStateText(ShipmentRowState state);

// What copyWith changes; a field left empty keeps the query's value. An empty text clears a text
// filter, since toFilters leaves empty texts out.
struct ShipmentQueryChanges {
    std::optional<QString> search;
    std::optional<QList<ShipmentStatus>> statuses;
    std::optional<QString> merchantId;
    std::optional<QString> courierId;
    std::optional<bool> unassignedOnly;
    std::optional<bool> assignedOnly;
    std::optional<bool> inTransitToBranchOnly;
    std::optional<QString> serviceType;
};

// One filtered, sorted and paged view of the company's shipments. The default value is the table's
// starting view: every active shipment, newest first, 50 a page.
struct ShipmentQuery {
    QString search;                  // sent as "q"; a tracking number finds its shipment
    QList<ShipmentStatus> statuses;  // empty: every status
    std::optional<QString> merchantId;
    std::optional<QString> courierId;
    bool unassignedOnly = false;
    bool assignedOnly = false;
    bool inTransitToBranchOnly = false;
    std::optional<QString> city;
    std::optional<QString> serviceType;
    std::optional<double> minCod;
    std::optional<double> maxCod;
    std::optional<QDateTime> createdFrom;
    std::optional<QDateTime> createdTo;
    std::optional<int> minAttempts;
    std::optional<QDateTime> updatedBefore;      // stale shipments
    std::optional<QDateTime> rescheduledBefore;  // overdue reschedules
    ShipmentRowState rowState = ShipmentRowState::active;
    ShipmentSortField sortField = ShipmentSortField::createdAt;
    SortDirection sortDirection = SortDirection::desc;
    int pageSize = 50;

    // The page size held between 10 and 200.
    int clampedPageSize() const;
    // The filter in the backend's keys, each only when it filters; "row_state" always. Sorting and
    // paging are the page read's.
    Json toFilters() const;
    ShipmentQuery copyWith(const ShipmentQueryChanges& changes) const;
    // Equal for two queries exactly when they filter and sort alike, whatever their page sizes.
    QString signature() const;

    friend bool operator==(const ShipmentQuery&, const ShipmentQuery&) = default;
};

// Equal queries hash alike, so a query can key a provider family.
size_t qHash(const ShipmentQuery& query, size_t seed = 0);

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::ShipmentQuery)
