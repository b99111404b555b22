/*
 * Lets the user mark each shipment of a manifest with an outcome and then sends a single receive
 * for all of them. The loaded items go two ways: into items_, which the lazy list draws, and into
 * loaded_, which submit() works from. Rows report presses and typing by shipment id into draft_,
 * and bind() draws them back from it, so what a row shows can always be rebuilt. submit() lets
 * reconciliationSubmission check the items against the draft before the repository is called, and
 * success closes the dialog with the result that show() hands back.
 */
#include "features/branches/presentation/transfers/branch_manifest_reconciliation_dialog.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/repositories/branch_operations_repository.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "features/branches/presentation/transfers/manifest_item_parts.h"
#include "features/branches/presentation/transfers/manifest_items_error_page.h"
#include "framework/async/launch.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QSignalBlocker>

namespace tarvo {

namespace {

// A minimum for the whole items area, so the loading, empty and error states keep the same room as
// the list.
constexpr int reconciliationItemsHeight = 300;
constexpr int reconciliationNoteLines = 2;

// `value` is the key stored in the draft and compared in bind(); `label` is only what the chip
// shows.
struct OutcomeChoice {
    const char* value;
    QString label;
};
// The order here is the order of the chips. The row constructor lays out exactly chips[0] to
// chips[2], so another outcome has to be added there as well.
const OutcomeChoice outcomeChoices[] = {{"received", u"مستلمة"_s}, {"missing", u"مفقودة"_s}, {"damaged", u"تالفة"_s}};

// Sets the checked flag and the variant together, so the state of a chip and its look cannot drift
// apart.
void markChoice(AppButton* chip, bool chosen) {
    chip->setChecked(chosen);
    chip->setVariant(chosen ? AppButtonVariant::primary : AppButtonVariant::secondary);
}

// Anything but "missing" gets the damage wording, "received" included; there it goes unseen,
// because bind() hides the field.
QString reasonLabel(const QString& outcome) {
    return outcome == u"missing" ? u"سبب الفقد (إجباري)"_s : u"وصف التلف (إجباري)"_s;
}

// One item: its place, name, customer and amount, the three-way choice, and the reason field while the
// choice is missing or damaged. Rows are re-bound as the list scrolls, so they keep nothing themselves.
class ReconciliationRow : public QWidget {
public:
    using Choose = std::function<void(const QString& shipmentId, const QString& outcome)>;
    using Note = std::function<void(const QString& shipmentId, const QString& note)>;

    // Builds the widgets once, with no item yet. Both callbacks pass shipmentId_ as it is at the
    // moment of the press or keystroke, so a row re-bound to another item reports for the one it
    // shows now.
    ReconciliationRow(Choose choose, Note note)
        : note_(std::move(note)),
          divider_(new ThemeDivider),
          position_(new PositionBadge),
          name_(styledText(u"reconciliation-item-name"_s, QString(), [] { return AppType::label(); })),
          details_(new ManifestItemDetails(u"reconciliation-item"_s)),
          reason_(multiLineField(u"reconciliation-item-reason"_s, reconciliationNoteLines)) {
        QList<QWidget*> chips;
        for (const OutcomeChoice& choice : outcomeChoices) {
            const QString value = QString::fromLatin1(choice.value);
            AppButton* chip = choiceChip(u"reconciliation-outcome-"_s + value, choice.label, false,
                                         [this, choose, value] { choose(shipmentId_, value); });
            chips_.append({value, chip});
            chips << chip;
        }
        // Sends the raw text on every change, untrimmed. The signal also fires for text set by
        // code, which is why bind() blocks it.
        connect(reason_, &QPlainTextEdit::textChanged, this, [this] { note_(shipmentId_, reason_->toPlainText()); });
        auto* choiceRow = withKey(Row{chips[0], chips[1], chips[2], Stretch{}}.spacing(AppSpace::s6).build(),
                                  u"reconciliation-outcome"_s);
        Column{divider_, Row{Align{Qt::AlignTop, position_},
                             Flex{1, Column{name_, details_, choiceRow, reason_}.spacing(AppSpace::s6)}}
                             .spacing(AppSpace::s10)
                             .padding(QMargins(0, AppSpace::s8, 0, AppSpace::s8))}
            .attachTo(this);
    }

