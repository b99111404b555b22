#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QImage;
class QUrl;

namespace tarvo {

// Loads an image from an address taken from data (a logo, a map tile). Implementations never add the
// backend's token or headers: only the headers given travel.
class ImageFetcher {
public:
    virtual ~ImageFetcher() = default;
    // A null image when the address cannot be fetched or its bytes are no image; never throws.
    virtual QCoro::Task<QImage> fetch(QUrl url, QMap<QString, QString> headers = {}) = 0;
};

// The process's fetcher: a PlainImageFetcher made on first use.
ImageFetcher& defaultImageFetcher();

}  // namespace tarvo
