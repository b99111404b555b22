/*
 * Turns chart numbers into display texts and picks rounded axis ranges. Counts, tick texts and
 * percentages read non-finite input as 0. The axis takes the larger side of zero, splits it into
 * four raw steps, rounds the step with niceStep and then widens both ends to whole steps.
 */
#include "features/admin/presentation/widgets/charts/chart_format.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"

#include <cmath>
#include <limits>

namespace tarvo {

namespace {

// Below this a computed figure counts as whole: 7 % is 0.07 × 100 = 7.000000000000001 in doubles.
constexpr double wholeTolerance = 1e-9;

bool isWhole(double value) { return std::abs(value - std::round(value)) < wholeTolerance; }

double roundedToOneDecimal(double value) { return std::round(value * 10) / 10; }

// One decimal when the rounded value has a fraction, else none; never "-0".
QString oneDecimalOrNone(double value) {
    const double rounded = roundedToOneDecimal(value);
    if (rounded == 0) return u"0"_s;
    return QString::number(rounded, 'f', isWhole(rounded) ? 0 : 1);
}

// A quotient rounded up, where a quotient a hair above a whole number (from binary fractions) stays whole.
double ceilOf(double value) { return std::ceil(value - wholeTolerance); }

}  // namespace

QString ChartFormat::count(double value) {
    if (!std::isfinite(value)) return u"0"_s;
    const double whole = std::round(value);
    // Rounding -0.4 gives negative zero, which the comparison replaces with a plain 0.
    return AppCurrency::formatNumber(whole == 0 ? 0 : whole, 0);
}

QString ChartFormat::value(ChartValueKind kind, double value) {
    return kind == ChartValueKind::money ? AppCurrencyBuildContext().formatMoney(value) : count(value);
}

QString ChartFormat::compact(double value) {
    if (!std::isfinite(value)) return u"0"_s;
    const double magnitude = std::abs(value);
    if (magnitude >= 1'000'000) return oneDecimalOrNone(value / 1'000'000) + trText(u" مليون"_s, u"M"_s);
    if (magnitude >= 1'000) return oneDecimalOrNone(value / 1'000) + trText(u" ألف"_s, u"K"_s);
    if (!isWhole(value)) return oneDecimalOrNone(value);
    return count(value);
}

QString ChartFormat::percent(double ratio) {
    const double p = std::isfinite(ratio) ? ratio * 100 : 0;
    if (p != 0 && p < 10 && !isWhole(p)) return QString::number(p, 'f', 1) + u'%';
    const double whole = std::round(p);
    return QString::number(whole == 0 ? 0 : whole, 'f', 0) + u'%';
}

// The raw step must be positive, which scale ensures. 30 splits into 10 times 3 and rounds up to
// 50. If the logarithm lands just under a whole exponent, as it can for 1000, the fraction is 10,
// no listed step fits and the last line still gives 1000.
double ChartFormat::niceStep(double rawStep) {
    const double exponent = std::floor(std::log(rawStep) / 2.302585092994046);
    const double magnitude = std::pow(10.0, exponent);
    const double fraction = rawStep / magnitude;
    for (double nice : {1.0, 2.0, 2.5, 5.0})
        if (nice >= fraction) return magnitude * nice;
    return magnitude * 10;
}

ChartScale ChartFormat::scale(double minimum, double maximum, bool integerSteps) {
    const double top = maximum > 0 ? maximum : 0;
    const double bottom = minimum < 0 ? minimum : 0;
    const double span = std::max(top, -bottom);
    // All-zero data gets a fixed axis here, before niceStep would take the logarithm of 0.
    if (!(span > 0) || !std::isfinite(span)) return integerSteps ? ChartScale{1, 4, 0} : ChartScale{0.25, 1, 0};
    double step = niceStep(span / 4);
    // A largest count of 10 gives a step of 2.5, raised to 3, so the axis ends at 3 * 4 = 12.
    if (integerSteps) step = std::max(1.0, std::ceil(step));
    const double max = top > 0 ? step * ceilOf(top / step) : 0;
    double min = bottom < 0 ? -step * ceilOf(-bottom / step) : 0;
    if (min == 0) min = 0;  // no "-0" tick
    // A count range below the tolerance, such as 1e-10, collapses both ends to 0; adding a step
    // keeps max above min, whose difference layOutBarChart divides by.
    return {step, max == min ? min + step : max, min};
}

}  // namespace tarvo
