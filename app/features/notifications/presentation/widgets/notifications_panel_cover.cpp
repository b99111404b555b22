/*
 * Lays a cover over its parent window and places a card in it. setPanel() fills the card and takes
 * the focus; from then on an event filter on the window calls place() again when its size or
 * layout direction changes. cardGeometry() holds the placement arithmetic apart from any widget
 * state.
 */
#include "features/notifications/presentation/widgets/notifications_panel_cover.h"

#include "core/widgets/page_frame/card_frame.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <algorithm>

namespace tarvo {

namespace {
constexpr double cardHeightShare = 0.75;
constexpr double sheetHeightShare = 0.85;
}  // namespace

NotificationsPanelCover::NotificationsPanelCover(QWidget* window) : QWidget(window), card_(new CardFrame(this)) {
    setObjectName(u"notifications-panel-cover"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    window->installEventFilter(this);
}

void NotificationsPanelCover::setPanel(QWidget* panel) {
    panel_ = panel;
    Column{panel}.padding(CardFrame::frameInset).attachTo(card_);
    // Placed after the panel is attached, so that the card's size hint includes it. The focus is
    // needed for Escape to reach keyPressEvent().
    place();
    raise();
    setFocus();
}

bool NotificationsPanelCover::isSheet() const { return parentWidget() && parentWidget()->width() < sheetBelowWidth; }

QRect NotificationsPanelCover::cardGeometry(QSize window, QSize wanted, Qt::LayoutDirection direction) {
    if (window.width() < sheetBelowWidth) {
        // A 500 x 800 window gives a sheet 680 high starting at y = 120.
        const int height = int(window.height() * sheetHeightShare);
        return QRect(0, window.height() - height, window.width(), height);
    }
    // A 1000 x 800 window, left to right, gives width 400, height at most 600 and x = 1000 - 16 -
    // 400 = 584; right to left, x is 16.
    const int width = std::min(cardMaxWidth, window.width() - 2 * cardEndMargin);
    const int height = std::min(wanted.height(), int(window.height() * cardHeightShare));
    const int x = direction == Qt::RightToLeft ? cardEndMargin : window.width() - cardEndMargin - width;
    return QRect(x, cardTop, width, height);
}

void NotificationsPanelCover::place() {
    QWidget* window = parentWidget();
    if (!window) return;
    setGeometry(window->rect());
    const int wantedHeight = card_->sizeHint().height();
    // Short content still asks for 64 * 6 = 384 pixels, which cardGeometry() may cut to its share
    // of the window.
    card_->setGeometry(cardGeometry(window->size(), QSize(cardMaxWidth, std::max(wantedHeight, cardTop * 6)),
                                    window->layoutDirection()));
}

bool NotificationsPanelCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        place();
    return QWidget::eventFilter(watched, event);
}

void NotificationsPanelCover::mousePressEvent(QMouseEvent* event) {
    if (!card_->geometry().contains(event->position().toPoint())) close();
}

void NotificationsPanelCover::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarvo
