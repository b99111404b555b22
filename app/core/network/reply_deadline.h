#pragma once

#include <QtCore/QPointer>
#include <chrono>
#include <memory>

class QNetworkReply;
class QTimer;

namespace tarvo {

// The time limit of a whole exchange on one reply. Qt's transfer timeout only measures silence, so an
// answer that trickles in would never end under it; this one aborts the reply once `limit` has passed
// since it was made, and `expired()` then tells the abort from any other failure. The count stops when
// the reply finishes and goes with the reply; the deadline may go first.
//   const ReplyDeadline deadline(reply, timeLimit_);
//   co_await reply;
//   if (deadline.expired()) throw BackendApiException::timeout();
// A longer transfer can give later parts their own limit: `restartOnHead` once the answer's head has
// come, `restartOnData` whenever a piece of the body comes (a limit on silence after the first byte).
class ReplyDeadline {
public:
    ReplyDeadline(QNetworkReply* reply, std::chrono::milliseconds limit);
    ~ReplyDeadline();
    ReplyDeadline(const ReplyDeadline&) = delete;
    ReplyDeadline& operator=(const ReplyDeadline&) = delete;

    void restartOnHead(std::chrono::milliseconds limit);
    void restartOnData(std::chrono::milliseconds limit);
    bool expired() const { return *expired_; }

private:
    QPointer<QNetworkReply> reply_;
    QPointer<QTimer> timer_;
    std::shared_ptr<bool> expired_;
};

}  // namespace tarvo
