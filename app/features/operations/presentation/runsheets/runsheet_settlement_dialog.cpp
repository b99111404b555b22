/*
 * Shows what a courier owes for a runsheet, takes the cash received and closes the runsheet. The
 * form watches a preview of the settlement: showState picks between spinner, failure and figures,
 * and showPreview draws the figures and reveals the input fields. preview_ and submitting_
 * together decide, in refreshEnabled, what can be edited or pressed. submit() sends cash and notes
 * through the runsheet controller and closes the dialog with true on success.
 * showRunsheetSettlementDialog waits for that result and then opens a second dialog that reports
 * the success.
 */
#include "features/operations/presentation/runsheets/runsheet_settlement_dialog.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/presentation/operations_slots.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "features/operations/presentation/runsheets/settlement_money_rows.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int settlementLoadingHeight = 220;
constexpr int settlementFailureHeight = 160;
constexpr int settlementRowPixels = 14;
constexpr int settlementLargePixels = 18;
constexpr int settlementNotesLines = 2;
constexpr int settlementSuccessWidth = 430;
constexpr int settlementIllustrationSize = 190;
// Opacity of a tinted box's fill; its border takes the same accent at 0.3.
constexpr qreal settlementTint = 0.08;

// With a colour the label comes from colouredLine, otherwise from plainLabel, which is not told
// about bold. Setting the weight on the font here makes both kinds come out alike.
QLabel* settlementText(const QString& text, const QString& key, int pixels, bool bold,
                       std::optional<quint32> colour = std::nullopt) {
    QLabel* label = colour ? colouredLine(text, key, *colour, bold) : plainLabel(text, key);
    QFont font = label->font();
    font.setPixelSize(pixels);
    if (bold) font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

// The accent is captured by value because the box keeps the lambda after this function has
// returned.
QWidget* tintedBox(const QString& key, quint32 accent, QWidget* content) {
    auto* box = withKey(new FilledBox([accent] {
        return FilledBox::Look{color_space::withOpacity(accent, settlementTint), color_space::withOpacity(accent, 0.3),
                               AppRadius::rMedium};
    }),
                        key);
    Column{content}.padding(AppSpace::s12).attachTo(box);
    return box;
}

// The reasons the backend gives why the settlement cannot go on, in its order.
QWidget* blockerBox(const QList<SettlementBlocker>& blockers) {
    auto* icon = new TintedIconView(glyphIcon(AppGlyph::errorCircle), 18, [] { return AppPalette::red500; });
    std::vector<LayoutItem> lines{
        Row{icon, Flex{1, colouredLine(u"التسوية مينفعش تكمل دلوقتي"_s, {}, AppPalette::red500, true)}}.spacing(
            AppSpace::s8)};
    // These lines share one key, so the key finds the group of reasons and not a particular one.
    for (const SettlementBlocker& blocker : blockers)
        lines.push_back(plainLabel(u"• "_s + blocker.localizedMessage(), u"settlement-blocker"_s));
    return tintedBox(u"settlement-blockers"_s, AppPalette::red500, Column{std::move(lines)}.spacing(AppSpace::s6).build());
}

}  // namespace

