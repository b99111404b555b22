/*
 * Collects what a courier must enter to record a delivery, a partial delivery or a failed attempt,
 * and sends it as one record. The constructor lays out the rows for all of these kinds, and
 * refresh then derives visibility, labels and enabled states from the members, so handlers change
 * a member and call refresh. Saving reads the fields into a form, runs the proof checks, asks for
 * confirmation of a delivery, and then records the outcome with the signature and position. The
 * dialog's opener builds the content first, since the frame takes its icon and buttons from it,
 * and answers whether a record was made.
 */
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/location_service_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_outcome_texts.h"
#include "features/courier/presentation/outcomes/courier_proof_checks.h"
#include "features/courier/presentation/outcomes/courier_quick_status.h"
#include "features/courier/presentation/outcomes/courier_signature_pad.h"
#include "features/courier/presentation/providers/courier_outcome_recording.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int proofButtonHeight = 44;
// The order matters: the chips are added to methods_ in this order and refresh pairs the two by
// index. The strings are also the values written to the record, and "cash" is the one the proof
// checks and the transfer row compare with.
const QString collectionMethods[] = {u"cash"_s, u"instapay"_s, u"vodafone_cash"_s};

CourierChip::Look proofChipLook(bool selected, const QString& icon = {}) {
    if (selected)
        return {icon, AppPalette::blue600, AppPalette::blue600, AppPalette::blue600,
                color_space::withOpacity(AppPalette::blue600, 0.12)};
    return {icon, AppColors::textSubOn(), AppColors::textOn(), AppColors::borderColor(), 0};
}

// Full and partial deliveries share the last icon, as does any status not tested here.
QString proofStatusIcon(ShipmentStatus status) {
    if (status == ShipmentStatus::returned) return u"assignment_return"_s;
    if (status == ShipmentStatus::rescheduled) return u"event_repeat"_s;
    return u"local_shipping"_s;
}

QLineEdit* proofLineField(const QString& key) { return withKey(new QLineEdit, key); }

// The frame's header icon, which follows the dialog's status as the quick statuses change it.
class ProofStatusIconEngine : public QIconEngine {
public:
    // Holds the status through a shared pointer, not a copy, so a change the dialog writes there
    // reaches an icon already handed to the frame.
    explicit ProofStatusIconEngine(std::shared_ptr<const ShipmentStatus> status) : status_(std::move(status)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        current().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Goes through scaledPixmap with a scale of 1.0, so both requests draw the icon in one
        // place.
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return current().pixmap(size, scale, mode, state);
    }
    // The clone shares the same status pointer. With a copy of the status instead, a detached
    // QIcon would keep the icon of the moment it was cloned.
    QIconEngine* clone() const override { return new ProofStatusIconEngine(status_); }

private:
    // Looked up again on each request and not cached, because the status may have changed since
    // the last paint.
    QIcon current() const { return materialIcon(proofStatusIcon(*status_), {}); }

    std::shared_ptr<const ShipmentStatus> status_;
};

}  // namespace

// Builds the tinted summary at the top from the shipment as it is now; the texts are set once and
// do not follow later changes. The consignee line may wrap, and an exchange adds a fourth row
// reminding the courier to take the old parcel back.
QWidget* courierProofShipmentHeader(const Shipment& shipment) {
    auto* tracking = courierText(u"courier-proof-tracking"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 800};
    });
    tracking->setText(shipment.trackingNumber);
    auto* consignee = courierText(u"courier-proof-consignee"_s,
                                  [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
    consignee->setText(shipment.customerName + u" - "_s + shipment.customerCity);
    auto* cod = courierText(u"courier-proof-cod"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
    });
    cod->setText(trText(u"التحصيل: "_s, u"COD: "_s) + AppCurrencyBuildContext().formatMoney(shipment.amountToCollect));
    std::vector<LayoutItem> rows{tracking, consignee, cod};
    if (shipment.isExchange()) {
        auto* note = courierText(u"courier-proof-exchange"_s, [] {
            return TarvoFonts::Options{.color = AppPalette::cyan500, .fontSize = 13, .fontWeight = 700};
        }, 3);
        note->setText(trText(u"شحنة استبدال: خد الطرد القديم من العميل وسلمه للمخزن وقت التسوية"_s,
                             u"Exchange shipment: take the old parcel from the customer and hand it to the warehouse at settlement"_s));
        rows.emplace_back(Row{courierIcon(u"swap_horiz"_s, 18, [] { return AppPalette::cyan500; }), Flex{1, note}}
                              .spacing(AppSpace::s6));
    }
    return withKey(courierTintedBox(Column{std::move(rows)}.spacing(AppSpace::s4).build(), AppPalette::blue600, 0.07, 0.2,
                                    AppRadius::rMedium, QMargins(12, 10, 12, 10)),
                   u"courier-proof-header"_s);
}

