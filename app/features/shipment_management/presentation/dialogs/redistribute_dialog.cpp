/*
 * Sends returned shipments back into distribution once a note of the customer's answer is written.
 * showRedistributeDialog keeps only the returns of a selection, opens the dialog for them and
 * waits for its result. Inside, submit() checks the note, sends the request and either closes the
 * dialog with the result or shows the error in place. A result is then turned into text by
 * redistributionReport and shown over the calling widget. isRedistributable and
 * canRedistributeReturns hold the status and role rules.
 */
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <algorithm>

namespace tarvo {

namespace {

// Wraps, as the explanations are whole sentences and would otherwise ask for a very wide dialog.
QLabel* redistributeText(const QString& key, const QString& ar, const QString& en) {
    QLabel* label = bindText(plainLabel({}, key), ar, en);
    label->setWordWrap(true);
    return label;
}

// A pasted note longer than the limit is cut at it.
void capRedistributeNote(QPlainTextEdit* note) {
    const QString text = note->toPlainText();
    // Setting the text below fires textChanged and so calls this function again. A note of 1200
    // characters is cut to 1000, and the nested call then stops here.
    if (text.size() <= RedistributeDialog::maximumNote) return;
    note->setPlainText(text.left(RedistributeDialog::maximumNote));
    // Replacing the text puts the cursor at the start, so it is moved back to where typing goes
    // on.
    note->moveCursor(QTextCursor::End);
}

}  // namespace

// Also the filter of showRedistributeDialog, so a status added here reaches the dialog, whose
// constructor explains just these two.
bool isRedistributable(const Shipment& shipment) {
    return shipment.status == ShipmentStatus::returned || shipment.status == ShipmentStatus::returnInWarehouse;
}

bool canRedistributeReturns(std::optional<UserRole> role) {
    // An unknown role is refused.
    if (!role) return false;
    switch (*role) {
    case UserRole::platformOwner:
    case UserRole::admin:
    case UserRole::operation:
    case UserRole::hubManager:
    case UserRole::customerService:
        return true;
    // Roles are allowed by name, so a newly added one is refused until it is listed above.
    default:
        return false;
    }
}

// With 2 sent back and one failure "T1" for reason "R", the English text is "Redistributed: 2",
// "Stayed returns: 1" and "T1: R" on three lines. A part with nothing to tell is left out, so an
// empty result gives an empty string.
QString redistributionReport(const ShipmentRedistributionResult& result) {
    QStringList parts;
    if (result.redistributed > 0)
        parts << trText(u"اتعملها إعادة توزيع: %1 شحنة"_s, u"Redistributed: %1"_s).arg(result.redistributed);
    if (!result.failures.isEmpty()) {
        QStringList lines;
        // A failure without a tracking number is listed by its reason alone.
        for (const ShipmentRedistributionFailure& failure : result.failures)
            lines << (failure.trackingNumber ? *failure.trackingNumber + u": "_s + failure.reason : failure.reason);
        parts << trText(u"فضلت مرتجع: %1"_s, u"Stayed returns: %1"_s).arg(result.failures.size()) + u'\n' +
                     lines.join(u'\n');
    }
    return parts.join(u'\n');
}

RedistributeDialog::RedistributeDialog(QList<Shipment> returns, int leftOut, QWidget* parent)
    : ConsumerView(parent),
      returns_(std::move(returns)),
      note_(multiLineField(u"redistribute-note"_s, 3)),
      error_(plainLabel({}, u"redistribute-error"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"redistribute-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      redistribute_(
          bindText(withKey(new AppButton(
                               {}, [this] { launch(submit(), "Redistributing returns"); }, AppButtonVariant::primary),
                           u"redistribute-confirm"_s),
                   u"إعادة توزيع"_s, u"Redistribute"_s)) {
    setObjectName(u"redistribute-dialog"_s);
    redistribute_->setIcon(glyphIcon(AppGlyph::refresh));
    error_->setWordWrap(true);
    error_->setVisible(false);
    error_->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    bindText(note_, u"مثال: أكد إنه عايزها بكرة بعد الضهر"_s, u"e.g. confirmed they want it tomorrow afternoon"_s);
    // Connected to every text change, so the limit holds for typing as well as pasting and
    // submit() need only check the minimum.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] { capRedistributeNote(note_); });
    // Tells whether at least one return has the given status; the explanations below depend on it,
    // and a mixed selection gets both.
    const auto has = [this](ShipmentStatus status) {
        return std::any_of(returns_.begin(), returns_.end(),
                           [status](const Shipment& s) { return s.status == status; });
    };
    // The number of rows varies with the selection, so they are collected first and laid out
    // together at the end.
    std::vector<LayoutItem> items;
    items.emplace_back(redistributeText(
        u"redistribute-explanation"_s,
        u"بعد ما تكلم العميل ويأكد إنه عايزها، الشحنة بترجع للتوزيع ومعاها محاولة واحدة. لو ماتسلمتش فيها هتتقفل مرتجع تاني."_s,
        u"Once the customer confirms they want it, the shipment goes back into distribution with one more attempt. If "
        u"that fails too it closes as a return again."_s));
    if (has(ShipmentStatus::returned))
        items.emplace_back(redistributeText(u"redistribute-with-courier"_s,
                                            u"اللي لسه مع المندوب هتفضل معاه وتظهر له تاني."_s,
                                            u"Those still with the courier stay with them and show up again."_s));
    if (has(ShipmentStatus::returnInWarehouse))
        items.emplace_back(redistributeText(
            u"redistribute-at-branch"_s,
            u"واللي رجعت المخزن هتبقى خط في المخزن وتطلع على شيت جديد، ورسوم المرتجع بترجع للتاجر."_s,
            u"Those back at the branch become «line in hub» for a new sheet, and the return fee goes back to the "
            u"merchant."_s));
    // Tells the user that part of the selection is ignored, since the dialog otherwise speaks of
    // returns only.
    if (leftOut > 0) {
        const QString count = QString::number(leftOut);
        items.emplace_back(
            redistributeText(u"redistribute-left-out"_s, count + u" شحنة من اللي اخترتها مش مرتجعة، ومش هتتغير."_s,
                             count + u" of the selected shipments are not returns and stay as they are."_s));
    }
    items.emplace_back(labelledField(note_, u"العميل قال إيه؟"_s, u"What did the customer say?"_s));
    // Placed in the column from the start but hidden, so submit() only has to set its text and
    // show it.
    items.emplace_back(error_);
    Column{std::move(items)}.spacing(AppSpace::s10).attachTo(this);
}

QList<QWidget*> RedistributeDialog::actions() const { return {cancel_, redistribute_}; }

// Typing can start at once, as the note is the only input.
void RedistributeDialog::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    note_->setFocus();
}

// The loading state is more than a look: submit() reads it to refuse a second run. Cancel is
// disabled meanwhile so that it can't close the dialog while the request is under way.
void RedistributeDialog::setBusy(bool busy) {
    redistribute_->setLoading(busy);
    cancel_->setEnabled(!busy);
}

QCoro::Task<> RedistributeDialog::submit() {
    // A second press during a running request would send the same shipments again.
    if (redistribute_->isLoading()) co_return;
    const QString note = trimmedText(note_);
    if (note.size() < minimumNote) {
        error_->setText(trText(u"اكتب العميل قال إيه (4 حروف على الأقل)."_s,
                               u"Write what the customer said (at least 4 characters)."_s));
        error_->setVisible(true);
        co_return;
    }
    // Hides the message of an earlier attempt before the new one starts.
    error_->setVisible(false);
    QStringList ids;
    for (const Shipment& shipment : returns_) ids << shipment.id;
    // The shared pointer in this coroutine's frame keeps the repository alive through the wait.
    // The ids and the note live there too, which is why the lambda below may capture them by
    // reference.
    const std::shared_ptr<const ShipmentRepository> repository = read(shipmentRepositoryProvider);
    const ChangeOutcome<ShipmentRedistributionResult> change =
        co_await runChange(this, {.setBusy = [this](bool busy) { setBusy(busy); }, .callerShowsFailure = true},
                           [&] { return repository->redistributeShipments(ids, note); });
    if (change.succeeded()) AppDialog::closeWith(this, change.value());
    // Only a failure goes on to the error label. After a success the dialog is closing, and for an
    // outcome that is neither there is nothing to show, so no member is touched from here on.
    if (!change.failed()) co_return;
    error_->setText(friendlyErrorMessage(change.error()));
    error_->setVisible(true);
}

// Returns false for a selection without returns, for a dialog closed without a result and for a
// result in which nothing was sent back.
QCoro::Task<bool> showRedistributeDialog(QWidget* context, QList<Shipment> shipments) {
    QPointer host(context);
    QList<Shipment> returns;
    std::copy_if(shipments.begin(), shipments.end(), std::back_inserter(returns), isRedistributable);
    if (returns.isEmpty()) {
        AppSnackbars::info(context, trText(u"إعادة التوزيع للشحنات المرتجعة بس. اختار شحنات مرتجعة."_s,
                                           u"Redistribution is for returned shipments only."_s));
        co_return false;
    }
    // With 5 shipments selected and 3 of them returns, the dialog works on 3 and is told that 2
    // were left out.
    auto* content = new RedistributeDialog(returns, static_cast<int>(shipments.size() - returns.size()));
    AppDialogParts parts;
    parts.title = trText(u"إعادة توزيع"_s, u"Redistribute"_s);
    // A single return is named by its tracking number, several by their count.
    parts.subtitle = returns.size() == 1
                         ? returns.first().trackingNumber
                         : QString::number(returns.size()) + trText(u" شحنة مرتجعة"_s, u" returned shipments"_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = glyphIcon(AppGlyph::refresh);
    const std::optional<ShipmentRedistributionResult> result =
        co_await AppDialog::run<ShipmentRedistributionResult>(context, std::move(parts));
    if (!result) co_return false;
    // The calling widget may have been destroyed while the dialog was open, so it is reached
    // through the guarded pointer and the report is skipped if it is gone.
    if (host) AppSnackbars::info(host, redistributionReport(*result));
    // When every shipment failed, the report has been shown but the caller gets false.
    co_return result->redistributed > 0;
}

}  // namespace tarvo
