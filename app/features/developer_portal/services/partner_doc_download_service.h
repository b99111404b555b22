#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Offers the partner API documents through the save dialog. Each call takes the page it serves, for the
// notices, and stops quietly once that page is gone. A dialog or write failure puts the whole document
// on the clipboard instead (blue notice) and reports false; a cancelled dialog writes nothing, reports
// false and says nothing; only a written file shows "Download started" (green) and reports true.
class PartnerDocDownloadService {
public:
    static QCoro::Task<bool> downloadOpenApiYaml(QWidget* context);
    static QCoro::Task<bool> downloadPostmanCollection(QWidget* context);
    // The same for a button: runs it, nobody awaiting it.
    static void offerOpenApiYaml(QWidget* context);
    static void offerPostmanCollection(QWidget* context);
    // Copies the partner API base address, confirmed with the label.
    static void copyToClipboard(QWidget* context, const QString& label);

    static QCoro::Task<bool> saveFile(QStringList extensions, QString content, QWidget* context, QString fileName);
};

}  // namespace tarvo