// Creates the widgets, wires them and ends with a first refresh. notDelivered_ and partial_ are
// taken from the opening status, and the quick statuses later change status_ alone, so the set of
// rows for a failed attempt stays while the status moves between returned and rescheduled.
// position_ is made together with the dialog, but its result is awaited only when the record is
// saved.
CourierProofDialog::CourierProofDialog(Shipment shipment, ShipmentStatus status, QString title,
                                       std::optional<QString> initialReason, CourierContactHooks contact, QWidget* parent)
    : ConsumerView(parent),
      shipment_(std::move(shipment)),
      status_(status),
      title_(std::move(title)),
      contact_(std::move(contact)),
      notDelivered_(status == ShipmentStatus::returned || status == ShipmentStatus::rescheduled),
      partial_(status == ShipmentStatus::partialDelivered),
      shownStatus_(std::make_shared<ShipmentStatus>(status)),
      position_(std::make_unique<CourierRecordPosition>(*read(locationServiceProvider),
                                                        read(courierRecordPositionLimitProvider))) {
    setObjectName(u"courier-proof-dialog"_s);
    recipient_ = proofLineField(u"courier-proof-recipient"_s);
    amount_ = proofLineField(u"courier-proof-amount"_s);
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A failed attempt starts at 0 and a delivery at the amount due, so a courier who collected
    // exactly that need not type. An amount of 250 is shown as "250.00".
    amount_->setText(notDelivered_ ? u"0"_s : QString::number(shipment_.amountToCollect, 'f', 2));
    amountLabel_ = plainLabel({}, u"courier-proof-amount-label"_s);
    amountLabel_->setBuddy(amount_);
    auto* currency = plainLabel(AppCurrencyBuildContext().currencyLabel(), u"courier-proof-currency"_s);

    std::vector<LayoutItem> methodChips;
    for (const QString& method : collectionMethods) {
        const TextSource label = method == u"cash"_s       ? bilingual(u"كاش"_s, u"Cash"_s)
                                 : method == u"instapay"_s ? bilingual(u"إنستاباي"_s, u"InstaPay"_s)
                                                           : bilingual(u"فودافون كاش"_s, u"VF Cash"_s);
        auto* chip = new CourierChip(u"courier-proof-method-"_s + method, label, [this, method](bool) { chooseMethod(method); });
        methods_ << chip;
        methodChips.emplace_back(Flex{1, chip});
    }
    methodRow_ = Row{std::move(methodChips)}.spacing(AppSpace::s6).build();
    transfer_ = proofLineField(u"courier-proof-transfer"_s);
    transferRow_ = labelledField(transfer_, u"الرقم المرجعي للتحويل (أو ارفع صورة الإيصال بالأسفل)"_s,
                                 u"Transfer Reference (or attach receipt photo below)"_s);

    otpStatus_ = plainLabel({}, u"courier-proof-otp-status"_s);
    otpStatus_->setWordWrap(true);
    // refresh writes the same two wordings when otpSent_ changes, so a change of text belongs in
    // both places. The photo and save buttons are paired with refresh in the same way.
    otpSend_ = courierOutlinedButton(u"courier-proof-otp-send"_s, [this] {
        return otpSent_ ? trText(u"إعادة إرسال"_s, u"Resend"_s) : trText(u"إرسال الكود"_s, u"Send OTP"_s);
    }, {}, std::nullopt, proofButtonHeight, 13, [this] { launch(sendOtp(), "Sending the delivery code"); });
    otpCode_ = proofLineField(u"courier-proof-otp-code"_s);
    // Matches the length verifyOtp requires before it asks the repository.
    otpCode_->setMaxLength(6);
    bindText(otpCode_, bilingual(u"أدخل الكود (6 أرقام)"_s, u"Enter 6-digit OTP"_s));
    otpVerify_ = courierFilledButton(u"courier-proof-otp-verify"_s, bilingual(u"تأكيد"_s, u"Verify"_s), {},
                                     AppPalette::blue600, proofButtonHeight, 13, [this] { launch(verifyOtp(), "Checking the delivery code"); });
    otpCodeRow_ = Row{Flex{1, otpCode_}, otpVerify_}.spacing(AppSpace::s8).build();
    // The colour is a callback that reads otpVerified_, so it can turn green later; the glyph
    // itself is swapped in refresh.
    otpIcon_ = courierIcon(u"password"_s, 20, [this] { return otpVerified_ ? AppPalette::emerald500 : AppColors::textSubOn(); });
    auto* otpContent = Column{Row{otpIcon_, Flex{1, otpStatus_}, otpSend_}.spacing(AppSpace::s8), otpCodeRow_}
                           .spacing(AppSpace::s8)
                           .build();
    // Its border turns green once the code is verified.
    otpBox_ = withKey(new FilledBox([this] {
                          return FilledBox::Look{0, otpVerified_ ? AppPalette::emerald500 : AppColors::borderColor(),
                                                 AppRadius::rMedium};
                      }),
                      u"courier-proof-otp"_s);
    Column{otpContent}.padding(QMargins(10, 10, 10, 10)).attachTo(otpBox_);

    // Shown for a failed attempt until a contact is known. The refresh after the call asks
    // contact_.lastContact again, so the button can disappear as soon as that hook reports one.
    // The call hook may be empty, in which case a press only refreshes.
    callFirst_ = courierOutlinedButton(u"courier-proof-call-first"_s,
                                       bilingual(u"اتصل بالعميل الأول قبل ما تسجل إن الشحنة ماتسلمتش"_s,
                                                 u"Call the customer before recording that it was not delivered"_s),
                                       u"phone"_s, AppPalette::amber500, proofButtonHeight, 13, [this] {
                                           if (contact_.callConsignee) contact_.callConsignee();
                                           refresh();
                                       });

    // The two refusal chips act as shortcuts, not as a choice that is stored: they write into the
    // amount field, and the courier may still edit it afterwards. Their look is set once below as
    // unselected, and refresh leaves it alone.
    auto* refuseNothing = new CourierChip(u"courier-proof-refusal-none"_s, [] { return courierRefusedNoCollectionChip(); },
                                          [this](bool) { amount_->setText(u"0"_s); });
    auto* refuseFee = new CourierChip(u"courier-proof-refusal-fee"_s,
                                      [cost = shipment_.shippingCost] { return courierShippingFeeOnlyChip(cost); }, [this](bool) {
                                          // The fee is written with two decimals, so a cost of
                                          // 45.5 becomes "45.50". The reason is filled in only
                                          // when it is blank, which keeps a reason the courier has
                                          // typed or picked.
                                          amount_->setText(QString::number(shipment_.shippingCost, 'f', 2));
                                          if (reason_->toPlainText().trimmed().isEmpty())
                                              reason_->setPlainText(trText(u"مرفوض من العميل مع دفع رسوم الشحن"_s,
                                                                           u"Refused by consignee with shipping fee paid"_s));
                                      });
    refuseNothing->setSelected(false, proofChipLook(false, u"money_off"_s));
    refuseFee->setSelected(false, proofChipLook(false, u"local_shipping"_s));
    refusalRow_ = Wrap{refuseNothing, refuseFee}.spacing(AppSpace::s6).build();

    auto* original = plainLabel(courierOriginalQuantityLine(shipment_.originalItemCount), u"courier-proof-original-count"_s);
    original->setWordWrap(true);
    count_ = proofLineField(u"courier-proof-count"_s);
    count_->setInputMethodHints(Qt::ImhDigitsOnly);
    countRow_ = Column{original, labelledField(count_, u"عدد القطع المسلمة"_s, u"Delivered Quantity"_s)}.spacing(AppSpace::s6).build();

    std::vector<LayoutItem> quickChips;
    const QList<CourierQuickStatus> quickStatuses = courierQuickStatuses();
    // The chip remembers its index, not the status. chooseQuickStatus and refresh both call
    // courierQuickStatuses again and look up by that index, so the list must keep the same order
    // and length while the dialog is open.
    for (int i = 0; i < quickStatuses.size(); ++i) {
        const CourierQuickStatus value = quickStatuses[i];
        auto* chip = new CourierChip(u"courier-proof-quick-"_s + courierQuickStatusName(value),
                                     [value] { return courierQuickStatusLabel(value); }, [this, i](bool) { chooseQuickStatus(i); });
        quick_ << chip;
        quickChips.emplace_back(chip);
    }
    reason_ = multiLineField(u"courier-proof-reason"_s, 2);
    // Set before textChanged is connected. The other way round, this text would run refresh while
    // the photo button, the recipient row and other widgets it touches do not exist yet.
    if (initialReason) reason_->setPlainText(*initialReason);
    // The quick chips are highlighted by comparing the reason's text, so each edit has to run
    // refresh.
    connect(reason_, &QPlainTextEdit::textChanged, this, &CourierProofDialog::refresh);
    quickRow_ = Column{Wrap{std::move(quickChips)}.spacing(AppSpace::s6), labelledField(reason_, u"السبب"_s, u"Reason"_s)}
                    .spacing(AppSpace::s8)
                    .build();
    notes_ = multiLineField(u"courier-proof-notes"_s, 2);

    photoButton_ = courierOutlinedButton(u"courier-proof-photo"_s, [this] {
        return photo_ ? trText(u"تم اختيار: "_s, u"Selected: "_s) + photo_->fileName
                      : trText(u"إضافة صورة إثبات"_s, u"Attach Proof Photo"_s);
    }, u"photo_camera"_s, std::nullopt, proofButtonHeight, 13, [this] { launch(attachPhoto(), "Attaching a proof photo"); });
    photoSize_ = plainLabel({}, u"courier-proof-photo-size"_s);

    pad_ = new CourierSignaturePad;
    clearSignature_ = courierOutlinedButton(u"courier-proof-clear-signature"_s, bilingual(u"مسح التوقيع"_s, u"Clear Signature"_s),
                                            {}, std::nullopt, 36, 12, [this] { pad_->clear(); });
    auto* signatureTitle = bindText(plainLabel({}, u"courier-proof-signature-title"_s), bilingual(u"توقيع المستلم"_s, u"Recipient Signature"_s));
    QFont bold = signatureTitle->font();
    bold.setBold(true);
    signatureTitle->setFont(bold);
    signatureRow_ = Column{signatureTitle, pad_, Align{Qt::AlignLeading, clearSignature_}}.spacing(AppSpace::s6).build();

    // Every part is laid out once; those the kind of record does not use stay hidden.
    recipientRow_ = labelledField(recipient_, u"اسم المستلم"_s, u"Recipient Name"_s);
    std::vector<LayoutItem> rows{courierProofShipmentHeader(shipment_),
                                 recipientRow_,
                                 Column{amountLabel_, Row{Flex{1, amount_}, currency}.spacing(AppSpace::s6)}.spacing(AppSpace::s4),
                                 methodRow_,
                                 transferRow_,
                                 otpBox_,
                                 callFirst_,
                                 refusalRow_,
                                 countRow_,
                                 quickRow_,
                                 labelledField(notes_, u"ملاحظات"_s, u"Notes"_s),
                                 Column{photoButton_, photoSize_}.spacing(AppSpace::s4),
                                 signatureRow_};
    Column{std::move(rows)}.spacing(AppSpace::s12).attachTo(this);
    // The buttons from createActions do not exist at this point, which is why refresh tests
    // cancel_ and save_ before using them.
    refresh();
}

