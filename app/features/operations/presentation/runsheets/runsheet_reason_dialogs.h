#pragma once

#include "framework/state/action_outcome.h"

#include <QtCore/QString>
#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The three reason dialogs of a runsheet's page, one shape: a text, a confirm button that checks it
// and runs the runsheet action with it, busy while that request runs. A refused text or a failed
// action keeps the dialog open with what was typed; a done one closes it and the page says so.
// Arabic in both languages.
enum class RunsheetReason { reopenAccounting, completeReturns, cancelDispatch };

// The text as the dialog's action is given it: reopening takes it trimmed, the others as typed.
using RunsheetReasonAction = std::function<QCoro::Task<ActionOutcome<>>(QString text)>;

// Why the text is refused; empty when it may be sent (reopening needs 4 characters once trimmed,
// cancelling the dispatch 5, ending returns receiving none).
QString runsheetReasonRefusal(RunsheetReason reason, const QString& text);
// What the page says once the action went through.
QString runsheetReasonDoneText(RunsheetReason reason);

// True when the action went through and the dialog closed.
QCoro::Task<bool> showRunsheetReasonDialog(QWidget* context, RunsheetReason reason, RunsheetReasonAction action);

}  // namespace tarvo
