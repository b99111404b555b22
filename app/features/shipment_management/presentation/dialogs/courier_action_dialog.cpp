#include "features/shipment_management/presentation/dialogs/courier_action_dialog.h"

#include "core/localization/app_currency.h"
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
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/dialogs/dialog_info_row.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int courierPickerLoadingHeight = 110;  // the room the directory's loading view takes

QLabel* redLine(const QString& key) {
    QLabel* label = plainLabel({}, key);
    label->setWordWrap(true);
    label->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    return label;
}

}  // namespace

CourierActionDialog::CourierActionDialog(CourierActionParts parts, QWidget* parent)
    : ConsumerView(parent),
      parts_(std::move(parts)),
      chosen_(parts_.initialCourierId.value_or(QString())),
      loading_(new AppLoadingView),
      failure_(redLine(u"courier-picker-failure"_s)),
      loaded_(new QWidget),
      couriers_(withKey(new QComboBox, u"courier-picker-list"_s)),
      noCouriers_(redLine(u"courier-picker-none"_s)),
      preview_(plainLabel({}, u"bulk-action-preview"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"courier-picker-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      confirm_(withKey(new AppButton(
                           parts_.confirmLabel, [this] { launch(confirm(), "Acting on a chosen courier"); },
                           AppButtonVariant::primary),
                       u"courier-picker-confirm"_s)) {
    setObjectName(u"courier-picker"_s);
    confirm_->setIcon(glyphIcon(AppGlyph::checkCircle));
    loading_->setFixedHeight(courierPickerLoadingHeight);
    preview_->setWordWrap(true);
    bindText(noCouriers_, u"مفيش مناديب. ضيف مستخدم بدور مندوب الأول."_s,
             u"No couriers available. Add a user with the courier role first."_s);
    connect(couriers_, &QComboBox::activated, this, [this](int index) {
        chosen_ = couriers_->itemData(index).toString();
        refresh();
    });

    auto* count = new DialogInfoRow(u"courier-picker-count"_s);
    bindText(count->label(), u"عدد الشحنات"_s, u"Shipments Count"_s);
    count->setValue(QString::number(parts_.shipments.size()));
    auto* total = new DialogInfoRow(u"courier-picker-total"_s);
    bindText(total->label(), u"إجمالي التحصيل"_s, u"Total COD"_s);
    double cod = 0;
    for (const Shipment& shipment : parts_.shipments) cod += shipment.amountToCollect;
    total->setValue(AppCurrency::format(cod));
    std::vector<LayoutItem> items;
    if (parts_.infoWidget) items.emplace_back(parts_.infoWidget());
    items.emplace_back(count);
    items.emplace_back(total);
    items.emplace_back(labelledField(couriers_, u"اختار المندوب"_s, u"Select Courier"_s));
    items.emplace_back(noCouriers_);
    items.emplace_back(preview_);
    Column{std::move(items)}.spacing(AppSpace::s10).attachTo(loaded_);
    Column{loading_, failure_, loaded_}.attachTo(this);
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>&) { refresh(); });
}

QList<QWidget*> CourierActionDialog::actions() const { return {cancel_, confirm_}; }

void CourierActionDialog::retranslateUi() { refresh(); }

void CourierActionDialog::refresh() {
    const AsyncValue<QList<CourierProfileSummary>>& directory = read(courierDirectoryProvider);
    const bool failed = directory.hasError();
    const bool loaded = directory.hasValue() && !failed;
    loading_->setVisible(!loaded && !failed);
    failure_->setVisible(failed);
    loaded_->setVisible(loaded);
    if (failed)
        failure_->setText(trText(u"المناديب ماتحملوش: "_s, u"Couriers did not load: "_s) +
                          friendlyErrorMessage(directory.error()));
    if (!loaded) return;
    const QList<CourierProfileSummary>& couriers = directory.value();
    QList<EditChoice> choices;
    for (const CourierProfileSummary& courier : couriers) choices.append({courier.id, courier.pickerLabel()});
    fillComboBox(couriers_, choices, chosen_);
    couriers_->parentWidget()->setVisible(!couriers.isEmpty());
    noCouriers_->setVisible(couriers.isEmpty());
    const std::optional<CourierProfileSummary> courier = courierById(couriers, chosen_);
    preview_->setVisible(parts_.confirmationPreview && courier);
    if (parts_.confirmationPreview && courier) preview_->setText(parts_.confirmationPreview(courier->fullName));
}

QCoro::Task<> CourierActionDialog::confirm() {
    if (chosen_.isEmpty()) {
        AppSnackbars::error(this, trText(u"اختار المندوب الأول"_s, u"Select a courier first"_s));
        co_return;
    }
    // The action reports how it ended; the button stays busy while it runs.
    co_await runChange(this, {.busy = confirm_, .callerShowsFailure = true},
                       [&] { return parts_.action(chosen_, this); });
}

QCoro::Task<> showCourierActionDialog(QWidget* context, CourierActionParts parts) {
    const QString title = parts.title;
    auto* content = new CourierActionDialog(std::move(parts));
    AppDialogParts frame;
    frame.title = title;
    frame.content = content;
    frame.actions = content->actions();
    frame.size = AppDialogSize::md;
    frame.headerIcon = glyphIcon(AppGlyph::truck);
    co_await AppDialog::run<bool>(context, std::move(frame));
}

}  // namespace tarvo
