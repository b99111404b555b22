/*
 * Holds the one display scale of the process and redraws the interface when the effective value
 * changes. update() records the choice, works out the effective scale and passes it on to the
 * theme and layout code. The state has no lock, so it belongs to the UI thread.
 */
#include "core/display/display_scale_scope.h"

#include "core/display/display_scale.h"
#include "core/localization/relabel_open_views.h"
#include "core/theme/interface_scale.h"
#include "core/theme/theme_in_force.h"
#include "framework/view/layout_scale.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

DisplayScaleState& displayScaleInForce() {
    static DisplayScaleState state;
    return state;
}

// Both scales are set before the theme is applied and the views relabelled, since those steps pick
// sizes by them. Without a QApplication there are no widgets, and setting the scales is all that
// is done.
void drawInterfaceAt(double scale) {
    setInterfaceScale(scale);
    setLayoutScale(scale);  // the builder's paddings and gaps, in every open window
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    applyThemeToApplication(themeInForce());
    relabelOpenViews();  // views that chose their fonts when they were labelled choose them again
    for (QWidget* widget : QApplication::allWidgets()) widget->updateGeometry();
}

}  // namespace

DisplayScaleState DisplayScaleScope::current() { return displayScaleInForce(); }

void DisplayScaleScope::update(std::optional<double> chosen, QSizeF window) {
    DisplayScaleState& state = displayScaleInForce();
    // Stored before the early return: going from automatic at 1.1 to a chosen 1.1 needs no redraw,
    // yet the summary must change.
    state.chosen = chosen;
    const double effective = DisplayScale::effective(chosen, window);
    // interfaceScale() is compared too, so a scale set from elsewhere is brought back in line.
    if (effective == state.effective && effective == interfaceScale()) return;
    state.effective = effective;
    drawInterfaceAt(effective);
}

QString displayScaleSummary(bool english) {
    const DisplayScaleState state = DisplayScaleScope::current();
    const QString percent = DisplayScale::percent(state.effective);
    if (state.chosen) return DisplayScale::label(state.effective, english) + u' ' + percent;
    return (english ? u"Automatic "_s : u"تلقائي "_s) + percent;
}

}  // namespace tarvo
