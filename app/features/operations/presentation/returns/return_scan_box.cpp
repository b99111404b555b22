/*
 * Receives a runsheet's returns one code at a time. Typed and camera codes both go through the
 * scan field into `scan`, which looks the code up in the list given by `setItems`, refuses what
 * can't be received and sends the rest to the runsheet controller as a received mark. A refusal, a
 * failed save or a success leaves a message line and a feedback event. The sound switch lives in a
 * provider kept per runsheet, and `soundOn_` mirrors it. Both coroutines can outlive the widget,
 * so they check a guarded pointer after waiting and before touching members.
 */
#include "features/operations/presentation/returns/return_scan_box.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "features/operations/data/models/runsheets/return_scan_code.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/return_receiving_dialogs.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "features/operations/presentation/runsheets/scan_message_line.h"
#include "framework/async/launch.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// The sound button writes the opposite of `soundOn_` to the provider and changes nothing here
// itself; the watch set up below brings the new value back through `refreshSound`.
ReturnScanBox::ReturnScanBox(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent),
      runsheetId_(runsheetId),
      sound_(withKey(
          new AppIconButton(materialIcon(u"volume_up"_s, {}), {},
                            [this] { read(returnScanSoundEnabledProvider(runsheetId_).notifier()).set(!soundOn_); }),
          u"return-scan-sound"_s)),
      field_(new ScanCodeField(u"return-scan-code"_s, materialIcon(u"qr_code_scanner"_s, {}),
                               [this](QString code) { return scan(std::move(code)); })),
      camera_(
          withKey(new AppIconButton(materialIcon(u"photo_camera"_s, {}), trText(u"فتح الكاميرا"_s, u"Open Camera"_s),
                                    [this] { launch(openCamera(), "Scanning a return with the camera"); }),
                  u"return-scan-camera"_s)),
      message_(new ScanMessageLine(u"return-scan-message"_s)) {
    setObjectName(u"return-scan-box"_s);
    QLineEdit* edit = field_->edit();
    edit->setPlaceholderText(u"TRV-000000"_s);
    // The waybill number is Latin letters and digits, so the field runs left to right even when
    // the interface around it is Arabic.
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setAlignment(Qt::AlignLeft);
    QFont bold = edit->font();
    bold.setWeight(QFont::Bold);
    edit->setFont(bold);
    field_->setTrailing(camera_);
    // The camera rests while the field works on a code, so a camera scan can't be started on top
    // of one that is still being marked.
    connect(field_, &ScanCodeField::busyChanged, camera_, [this](bool busy) { camera_->setEnabled(!busy); });
    auto* label = new QLabel(
        trText(u"امسح البوليصة أو اكتب رقمها واضغط Enter"_s, u"Scan the waybill or type its number and press Enter"_s));
    label->setBuddy(edit);
    QLabel* title = plainLabel(trText(u"استلام المرتجعات"_s, u"Returns receiving"_s), {});
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    Column{Row{Flex{1, Column{title,
                              plainLabel(
                                  trText(u"كل نوع ليه صوت: الخط، المرتجع أو الجزئي، والغلط في المسح"_s,
                                         u"Each kind has its sound: a line, a return or partial, and a scan error"_s),
                                  {})}
                           .spacing(AppSpace::s2)},
               sound_}
               .spacing(AppSpace::s8),
           Column{label, field_}.spacing(AppSpace::s4), message_}
        .spacing(AppSpace::s10)
        .attachTo(this);
    // Its room is kept while hidden, so the first message moves nothing below it.
    QSizePolicy kept = message_->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    message_->setSizePolicy(kept);
    watch(returnScanSoundEnabledProvider(runsheetId_), [this](bool on) { refreshSound(on); });
    // The callback runs later, when the first frame is ready, so it holds a guarded pointer in
    // case the box is gone by then.
    notifyWhenFirstFrameReady(this, [self = QPointer(this)] {
        if (self) self->field_->restoreFocus();
    });
}

// Replaces the list but leaves `receivedHere_` alone: a list read before a mark was saved may
// still show that item as open, and the remembered id keeps it from being received again.
void ReturnScanBox::setItems(QList<RunsheetReturnItem> items) { items_ = std::move(items); }

void ReturnScanBox::refreshSound(bool on) {
    soundOn_ = on;
    sound_->setIcon(materialIcon(on ? u"volume_up"_s : u"volume_off"_s, {}));
    sound_->setToolTip(on ? trText(u"كتم صوت السكان"_s, u"Mute scan sound"_s)
                          : trText(u"تشغيل صوت السكان"_s, u"Unmute scan sound"_s));
}

// The event is handed over even when the sound is off, with `soundOn_` telling the provider's
// function so. It is launched rather than awaited, so the scan doesn't wait for the sound to end.
void ReturnScanBox::feedback(const QString& event) {
    launch(read(returnScanFeedbackProvider)(event, soundOn_), "Sounding a return scan");
}

