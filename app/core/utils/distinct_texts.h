#pragma once

#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The texts trimmed, blank ones dropped and each kept once, in the order of its first appearance: what
// every bulk write does with the ids it is given before any request.
QStringList distinctTrimmedTexts(const QStringList& texts);

// The text trimmed; none when it is none or blank (an optional note, reason or code as it is sent).
std::optional<QString> trimmedUnlessBlank(const std::optional<QString>& text);

}  // namespace tarvo
