#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct SellerCarrier;

// The seller's outside carriers, through the process's REST client at the moment of each call; backend
// errors reach the caller.
class SellerRepository {
public:
    // Creates a carrier under the trimmed name (and the trimmed phone when one is given).
    QCoro::Task<SellerCarrier> addCarrier(QString name, QString phone = {}) const;
    // The carriers of the report without a period, in the backend's order.
    QCoro::Task<QList<SellerCarrier>> reportCarriers() const;
};

}  // namespace tarvo
