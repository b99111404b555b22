#pragma once

#include <QtCore/QString>

namespace tarvo {

// Where a courier's settlement stands, from the custody row's "settlement_state": "Awaiting
// Settlement", "Pending Return Intake", "Custody Outstanding", and "Settled" for anything else, the
// empty state included; or their Arabic.
QString settlementStateLabel(const QString& state, bool isEn);

}  // namespace tarvo
