#pragma once

#include <QtCore/QString>

namespace tarvo {

// Reduces a name built from data (a document title) to a bare file name the user can save anywhere:
// no folders, no "..", no control characters or characters Windows refuses, no reserved device names.
// Falls back to `fallback` when nothing usable is left.
QString safeFileName(const QString& name, const QString& fallback = u"document"_s);

}  // namespace tarvo
