#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct SellerCarrier;
struct SellerCarriersReport;
struct SellerHandoverResult;
struct SellerOrderBrief;
struct SellerReturnResult;
struct SellerStatementResult;
struct SellerStatementRow;

// Told after each answered chunk of a statement run: the rows sent so far and the rows in all.
using SellerStatementProgress = std::function<void(int done, int total)>;

// What a carrier change sends: only the members given.
struct SellerCarrierChange {
    std::optional<QString> name;   // sent trimmed
    std::optional<QString> phone;  // sent trimmed; an empty one clears the number
    std::optional<bool> isActive;
};

// The seller's outside carriers, through the process's REST client at the moment of each call; backend
// errors reach the caller. No request carries an Idempotency-Key header.
class SellerRepository {
public:
    // Creates a carrier under the trimmed name (and the trimmed phone when one is given).
    QCoro::Task<SellerCarrier> addCarrier(QString name, QString phone = {}) const;
    // Changes the carrier with that id (one encoded path segment); a change of nothing sends {}.
    QCoro::Task<SellerCarrier> updateCarrier(QString id, SellerCarrierChange change) const;
    // Records money the carrier transferred to the shop, as a settlement of the carrier in the courier's
    // place. `idempotencyKey` goes in the body; an empty one gets a fresh key for this call. The notes
    // are sent trimmed, and not at all when blank.
    QCoro::Task<void> recordTransfer(QString carrierId, QString notes, double amount,
                                     QString idempotencyKey = {}) const;
    // The carriers report of the local calendar days from and to, each bound sent only when given; with
    // neither, the backend's own period.
    QCoro::Task<SellerCarriersReport> report(std::optional<QDateTime> from = std::nullopt,
                                             std::optional<QDateTime> to = std::nullopt) const;
    // One page of the 100 newest unassigned orders that can go to a carrier (created, pending pickup, in
    // the warehouse or in the line-haul warehouse).
    QCoro::Task<QList<SellerOrderBrief>> readyOrders() const;
    // Hands the shipments (by id) and the orders named by the codes to the carrier; an empty list is not
    // sent at all.
    QCoro::Task<SellerHandoverResult> handOver(QString carrierId, QStringList shipmentIds,
                                               QStringList codes = {}) const;
    // Receives returned orders back by their codes: the server's result per answered code, in its
    // order, then one "missing" result per code it found no order for.
    QCoro::Task<QList<SellerReturnResult>> receiveReturns(QStringList codes) const;
    // Settles a carrier's statement rows: in chunks of 500 for a dry run and 150 when applying, sent one
    // after another, "carrier_id" left out without a carrier; the answers merged. The first failure ends
    // the run with its error (chunks answered before it stay applied on the backend).
    QCoro::Task<SellerStatementResult> statement(std::optional<QString> carrierId, bool dryRun,
                                                 SellerStatementProgress progress,
                                                 QList<SellerStatementRow> rows) const;
};

}  // namespace tarvo
