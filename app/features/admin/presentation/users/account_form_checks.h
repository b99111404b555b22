#pragma once

#include <QtCore/QString>
#include <functional>

namespace tarvo {

// The fixed e-mail shape of the account forms: something, "@", something, ".", something, with no blank
// (any Unicode blank) and no second "@".
bool hasEmailShape(const QString& trimmed);

// The e-mail field's finding: empty when it passes. Blank passes only where it is optional.
QString accountEmailError(const QString& typed, bool optional);
// At least 8 characters, counted as typed.
QString accountPasswordError(const QString& typed);

// A suggested password: "Tarvo-", two of "23456789", two of the letters without i, l and o, "-", and
// four more such letters; each drawn on its own and uniformly from `draw`, which gives a uniform
// 32-bit value (the system's secure generator unless a test gives another).
QString suggestPassword(const std::function<quint32()>& draw = {});

}  // namespace tarvo
