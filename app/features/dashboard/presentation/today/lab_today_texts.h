#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

struct OperationsToday;

// The texts of the lab's Today home, chosen by the language alone.

// "Good morning" before noon, else "Good evening", with the first word of the full name when it has one.
QString labGreeting(const QString& fullName, const QTime& localTime, bool isEn);
// Today in one sentence from the counts created, delivered, returned and out with couriers; counts of 0
// are left out: "Today: 3 new, 1 returned, 5 with couriers now."
QString labTodaySummary(const OperationsToday& today, bool isEn);

// What the ask box does with its text: nothing for blank text; the shipment list searched for a text of
// three or more characters holding a digit or a Latin letter; else the command palette.
struct AskTarget {
    enum class Kind { nothing, shipmentSearch, commandPalette };
    Kind kind = Kind::nothing;
    QString text;  // trimmed
};
AskTarget askTargetOf(const QString& typed);

}  // namespace tarvo
