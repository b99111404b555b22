#pragma once

#include "core/utils/json.h"
#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct Runsheet;
struct Shipment;

// What marking one expected return item tells the backend. The item is the one the screen acted on:
// a shipment may have more than one item on a runsheet.
struct RunsheetReturnMark {
    std::optional<QString> notes;
    std::optional<qint64> receivedQuantity;
    qint64 runsheetId = 0;
    QString shipmentId;
    QString returnItemId;
    RunsheetReturnReceiveStatus outcome = RunsheetReturnReceiveStatus::received;
};

// Every backend call about runsheets and their expected return items. It holds no state and may be
// made anywhere; a caller keeps the object while its tasks run. Failures reach the caller unchanged:
// the REST client's BackendApiException, the TypeError or FormatError of a record that does not read
// (which fails the whole list that holds it), and the StateError of a return item that is not on its
// runsheet. Nothing is retried, cached or queued, and no request carries an Idempotency-Key.
//
// List answers: the objects of the answer's "data" list (anything else reads as none); only the first
// page is read. Object answers: the answer's "data" object, else the whole answer. Keys the tables
// below list without a condition are always sent, as null when the caller gives no value.
class RunsheetRepository {
public:
    // GET /api/v1/runsheets {"status": "returns_receiving", "per_page": 150}.
    QCoro::Task<QList<Runsheet>> getRunsheetsByStatus() const;
    // GET /api/v1/runsheets {"per_page": 150}, without the closed ones: the backend picks the 150.
    QCoro::Task<QList<Runsheet>> getActiveRunsheets() const;
    // GET /api/v1/runsheets/{id}.
    QCoro::Task<Runsheet> getRunsheet(qint64 runsheetId) const;
    // GET /api/v1/shipments {"runsheet_id": id, "per_page": 300}.
    QCoro::Task<QList<Shipment>> getRunsheetShipments(qint64 runsheetId) const;
    // GET /api/v1/runsheets/{id}/return-items: a bare list or one under "data".
    QCoro::Task<QList<RunsheetReturnItem>> getRunsheetReturnItems(qint64 runsheetId) const;

    // POST /api/v1/runsheets {"hub_id", "courier_id", "total_amount_expected"}; the creator's id is not
    // sent (the backend takes the session's). The created runsheet.
    QCoro::Task<Runsheet> createRunsheet(QString courierId, QString creatorUserId, qint64 hubId,
                                         double expectedTotal) const;
    // POST /api/v1/runsheets/{id}/activate {}.
    QCoro::Task<void> activateRunsheet(qint64 runsheetId) const;
    // POST .../append and .../remove {"shipment_ids", "notes"}; the answer's object.
    QCoro::Task<Json> appendShipmentsToRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                std::optional<QString> notes) const;
    QCoro::Task<Json> removeShipmentsFromRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                  std::optional<QString> notes) const;
    // Reads the runsheet's return items, then POST /api/v1/runsheet-return-items/{item id}/mark
    // {"outcome", "received_quantity" only when given, "notes"}. Fails with StateError "Return item not
    // found on this runsheet." and sends no mark when the list holds no item of that id for that
    // shipment, or its "id" is no text.
    QCoro::Task<void> markReturnItem(RunsheetReturnMark mark) const;
    // POST .../returns {"notes"}; the answer's object.
    QCoro::Task<Json> completeReturnsReceiving(qint64 runsheetId, std::optional<QString> notes) const;
    // POST .../close {"actual_cash", "notes" only when given}; the answer's object.
    QCoro::Task<Json> closeRunsheet(qint64 runsheetId, std::optional<QString> notes, double actualCash) const;
    // POST .../cancel {"reason", "notes"}, both the trimmed reason.
    QCoro::Task<void> cancelRunsheetDispatch(qint64 runsheetId, QString reason) const;
    // POST .../reopen {"reason": the trimmed reason}; the answer's object.
    QCoro::Task<Json> reopenRunsheetAccounting(qint64 runsheetId, QString reason) const;
};

}  // namespace tarvo
