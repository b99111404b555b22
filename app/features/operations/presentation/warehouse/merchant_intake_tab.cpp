/*
 * Takes shipments into the warehouse along three paths: single scans, typed numbers and ticked
 * list rows. Scans from the field or the camera end in scanIn, which reports in the coloured
 * message box. Typed and ticked numbers both end in receiveNumbers, where receiving_ keeps a
 * second batch from starting and the results panel fills row by row. A successful scan or typed
 * batch raises refreshCount_, which makes the pick list read again. The coroutines hold a QPointer
 * to the tab and check it after waiting, since the tab may be gone by then.
 */
#include "features/operations/presentation/warehouse/merchant_intake_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/tracking_number_list.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/providers/warehouse_receipt.h"
#include "features/operations/presentation/warehouse/intake_pick_list.h"
#include "features/operations/presentation/warehouse/receive_results_panel.h"
#include "features/operations/presentation/warehouse/warehouse_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// Opacity of the fill, a tenth of full, so that the message in the full colour stands out on it.
constexpr qreal scanMessageTint = 0.10;

// The scan outcome in large bold type of its colour on a light tint of it.
class ScanMessageBox : public QWidget {
public:
    explicit ScanMessageBox(QWidget* child) {
        setObjectName(u"scan-message-box"_s);
        Column{child}.padding(AppSpace::s16, AppSpace::s12).attachTo(this);
    }
    // Painting reads colour_, so a change needs update() to become visible.
    void setColour(quint32 colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(colour_, scanMessageTint)));
        painter.drawRoundedRect(QRectF(rect()), AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    // A starting value: showScanMessage sets the outcome's colour before the box is first made
    // visible.
    quint32 colour_ = 0xFF000000;
};

// Binds both languages to the label rather than setting one text.
QWidget* intakeLine(const QString& key, const QString& ar, const QString& en) {
    auto* line = new ThemedText(key, [] { return AppType::secondary(); }, 3);
    bindText(line, &ThemedText::setText, ar, en);
    return line;
}

}  // namespace

