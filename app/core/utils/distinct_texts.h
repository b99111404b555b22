#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// The texts trimmed, blank ones dropped and each kept once, in the order of its first appearance: what
// every bulk write does with the ids it is given before any request.
QStringList distinctTrimmedTexts(const QStringList& texts);

}  // namespace tarvo
