#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// The pieces of a typed, pasted or scanned list of codes, in order and as written, repeats kept: the
// parts between runs of blanks (any Unicode whitespace), commas, semicolons or Arabic commas.
QStringList splitCodeList(const QString& text);

// The tracking numbers of a pasted or typed text: the parts between runs of blanks (any Unicode
// whitespace), commas, semicolons or Arabic commas, each once whatever its letter case, in the order
// they first appear and in the form of that first appearance. Any text reads; there is no limit.
QStringList parseTrackingNumbers(const QString& text);

}  // namespace tarvo
