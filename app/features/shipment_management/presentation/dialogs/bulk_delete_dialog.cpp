#include "features/shipment_management/presentation/dialogs/bulk_delete_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

QString bulkDeleteResultMessage(qint64 deleted, qint64 selected) {
    if (deleted == selected)
        return trText(u"تم حذف %1 شحنة من التشغيل"_s, u"Removed %1 shipments from active operations"_s)
            .arg(QString::number(selected));
    return trText(u"تم حذف %1 من %2 شحنة من التشغيل"_s, u"Removed %1 of %2 shipments from active operations"_s)
        .arg(QString::number(deleted), QString::number(selected));
}

BulkDeleteDialog::BulkDeleteDialog(QList<Shipment> shipments, QWidget* parent)
    : SoftDeleteDialog(u"bulk-delete"_s, "Deleting the selected shipments", parent), shipments_(std::move(shipments)) {
    setObjectName(u"bulk-delete-dialog"_s);
    const QString n = QString::number(shipments_.size());
    delete_->setIcon(glyphIcon(AppGlyph::close));
    bindText(delete_, [n] { return trText(u"حذف %1 شحنة"_s, u"Delete %1 Shipments"_s).arg(n); });
    auto* warning = new TintedNotice(u"bulk-delete-warning"_s, u"bulk-delete-warning-text"_s, AppGlyph::warningTriangle,
                                     [] { return TintedNotice::tinted(AppPalette::red500, 0.08); });
    bindText(warning, &TintedNotice::setText, [n] {
        return trText(u"هتتشال %1 شحنة من الشغل.\nمتقلقش: السجلات والحسابات هتفضل موجودة للمراجعة."_s,
                      u"%1 shipments will be removed from active operations.\n"
                      u"Safe soft-delete: audit logs and financial entries are preserved."_s)
            .arg(n);
    });
    bindText(reason_, u"مثال: شحنات مكررة / إلغاء جماعي"_s, u"e.g. Duplicate shipments / Bulk cancellation"_s);
    Column{warning, labelledReason()}.spacing(AppSpace::s12).attachTo(this);
}

QCoro::Task<> BulkDeleteDialog::confirm() {
    const std::optional<QString> reason = checkedReason();
    if (!reason) co_return;
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    const ChangeOutcome<qint64> change =
        co_await runChange(this, {.busy = delete_}, [&] { return controller.softDeleteShipments(shipments_, *reason); });
    if (!change.succeeded()) co_return;
    if (change.value() <= 0) {
        AppSnackbars::error(this, trText(u"مفيش ولا شحنة اتشالت"_s, u"No shipments were deleted"_s));
        co_return;
    }
    AppDialog::closeWith(this, ShipmentChangeReport{bulkDeleteResultMessage(change.value(), shipments_.size()), false});
}

QCoro::Task<std::optional<ShipmentChangeReport>> showBulkDeleteDialog(QWidget* context, QList<Shipment> shipments) {
    const QString n = QString::number(shipments.size());
    auto* content = new BulkDeleteDialog(std::move(shipments));
    AppDialogParts parts;
    parts.title = trText(u"حذف %1 شحنة"_s, u"Delete %1 Shipments"_s).arg(n);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::md;
    parts.destructive = true;
    parts.headerIcon = glyphIcon(AppGlyph::close);
    return AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
