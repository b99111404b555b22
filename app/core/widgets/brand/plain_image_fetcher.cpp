#include "core/widgets/brand/plain_image_fetcher.h"

#include "core/network/capped_reply_body.h"
#include "core/network/reply_deadline.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

namespace tarvo {

namespace {
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}
}  // namespace

qint64 imageCapBytes(ImageKind kind) {
    switch (kind) {
    case ImageKind::logo: return logoImageCapBytes;
    case ImageKind::tile: return tileImageCapBytes;
    case ImageKind::photo: return photoImageCapBytes;
    }
    return logoImageCapBytes;
}

PlainImageFetcher::PlainImageFetcher(std::chrono::milliseconds limit)
    : limit_(limit), network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

PlainImageFetcher::~PlainImageFetcher() {
    // A fetch still waiting ends now with no image; its callers check that they still exist. Left waiting,
    // it would stay suspended for good once the manager takes its reply down.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->abort();
}

QCoro::Task<QImage> PlainImageFetcher::fetch(QUrl url, ImageKind kind, QMap<QString, QString> headers) {
    if (!isWebAddress(url)) co_return QImage();
    QNetworkRequest request(url);
    request.setTransferTimeout(int(limit_.count()));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // The manager owns its replies; a reply it took down meanwhile ends the fetch.
    QPointer<QNetworkReply> reply = network_->get(request);
    const std::shared_ptr<CappedReplyBody> body = CappedReplyBody::collect(reply, imageCapBytes(kind));
    // The transfer timeout only measures silence: an image that keeps trickling in ends here too.
    const ReplyDeadline deadline(reply.get(), limit_);
    co_await reply.get();
    if (!reply) co_return QImage();
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (body->tooLarge() || reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        co_return QImage();
    // Decoding megabytes of a photo or logo takes long enough to be felt: done in the pool.
    QByteArray bytes = body->take(*reply);
    co_return co_await runOffThread([bytes = std::move(bytes)] { return QImage::fromData(bytes); });
}

namespace {
PlainImageFetcher* processFetcher = nullptr;
}  // namespace

ImageFetcher& defaultImageFetcher() {
    // Goes with the application object, while its network access can still close down.
    if (!processFetcher) {
        processFetcher = new PlainImageFetcher;
        qAddPostRoutine([] {
            delete processFetcher;
            processFetcher = nullptr;
        });
    }
    return *processFetcher;
}

}  // namespace tarvo
