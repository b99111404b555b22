#pragma once

class QString;

namespace tarvo {

// A weight as "2.0 kg" / "1.25 كجم": at least one decimal digit, then the unit in the interface language.
QString shipmentWeightText(double weight);

}  // namespace tarvo
