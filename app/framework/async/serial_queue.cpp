/*
 * Marks a turn as done, so a later awaiter does not suspend, and resumes a coroutine already
 * waiting through a queued call.
 */
#include "framework/async/serial_queue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace tarvo::detail {

void SerialTurn::complete() {
    done_ = true;
    const auto next = std::exchange(next_, {});
    if (!next) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [next] { next.resume(); }, Qt::QueuedConnection);
}

}  // namespace tarvo::detail
