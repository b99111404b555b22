#pragma once

#include "core/widgets/brand/plain_image_fetcher.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

namespace tarvo {

// Records every address a block asks for and fetches it from the loopback fake instead, with the same
// path, query and headers, so no test reaches the internet.
class LoopbackImageFetcher : public ImageFetcher {
public:
    struct Asked {
        QUrl url;
        QMap<QString, QString> headers;
        ImageKind kind = ImageKind::logo;
    };

    explicit LoopbackImageFetcher(QString loopbackBase) : base_(std::move(loopbackBase)) {}

    QCoro::Task<QImage> fetch(QUrl url, ImageKind kind, QMap<QString, QString> headers = {}) override {
        asked.append({url, headers, kind});
        QUrl local(base_);
        local.setPath(url.path());
        local.setQuery(url.query());
        QImage image = co_await plain_.fetch(local, kind, headers);
        co_return image;
    }

    QList<Asked> asked;

private:
    QString base_;
    PlainImageFetcher plain_;
};

}  // namespace tarvo
