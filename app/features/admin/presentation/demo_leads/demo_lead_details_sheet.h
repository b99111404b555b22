#pragma once

#include "features/admin/data/models/demo_lead.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

class QAbstractButton;

namespace tarvo {

// Every field of one demo request as it was when opened, and its actions: a status chip per status,
// call, WhatsApp, log a contact, schedule a follow-up, add an internal note and delete. While a change
// runs every chip and button is disabled; a change that succeeds closes the sheet, one that fails or is
// refused leaves it open. Shown as a modal dialog of at most 90 % of the window's height.
class DemoLeadDetailsSheet : public ConsumerView {
    Q_OBJECT
public:
    static constexpr qreal heightShare = 0.9;

    explicit DemoLeadDetailsSheet(DemoLead lead, QWidget* parent = nullptr);

    // Opens the sheet over `context` and completes when it closes.
    static QCoro::Task<> open(QWidget* context, DemoLead lead);

    QCoro::Task<> changeStatus(DemoLeadStatus status);
    QCoro::Task<> markLastContacted();
    QCoro::Task<> pickFollowUp();
    QCoro::Task<> addNote();
    QCoro::Task<> confirmDelete();
    // Opens the address in another program; says so when it cannot.
    void launchAddress(const QString& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Closes the sheet after a change that succeeded while it still stands.
    void closeAfter(bool done);
    void setBusy(bool busy);
    void fitToWindow();

    DemoLead lead_;
    QList<QAbstractButton*> controls_;
};

}  // namespace tarvo
