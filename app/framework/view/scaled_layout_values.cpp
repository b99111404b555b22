/*
 * Keeps a layout's unscaled measures as dynamic properties on the layout itself and derives the
 * pixel values from them, so rounding errors do not add up over repeated scale changes.
 * keepBuiltMeasures records and applies them; rescaleBuiltLayout later applies them again, using
 * the recorded scale to tell whether the current values are still the ones set here. Gaps need no
 * record, since ScaledGap works out its size from layoutScale() at every query.
 */
#include "framework/view/scaled_layout_values.h"

#include "framework/view/flow_layout.h"
#include "framework/view/layout_scale.h"

#include <QtCore/QVariant>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

#include <cmath>

namespace tarvo {

namespace {

// The recorded measures, as dynamic properties of the layout; `scale` is the one they were last set at.
constexpr const char* builtPaddingKey = "tarvoBuiltPadding";
constexpr const char* builtSpacingKey = "tarvoBuiltSpacing";
constexpr const char* builtLineSpacingKey = "tarvoBuiltLineSpacing";
constexpr const char* builtScaleKey = "tarvoBuiltScale";

QMargins scaledMargins(QMargins m, qreal scale) {
    return {scaledLength(m.left(), scale), scaledLength(m.top(), scale), scaledLength(m.right(), scale),
            scaledLength(m.bottom(), scale)};
}

// A Grid and a Wrap space their items across and between lines; a Row or Column only along.
std::pair<int, int> layoutSpacings(const QLayout* layout) {
    if (auto* grid = qobject_cast<const QGridLayout*>(layout))
        return {grid->horizontalSpacing(), grid->verticalSpacing()};
    if (auto* flow = dynamic_cast<const FlowLayout*>(layout))
        return {flow->horizontalSpacing(), flow->verticalSpacing()};
    // The 0 takes part in the comparison in rescaleBuiltLayout, so for a box layout the recorded
    // line spacing must also scale to 0 to match.
    return {layout->spacing(), 0};
}

void setLayoutSpacings(QLayout* layout, int spacing, int lineSpacing) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(spacing);
        grid->setVerticalSpacing(lineSpacing);
    } else if (auto* flow = dynamic_cast<FlowLayout*>(layout)) {
        flow->setHorizontalSpacing(spacing);
        flow->setVerticalSpacing(lineSpacing);
    } else {
        layout->setSpacing(spacing);
    }
}

}  // namespace

// Halves round away from zero: 5 at 1.5 is 7.5 and gives 8.
int scaledLength(int length, qreal scale) { return int(std::lround(length * scale)); }

void keepBuiltMeasures(QLayout* layout, QMargins padding, int spacing, int lineSpacing) {
    const qreal scale = layoutScale();
    layout->setProperty(builtPaddingKey, QVariant::fromValue(padding));
    layout->setProperty(builtSpacingKey, spacing);
    layout->setProperty(builtLineSpacingKey, lineSpacing);
    layout->setProperty(builtScaleKey, scale);
    layout->setContentsMargins(scaledMargins(padding, scale));
    setLayoutSpacings(layout, scaledLength(spacing, scale), scaledLength(lineSpacing, scale));
}

void rescaleBuiltLayout(QLayout* layout, qreal scale) {
    const QVariant last = layout->property(builtScaleKey);
    // A layout without a recorded scale did not go through keepBuiltMeasures, so it is left
    // untouched.
    if (!last.isValid()) return;
    const qreal was = last.toReal();
    const QVariant padding = layout->property(builtPaddingKey);
    if (padding.isValid()) {
        const QMargins base = padding.value<QMargins>();
        // Padding recorded as 12 and last set at 1.0 must still read 12; at 1.5 it then becomes
        // 18. If it reads otherwise, clearing the property ends padding rescaling until it is
        // recorded again.
        if (layout->contentsMargins() == scaledMargins(base, was))
            layout->setContentsMargins(scaledMargins(base, scale));
        else
            layout->setProperty(builtPaddingKey, QVariant());
    }
    const int spacing = layout->property(builtSpacingKey).toInt();
    const int lineSpacing = layout->property(builtLineSpacingKey).toInt();
    if (layoutSpacings(layout) == std::pair(scaledLength(spacing, was), scaledLength(lineSpacing, was)))
        setLayoutSpacings(layout, scaledLength(spacing, scale), scaledLength(lineSpacing, scale));
    layout->setProperty(builtScaleKey, scale);
    // Drops cached sizes, which the gaps need because their size changes without a setter being
    // called.
    layout->invalidate();
}

ScaledGap::ScaledGap(int length, const QBoxLayout* box) : QSpacerItem(0, 0), length_(length), box_(box) {}

// Needs a box; the callers test for null first.
bool ScaledGap::alongRow() const {
    const QBoxLayout::Direction direction = box_->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft;
}

QSize ScaledGap::sizeHint() const {
    const int px = scaledLength(length_, layoutScale());
    if (!box_) return {px, px};
    return alongRow() ? QSize(px, 0) : QSize(0, px);
}

QSize ScaledGap::minimumSize() const { return sizeHint(); }

// Fixed along the box but unlimited across it, so the gap does not cap the box's thickness.
QSize ScaledGap::maximumSize() const {
    const int px = scaledLength(length_, layoutScale());
    if (!box_) return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
    return alongRow() ? QSize(px, QLAYOUTSIZE_MAX) : QSize(QLAYOUTSIZE_MAX, px);
}

Qt::Orientations ScaledGap::expandingDirections() const { return {}; }

}  // namespace tarvo
