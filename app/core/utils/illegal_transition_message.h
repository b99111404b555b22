#pragma once

#include <optional>

class QString;

namespace tarvo {

// The backend's "Illegal shipment status transition a -> b" as a sentence with both status labels, in
// the interface language; nothing when the text states no such transition.
std::optional<QString> illegalTransitionMessage(const QString& text);

}  // namespace tarvo
