#pragma once

#include <QtCore/QtGlobal>

class QWidget;

namespace tarvo {

enum class AppWidthClass { compact, medium, expanded, large, xlarge };

// Layout width classes of the view a widget is shown in (its window), or of a given width.
class AppBreakpointsX {
public:
    explicit AppBreakpointsX(const QWidget& widget);
    explicit AppBreakpointsX(qreal screenWidth) : screenWidth_(screenWidth) {}

    qreal screenWidth() const { return screenWidth_; }
    AppWidthClass widthClass() const;
    bool isCompact() const { return widthClass() == AppWidthClass::compact; }
    bool isAtLeastTablet() const { return widthClass() >= AppWidthClass::medium; }
    bool isWide() const { return widthClass() >= AppWidthClass::large; }

private:
    qreal screenWidth_;
};

}  // namespace tarvo