    // Overwrites everything the row shows, since it may have stood for another shipment just
    // before.
    void bind(const BranchTransferItem& item, int row, const ManifestReconciliationDraft& draft) {
        // Set before any other widget changes, because the callbacks read it: a stale id would
        // file a choice or a reason under the former shipment.
        shipmentId_ = item.shipmentId;
        setObjectName(u"reconciliation-item-"_s + QString::number(row + 1));
        divider_->setVisible(row > 0);
        // `row` counts from 0 and the badge from 1: row 0 shows 1 and is named
        // reconciliation-item-1.
        position_->setPosition(row + 1);
        name_->setText(transferItemName(item.trackingNumber, item.shipmentId));
        details_->setItem(item);
        const QString outcome = draft.outcomeOf(item.shipmentId);
        for (const auto& [value, chip] : chips_) markChoice(chip, value == outcome);
        // A shipment without a note gives an empty string, which clears whatever the row held for
        // its former item.
        const QString note = draft.notes.value(item.shipmentId);
        // While the user types, the draft already equals the field, so a redraw leaves it alone;
        // setting the text again would move the cursor to the start and drop the undo history.
        if (reason_->toPlainText() != note) {
            // Loading a note is not typing: unblocked, textChanged would write back into the draft
            // in the middle of the bind.
            const QSignalBlocker quiet(reason_);
            reason_->setPlainText(note);
        }
        // Only hides the field. The note stays in the draft, so going from missing to received and
        // back to missing brings the text back.
        reason_->setVisible(outcome != u"received");
        reason_->setPlaceholderText(reasonLabel(outcome));
        reason_->setAccessibleName(reasonLabel(outcome));
    }

private:
    // Kept for the textChanged handler; the choose callback needs no field, as each chip holds its
    // own copy.
    Note note_;
    QString shipmentId_;
    ThemeDivider* divider_;
    PositionBadge* position_;
    ThemedText* name_;
    ManifestItemDetails* details_;
    QPlainTextEdit* reason_;
    // Each chip with its outcome key, so bind() can check the one that matches the draft.
    QList<std::pair<QString, AppButton*>> chips_;
};

// The flow layout wraps the fields onto further lines when the dialog is too narrow for one.
QWidget* reconciliationSummary(const BranchTransferManifest& manifest) {
    auto* fields = withKey(new QWidget, u"reconciliation-summary"_s);
    auto* flow = new FlowLayout(fields);
    flow->setHorizontalSpacing(AppSpace::s24);
    flow->setVerticalSpacing(AppSpace::s10);
    flow->addWidget(manifestField(u"reconciliation-from"_s, u"من فرع"_s, manifestOrigin(manifest)));
    flow->addWidget(manifestField(u"reconciliation-to"_s, u"إلى فرع"_s, manifestTarget(manifest)));
    flow->addWidget(manifestField(u"reconciliation-total"_s, u"إجمالي المرسل"_s,
                                  QString::number(manifest.totalShipments) + u" شحنة"_s));
    flow->addWidget(manifestField(u"reconciliation-sent-at"_s, u"تاريخ الإرسال"_s, manifestTime(manifest.createdAt)));
    return tintedPanel(u"reconciliation-summary-box"_s, AppPalette::blue600, fields, 0.05, 0.2);
}

}  // namespace

BranchManifestReconciliationDialog::BranchManifestReconciliationDialog(BranchTransferManifest manifest, QWidget* parent)
    : ConsumerView(parent),
      manifest_(std::move(manifest)),
      list_(withKey(new LazyList, u"reconciliation-items"_s)),
      notes_(multiLineField(u"reconciliation-notes"_s, reconciliationNoteLines)),
      back_(withKey(new AppButton(
                        u"تراجع"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                    u"reconciliation-back"_s)),
      confirm_(withKey(new AppButton(
                           u"تأكيد الاستلام والمطابقة"_s, [this] { launch(submit(), "Receiving a manifest"); },
                           AppButtonVariant::primary),
                       u"reconciliation-confirm"_s)) {
    setObjectName(u"reconciliation-dialog"_s);
    confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    notes_->setPlaceholderText(u"ملاحظات الاستلام (اختياري)"_s);
    notes_->setAccessibleName(u"ملاحظات الاستلام (اختياري)"_s);

    list_->setModel(&items_);
    // The first function creates a row, the second fills it for an index. A note goes straight
    // into draft_ with no redraw, since the field already shows it; an outcome goes through
    // choose(), which must redraw the row.
    list_->setRows<ReconciliationRow>(
        [this] {
            return new ReconciliationRow([this](const QString& id, const QString& outcome) { choose(id, outcome); },
                                         [this](const QString& id, const QString& note) { draft_.notes[id] = note; });
        },
        [this](ReconciliationRow& row, int index) { row.bind(items_.at(index), index, draft_); });
    auto* scroll =
        withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth), u"reconciliation-scroll"_s);
    // The same provider feeds the view, which fills items_, and the watch below, which fills
    // loaded_.
    const auto items = branchManifestItemsProvider(manifest_.id);
    auto* area = withKey(
        new AsyncValueView(items, scroll,
                           {.show = [this](const QList<BranchTransferItem>& loaded) { items_.setItems(loaded); },
                            .isEmpty = [](const QList<BranchTransferItem>& loaded) { return loaded.isEmpty(); },
                            .empty = {.title = [] { return u"مفيش شحنات على المنافيست ده"_s; }},
                            .errorPage = manifestItemsErrorPage(u"reconciliation-error"_s)},
                           nullptr, container()),
        u"reconciliation-area"_s);
    area->setMinimumHeight(reconciliationItemsHeight);
    // A value that carries an error counts as not loaded, even when older items come with it, so
    // submit() does nothing until a reload succeeds.
    watch(items, [this](const AsyncValue<QList<BranchTransferItem>>& value) {
        loaded_ = value.hasValue() && !value.hasError() ? std::optional(value.value()) : std::nullopt;
    });

