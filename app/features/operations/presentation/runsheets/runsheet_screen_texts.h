#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// The texts of the runsheet screens that carry values. Unless a line says otherwise they are Arabic in
// both interface languages.

// A pick tile's first line: "{customer} · {city}", then " · {area}" when the trimmed area is not empty.
QString pickTileTitle(const Shipment& shipment);
// A pick tile's merchant: the merchant's display name, then " · {note}" when a note is given.
QString pickTileMerchantLine(const Shipment& shipment, const std::optional<QString>& note);

}  // namespace tarvo

namespace tarvo {

struct BranchCourierItem;
struct BranchDirectoryEntry;

// Runsheet creation. The fixed branch line: "الفرع: " and the name of the directory's entry of that
// hub, else "فرع #" and the id.
QString creationBranchLine(const QList<BranchDirectoryEntry>& directory, qint64 hubId);
// A courier on offer: the full name, " (مساعد مؤقت)" for a temporary helper, " - " and the phone when
// there is one.
QString creationCourierChoice(const BranchCourierItem& courier);
// After an issue: without handing over "تم إصدار شيت التوزيع بنجاح" / "Runsheet issued successfully";
// handed over, the count of shipments now with the courier; a failed handover names its friendly
// message and says how to hand it over from the runsheet's page.
QString creationIssuedText(bool dispatchNow, const std::optional<QString>& activationFailure, qsizetype count);

}  // namespace tarvo

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace tarvo {

struct Runsheet;

// The runsheet list. The runsheet's number: "RS-" and the id, at least four digits ("RS-0007").
QString runsheetNumber(qint64 id);
// A moment in the device's time zone (or the one given): "dd/MM/yyyy" and "HH:mm".
QString runsheetListDate(const QDateTime& at, const QTimeZone& zone = QTimeZone::systemTimeZone());
QString runsheetListTime(const QDateTime& at, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "متوقع {amount}" and "اتحصل {amount}" / "Expected …", "Collected …", each only above 0, joined by " · ".
QString runsheetMoneyLine(const Runsheet& runsheet);
// "اتسلم {n}", "راجع {n}", "ناقص {n}" / "Delivered …", "Returned …", "Missing …", each only above 0.
QString runsheetCountsLine(const Runsheet& runsheet);

// The courier returns queue: "yyyy/MM/dd HH:mm" in the device's time zone (or the one given); "-"
// without a time.
QString returnsQueueMoment(const std::optional<QDateTime>& at, const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace tarvo
