/*
 * Aborts a reply when its single-shot timer runs out, and notes in a shared flag that the timer
 * was the cause.
 */
#include "core/network/reply_deadline.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

namespace tarvo {

ReplyDeadline::ReplyDeadline(QNetworkReply* reply, std::chrono::milliseconds limit)
    : reply_(reply), timer_(new QTimer(reply)), expired_(std::make_shared<bool>(false)) {
    timer_->setSingleShot(true);
    // The flag is set first because abort() emits finished before it returns, and code resumed by
    // that must already see expired() as true.
    QObject::connect(timer_, &QTimer::timeout, reply, [reply, expired = expired_] {
        *expired = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, timer_, &QTimer::stop);
    timer_->start(limit);
}

ReplyDeadline::~ReplyDeadline() {
    // The timer is a child of the reply, so the pointer is null here if the reply was deleted
    // first.
    if (timer_) timer_->stop();
}

void ReplyDeadline::restartOnHead(std::chrono::milliseconds limit) {
    if (!reply_ || !timer_) return;
    // Only the first head signal restarts the count, and the new limit replaces what was left of
    // the old one.
    QObject::connect(
        reply_, &QNetworkReply::metaDataChanged, timer_, [timer = timer_.data(), limit] { timer->start(limit); },
        Qt::SingleShotConnection);
}

void ReplyDeadline::restartOnData(std::chrono::milliseconds limit) {
    if (!reply_ || !timer_) return;
    QObject::connect(reply_, &QNetworkReply::readyRead, timer_, [timer = timer_.data(), limit] { timer->start(limit); });
}

}  // namespace tarvo
