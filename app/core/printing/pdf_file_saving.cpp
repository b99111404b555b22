/*
 * Offers a save dialog for a finished PDF, writes the bytes to the chosen path and reports how it
 * ended.
 */
#include "core/printing/pdf_file_saving.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/file_writing.h"
#include "core/printing/safe_file_name.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"

namespace tarvo {

QString pdfFileNameFor(const QString& documentName) {
    return safeFileName(documentName) + u".pdf"_s;
}

// The bytes and the name are taken by value because the coroutine is suspended while the dialog is
// open, when a caller's own variables may be gone.
QCoro::Task<PdfSaveOutcome> savePdfCopy(QWidget* parent, QByteArray pdf, QString documentName) {
    FileDialogRequest request;
    request.parent = parent;
    request.title = trText(u"تنزيل PDF"_s, u"Download PDF"_s);
    request.suggestedName = pdfFileNameFor(documentName);
    request.nameFilters = {u"PDF (*.pdf)"_s};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickSaveFile(request);
    if (!path) co_return PdfSaveOutcome::cancelled;
    // A write that returns false becomes its own outcome, so the caller can tell it from a closed
    // dialog.
    co_return writeFileWhole(*path, pdf) ? PdfSaveOutcome::saved : PdfSaveOutcome::failed;
}

}  // namespace tarvo
