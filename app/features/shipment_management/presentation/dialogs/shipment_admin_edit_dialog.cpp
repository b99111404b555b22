/*
 * Lets an administrator change a shipment's data in one form and sends the result as a single
 * edit. Text fields hold their own values until save reads them, while the drop-downs are views of
 * members such as merchantId_ and status_. A pick updates its member, and refreshChoices fills the
 * boxes again from those members whenever a directory, the zones or the language changes.
 * quoteRate writes a calculated price into the fee field, where it stays editable and is sent by
 * save like a typed one. save validates, sends the edit through the shipment controller, and
 * either closes the dialog with a report or shows the error inside it.
 */
#include "features/shipment_management/presentation/dialogs/shipment_admin_edit_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/finite_number.h"
#include "core/utils/flexible_number.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/localized_decimal.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/data/models/shipment_transition_rules.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment_management/presentation/dialogs/admin_edit_choices.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int adminEditFieldWidth = 310;  // two fields side by side in the large dialog
// The gap in the sum is the horizontal spacing of the Wrap below, so a wide field takes 620 plus
// that gap and lines up with two normal fields. Change the two together.
constexpr int adminEditWideFieldWidth = 2 * adminEditFieldWidth + AppSpace::s12;

// Amounts are shown with two fixed decimals: 45.5 becomes "45.50" and 1.237 becomes "1.24".
// Prefilled fields and a quoted fee both go through here, so they look alike.
QString amountText(double value) { return QString::number(value, 'f', 2); }

QWidget* editField(QWidget* field, const QString& ar, const QString& en, int width = adminEditFieldWidth) {
    QWidget* box = labelledField(field, ar, en);
    box->setFixedWidth(width);
    return box;
}

// An empty result means that the text gave no number. The two callers treat that differently:
// quoteRate falls back to the shipment's stored value, while save refuses to send.
std::optional<double> amountOf(const QLineEdit* field) { return parseTypedAmount(field->text()); }
std::optional<double> weightOf(const QLineEdit* field) { return parseLocalizedDecimal(field->text()); }

}  // namespace

