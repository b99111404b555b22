#include "core/widgets/text/themed_text.h"

#include "core/widgets/text/painted_text_accessible.h"
#include "core/widgets/text/text_lines.h"
#include "framework/view/left_to_right_runs.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
// A wrapping text asks for no more than this width before its parent narrows it.
constexpr int widestWrappedHint = 560;
}  // namespace

ThemedText::ThemedText(const QString& key, std::function<TextStyle()> style, int maxLines, QWidget* parent)
    : QWidget(parent), style_(std::move(style)), maxLines_(0) {
    followPaintedTextAccessibility();
    setObjectName(key);
    setMaxLines(maxLines);
}

void ThemedText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    laidOut_.width = -1;
    updateGeometry();
    update();
}

void ThemedText::setMaxLines(int lines) {
    lines = std::max(1, lines);
    if (lines == maxLines_) return;
    maxLines_ = lines;
    laidOut_.width = -1;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(maxLines_ > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ThemedText::setStyle(std::function<TextStyle()> style) {
    style_ = std::move(style);
    updateGeometry();
    update();
}

void ThemedText::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    laidOut_.width = -1;
    update();
}

QFont ThemedText::styleFont() const { return style_().toFont(font()); }

int ThemedText::lineHeight() const {
    const TextStyle s = style_();
    const qreal natural = QFontMetricsF(s.toFont(font())).height();
    return int(std::ceil(s.height && s.fontSize ? std::max(natural, *s.height * *s.fontSize) : natural));
}

QStringList ThemedText::linesAt(int width) const {
    const QFont font = styleFont();
    const Qt::LayoutDirection order = textDirection().order;
    const QString fontKey = font.key();
    if (laidOut_.width == width && laidOut_.order == order && laidOut_.fontKey == fontKey) return laidOut_.lines;
    laidOut_ = {width, fontKey, order, layLines(width, font, order)};
    return laidOut_.lines;
}

QStringList ThemedText::layLines(int width, const QFont& font, Qt::LayoutDirection order) const {
    if (maxLines_ == 1) {
        if (text_.isEmpty()) return {};
        if (overflow_ == Overflow::shrink) return {text_.simplified()};
        return {QFontMetricsF(font).elidedText(text_.simplified(), Qt::ElideRight, std::max(width, 1))};
    }
    return wrappedLines(text_, font, width, maxLines_, order);
}

ContentDirection ThemedText::textDirection() const { return contentDirection(text_, layoutDirection()); }

int ThemedText::heightForWidth(int width) const {
    return lineHeight() * int(std::max<qsizetype>(1, linesAt(width).size()));
}

QSize ThemedText::sizeHint() const {
    int natural = int(std::ceil(QFontMetricsF(styleFont()).horizontalAdvance(text_.simplified()))) + 1;
    if (maxLines_ > 1) natural = std::min(natural, widestWrappedHint);
    return {natural, heightForWidth(natural)};
}

QSize ThemedText::minimumSizeHint() const {
    return {int(std::ceil(QFontMetricsF(styleFont()).horizontalAdvance(u"…"_s))) + 1, lineHeight()};
}

void ThemedText::setHorizontalAlignment(Qt::Alignment horizontal) {
    horizontal_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void ThemedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TextStyle s = style_();
    QFont shown = s.toFont(font());
    if (maxLines_ == 1 && overflow_ == Overflow::shrink) {
        const qreal natural = QFontMetricsF(shown).horizontalAdvance(text_.simplified());
        if (natural > width() && width() > 0) shown.setPointSizeF(std::max(1.0, shown.pointSizeF() * width() / natural));
    }
    painter.setFont(shown);
    const ContentDirection direction = textDirection();
    painter.setLayoutDirection(direction.order);
    const int alignment = int(placedAlignment(horizontal_, direction) | Qt::AlignVCenter);
    painter.setPen(s.color ? QColor::fromRgba(*s.color) : palette().color(QPalette::WindowText));
    const int step = lineHeight();
    const QStringList lines = linesAt(width());
    int y = maxLines_ == 1 ? (height() - step) / 2 : 0;
    for (const QString& line : lines) {
        painter.drawText(QRect(0, y, width(), step), alignment, textAsDrawn(line, direction));
        y += step;
    }
}

void ThemedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