MerchantIntakeTab::MerchantIntakeTab(CameraFactory camera, QWidget* parent)
    : ConsumerView(parent), camera_(std::move(camera)) {
    setObjectName(u"merchant-intake"_s);

    // Scan card.
    scanField_ = new ScanCodeField(u"warehouse-scan-field"_s, materialIcon(u"qr_code_scanner"_s, {}),
                                   [this](QString number) { return scanIn(std::move(number)); });
    // Waybill numbers read from left to right, even when the Arabic interface is laid out from
    // right to left.
    scanField_->edit()->setLayoutDirection(Qt::LeftToRight);
    const FormField scanFormField{.control = scanField_->edit(),
                                  .label = bilingual(u"رقم البوليصة"_s, u"Tracking number"_s),
                                  .shown = scanField_};
    scanMessage_ = new ThemedText(
        u"scan-message"_s,
        [this] {
            TextStyle style = AppType::sectionTitle().withColor(scanColour_);
            style.fontWeight = 700;
            return style;
        },
        3);
    scanMessage_->setHorizontalAlignment(Qt::AlignHCenter);
    auto* messageBox = new ScanMessageBox(scanMessage_);
    // Kept as a plain QWidget pointer because ScanMessageBox is local to this source file and the
    // header cannot name it; showScanMessage casts it back.
    scanMessageBox_ = messageBox;
    scanMessageBox_->setVisible(false);
    auto* receive = withKey(new AppButton({}, [this] { scanField_->submitTyped(); }, AppButtonVariant::primary),
                            u"warehouse-scan-receive"_s);
    bindText(receive, u"استلام"_s, u"Receive"_s);
    auto* cameraButton = withKey(new AppButton({}, [this] { launch(openCameraScanner(), "Scanning with the camera"); },
                                               AppButtonVariant::secondary),
                                 u"warehouse-scan-camera"_s);
    bindText(cameraButton, u"سكان"_s, u"Scan"_s);
    auto* scanCard = withKey(new AppSectionCard(Column{intakeLine(u"scan-line"_s,
                                                                  u"امسح بالسكانر أو بالكاميرا، والشحنة هتتستلم على طول."_s,
                                                                  u"Scan with the scanner or the camera and the shipment is received right away."_s),
                                                       scanFormField.layout(), scanMessageBox_,
                                                       Row{receive, cameraButton, Stretch{}}.spacing(AppSpace::s8)}
                                                    .spacing(AppSpace::s12)
                                                    .build()),
                             u"warehouse-scan-card"_s);
    bindText(scanCard, &AppSectionCard::setTitle, u"امسح البوليصة"_s, u"Scan the waybill"_s);

    // Batch card.
    numbers_ = multiLineField(u"warehouse-batch-numbers"_s, 3);
    // Caps the field at six text lines plus a fixed allowance: with a line spacing of 17 pixels
    // that is 102 plus AppSpace::s24.
    numbers_->setMaximumHeight(numbers_->fontMetrics().lineSpacing() * 6 + AppSpace::s24);
    numbers_->setLayoutDirection(Qt::LeftToRight);
    bindText(numbers_, u"كل رقم في سطر"_s, u"One number per line"_s);
    auto* submitBatch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), numbers_);
    // Limits Ctrl+Return to the moment when the numbers field itself has the focus, so it does not
    // start a batch from the notes or the scan field.
    submitBatch->setContext(Qt::WidgetShortcut);
    connect(submitBatch, &QShortcut::activated, this, [this] { launch(receiveTypedNumbers(), "Receiving typed numbers"); });
    const FormField numbersField{.control = numbers_,
                                 .label = bilingual(u"أرقام الشحنات"_s, u"Tracking Numbers (AWB)"_s)};
    notes_ = withKey(new QLineEdit, u"warehouse-batch-notes"_s);
    const FormField notesField{.control = notes_, .label = bilingual(u"ملاحظات الاستلام"_s, u"Intake Notes"_s)};
    batchButton_ = withKey(new AppButton({}, [this] { launch(receiveTypedNumbers(), "Receiving typed numbers"); },
                                         AppButtonVariant::primary),
                           u"warehouse-batch-receive"_s);
    bindText(batchButton_, u"استلام وتحويل للمخزن"_s, u"Receive into Warehouse"_s);
    auto* batchCard = withKey(
        new AppSectionCard(Column{numbersField.layout(),
                                  intakeLine(u"batch-helper"_s, u"مش معاك سكانر؟ علم على الشحنات من القايمة تحت."_s,
                                             u"No scanner? Tick the shipments in the list below."_s),
                                  notesField.layout(), Row{batchButton_, Stretch{}}}
                               .spacing(AppSpace::s12)
                               .build()),
        u"warehouse-batch-card"_s);
    bindText(batchCard, &AppSectionCard::setTitle, u"استلام كذا شحنة مرة واحدة"_s, u"Receive several shipments at once"_s);

    results_ = new ReceiveResultsPanel;
    // Turns the ticked shipments into what receiveNumbers takes: the numbers in ticking order and
    // a lookup of the shipments. The task is returned, so the pick list waits for the whole batch
    // before it clears its ticks.
    pickList_ = new IntakePickList([this](QList<Shipment> ticked, std::optional<qint64> hubId) -> QCoro::Task<> {
        QStringList numbers;
        QHash<QString, Shipment> picked;
        for (const Shipment& shipment : ticked) {
            numbers << shipment.trackingNumber;
            // The lookup key is in upper case while the list keeps the number as it is: "ab12"
            // goes into numbers unchanged and is stored under "AB12". Of two numbers that differ
            // in case alone, the later shipment takes the key.
            picked.insert(shipment.trackingNumber.toUpper(), shipment);
        }
        return receiveNumbers(std::move(numbers), hubId, std::move(picked), false);
    });
    auto* pickCard = withKey(new AppSectionCard(pickList_), u"warehouse-pick-card"_s);

    Column{scanCard, batchCard, results_, pickCard}.spacing(AppSpace::s16).attachTo(this);
    // Focus given to the tab goes to the scan field, ready for a scanner that types.
    setFocusProxy(scanField_);
}

