#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"
#include "features/shipment/data/models/shipment_page_cursor.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class LaravelShipmentApi;
class LaravelTarvoBackend;
struct BulkStatusSummary;
struct BulkUploadParseResult;
struct CourierBulkOutcome;
struct CourierDeliveryRecord;
struct MerchantSettlementState;
struct Shipment;
struct ShipmentAdminEdit;
struct ShipmentAttempt;
struct ShipmentBranchState;
struct ShipmentCourierMoney;
struct ShipmentCustodySnapshot;
struct ShipmentPage;
struct ShipmentQuery;
struct ShipmentRedistributionResult;
struct ShipmentSummary;
struct ShipmentTimelinePage;

// The idempotency keys of a bulk creation that may be sent again: row i sends batchKey + ":" + rowKeys[i].
struct BulkCreateKeys {
    QString batchKey;
    QList<qsizetype> rowKeys;
};

// The one gateway for every shipment read and write, through the process's REST client or a client the
// caller gives (a replay bound to one session). It holds nothing else; a caller keeps the object while
// its tasks run.
//
// Failures are the client's BackendApiException (a storage upload's own error for proof files), and
// the TypeError or FormatError of a record that cannot be read, which fails the whole page or list that
// holds it. Where an operation answers nothing on failure instead, it says so. Bulk writes trim their
// ids, drop blank ones and keep each once, in first-seen order, before any request.
class ShipmentRepository {
public:
    explicit ShipmentRepository(std::shared_ptr<LaravelTarvoBackend> client = nullptr);

    // Lists and look-ups.

    // The page the cursor names (the first without one), with the query's filters, sort and clamped
    // page size.
    QCoro::Task<ShipmentPage> fetchShipmentPage(ShipmentQuery query,
                                                std::optional<ShipmentPageCursor> cursor = std::nullopt) const;
    QCoro::Task<ShipmentSummary> fetchShipmentSummary(ShipmentQuery query) const;
    // The trimmed id; nothing without a request for a blank one, nothing when the request fails.
    QCoro::Task<std::optional<Shipment>> fetchShipmentById(QString shipmentId) const;
    // The merchant's own view of its shipment; nothing on any failure.
    QCoro::Task<std::optional<Shipment>> fetchMerchantShipmentById(QString shipmentId) const;
    // The row of a search whose tracking number is exactly the trimmed number; nothing for a blank one.
    QCoro::Task<std::optional<Shipment>> findShipmentByTracking(QString trackingNumber) const;
    // At most 500 shipments, read 100 a page for at most 10 pages: those of no hub and no runsheet, for
    // the merchant intake of the branch warehouse.
    QCoro::Task<QList<Shipment>> fetchAwaitingIntake() const;
    // The same bound: those at this hub on no runsheet, for runsheet building.
    QCoro::Task<QList<Shipment>> fetchReadyForRunsheet(qint64 hubId) const;
    // Public tracking, without sign-in; blank company codes and phone digits are not sent. Nothing when
    // the backend answers that there is no such shipment (404, or an empty answer); every other failure,
    // an answer that is no shipment record included, is thrown as it came.
    QCoro::Task<std::optional<Shipment>> trackShipment(QString trackingNumber,
                                                       std::optional<QString> companyCode = std::nullopt,
                                                       std::optional<QString> phoneLast4 = std::nullopt) const;
    // The public history of a shipment id or tracking number, each event's "created_at" falling back to
    // its "at"; empty on any failure.
    QCoro::Task<QList<Json>> getShipmentHistory(QString reference, std::optional<QString> companyCode,
                                                QString phoneLast4) const;
    // The active merchants (of one company when an id is given) as directory rows: "id", "full_name",
    // "store_name", "phone", "city", "role", "is_active", "company_id". Disabled profiles are left out.
    QCoro::Task<QList<Json>> getProfilesByRole(std::optional<QString> companyId) const;
    // The signed-in courier's report for the days of `start` to `end`.
    QCoro::Task<Json> getCourierPerformanceReport(QDateTime start, QDateTime end) const;

    // One shipment's details.

    // The 20 events from `offset` (a negative one counts as 0).
    QCoro::Task<ShipmentTimelinePage> getShipmentTimelinePage(QString shipmentId, qint64 offset) const;
    // The whole timeline's rows as the backend sends them.
    QCoro::Task<QList<Json>> getUnifiedShipmentTimeline(QString shipmentId) const;
    // The latest 20 attempts.
    QCoro::Task<QList<ShipmentAttempt>> getShipmentAttempts(QString shipmentId) const;
    // The empty snapshot on any failure.
    QCoro::Task<ShipmentCustodySnapshot> getShipmentCustodySnapshot(QString shipmentId) const;
    // From the shipment's latest 50 transactions.
    QCoro::Task<ShipmentCourierMoney> getShipmentCourierMoney(QString shipmentId) const;
    // Nothing for a blank id (without a request) or an empty answer.
    QCoro::Task<std::optional<ShipmentBranchState>> fetchShipmentBranchState(QString shipmentId) const;
    // By shipment id; 200 ids a request, one request after another.
    QCoro::Task<QHash<QString, MerchantSettlementState>> getMerchantSettlementStates(QStringList shipmentIds) const;
    // The latest 80 labels printed (of one tracking number when given).
    QCoro::Task<QList<Json>> getAwbPrintLogs(std::optional<QString> trackingNumber) const;

    // Creation.

