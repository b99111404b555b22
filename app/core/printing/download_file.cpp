/*
 * Asks the user where to save some bytes and writes them there. The suggested name is cleaned
 * first, and the dialog's filter is made from the cleaned name. The coroutine then waits for a
 * path and reports cancelled, empty or saved, or throws when writing fails.
 */
#include "core/printing/download_file.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/file_writing.h"
#include "core/printing/safe_file_name.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"

namespace tarvo {

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
FileWriteError::~FileWriteError() = default;

QStringList saveFiltersFor(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Covers no dot (-1), a leading dot and a trailing one; Report.PDF passes and yields "PDF
    // (*.pdf)".
    if (dot <= 0 || dot == fileName.size() - 1) return {};
    const QString type = fileName.mid(dot + 1).toLower();
    return {type.toUpper() + u" (*."_s + type + u")"_s};
}

QCoro::Task<FileSaveOutcome> downloadFile(QByteArray bytes, QString fileName, QWidget* parent) {
    FileDialogRequest request;
    request.parent = parent;
    request.title = trText(u"حفظ الملف"_s, u"Save File"_s);
    request.suggestedName = safeFileName(fileName, u"file"_s);
    request.nameFilters = saveFiltersFor(request.suggestedName);
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickSaveFile(request);
    if (!path) co_return FileSaveOutcome::cancelled;
    // Checked after the dialog, so a cancelled choice is reported as cancelled even when there are
    // no bytes.
    if (bytes.isEmpty()) co_return FileSaveOutcome::empty;
    if (!writeFileWhole(*path, bytes)) throw FileWriteError("Could not write the file");
    co_return FileSaveOutcome::saved;
}

}  // namespace tarvo
