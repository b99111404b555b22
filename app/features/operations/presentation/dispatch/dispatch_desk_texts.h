#pragma once

#include <QtCore/QString>

namespace tarvo {

struct Shipment;
struct DispatchRunsheetSummary;

// The dispatch desk's texts that carry values, in the interface language and business wording.

// "AWB-1 · Mona".
QString dispatchPoolRowTitle(const Shipment& shipment);
// "Processing | Cairo | COD 120.00 EGP", with " | Cannot be dispatched" for a status the desk may not send.
QString dispatchPoolRowSubtitle(const Shipment& shipment);
// "Showing 51–100 of 120"; empty for a total of 0.
QString dispatchPoolRangeText(int pageIndex, int pageSize, int rowsShown, qint64 total);
QString dispatchRunsheetTitle(const DispatchRunsheetSummary& runsheet);
QString dispatchRunsheetSubtitle(const DispatchRunsheetSummary& runsheet);
// "Total: 120".
QString dispatchPoolTotalText(qint64 total);
// "Assign 3 shipments to courier".
QString dispatchAssignTitle(qsizetype count);
// "Create Runsheet (3 shipments)" and "Collection: 150.00 EGP".
QString dispatchRunsheetDialogTitle(qsizetype count);
QString dispatchCollectionText(double amount);
// "Not done: " and the reason.
QString dispatchNotDoneText(const QString& reason);
// A button's text with " ✓" while its filter is on.
QString toggledText(const QString& text, bool on);

}  // namespace tarvo
