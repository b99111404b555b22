#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// Where a runsheet stands; the backend decides every move between these.
enum class RunsheetStatus { created, active, accountingReview, returnsReceiving, closed };

// "created", "active", "accounting_review", "returns_receiving", "closed".
QString runsheetStatusServerValue(RunsheetStatus status);
// The backend's text compared exactly (letter case included); anything else, null and a missing value
// included, reads as created. `value` may be nullptr for a missing key; a present value that is neither
// text nor null throws TypeError.
RunsheetStatus parseRunsheetStatus(const Json* value);
// The label every screen shows, in the interface language and the business wording in force.
QString runsheetStatusLabel(RunsheetStatus status);

}  // namespace tarvo
