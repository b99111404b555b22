/*
 * Gets a waybill number from the camera or from typing, and shows the sheet of actions for a
 * scanned shipment. In the scanner view both sources meet in answer(), which lets the first
 * non-empty code close the dialog and become its result. The camera runs only while the view is
 * shown, and without a scanner, or after a failure, a message takes the place of the picture while
 * typing still works. The sheet is separate: it takes a shipment already found, decides from its
 * status which outcomes to offer, and reports through the callbacks it was given.
 */
#include "features/courier/presentation/outcomes/courier_waybill_scan.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_card_rules.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int scannedToolHeight = 54;
constexpr int scannedDeliveredHeight = 56;
constexpr int scannedRowButtonHeight = 48;

// The box the camera picture fills: its width follows the view's, its height the view's height; never
// wider than the small dialog leaves its content, where it would be cut at the card's edge.
QSize courierCameraBoxFor(const QSize& view) {
    // A view of 800 by 600 gives a width of 420, capped from 752, and a height of 252. In a view
    // 300 wide, 252 is raised to 260, and the dialog's content width may then lower it again; that
    // limit comes last so it wins over the minimum.
    const int width = std::clamp(view.width() - 48, 260, 420);
    return {std::min(width, AppDialog::contentWidthFor(AppDialogSize::sm, view.width())),
            std::clamp(qRound(view.height() * 0.42), 200, 320)};
}

}  // namespace

// Only the stored number is trimmed, so the code must arrive trimmed, as the scanner view delivers
// it. The comparison is exact, and with duplicate numbers the first shipment in the list wins. The
// result is a copy, independent of the list.
std::optional<Shipment> findScannedShipment(const QList<Shipment>& shipments, const QString& code) {
    for (const Shipment& shipment : shipments)
        if (shipment.trackingNumber.trimmed() == code) return shipment;
    return std::nullopt;
}

// Three statuses count as being with the courier, rescheduled among them, so a postponed shipment
// can still be completed. For these, only the partial outcome depends on a further rule,
// courierAllowsPartial(). With any other status the empty result makes the sheet view-only.
CourierScannedActions courierScannedActions(const Shipment& shipment) {
    const bool outForDelivery = shipment.status == ShipmentStatus::outForDelivery ||
                                shipment.status == ShipmentStatus::notReceivedFromCourier ||
                                shipment.status == ShipmentStatus::rescheduled;
    if (!outForDelivery) return {};
    return {true, courierAllowsPartial(shipment), true};
}

// The unsupported wording is for a view that was given no scanner; the other is for a scanner that
// reported a failure. Both direct the courier to the typed number, which needs no camera.
QString courierCameraErrorMessage(bool unsupported) {
    return unsupported ? trText(u"الكاميرا مش شغالة على الموبايل ده. اكتب رقم البوليصة تحت."_s,
                                u"The camera is not supported on this device. Type the waybill number below."_s)
                       : trText(u"الكاميرا مشتغلتش دلوقتي. اكتب رقم البوليصة تحت."_s,
                                u"The camera did not start. Type the waybill number below."_s);
}

