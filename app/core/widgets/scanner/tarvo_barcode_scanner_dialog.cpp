/*
 * Builds the scanner dialog's content and opens the dialog around it. Camera captures, Enter in
 * the field and the check-mark action all go through completion_ to complete(), which closes the
 * dialog only when a code comes out. The camera runs only while the content is shown: showEvent
 * starts it, hideEvent or the destructor stops it, and cameraStarted_ keeps those calls paired. A
 * missing scanner and a failing one both end in showCameraError(), and typing works either way.
 */
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "core/widgets/scanner/camera_error_view.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/content_direction.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace tarvo {

namespace {

constexpr qreal cameraBoxRadius = AppRadius::rSmall;
constexpr int fieldIconSize = 20;  // the keyboard and check-mark icons inside the code field
constexpr int instructionArtSide = 56;  // the small picture beside the instructions
constexpr int actionGlyphSize = 20;     // the torch and camera-switch glyphs
// Used both to limit the camera box and to open the dialog; the two must agree, or the box would
// be measured for a card of another width.
constexpr AppDialogSize scannerDialogSize = AppDialogSize::md;

// Draws a key-dotted keyboard by hand in a 20 by 20 pixmap: the loop sets dots at x = 5, 8, 11 and
// 14, and the line below them is the space bar. The colour is read once, so the finished icon
// keeps it.
QIcon keyboardIcon() {
    QPixmap pixmap(fieldIconSize, fieldIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textSubOn()), 1.5));
    painter.drawRoundedRect(QRectF(2, 5, 16, 10), 2, 2);
    for (int x = 5; x <= 15; x += 3) painter.drawPoint(QPointF(x, 8.5));
    painter.drawLine(QPointF(6, 12), QPointF(14, 12));
    return QIcon(pixmap);
}

QIcon useCodeIcon() {
    QPixmap pixmap(fieldIconSize, fieldIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintTintedIcon(painter, glyphIcon(AppGlyph::checkCircle), QRectF(0, 0, fieldIconSize, fieldIconSize),
                    fieldIconSize, themeInForce().scheme.primary);
    return QIcon(pixmap);
}

// The bolt's corners are fractions of the box, so it scales with it. In a 20 by 20 box at the
// origin they are (12,0), (4,11), (10,11), (8,20), (16,9) and (10,9).
void drawTorch(QPainter& painter, const QRectF& box, const QColor& colour) {
    const QPolygonF bolt{{box.left() + box.width() * 0.6, box.top()},
                         {box.left() + box.width() * 0.2, box.top() + box.height() * 0.55},
                         {box.center().x(), box.top() + box.height() * 0.55},
                         {box.left() + box.width() * 0.4, box.bottom()},
                         {box.left() + box.width() * 0.8, box.top() + box.height() * 0.45},
                         {box.center().x(), box.top() + box.height() * 0.45}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(bolt);
}

// A rounded camera body with an open ring in its middle. In a 20 by 20 box at the origin the body
// runs from y = 4 to 18, and the ring is 7 across, centred on (10,11).
void drawCameraSwitch(QPainter& painter, const QRectF& box, const QColor& colour) {
    painter.setPen(QPen(colour, 1.8));
    painter.setBrush(Qt::NoBrush);
    const QRectF body = box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.1);
    painter.drawRoundedRect(body, 2, 2);
    const QRectF turn = QRectF(0, 0, body.height() * 0.5, body.height() * 0.5).translated(
        body.center() - QPointF(body.height() * 0.25, body.height() * 0.25));
    // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and sweeps 300,
    // leaving a 60 degree gap on the right.
    painter.drawArc(turn, 30 * 16, 300 * 16);
}

}  // namespace

QString TarvoBarcodeScannerDialog::illustrationPath() {
    return u"assets/illustrations/40_Scanner_Barcode_Onboarding.webp"_s;
}

// Leaves 48 pixels beside the box, then takes 0.7 of the width as the height, each within its
// limits. A view 400 wide gives 352 by 246; one 320 wide gives 280 by 240, as 272 and 196 are both
// too small; one 1000 wide gives 440 by 308.
QSize TarvoBarcodeScannerDialog::cameraBoxFor(int viewWidth) {
    const int width = std::clamp(viewWidth - 48, 280, 440);
    const int height = std::clamp(qRound(0.7 * width), 240, 320);
    return {width, height};
}