// shipment_ is declared first, so it is filled before the members that read from it; they must use
// shipment_, since the parameter has been moved from by then. zones_ is kept as a reference, so
// the provider has to outlive the dialog. A shipment without a courier is held as an empty
// courierId_, and one without a service type starts as "standard".
ShipmentAdminEditDialog::ShipmentAdminEditDialog(Shipment shipment, const FutureProvider<QList<Zone>>& zones,
                                                 QWidget* parent)
    : ConsumerView(parent),
      shipment_(std::move(shipment)),
      zones_(zones),
      merchantId_(shipment_.merchantId),
      courierId_(shipment_.courierId.value_or(QString())),
      zoneId_(shipment_.zoneId),
      status_(shipment_.status),
      serviceType_(shipment_.serviceType.value_or(u"standard"_s)),
      name_(lineField(u"admin-edit-name"_s, shipment_.customerName)),
      phone_(lineField(u"admin-edit-phone"_s, shipment_.customerPhone)),
      city_(lineField(u"admin-edit-city"_s, shipment_.customerCity)),
      address_(multiLineField(u"admin-edit-address"_s, 2)),
      merchant_(withKey(new QComboBox, u"admin-edit-merchant"_s)),
      courier_(withKey(new QComboBox, u"admin-edit-courier"_s)),
      zone_(withKey(new QComboBox, u"admin-edit-zone"_s)),
      statusBox_(withKey(new QComboBox, u"admin-edit-status"_s)),
      service_(withKey(new QComboBox, u"admin-edit-service"_s)),
      cod_(lineField(u"admin-edit-cod"_s, amountText(shipment_.amountToCollect))),
      fee_(lineField(u"admin-edit-fee"_s, amountText(shipment_.shippingCost))),
      weight_(lineField(u"admin-edit-weight"_s, amountText(shipment_.weight))),
      attempts_(lineField(u"admin-edit-attempts"_s, QString::number(shipment_.maxDeliveryAttempts))),
      rate_(bindText(
          withKey(new AppButton(
                      {}, [this] { launch(quoteRate(), "Quoting a shipping rate"); }, AppButtonVariant::secondary),
                  u"admin-edit-rate"_s),
          u"احسب السعر"_s, u"Calculate Rate"_s)),
      notes_(multiLineField(u"admin-edit-notes"_s, 2)),
      error_(plainLabel({}, u"admin-edit-error"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"admin-edit-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      save_(bindText(
          withKey(new AppButton(
                      {}, [this] { launch(save(), "Saving an administrative edit"); }, AppButtonVariant::primary),
                  u"admin-edit-save"_s),
          u"حفظ"_s, u"Save"_s)) {
    setObjectName(u"admin-edit-dialog"_s);
    address_->setPlainText(shipment_.customerAddress);
    notes_->setPlainText(shipment_.adminNotes.value_or(QString()));
    error_->setWordWrap(true);
    error_->setVisible(false);
    error_->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    // The hint merely steers input methods such as on-screen keyboards and does not restrict the
    // text, which is why save parses these four fields itself.
    for (QLineEdit* number : {cod_, fee_, weight_, attempts_}) number->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    // QComboBox::activated fires on a user's choice and not when code changes the index, so
    // refilling the boxes in refreshChoices cannot come back through these handlers and overwrite
    // the members.
    connect(merchant_, &QComboBox::activated, this,
            [this](int index) { merchantId_ = merchant_->itemData(index).toString(); });
    connect(courier_, &QComboBox::activated, this,
            [this](int index) { chooseCourier(courier_->itemData(index).toString()); });
    // Item data holds the zone id as text. If it does not parse, zoneId_ becomes empty, and the
    // refresh is what then disables the rate button, or enables it again for a real zone.
    connect(zone_, &QComboBox::activated, this, [this](int index) {
        zoneId_ = parseInteger(zone_->itemData(index).toString());
        refreshChoices();
    });
    connect(statusBox_, &QComboBox::activated, this, [this](int index) {
        // A value that matches no known status keeps the current choice instead of clearing it.
        status_ = tryParseShipmentStatus(statusBox_->itemData(index).toString()).value_or(status_);
        refreshChoices();
    });
    connect(service_, &QComboBox::activated, this,
            [this](int index) { serviceType_ = service_->itemData(index).toString(); });

    // The status box shares a container with its hint so that the Wrap moves them as one item when
    // the fields flow to another row.
    auto* statusRoom = new QWidget;
    QLabel* legalOnly = bindText(plainLabel({}, u"admin-edit-status-hint"_s), u"التحويلات القانونية فقط"_s,
                                 u"Legal transitions only"_s);
    Column{editField(statusBox_, u"الحالة"_s, u"Status"_s), legalOnly}.spacing(AppSpace::s2).attachTo(statusRoom);
    Column{
        Wrap{editField(name_, u"اسم المستلم"_s, u"Consignee Name"_s), editField(phone_, u"الهاتف"_s, u"Phone"_s),
             editField(city_, u"المدينة / المنطقة"_s, u"City / Region"_s),
             editField(address_, u"عنوان التسليم"_s, u"Delivery Address"_s, adminEditWideFieldWidth),
             editField(merchant_, u"التاجر"_s, u"Merchant"_s), editField(courier_, u"المندوب"_s, u"Courier"_s),
             editField(zone_, u"المنطقة / السعر"_s, u"Zone / Rate"_s), statusRoom,
             editField(service_, u"نوع الخدمة"_s, u"Service Type"_s),
             editField(cod_, u"مبلغ التحصيل"_s, u"COD Amount"_s), editField(fee_, u"رسوم الشحن"_s, u"Shipping Fee"_s),
             editField(weight_, u"الوزن"_s, u"Weight"_s), editField(attempts_, u"عدد المحاولات"_s, u"Max Attempts"_s),
             rate_, editField(notes_, u"ملاحظات الأدمن"_s, u"Admin Notes"_s, adminEditWideFieldWidth)}
            .spacing(AppSpace::s12, AppSpace::s12),
        error_}
        .spacing(AppSpace::s12)
        .attachTo(this);

    // The directories and zones are asynchronous and may arrive or change while the dialog is
    // open. The direct call at the end fills the boxes for the first time, whatever has loaded by
    // then.
    watch(merchantDirectoryProvider, [this](const AsyncValue<QList<Json>>&) { refreshChoices(); });
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>&) { refreshChoices(); });
    watch(zones_, [this](const AsyncValue<QList<Zone>>&) { refreshChoices(); });
    refreshChoices();
}

