#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// The one-line field a hand-held scanner types into, each code ended by Enter. A code leaves the field
// the moment it ends, so the scanner can type the next one at once, and codes wait in order while the
// handler of an earlier one runs: none is lost or mixed with the next. The field stays enabled and keeps
// the focus throughout; it is written left to right.
class QueuedScanField : public QLineEdit {
    Q_OBJECT
public:
    // Handles one trimmed code; true puts the code back into the field for the user to correct, which
    // happens only while the field is empty and no other code waits. What it throws is dropped.
    using Handler = std::function<QCoro::Task<bool>(QString code)>;

    explicit QueuedScanField(QWidget* parent = nullptr);

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Takes the field's text as a code, as Enter does; a blank text does nothing.
    void submit();
    // A code from elsewhere (the camera), handled after those already waiting.
    void enqueue(const QString& code);

    int waitingCount() const { return int(waiting_.size()); }
    bool isHandling() const { return handling_; }

signals:
    // The last waiting code has been handled.
    void drained();

private:
    QCoro::Task<> handleWaiting();

    Handler handler_;
    QStringList waiting_;
    bool handling_ = false;
};

}  // namespace tarvo
