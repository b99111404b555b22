#pragma once

#include "core/widgets/brand/image_fetcher.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace tarvo {

// Fetches images over its own network access: default TLS checks, redirects only within the same
// origin, no cookies or credentials of the backend client. A fetch gets no image once `limit` has passed.
class PlainImageFetcher : public ImageFetcher {
public:
    explicit PlainImageFetcher(std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~PlainImageFetcher() override;

    QCoro::Task<QImage> fetch(QUrl url, ImageKind kind, QMap<QString, QString> headers = {}) override;

private:
    std::chrono::milliseconds limit_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace tarvo
