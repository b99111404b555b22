#pragma once

#include <iosfwd>

class QByteArray;
class QString;
class QUrl;

// Readable Qt values in GoogleTest failure messages. Argument lookup finds them only next to Qt's types,
// hence the global namespace. Bytes outside printable ASCII are shown escaped, so stray bytes are visible.
void PrintTo(const QString& value, std::ostream* os);
void PrintTo(const QByteArray& value, std::ostream* os);
void PrintTo(const QUrl& value, std::ostream* os);