// The layout is built first because the watches below may draw into it. The confirm button starts
// without a handler; refreshEnabled gives it one when the preview allows settling.
RunsheetSettlementForm::RunsheetSettlementForm(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent),
      runsheetId_(runsheetId),
      figures_(new RebuiltRegion),
      fields_(new QWidget),
      cashLabel_(new QLabel),
      cashHelp_(new QLabel),
      cash_(withKey(new QLineEdit, u"settlement-actual-cash"_s)),
      cashCurrency_(plainLabel({}, u"settlement-currency"_s)),
      cashError_(fieldErrorLine(u"settlement-actual-cash-error"_s)),
      notes_(multiLineField(u"settlement-notes"_s, settlementNotesLines)),
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"settlement-cancel"_s)),
      confirm_(withKey(new AppButton(u"تأكيد التسوية"_s, {}, AppButtonVariant::primary), u"settlement-confirm"_s)) {
    setObjectName(u"runsheet-settlement-form"_s);
    setFixedWidth(contentWidth);
    confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    cashLabel_->setBuddy(cash_);
    // The hint only steers an on-screen keyboard and does not restrict what can be typed or
    // pasted, so submit() still has to parse the text.
    cash_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    cash_->addAction(materialIcon(u"payments"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    QFont large = cash_->font();
    large.setPixelSize(settlementLargePixels);
    large.setWeight(QFont::Bold);
    cash_->setFont(large);
    auto* notesLabel = new QLabel(u"ملاحظات التسوية"_s);
    notesLabel->setBuddy(notes_);
    Column{Column{cashLabel_, Row{Flex{1, cash_}, cashCurrency_}.spacing(AppSpace::s8), cashHelp_, cashError_}
               .spacing(AppSpace::s4),
           Column{notesLabel, notes_}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .attachTo(fields_);
    // The inputs stay hidden until showPreview has a runsheet that was found.
    fields_->hide();
    Column{figures_, fields_}.spacing(AppSpace::s12).attachTo(this);
    // The role decides whether moneyCard offers the review button, so a change of role redraws
    // figures already on screen. It is empty while there is no profile, and an unchanged role
    // returns early to avoid a needless rebuild.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        const std::optional<UserRole> role =
            profile.hasValue() && profile.value() ? std::optional(profile.value()->role) : std::nullopt;
        if (role == role_) return;
        role_ = role;
        if (preview_) showPreview(*preview_);
    });
    // A dialog opened again reads the figures afresh; the ones kept from an earlier read are not shown.
    container().invalidate(runsheetSettlementPreviewProvider(runsheetId_));
    watch(runsheetSettlementPreviewProvider(runsheetId_),
          [this](const AsyncValue<RunsheetSettlementPreview>& preview) { showState(preview); });
    // The cash label, its help line and the currency have no text until this first call.
    retranslateUi();
}

QList<QWidget*> RunsheetSettlementForm::actions() const { return {cancel_, confirm_}; }

// Holds the texts that depend on the interface language or the currency, so it can be called again
// to refresh them. The field's accessible name is copied from the label and must be set after it.
void RunsheetSettlementForm::retranslateUi() {
    cashLabel_->setText(trText(u"المبلغ اللي استلمته من المندوب"_s, u"Cash received from the courier"_s));
    cash_->setAccessibleName(cashLabel_->text());
    cashHelp_->setText(trText(u"الفلوس اللي اتعدت فعلا وقت التقفيل"_s, u"The cash actually counted at closing"_s));
    cashCurrency_->setText(AppCurrencyBuildContext().currencyLabel());
}

// Draws figures when it has a current value, and otherwise a failure or a spinner. In the last two
// cases preview_ is cleared before refreshEnabled runs, so nothing can be settled on figures that
// are no longer shown.
void RunsheetSettlementForm::showState(const AsyncValue<RunsheetSettlementPreview>& preview) {
    // Becomes true at the first state that is not loading and stays so. Until then a value that
    // comes along with a loading state is an earlier one and the spinner is shown; after that, a
    // reload that still carries its value keeps the figures on screen.
    if (!preview.isLoading()) fresh_ = true;
    if (fresh_ && preview.hasValue()) return showPreview(preview.value());
    preview_.reset();
    fields_->hide();
    refreshEnabled();
    if (fresh_ && preview.hasError()) {
        QLabel* failure = colouredLine(u"أرقام التسوية ماتحملتش: "_s + friendlyErrorMessage(preview.error()),
                                       u"settlement-failure"_s, AppPalette::red500);
        failure->setAlignment(Qt::AlignCenter);
        failure->setMinimumHeight(settlementFailureHeight);
        figures_->setContent(failure);
        return;
    }
    auto* loading = withKey(new QWidget, u"settlement-loading"_s);
    loading->setMinimumHeight(settlementLoadingHeight);
    Center{new ProgressSpinner(32, 3, AppPalette::blue600)}.attachTo(loading);
    figures_->setContent(loading);
}

// Rebuilds the figures from scratch on each call, while the input fields are the same widgets
// throughout and keep their contents.
void RunsheetSettlementForm::showPreview(const RunsheetSettlementPreview& preview) {
    // The argument may be the value inside preview_ itself, when the role watch redraws, so
    // preview_ must not be reset before this assignment.
    preview_ = preview;
    if (!preview.found) {
        QList<SettlementBlocker> blockers = preview.blockers;
        // Without a reason from the backend the box would hold its heading alone, so one is
        // supplied.
        if (blockers.isEmpty()) blockers << SettlementBlocker{u"not_visible"_s};
        figures_->setContent(blockerBox(blockers));
        fields_->hide();
        refreshEnabled();
        return;
    }
    // The cash is filled in once per runsheet: a reload keeps what the user typed.
    if (prefilledRunsheet_ != preview.runsheetId) {
        // Remembering the id is what makes the fill happen once: the next preview of the same
        // runsheet finds it equal and leaves the field alone.
        prefilledRunsheet_ = preview.runsheetId;
        // Two decimals with a point and no grouping, whatever the locale: 1250.5 is written as
        // "1250.50".
        cash_->setText(QString::number(preview.expectedNetCash, 'f', 2));
    }
    std::vector<LayoutItem> blocks{outcomeStrip(preview), moneyCard(preview)};
    // A found runsheet can have blockers too; they are listed under the figures instead of
    // replacing them.
    if (!preview.blockers.isEmpty()) blocks.push_back(blockerBox(preview.blockers));
    figures_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s12).build());
    fields_->show();
    refreshEnabled();
}

