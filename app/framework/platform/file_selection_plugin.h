#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

struct FileDialogRequest {
    QWidget* parent = nullptr;
    QString title;
    QString suggestedName;     // save dialogs: the bare file name offered
    QStringList nameFilters;   // e.g. "PDF (*.pdf)"
};

// Open and save dialogs. Every call completes with nothing when the user cancels.
class FileSelectionPlugin {
public:
    virtual ~FileSelectionPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual QCoro::Task<std::optional<QString>> pickOpenFile(FileDialogRequest request) {
        (void)request;
        co_return std::nullopt;
    }
    virtual QCoro::Task<QStringList> pickOpenFiles(FileDialogRequest request) {
        (void)request;
        co_return QStringList{};
    }
    virtual QCoro::Task<std::optional<QString>> pickSaveFile(FileDialogRequest request) {
        (void)request;
        co_return std::nullopt;
    }
};

}  // namespace tarvo
