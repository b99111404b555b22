/*
 * Stands in for the file dialogs: each pick call is recorded with its kind and request, then
 * answered from the choice a test has set for that kind. The three kinds share one call list, so a
 * test can also check the order in which different dialogs were asked for.
 */
#pragma once

#include "framework/platform/file_selection_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>

namespace tarvo {

// Answers every dialog with the scripted choice; each kind starts as "cancelled".
class FakeFileSelection : public FakePlugin<FileSelectionPlugin> {
public:
    enum class DialogKind { openFile, openFiles, saveFile };
    struct Call {
        DialogKind kind;
        FileDialogRequest request;
    };

    QCoro::Task<std::optional<QString>> pickOpenFile(FileDialogRequest request) override;
    QCoro::Task<QStringList> pickOpenFiles(FileDialogRequest request) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(FileDialogRequest request) override;

    void setOpenFile(std::optional<QString> path) { openFile_ = std::move(path); }
    void setOpenFiles(QStringList paths) { openFiles_ = std::move(paths); }
    void setSaveFile(std::optional<QString> path) { saveFile_ = std::move(path); }
    const QList<Call>& calls() const { return calls_; }

private:
    // No path, or an empty list for openFiles_, stands for a cancelled dialog.
    std::optional<QString> openFile_;
    QStringList openFiles_;
    std::optional<QString> saveFile_;
    QList<Call> calls_;
};

}  // namespace tarvo
