#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The consignee's requested day as the problem sheet writes it: "Sun 1 Feb 2026" in English, the Arabic
// weekday and month names otherwise; without the year when asked.
QString courierRequestedDateLabel(const QDate& date, bool withYear = true);
// The sentence that carries the requested day into the record's notes.
QString courierRequestedDateNote(const QDate& date);
// The notes sent with a failed attempt: as typed without a requested day; with one, its sentence and,
// when the trimmed notes hold anything, a line break and those notes.
QString composeCourierProblemNotes(const std::optional<QDate>& requestedDate, const QString& notes);
// The shipping fee collected on a refusal, rounded to two decimals.
double courierShippingFeeCollected(double shippingCost);
// The photo's line in the problem sheet.
QString courierProblemPhotoSizeLine(qint64 bytes);

}  // namespace tarvo
