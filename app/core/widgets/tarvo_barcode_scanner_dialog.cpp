/*
 * Builds the content of a dialog in which either a camera or a text field can supply a barcode.
 * Both inputs pass through completion_, and a code it yields closes the surrounding dialog with
 * that code as its value, which the coroutine at the end hands to its caller as an optional
 * string. Showing the content starts the camera and hiding it stops it. With no scanner, or after
 * a failure, an error view takes the preview's place and the text field stays usable.
 */
#include "core/widgets/tarvo_barcode_scanner_dialog.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_button_variant.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/app_glyph.h"
#include "core/widgets/barcode_camera_scanner.h"
#include "core/widgets/camera_error_view.h"
#include "core/widgets/glyph_button.h"
#include "core/widgets/placeholder_artwork.h"
#include "core/widgets/tinted_icon.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int cameraBoxRadius = 8;

QIcon keyboardIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1.5));
    painter.drawRoundedRect(QRectF(2, 5, 16, 10), 2, 2);
    // The dots land at x = 5, 8, 11 and 14; the next step, 17, is past the limit, so the row stays
    // inside the outline, whose right edge is at 18.
    for (int x = 5; x <= 15; x += 3) painter.drawPoint(QPointF(x, 8.5));
    painter.drawLine(QPointF(6, 12), QPointF(14, 12));
    return QIcon(pixmap);
}

QIcon useCodeIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The primary colour is painted into the pixmap here, so a later theme switch doesn't recolour
    // an icon already made.
    paintTintedIcon(painter, glyphIcon(AppGlyph::checkCircle), QRectF(0, 0, 20, 20), 20,
                    themeInForce().scheme.primary);
    return QIcon(pixmap);
}

void drawTorch(QPainter& painter, const QRectF& box, const QColor& colour) {
    // The points are fractions of the box, so the bolt scales with it. The two corners on the
    // vertical centre line, at 55% and 45% of the height, form its kink.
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

void drawCameraSwitch(QPainter& painter, const QRectF& box, const QColor& colour) {
    painter.setPen(QPen(colour, 1.8));
    painter.setBrush(Qt::NoBrush);
    const QRectF body = box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.1);
    painter.drawRoundedRect(body, 2, 2);
    // The square's side is half the body's height, so moving its corner back by a quarter of that
    // height centres it on the body.
    const QRectF turn = QRectF(0, 0, body.height() * 0.5, body.height() * 0.5).translated(
        body.center() - QPointF(body.height() * 0.25, body.height() * 0.25));
    // Qt counts arc angles in sixteenths of a degree. The arc starts at 30 degrees and sweeps 300,
    // leaving a gap of 60 degrees on the right.
    painter.drawArc(turn, 30 * 16, 300 * 16);
}

}  // namespace

QString TarvoBarcodeScannerDialog::illustrationPath() {
    return QStringLiteral("assets/illustrations/40_Scanner_Barcode_Onboarding.webp");
}

// The box follows the view's width within limits: a view 400 wide gives 352 by 246, one 320 wide
// is raised to 280 by 240, and from 488 on the box stays at 440 by 308.
QSize TarvoBarcodeScannerDialog::cameraBoxFor(int viewWidth) {
    const int width = std::clamp(viewWidth - 48, 280, 440);
    const int height = std::clamp(qRound(0.7 * width), 240, 320);
    return {width, height};
}

