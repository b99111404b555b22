#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/settlement_blocker.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The backend's settlement figures of one courier runsheet, as it computed them.
struct RunsheetSettlementPreview {
    bool found = false;  // the backend found the runsheet and sent its figures
    qint64 runsheetId = 0;
    QString courierId;
    QString courierName;
    QString courierPhone;
    QString status;
    std::optional<QDateTime> accountingClosedAt;  // absent while the runsheet's accounting is open
    qint64 shipmentCount = 0;
    qint64 deliveredCount = 0;
    qint64 partialCount = 0;
    qint64 returnedCount = 0;
    qint64 rescheduledCount = 0;
    qint64 unreceivedCount = 0;
    double expectedCod = 0;
    double collectedCodLedger = 0;
    double commissionAmount = 0;
    double existingCommission = 0;
    double autoCommission = 0;
    bool commissionByApprovedAttempts = false;  // "commission_mode" is "approved_attempts"
    qint64 pendingAttempts = 0;
    double courierPayable = 0;
    double expectedCashCod = 0;
    double expectedInstapayCod = 0;
    double expectedVodafoneCod = 0;
    double expectedDigitalCod = 0;
    double verifiedDigitalCod = 0;
    qint64 pendingDigitalVerifications = 0;
    double expectedNetCash = 0;
    double settledCash = 0;
    double variance = 0;
    qint64 pendingReturnItems = 0;
    double courierWalletBalance = 0;
    bool canSettle = false;
    bool canCloseReturns = false;
    bool isOperator = false;
    QList<SettlementBlocker> blockers;  // in the backend's order

    // Any JSON value; never fails. Only an object whose "found" is the boolean true is read; anything
    // else is the all-zero preview carrying the blockers of the answer's "blockers" array, if any. A
    // missing or null "expected_cash_cod" reads "expected_cod".
    static RunsheetSettlementPreview fromJsonSafe(const Json& value);

    RunsheetSettlementPreview copyWithBlockers(QList<SettlementBlocker> replacement) const;

    bool isClosed() const { return accountingClosedAt.has_value(); }

    friend bool operator==(const RunsheetSettlementPreview&, const RunsheetSettlementPreview&) = default;
};

}  // namespace tarvo
