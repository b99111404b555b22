#pragma once

#include <QtCore/qnamespace.h>

class QString;

namespace tarvo {

// The interface language for a requested language code: "en" when the code, lower-cased, starts with
// "en", else "ar" (the default).
QString interfaceLanguageCode(const QString& requested);

// Arabic reads right to left, English left to right.
Qt::LayoutDirection interfaceDirection(const QString& languageCode);

}  // namespace tarvo