// Defined here, where the type position_ owns is complete, as a unique_ptr needs that to delete
// it.
CourierProofDialog::~CourierProofDialog() = default;

// Makes the frame's buttons and keeps them as members so that refresh can disable them during a
// save. It runs after the constructor, so it ends with its own refresh to bring the new buttons in
// line with the current state.
QList<QWidget*> CourierProofDialog::createActions() {
    cancel_ = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"courier-proof-cancel"_s),
                       bilingual(u"إلغاء"_s, u"Cancel"_s));
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    save_ = withKey(new AppButton({}, [this] { launch(save(), "Saving a courier's record"); }, AppButtonVariant::primary),
                    u"courier-proof-save"_s);
    bindText(save_, [this] { return saving_ ? trText(u"جاري الحفظ..."_s, u"Saving..."_s) : trText(u"حفظ العملية"_s, u"Save"_s); });
    refresh();
    return {cancel_, save_};
}

void CourierProofDialog::changeEvent(QEvent* event) {
    ConsumerView::changeEvent(event);
    // Several labels get their words from plain setText calls in refresh and are not bound to a
    // bilingual source, so a change of language must run it again.
    if (event->type() == QEvent::LanguageChange) refresh();
}

// Fills in the quick status's reason and moves the dialog to its status. Writing the reason may
// already run refresh through textChanged, still with the old status, so the refresh at the end is
// the one that shows the new state.
void CourierProofDialog::chooseQuickStatus(int index) {
    const CourierQuickStatus value = courierQuickStatuses().at(index);
    reason_->setPlainText(courierQuickStatusReason(value));
    const ShipmentStatus chosen = courierQuickStatusStatus(value);
    // The amount is touched only when the status really changes. Going from returned with "45.00"
    // typed to rescheduled sets "0", because refresh then locks the field and the courier could
    // not clear it; going back to returned unlocks it and leaves the 0.
    if (chosen != status_) {
        status_ = chosen;
        if (status_ == ShipmentStatus::rescheduled) amount_->setText(u"0"_s);
    }
    refresh();
}

