/*
 * Moves finished codes from the line edit into a queue that one coroutine at a time empties. Enter
 * and outside callers both end in enqueue(), which starts that coroutine unless handling_ says it
 * is running.
 */
#include "core/widgets/fields/queued_scan_field.h"

#include "framework/async/launch.h"

#include <QtCore/QPointer>

namespace tarvo {

QueuedScanField::QueuedScanField(QWidget* parent) : QLineEdit(parent) {
    setLayoutDirection(Qt::LeftToRight);
    connect(this, &QLineEdit::returnPressed, this, &QueuedScanField::submit);
}

void QueuedScanField::submit() {
    const QString code = text().trimmed();
    if (code.isEmpty()) return;
    clear();
    enqueue(code);
}

void QueuedScanField::enqueue(const QString& code) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return;
    waiting_ << trimmed;
    if (!handling_) launch(handleWaiting(), "Handling scanned codes");
}

QCoro::Task<> QueuedScanField::handleWaiting() {
    QPointer self(this);
    handling_ = true;
    while (!waiting_.isEmpty()) {
        const QString code = waiting_.takeFirst();
        // The copy keeps the running handler's captures alive if setHandler() is called during the
        // wait.
        const Handler handler = handler_;
        bool putBack = false;
        try {
            if (handler) putBack = co_await handler(code);
        } catch (...) {
        }
        // The field may have been destroyed during the wait, so no member is touched before this.
        if (!self) co_return;
        if (putBack && waiting_.isEmpty() && text().isEmpty()) setText(code);
    }
    handling_ = false;
    emit drained();
}

}  // namespace tarvo
