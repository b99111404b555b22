#pragma once

#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What returns receiving counts and says about a runsheet's expected return items; Arabic in both
// languages.

struct ReturnReceivingCounts {
    int pending = 0;
    int received = 0;
    int missing = 0;
    int cancelled = 0;

    static ReturnReceivingCounts of(const QList<RunsheetReturnItem>& items);
    int total() const { return pending + received + missing + cancelled; }
    int toExamine() const { return total() - cancelled; }
    int examined() const { return received + missing; }
};

// Under the progress bar: "اتفحص {examined} من {to examine}، وباقي {pending}" while any is pending,
// else the hint to review the shortages and close.
QString returnProgressLine(const ReturnReceivingCounts& counts);
// What screen readers hear of the bar: "{examined} من {to examine}".
QString returnProgressValue(const ReturnReceivingCounts& counts);

// The item's AWB: the nested shipment's tracking number, else its shipment id.
QString returnItemAwb(const RunsheetReturnItem& item);
// What screen readers hear of a tile's button: its text and the item's AWB, "اتستلم AWB-1".
QString returnTileActionName(const QString& action, const RunsheetReturnItem& item);
// What a received item was and its AWB, in the interface language: "Received partial return: AWB-1".
QString returnReceivedMessage(const RunsheetReturnItem& item, const QString& awb);
// The tile's detail line: the kind (exchange parcel, partial return with the pieces expected, return or
// line), the pieces received when known, and the customer's name and city when the shipment is nested,
// joined by " - ".
QString returnItemDetail(const RunsheetReturnItem& item);
// "لسه متفحصش", "اتستلم", "ناقص", "اتلغى".
QString returnStateLabel(RunsheetReturnReceiveStatus status);
// Pending first, then missing, received and cancelled; the backend's order within each.
QList<RunsheetReturnItem> sortedForReceiving(QList<RunsheetReturnItem> items);

// Why a shortage reason is refused (fewer than 3 characters once trimmed); none when it is accepted.
std::optional<QString> missingReasonRefusal(const QString& text);
// Why a confirmed piece count is refused: it must read, with localized digits as ASCII and trimmed, as
// an integer equal to the expected count; none when it is accepted.
std::optional<QString> partialCountRefusal(const QString& text, qint64 expected);

}  // namespace tarvo