// Zero counts are shown as well, so the strip has the same five figures for each runsheet.
QWidget* RunsheetSettlementForm::outcomeStrip(const RunsheetSettlementPreview& p) {
    QList<QWidget*> shown;
    const std::pair<QString, qint64> figures[] = {{u"اتسلم: "_s, p.deliveredCount}, {u"جزئي: "_s, p.partialCount},
                                                  {u"مرتجع: "_s, p.returnedCount}, {u"مؤجل: "_s, p.rescheduledCount},
                                                  {u"ناقص: "_s, p.unreceivedCount}};
    for (const auto& [label, count] : figures) shown << plainLabel(label + QString::number(count), {});
    QWidget* counts = Wrap{layoutItems(shown)}.spacing(AppSpace::s12, AppSpace::s4).build();
    return tintedBox(u"settlement-outcome"_s, AppPalette::blue600,
                     Column{settlementText(u"نتيجة شيت المندوب "_s + p.courierName, u"settlement-courier"_s,
                                           settlementRowPixels, true),
                            counts}
                         .spacing(AppSpace::s6)
                         .build());
}

// Which rows appear, and in what order, is decided by settlementMoneyRows; this function only
// turns each kind of row into widgets.
QWidget* RunsheetSettlementForm::moneyCard(const RunsheetSettlementPreview& preview) {
    std::vector<LayoutItem> rows;
    for (const SettlementMoneyRow& row : settlementMoneyRows(preview)) {
        switch (row.kind) {
        case SettlementMoneyRow::Kind::divider:
            rows.push_back(new ThemeDivider);
            break;
        case SettlementMoneyRow::Kind::pendingAttempts: {
            std::vector<LayoutItem> line{Flex{1, settlementText(row.label, row.key, settlementRowPixels, false)}};
            // An empty role equals neither of these, so the button stays away until the profile is
            // known, and the role watch redraws the card then.
            if (role_ == UserRole::admin || role_ == UserRole::finance) {
                // The id is copied into the handler because the preview reference may no longer be
                // valid when the button is pressed.
                auto* review = withKey(new AppButton(u"مراجعة محاولات الشيت"_s,
                                                     [this, id = preview.runsheetId] {
                                                         launch(reviewAttempts(id), "Reviewing a runsheet's attempts");
                                                     },
                                                     AppButtonVariant::tertiary),
                                       u"settlement-review-attempts"_s);
                review->setIcon(materialIcon(u"fact_check"_s, [] { return AppColors::textSubOn(); }));
                review->setCompact(true);
                line.push_back(review);
            }
            rows.push_back(Row{std::move(line)}.spacing(AppSpace::s8));
            break;
        }
        // Label and amount share size, weight and colour but have separate keys: the amount takes
        // the row's key and the label adds "-label".
        case SettlementMoneyRow::Kind::amount: {
            const int pixels = row.large ? settlementLargePixels : settlementRowPixels;
            rows.push_back(Row{Flex{1, settlementText(row.label, row.key + u"-label"_s, pixels, row.bold, row.colour)},
                               settlementText(AppCurrency::format(row.amount), row.key, pixels, row.bold, row.colour)}
                               .spacing(AppSpace::s8));
            break;
        }
        }
    }
    return tintedBox(u"settlement-money"_s, AppPalette::slate400, Column{std::move(rows)}.spacing(AppSpace::s8).build());
}

// Needs a call after each change to preview_ or submitting_, as nothing else updates these
// widgets. A found runsheet that cannot be settled leaves cash and notes disabled and Confirm with
// nothing to run, while Cancel still works; during a submission Cancel is disabled too.
void RunsheetSettlementForm::refreshEnabled() {
    const bool settle = preview_ && preview_->found && preview_->canSettle && !submitting_;
    cash_->setEnabled(settle);
    notes_->setEnabled(settle);
    cancel_->setEnabled(!submitting_);
    confirm_->setOnPressed(settle ? std::function<void()>([this] { launch(submit(), "Settling a runsheet"); })
                                  : std::function<void()>());
}

