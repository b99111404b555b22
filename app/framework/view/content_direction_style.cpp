/*
 * Works out a text's direction from its characters and the painter's layout direction, then hands
 * the base style the text as drawn, with every other argument as it came.
 */
#include "framework/view/content_direction_style.h"

#include "framework/view/left_to_right_runs.h"

#include <QtGui/QPainter>

namespace tarvo {

void ContentDirectionStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                         bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    const ContentDirection direction = contentDirection(text, painter->layoutDirection());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, textAsDrawn(text, direction), textRole);
}

}  // namespace tarvo
