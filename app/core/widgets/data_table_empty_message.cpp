/*
 * Draws one wrapped, centred text and tells the layout how tall it must be at a given width.
 * Measuring and painting share the same font, flags and padding, so the height reported fits the
 * text as drawn.
 */
#include "core/widgets/data_table_empty_message.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int textFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

quint32 DataTableEmptyMessage::colorFor(const AppThemeData& theme) { return theme.isDark() ? 0xFF94A3B8 : 0xFF475569; }

DataTableEmptyMessage::DataTableEmptyMessage(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag in the policy, layouts would not ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DataTableEmptyMessage::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

QFont DataTableEmptyMessage::textFont() const { return AppType::body().toFont(font()); }

QRect DataTableEmptyMessage::textBounds(int width) const {
    // Keeps the measuring box at least one pixel wide: a width of 50 leaves 50 - 80 = -30, which
    // becomes 1. The large height below leaves wrapped lines room to grow.
    const int room = std::max(1, width - 2 * padding);
    return QFontMetrics(textFont()).boundingRect(QRect(0, 0, room, 100000), textFlags, text_);
}

QSize DataTableEmptyMessage::sizeHint() const {
    // Measured without wrapping, so the preferred width holds the text's longest line.
    const QSize text = QFontMetrics(textFont()).size(0, text_);
    return text + QSize(2 * padding, 2 * padding);
}

QSize DataTableEmptyMessage::minimumSizeHint() const { return {2 * padding, 2 * padding + QFontMetrics(textFont()).height()}; }

int DataTableEmptyMessage::heightForWidth(int width) const { return textBounds(width).height() + 2 * padding; }

void DataTableEmptyMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(textFont());
    painter.setPen(QColor::fromRgba(colorFor(themeInForce())));
    painter.drawText(rect().adjusted(padding, padding, -padding, -padding), textFlags, text_);
}

void DataTableEmptyMessage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Another font changes the measured text, so the layout must ask for the sizes again.
    if (event->type() == QEvent::FontChange) updateGeometry();
}

}  // namespace tarvo
