#pragma once

#include <QtCore/QString>
#include <QtCore/QTime>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What a time picker asks: its title and the time it starts on. Its field and buttons are keyed
// "<keyPrefix>-time", "-ok" and "-cancel".
struct AppTimePick {
    QString title;
    QTime selected;
    QString keyPrefix;
};

// Opens the picker over `context` and completes with the time of day picked (hours and minutes), nothing
// when it is cancelled or dismissed.
QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, AppTimePick pick);

}  // namespace tarvo
