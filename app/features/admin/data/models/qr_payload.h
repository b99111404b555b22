#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a QR payload of the gateway holds, and so how the QR card shows it.
struct QrPayload {
    enum class Kind {
        none,        // no payload or a blank one
        dataImage,   // an image data address; `bytes` empty when they are no PNG, JPEG or WebP
        address,     // an address beginning "http": loaded from there when it is allowed
        imageBytes,  // base64 of a PNG, JPEG or WebP image
        rawText,     // the QR's own text, drawn as a QR code
    };
    Kind kind = Kind::none;
    QString text;  // the payload, trimmed
    QByteArray bytes;

    static QrPayload classify(const QString& payload);
};

// The image bytes a payload carries: none for a blank payload or an address; after the last comma of a
// data address, white space removed and "=" padded, decoded as standard base64, when the bytes are an
// image. A payload that is no base64 gives none.
std::optional<QByteArray> decodeQrBytes(const QString& payload);
// PNG, JPEG or WebP by their first bytes (12 at least).
bool looksLikeImage(const QByteArray& bytes);
// Whether the card may load an address payload: https, or plain http to this machine (tests); the
// address is fetched without the backend's token or headers.
bool isLoadableQrAddress(const QString& address);

}  // namespace tarvo