// Takes ownership of the scanner, which may be null. The view size is passed in because the widget
// has not been laid out yet and its own size would mean nothing here.
CourierBarcodeScannerView::CourierBarcodeScannerView(std::unique_ptr<BarcodeCameraScanner> scanner, QSize viewSize,
                                                     QWidget* parent)
    : View(parent), scanner_(std::move(scanner)), cameraBox_(withKey(new QWidget, u"courier-scan-camera"_s)) {
    setObjectName(u"courier-barcode-scanner"_s);
    const QSize box = courierCameraBoxFor(viewSize);
    // The size is fixed because the rounded mask is computed once, for exactly this box.
    cameraBox_->setFixedSize(box);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), AppRadius::rMedium, AppRadius::rMedium);
    // A mask also clips child widgets, so the preview gets the rounded corners too.
    cameraBox_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    // The box needs a layout even without a scanner, because showCameraError() adds its message to
    // that layout. The empty space serves as the content in that case.
    Column{scanner_ ? LayoutItem(scanner_->createPreview(cameraBox_)) : LayoutItem(Space{})}.attachTo(cameraBox_);
    if (scanner_) {
        // One capture can carry several values; the first that is not blank is taken, trimmed.
        // From " " and " 123 " the answer is "123".
        connect(scanner_.get(), &BarcodeCameraScanner::captured, this, [this](const QStringList& rawValues) {
            for (const QString& value : rawValues)
                if (!value.trimmed().isEmpty()) return answer(value.trimmed());
        });
        connect(scanner_.get(), &BarcodeCameraScanner::failed, this, [this] { showCameraError(false); });
    } else {
        showCameraError(true);
    }

    // Typed text has its localized digits normalized before it is trimmed, a step the camera's
    // values do not go through. Nothing is awaited in the handler; it is a coroutine to fit the
    // callback of the field.
    manual_ = new ScanCodeField(u"courier-scan-manual"_s, materialIcon(u"keyboard"_s, [] { return AppColors::textSubOn(); }),
                                [this](QString code) -> QCoro::Task<> {
                                    answer(normalizeLocalizedDigits(code).trimmed());
                                    co_return;
                                });
    bindText(manual_->edit(), bilingual(u"أو اكتب رقم البوليصة..."_s, u"Or enter waybill number manually..."_s));
    // Pressing the button submits through the field, so it runs the same handler instead of
    // reading the text separately.
    auto* lookup = bindText(withKey(new AppButton({}, [this] { manual_->submitTyped(); }, AppButtonVariant::primary),
                                    u"courier-scan-lookup"_s),
                            bilingual(u"بحث"_s, u"Lookup"_s));
    Column{Align{Qt::AlignHCenter, cameraBox_}, Row{Flex{1, manual_}, lookup}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// Covers destruction while the camera is still running. After a hide the flag is already false, so
// the scanner is not stopped a second time.
CourierBarcodeScannerView::~CourierBarcodeScannerView() {
    if (scanner_ && cameraStarted_) scanner_->stop();
}

// Builds the footer buttons for the dialog. The torch and camera buttons call back into this view,
// so they must not be pressed after it is gone. Without a scanner they are disabled, and their
// handlers test for it as well.
QList<QWidget*> CourierBarcodeScannerView::createActions() {
    auto* torch = new AppIconButton(materialIcon(u"flash_on"_s, [] { return AppColors::textOn(); }),
                                    trText(u"تشغيل/إيقاف الفلاش"_s, u"Toggle Torch"_s),
                                    [this] { if (scanner_) scanner_->toggleTorch(); });
    auto* switchCamera = new AppIconButton(materialIcon(u"cameraswitch"_s, [] { return AppColors::textOn(); }),
                                           trText(u"تبديل الكاميرا"_s, u"Switch Camera"_s),
                                           [this] { if (scanner_) scanner_->switchCamera(); });
    torch->setObjectName(u"courier-scan-torch"_s);
    switchCamera->setObjectName(u"courier-scan-switch"_s);
    torch->setEnabled(bool(scanner_));
    switchCamera->setEnabled(bool(scanner_));
    auto* close = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"courier-scan-close"_s),
                           bilingual(u"إغلاق"_s, u"Close"_s));
    // Set after construction because the handler needs the pointer to the button itself, through
    // which the dialog holding it is found.
    close->setOnPressed([close] { AppDialog::dismissHolding(close); });
    return {torch, switchCamera, close};
}

// Starting here rather than in the constructor keeps the camera off until the view appears. The
// flag is set before start(), so a further show event does not start it again, and a start that
// fails still gets its matching stop().
void CourierBarcodeScannerView::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (scanner_ && !cameraStarted_) {
        cameraStarted_ = true;
        scanner_->start();
    }
}

// Clearing the flag lets a later show start the camera again and tells the destructor there is
// nothing left to stop.
void CourierBarcodeScannerView::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (scanner_ && cameraStarted_) {
        cameraStarted_ = false;
        scanner_->stop();
    }
}

// The camera may report the same barcode repeatedly, or just as a typed number is submitted, yet
// the dialog must be closed with one result. The first non-empty code wins and later ones are
// dropped. An empty code returns before the flag is set, so it does not use up the single answer.
void CourierBarcodeScannerView::answer(const QString& code) {
    if (answered_ || code.isEmpty()) return;
    answered_ = true;
    // The value must be a QString, the type with which showCourierBarcodeScanner() runs the
    // dialog.
    AppDialog::closeWith(this, code);
}

void CourierBarcodeScannerView::showCameraError(bool unsupported) {
    // The message is found by its object name, so a repeated failure leaves the first one in place
    // and does not stack another.
    if (cameraBox_->findChild<QLabel*>(u"courier-scan-camera-error"_s)) return;
    // This runs before the message exists, so only what was in the box is hidden. Direct children
    // are enough, since hiding a widget hides everything inside it.
    for (QWidget* preview : cameraBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) preview->hide();
    QLabel* message = plainLabel(courierCameraErrorMessage(unsupported), u"courier-scan-camera-error"_s);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setAutoFillBackground(true);
    message->setStyleSheet(u"background: %1; color: %2; padding: %3;"_s.arg(
        cssColor(AppPalette::black), cssColor(AppPalette::white), cssPx(AppSpace::s16)));
    cameraBox_->layout()->addWidget(message);
    // A failure can arrive when the box is already on screen, so the message is shown explicitly.
    message->show();
}

