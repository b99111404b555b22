/*
 * Wraps and paints text by hand, with linesAt deciding the lines for both the height query and the
 * painting, so the height asked for fits what is drawn. Nothing is cached: each query wraps anew
 * from the current text, font and direction. A new text also asks the layout for a new size, while
 * tone and alignment only repaint.
 */
#include "core/widgets/text/clamped_text.h"

#include "core/theme/app_colors.h"
#include "core/widgets/text/painted_text_accessible.h"
#include "core/widgets/text/text_lines.h"
#include "framework/view/left_to_right_runs.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace tarvo {

ClampedText::ClampedText(int maxLines, QWidget* parent) : QWidget(parent), maxLines_(maxLines) {
    followPaintedTextAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ClampedText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

void ClampedText::setTone(Tone tone, quint32 fixedArgb) {
    tone_ = tone;
    fixedArgb_ = fixedArgb;
    update();
}

void ClampedText::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QStringList ClampedText::linesAt(int width) const {
    return wrappedLines(text_, font(), width, maxLines_, textDirection().order);
}

ContentDirection ClampedText::textDirection() const { return contentDirection(text_, layoutDirection()); }

QSize ClampedText::sizeHint() const {
    const int widest = naturalWidth(text_, font());
    return QSize(widest, heightForWidth(widest));
}

// The zero width lets a layout squeeze the text as far as it likes, while the height keeps room
// for one line unless there is no text.
QSize ClampedText::minimumSizeHint() const { return QSize(0, text_.isEmpty() ? 0 : QFontMetrics(font()).height()); }

int ClampedText::heightForWidth(int width) const { return linesHeight(font(), linesAt(width).size()); }

void ClampedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const quint32 argb = tone_ == Tone::fixed       ? fixedArgb_
                         : tone_ == Tone::secondary ? AppColors::textSubOn()
                                                    : AppColors::textOn();
    painter.setPen(QColor::fromRgba(argb));
    painter.setFont(font());
    const ContentDirection direction = textDirection();
    painter.setLayoutDirection(direction.order);
    const QFontMetrics metrics(font());
    const QStringList lines = linesAt(width());
    const int total = linesHeight(font(), lines.size());
    // In a widget 60 high, lines totalling 40 start at y = 10. Text taller than the widget gets a
    // negative start and is cut at both ends. Without AlignVCenter the text starts at the top.
    int y = (alignment_ & Qt::AlignVCenter) ? (height() - total) / 2 : 0;
    const Qt::Alignment horizontal = placedAlignment(alignment_ & Qt::AlignHorizontal_Mask, direction);
    for (const QString& line : lines) {
        painter.drawText(QRect(0, y, width(), metrics.height()), int(horizontal | Qt::AlignVCenter),
                         textAsDrawn(line, direction));
        y += metrics.lineSpacing();
    }
}

void ClampedText::changeEvent(QEvent* event) {
    // Both changes can move the line breaks: the font alters the measurements, and the layout
    // direction feeds the text direction that linesAt wraps with.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