    Column{reconciliationSummary(manifest_), Flex{1, area}, notes_}.spacing(AppSpace::s12).attachTo(this);
}

QList<QWidget*> BranchManifestReconciliationDialog::actions() const { return {back_, confirm_}; }

// Stores the choice first, because redrawing the row reads it from draft_. A shipment that a
// reload has taken off the list gives a negative index; its choice is still kept.
void BranchManifestReconciliationDialog::choose(const QString& shipmentId, const QString& outcome) {
    draft_.outcomes[shipmentId] = outcome;
    const int row = items_.indexOf(shipmentId);
    if (row >= 0) items_.setItem(row, items_.at(row));  // redraws the row with or without its reason
}

// Called by runChange around the receive. confirm_ is not touched here: it is passed to runChange
// as the busy button.
void BranchManifestReconciliationDialog::setSubmitting(bool submitting) {
    list_->setEnabled(!submitting);
    notes_->setEnabled(!submitting);
    back_->setEnabled(!submitting);
    AppDialog::lockClosing(this, submitting);
}

QCoro::Task<> BranchManifestReconciliationDialog::submit() {
    // A second press during a receive, or a press while the items are loading, failed or empty,
    // does nothing.
    if (confirm_->isLoading() || !loaded_ || loaded_->isEmpty()) co_return;
    // Worked out before the wait, so a reload of the items during the receive cannot change what
    // is sent.
    const ReconciliationSubmission submission = reconciliationSubmission(*loaded_, draft_);
    // The snackbar names the refused item; nothing has been sent, and the dialog stays open with
    // its draft.
    if (submission.refusedItem) {
        AppSnackbars::error(this, reconciliationReasonSnack(*submission.refusedItem));
        co_return;
    }
    // Notes of blanks only become empty here and are sent as absent.
    const QString notes = notes_->toPlainText().trimmed();
    const auto repository = read(branchOperationsRepositoryProvider);
    // The function captures locals by reference; they live in the coroutine frame, which lasts
    // across the wait.
    const auto change = co_await runChange(this,
                                           {.busy = confirm_,
                                            .setBusy = [this](bool busy) { setSubmitting(busy); },
                                            .failurePrefix = [] { return u"المنافيست ماتستلمش: "_s; }},
                                           [&] {
                                               return repository->receiveDispatchManifestReconciled(
                                                   manifest_.id, submission.items,
                                                   notes.isEmpty() ? std::nullopt : std::optional(notes));
                                           });
    // After a failure the dialog stays open with every mark in place, so the user can try again.
    if (change.succeeded()) AppDialog::closeWith(this, change.value());
}

QCoro::Task<std::optional<ManifestReconciliationResult>> BranchManifestReconciliationDialog::show(
    QWidget* context, BranchTransferManifest manifest) {
    AppDialogParts parts;
    // The title has to be made before `manifest` is moved into the form below.
    parts.title = u"استلام ومطابقة المنافيست "_s + manifest.manifestNumber;
    parts.subtitle = u"علم على كل شحنة: وصلت أو ضايعة أو تالفة. اللي وصلت بس هي اللي هتدخل على عهدة الفرع."_s;
    auto* form = new BranchManifestReconciliationDialog(std::move(manifest));
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::lg;
    // The items scroll in their own area, so the summary above and the notes below stay in view.
    parts.scrollable = false;
    parts.barrierDismissible = false;
    parts.escapeCloses = true;
    parts.headerIcon = materialIcon(u"checklist"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<ManifestReconciliationResult>(context, std::move(parts));
}

}  // namespace tarvo
