/*
 * Keeps one process-wide spacing factor and, when it changes, walks the layout tree of each
 * existing widget to apply it.
 */
#include "framework/view/layout_scale.h"

#include "framework/view/scaled_layout_values.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

qreal& layoutScaleValue() {
    static qreal scale = 1.0;
    return scale;
}

void rescaleLayoutTree(QLayout* layout, qreal scale) {
    rescaleBuiltLayout(layout, scale);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* nested = layout->itemAt(i)->layout()) rescaleLayoutTree(nested, scale);
    }
}

}  // namespace

qreal layoutScale() { return layoutScaleValue(); }

void setLayoutScale(qreal scale) {
    // Zero, negative and NaN factors fall back to 1.0.
    scale = scale > 0 ? scale : 1.0;
    if (scale == layoutScaleValue()) return;
    layoutScaleValue() = scale;
    // Without a QApplication there are no widgets to walk; the stored factor still serves layouts
    // built later.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* widget : QApplication::allWidgets())
        if (QLayout* layout = widget->layout()) rescaleLayoutTree(layout, scale);
}

}  // namespace tarvo
