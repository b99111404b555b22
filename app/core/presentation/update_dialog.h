#pragma once

#include "core/models/app_update_info.h"
#include "core/services/update_installation.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;

namespace tarvo {

class AppButton;
class TintedNotice;
class UpdateCancellation;
struct UpdateDownloadProgress;

// The content of the update dialog: the offered and installed versions, the release notes, and "Update
// Now", which downloads, checks and starts the package (see downloadAndInstallUpdate) with its progress
// on screen. A failure stays in the dialog as its error text with the browser download beside it, and
// "Update Now" starts over. Closing the dialog calls a running attempt off, so nothing is started.
class UpdateDialogContent : public View {
    Q_OBJECT
public:
    UpdateDialogContent(AppUpdateInfo info, UpdateInstallSettings settings, QWidget* parent = nullptr);
    ~UpdateDialogContent() override;

    // The dialog's buttons, shown only as the state allows: "Later" for an optional release, both only
    // while nothing downloads.
    AppButton* laterButton() const { return later_; }
    AppButton* updateButton() const { return update_; }

    bool isDownloading() const { return downloading_; }
    double progress() const { return progress_; }
    const QString& statusText() const { return status_; }
    const std::optional<QString>& errorText() const { return error_; }

    // The message under the title, in the language asked for.
    static QString message(const AppUpdateInfo& info, bool english);

protected:
    void retranslateUi() override;

private:
    void startUpdate();
    QCoro::Task<> downloadAndInstall(bool english);
    void showProgress(const UpdateDownloadProgress& progress);
    void fail(QString error);
    void openInBrowser() const;
    void refresh();

    AppUpdateInfo info_;
    UpdateInstallSettings settings_;
    bool downloading_ = false;
    double progress_ = 0;
    QString status_;
    std::optional<QString> error_;
    std::shared_ptr<UpdateCancellation> cancellation_;

    QLabel* message_;
    QLabel* versions_;
    QProgressBar* bar_;
    QLabel* statusLine_;
    TintedNotice* errorBox_;
    AppButton* browser_;
    AppButton* later_;
    AppButton* update_;
};

// Shows the dialog for a release over `context` and completes when it closes. Only one update dialog is
// shown at a time: a call while one is open returns at once. A mandatory release's dialog cannot be
// dismissed.
class UpdateDialog {
public:
    static QCoro::Task<void> show(QWidget* context, AppUpdateInfo info,
                                  UpdateInstallSettings settings = UpdateInstallSettings::forThisProcess());
    static bool isShowing();
};

}  // namespace tarvo
