#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace tarvo::host {

// UTF-8 of one argument; a text that is not valid UTF-16 (an unpaired surrogate) gives an empty string.
QByteArray toUtf8Strict(const QString& text);
// The arguments after the program name, each converted with toUtf8Strict, in order.
QList<QByteArray> entryArguments(const QStringList& arguments);

}  // namespace tarvo::host
