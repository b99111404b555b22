#pragma once

#include "core/widgets/brand/image_fetcher.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QImage>

namespace tarvo {

// Answers every tile at once with the same small image and records the addresses asked for.
class InstantTiles : public ImageFetcher {
public:
    QCoro::Task<QImage> fetch(QUrl url, ImageKind, QMap<QString, QString>) override {
        asked.append(url.toString());
        QImage tile(16, 16, QImage::Format_ARGB32);
        tile.fill(Qt::darkGreen);
        co_return tile;
    }
    QStringList asked;
};

}  // namespace tarvo
