#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QImage;
class QUrl;

namespace tarvo {

// What an image is for, which bounds how large its answer may grow.
enum class ImageKind { logo, tile, photo };

inline constexpr qint64 logoImageCapBytes = 4LL << 20;
inline constexpr qint64 tileImageCapBytes = 2LL << 20;
inline constexpr qint64 photoImageCapBytes = 16LL << 20;  // a phone camera's photo

qint64 imageCapBytes(ImageKind kind);

// Loads an image from an address taken from data (a logo, a map tile, a photo). Implementations never add
// the backend's token or headers: only the headers given travel.
class ImageFetcher {
public:
    virtual ~ImageFetcher() = default;
    // A null image when the address cannot be fetched, its answer grows past the kind's cap (the fetch is
    // aborted as the bytes arrive) or its bytes are no image; never throws.
    virtual QCoro::Task<QImage> fetch(QUrl url, ImageKind kind, QMap<QString, QString> headers = {}) = 0;
};

// The process's fetcher: a PlainImageFetcher made on first use.
ImageFetcher& defaultImageFetcher();

}  // namespace tarvo