// Resolves to the code passed to closeWith(), scanned or typed. The context must not be null,
// since its window gives the size for the camera box. The scanner moves into the view, so the
// caller no longer holds it.
QCoro::Task<std::optional<QString>> showCourierBarcodeScanner(QWidget* context,
                                                              std::unique_ptr<BarcodeCameraScanner> scanner) {
    auto* content = new CourierBarcodeScannerView(std::move(scanner), context->window()->size());
    AppDialogParts parts;
    parts.title = trText(u"مسح باركود البوليصة"_s, u"Scan Waybill Barcode"_s);
    parts.subtitle = trText(u"وجه الكاميرا على الباركود، أو اكتب الرقم بإيدك"_s,
                            u"Point the camera at the barcode or enter the waybill number manually"_s);
    parts.headerIcon = materialIcon(u"qr_code_scanner"_s, {});
    parts.size = AppDialogSize::sm;
    parts.content = content;
    // The actions come from the same view that is the content, because they work on its scanner.
    parts.actions = content->createActions();
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

// The sheet returns no value; choices reach the caller through the callbacks in actions. The
// shipment is taken by value, so the coroutine has its own copy.
QCoro::Task<void> showCourierScannedShipmentSheet(QWidget* context, Shipment shipment, CourierScannedSheetActions actions) {
    auto* content = withKey(new QWidget, u"courier-scanned-sheet"_s);
    auto* tracking = courierText(u"courier-scanned-tracking"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800};
    });
    tracking->setText(shipment.trackingNumber);
    tracking->setHorizontalAlignment(Qt::AlignHCenter);
    auto* place = courierText(u"courier-scanned-place"_s,
                              [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 4);
    // Reads as "Name | City" with the address on the next line.
    place->setText(shipment.customerName + u" | "_s + shipment.customerCity + u"\n"_s + shipment.customerAddress);
    place->setHorizontalAlignment(Qt::AlignHCenter);

    // An outcome closes the sheet first and then starts, over the workspace, without being waited for.
    const auto closing = [content](std::function<void()> action) {
        // The returned handler owns the action but holds only a plain pointer to the content, so
        // the sheet must be dismissed before the action runs. A missing action merely closes the
        // sheet, whereas calling an empty std::function would throw.
        return [content, action = std::move(action)] {
            AppDialog::dismissHolding(content);
            if (action) action();
        };
    };
    // Call, WhatsApp and map receive their callbacks without the closing wrapper, so pressing them
    // does not itself dismiss the sheet and an outcome can still be chosen afterwards. They are
    // offered whatever the status is.
    std::vector<LayoutItem> rows{
        tracking, place,
        Row{Flex{1, courierOutlinedButton(u"courier-scanned-call"_s, bilingual(u"اتصال"_s, u"Call"_s), u"phone"_s,
                                          std::nullopt, scannedToolHeight, 14, actions.call)},
            Flex{1, courierOutlinedButton(u"courier-scanned-whatsapp"_s, bilingual(u"واتساب"_s, u"WhatsApp"_s), u"chat"_s,
                                          std::nullopt, scannedToolHeight, 14, actions.whatsApp)},
            Flex{1, courierOutlinedButton(u"courier-scanned-map"_s, bilingual(u"خريطة"_s, u"Map"_s), u"map"_s,
                                          std::nullopt, scannedToolHeight, 14, actions.map)}}
            .spacing(AppSpace::s8)};
    const CourierScannedActions offered = courierScannedActions(shipment);
    // This flag decides between the outcome buttons and the view-only note, so "Not delivered"
    // appears exactly when "Delivered" does.
    if (offered.delivered) {
        rows.emplace_back(courierFilledButton(u"courier-scanned-delivered"_s, bilingual(u"تم التسليم"_s, u"Delivered"_s),
                                              u"check_circle"_s, AppPalette::emerald500, scannedDeliveredHeight, 16,
                                              closing(actions.delivered)));
        // The row is built up because partial delivery is optional. With it, the two buttons share
        // the width equally; without it, "Not delivered" fills the row alone.
        std::vector<LayoutItem> second;
        if (offered.partial)
            second.emplace_back(Flex{1, courierOutlinedButton(u"courier-scanned-partial"_s, bilingual(u"جزئي"_s, u"Partial"_s),
                                                              u"pie_chart"_s, AppPalette::amber500, scannedRowButtonHeight, 14,
                                                              closing(actions.partial))});
        second.emplace_back(Flex{1, courierFilledButton(u"courier-scanned-not-delivered"_s,
                                                        bilingual(u"ماتسلمتش"_s, u"Not delivered"_s), u"close"_s,
                                                        AppPalette::red500, scannedRowButtonHeight, 14, closing(actions.notDelivered))});
        rows.emplace_back(Row{std::move(second)}.spacing(AppSpace::s8));
    } else {
        auto* viewOnly = courierText(u"courier-scanned-view-only"_s,
                                     [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 3);
        viewOnly->setText(trText(u"الشحنة دي مش في التوزيع دلوقتي، تقدر تشوفها بس."_s,
                                 u"Shipment is not currently out for delivery (view only)."_s));
        viewOnly->setHorizontalAlignment(Qt::AlignHCenter);
        rows.emplace_back(viewOnly);
    }
    Column{std::move(rows)}.spacing(AppSpace::s12).attachTo(content);
    AppDialogParts parts;
    parts.content = content;
    // Waits until the sheet is closed, but not for work that a chosen outcome has started.
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