TarvoBarcodeScannerDialog::TarvoBarcodeScannerDialog(const QString& instructions,
                                                     std::unique_ptr<BarcodeCameraScanner> scanner, int viewWidth,
                                                     QWidget* parent)
    : View(parent), scanner_(std::move(scanner)), cameraBox_(new QWidget(this)), manualField_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("tarvoBarcodeScannerDialog"));
    const QSize box = cameraBoxFor(viewWidth);

    cameraBox_->setObjectName(QStringLiteral("cameraBox"));
    cameraBox_->setFixedSize(box);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), cameraBoxRadius, cameraBoxRadius);
    // A widget's mask clips its children too, so the preview gets the rounded corners. It is
    // computed once, which is enough because the box has a fixed size.
    cameraBox_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    auto* boxLayout = new QVBoxLayout(cameraBox_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    if (scanner_) {
        boxLayout->addWidget(scanner_->createPreview(cameraBox_));
        connect(scanner_.get(), &BarcodeCameraScanner::captured, this,
                [this](const QStringList& rawValues) { complete(completion_.completeCapture(rawValues)); });
        connect(scanner_.get(), &BarcodeCameraScanner::failed, this, &TarvoBarcodeScannerDialog::showCameraError);
    } else {
        // This adds a widget to the box's layout, so it must come after the layout has been
        // created.
        showCameraError();
    }

    auto* illustration = withKey(new PlaceholderArtwork(this), QStringLiteral("scannerIllustration"));
    illustration->showIllustration(illustrationPath(), 56);
    QLabel* instructionText = plainLabel(instructions, QStringLiteral("scannerInstructions"), this);
    instructionText->setAlignment(Qt::AlignCenter);
    instructionText->setWordWrap(true);
    auto* instructionBox = new QWidget(this);
    instructionBox->setFixedWidth(box.width());
    auto* instructionRow = new QHBoxLayout(instructionBox);
    instructionRow->setContentsMargins(0, 0, 0, 0);
    instructionRow->setSpacing(10);
    instructionRow->addWidget(illustration);
    instructionRow->addWidget(instructionText, 1);

    manualField_->setObjectName(QStringLiteral("manualCodeField"));
    manualField_->setFixedWidth(box.width());
    manualField_->setPlaceholderText(QStringLiteral("اكتب الكود بإيدك"));
    manualField_->addAction(keyboardIcon(), QLineEdit::LeadingPosition);
    QAction* useCode = manualField_->addAction(useCodeIcon(), QLineEdit::TrailingPosition);
    useCode->setObjectName(QStringLiteral("useCodeAction"));
    useCode->setToolTip(QStringLiteral("استخدام الكود"));
    connect(useCode, &QAction::triggered, this, [this] { complete(completion_.complete(manualField_->text())); });
    connect(manualField_, &QLineEdit::returnPressed, this,
            [this] { complete(completion_.complete(manualField_->text())); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(cameraBox_, 0, Qt::AlignHCenter);
    column->addWidget(instructionBox, 0, Qt::AlignHCenter);
    column->addWidget(manualField_, 0, Qt::AlignHCenter);
}

TarvoBarcodeScannerDialog::~TarvoBarcodeScannerDialog() {
    // When the base destructor runs, this class's hideEvent is no longer called, so a camera still
    // running has to be stopped here. The flag skips one that hideEvent has already stopped.
    if (scanner_ && cameraStarted_) scanner_->stop();
}

QList<QWidget*> TarvoBarcodeScannerDialog::createActions() {
    auto* torch = new GlyphButton(QStringLiteral("torchButton"), drawTorch, 20);
    torch->setToolTip(QStringLiteral("تشغيل أو إيقاف الفلاش"));
    auto* switchCamera = new GlyphButton(QStringLiteral("switchCameraButton"), drawCameraSwitch, 20);
    switchCamera->setToolTip(QStringLiteral("تبديل الكاميرا"));
    if (scanner_) {
        // The scanner is the receiver, so Qt drops the connection when it is destroyed and a
        // button that lives longer can't call into it.
        connect(torch, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::toggleTorch);
        connect(switchCamera, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::switchCamera);
    } else {
        torch->setEnabled(false);
        switchCamera->setEnabled(false);
    }
    auto* cancel = new AppButton(QStringLiteral("إلغاء"), {}, AppButtonVariant::tertiary);
    cancel->setObjectName(QStringLiteral("scannerCancelButton"));
    cancel->setOnPressed([cancel] {
        // The window is looked up on each press, because the button is created without a parent
        // and belongs to the dialog only later.
        if (auto* dialog = qobject_cast<AppDialog*>(cancel->window())) dialog->dismiss();
    });
    return {torch, switchCamera, cancel};
}

void TarvoBarcodeScannerDialog::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (scanner_ && !cameraStarted_) {
        // Show events can repeat, for instance when a minimised window is restored; the flag keeps
        // a second one from starting a running camera.
        cameraStarted_ = true;
        scanner_->start();
    }
}

void TarvoBarcodeScannerDialog::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (scanner_ && cameraStarted_) {
        // Clearing the flag lets the next show start the camera again and tells the destructor
        // that nothing is left to stop.
        cameraStarted_ = false;
        scanner_->stop();
    }
}

void TarvoBarcodeScannerDialog::complete(const std::optional<QString>& code) {
    // An empty result leaves the dialog open, so the user can scan or type again.
    if (code) AppDialog::closeWith(this, *code);
}

void TarvoBarcodeScannerDialog::showCameraError() {
    // A failure may be reported more than once; the existing view is kept so that errors don't
    // pile up in the box.
    if (cameraBox_->findChild<CameraErrorView*>()) return;
    // Layouts give no room to hidden widgets, so the error view gets the whole box. Hiding the
    // direct children takes their descendants along.
    for (QWidget* preview : cameraBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) preview->hide();
    auto* error = new CameraErrorView(cameraBox_);
    cameraBox_->layout()->addWidget(error);
    error->show();
}

QCoro::Task<std::optional<QString>> showTarvoBarcodeScanner(QWidget* context, const QString& instructions,
                                                            const QString& title,
                                                            std::unique_ptr<BarcodeCameraScanner> scanner) {
    const int viewWidth = context->window()->width();
    auto* content = new TarvoBarcodeScannerDialog(instructions, std::move(scanner), viewWidth);
    AppDialogParts parts;
    parts.title = title;
    parts.content = content;
    // The actions are wired to the scanner, so they can be made only once the content owns it.
    parts.actions = content->createActions();
    parts.scrollable = false;
    parts.closeButton = false;
    std::optional<QVariant> value = co_await AppDialog::run(context, std::move(parts));
    std::optional<QString> code;
    // A dialog that ends without a value gives an empty optional, which stays distinct from a code
    // that is an empty string.
    if (value) code = value->toString();
    co_return code;
}

}  // namespace tarvo
