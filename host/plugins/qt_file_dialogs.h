#pragma once

#include "framework/platform/file_selection_plugin.h"

namespace tarvo::host {

// Open and save dialogs through QFileDialog, shown window-modal without a nested event loop.
class QtFileDialogs : public FileSelectionPlugin {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> pickOpenFile(FileDialogRequest request) override;
    QCoro::Task<QStringList> pickOpenFiles(FileDialogRequest request) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(FileDialogRequest request) override;
};

}  // namespace tarvo::host