QList<QWidget*> ShipmentAdminEditDialog::actions() const { return {cancel_, save_}; }

// The items of the drop-downs are plain strings in the language of the moment, unlike the labels
// tied to both languages by bindText, so a language change has to rebuild them.
void ShipmentAdminEditDialog::retranslateUi() { refreshChoices(); }

// Each box is refilled with its current member as the selected value, so what the user picked is
// carried over a reload. The merchant, courier and zone lists are also given the shipment's
// original value, separate from the current pick.
void ShipmentAdminEditDialog::refreshChoices() {
    fillComboBox(merchant_, merchantChoices(read(merchantDirectoryProvider), shipment_.merchantId), merchantId_);
    fillComboBox(courier_, courierChoices(read(courierDirectoryProvider), shipment_.courierId), courierId_);
    fillComboBox(zone_, zoneChoices(read(zones_), shipment_.zoneId), zoneId_ ? QString::number(*zoneId_) : QString());
    QList<EditChoice> statuses;
    // The targets come from the shipment's stored status and not from status_. Picking one
    // therefore does not change which others are offered, and the user can still switch between
    // them before saving.
    for (ShipmentStatus target : ShipmentTransitionRules::legalTargets(shipment_.status))
        statuses.append({shipmentStatusDbValue(target), ShipmentStatusLabel::forStatus(target)});
    fillComboBox(statusBox_, statuses, shipmentStatusDbValue(status_));
    fillComboBox(service_, serviceTypeChoices(), serviceType_);
    // A quote is priced for a zone, so there is nothing to ask for without one; quoteRate repeats
    // the check before it reads the optional.
    rate_->setEnabled(zoneId_.has_value());
}

// The status rule compares the new courier with the shipment's original one and may replace
// status_. The refresh must follow, or the status box would keep showing the old value while save
// sent the new one.
void ShipmentAdminEditDialog::chooseCourier(const QString& courierId) {
    courierId_ = courierId;
    status_ = statusAfterCourierChoice(status_, courierId_, shipment_.courierId);
    refreshChoices();
}

// Asks for a price with the values now in the form, saved or not, and puts the answer into the fee
// field. The dialog may be closed during the wait, so the QPointer is taken before it and checked
// after it, and the shared pointer keeps the repository alive meanwhile.
QCoro::Task<> ShipmentAdminEditDialog::quoteRate() {
    if (!zoneId_) co_return;
    QPointer self(this);
    const std::shared_ptr<const ShipmentRepository> repository = read(shipmentRepositoryProvider);
    // Unreadable text does not block a quote: with letters in the COD field, the shipment's stored
    // amount is used, and the same goes for the weight.
    const double cod = amountOf(cod_).value_or(shipment_.amountToCollect);
    const double weight = weightOf(weight_).value_or(shipment_.weight);
    std::optional<double> cost;
    try {
        const Json quote =
            co_await repository->calculateShippingPrice(merchantId_, serviceType_, *zoneId_, cod, weight);
        // A reply that is not an object, or has no final_cost, leaves cost empty and so counts
        // like a failed quote.
        if (quote.is_object() && quote.contains("final_cost")) cost = flexibleDouble(quote["final_cost"]);
    } catch (...) {
        // A failed quote leaves the fee as it was.
    }
    // self has to be tested first, because fee_ belongs to the dialog and is gone with it.
    if (self && cost) fee_->setText(amountText(*cost));
}

