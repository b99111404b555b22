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
    // The answer the loop stopped on: a predicate that compares with its previous call (a layout that
    // has settled) can fail when asked once more straight after.
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = predicate();
        if (met || deadline.hasExpired()) loop.quit();
    });
    poll.start();
    loop.exec();
    return met;
}

}  // namespace tarvo