TarvoBarcodeScannerDialog::TarvoBarcodeScannerDialog(const QString& instructions,
                                                     std::unique_ptr<BarcodeCameraScanner> scanner, int viewWidth,
                                                     QWidget* parent)
    : View(parent),
      scanner_(std::move(scanner)),
      cameraBox_(withKey(new QWidget, u"cameraBox"_s)),
      manualField_(bindText(withKey(new QLineEdit, u"manualCodeField"_s), [] { return u"اكتب الكود بإيدك"_s; })) {
    setObjectName(u"tarvoBarcodeScannerDialog"_s);
    // Never wider than the dialog leaves its content, where it would be cut at the card's edge.
    QSize box = cameraBoxFor(viewWidth);
    // Only the width is cut here; the height stays as worked out from the uncut width.
    box.setWidth(std::min(box.width(), AppDialog::contentWidthFor(scannerDialogSize, viewWidth)));

    cameraBox_->setFixedSize(box);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), cameraBoxRadius, cameraBoxRadius);
    // The box has a fixed size, so this mask is set once and needs no update on resize.
    cameraBox_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    // The camera's picture, or the camera error view added when the camera fails.
    Column{scanner_ ? LayoutItem(scanner_->createPreview(cameraBox_)) : LayoutItem(Space{})}.attachTo(cameraBox_);
    if (scanner_) {
        connect(scanner_.get(), &BarcodeCameraScanner::captured, this,
                [this](const QStringList& rawValues) { complete(completion_.completeCapture(rawValues)); });
        connect(scanner_.get(), &BarcodeCameraScanner::failed, this, &TarvoBarcodeScannerDialog::showCameraError);
    } else {
        showCameraError();
    }

    auto* illustration = withKey(new PlaceholderArtwork, u"scannerIllustration"_s);
    illustration->showIllustration(illustrationPath(), instructionArtSide);
    QLabel* instructionText = plainLabel(instructions, u"scannerInstructions"_s);
    instructionText->setAlignment(Qt::AlignCenter);
    instructionText->setWordWrap(true);
    QWidget* instructionBox = Row{illustration, Flex{1, instructionText}}.spacing(AppSpace::s10).build();
    // Instructions and field take the camera box's width, so the three centred parts line up at
    // both edges.
    instructionBox->setFixedWidth(box.width());

    manualField_->setFixedWidth(box.width());
    followContentDirection(manualField_);
    manualField_->addAction(keyboardIcon(), QLineEdit::LeadingPosition);
    QAction* useCode = manualField_->addAction(useCodeIcon(), QLineEdit::TrailingPosition);
    useCode->setObjectName(u"useCodeAction"_s);
    // The action's text names its button for screen readers.
    useCode->setText(u"استخدام الكود"_s);
    useCode->setToolTip(useCode->text());
    // The action and Enter do the same: the text goes through completion_, and when that yields
    // nothing the dialog stays open with the text in place.
    connect(useCode, &QAction::triggered, this, [this] { complete(completion_.complete(manualField_->text())); });
    connect(manualField_, &QLineEdit::returnPressed, this,
            [this] { complete(completion_.complete(manualField_->text())); });

    Column{Align{Qt::AlignHCenter, cameraBox_}, Align{Qt::AlignHCenter, instructionBox},
           Align{Qt::AlignHCenter, manualField_}}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

TarvoBarcodeScannerDialog::~TarvoBarcodeScannerDialog() {
    // Covers deletion while still shown. After a hide the flag is already false, so the camera is
    // not stopped twice.
    if (scanner_ && cameraStarted_) scanner_->stop();
}

// Makes the buttons without a parent; the caller has to hand them to the dialog. A tooltip source
// left empty falls back to the Arabic text.
QList<QWidget*> TarvoBarcodeScannerDialog::createActions(const ScannerActionTexts& texts) {
    auto* torch = bindToolTip(
        new GlyphButton(u"torchButton"_s, drawTorch, actionGlyphSize),
        texts.torch ? texts.torch : [] { return u"تشغيل أو إيقاف الفلاش"_s; });
    auto* switchCamera = bindToolTip(
        new GlyphButton(u"switchCameraButton"_s, drawCameraSwitch, actionGlyphSize),
        texts.switchCamera ? texts.switchCamera : [] { return u"تبديل الكاميرا"_s; });
    if (scanner_) {
        connect(torch, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::toggleTorch);
        connect(switchCamera, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::switchCamera);
    } else {
        // Without a scanner there is nothing to connect to, so both buttons keep their place but
        // cannot be pressed.
        torch->setEnabled(false);
        switchCamera->setEnabled(false);
    }
    auto* cancel = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"scannerCancelButton"_s),
                            [] { return u"إلغاء"_s; });
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    return {torch, switchCamera, cancel};
}

void TarvoBarcodeScannerDialog::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // A repeated show does not start a running camera again; hideEvent clears the flag, so showing
    // the content after a hide restarts it.
    if (scanner_ && !cameraStarted_) {
        cameraStarted_ = true;
        scanner_->start();
    }
}

void TarvoBarcodeScannerDialog::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (scanner_ && cameraStarted_) {
        // Cleared before stop(), so the flag already reads as stopped for whatever stop() sets
        // off.
        cameraStarted_ = false;
        scanner_->stop();
    }
}

void TarvoBarcodeScannerDialog::complete(const std::optional<QString>& code) {
    if (code) AppDialog::closeWith(this, *code);
}

void TarvoBarcodeScannerDialog::showCameraError() {
    // The scanner may report failure more than once; one error view is enough.
    if (cameraBox_->findChild<CameraErrorView*>()) return;
    // Hidden widgets take no room in a layout, so the error view gets the whole box. Direct
    // children suffice, since their own children vanish with them.
    for (QWidget* preview : cameraBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) preview->hide();
    auto* error = new CameraErrorView(cameraBox_);
    cameraBox_->layout()->addWidget(error);
    // A child added to a parent already on screen stays hidden until shown. During construction
    // this only marks it to appear with the box.
    error->show();
}

QCoro::Task<std::optional<QString>> showTarvoBarcodeScanner(QWidget* context, const QString& instructions,
                                                            const QString& title,
                                                            std::unique_ptr<BarcodeCameraScanner> scanner,
                                                            ScannerActionTexts texts) {
    // Measured once on opening; the content keeps its fixed widths if the window is resized later.
    const int viewWidth = context->window()->width();
    auto* content = new TarvoBarcodeScannerDialog(instructions, std::move(scanner), viewWidth);
    AppDialogParts parts;
    parts.title = title;
    parts.size = scannerDialogSize;
    parts.content = content;
    // Has to come after the content has taken the scanner, since the torch and switch buttons
    // connect to it, and before parts is moved into the dialog.
    parts.actions = content->createActions(texts);
    parts.scrollable = false;
    parts.closeButton = false;
    return AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
