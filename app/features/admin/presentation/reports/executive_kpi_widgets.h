#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// The blocks of the executive KPI page: its eight headline tiles, its titled lists and their rows.

struct ExecutiveKpiRules {
    // 4 columns at a ratio of 2.35 from 900 pixels, 2 at 1.55 from 600, else 1 at 3.
    static int columnsFor(qreal width);
    static double aspectRatioFor(qreal width);
    // Success rates: green from 85, amber from 65, else red.
    static quint32 rateColor(double percent);
    // The most rows a list shows.
    static constexpr int mostRows = 12;
};

// The readers of the KPI answer: a map with text keys as it is, else an empty map; an integer from an
// integer, a rounded number or a text holding an integer, else 0; a real from a number or a numeric
// text, else 0.
Json kpiSection(const Json& value);
qint64 kpiInteger(const Json& section, const char* key);
double kpiReal(const Json& section, const char* key);

// One headline tile's content.
struct ExecutiveMetric {
    QString label;
    QString value;
    QString icon;
    quint32 color = 0;

    friend bool operator==(const ExecutiveMetric&, const ExecutiveMetric&) = default;
};
// The eight tiles of the KPI answer, in order, in the language in force.
QList<ExecutiveMetric> executiveMetrics(const Json& data);

QWidget* executiveMetricTile(const ExecutiveMetric& metric);
QWidget* executiveMetricsGrid(const Json& data);

// A titled card of the rows `itemBuilder` makes of the first twelve items, or the no-data text.
QWidget* executiveListSection(const QString& title, const QList<Json>& items,
                              const std::function<QWidget*(const Json&)>& itemBuilder);

// One performance line: the icon and trailing text in the row's colour, the title over the subtitle.
QWidget* executivePerformanceRow(const QString& icon, const QString& title, const QString& subtitle,
                                 const QString& trailing, quint32 color);

}  // namespace tarvo
