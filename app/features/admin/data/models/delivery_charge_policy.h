#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The six outcomes a policy prices, in the order they are always handled.
const QStringList& policyOutcomes();

// The outcomes that may be approved for an attempt's recorded status, the first preselected; none for a
// status outside the table.
QStringList allowedOutcomes(const QString& attemptStatus);

// An amount as typed (trimmed): ASCII digits with at most two decimals, no sign, at most 1,000,000.
bool isValidChargeAmount(const QString& trimmed);

// The fields of one outcome in the policy editor. An empty merchant fee means the shipment's shipping
// fee (sent as null).
struct OutcomeFields {
    QString courierAmount = u"0"_s;
    QString merchantAmount = u"0"_s;
    QString frequency = u"once"_s;
    friend bool operator==(const OutcomeFields&, const OutcomeFields&) = default;
};
using PolicyFields = QList<OutcomeFields>;  // one per policy outcome, in their order

// The fields of the stored policy of that scope (no id = all; the last matching policy wins): "0" and
// "once" where there is no rule, an empty merchant fee where the rule's amount is null.
PolicyFields policyFieldsFor(const QList<Json>& policies, const std::optional<QString>& courierId,
                             const std::optional<QString>& merchantId);

// Whether every courier amount and every non-empty merchant fee is a valid amount (trimmed).
bool arePolicyAmountsValid(const PolicyFields& fields);

// The save body: the scope's ids (null for all) and a rule per outcome with the trimmed texts.
Json policyBody(const std::optional<QString>& courierId, const std::optional<QString>& merchantId,
                const PolicyFields& fields);

// The attempt review moves 50 rows at a time.
inline constexpr int attemptPageSize = 50;
inline bool hasNextAttemptPage(int offset, int total) { return offset + attemptPageSize < total; }
inline bool hasPreviousAttemptPage(int offset) { return offset != 0; }

// A decision of the review dialog.
Json approvalDecision(const QString& outcome, const QString& notes);
Json rejectionDecision(const QString& notes);

// What one load reads: the policies answer's and the attempts answer's "data" objects.
struct DeliveryChargeData {
    QList<Json> people;
    QList<Json> policies;
    bool approvalEnabled = false;
    QList<Json> rows;
    int total = 0;
};

// Throws FormatError when an answer has no "data" object, "people", "policies" or "rows" is not a list
// of objects, or "total" is not an integer.
DeliveryChargeData deliveryChargeDataOf(const Json& policiesAnswer, const Json& attemptsAnswer);

}  // namespace tarvo
