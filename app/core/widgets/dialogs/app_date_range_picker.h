#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

class QWidget;

namespace tarvo {

// What a date-range picker asks: its title, the range it starts on (held within the days that may be
// picked) and those days. Its calendar, the line naming the range and its buttons are keyed
// "<keyPrefix>-calendar", "-range", "-ok" and "-cancel".
struct AppDateRangePick {
    QString title;
    QDate start;
    QDate end;
    QDate first;
    QDate last;
    QString keyPrefix;
};

// A range of days, the first not after the last.
using AppDateRange = std::pair<QDate, QDate>;

// The range after a click on `day`: a click while a whole range is chosen starts a new one on that day;
// the next click ends it there, the two days in order.
AppDateRange nextPickedRange(const AppDateRange& range, bool awaitingEnd, const QDate& day);

// Opens the picker over `context`: a first click on the calendar picks the first day, a second the last
// (in either order). Completes with the range chosen, nothing when it is cancelled or dismissed.
QCoro::Task<std::optional<AppDateRange>> pickDateRange(QWidget* context, AppDateRangePick pick);

}  // namespace tarvo
