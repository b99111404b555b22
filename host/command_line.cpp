/*
 * Converts the program's arguments to UTF-8, looking for unpaired surrogates first because
 * toUtf8() would replace them without reporting it.
 */
#include "command_line.h"

namespace tarvo::host {

QByteArray toUtf8Strict(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return {};
            ++i;
        } else if (c.isLowSurrogate()) {
            return {};
        }
    }
    return text.toUtf8();
}

QList<QByteArray> entryArguments(const QStringList& arguments) {
    QList<QByteArray> converted;
    // An argument that fails conversion stays in the list as an empty string, so the later ones
    // keep their positions.
    for (qsizetype i = 1; i < arguments.size(); ++i) converted.append(toUtf8Strict(arguments.at(i)));
    return converted;
}

}  // namespace tarvo::host
