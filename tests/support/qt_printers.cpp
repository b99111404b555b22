/*
 * Writes Qt strings, byte arrays and URLs as text for test messages.
 */
#include "support/qt_printers.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <ostream>

void PrintTo(const QString& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray& value, std::ostream* os) {
    static const char hex[] = "0123456789abcdef";
    *os << '"';
    for (const char c : value) {
        // Unsigned, so that byte 0xe9 shifts to 14 and prints as \xe9; a negative char would index
        // before hex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\')
            *os << '\\' << c;
        else if (byte >= 0x20 && byte < 0x7f)
            *os << c;
        else
            *os << "\\x" << hex[byte >> 4] << hex[byte & 0xf];
    }
    *os << '"';
}

void PrintTo(const QUrl& value, std::ostream* os) {
    *os << value.toString().toStdString();
}
