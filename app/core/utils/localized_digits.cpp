#include "core/utils/localized_digits.h"

#include <QtCore/QString>

namespace tarvo {

QString normalizeLocalizedDigits(const QString& text) {
    QString result = text;
    // Both digit ranges lie in the Basic Multilingual Plane, so no surrogate half can match.
    for (QChar& c : result) {
        const char16_t unit = c.unicode();
        if (unit >= u'\u0660' && unit <= u'\u0669') c = QChar(u'0' + (unit - u'\u0660'));
        else if (unit >= u'\u06F0' && unit <= u'\u06F9') c = QChar(u'0' + (unit - u'\u06F0'));
    }
    return result;
}

}  // namespace tarvo
