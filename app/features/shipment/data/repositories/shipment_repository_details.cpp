/*
 * Reads the details that surround one shipment, such as its timeline, attempts, custody, courier
 * money and branch, and the settlement states of several shipments at once. Most methods await one
 * call on api() and pass the Json to a model's own reader, so field parsing lives in the models.
 * Errors reach the caller except for the custody snapshot, which falls back to a default value.
 */
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_branch_state.h"
#include "features/shipment/data/models/shipment_custody.h"
#include "features/shipment/data/models/shipment_timeline.h"
#include "features/shipment/data/repositories/shipment_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

}  // namespace

QCoro::Task<ShipmentTimelinePage> ShipmentRepository::getShipmentTimelinePage(QString shipmentId, qint64 offset) const {
    // The backend counts pages from 1, so the row offset is divided by the page size: offset 0
    // asks for page 1 and an offset of two page sizes for page 3. A negative offset counts as 0,
    // and one inside a page rounds down to that page.
    const qint64 from = std::max<qint64>(offset, 0);
    const QueryParams query{{u"per_page"_s, QString::number(shipmentTimelinePageSize)},
                            {u"page"_s, QString::number(from / shipmentTimelinePageSize + 1)}};
    const Json answer = co_await api().timeline(shipmentId, query);
    co_return ShipmentTimelinePage::fromRestAnswer(answer, from);
}

QCoro::Task<QList<Json>> ShipmentRepository::getUnifiedShipmentTimeline(QString shipmentId) const {
    const Json answer = co_await api().timeline(shipmentId);
    co_return answer.is_object() ? objectList(answer) : QList<Json>();
}

QCoro::Task<QList<ShipmentAttempt>> ShipmentRepository::getShipmentAttempts(QString shipmentId) const {
    const QList<Json> rows = co_await api().attempts(shipmentId);
    QList<ShipmentAttempt> attempts;
    attempts.reserve(rows.size());
    for (const Json& row : rows) attempts.append(ShipmentAttempt::fromJson(row));
    co_return attempts;
}

QCoro::Task<ShipmentCustodySnapshot> ShipmentRepository::getShipmentCustodySnapshot(QString shipmentId) const {
    // Both the request and the parsing are covered, so a default snapshot can mean a failure as
    // well as a shipment with nothing to show.
    try {
        const Json answer = co_await api().custody(shipmentId);
        co_return ShipmentCustodySnapshot::fromJson(answer);
    } catch (...) {
        co_return ShipmentCustodySnapshot();
    }
}

QCoro::Task<ShipmentCourierMoney> ShipmentRepository::getShipmentCourierMoney(QString shipmentId) const {
    const Json filters{{"shipment_id", shipmentId}, {"limit", "50"}};
    const Json answer = co_await api().transactionsLike(filters);
    // The row cap is taken from the same filters that were sent, so changing the limit above
    // changes both together.
    co_return ShipmentCourierMoney::fromRows(objectListUpTo(answer, askedRows(filters)));
}

QCoro::Task<std::optional<ShipmentBranchState>> ShipmentRepository::fetchShipmentBranchState(QString shipmentId) const {
    const QString id = shipmentId.trimmed();
    if (id.isEmpty()) co_return std::nullopt;
    const Json answer = co_await api().branchState(id);
    // An empty object is the backend's way of having no branch state; it must be caught here,
    // before the reader is given an object without fields.
    if (answer.is_object() && answer.empty()) co_return std::nullopt;
    co_return ShipmentBranchState::fromJson(answer);
}

QCoro::Task<QHash<QString, MerchantSettlementState>> ShipmentRepository::getMerchantSettlementStates(
    QStringList shipmentIds) const {
    const QHash<QString, Json> rows = co_await api().settlementStates(shipmentIds);
    QHash<QString, MerchantSettlementState> states;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // Rebuilds each row in the invoice item shape that fromInvoiceItem reads, with the id
        // taken from the hash key. The contains tests are needed because operator[] on a const
        // Json must not be used with a missing key; such a field becomes null instead.
        const Json item{{"shipment_id", row.key()},
                        {"net_payout", row->contains("net_payout") ? (*row)["net_payout"] : Json(nullptr)},
                        {"invoice", row->contains("invoice") ? (*row)["invoice"] : Json(nullptr)}};
        states.insert(row.key(), MerchantSettlementState::fromInvoiceItem(item));
    }
    co_return states;
}

QCoro::Task<QList<Json>> ShipmentRepository::getAwbPrintLogs(std::optional<QString> trackingNumber) const {
    return api().awbPrintLogs(trackingNumber);
}

}  // namespace tarvo
