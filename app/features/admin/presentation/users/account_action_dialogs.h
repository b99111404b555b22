#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// A disable reason counts once it holds at least 4 characters after trimming.
bool isUsableDisableReason(const QString& typed);

// Asks why the account is disabled: the trimmed reason, or nothing when cancelled or dismissed. The
// danger button is enabled only while the reason is usable.
QCoro::Task<std::optional<QString>> askDisableReason(QWidget* context);

// Asks for a new password under `subtitle`: the text exactly as typed, or nothing when cancelled. A
// blank text is refused in the dialog with its error line, so it never reaches the backend.
QCoro::Task<std::optional<QString>> askNewPassword(QWidget* context, const QString& subtitle);

}  // namespace tarvo
