#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;

// What the save of one administration dialog shows: its two actions, the confirm's label while the
// request runs, and the outcome told on the card that opened it, while the card stands.
struct AdminDialogSave {
    QPointer<AppButton> cancel;
    QPointer<AppButton> confirm;
    TextSource busyLabel;
    TextSource success;
    // Put before the failure's own text form: this page shows failures as they are, not friendly.
    TextSource failurePrefix;
    QPointer<QWidget> card;
    std::function<void()> refreshAll;
};

// Runs the dialog's request as a change step: while it runs the confirm is busy (a press meanwhile sends
// nothing), cancel is disabled and the dialog cannot be closed. A success closes the dialog with true;
// a failure leaves it open with its entries and shows the red snackbar on the card.
void sendFromAdminDialog(const AdminDialogSave& save, std::function<QCoro::Task<void>()> request, const char* what);

// The dialog's two actions: a tertiary one that closes it and the primary confirm, whose press the caller
// sets.
struct AdminDialogButtons {
    AppButton* cancel;
    AppButton* confirm;
};
AdminDialogButtons adminDialogButtons(const QString& cancelKey, const QString& cancelLabel, const QString& confirmKey,
                                      const QString& confirmLabel);

// Opens the dialog with its two actions; after a save closed it, reloads everything and then shows the
// success snackbar on the card.
QCoro::Task<> openAdminDialog(QWidget* context, QString title, QWidget* content, AdminDialogSave save);

}  // namespace tarvo
