#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

// What a chart's numbers are: whole things, or amounts in the company's currency.
enum class ChartValueKind { count, money };

// One named, coloured line of values along a bar or trend chart's labels. A position past the end of
// `values` reads as 0 everywhere (drawing, tooltips, summaries).
struct ChartSeries {
    QString label;
    quint32 color = 0;
    QList<double> values;

    double valueAt(int index) const { return index >= 0 && index < values.size() ? values[index] : 0.0; }
};

// One slice of a donut; only values above zero are drawn.
struct ChartSlice {
    QString label;
    double value = 0;
    quint32 color = 0;
};

struct ChartLegendEntry {
    QString label;
    quint32 color = 0;
};

}  // namespace tarvo