// Checks the cash, closes the runsheet and ends the dialog if that worked. After a failure the
// dialog stays open with the typed values, and the message starts with the prefix given below.
QCoro::Task<> RunsheetSettlementForm::submit() {
    const std::optional<double> cash = parseTypedAmount(cash_->text());
    // Called for a valid amount too, with an empty text, so that the message of an earlier attempt
    // does not stay.
    showFieldError(cashError_, cash ? QString()
                                    : trText(u"اكتب المبلغ اللي استلمته من المندوب بالأرقام"_s,
                                             u"Enter the cash received from the courier as a number"_s));
    // Being a number is the only condition checked here. The amount is not compared with the
    // expected cash, so a difference goes to the controller as typed.
    if (!cash) co_return;
    const QString typedNotes = notes_->toPlainText().trimmed();
    // Notes made only of spaces are sent as no notes at all.
    const std::optional<QString> notes = typedNotes.isEmpty() ? std::nullopt : std::optional(typedNotes);
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    // These locals live in the coroutine's frame, so the lambda below can refer to them while the
    // request is running.
    const qint64 runsheetId = runsheetId_;
    const double amount = *cash;
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    ChangeStep step{.busy = confirm_,
                    .setBusy =
                        [this](bool busy) {
                            // The flag has to change first, because refreshEnabled reads it. While
                            // it is set the confirm handler is removed, so a second press cannot
                            // start another submission.
                            submitting_ = busy;
                            refreshEnabled();
                        },
                    .failurePrefix = [] { return u"التسوية متقفلتش: "_s; }};
    QCoro::Task<ChangeOutcome<>> closing = runChange(this, std::move(step), [&] {
        return controller.closeRunsheet(runsheetId, notes, amount);
    });
    const ChangeOutcome<> closed = co_await std::move(closing);
    // The true is what showRunsheetSettlementDialog waits for before it opens the success dialog.
    if (closed.succeeded()) AppDialog::closeWith(this, true);
}

// Lets the user go through the delivery attempts on top of this form, then has the figures read
// again, whatever was done there. The cash already typed survives that reload, since the runsheet
// is the same one.
QCoro::Task<> RunsheetSettlementForm::reviewAttempts(qint64 runsheetId) {
    // The form can be destroyed while the review is open; after the co_await its members may be
    // used only if this pointer is still set.
    const QPointer self(this);
    // Finance can open the review as well, but the flag is true for an admin only.
    co_await reviewRunsheetDeliveryAttempts(this, role_ == UserRole::admin, runsheetId);
    if (!self) co_return;
    container().invalidate(runsheetSettlementPreviewProvider(runsheetId));
}

// Runs up to two dialogs one after the other and returns when the last one has ended. The caller
// gets no result, so it cannot tell a settlement from a dismissal.
QCoro::Task<> showRunsheetSettlementDialog(QWidget* context, qint64 runsheetId) {
    auto* form = new RunsheetSettlementForm(runsheetId);
    AppDialogParts parts;
    parts.title = u"تسوية عهدة المندوب"_s;
    parts.subtitle = u"الأرقام دي محسوبة تلقائيا من الشيت"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    // A click outside must not close the form and lose the typed cash and notes. The success
    // dialog below holds no input and keeps the default.
    parts.barrierDismissible = false;
    parts.headerIcon = materialIcon(u"account_balance_wallet"_s, [] { return AppPalette::white; });
    const QPointer guard(context);
    const std::optional<bool> settled = co_await AppDialog::run<bool>(context, std::move(parts));
    // Leaving without settling ends here, and so does a context destroyed in the meantime, which
    // the second dialog would need.
    if (!settled || !guard) co_return;

    auto* done = withKey(new AppEmptyView(u"التسوية مكتملة"_s, glyphIcon(AppGlyph::inbox)), u"settlement-done"_s);
    done->setMessage(u"حساب الشيت اتسجل واتقفل."_s);
    done->setIllustration(u"assets/illustrations/36_Financial_Settlement_Success.webp"_s, settlementIllustrationSize);
    // The height is the illustration's 190 plus 120 for the rest, 310 in all.
    done->setFixedSize(settlementSuccessWidth, settlementIllustrationSize + 120);
    // The button sits among the dialog's actions, outside the view, so it names the view to say
    // which dialog to dismiss.
    auto* finish = withKey(new AppButton(u"تم"_s, [done] { AppDialog::dismissHolding(done); }, AppButtonVariant::primary),
                           u"settlement-done-close"_s);
    finish->setIcon(materialIcon(u"done"_s, [] { return AppPalette::white; }));
    AppDialogParts success;
    success.title = u"تمت التسوية بنجاح"_s;
    success.subtitle = u"عهدة المندوب اتقفلت والتسوية اتسجلت"_s;
    success.content = done;
    success.actions = {finish};
    success.size = AppDialogSize::sm;
    success.headerIcon = materialIcon(u"check_circle"_s, [] { return AppPalette::white; });
    // The outcome is ignored because the settlement is already recorded, however this dialog is
    // closed.
    co_await AppDialog::run(context, std::move(success));
}

}  // namespace tarvo
