#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The texts of the delivery charge page with their parameters, in the language in force.
// An outcome's or attempt status's label; any other text is shown as it is.
QString outcomeLabel(const QString& value);
// A number as it is, a decimal text read as one, in the company's currency; "-" for anything else.
QString chargeMoneyText(const Json* value);
QString attemptsCountLine(int total, std::optional<qint64> runsheetId);
QString attemptTitle(const Json& row);
QString attemptCourierLine(const QString& courierName, const Json& row);
// The row's reason, else the label of its recorded status.
QString attemptReasonLine(const Json& row);
QString attemptAmountsLine(const Json& row);
QString reviewTitle(const Json& row);
QString reviewSubtitle(const Json& row);
// What the chosen outcome's rule books: the courier's commission, then the merchant's fee and how often.
QString reviewCommissionLine(const Json& rule);
QString reviewMerchantFeeLine(const Json& rule);

}  // namespace tarvo