    // The create body (ShipmentCreateForm): a blank tracking number is left out and the merchant id
    // trimmed.
    QCoro::Task<Shipment> createShipment(Json body) const;
    // One request per sheet row (bulkShipmentRow), one after another, for the given merchant or else the
    // signed-in user; the rows share one new key, row i sending it with ":" and i, or, with `keys`, the
    // caller's batch key with each row's own number, so that a repeated call is recognised. `rowCreated`
    // hears each row's position once it is created. A failing row ends the call with its error, the rows
    // before it staying created. StateError without a signed-in user. The initial status is not part of
    // the rows the backend takes.
    QCoro::Task<void> createShipmentsBulk(QList<Json> rows, ShipmentStatus initialStatus,
                                          std::optional<QString> merchantId = std::nullopt,
                                          std::optional<BulkCreateKeys> keys = std::nullopt,
                                          std::function<void(qsizetype)> rowCreated = {}) const;
    // The new batch's id (empty when the answer has none); nothing, without a request, when nobody is
    // signed in.
    QCoro::Task<std::optional<QString>> recordUploadValidationBatch(QString fileName, std::optional<QString> merchantId,
                                                                    BulkUploadParseResult sheet) const;
    QCoro::Task<void> markUploadBatchUploaded(QString batchId, bool partiallyUploaded) const;
    // Those of the numbers that already exist, looked up 200 distinct numbers a request.
    QCoro::Task<QSet<QString>> findExistingTrackingNumbers(QStringList trackingNumbers) const;
    // The quote; callers read its "final_cost".
    QCoro::Task<Json> calculateShippingPrice(std::optional<QString> merchantId, QString serviceType, qint64 zoneId,
                                             double cashOnDelivery, double weight, bool isReturn = false) const;
    // The estimate when it is available; nothing otherwise, also on any failure.
    QCoro::Task<std::optional<Json>> fetchDeliveryEstimate(qint64 zoneId) const;
    // The known customer of a phone; nothing otherwise, also on any failure.
    QCoro::Task<std::optional<Json>> lookupCustomerByPhone(QString phone) const;

    // Status changes and delivery records.

    // Whether the server changed the status. The note goes trimmed and only when not blank, the
    // rescheduled date in the zone it carries.
    QCoro::Task<bool> staffUpdateShipmentStatus(QString shipmentId, ShipmentStatus status,
                                                std::optional<QString> note = std::nullopt,
                                                std::optional<QDateTime> rescheduledDate = std::nullopt) const;
    // The same without its answer.
    QCoro::Task<void> updateShipmentStatus(QString shipmentId, ShipmentStatus status,
                                           std::optional<QString> note = std::nullopt,
                                           std::optional<QDateTime> rescheduledDate = std::nullopt) const;
    // One change per distinct id, one after another; a failing id is reported and the others go on.
    QCoro::Task<BulkStatusSummary> staffUpdateShipmentsStatusBulk(QStringList shipmentIds, ShipmentStatus status,
                                                                  std::optional<QString> note = std::nullopt,
                                                                  std::optional<QDateTime> rescheduledDate = std::nullopt) const;
    // Uploads the proof photo and then the signature when given (named after the idempotency key), then
    // records the outcome with the record's idempotency key.
    QCoro::Task<void> recordCourierDeliveryById(CourierDeliveryRecord record) const;
    // The same for the shipment's id.
    QCoro::Task<void> recordCourierDelivery(Shipment shipment, CourierDeliveryRecord record) const;
    // A one-time delivery code sent to the consignee by WhatsApp, and the check of the code the courier
    // was told; the backend applies the company's policy.
    QCoro::Task<void> sendDeliveryOtp(QString shipmentId) const;
    QCoro::Task<void> verifyDeliveryOtp(QString shipmentId, QString code) const;

    // Administration.

    // The guarded bulk assignment of the branch rules (BranchMutationRepository): one request per id as
    // given, one after another; a failing id is reported with its branch error code and user message,
    // and the others go on.
    QCoro::Task<CourierBulkOutcome> assignCourierBulk(QStringList shipmentIds, QString courierId,
                                                      std::optional<QString> overrideReason = std::nullopt) const;
    // Changes the courier first when the edit names another one (none when blank), then saves the
    // edit; a failed courier change stops it.
    QCoro::Task<void> updateShipmentAdmin(ShipmentAdminEdit edit, Shipment current) const;
    // Meant only for a shipment still in the status the caller saw.
    QCoro::Task<void> updateShippingCost(QString shipmentId, ShipmentStatus expectedStatus,
                                         std::optional<QString> note, double newCost) const;
    // The status override that reverses the shipment's money.
    QCoro::Task<void> reopenShipmentWithFinancialReversal(QString shipmentId, std::optional<QString> adminNotes,
                                                          QString reason, ShipmentStatus targetStatus) const;
    QCoro::Task<void> softDeleteShipment(Shipment shipment, QString reason) const;
    // The number the server deleted; 0 without a request when no id is left. A blank reason gives the
    // administrative one in the interface language.
    QCoro::Task<qint64> softDeleteShipments(QStringList shipmentIds, QString reason) const;
    // The note is not sent: the backend takes none.
    QCoro::Task<void> restoreShipment(Shipment shipment, QString note) const;
    QCoro::Task<ShipmentRedistributionResult> redistributeShipments(QStringList shipmentIds, QString note) const;
    // One log entry per printed shipment, in order, with the label configuration's JSON form and its
    // default copies (1 when it has none); nothing is sent for no shipments.
    QCoro::Task<void> recordAwbPrints(Json configSnapshot, QString printType, QList<Shipment> shipments) const;

private:
    // The client given, else the process's.
    LaravelTarvoBackend& client() const;
    // The shipment protocol on that client.
    LaravelShipmentApi api() const;

    std::shared_ptr<LaravelTarvoBackend> client_;
};

}  // namespace tarvo
