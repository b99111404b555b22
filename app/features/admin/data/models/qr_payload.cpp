/*
 * Sorts a QR payload into image, address or plain text by trying to decode it and checking the
 * first bytes of the result.
 */
#include "features/admin/data/models/qr_payload.h"

#include "core/services/update_address_rule.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

constexpr qsizetype smallestQrImage = 12;

}  // namespace

bool looksLikeImage(const QByteArray& bytes) {
    // Must come first: the checks below read up to offset 11.
    if (bytes.size() < smallestQrImage) return false;
    // Unsigned, since a signed char holding 0x89 would compare as negative.
    const auto byte = [&bytes](int at) { return static_cast<unsigned char>(bytes.at(at)); };
    if (byte(0) == 0x89 && bytes.mid(1, 3) == "PNG") return true;
    if (byte(0) == 0xFF && byte(1) == 0xD8) return true;
    // RIFF also opens other formats, such as WAV, so bytes 8 to 11 decide.
    return bytes.first(4) == "RIFF" && bytes.mid(8, 4) == "WEBP";
}

std::optional<QByteArray> decodeQrBytes(const QString& payload) {
    const QString trimmed = payload.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u"http")) return std::nullopt;
    QString encoded = trimmed;
    if (trimmed.startsWith(u"data:image") && trimmed.contains(u','))
        encoded = trimmed.mid(trimmed.lastIndexOf(u',') + 1);
    static const QRegularExpression whiteSpace(u"\\s"_s);
    // White space has to go before the length is padded: "QUJD RA" leaves 6 characters and gets
    // two "=".
    encoded.remove(whiteSpace);
    while (encoded.size() % 4 != 0) encoded.append(u'=');
    // Without the abort option Qt skips invalid characters, and ordinary text could yield bytes.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        qDebug() << "QR Decode Error: the payload is no base64";
        return std::nullopt;
    }
    // Short words such as "test" are valid base64 too; this check leaves them to be raw text.
    if (!looksLikeImage(decoded.decoded)) return std::nullopt;
    return decoded.decoded;
}

// The same rule as update addresses: https with a host, or http to the loopback interface.
bool isLoadableQrAddress(const QString& address) { return isAllowedUpdateAddress(address); }

QrPayload QrPayload::classify(const QString& payload) {
    QrPayload read{.text = payload.trimmed()};
    if (read.text.isEmpty()) return read;
    const std::optional<QByteArray> bytes = decodeQrBytes(read.text);
    // Tested before the bytes, so a data address that fails to decode keeps its kind with empty
    // bytes.
    if (read.text.startsWith(u"data:image")) {
        read.kind = Kind::dataImage;
        read.bytes = bytes.value_or(QByteArray());
    } else if (bytes) {
        read.kind = Kind::imageBytes;
        read.bytes = *bytes;
    } else {
        read.kind = read.text.startsWith(u"http") ? Kind::address : Kind::rawText;
    }
    return read;
}

}  // namespace tarvo
