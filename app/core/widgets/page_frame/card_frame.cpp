/*
 * Draws a container's card frame, asking for the theme's decoration at each paint and replacing
 * its radius when one is set.
 */
#include "core/widgets/page_frame/card_frame.h"

#include "core/theme/app_card_chrome.h"
#include "core/widgets/page_frame/box_painting.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

namespace tarvo {

CardFrame::CardFrame(QWidget* parent) : View(parent) {}

void CardFrame::setRadius(std::optional<qreal> radius) {
    radius_ = radius;
    update();
}

void CardFrame::paintEvent(QPaintEvent* event) {
    BoxDecoration decoration = AppCardChrome::decoration();
    if (radius_) decoration.radius = *radius_;
    QPainter painter(this);
    // The insets are whole pixels: a 100 by 50 widget gets its frame at (1, 1), 98 by 46.
    decoration_.paint(painter, QRectF(rect().marginsRemoved(frameInset)), decoration, event->rect());
}

}  // namespace tarvo
