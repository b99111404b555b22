/*
 * Puts the dispatch desk's pool rows, runsheets, page ranges, dialog titles and notices into
 * words. The functions keep no state and leave money to AppCurrency::format. Sentences with a
 * number inside are translated whole, with places such as %1 to fill, so each language can set its
 * own word order.
 */
#include "features/operations/presentation/dispatch/dispatch_desk_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "features/operations/presentation/providers/dispatch_pool_controller.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

QString dispatchPoolRowTitle(const Shipment& shipment) {
    return shipment.trackingNumber + u" · "_s + shipment.customerName;
}

QString dispatchPoolRowSubtitle(const Shipment& shipment) {
    QString text = ShipmentStatusLabel::forStatus(shipment.status) + u" | "_s + shipment.customerCity + u" | "_s +
                   trText(u"تحصيل"_s, u"COD"_s) + u' ' + AppCurrency::format(shipment.amountToCollect);
    if (!isDispatchableSource(shipment.status)) text += trText(u" | مينفعش تتوزع"_s, u" | Cannot be dispatched"_s);
    return text;
}

// An empty pool gives no text. Page index 2, size 20, 7 rows and total 47 read as 41–47 of 47; the
// product is taken in 64 bits, so a high page cannot overflow an int.
QString dispatchPoolRangeText(int pageIndex, int pageSize, int rowsShown, qint64 total) {
    if (total == 0) return {};
    const qint64 from = qint64(pageIndex) * pageSize + 1;
    const qint64 to = qint64(pageIndex) * pageSize + rowsShown;
    return trText(u"عرض %1–%2 من %3"_s, u"Showing %1–%2 of %3"_s).arg(from).arg(to).arg(total);
}

QString dispatchRunsheetTitle(const DispatchRunsheetSummary& runsheet) {
    // The name is filled in last, so a "%1" inside it is not taken for a place to fill.
    return trText(u"شيت #%1 · %2"_s, u"Runsheet #%1 · %2"_s).arg(runsheet.id).arg(runsheet.courierName);
}

QString dispatchRunsheetSubtitle(const DispatchRunsheetSummary& runsheet) {
    return trText(u"%1 شحنة | تحصيل %2"_s, u"%1 shipments | COD %2"_s)
        .arg(runsheet.shipmentCount)
        .arg(AppCurrency::format(runsheet.codTotal));
}

QString dispatchPoolTotalText(qint64 total) { return trText(u"الإجمالي: %1"_s, u"Total: %1"_s).arg(total); }

QString dispatchAssignTitle(qsizetype count) {
    return trText(u"تعيين %1 شحنة لمندوب"_s, u"Assign %1 shipments to courier"_s).arg(count);
}

QString dispatchRunsheetDialogTitle(qsizetype count) {
    return trText(u"إنشاء شيت من %1 شحنة"_s, u"Create Runsheet (%1 shipments)"_s).arg(count);
}

QString dispatchCollectionText(double amount) {
    return trText(u"التحصيل: %1"_s, u"Collection: %1"_s).arg(AppCurrency::format(amount));
}

QString dispatchNotDoneText(const QString& reason) { return trText(u"متنفذش: "_s, u"Not done: "_s) + reason; }

// Adds the tick to the text it is given, so the caller has to pass the plain text each time or
// ticks would pile up.
QString toggledText(const QString& text, bool on) { return on ? text + u" ✓"_s : text; }

}  // namespace tarvo
