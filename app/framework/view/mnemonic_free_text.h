#pragma once

#include <QtCore/QString>

namespace tarvo {

// A text for a button or menu item shown exactly as written: Qt reads a single "&" there as the mark
// of a shortcut letter, so data and labels such as "Claims & Tickets" double it.
inline QString mnemonicFreeText(const QString& text) {
    QString shown = text;
    return shown.replace(u'&', u"&&"_s);
}

}  // namespace tarvo
