#pragma once

#include <optional>

class QString;

namespace tarvo {

// A parcel weight as a visitor types it: surrounding spaces dropped, every ",", "٫" and "." a decimal
// mark (never a thousands separator), Arabic-Indic and Persian digits read as ASCII. Nothing when the
// text is no finite number.
std::optional<double> parseShippingWeight(const QString& text);

// Whether a parsed weight is one the calculator prices: 0.1 to 100 kg, both included.
bool isPricedShippingWeight(double weight);

}  // namespace tarvo
