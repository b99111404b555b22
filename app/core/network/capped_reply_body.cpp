#include "core/network/capped_reply_body.h"

#include <QtNetwork/QNetworkReply>
#include <algorithm>
#include <utility>

namespace tarvo {

namespace {

// Far above any answer, and low enough that one more byte never overflows.
constexpr qint64 largestCap = qint64(1) << 48;

}  // namespace

CappedReplyBody::CappedReplyBody(qint64 cap) : cap_(std::clamp(cap, qint64(0), largestCap)) {}

std::shared_ptr<CappedReplyBody> CappedReplyBody::collect(QNetworkReply* reply, qint64 cap) {
    auto body = std::make_shared<CappedReplyBody>(cap);
    reply->setReadBufferSize(std::min(body->cap_ + 1, replyReadBufferBytes));
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, weak = std::weak_ptr(body)] {
        if (const auto collecting = weak.lock()) collecting->readAvailable(*reply);
    });
    return body;
}

void CappedReplyBody::readAvailable(QNetworkReply& reply) {
    if (tooLarge_ || !reply.isOpen()) return;
    // One byte past the cap is enough to know. No more than has arrived: a read sizes its buffer to what
    // it is asked for, and the cap (tens of megabytes) for every chunk cost far more than the chunk.
    const qint64 wanted = std::min(cap_ + 1 - bytes_.size(), reply.bytesAvailable());
    if (wanted > 0) bytes_ += reply.read(wanted);
    if (bytes_.size() <= cap_) return;
    tooLarge_ = true;
    bytes_ = QByteArray();
    reply.abort();
}

QByteArray CappedReplyBody::take(QNetworkReply& reply) {
    readAvailable(reply);
    return std::exchange(bytes_, QByteArray());
}

}  // namespace tarvo
