#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct SellerCarrier;
struct SellerCarriersReport;
struct SellerHandoverResult;

// The seller's outside carriers, through the process's REST client at the moment of each call; backend
// errors reach the caller.
class SellerRepository {
public:
    // Creates a carrier under the trimmed name (and the trimmed phone when one is given).
    QCoro::Task<SellerCarrier> addCarrier(QString name, QString phone = {}) const;
    // The carriers report of the local calendar days from and to, each bound sent only when given; with
    // neither, the backend's own period.
    QCoro::Task<SellerCarriersReport> report(std::optional<QDateTime> from = std::nullopt,
                                             std::optional<QDateTime> to = std::nullopt) const;
    // Hands the shipments (by id) and the orders named by the codes to the carrier; an empty list is not
    // sent at all.
    QCoro::Task<SellerHandoverResult> handOver(QString carrierId, QStringList shipmentIds,
                                               QStringList codes = {}) const;
};

}  // namespace tarvo
