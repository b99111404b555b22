#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvo {

// A logo the user chose: its bytes and bare file name, or only the finding that it is too large.
struct SiteLogoFile {
    QByteArray bytes;
    QString fileName;
    bool tooLarge = false;
};

// Reads a chosen logo off the UI thread. A file past `siteLogoMaxBytes` is refused by its size before a
// byte is read, and by a bounded read when it tells no size; nothing when it cannot be read or is empty.
QCoro::Task<std::optional<SiteLogoFile>> readSiteLogoFile(QString path);

}  // namespace tarvo