void CourierProofDialog::chooseMethod(const QString& method) {
    method_ = method;
    refresh();
}

// save passes this to runChange as its busy callback, so saving_ both blocks a second save and
// drives the disabled and loading buttons.
void CourierProofDialog::setSaving(bool saving) {
    saving_ = saving;
    refresh();
}

// The engine gets shownStatus_ itself, so the icon follows the dialog after it has been handed
// out. QIcon takes ownership of the engine.
QIcon CourierProofDialog::headerIcon() const { return QIcon(new ProofStatusIconEngine(shownStatus_)); }

// Recomputes what the dialog shows from its members, so it can be called at any time after
// construction and as often as needed. It must not write to reason_: that field's textChanged
// signal calls refresh, and the two would call each other.
void CourierProofDialog::refresh() {
    // The new value is written through the shared pointer, not by replacing the pointer, or the
    // icon would go on reading the old one. The whole window is repainted because the header icon
    // belongs to the frame outside this widget.
    if (*shownStatus_ != status_) {
        *shownStatus_ = status_;
        window()->update();
    }
    const bool returned = status_ == ShipmentStatus::returned;
    amountLabel_->setText(returned ? courierRefusalAmountLabel()
                                   : trText(u"المبلغ المحصل فعليا"_s, u"Collected Cash Amount"_s));
    // A rescheduled attempt collects nothing, so its amount cannot be edited; a returned one may
    // still carry a shipping fee.
    amount_->setEnabled(status_ != ShipmentStatus::rescheduled);
    for (int i = 0; i < methods_.size(); ++i) methods_[i]->setSelected(collectionMethods[i] == method_, proofChipLook(collectionMethods[i] == method_));
    recipientRow_->setVisible(isDelivery());
    methodRow_->setVisible(isDelivery());
    transferRow_->setVisible(isDelivery() && method_ != u"cash"_s);
    countRow_->setVisible(partial_);
    quickRow_->setVisible(notDelivered_);
    signatureRow_->setVisible(isDelivery());

    otpBox_->setVisible(isDelivery());
    otpStatus_->setText(otpVerified_ ? trText(u"تم تأكيد كود OTP بنجاح"_s, u"OTP Verified"_s)
                                     : trText(u"التحقق بكود OTP عبر واتساب (حسب سياسة الشركة)"_s,
                                              u"WhatsApp OTP Verification (per company policy)"_s));
    otpSend_->setVisible(!otpVerified_);
    otpSend_->setText(otpSent_ ? trText(u"إعادة إرسال"_s, u"Resend"_s) : trText(u"إرسال الكود"_s, u"Send OTP"_s));
    otpSend_->setEnabled(!otpBusy_);
    // The code field is there only between a successful send and a successful check.
    otpCodeRow_->setVisible(otpSent_ && !otpVerified_);
    otpVerify_->setEnabled(!otpBusy_);
    otpIcon_->setIcon(materialIcon(otpVerified_ ? u"verified"_s : u"password"_s, {}));
    // Repaints the box so that its look callback is read again and the border takes the colour for
    // otpVerified_.
    otpBox_->update();

    // A missing lastContact hook counts as no contact, so the button then stays visible for a
    // failed attempt.
    callFirst_->setVisible(notDelivered_ && !(contact_.lastContact && contact_.lastContact()));
    // The shortcuts make sense only for a refusal with a fee to collect, so a shipping cost of 0
    // hides both.
    refusalRow_->setVisible(notDelivered_ && returned && shipment_.shippingCost > 0);
    const QString reason = reason_->toPlainText();
    const QList<CourierQuickStatus> quickStatuses = courierQuickStatuses();
    for (int i = 0; i < quick_.size(); ++i) {
        // The selection is not stored but derived from the exact text. Changing one letter of a
        // quick reason clears its highlight, and an initial reason equal to one of them is
        // highlighted from the start.
        const bool selected = reason == courierQuickStatusReason(quickStatuses[i]);
        quick_[i]->setSelected(selected, proofChipLook(selected, courierQuickStatusIcon(quickStatuses[i])));
    }

    photoButton_->setText(photo_ ? trText(u"تم اختيار: "_s, u"Selected: "_s) + photo_->fileName
                                 : trText(u"إضافة صورة إثبات"_s, u"Attach Proof Photo"_s));
    photoButton_->setEnabled(!saving_);
    photoSize_->setVisible(photo_.has_value());
    // The size is that of the bytes that save sends, not of a file on disk.
    if (photo_) photoSize_->setText(courierCompressedPhotoLine(photo_->bytes.size()));
    clearSignature_->setEnabled(!saving_);
    if (cancel_) cancel_->setEnabled(!saving_);
    if (save_) {
        save_->setText(saving_ ? trText(u"جاري الحفظ..."_s, u"Saving..."_s) : trText(u"حفظ العملية"_s, u"Save"_s));
        save_->setLoading(saving_);
    }
}

