#pragma once

#include "features/admin/presentation/widgets/charts/chart_models.h"

#include <QtCore/QString>

namespace tarvo {

// A chart's value axis: ticks every `interval` from `min` to `max`.
struct ChartScale {
    double interval = 1;
    double max = 4;
    double min = 0;

    // At most four intervals a side make nine ticks; the cap stops a walk over values so large that
    // adding a step no longer moves them.
    static constexpr int mostTicks = 12;
    // A tick this far past `max` is no tick.
    static constexpr double tickSlack = 0.0001;

    friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

// The one number formatter and axis rule of the report charts. Texts use Western digits and, for whole
// numbers, "," between thousands; the language is the interface language in force.
class ChartFormat {
public:
    // A short tick text: "1.2K" / "1.2 ألف", "1.3M" / "1.3 مليون"; the thresholds test the absolute value
    // before rounding to one decimal, so 999999 reads "1000K".
    static QString compact(double value);
    // 1.0 is "100%"; below 10 % with a fraction one decimal ("5.1%"), else whole.
    static QString percent(double ratio);
    // The full text of a value: a whole number with separators, or the amount in the currency in force.
    static QString value(ChartValueKind kind, double value);
    // Four intervals over the larger side of the drawn range (which includes 0), rounded to 1, 2, 2.5 or 5
    // times a power of ten, and whole for counts.
    static ChartScale scale(double minimum, double maximum, bool integerSteps);
    static double niceStep(double rawStep);
    // "#,##0": rounded half away from zero.
    static QString count(double value);
};

}  // namespace tarvo
