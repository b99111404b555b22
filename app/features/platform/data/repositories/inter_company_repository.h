#pragma once

#include "core/utils/json.h"
#include "features/platform/data/models/inter_company_records.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The signed-in company's partnerships and shipment transfers with other carriers of the platform.
// Holds no state; lists are the answers' objects in their order, and failures reach the caller unchanged.
class InterCompanyRepository {
public:
    QCoro::Task<QList<Json>> directory() const;
    QCoro::Task<QList<Json>> agreements() const;
    // `direction` is "outgoing" or "incoming".
    QCoro::Task<QList<Json>> transfers(QString direction) const;
    // Asks the company for a partnership, with no fee: "default_fee" 0 and "fee_type" "flat".
    QCoro::Task<void> requestAgreement(QString targetCompanyId) const;
    QCoro::Task<void> acceptAgreement(QString agreementId) const;
    QCoro::Task<void> sendTransfer(InterCompanyTransferDraft draft) const;
    QCoro::Task<void> acceptTransfer(QString transferId) const;
    // The reason goes as typed, an empty one included.
    QCoro::Task<void> rejectTransfer(QString transferId, QString reason) const;
};

}  // namespace tarvo
