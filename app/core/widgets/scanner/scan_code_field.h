#pragma once

#include "framework/view/view.h"

#include <QtCore/QQueue>
#include <QtGui/QIcon>
#include <functional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QStackedWidget;

namespace tarvo {

// The field a hand-held scanner types codes into, each ended with Enter. Every code is taken off the
// field at once, trimmed, and handled by `handle`, one at a time, in the order the codes came (a blank one
// is dropped): the field is never disabled for a look-up, so it keeps the focus and a code scanned while
// another is looked up waits its turn instead of being lost or typed into another control. A code that
// throws does not stop those behind it. While a code is handled a small spinner stands in place of the
// leading icon; afterwards the field takes the focus back when it can take it.
class ScanCodeField : public View {
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<>(QString code)>;

    ScanCodeField(const QString& key, QIcon leading, Handler handle, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    // A list pasted into the field, or a scanner ending its code with a line feed: whenever the text holds
    // a line break it is taken at once, as Enter takes it.
    void takeLineBreaks();
    // Typed text that `accepts` refuses stays in the field untouched, as typed, and goes nowhere.
    void setAcceptsTyped(std::function<bool(const QString&)> accepts);
    // A control after the field (a camera button, the Enter-key mark).
    void setTrailing(QWidget* trailing);
    // Queues a code as if it had been scanned (the camera's); what the field holds stays.
    void submit(const QString& code);
    // Takes what the field holds as a code, as Enter does (a "Receive" button beside it).
    void submitTyped();
    // A code its handler could not take goes back into the field for the user to correct, but only while
    // no other code waits and nothing new has been typed, so it never mixes with the next scan.
    void putBack(const QString& code);
    bool isBusy() const { return running_; }
    // Codes that wait behind the one being handled.
    qsizetype waiting() const { return queue_.size(); }
    // The focus to the field, when it is shown and enabled.
    void restoreFocus();

signals:
    void busyChanged(bool busy);

private:
    QCoro::Task<> drain();
    void setRunning(bool running);

    Handler handle_;
    std::function<bool(const QString&)> acceptsTyped_;
    QLineEdit* edit_;
    QStackedWidget* leading_;
    QWidget* trailingRoom_;
    QQueue<QString> queue_;
    bool running_ = false;
};

}  // namespace tarvo
