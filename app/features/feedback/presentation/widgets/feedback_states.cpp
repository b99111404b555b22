/*
 * Wraps the shared empty and error views in cards for the feedback pages. Both constructors create
 * the view, configure it and then place it in the card with padding; afterwards it can be reached
 * through view(). The error card also paints a border of its own.
 */
#include "features/feedback/presentation/widgets/feedback_states.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
// These two are fixed values, so they stay the same whatever the theme.
constexpr quint32 mutedGreyBlue = 0xFF94A3B8;
constexpr quint32 errorBorder = 0xFFFECACA;
}  // namespace

AppEmptyState::AppEmptyState(AppEmptyStateParts parts, QWidget* parent)
    : CardFrame(parent), view_(new AppEmptyView(parts.title, parts.icon)) {
    setObjectName(u"feedback_empty_state"_s);
    view_->setIconColor(mutedGreyBlue);
    // A given message wins even when empty; the subtitle stands in only for no message at all.
    view_->setMessage(parts.message ? *parts.message : parts.subtitle.value_or(QString()));
    // A ready-made widget takes the place of the button entirely: when one is given, the label and
    // callback are not passed on.
    if (parts.action)
        view_->setActionWidget(parts.action);
    else
        view_->setAction(parts.actionLabel, parts.onAction);
    Column{view_}.padding(AppSpace::s8).attachTo(this);
}

AppErrorState::AppErrorState(const QString& title, const QString& message, std::function<void()> onRetry,
                             QWidget* parent)
    : CardFrame(parent), view_(new AppErrorView(message, std::move(onRetry))) {
    setObjectName(u"feedback_error_state"_s);
    view_->setTitle(title);
    view_->setCompact(true);
    Column{view_}.padding(AppSpace::s16).attachTo(this);
}

void AppErrorState::paintEvent(QPaintEvent* event) {
    // The card has to be painted first, or its surface would cover the border drawn next.
    CardFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(errorBorder), 1));
    painter.setBrush(Qt::NoBrush);
    // The border follows the card's visible edge, not the widget's: frameInset is taken off first,
    // then half a pixel so that the one-pixel line falls on whole pixels.
    const QRectF frame = QRectF(rect().marginsRemoved(frameInset)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(frame, AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
