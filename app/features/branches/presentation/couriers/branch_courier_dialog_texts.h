#pragma once

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

struct ActiveWorkload;

// The courier dialogs' values that depend on data (Arabic texts, shown in both languages).

// The move dialog's warning of open custody.
QString courierCustodyWarning(const ActiveWorkload& workload);
// The first day the help's end may fall on: the day of the start plus one hour.
QDate courierHelpFirstDay(const QDateTime& start);
// A picked end day ends at 23:59:59 local time.
QDateTime courierHelpEndOf(const QDate& day);

}  // namespace tarvo
