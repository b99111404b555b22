#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// The three list tabs of the customer-service centre, each over its provider with the shared loading,
// error and empty views. Their buttons change a row through AdvancedOperationsController, each busy while
// its own request runs, and end in the result snackbar.

// The support tickets: the KPI strip (all, overdue, urgent) above one card per ticket with the "start
// following" and "close" actions.
class SupportTicketsTab : public ConsumerView {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    explicit SupportTicketsTab(Clock now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

private:
    QCoro::Task<> updateTicket(QWidget* button, QString ticketId, QString status);
    QWidget* ticketsView(const QList<Json>& tickets);
    QWidget* ticketCard(const Json& ticket, int index);

    Clock now_;
};

// The log of calls and messages, newest as the backend orders them.
class SupportInteractionsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit SupportInteractionsTab(QWidget* parent = nullptr);
};

// Customers' requests (new date, new address, ...), with approve and reject while one is pending.
class CustomerRequestsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit CustomerRequestsTab(QWidget* parent = nullptr);

private:
    QCoro::Task<> handle(QWidget* button, QString requestId, QString status);
    QWidget* requestCard(const Json& request, int index);
};

}  // namespace tarvo
