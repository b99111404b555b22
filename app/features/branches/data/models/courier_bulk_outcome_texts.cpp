/*
 * Picks the Arabic result text of a bulk courier assignment from the numbers of assigned and
 * failed shipments, and tells whether it counts as failed.
 */
#include "features/branches/data/models/courier_bulk_outcome_texts.h"

#include "features/branches/data/models/courier_guard_outcome.h"

namespace tarvo {

QString guardedOutcomeMessage(const CourierBulkOutcome& outcome) {
    const qsizetype assigned = outcome.succeeded().size();
    const QList<CourierGuardOutcome> failed = outcome.failed();
    const QString firstMessage = failed.isEmpty() ? QString() : failed.first().message;
    if (assigned == 0) return u"التعيين متمش: "_s + firstMessage;
    // The message is appended after arg() has run, so a "%1" inside it stays untouched. Three
    // assigned and two failed fill in 3 and 2.
    if (!failed.isEmpty()) return u"اتعين %1 شحنة، و%2 متعينوش: "_s.arg(assigned).arg(failed.size()) + firstMessage;
    if (assigned == 1) return u"تم تعيين المندوب بنجاح"_s;
    return u"تم تعيين %1 شحنة بنجاح"_s.arg(assigned);
}

bool guardedOutcomeFailed(const CourierBulkOutcome& outcome) { return !outcome.allOk(); }

}  // namespace tarvo
