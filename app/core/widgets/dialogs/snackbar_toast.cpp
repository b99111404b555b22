#include "core/widgets/dialogs/snackbar_toast.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

constexpr int toastIconSize = 19;
constexpr int widest = 640;

bool dark() { return themeInForce().isDark(); }

}  // namespace

SnackbarToast::SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind)
    : QWidget(window), kind_(kind), text_(withKey(new ClampedText(0), u"app_snackbar_message"_s)) {
    setObjectName(key());
    text_->setFont(TarvoFonts::ui({.fontSize = 13, .fontWeight = 600}).toFont());
    text_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    text_->setTone(ClampedText::Tone::fixed, dark() ? 0xFFF8FAFC : 0xFFFFFFFF);
    text_->setText(message);
    Row{Space{toastIconSize + 12}, Flex{1, text_}}.padding(16, 14).attachTo(this);
    window->installEventFilter(this);
    QTimer::singleShot(AppSnackbars::displayTime(), this, &QObject::deleteLater);
    place();
    raise();
    QWidget::show();
}

QString SnackbarToast::message() const { return text_->text(); }

bool SnackbarToast::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void SnackbarToast::place() {
    const QWidget* window = parentWidget();
    const QMargins inset = dark() ? QMargins(16, 16, 16, 16) : QMargins(15, 5, 15, 10);
    const int width = qMin(widest, window->width() - inset.left() - inset.right());
    const int height = layout()->totalHeightForWidth(width);
    setGeometry((window->width() - width) / 2, window->height() - inset.bottom() - height, width, height);
}

void SnackbarToast::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(shape, QColor::fromRgba(dark() ? 0xFF1E2635 : 0xFF1E293B));
    const int start = layoutDirection() == Qt::RightToLeft ? width() - 16 - toastIconSize : 16;
    const QRectF box(start, (height() - toastIconSize) / 2.0, toastIconSize, toastIconSize);
    paintTintedIcon(painter, glyphIcon(AppSnackbars::glyphOf(kind_)), box, toastIconSize, AppSnackbars::colorOf(kind_));
}

}  // namespace tarvo
