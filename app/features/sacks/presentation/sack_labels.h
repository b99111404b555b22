#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Sack;

namespace pdf {
class PdfDocument;
}

// The labels of the sacks, `perSheet` on an A4 sheet (1, 2 or 4; others give 2), laid out off the UI
// thread with the bundled Cairo faces. Layout failures (a face that cannot be loaded) reach the caller.
QCoro::Task<pdf::PdfDocument> buildSackLabels(QList<Sack> sacks, QString companyName, int perSheet,
                                              QDate today = QDate::currentDate());

// Builds the labels and shows them in the print viewer titled "sack-labels", unless `context` closed
// meanwhile. Never throws: a failure is shown as the friendly message while `context` stands; with no
// sacks nothing opens (a PDF needs a page) and the user is told so.
QCoro::Task<> printSackLabels(QWidget* context, QList<Sack> sacks, QString companyName, int perSheet);

}  // namespace tarvo
