#include "features/shipment_management/presentation/dialogs/bulk_status_dialog.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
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
#include "features/shipment/data/models/bulk_status_summary.h"
#include "features/shipment/data/models/shipment_transition_rules.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"
#include "features/shipment_management/presentation/dialogs/selection_failure_names.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

QList<QPair<ShipmentStatus, int>> shipmentStatusCounts(const QList<Shipment>& shipments) {
    QList<QPair<ShipmentStatus, int>> counts;
    for (const Shipment& shipment : shipments) {
        auto known = std::find_if(counts.begin(), counts.end(),
                                  [&shipment](const auto& count) { return count.first == shipment.status; });
        if (known == counts.end())
            counts.append({shipment.status, 1});
        else
            ++known->second;
    }
    return counts;
}

QString bulkStatusResultMessage(const BulkStatusSummary& summary, const QList<Shipment>& shipments) {
    const QString n = QString::number(shipments.size());
    QString message = trText(u"تم تغيير %1 من %2"_s, u"Updated %1 of %2"_s).arg(QString::number(summary.changed), n);
    if (summary.failures.isEmpty()) return message;
    QStringList failed;
    for (const BulkStatusFailure& failure : summary.failures) failed << failure.shipmentId;
    message += trText(u"، واترفض %1 (حالتها متسمحش)"_s, u", %1 rejected (status does not allow it)"_s)
                   .arg(QString::number(summary.failedCount()));
    return message + u": "_s + selectionFailureNames(failed, shipments);
}

BulkStatusDialog::BulkStatusDialog(QList<Shipment> shipments, std::function<QDate()> today, QWidget* parent)
    : StatusChangeDialog(u"bulk-status"_s, ShipmentTransitionRules::commonLegalTargets(shipments), std::move(today),
                         parent),
      shipments_(std::move(shipments)),
      counts_(shipmentStatusCounts(shipments_)),
      scope_(new TintedNotice(u"bulk-status-scope"_s, u"bulk-status-scope-text"_s, AppGlyph::info,
                              [this] {
                                  return TintedNotice::tinted(
                                      targets_.isEmpty() ? AppPalette::red500 : AppPalette::amber500, 0.1);
                              })),
      preview_(new TintedNotice(u"bulk-action-preview"_s, u"bulk-action-preview-text"_s, AppGlyph::checkCircle,
                                [] { return TintedNotice::tinted(AppPalette::blue600, 0.08); })),
      confirm_(withKey(new AppButton(
                           {}, [this] { launch(confirm(), "Changing the status of the selection"); },
                           AppButtonVariant::primary),
                       u"bulk-status-confirm"_s)) {
    setObjectName(u"bulk-status-dialog"_s);
    confirm_->setIcon(glyphIcon(AppGlyph::checkCircle));
    targetBox_->setEnabled(!targets_.isEmpty());
    connect(targetBox_, &QComboBox::activated, this, [this](int index) {
        chosen_ = targetAt(index);
        refresh();
    });
    Column{scope_,
           labelledField(targetBox_, u"الحالة"_s, u"Status"_s),
           labelledField(note_, u"ملاحظة (اختياري)"_s, u"Note (Optional)"_s),
           date_,
           preview_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    retranslateUi();
}

QList<QWidget*> BulkStatusDialog::actions() const { return {cancel_, confirm_}; }

void BulkStatusDialog::retranslateUi() {
    StatusChangeDialog::retranslateUi();
    refresh();
}

void BulkStatusDialog::refresh() {
    const QString n = QString::number(shipments_.size());
    scope_->setText(targets_.isEmpty()
                        ? trText(u"الشحنات اللي اخترتها حالاتها مختلفة، ومفيش حالة واحدة تنفع لهم كلهم.\n"
                                 u"غير حالة كل شحنة لوحدها."_s,
                                 u"The selected shipments have different statuses and no status fits them all.\n"
                                 u"Change each shipment on its own."_s)
                        : trText(u"ظاهر بس الحالات اللي تنفع للـ %1 شحنة اللي اخترتها."_s,
                                 u"Only transitions valid for all %1 selected shipments are listed."_s)
                              .arg(n));
    confirm_->setText(trText(u"تغيير %1 شحنة"_s, u"Update %1 Shipments"_s).arg(n));
    confirm_->setAccessibleName(confirm_->text());
    confirm_->setEnabled(!targets_.isEmpty() && chosen_);
    date_->setVisible(chosen_ == ShipmentStatus::rescheduled);
    preview_->setVisible(chosen_.has_value());
    if (!chosen_) return;
    QStringList current;
    for (const auto& [status, count] : counts_)
        current << u"%1 (%2)"_s.arg(ShipmentStatusLabel::forStatus(status), QString::number(count));
    const QString label = ShipmentStatusLabel::forStatus(*chosen_);
    preview_->setText(trText(u"هتتغير حالة %1 شحنة إلى %2."_s, u"Status of %1 shipments will change to \"%2\"."_s)
                          .arg(n, label) +
                      u"\n"_s + trText(u"الحالة الحالية: "_s, u"Current status: "_s) +
                      current.join(trText(u"، "_s, u", "_s)));
}

QCoro::Task<> BulkStatusDialog::confirm() {
    if (!chosen_) co_return;
    if (!hasDateFor(*chosen_)) co_return;
    QStringList ids;
    for (const Shipment& shipment : shipments_) ids << shipment.id;
    const std::optional<QString> note = noteOf(trimmedText(note_));
    const std::optional<QDateTime> date = dateFor(*chosen_);
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    const ChangeOutcome<BulkStatusSummary> change = co_await runChange(
        this, {.busy = confirm_}, [&] { return controller.updateStatusBulk(ids, *chosen_, note, date); });
    if (change.succeeded())
        AppDialog::closeWith(this, ShipmentChangeReport{bulkStatusResultMessage(change.value(), shipments_), false});
}

QCoro::Task<std::optional<ShipmentChangeReport>> showBulkStatusDialog(QWidget* context, QList<Shipment> shipments) {
    const QString n = QString::number(shipments.size());
    auto* content = new BulkStatusDialog(std::move(shipments));
    AppDialogParts parts;
    parts.title = trText(u"تغيير حالة %1 شحنة"_s, u"Change Status for %1 Shipments"_s).arg(n);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::refresh);
    return AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
