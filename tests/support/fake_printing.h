#pragma once

#include "framework/platform/printing_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>

namespace tarvo {

// Records every document sent to print and answers with the scripted outcome.
class FakePrinting : public FakePlugin<PrintingPlugin> {
public:
    struct Job {
        QByteArray pdf;
        QString jobName;
        QWidget* parent = nullptr;
    };

    QCoro::Task<PrintOutcome> printPdf(QByteArray pdf, QString jobName, QWidget* parent) override;

    void setOutcome(PrintOutcome outcome) { outcome_ = outcome; }
    const QList<Job>& jobs() const { return jobs_; }

private:
    PrintOutcome outcome_ = PrintOutcome::printed;
    QList<Job> jobs_;
};

}  // namespace tarvo
