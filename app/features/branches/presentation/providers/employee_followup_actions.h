#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// Saves the set of branches a person follows. Its state shows the last save (an error stays until the
// next one), so a screen watching it can report a failure.
class EmployeeFollowupActions : public Controller<> {
public:
    // False at once, sending nothing, while an earlier save still runs. Otherwise sends the full set;
    // after success that person's branch ids and the summary are read again. True exactly on success;
    // never throws.
    QCoro::Task<bool> setBranches(QList<qint64> hubIds, QString profileId);

private:
    QCoro::Task<void> saveAndRefresh(QList<qint64> hubIds, QString profileId);
};

extern const NotifierProvider<EmployeeFollowupActions> employeeFollowupActionsProvider;

}  // namespace tarvo
