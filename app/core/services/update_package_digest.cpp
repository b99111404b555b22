#include "core/services/update_package_digest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QIODevice>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace tarvo {

bool isSha256Digest(const QString& text) {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(u"[0-9A-Fa-f]{64}"_s));
    return shape.match(text.trimmed()).hasMatch();
}

bool packageMatchesSha256(QIODevice& package, const std::optional<QString>& expectedDigest) {
    if (!expectedDigest || !isSha256Digest(*expectedDigest)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!package.isReadable() || !hash.addData(&package)) return false;
    return QString::fromLatin1(hash.result().toHex()) == expectedDigest->trimmed().toLower();
}

}  // namespace tarvo
