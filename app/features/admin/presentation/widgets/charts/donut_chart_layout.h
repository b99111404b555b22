#pragma once

#include "features/admin/presentation/widgets/charts/chart_models.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtGui/QPainterPath>
#include <optional>

namespace tarvo {

// What happened under the pointer on the ring.
enum class DonutPointer { hover, exit, tapUp, other };

struct DonutRules {
    static constexpr qreal thickness = 24;
    static constexpr qreal selectedThickness = 29;
    static constexpr qreal gap = 2;
    static constexpr qreal startDegrees = -90;  // the top of the ring
    static constexpr qreal centrePadding = 34;
    static constexpr qreal sideBySideExtra = 240;

    static bool hasEnoughData(const QList<ChartSlice>& slices);
    // The sum of the slices above zero.
    static double total(const QList<ChartSlice>& slices);
    static QList<int> visibleSlices(const QList<ChartSlice>& slices);
    // The stored index while it points at a slice above zero.
    static std::optional<int> selection(const QList<ChartSlice>& slices, std::optional<int> selectedIndex);
    static double share(const ChartSlice& slice, double total);
    static qreal holeRadius(qreal size) { return size / 2 - thickness - 5; }
    // The stored selection after a pointer event over `touched` (a slice index, or none off the ring):
    // hovering follows the pointer, leaving clears, a tap selects and a tap on the stored slice clears.
    static std::optional<int> afterPointer(std::optional<int> selectedIndex, DonutPointer event,
                                           std::optional<int> touched);
    // After a tap on a legend row: its slice, or none when it is the selection; rows at zero do nothing.
    static std::optional<int> afterLegendTap(const QList<ChartSlice>& slices, std::optional<int> selectedIndex,
                                             int tapped);
    static QString semanticSummary(const QList<ChartSlice>& slices, ChartValueKind kind);
};

// One drawn section of the ring, angles in degrees clockwise from the right, as screens count them.
struct DonutSection {
    int slice = 0;
    qreal startDegrees = 0;  // where its share begins
    qreal sweepDegrees = 0;  // its whole share
    qreal inner = 0;
    qreal outer = 0;
    quint32 color = 0;
    QPainterPath path;  // the share less half the gap at each side
};

// The ring of a square of `size`, the selection thicker.
QList<DonutSection> layOutDonut(const QList<ChartSlice>& slices, std::optional<int> selection, qreal size);

// The slice whose section holds the point, none in the hole, outside or with no section there.
std::optional<int> donutSliceAt(const QList<DonutSection>& sections, const QPointF& point, qreal size);

}  // namespace tarvo