// Receives one number and shows one of three outcomes: red for a failure, amber for a shipment
// already in the warehouse, green for a new receipt. The exception is stored rather than handled
// in the catch block, so that one check of self covers both success and failure.
QCoro::Task<> MerchantIntakeTab::scanIn(QString number) {
    QPointer self(this);
    std::exception_ptr failure;
    MerchantReceiptAnswer answer;
    try {
        answer = co_await scanInShipment(container(), number);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        showScanMessage(scanFailureText(friendlyErrorMessage(failure), number), AppPalette::red500);
        // Returns the number to the field after a failure, so it need not be scanned again.
        scanField_->putBack(number);
        co_return;
    }
    if (answer.alreadyReceived) {
        showScanMessage(scanAlreadyInWarehouseText(), AppPalette::amber500);
    } else {
        showScanMessage(scanReceivedText(answer.trackingNumber.value_or(number)), AppPalette::emerald500);
        // Just a new receipt changes what is waiting, so the failed and already received outcomes
        // leave the pick list as it is.
        raisePickListRefresh();
    }
}

QCoro::Task<> MerchantIntakeTab::openCameraScanner() {
    QPointer self(this);
    const std::optional<QString> code = co_await showTarvoBarcodeScanner(
        this, trText(u"وجه الكاميرا على باركود البوليصة"_s, u"Point the camera at the waybill barcode"_s),
        trText(u"امسح الباركود"_s, u"Scan the barcode"_s), camera_ ? camera_() : nullptr,
        {.torch = bilingual(u"تشغيل/إيقاف الفلاش"_s, u"Toggle Flash"_s),
         .switchCamera = bilingual(u"تبديل الكاميرا"_s, u"Switch Camera"_s)});
    // Leaves without a message when the tab is gone, the dialog gave no code, or the code is
    // blank.
    if (!self || !code || code->trimmed().isEmpty()) co_return;
    // Goes through the scan field, so a camera code takes the same path as a scanned one.
    scanField_->submit(*code);
}

QCoro::Task<> MerchantIntakeTab::receiveTypedNumbers() {
    // Typed numbers carry no branch and no known shipments; the final true marks them as typed,
    // which decides the clean-up after the batch.
    co_await receiveNumbers(parseTrackingNumbers(numbers_->toPlainText()), std::nullopt, {}, true);
}

QCoro::Task<> MerchantIntakeTab::receiveNumbers(QStringList numbers, std::optional<qint64> hubId,
                                                QHash<QString, Shipment> picked, bool typed) {
    // This check and setReceiving below run without a wait between them, so two starts in a row
    // cannot both pass.
    if (numbers.isEmpty() || receiving_) co_return;
    QPointer self(this);
    setReceiving(true);
    results_->clear();
    BatchReceipt receipt;
    std::exception_ptr failure;
    try {
        // The first callback adds each reported result to the panel while the batch is still
        // running; the second tells whether the tab still exists.
        receipt = co_await receiveBatch(
            container(), std::move(numbers), hubId, notes_->text(), std::move(picked),
            [this](const MerchantReceiveResult& row) { results_->append(row); }, [self] { return !self.isNull(); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // Runs after success and failure alike; otherwise an error would leave the batch button
    // loading and the pick list locked.
    setReceiving(false);
    if (failure) {
        AppSnackbars::error(this, friendlyErrorMessage(failure));
        co_return;
    }
    // A typed batch that counted nothing leaves the text in place: 0 of 3 keeps the three lines, 2
    // of 3 empties the field. A ticked batch skips this because the pick list clears its ticks and
    // reads again itself.
    if (receipt.counted > 0 && typed) {
        numbers_->clear();
        raisePickListRefresh();
    }
    AppSnackbars::info(this, batchReceivedText(receipt.counted, receipt.total));
}

void MerchantIntakeTab::showScanMessage(const QString& message, quint32 colour) {
    // Set before the label is repainted, since the label's style reads it. The box keeps its own
    // copy for the tint.
    scanColour_ = colour;
    scanMessage_->setText(message);
    scanMessage_->update();
    static_cast<ScanMessageBox*>(scanMessageBox_)->setColour(colour);
    scanMessageBox_->setVisible(true);
}

// The flag, the button and the pick list change together here, so they cannot disagree about a
// running batch. The scan field is not locked.
void MerchantIntakeTab::setReceiving(bool receiving) {
    receiving_ = receiving;
    batchButton_->setLoading(receiving);
    pickList_->setBusy(receiving);
}

// Raising the count first means the pick list gets a number it has not seen, 1 on the first call;
// it ignores a repeated one.
void MerchantIntakeTab::raisePickListRefresh() { pickList_->setRefreshCount(++refreshCount_); }

}  // namespace tarvo
