#pragma once

#include "core/models/shipment_status.h"
#include "features/courier/data/services/courier_route_ordering.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"
#include "framework/view/app_lifecycle.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUrl>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

class QLineEdit;
class QStackedWidget;

namespace tarvo {

class CourierAlertsPanel;
class CourierHistoryTab;
class CourierRoutePanel;
struct CourierShipmentActions;
class LazyList;
class CourierOrdering;
class CourierPerformancePanel;
class CourierSyncStatusSlot;
class PaintedButton;
class PeriodicTicker;
class RebuiltRegion;

// The courier's whole workspace ("/courier"): the top bar with its menu, the sync status, and five tabs
// kept built side by side (Active, History, Route, Custody, Alerts) over the courier's active list; their
// lists are updated in place, so each keeps its scroll position and focus across reloads. While
// it is the page on top, in the foreground and uncovered, today's views reload every 30 seconds, and at
// once when the application comes back; a connection that returns replays the queued actions quietly.
// The duty state and its location publishing outlive the workspace.
class CourierDashboardScreen : public ConsumerView {
    Q_OBJECT
public:
    enum Tab { active, history, route, custody, alerts };
    static constexpr std::chrono::seconds refreshPeriod{30};

    explicit CourierDashboardScreen(QWidget* parent = nullptr);
    ~CourierDashboardScreen() override;

    // On or off duty; the outcome in a snackbar, and a quiet sync after going on duty.
    QCoro::Task<void> toggleOnline(bool online);
    // One pass over the signed-in courier's queued actions, unless one of the workspace's runs; with
    // feedback, its outcome in a snackbar.
    QCoro::Task<void> syncPendingActions(bool showFeedback);
    QCoro::Task<void> openPendingActions();
    QCoro::Task<void> signOut();

    void selectTab(Tab tab);
    Tab tabIndex() const { return tab_; }
    void setReportStart(const QDate& date);
    void setReportEnd(const QDate& date);
    QDate reportStart() const { return reportStart_; }
    QDate reportEnd() const { return reportEnd_; }
    bool isSyncing() const { return syncing_; }
    // The last contact logged for a shipment: when and by which channel ("phone", "whatsapp").
    std::optional<std::pair<QDateTime, QString>> lastContact(const QString& shipmentId) const;

    // Whether the periodic refresh may run now: shown, on top, nothing over it, application in front.
    bool mayRefresh() const;

    // The contact with the consignee noted before the call or message link opens, whether or not it
    // then happens.
    void logCourierContact(const Shipment& shipment, const QString& channel);
    // Opens a link in another program; says so when none opened it.
    void launchUrl(const QUrl& url);
    QCoro::Task<void> openMap(Shipment shipment);

protected:
    // The areas drawn from data hold texts and amounts made in the language of their drawing.
    void retranslateUi() override;

private:
    void buildTopBar(QWidget* host);
    QWidget* buildActiveHome();
    QWidget* buildBottomBar();
    void rebuildMenu();
    void followToday();
    void drawTabs();
    void drawActiveList();
    void tick();
    void onLifecycle(AppLifecycleState state);
    void refreshActiveList();
    QCoro::Task<void> openSuggestedRoute(QList<Shipment> shipments, bool ordered);
    CourierShipmentActions cardActions();
    QString filterQuery() const;

    Tab tab_ = active;
    QDate reportStart_;
    QDate reportEnd_;
    bool syncing_ = false;
    bool appActive_ = true;
    QString searchText_;
    QHash<QString, std::pair<QDateTime, QString>> contactLog_;
    std::optional<QList<Shipment>> list_;
    QList<Shipment> sorted_;   // the list in the base order
    QList<Shipment> ordered_;  // as shown: the base order, by distance or by road
    CourierOrderingState orderingState_ = CourierOrderingState::off;
    QDate today_;
    int pendingCount_ = 0;
    bool lineHaul_ = false;

    QStackedWidget* tabs_;
    QList<PaintedButton*> tabButtons_;
    RebuiltRegion* companyName_;
    RebuiltRegion* menu_;
    CourierSyncStatusSlot* syncSlot_;
    RebuiltRegion* nextStop_;
    RebuiltRegion* hero_;
    RebuiltRegion* emptyNotice_;
    RebuiltRegion* listHeader_;
    QWidget* searchRow_;
    QLineEdit* search_;
    QWidget* clearSearch_;
    LazyListItems<Shipment> activeShown_{[](const Shipment& shipment) { return shipment.id; }};
    LazyList* activeList_;
    RebuiltRegion* noMatch_;
    CourierHistoryTab* history_;
    CourierRoutePanel* routePanel_;
    CourierPerformancePanel* performance_;
    CourierAlertsPanel* alertsPanel_;
    std::unique_ptr<CourierOrdering> ordering_;
    std::unique_ptr<PeriodicTicker> refreshTimer_;
    std::shared_ptr<AppLifecycle> lifecycle_;
    std::unique_ptr<AppLifecycle::Listening> lifecycleListener_;
    std::unique_ptr<class Consumer> todayReport_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tarvo
