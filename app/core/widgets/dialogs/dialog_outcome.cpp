/*
 * Keeps the first value a dialog closes with, ignores later ones, and queues the waiting
 * coroutine's resumption, if there is one.
 */
#include "core/widgets/dialogs/dialog_outcome.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace tarvo {

void DialogOutcome::complete(std::optional<std::any> value) {
    if (done_) return;
    value_ = std::move(value);
    done_ = true;
    if (!waiter_) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [waiter = waiter_] { waiter.resume(); });
}

}  // namespace tarvo
