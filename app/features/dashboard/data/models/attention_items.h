#pragma once

#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct OperationsToday;

// The decisions the Today home can ask for. A kind's name (attentionKindName) ends screen identifiers.
enum class AttentionKind {
    exceptionsExceeded,
    multiAttempt,
    overdueReschedule,
    stuckWithCourier,
    staleWarehouse,
    unassignedActive,
    returnPending,
    lostOrDamaged,
    cashCouriers,
    runsheetsAwaitingDispatch,
    runsheetsAccountingReview,
};

QString attentionKindName(AttentionKind kind);

// One decision waiting on the user: how many it concerns (always above 0), what to do (in the language
// chosen when it was built), whether it is urgent and the page where the work is done.
struct AttentionItem {
    AttentionKind kind;
    qint64 count = 0;
    QString subtitle;
    bool critical = false;
    QString route;

    friend bool operator==(const AttentionItem&, const AttentionItem&) = default;
};

// The active shipments behind a kind, newest first, 50 a page; the time limits count back from `now`.
// Nothing for the kinds that are no list of shipments.
std::optional<ShipmentQuery> attentionQuery(AttentionKind kind, const QDateTime& now);

// The decisions of today's picture and of the operational exceptions past their deadline, each only when
// its count is above 0: the critical ones first, each group in its fixed order.
QList<AttentionItem> buildAttentionItems(qint64 exceptionsExceeded, bool isEn, const OperationsToday& today,
                                         const QDateTime& now);

}  // namespace tarvo
