#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The texts of the couriers-in-the-field card, in English or Arabic. Counts are plain Western digits.

// "Delivered 12 · 5 still out" / "سلموا 12 · لسه معاهم 5".
QString fieldCouriersSummary(qint64 delivered, qint64 stillOut, bool isEn);
// The warning about couriers with shipments who sent no position for over 30 minutes.
QString silentCouriersWarning(qint64 silent, bool isEn);
// How fresh a courier's position is: "No location yet", "Live now", "Seen 5m ago", "Seen 3h ago".
QString courierFreshness(const std::optional<QDateTime>& lastSeen, const QDateTime& now, bool isEn);
// "Delivered 3 of 7" / "سلم 3 من 7".
QString courierDeliveredOf(qint64 delivered, qint64 total, bool isEn);
// The dispatch desk button: "Open dispatch desk" while every courier has a row, else "All couriers (9)".
QString fieldCouriersButton(qsizetype couriers, int rowLimit, bool isEn);

}  // namespace tarvo