// Lets the courier pick a photo, and may be repeated to replace the earlier one. It does nothing
// during a save.
QCoro::Task<void> CourierProofDialog::attachPhoto() {
    if (saving_) co_return;
    QPointer self(this);
    try {
        std::optional<CourierProofPhoto> picked = co_await pickCourierProofPhoto(this);
        // The dialog may be gone by the time the picker answers, so self is tested before a member
        // is touched. An empty answer leaves the earlier photo in place.
        if (!self || !picked) co_return;
        photo_ = std::move(picked);
        refresh();
    } catch (const CourierProofPhotoException& failure) {
        if (self) AppSnackbars::error(this, failure.message());  // the earlier photo stays
    }
}

// Asks the repository to send the code to the consignee. otpBusy_ is shared with verifyOtp, so
// while one of the two requests is running the other returns at once and both buttons are
// disabled.
QCoro::Task<void> CourierProofDialog::sendOtp() {
    if (otpBusy_) co_return;
    const auto repository = read(shipmentRepositoryProvider);
    const QString id = shipment_.id;
    const auto change = co_await runChange(
        this,
        {.setBusy = [this](bool busy) { otpBusy_ = busy; refresh(); },
         .success = bilingual(u"تم إرسال كود التأكيد للعميل على واتساب"_s, u"OTP sent to consignee via WhatsApp"_s)},
        [&] { return repository->sendDeliveryOtp(id); });
    // otpSent_ changes only on success, which is what reveals the code field. A failed resend
    // leaves it true, so a code sent earlier can still be entered.
    if (!change.succeeded()) co_return;
    otpSent_ = true;
    refresh();
}

