#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

enum class PdfSaveOutcome { saved, cancelled, failed };

// Asks where to save the document (its name made safe, ".pdf" added) and writes it there whole or not
// at all. A closed save dialog is a cancellation, never a save.
QCoro::Task<PdfSaveOutcome> savePdfCopy(QWidget* parent, QByteArray pdf, QString documentName);

// The name offered in the save dialog.
QString pdfFileNameFor(const QString& documentName);

}  // namespace tarvo
