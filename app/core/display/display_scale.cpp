/*
 * Works out the interface scale in force: the chosen one or, without a choice, one guessed from
 * the window size. A choice must equal a preset exactly to pass asPreset, whereas stepping
 * tolerates small deviations and also starts from values between presets.
 */
#include "core/display/display_scale.h"

#include <cmath>

namespace tarvo {

namespace {
// A window this wide but this short gets the smaller automatic scale.
constexpr double automaticWideFrom = 1000;
constexpr double automaticShortBelow = 820;
// A scale this close to a preset counts as that preset when stepping.
constexpr double presetTolerance = 0.001;
}  // namespace

// The order must stay ascending: stepFrom moves by index and looks for the first larger value.
const QList<double>& DisplayScale::presets() {
    static const QList<double> values{0.8, 0.9, 1.0, 1.1, 1.25};
    return values;
}

std::optional<double> DisplayScale::asPreset(std::optional<double> value) {
    if (value && presets().contains(*value)) return value;
    return std::nullopt;
}

double DisplayScale::automaticFor(QSizeF window) {
    // A 1366 by 768 window gives 0.9; 1366 by 900 and 800 by 600 both give 1.0.
    return window.width() >= automaticWideFrom && window.height() < automaticShortBelow ? 0.9 : 1.0;
}

double DisplayScale::effective(std::optional<double> chosen, QSizeF window) {
    return chosen ? *chosen : automaticFor(window);
}

QString DisplayScale::percent(double scale) { return QString::number(std::lround(scale * 100)) + u"%"_s; }

QString DisplayScale::label(double scale, bool english) {
    const auto pick = [english](const QString& ar, const QString& en) { return english ? en : ar; };
    // The upper bounds are inclusive and tested in rising order, so 0.85 is "Small" and 1.25 is
    // "Extra large".
    if (scale <= 0.8) return pick(u"صغير جدا"_s, u"Extra small"_s);
    if (scale <= 0.9) return pick(u"صغير"_s, u"Small"_s);
    if (scale <= 1.0) return pick(u"عادي"_s, u"Normal"_s);
    if (scale <= 1.1) return pick(u"كبير"_s, u"Large"_s);
    return pick(u"كبير جدا"_s, u"Extra large"_s);
}

double DisplayScale::stepFrom(double effective, int direction) {
    const QList<double>& list = presets();
    const auto at = std::find_if(list.cbegin(), list.cend(),
                                 [&](double p) { return std::abs(p - effective) <= presetTolerance; });
    qsizetype target = 0;
    if (at != list.cend()) {
        target = (at - list.cbegin()) + direction;
    } else {
        const qsizetype above =
            std::find_if(list.cbegin(), list.cend(), [&](double p) { return p > effective; }) - list.cbegin();
        // Between presets each direction lands on the nearest neighbour: from 0.95, above is 2, so
        // up gives 1.0 and down gives 0.9.
        target = direction > 0 ? above : above - 1;
    }
    // Stepping past an end stays there: up from 1.25 gives index 5, which is clamped to 4, again
    // 1.25.
    return list[std::clamp<qsizetype>(target, 0, list.size() - 1)];
}

}  // namespace tarvo
