#pragma once

#include <QtCore/QMargins>
#include <QtWidgets/QSpacerItem>

class QBoxLayout;
class QLayout;

namespace tarvo {

// How the layout builder keeps its measures at the unscaled size, so a change of the layout scale
// can work them out again. Only the builder and the scale change use these.

// A length at the scale, rounded to whole pixels.
int scaledLength(int length, qreal scale);

// Records the builder's padding and spacings (the second spacing is a Grid's or Wrap's between lines)
// on the layout and sets them at the scale in force.
void keepBuiltMeasures(QLayout* layout, QMargins padding, int spacing, int lineSpacing);

// Sets the recorded measures at `scale`; a measure that differs from what the builder last set was
// changed by hand and is left alone from then on.
void rescaleBuiltLayout(QLayout* layout, qreal scale);

// A fixed gap of the builder (`Space{}`, or a Grid's space cell) at the layout scale in force: along the
// box that holds it, in the direction the box has at the time (code may turn a Row into a Column), or
// both ways without a box.
class ScaledGap : public QSpacerItem {
public:
    ScaledGap(int length, const QBoxLayout* box);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;

private:
    bool alongRow() const;

    int length_;
    const QBoxLayout* box_;  // the box owns the gap
};

}  // namespace tarvo
