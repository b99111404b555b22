#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

// The colours and text styles of the report charts in the theme in force: the tooltip is light on a
// dark page and dark on a light one.
class ReportChartStyle {
public:
    static TextStyle axisLabel();
    static quint32 gridLine();
    static quint32 track();
    static quint32 tooltipBackground();
    static quint32 tooltipForeground();
    static TextStyle tooltipTitle();
    static TextStyle tooltipBody();
    // The tooltip's bullet before a series, in the series colour.
    static TextStyle tooltipBullet(quint32 color);
    static QString emptyText();
};

}  // namespace tarvo
