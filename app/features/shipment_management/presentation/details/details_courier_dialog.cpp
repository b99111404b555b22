/*
 * Builds the courier picker dialog and keeps it in step with the courier directory. Directory
 * changes, a pick in the list and retranslateUi() all end in refresh(), which reads the directory
 * and chosen_ afresh and derives visibility, list rows and the assign button from them. The
 * constructor seeds chosen_, the combo box changes it and confirm() hands it to assign_.
 * showDetailsCourierDialog() puts the content and its buttons into an app dialog frame and waits
 * for that dialog to end.
 */
#include "features/shipment_management/presentation/details/details_courier_dialog.h"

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
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int detailsCourierLoadingHeight = 110;  // the room the directory's loading view takes

}  // namespace

// A missing id becomes an empty string, and from here on an empty chosen_ is the sign that no
// courier is chosen. picker_ starts as null because it wraps couriers_, which is initialized after
// it; the body fills it in before the layout uses it. confirm_ gets no action yet, since refresh()
// decides whether it has one.
DetailsCourierDialog::DetailsCourierDialog(std::optional<QString> currentCourierId, Assign assign, QWidget* parent)
    : ConsumerView(parent),
      assign_(std::move(assign)),
      chosen_(currentCourierId.value_or(QString())),
      loading_(new AppLoadingView),
      failure_(plainLabel({}, u"details-courier-failure"_s)),
      picker_(nullptr),
      couriers_(withKey(new QComboBox, u"details-courier-list"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"details-courier-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      confirm_(bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"details-courier-assign"_s),
                        u"تعيين المندوب"_s, u"Assign Courier"_s)) {
    setObjectName(u"details-courier-dialog"_s);
    loading_->setFixedHeight(detailsCourierLoadingHeight);
    failure_->setWordWrap(true);
    failure_->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    confirm_->setIcon(glyphIcon(AppGlyph::checkCircle));
    // QComboBox emits activated only when the user picks a row, so refilling the list in refresh()
    // does not come back through this handler. The pick must reach chosen_ before refresh() runs,
    // because the rows and the button are both worked out from it.
    connect(couriers_, &QComboBox::activated, this, [this](int index) {
        chosen_ = couriers_->itemData(index).toString();
        refresh();
    });
    picker_ = labelledField(couriers_, u"اختر المندوب"_s, u"Select Courier"_s);
    Column{loading_, failure_, picker_}.spacing(AppSpace::s10).attachTo(this);
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>&) { refresh(); });
}

// The constructor leaves the buttons out of its column, so whoever shows this content has to place
// them.
QList<QWidget*> DetailsCourierDialog::actions() const { return {cancel_, confirm_}; }

void DetailsCourierDialog::retranslateUi() { refresh(); }

void DetailsCourierDialog::refresh() {
    const AsyncValue<QList<CourierProfileSummary>>& directory = read(courierDirectoryProvider);
    // An error outranks a value: a directory that holds both counts as failed, so exactly one of
    // loading view, failure text and picker is made visible.
    const bool failed = directory.hasError();
    const bool loaded = directory.hasValue() && !failed;
    loading_->setVisible(!loaded && !failed);
    failure_->setVisible(failed);
    picker_->setVisible(loaded);
    if (failed)
        failure_->setText(trText(u"المناديب ماتحملوش: "_s, u"Couriers did not load: "_s) +
                          friendlyErrorMessage(directory.error()));
    if (loaded) {
        const QList<CourierProfileSummary>& couriers = directory.value();
        QList<EditChoice> choices;
        // Say chosen_ is c9 and the directory holds c1 and c2: the rows become c9 as Current
        // Courier, then c1, then c2. With c2 chosen, or nothing, the directory's rows stand alone.
        // Without the extra row the list would have no entry for the id that confirm() sends.
        const bool listed = std::any_of(couriers.begin(), couriers.end(),
                                        [this](const CourierProfileSummary& c) { return c.id == chosen_; });
        if (!chosen_.isEmpty() && !listed) choices.append({chosen_, trText(u"المندوب الحالي"_s, u"Current Courier"_s)});
        for (const CourierProfileSummary& courier : couriers) choices.append({courier.id, courier.fullName});
        fillComboBox(couriers_, choices, chosen_);
    }
    // An id already chosen can be assigned even while the directory cannot be read.
    confirm_->setOnPressed(chosen_.isEmpty() ? std::function<void()>()
                                             : [this] { launch(confirm(), "Assigning the chosen courier"); });
}

// The outcome of runChange is not looked at and nothing here closes the dialog; assign_ receives
// this widget for that purpose.
QCoro::Task<> DetailsCourierDialog::confirm() {
    // The assignment reports how it ended; the button stays busy while it runs.
    co_await runChange(this, {.busy = confirm_, .callerShowsFailure = true}, [&] { return assign_(chosen_, this); });
}

QCoro::Task<> showDetailsCourierDialog(QWidget* context, std::optional<QString> currentCourierId,
                                       DetailsCourierDialog::Assign assign) {
    // actions() has to be read before the frame is moved into run(). The dialog's bool result is
    // not used.
    auto* content = new DetailsCourierDialog(std::move(currentCourierId), std::move(assign));
    AppDialogParts frame;
    frame.title = trText(u"تعيين / نقل لمندوب"_s, u"Assign / Reassign Courier"_s);
    frame.content = content;
    frame.actions = content->actions();
    frame.size = AppDialogSize::sm;
    frame.headerIcon = glyphIcon(AppGlyph::truck);
    co_await AppDialog::run<bool>(context, std::move(frame));
}

}  // namespace tarvo