// Checks the form, copies it into a ShipmentAdminEdit and awaits the change. On a failure the
// fields are left untouched, so the user can correct them and save again.
QCoro::Task<> ShipmentAdminEditDialog::save() {
    const std::optional<double> cod = amountOf(cod_);
    const std::optional<double> fee = amountOf(fee_);
    const std::optional<double> weight = weightOf(weight_);
    // Localized digits are normalized before the integer parse, as the attempt limit may be typed
    // in either language's numerals.
    const std::optional<qint64> attempts = parseInteger(normalizeLocalizedDigits(attempts_->text().trimmed()));
    const bool blank = name_->text().trimmed().isEmpty() || phone_->text().trimmed().isEmpty() ||
                       city_->text().trimmed().isEmpty() || trimmedText(address_).isEmpty();
    // The four consignee texts must hold more than spaces, the three amounts must be readable, and
    // attempts must be at least 1: "0" is refused and "1" passes. Past this check the optionals
    // can be dereferenced.
    if (blank || !cod || !fee || !weight || !attempts || *attempts <= 0) {
        AppSnackbars::error(this, trText(u"راجع بيانات الشحنة قبل الحفظ"_s, u"Review shipment fields before saving"_s));
        co_return;
    }
    ShipmentAdminEdit edit;
    // Trimming served the check alone; the edit carries the text as typed.
    edit.customerName = name_->text();
    edit.customerPhone = phone_->text();
    edit.city = city_->text();
    edit.customerAddress = address_->toPlainText();
    edit.merchantId = merchantId_;
    edit.courierId = courierId_;
    edit.zoneId = zoneId_;
    edit.serviceType = serviceType_;
    edit.amountToCollect = *cod;
    edit.shippingCost = *fee;
    edit.weight = *weight;
    edit.maxDeliveryAttempts = *attempts;
    edit.adminNote = notes_->toPlainText();
    // Clears the message of an earlier failed try before the new one starts.
    error_->setVisible(false);
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The lambda captures by reference, which works because edit lives in this coroutine's frame
    // until the awaited change is done. callerShowsFailure leaves the error to the code below,
    // which shows it in error_.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = save_, .callerShowsFailure = true}, [&] {
        // The stored shipment goes along with the edit and the chosen status, so the controller
        // has both the old and the new values.
        return controller.updateShipmentAdmin(edit, shipment_, status_);
    });
    if (change.succeeded()) {
        AppDialog::closeWith(this, ShipmentChangeReport::of(*change.outcome(), trText(u"تم تعديل بيانات الشحنة"_s,
                                                                                      u"Shipment details updated"_s)));
        co_return;
    }
    // An outcome that neither succeeded nor failed has no error to show, so the widgets are left
    // alone.
    if (!change.failed()) co_return;
    error_->setText(friendlyErrorMessage(change.error()));
    error_->setVisible(true);
}

QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentAdminEditDialog(QWidget* context, Shipment shipment,
                                                                             const FutureProvider<QList<Zone>>& zones) {
    // The dialog gets a copy of the shipment, not a move, because the title still needs its
    // tracking number. The actions are read before parts is handed over.
    auto* content = new ShipmentAdminEditDialog(shipment, zones);
    AppDialogParts parts;
    parts.title = trText(u"تعديل الشحنة "_s, u"Edit Shipment "_s) + shipment.trackingNumber;
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::lg;
    parts.headerIcon = glyphIcon(AppGlyph::document);
    return AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
