#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ProviderContainer;

// Makes a runsheet of the shipments for the courier at the branch: creates it with the cash the courier
// is to collect, appends the shipments in order and tells today's views. The new runsheet's id. Throws
// without a signed-in user (sending nothing), for an answer without an id, and for a failed request;
// a failed append reports nothing as created.
QCoro::Task<QString> createRunsheetOf(ProviderContainer& container, QString courierId, qint64 hubId,
                                      QStringList shipmentIds, double expectedTotal);

}  // namespace tarvo
