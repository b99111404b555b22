/*
 * Runs file dialogs as coroutines: each pick method chooses the modes, and runDialog() shows the
 * dialog, waits for it to finish and returns the chosen paths. Cancelling gives an empty list, or
 * no value where one file is asked for.
 */
#include "qt_file_dialogs.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>
#include <qcoro/qcorosignal.h>

namespace tarvo::host {
namespace {

// The request is held by reference across the wait; it stays valid because each caller keeps its
// own copy while awaiting.
QCoro::Task<QStringList> runDialog(const FileDialogRequest& request, QFileDialog::FileMode mode,
                                   QFileDialog::AcceptMode accept) {
    // Becomes null if the parent is destroyed and takes the dialog with it.
    QPointer<QFileDialog> dialog = new QFileDialog(request.parent, request.title);
    // The dialog must outlive its closing, as selectedFiles() is read afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
    if (!request.suggestedName.isEmpty()) dialog->selectFile(request.suggestedName);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    QStringList files;
    if (dialog) {
        if (result == QDialog::Accepted) files = dialog->selectedFiles();
        // Deleted later because this code may be running inside the dialog's own finished signal.
        dialog->deleteLater();
    }
    co_return files;
}

std::optional<QString> firstOf(const QStringList& files) {
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

QCoro::Task<std::optional<QString>> QtFileDialogs::pickOpenFile(FileDialogRequest request) {
    co_return firstOf(co_await runDialog(request, QFileDialog::ExistingFile, QFileDialog::AcceptOpen));
}

QCoro::Task<QStringList> QtFileDialogs::pickOpenFiles(FileDialogRequest request) {
    co_return co_await runDialog(request, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
}

QCoro::Task<std::optional<QString>> QtFileDialogs::pickSaveFile(FileDialogRequest request) {
    // AnyFile also accepts a name that does not exist yet.
    co_return firstOf(co_await runDialog(request, QFileDialog::AnyFile, QFileDialog::AcceptSave));
}

}  // namespace tarvo::host
