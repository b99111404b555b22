#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct SellerCarrier;
struct SellerHandoverResult;

// The seller's outside carriers, through the process's REST client at the moment of each call; backend
// errors reach the caller.
class SellerRepository {
public:
    // Creates a carrier under the trimmed name (and the trimmed phone when one is given).
    QCoro::Task<SellerCarrier> addCarrier(QString name, QString phone = {}) const;
    // The carriers of the report without a period, in the backend's order.
    QCoro::Task<QList<SellerCarrier>> reportCarriers() const;
    // Hands the shipments (by id) and the orders named by the codes to the carrier; an empty list is not
    // sent at all.
    QCoro::Task<SellerHandoverResult> handOver(QString carrierId, QStringList shipmentIds,
                                               QStringList codes = {}) const;
};

}  // namespace tarvo
