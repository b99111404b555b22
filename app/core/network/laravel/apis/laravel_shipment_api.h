#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

#include <QtCore/QString>
#include <QtCore/qcontainerfwd.h>
#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// The backend's shipment protocol: shipment pages and summaries, single shipments and their changes,
// zones, the price quote, public tracking, the delivery policy, AWB print logs and upload batches.
// Object answers are the answer's "data" object, else the whole answer; lists keep only the objects.
// Filters are a JSON object (null for none). Ids travel as one path segment each.
//
// Only recordDelivery and createBulk send an Idempotency-Key. Every task holds the client, never this
// object, so an instance may be dropped while its tasks still run. Bad input (an id that cannot be a
// path segment, shipment fields that are no object) is refused at the call, before any request.
class LaravelShipmentApi {
public:
    explicit LaravelShipmentApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // Reads.
    // A raw page; list filters travel as "name[0]", "name[1]", ...
    QCoro::Task<Json> fetchPage(const Json& filters) const;
    QCoro::Task<Json> fetchSummary(const Json& filters) const;
    // The first row of a search page whose "tracking_number" is exactly the given text.
    QCoro::Task<std::optional<Json>> byTracking(const QString& trackingNumber) const;
    // Nothing when the read fails for any reason.
    QCoro::Task<std::optional<Json>> byId(const QString& shipmentId) const;
    QCoro::Task<Json> merchantDetail(const QString& shipmentId) const;
    // Raw; the query is sent as given.
    QCoro::Task<Json> timeline(const QString& shipmentId, std::optional<QueryParams> query = std::nullopt) const;
    QCoro::Task<Json> branchState(const QString& shipmentId) const;
    QCoro::Task<Json> custody(const QString& shipmentId) const;
    QCoro::Task<QList<Json>> attempts(const QString& shipmentId) const;
    QCoro::Task<Json> customerLookup(const QString& phone) const;
    QCoro::Task<Json> deliveryEstimate(qint64 zoneId) const;
    // Booleans travel as "1" and "0".
    QCoro::Task<Json> quote(const Json& parameters) const;
    QCoro::Task<Json> fetchDashboard() const;
    QCoro::Task<Json> courierPerformance(const QString& startDate, const QString& endDate) const;
    // Raw page of finance transactions.
    QCoro::Task<Json> transactionsLike(const Json& filters) const;
    QCoro::Task<Json> getDeliveryPolicy() const;
    QCoro::Task<QList<Json>> awbPrintLogs(const std::optional<QString>& trackingNumber) const;
    // Looked up 200 ids a request; the state rows keyed by their "shipment_id".
    QCoro::Task<QHash<QString, Json>> settlementStates(const QStringList& shipmentIds) const;
    // Looked up 200 numbers a request; those the backend already knows.
    QCoro::Task<QSet<QString>> existingTrackingNumbers(const QStringList& trackingNumbers) const;
    QCoro::Task<Json> publicTrack(const QString& trackingNumber, const std::optional<QString>& companyCode,
                                  const std::optional<QString>& phoneLast4) const;
    // A reference in UUID form is looked up as a shipment id, anything else as a tracking number.
    QCoro::Task<Json> publicTrackHistory(const QString& reference, const std::optional<QString>& companyCode,
                                         const QString& phoneLast4) const;

    // Changes. Shipment fields (an object) send a "city" as "customer_city", unless one is already set.
    QCoro::Task<Json> create(const Json& fields) const;
    // One row after the other, row i keyed batchKey + ":" + rowKeys[i] (+ i without row keys), and
    // `created` told each row's position once it is created; the first failure ends the batch, and the
    // rows created before it stay created.
    QCoro::Task<QList<Json>> createBulk(QList<Json> rows, QString batchKey, QList<qsizetype> rowKeys = {},
                                        std::function<void(qsizetype)> created = {}) const;
    QCoro::Task<Json> adminUpdate(const QString& shipmentId, const Json& fields, const std::optional<QString>& note,
                                  const std::optional<QString>& expectedStatus = std::nullopt) const;
    // The extra fields are written over {"status": status}.
    QCoro::Task<Json> updateStatus(const QString& shipmentId, const QString& status,
                                   const Json& extraFields = Json::object()) const;
    QCoro::Task<Json> overrideStatus(const QString& shipmentId, const std::optional<QString>& adminNotes,
                                     const QString& reason, const QString& status) const;
    QCoro::Task<Json> recordDelivery(const QString& shipmentId, Json body, const QString& idempotencyKey) const;
    QCoro::Task<Json> recordAttempt(const QString& shipmentId, Json body) const;
    QCoro::Task<Json> createOtp(const QString& shipmentId) const;
    QCoro::Task<Json> verifyOtp(const QString& shipmentId, const QString& code) const;
    QCoro::Task<Json> assignCourier(const QString& shipmentId, const QString& courierId,
                                    const std::optional<QString>& reason) const;
    // A null or empty reason is left out.
    QCoro::Task<Json> unassignCourier(const QString& shipmentId,
                                      const std::optional<QString>& reason = std::nullopt) const;
    QCoro::Task<Json> scanByCode(Json body) const;
    QCoro::Task<Json> redistribute(const QStringList& shipmentIds, const QString& note) const;
    QCoro::Task<Json> bulkDelete(const QStringList& shipmentIds, const QString& reason) const;
    QCoro::Task<void> restore(const QString& shipmentId) const;
    QCoro::Task<Json> createZone(Json body) const;
    QCoro::Task<Json> updateZone(const QString& zoneId, Json body) const;
    QCoro::Task<Json> updateZone(qint64 zoneId, Json body) const;
    QCoro::Task<void> deleteZone(const QString& zoneId) const;
    QCoro::Task<void> deleteZone(qint64 zoneId) const;
    QCoro::Task<Json> updateDeliveryPolicy(Json policy) const;
    // The answer's "logged" count; a count that is not a number throws TypeError.
    QCoro::Task<qint64> recordAwbPrints(const QList<Json>& printRecords) const;
    // The new batch's "id" as text, empty when the answer has none.
    QCoro::Task<QString> recordUploadBatch(Json body) const;
    QCoro::Task<void> markUploadBatchUploaded(const QString& batchId, bool partiallyUploaded) const;

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
