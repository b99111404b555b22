/*
 * Checks a package against its expected SHA-256 digest, reading it in chunks so that its size does
 * not matter for memory. The file variant runs the same check on a pool thread and sends its
 * progress back to the calling thread as queued calls.
 */
#include "core/services/update_package_digest.h"

#include "framework/async/run_off_thread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace tarvo {

bool isSha256Digest(const QString& text) {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(u"[0-9A-Fa-f]{64}"_s));
    return shape.match(text.trimmed()).hasMatch();
}

bool packageMatchesSha256(QIODevice& package, const std::optional<QString>& expectedDigest,
                          const std::function<void(qint64 hashed)>& hashed) {
    if (!expectedDigest || !isSha256Digest(*expectedDigest)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!package.isReadable()) return false;
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer(chunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 read = package.read(buffer.data(), chunk);
        // A read error must not pass for the end of the data, or only part of the package would be
        // judged.
        if (read < 0) return false;
        if (read == 0) break;
        hash.addData(QByteArrayView(buffer.constData(), read));
        total += read;
        if (hashed) hashed(total);
    }
    // toHex gives lower case, so the expected digest is trimmed and lowered to match.
    return QString::fromLatin1(hash.result().toHex()) == expectedDigest->trimmed().toLower();
}

QCoro::Task<bool> packageFileMatchesSha256(QString path, std::optional<QString> expectedDigest,
                                           std::function<void(qint64 checked, qint64 total)> checked) {
    // Progress comes back through an object of this thread, which outlives the work as this task waits for it.
    QObject relay;
    QObject* back = &relay;
    std::function<void(qint64)> hashed;
    const qint64 total = QFileInfo(path).size();
    if (checked) {
        // Starting at -1 lets 0 percent through. With 200 MiB, the first 1 MiB chunk reports 0,
        // the second 1, and the third, still at 1, is dropped.
        hashed = [back, total, checked, shown = qint64(-1)](qint64 done) mutable {
            const qint64 percent = total > 0 ? done * 100 / total : 100;
            if (percent == shown) return;
            shown = percent;
            QMetaObject::invokeMethod(back, [checked, done, total] { checked(done, total); }, Qt::QueuedConnection);
        };
    }
    const bool matches = co_await runOffThread([path, expectedDigest, hashed] {
        QFile package(path);
        return package.open(QIODevice::ReadOnly) && packageMatchesSha256(package, expectedDigest, hashed);
    });
    // Delivers the reports still queued for the relay; they would be discarded with it when this
    // frame ends.
    QCoreApplication::sendPostedEvents(&relay);
    co_return matches;
}

}  // namespace tarvo
