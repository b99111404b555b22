/*
 * Collects an expected arrival day, one or more product lines and optional notes in a dialog and
 * sends them as one inbound request. showCreateInboundDialog() builds the form and hands its
 * content and its buttons to AppDialog separately. The form starts with one line and never drops
 * below one; lines_ and lineBox_ change together, and renumberLines() must follow each change.
 * submit() validates the lines, locks the dialog, refuses repeated products, then awaits the
 * notifier, and either closes the dialog or shows an error and unlocks it with the input kept.
 * Both waiting coroutines hold a QPointer to the form, because it can be destroyed before they
 * resume.
 */
#include "features/fulfillment/presentation/screens/merchant/create_inbound_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/providers/fulfillment_notifier.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_dialog_parts.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_form_checks.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_line_editors.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

constexpr int inboundNotesLines = 2;
// 24 × 60 × 60 seconds, so the date first proposed is one day after the form opens.
constexpr qint64 inboundDayInSeconds = 86'400;
// 365 × 86,400 seconds, counted from the moment the date row is tapped and not from the opening of
// the form.
constexpr qint64 inboundLatestArrival = 31'536'000;  // 365 days
constexpr int inboundDateIconSize = 22;

}  // namespace

// expectedDate_ is computed by calling now_, so now_ must stay declared before it in the class:
// members are initialised in declaration order, and the parameter has already been moved from.
// products_ is kept as a copy because each line added later fills its picker from it. cancel_ and
// send_ are created here but left out of the form's own layout; the dialog gets them through
// actions().
CreateInboundForm::CreateInboundForm(QWidget* screen, ProviderContainer& container, QList<FulfillmentProduct> products,
                                     std::function<QDateTime()> now, QWidget* parent)
    : View(parent),
      screen_(screen),
      container_(container),
      products_(std::move(products)),
      now_(std::move(now)),
      expectedDate_(now_().addSecs(inboundDayInSeconds)),
      dateRow_(withKey(new QWidget, u"inbound-expected-date"_s)),
      dateText_(fulfillmentLine(u"inbound-expected-date-text"_s, &fulfillmentSecondaryStyle, 1)),
      addLine_(withKey(bindText(new AppButton(QString(), [this] { addLine(); }, AppButtonVariant::tertiary),
                                u"إضافة صنف"_s, u"Add an item"_s),
                       u"inbound-add-line"_s)),
      notes_(multiLineField(u"inbound-notes"_s, inboundNotesLines)),
      cancel_(withKey(bindText(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); },
                                             AppButtonVariant::tertiary),
                               u"إلغاء"_s, u"Cancel"_s),
                      u"inbound-cancel"_s)),
      send_(withKey(bindText(new AppButton(
                                 QString(), [this] { launch(submit(), "Sending an inbound request"); },
                                 AppButtonVariant::primary),
                             u"إرسال الطلب"_s, u"Send the request"_s),
                    u"inbound-send"_s)) {
    addLine_->setIcon(materialIcon(u"add"_s, [] { return AppColors::textOn(); }));
    auto* heading = new ThemedText(u"inbound-lines-heading"_s, [] { return AppType::cardTitle(); });
    bindText(heading, u"الأصناف:"_s, u"Items:"_s);
    auto* dateTitle = fulfillmentLine(u"inbound-expected-date-title"_s, &fulfillmentBoldStyle, 1);
    bindText(dateTitle, u"موعد الوصول المتوقع"_s, u"Expected arrival"_s);
    const auto subText = [] { return AppColors::textSubOn(); };
    Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(u"calendar_today"_s, subText), inboundDateIconSize, subText)},
        Flex{1, Column{dateTitle, dateText_}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .padding(QMargins(0, AppSpace::s8, 0, AppSpace::s8))
        .attachTo(dateRow_);
    // The picker is a coroutine that outlives the tap, so it is launched and not awaited here.
    tapToOpen(dateRow_, [this] { launch(pickExpectedDate(), "Picking the expected arrival"); });
    showExpectedDate();

    auto* lineArea = new QWidget;
    lineBox_ = new QVBoxLayout(lineArea);
    lineBox_->setContentsMargins(0, 0, 0, 0);
    lineBox_->setSpacing(AppSpace::s12);
    auto* notesLabel = bindLabel(new QLabel, notes_, u"ملاحظات (اختياري)"_s, u"Notes (optional)"_s);
    Column{heading, dateRow_, lineArea, Align{Qt::AlignLeading, addLine_}, Column{notesLabel, notes_}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Must come after lineBox_ is set, since addLine() puts the editor into it. It gives the form
    // its first line, which removeLine() then refuses to take away.
    addLine();
}

QList<QWidget*> CreateInboundForm::actions() const { return {cancel_, send_}; }

// Reads the clock once, so both ends of the picker's range come from the same moment; a form left
// open past midnight offers the new day as its first.
QCoro::Task<> CreateInboundForm::pickExpectedDate() {
    const QPointer<CreateInboundForm> self(this);
    const QDateTime tapped = now_();
    const std::optional<QDate> picked =
        co_await pickDate(this, {.title = trText(u"موعد الوصول المتوقع"_s, u"Expected arrival"_s),
                                 .selected = expectedDate_.date(),
                                 .first = tapped.date(),
                                 .last = tapped.addSecs(inboundLatestArrival).date(),
                                 .keyPrefix = u"inbound-date"_s});
    // The form may be gone by the time the picker answers, so self is tested before any member is
    // touched. A cancelled or invalid pick leaves the earlier date as it was.
    if (!self || !picked || !picked->isValid()) co_return;
    // A picked day is stored as its first moment, while the date proposed at opening keeps the
    // time of day at which the form was opened.
    expectedDate_ = picked->startOfDay();
    showExpectedDate();
}

// The label is set first because the row's accessible name reads the day back from it, so the
// shown and the spoken date agree. Run it after every change of expectedDate_.
void CreateInboundForm::showExpectedDate() {
    dateText_->setText(fulfillmentDayText(expectedDate_));
    dateRow_->setAccessibleName(trText(u"موعد الوصول المتوقع "_s, u"Expected arrival "_s) + dateText_->text());
}

// The date text and the accessible name are set directly and not through bindText, so a change of
// language has to build them again here.
void CreateInboundForm::retranslateUi() { showExpectedDate(); }

void CreateInboundForm::addLine() {
    auto* line = new InboundLineEditor(products_, [this](InboundLineEditor* removed) { removeLine(removed); });
    lines_.append(line);
    lineBox_->addWidget(line);
    renumberLines();
}

// Does nothing for the last remaining line, or for a line no longer in lines_, so a second request
// for the same line has no effect.
void CreateInboundForm::removeLine(InboundLineEditor* line) {
    if (lines_.size() < 2 || !lines_.removeOne(line)) return;
    // It leaves at once, so nothing finds it by key any more; its own remove button is what asked.
    lineBox_->removeWidget(line);
    line->hide();
    line->setParent(nullptr);
    // The call comes from a handler of the line's own button, so deleting the line directly would
    // destroy that button while its handler is still running.
    line->deleteLater();
    renumberLines();
}

void CreateInboundForm::renumberLines() {
    for (int position = 0; position < lines_.size(); ++position) {
        lines_[position]->setPosition(position);
        lines_[position]->setRemovable(lines_.size() > 1);
    }
}

QCoro::Task<> CreateInboundForm::submit() {
    // busy_ stays true while a request is under way, so a second press cannot send it twice.
    if (busy_) co_return;
    bool right = true;
    // validate() stands before the && so that it runs for every line. The other way round, the
    // first wrong line would stop the rest from showing their errors.
    for (InboundLineEditor* line : lines_) right = line->validate() && right;
    if (!right) co_return;
    setBusy(true);
    const QDateTime now = now_();
    const QString merchantId = signedInMerchantId(container_);
    QStringList productIds;
    for (const InboundLineEditor* line : lines_) productIds << line->productId();
    // Each line has passed validation by now, so no id in the list is empty. This return keeps the
    // form open and therefore has to unlock it first.
    if (repeatsAProduct(productIds)) {
        setBusy(false);
        tellOnScreen(screen_, fulfillmentRepeatedProductText());
        co_return;
    }
    QList<FulfillmentInboundItem> items;
    // validate() accepted the same texts with no suspension in between, so typedQuantity() has a
    // value here and the 0 is only a formal fallback.
    for (const InboundLineEditor* line : lines_)
        items.append({.productId = line->productId(),
                      .expectedQuantity = typedQuantity(line->quantityText()).value_or(0),
                      .receivedQuantity = 0});
    // Both timestamps take the same clock reading, so a new request starts with them equal.
    FulfillmentInboundRequest request{.merchantId = merchantId,
                                      .expectedDate = expectedDate_,
                                      .notes = trimmedText(notes_),
                                      .createdAt = now,
                                      .updatedAt = now,
                                      .items = items};
    // Locals live in the coroutine frame and survive the form. After the await, self tells whether
    // members may still be used, and screen stays usable once the form has been closed.
    const QPointer<CreateInboundForm> self(this);
    const QPointer<QWidget> screen = screen_;
    const ActionOutcome<FulfillmentInboundRequest> outcome =
        co_await container_.read(fulfillmentNotifierProvider.notifier()).createInboundRequest(std::move(request));
    if (!self) co_return;
    if (outcome) {
        // busy_ is left true on this path, so nothing can be sent again while the dialog closes.
        // Only locals are used afterwards.
        AppDialog::closeWith(this, true);
        if (screen)
            AppSnackbars::success(screen, trText(u"تم إنشاء طلب التوريد بنجاح"_s, u"The inbound request was created"_s));
        co_return;
    }
    tellOnScreen(screen, fulfillmentFailureText(errorTextForm(outcome.error())));
    setBusy(false);
}

// Locks or unlocks the cancel button, the send button and the closing of the dialog as one. In
// submit(), each return after setBusy(true) that leaves the form open needs a matching
// setBusy(false).
void CreateInboundForm::setBusy(bool busy) {
    busy_ = busy;
    cancel_->setEnabled(!busy);
    send_->setLoading(busy);
    AppDialog::lockClosing(this, busy);
}

// Finishes when the dialog does. The bool given to closeWith() is dropped, because the form has
// already told the user the outcome.
QCoro::Task<> showCreateInboundDialog(QWidget* screen, ProviderContainer& container, QList<FulfillmentProduct> products,
                                      std::function<QDateTime()> now) {
    auto* form = new CreateInboundForm(screen, container, std::move(products), std::move(now));
    AppDialogParts parts;
    parts.title = trText(u"طلب توريد بضاعة جديد"_s, u"New inbound stock request"_s);
    parts.subtitle = trText(u"حدد موعد الوصول والأصناف والكميات"_s, u"Set the arrival date, the items and the quantities"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"local_shipping"_s, [] { return AppColors::textOn(); });
    co_await AppDialog::run<bool>(screen, std::move(parts));
}

}  // namespace tarvo
