/*
 * Opens the courier picker for a selection of shipments, worded either as an assignment or as a
 * move to another courier. Both functions collect texts, shipments and notice in
 * CourierActionParts and pass them to runCourierAssignment(), so the two differ only in wording
 * and notice. Neither sets an initial courier.
 */
#include "features/shipment_management/presentation/dialogs/bulk_courier_dialogs.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment_management/presentation/dialogs/courier_assignment_notice.h"
#include "features/shipment_management/presentation/dialogs/picked_courier_assignment.h"

namespace tarvo {

namespace {

QWidget* transferCourierNotice(const QString& n) {
    auto* notice = new TintedNotice(u"courier-transfer-notice"_s, u"courier-transfer-notice-text"_s, AppGlyph::info,
                                    [] { return TintedNotice::tinted(AppPalette::blue600, 0.1); });
    // The text is handed over as a function, so language and count are applied whenever it is
    // called. It holds its own copy of n because it can be called after this function has
    // returned.
    bindText(notice, &TintedNotice::setText, [n] {
        return trText(u"هتتنقل %1 شحنة من المندوب الحالي للمندوب الجديد.\nوهتظهر مع المندوب في تطبيق المندوب الجديد."_s,
                      u"%1 shipments will be transferred from the current courier to the new courier.\n"
                      u"Shipments will appear as \"Out for Delivery\" in the new courier app."_s)
            .arg(n);
    });
    return notice;
}

}  // namespace

QCoro::Task<std::optional<ShipmentChangeReport>> showBulkCourierDialog(QWidget* context, QList<Shipment> shipments) {
    // Counted before the list is moved into parts, as its size cannot be relied on afterwards.
    const QString n = QString::number(shipments.size());
    CourierActionParts parts;
    parts.title = trText(u"تعيين مندوب للشحنات المختارة"_s, u"Assign Courier to Selected Shipments"_s);
    parts.confirmLabel = trText(u"تعيين %1 شحنة"_s, u"Assign %1 Shipments"_s).arg(n);
    parts.shipments = std::move(shipments);
    parts.infoWidget = &courierAssignmentNotice;
    // n is captured by value because the preview is called with a courier's name later, when this
    // function's locals are gone.
    parts.confirmationPreview = [n](const QString& name) {
        return trText(u"هيتعين %1 شحنة على المندوب %2."_s, u"%1 shipments will be assigned to courier \"%2\"."_s)
            .arg(n, name);
    };
    return runCourierAssignment(context, std::move(parts));
}

QCoro::Task<std::optional<ShipmentChangeReport>> showTransferCourierDialog(QWidget* context,
                                                                           QList<Shipment> shipments) {
    // Also taken before the move below; for 5 shipments the button reads "Reassign 5 Shipments".
    const QString n = QString::number(shipments.size());
    CourierActionParts parts;
    parts.title = trText(u"نقل الشحنات لمندوب آخر"_s, u"Reassign Shipments to Another Courier"_s);
    parts.confirmLabel = trText(u"نقل %1 شحنة"_s, u"Reassign %1 Shipments"_s).arg(n);
    parts.shipments = std::move(shipments);
    // infoWidget is called without arguments, so the lambda carries the count that
    // transferCourierNotice() needs.
    parts.infoWidget = [n] { return transferCourierNotice(n); };
    parts.confirmationPreview = [n](const QString& name) {
        return trText(u"هتتنقل %1 شحنة للمندوب %2."_s, u"%1 shipments will be moved to courier \"%2\"."_s).arg(n, name);
    };
    return runCourierAssignment(context, std::move(parts));
}

}  // namespace tarvo
