#include "support/wait_until.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

namespace tarvo {

bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
    if (predicate()) return true;
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(2));
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (predicate() || deadline.hasExpired()) loop.quit();
    });
    poll.start();
    loop.exec();
    return predicate();
}

}  // namespace tarvo
