#include "support/fake_file_selection.h"

namespace tarvo {

QCoro::Task<std::optional<QString>> FakeFileSelection::pickOpenFile(FileDialogRequest request) {
    calls_.append({DialogKind::openFile, std::move(request)});
    co_return openFile_;
}

QCoro::Task<QStringList> FakeFileSelection::pickOpenFiles(FileDialogRequest request) {
    calls_.append({DialogKind::openFiles, std::move(request)});
    co_return openFiles_;
}

QCoro::Task<std::optional<QString>> FakeFileSelection::pickSaveFile(FileDialogRequest request) {
    calls_.append({DialogKind::saveFile, std::move(request)});
    co_return saveFile_;
}

}  // namespace tarvo