QCoro::Task<void> CourierProofDialog::verifyOtp() {
    if (otpBusy_) co_return;
    // The digits are normalized and the spaces trimmed before the length is tested. An entry such
    // as "12345" has five characters and ends here without a request.
    const QString code = normalizeLocalizedDigits(otpCode_->text()).trimmed();
    if (code.size() != 6) co_return;
    const auto repository = read(shipmentRepositoryProvider);
    const QString id = shipment_.id;
    const auto change = co_await runChange(this, {.setBusy = [this](bool busy) { otpBusy_ = busy; refresh(); }},
                                           [&] { return repository->verifyDeliveryOtp(id, code); });
    if (!change.succeeded()) co_return;
    otpVerified_ = true;
    refresh();
}

// Takes the form from fields to a recorded outcome. The order is fixed: the checks come first so
// that the courier is not asked to confirm a form that cannot be saved, and the busy state starts
// only with the request itself.
QCoro::Task<void> CourierProofDialog::save() {
    if (saving_) co_return;
    QPointer self(this);
    CourierProofForm form;
    form.notDelivered = notDelivered_;
    form.partial = partial_;
    form.amountText = amount_->text();
    form.collectionMethod = method_;
    form.transferReference = transfer_->text();
    form.reason = reason_->toPlainText();
    form.itemCountText = count_->text();
    form.hasPhoto = photo_.has_value();
    const CourierProofCheck check = checkCourierProof(shipment_, form);
    // The first failing check is shown and the dialog stays open with its fields as they were.
    if (check.error) {
        AppSnackbars::error(this, *check.error);
        co_return;
    }
    // A delivery asks for confirmation with the amount as it was read, so a mistyped sum can still
    // be noticed; a failed attempt is recorded without this step.
    if (isDelivery()) {
        AppConfirmOptions options;
        options.cancelLabel = trText(u"مراجعة"_s, u"Review"_s);
        const bool confirmed =
            co_await AppConfirmDialog::show(this, title_, courierConfirmDeliveryMessage(check.amount),
                                            materialIcon(u"check_circle"_s, {}),
                                            trText(u"تأكيد التسليم"_s, u"Confirm Delivery"_s), options);
        // After the wait the dialog may have been destroyed, so self is tested first. saving_ is
        // tested again because another save may have begun while the question was open.
        if (!self || !confirmed || saving_) co_return;
    }

    CourierDeliveryRecord record;
    record.notes = notes_->toPlainText();
    record.status = status_;
    // Uses the number the checks accepted instead of reading the field a second time.
    record.collectedAmount = check.amount;
    // A failed attempt is stored as cash whatever method_ holds, since its method chips are
    // hidden, and it carries no transfer reference for the same reason.
    record.collectionMethod = notDelivered_ ? u"cash"_s : method_;
    if (!notDelivered_) record.transferReference = transfer_->text().trimmed();
    record.recipientName = recipient_->text();
    record.failureReason = reason_->toPlainText();
    if (photo_) record.photoBytes = photo_->bytes;
    record.deliveredItemCount = check.deliveredItemCount;
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The record and the other locals are captured by reference. They live in this coroutine's
    // frame, which stays in place while the change is awaited.
    const ChangeOutcome<> change = co_await runChange(
        this, {.setBusy = [this](bool busy) { setSaving(busy); }}, [&] {
            // Both start now: the signature is encoded while the position comes in.
            QCoro::Task<std::optional<QByteArray>> signature =
                isDelivery() ? pad_->exportPng() : []() -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; }();
            return recordCourierOutcome(controller, shipment_, record, std::move(signature), position_->wait(),
                                        contact_.lastContact);
        });
    // Closes with true only after the record succeeded. Otherwise the dialog stays open with what
    // was entered, and the courier can save again.
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