// Checks run from cheapest to final: blank, not on the sheet, already received, cancelled, then
// the piece count of a partial return, and last the save. Each refusal ends the coroutine before
// the controller is called.
QCoro::Task<> ReturnScanBox::scan(QString submitted) {
    const QString code = normalizeReturnScanCode(submitted);
    // A code that is blank after normalizing is dropped without a message or a sound.
    if (code.isEmpty()) co_return;
    const std::optional<RunsheetReturnItem> found = findRunsheetReturnItemByCode(items_, code);
    if (!found) {
        message_->showMessage(trText(u"مرفوض: "_s, u"Rejected: "_s) + code +
                                  trText(u" مش على شيت المرتجعات"_s, u" is not on the returns sheet"_s),
                              AppPalette::red500, AppGlyph::errorCircle);
        feedback(u"scan_error"_s);
        co_return;
    }
    // The item is a copy held by the coroutine, so `setItems` may replace the list during the
    // waits below without changing what is being received.
    const RunsheetReturnItem item = *found;
    // Messages name the shipment's tracking number when the item carries a shipment, else the
    // normalized code that was scanned.
    const QString awb = item.shipment ? item.shipment->trackingNumber : code;
    // Two sources are asked: the status as the list was last read, and the ids received by this
    // box since. With a stale list the first still says open after a successful mark, and the
    // second catches the repeat.
    if (item.receiveStatus == RunsheetReturnReceiveStatus::received || receivedHere_.contains(item.id)) {
        message_->showMessage(
            trText(u"تنبيه: "_s, u"Warning: "_s) + awb +
                trText(u" اتستلم قبل كده، ومتسجلش تاني"_s, u" was received before and was not recorded again"_s),
            AppPalette::amber500, AppGlyph::info);
        feedback(u"scan_warning"_s);
        co_return;
    }
    if (item.receiveStatus == RunsheetReturnReceiveStatus::cancelled) {
        message_->showMessage(trText(u"مرفوض: "_s, u"Rejected: "_s) + awb +
                                  trText(u" اتلغى من شيت المرتجعات"_s, u" was cancelled from the returns sheet"_s),
                              AppPalette::red500, AppGlyph::errorOutline);
        feedback(u"scan_error"_s);
        co_return;
    }
    const QPointer self(this);
    std::optional<qint64> quantity;
    // For any other source status the quantity stays empty and is sent that way, so the mark
    // carries a piece count only for a partial delivery.
    if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered) {
        QCoro::Task<std::optional<qint64>> confirming = confirmPartialReturnQuantity(this, item);
        quantity = co_await std::move(confirming);
        if (!self) co_return;
        if (!quantity) {
            // Not received: the code waits in the field for another try.
            field_->putBack(submitted);
            co_return;
        }
    }
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    RunsheetReturnMark mark{.notes = u"تم الاستلام بالباركود"_s,
                            .receivedQuantity = quantity,
                            .runsheetId = runsheetId_,
                            .shipmentId = item.shipmentId,
                            .returnItemId = item.id,
                            .outcome = RunsheetReturnReceiveStatus::received};
    QCoro::Task<ActionOutcome<>> marking = controller.markReturnItem(std::move(mark));
    const ActionOutcome<> marked = co_await std::move(marking);
    // The box may have been closed while the mark was being saved; the result is then dropped, as
    // there is no message line to show it on.
    if (!self) co_return;
    // The id isn't remembered on a failure, so the same code can be scanned again to retry.
    if (!marked) {
        message_->showMessage(trText(u"الحفظ منفعش: "_s, u"Saving failed: "_s) + friendlyErrorMessage(marked.error()),
                              AppPalette::red500, AppGlyph::cloudOff);
        feedback(u"scan_error"_s);
        co_return;
    }
    // Remembered as soon as the save succeeds, before any later scan is looked up; without it the
    // repeat check would depend on the list having been read again.
    receivedHere_.insert(item.id);
    message_->showMessage(returnReceivedMessage(item, awb), AppPalette::emerald500, AppGlyph::checkCircle);
    feedback(item.isReturnReceipt() ? u"scan_return_received"_s : u"scan_line_received"_s);
}

// Asks the camera dialog for one code and hands it to the field instead of calling `scan`
// directly, so a camera code takes the same route as a typed one.
QCoro::Task<> ReturnScanBox::openCamera() {
    const QPointer self(this);
    QCoro::Task<std::optional<QString>> scanning = showTarvoBarcodeScanner(
        this,
        trText(u"امسح بوليصة المرتجع أو الخط. أي شحنة مش على الشيت ده مش هتتقبل."_s,
               u"Scan the return or line waybill. Any shipment not on this sheet will be refused."_s),
        trText(u"مسح مرتجع من شيت المندوب"_s, u"Scan a return from the courier sheet"_s));
    const std::optional<QString> code = co_await std::move(scanning);
    if (!self) co_return;
    // A closed dialog or a blank code submits nothing and returns the focus to the field, ready
    // for the next scan.
    if (code && !code->trimmed().isEmpty())
        field_->submit(*code);
    else
        field_->restoreFocus();
}

}  // namespace tarvo
