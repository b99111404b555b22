#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

enum class PrintOutcome { printed, cancelled, failed, unavailable };

// Sends finished PDF documents to a printer chosen in the system's print dialog.
class PrintingPlugin {
public:
    virtual ~PrintingPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual QCoro::Task<PrintOutcome> printPdf(QByteArray pdf, QString jobName, QWidget* parent) {
        (void)pdf, (void)jobName, (void)parent;
        co_return PrintOutcome::unavailable;
    }
};

}  // namespace tarvo
