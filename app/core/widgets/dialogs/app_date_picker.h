#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What a date picker asks: its title, the day it starts on (held within the range) and the days that
// may be picked. Its calendar and buttons are keyed "<keyPrefix>-calendar", "-ok" and "-cancel".
struct AppDatePick {
    QString title;
    QDate selected;
    QDate first;
    QDate last;
    QString keyPrefix;
};

// Opens the picker over `context` and completes with the day picked, nothing when it is cancelled or
// dismissed.
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, AppDatePick pick);

}  // namespace tarvo