// Opens the dialog over the context and waits for it to close. The title is copied into the
// content, not moved, because the frame uses it too, and the content also shows it when asking to
// confirm a delivery.
QCoro::Task<bool> showCourierProofDialogOver(QWidget* context, Shipment shipment, ShipmentStatus status, QString title,
                                             std::optional<QString> initialReason, CourierContactHooks contact) {
    const bool notDelivered = status == ShipmentStatus::returned || status == ShipmentStatus::rescheduled;
    auto* content = new CourierProofDialog(std::move(shipment), status, title, std::move(initialReason), std::move(contact));
    AppDialogParts parts;
    parts.title = title;
    // Decided from the opening status, so the subtitle stays the same when a quick status switches
    // between returned and rescheduled.
    if (notDelivered)
        parts.subtitle = trText(u"اكتب السبب بوضوح، هيظهر في سجل الشحنة"_s, u"Write the reason clearly. It shows in the shipment log"_s);
    parts.headerIcon = content->headerIcon();
    parts.size = AppDialogSize::md;
    parts.content = content;
    // Must follow the content's construction, as these buttons act on that dialog and refresh its
    // widgets.
    parts.actions = content->createActions();
    const std::optional<bool> recorded = co_await AppDialog::run<bool>(context, std::move(parts));
    // save closes the dialog with true; a dialog closed without a result gives no value, which
    // counts as not recorded.
    co_return recorded.value_or(false);
}

}  // namespace tarvo
