#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The changes of a complaint. Each action returns its own outcome to its caller and never throws; the
// shared state (idle, loading, error) follows whichever finished last. Only a change that succeeded
// drops cached data: a status change every queue page and the complaint, a note the complaint alone.
class ComplaintController : public Controller<> {
public:
    QCoro::Task<ActionOutcome<QString>> transition(QString id, QString action, std::optional<QString> note);
    QCoro::Task<ActionOutcome<>> addNote(QString id, QString note);
};

extern const NotifierProvider<ComplaintController> complaintControllerProvider;

}  // namespace tarvo
