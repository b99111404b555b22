#pragma once

#include <QtCore/QByteArray>
#include <memory>

class QNetworkReply;

namespace tarvo {

// How much of an answer the network layer may hold before it waits for the reader: a bound on what an
// answer that never ends can cost between two reads.
inline constexpr qint64 replyReadBufferBytes = 256 * 1024;

// The body of a reply, read as it arrives, so memory never holds more than the cap and one buffer of it.
// Past the cap the reply is aborted at once and what was read is let go.
//
//   const auto body = CappedReplyBody::collect(reply, answerCap);   // right after sending
//   co_await reply;
//   if (body->tooLarge()) ...;
//   const QByteArray bytes = body->take(*reply);
class CappedReplyBody {
public:
    // Bounds the reply's read buffer and reads its body from now on.
    static std::shared_ptr<CappedReplyBody> collect(QNetworkReply* reply, qint64 cap);

    explicit CappedReplyBody(qint64 cap);

    bool tooLarge() const { return tooLarge_; }
    // Once the reply has finished: the whole body, empty when it grew past the cap.
    QByteArray take(QNetworkReply& reply);

private:
    void readAvailable(QNetworkReply& reply);

    qint64 cap_;
    QByteArray bytes_;
    bool tooLarge_ = false;
};

}  // namespace tarvo
