/*
 * Reads one delivery attempt from a JSON object. Status and times go through forgiving readers,
 * while the texts and the attempt number use checking ones that can end the read with an
 * exception.
 */
#include "features/shipment/data/models/shipment_attempt.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

ShipmentAttemptOutcome outcomeOf(const Json* status) {
    using O = ShipmentAttemptOutcome;
    // The kind is tested before the text is taken, so a numeric status falls back to planned and
    // does not throw.
    if (!status || !status->is_string()) return O::planned;
    const QString text = status->get<QString>();
    // The comparisons are exact and case-sensitive: "Delivered" matches none of them and ends as
    // planned.
    if (text == u"delivered") return O::delivered;
    if (text == u"partial_delivered") return O::partialDelivered;
    if (text == u"failed") return O::failed;
    if (text == u"rescheduled") return O::rescheduled;
    if (text == u"returned") return O::returned;
    return O::planned;
}

std::optional<QDateTime> timeOf(const Json& json, const char* key) { return lenientDateTimeField(presentField(json, key)); }

}  // namespace

ShipmentAttempt ShipmentAttempt::fromJson(const Json& json) {
    // The result is dropped on purpose; the call matters for the exception it raises on a wrong
    // kind.
    optionalTextField(presentField(json, "courier_id"), "courier_id");  // checked, not kept
    ShipmentAttempt attempt;
    // An absent number becomes 0, the same value a default ShipmentAttempt has.
    attempt.attemptNo = optionalTruncatedField(presentField(json, "attempt_no"), "attempt_no").value_or(0);
    attempt.outcome = outcomeOf(presentField(json, "status"));
    attempt.reason = optionalTextField(presentField(json, "reason"), "reason");
    attempt.attemptedAt = timeOf(json, "attempted_at");
    attempt.scheduledAt = timeOf(json, "scheduled_at");
    attempt.nextAttemptAt = timeOf(json, "next_attempt_at");
    attempt.notes = optionalTextField(presentField(json, "notes"), "notes");
    return attempt;
}

}  // namespace tarvo
