#include "support/fake_file_selection.h"

namespace tarvo {

// QCoro 0.8 moves from a non-const value named in co_return, so each choice is returned as a copy and
// stays scripted for the next dialog.

QCoro::Task<std::optional<QString>> FakeFileSelection::pickOpenFile(FileDialogRequest request) {
    calls_.append({DialogKind::openFile, std::move(request)});
    co_return std::optional<QString>(openFile_);
}

QCoro::Task<QStringList> FakeFileSelection::pickOpenFiles(FileDialogRequest request) {
    calls_.append({DialogKind::openFiles, std::move(request)});
    co_return QStringList(openFiles_);
}

QCoro::Task<std::optional<QString>> FakeFileSelection::pickSaveFile(FileDialogRequest request) {
    calls_.append({DialogKind::saveFile, std::move(request)});
    co_return std::optional<QString>(saveFile_);
}

}  // namespace tarvo
