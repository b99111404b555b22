#pragma once

#include "features/admin/data/models/demo_lead.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The changes of a demo lead. While one runs (the state is loading) another is refused: it returns
// false at once and sends nothing. Each returns true when it succeeded; a failure becomes the state's
// error, for the screen to report, and is not thrown. Every success drops every cached lead list and
// the summary.
class DemoLeadActions : public Controller<> {
public:
    bool busy() const { return state().isLoading(); }

    QCoro::Task<bool> changeStatus(QString id, DemoLeadStatus status);
    QCoro::Task<bool> addInternalNote(QString id, QString note, std::optional<QString> currentNotes);
    QCoro::Task<bool> setFollowUp(QString id, QDateTime at);
    QCoro::Task<bool> markLastContacted(QString id);
    QCoro::Task<bool> deleteLead(QString id);

private:
    template <typename Call>
    QCoro::Task<bool> run(Call call);
};

extern const NotifierProvider<DemoLeadActions> demoLeadActionsProvider;

}  // namespace tarvo
