#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The longest internal note the dialog takes.
inline constexpr int demoLeadNoteLimit = 500;

// The internal note dialog: one field of up to four lines and 500 characters with its counter. Save
// completes with the text trimmed; Cancel or a dismissal with nothing.
QCoro::Task<std::optional<QString>> askDemoLeadNote(QWidget* context);

}  // namespace tarvo
