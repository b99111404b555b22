#include "features/seller/presentation/widgets/scanned_code_chip.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int chipSidePadding = 10;
constexpr int chipMarkSize = 10;
constexpr int chipMarkGap = 8;
constexpr int chipHeight = 30;
constexpr qreal chipTint = 0.10;

}  // namespace

ScannedCodeChip::ScannedCodeChip(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ScannedCodeChip::setCode(const QString& code) {
    setText(code);
    retranslate();
}

void ScannedCodeChip::retranslate() {
    setToolTip(trText(u"شيل "_s, u"Remove "_s) + text());
    setAccessibleName(toolTip());
}

void ScannedCodeChip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QAbstractButton::changeEvent(event);
}

QSize ScannedCodeChip::sizeHint() const {
    ensurePolished();
    // A pixel or two over the advance, which rounds, so the code is never cut by its own width.
    const int textWidth = fontMetrics().horizontalAdvance(text()) + 2;
    return {chipSidePadding * 2 + textWidth + chipMarkGap + chipMarkSize, chipHeight};
}

void ScannedCodeChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const quint32 primary = themeInForce().scheme.primary;
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(hasFocus() ? primary : AppColors::borderColor()), 1));
    p.setBrush(QColor::fromRgba(color_space::withOpacity(primary, underMouse() ? chipTint * 2 : chipTint)));
    p.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
    // The code reads left to right and the mark stands after it, in either page direction.
    const QRectF textBox(chipSidePadding, 0, width() - chipSidePadding * 2 - chipMarkGap - chipMarkSize, height());
    p.setPen(QColor::fromRgba(AppColors::textOn()));
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
    const QRectF mark(width() - chipSidePadding - chipMarkSize, (height() - chipMarkSize) / 2.0, chipMarkSize,
                      chipMarkSize);
    p.setPen(QPen(QColor::fromRgba(AppColors::textSubOn()), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
}

}  // namespace tarvo
