#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"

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
    for (int x = 5; x <= 15; x += 3) painter.drawPoint(QPointF(x, 8.5));
    painter.drawLine(QPointF(6, 12), QPointF(14, 12));
    return QIcon(pixmap);
}

QIcon useCodeIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintTintedIcon(painter, glyphIcon(AppGlyph::checkCircle), QRectF(0, 0, 20, 20), 20,
                    themeInForce().scheme.primary);
    return QIcon(pixmap);
}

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

void drawCameraSwitch(QPainter& painter, const QRectF& box, const QColor& colour) {
    painter.setPen(QPen(colour, 1.8));
    painter.setBrush(Qt::NoBrush);
    const QRectF body = box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.1);
    painter.drawRoundedRect(body, 2, 2);
    const QRectF turn = QRectF(0, 0, body.height() * 0.5, body.height() * 0.5).translated(
        body.center() - QPointF(body.height() * 0.25, body.height() * 0.25));
    painter.drawArc(turn, 30 * 16, 300 * 16);
}

}  // namespace

QString TarvoBarcodeScannerDialog::illustrationPath() {
    return u"assets/illustrations/40_Scanner_Barcode_Onboarding.webp"_s;
}

QSize TarvoBarcodeScannerDialog::cameraBoxFor(int viewWidth) {
    const int width = std::clamp(viewWidth - 48, 280, 440);
    const int height = std::clamp(qRound(0.7 * width), 240, 320);
    return {width, height};
}

TarvoBarcodeScannerDialog::TarvoBarcodeScannerDialog(const QString& instructions,
                                                     std::unique_ptr<BarcodeCameraScanner> scanner, int viewWidth,
                                                     QWidget* parent)
    : View(parent), scanner_(std::move(scanner)), cameraBox_(new QWidget(this)), manualField_(new QLineEdit(this)) {
    setObjectName(u"tarvoBarcodeScannerDialog"_s);
    const QSize box = cameraBoxFor(viewWidth);

    cameraBox_->setObjectName(u"cameraBox"_s);
    cameraBox_->setFixedSize(box);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), cameraBoxRadius, cameraBoxRadius);
    cameraBox_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    auto* boxLayout = new QVBoxLayout(cameraBox_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    if (scanner_) {
        boxLayout->addWidget(scanner_->createPreview(cameraBox_));
        connect(scanner_.get(), &BarcodeCameraScanner::captured, this,
                [this](const QStringList& rawValues) { complete(completion_.completeCapture(rawValues)); });
        connect(scanner_.get(), &BarcodeCameraScanner::failed, this, &TarvoBarcodeScannerDialog::showCameraError);
    } else {
        showCameraError();
    }

    auto* illustration = withKey(new PlaceholderArtwork(this), u"scannerIllustration"_s);
    illustration->showIllustration(illustrationPath(), 56);
    QLabel* instructionText = plainLabel(instructions, u"scannerInstructions"_s, this);
    instructionText->setAlignment(Qt::AlignCenter);
    instructionText->setWordWrap(true);
    auto* instructionBox = new QWidget(this);
    instructionBox->setFixedWidth(box.width());
    auto* instructionRow = new QHBoxLayout(instructionBox);
    instructionRow->setContentsMargins(0, 0, 0, 0);
    instructionRow->setSpacing(10);
    instructionRow->addWidget(illustration);
    instructionRow->addWidget(instructionText, 1);

    manualField_->setObjectName(u"manualCodeField"_s);
    manualField_->setFixedWidth(box.width());
    manualField_->setPlaceholderText(u"اكتب الكود بإيدك"_s);
    manualField_->addAction(keyboardIcon(), QLineEdit::LeadingPosition);
    QAction* useCode = manualField_->addAction(useCodeIcon(), QLineEdit::TrailingPosition);
    useCode->setObjectName(u"useCodeAction"_s);
    useCode->setToolTip(u"استخدام الكود"_s);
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
    if (scanner_ && cameraStarted_) scanner_->stop();
}

QList<QWidget*> TarvoBarcodeScannerDialog::createActions() {
    auto* torch = new GlyphButton(u"torchButton"_s, drawTorch, 20);
    torch->setToolTip(u"تشغيل أو إيقاف الفلاش"_s);
    auto* switchCamera = new GlyphButton(u"switchCameraButton"_s, drawCameraSwitch, 20);
    switchCamera->setToolTip(u"تبديل الكاميرا"_s);
    if (scanner_) {
        connect(torch, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::toggleTorch);
        connect(switchCamera, &QToolButton::clicked, scanner_.get(), &BarcodeCameraScanner::switchCamera);
    } else {
        torch->setEnabled(false);
        switchCamera->setEnabled(false);
    }
    auto* cancel = new AppButton(u"إلغاء"_s, {}, AppButtonVariant::tertiary);
    cancel->setObjectName(u"scannerCancelButton"_s);
    cancel->setOnPressed([cancel] {
        if (auto* dialog = qobject_cast<AppDialog*>(cancel->window())) dialog->dismiss();
    });
    return {torch, switchCamera, cancel};
}

void TarvoBarcodeScannerDialog::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (scanner_ && !cameraStarted_) {
        cameraStarted_ = true;
        scanner_->start();
    }
}

void TarvoBarcodeScannerDialog::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (scanner_ && cameraStarted_) {
        cameraStarted_ = false;
        scanner_->stop();
    }
}

void TarvoBarcodeScannerDialog::complete(const std::optional<QString>& code) {
    if (code) AppDialog::closeWith(this, *code);
}

void TarvoBarcodeScannerDialog::showCameraError() {
    if (cameraBox_->findChild<CameraErrorView*>()) return;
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
    parts.actions = content->createActions();
    parts.scrollable = false;
    parts.closeButton = false;
    return AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
