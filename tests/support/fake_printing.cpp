/*
 * Stores each job before returning the scripted outcome, so it is listed whatever the outcome.
 */
#include "support/fake_printing.h"

namespace tarvo {

QCoro::Task<PrintOutcome> FakePrinting::printPdf(QByteArray pdf, QString jobName, QWidget* parent) {
    jobs_.append({std::move(pdf), std::move(jobName), parent});
    co_return outcome_;
}

}  // namespace tarvo
