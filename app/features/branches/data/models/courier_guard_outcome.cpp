#include "features/branches/data/models/courier_guard_outcome.h"

#include <algorithm>

namespace tarvo {

namespace {

QList<CourierGuardOutcome> withFlag(const QList<CourierGuardOutcome>& entries, bool ok) {
    QList<CourierGuardOutcome> chosen;
    for (const auto& entry : entries)
        if (entry.ok == ok) chosen << entry;
    return chosen;
}

}  // namespace

QList<CourierGuardOutcome> CourierBulkOutcome::succeeded() const { return withFlag(entries, true); }

QList<CourierGuardOutcome> CourierBulkOutcome::failed() const { return withFlag(entries, false); }

bool CourierBulkOutcome::needsOverrideReason() const {
    const QList<CourierGuardOutcome> failures = failed();
    return !failures.isEmpty() && std::all_of(failures.begin(), failures.end(), [](const CourierGuardOutcome& entry) {
        return entry.errorCode == u"override_reason_required";
    });
}

}  // namespace tarvo
