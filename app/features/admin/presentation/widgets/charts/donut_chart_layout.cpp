/*
 * Holds the logic of a donut chart apart from its widgets: which slices count, how pointer events
 * change a selection, and the geometry of the ring. layOutDonut filters and sums the slices, turns
 * each visible value into an angle and builds a path for it; donutSliceAt reads those same
 * sections to turn a point back into a slice index. Indices refer to the full slice list
 * throughout, so leaving out a slice at zero does not shift the others. No state is kept between
 * calls.
 */
#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"

#include "core/localization/app_localization_context.h"
#include "features/admin/presentation/widgets/charts/chart_format.h"

#include <QtCore/QStringList>
#include <QtCore/QtMath>
#include <cmath>

namespace tarvo {

namespace {

// The section between two angles and radii, angles clockwise on screen.
QPainterPath ringSegment(const QPointF& centre, qreal inner, qreal outer, qreal startDegrees, qreal sweepDegrees) {
    QPainterPath path;
    const QRectF outerBox(centre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
    const QRectF innerBox(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
    // QPainterPath counts angles counter-clockwise.
    path.arcMoveTo(outerBox, -startDegrees);
    path.arcTo(outerBox, -startDegrees, -sweepDegrees);
    // The inner arc runs backwards from where the outer one ended; arcTo adds the straight edge
    // between them and closing the path adds the other. With start -90 and sweep 90 the outer arc
    // goes from the top to the right, the inner one from the right to the top.
    path.arcTo(innerBox, -(startDegrees + sweepDegrees), sweepDegrees);
    path.closeSubpath();
    return path;
}

}  // namespace

bool DonutRules::hasEnoughData(const QList<ChartSlice>& slices) { return !visibleSlices(slices).isEmpty(); }

// A negative slice is skipped, so it cannot shrink the sum: 30, 10 and -5 give 40.
double DonutRules::total(const QList<ChartSlice>& slices) {
    double sum = 0;
    for (const ChartSlice& slice : slices)
        if (slice.value > 0) sum += slice.value;
    return sum;
}

QList<int> DonutRules::visibleSlices(const QList<ChartSlice>& slices) {
    QList<int> visible;
    for (int i = 0; i < slices.size(); ++i)
        if (slices[i].value > 0) visible.append(i);
    return visible;
}

// The bounds are tested before the list is read, since a stored index can outlive the data it was
// chosen from.
std::optional<int> DonutRules::selection(const QList<ChartSlice>& slices, std::optional<int> selectedIndex) {
    if (selectedIndex && *selectedIndex >= 0 && *selectedIndex < slices.size() && slices[*selectedIndex].value > 0)
        return selectedIndex;
    return std::nullopt;
}

// The test on total keeps an empty chart from dividing by zero. A slice of 30 in a total of 40
// gives 0.75.
double DonutRules::share(const ChartSlice& slice, double total) {
    return slice.value > 0 && total > 0 ? slice.value / total : 0;
}

std::optional<int> DonutRules::afterPointer(std::optional<int> selectedIndex, DonutPointer event,
                                            std::optional<int> touched) {
    switch (event) {
    case DonutPointer::exit:
        return std::nullopt;
    case DonutPointer::hover:
        return touched;
    case DonutPointer::tapUp:
        // A tap off the ring has no touched slice, so it clears the selection too.
        return touched && touched == selectedIndex ? std::nullopt : touched;
    case DonutPointer::other:
        break;
    }
    return selectedIndex;
}

std::optional<int> DonutRules::afterLegendTap(const QList<ChartSlice>& slices, std::optional<int> selectedIndex,
                                              int tapped) {
    // Returns the stored index rather than the honoured one, so a selection whose slice is at zero
    // for now is still kept.
    if (tapped < 0 || tapped >= slices.size() || !(slices[tapped].value > 0)) return selectedIndex;
    return selection(slices, selectedIndex) == tapped ? std::nullopt : std::optional<int>(tapped);
}

QString DonutRules::semanticSummary(const QList<ChartSlice>& slices, ChartValueKind kind) {
    const double sum = total(slices);
    QStringList parts;
    // Slices at zero are spoken as well, with a share of 0, just as the legend has a row for them.
    for (const ChartSlice& slice : slices)
        parts << slice.label + u' ' + ChartFormat::value(kind, slice.value) + u" ("_s +
                     ChartFormat::percent(share(slice, sum)) + u')';
    const QString totalText = ChartFormat::value(kind, sum);
    return trText(u"رسم دائري. الإجمالي "_s + totalText + u". "_s + parts.join(u"، "_s),
                  u"Donut chart. Total "_s + totalText + u". "_s + parts.join(u", "_s));
}

QList<DonutSection> layOutDonut(const QList<ChartSlice>& slices, std::optional<int> selection, qreal size) {
    QList<DonutSection> sections;
    const QList<int> visible = DonutRules::visibleSlices(slices);
    const double sum = DonutRules::total(slices);
    if (visible.isEmpty() || !(sum > 0)) return sections;
    const QPointF centre(size / 2, size / 2);
    const qreal hole = DonutRules::holeRadius(size);
    // A lone slice gets no gap, so its ring closes fully.
    const qreal gap = visible.size() >= 2 ? DonutRules::gap : 0;
    qreal start = DonutRules::startDegrees;
    for (int index : visible) {
        const qreal sweep = 360.0 * slices[index].value / sum;
        const qreal thickness = selection == index ? DonutRules::selectedThickness : DonutRules::thickness;
        // The gap is as wide as `gap` pixels at the middle of the ring.
        const qreal gapDegrees = qRadiansToDegrees(gap / (hole + thickness / 2));
        // At size 176 the hole is 59, so an unselected section loses 2 / 71 radians, about 1.6
        // degrees. A slice narrower than its gap is clamped to an empty sweep; a negative one
        // would run the arcs the wrong way.
        const qreal drawnSweep = std::max<qreal>(0, sweep - gapDegrees);
        DonutSection section{index, start, sweep, hole, hole + thickness, slices[index].color, {}};
        section.path = ringSegment(centre, hole, hole + thickness, start + (sweep - drawnSweep) / 2, drawnSweep);
        sections.append(section);
        // Advances by the whole share, not the drawn part, so the shares fill the circle: values
        // 30 and 10 start at -90 and 180 and sweep 270 and 90.
        start += sweep;
    }
    return sections;
}

std::optional<int> donutSliceAt(const QList<DonutSection>& sections, const QPointF& point, qreal size) {
    const QPointF offset = point - QPointF(size / 2, size / 2);
    const qreal radius = std::hypot(offset.x(), offset.y());
    qreal angle = qRadiansToDegrees(std::atan2(offset.y(), offset.x()));
    for (const DonutSection& section : sections) {
        // Tested per section because the selected one reaches further out: 88 against 83 at size
        // 176.
        if (radius < section.inner || radius > section.outer) continue;
        qreal relative = std::fmod(angle - section.startDegrees, 360.0);
        // fmod keeps the sign of its first operand, and atan2 gives -180 to 180 while the starts
        // run from -90 towards 270. A point at -135 against a start of 180 gives -315, then 45,
        // which lies inside a sweep of 90.
        if (relative < 0) relative += 360.0;
        // Compares with the whole share, so a point in the gap between two sections still finds a
        // slice.
        if (relative < section.sweepDegrees) return section.slice;
    }
    return std::nullopt;
}

}  // namespace tarvo
