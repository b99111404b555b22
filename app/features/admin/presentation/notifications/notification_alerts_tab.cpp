/*
 * Turns one list of operational alerts into a strip of counts and two lists of tiles, and sends
 * the user's changes to the notification controller. An AsyncValueView watches
 * operationalAlertsProvider and hands a loaded list to showAlerts, which splits it by isOpenAlert
 * and refreshes the counts, headers, models and visibility together. In the other direction, the
 * button and the tiles launch generate and resolve, which await the controller and report in a
 * snackbar. Neither of them touches the lists, so a changed alert appears once the provider
 * delivers a new list. The state filter and showAlerts share shownFor_, the user whose alerts were
 * last drawn.
 */
#include "features/admin/presentation/notifications/notification_alerts_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/notifications/notification_texts.h"
#include "features/admin/presentation/notifications/notification_tiles.h"
#include "features/admin/presentation/providers/notification_controller.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

// Urgent and high are parts of the open count, not additions to it, so the three figures need not
// add up to anything. The labels are plain strings settled during the call, so another language
// shows only in a strip that is made again.
QWidget* alertCountsStrip(const AlertCounts& counts) {
    return withKey(
        new AppKpiStrip({{trText(u"مفتوح"_s, u"Open"_s), QString::number(counts.open),
                          materialIcon(u"notifications"_s, [] { return AppPalette::amber500; }), AppPalette::amber500},
                         {trText(u"عاجل"_s, u"Urgent"_s), QString::number(counts.urgent),
                          materialIcon(u"priority_high"_s, [] { return AppPalette::red500; }), AppPalette::red500},
                         {trText(u"مهم"_s, u"High"_s), QString::number(counts.high),
                          materialIcon(u"info"_s, [] { return AppPalette::blue600; }), AppPalette::blue600}}),
        u"alert-counts"_s);
}

// A group's title and its count in a neutral chip.
QWidget* alertGroupHeader(const QString& key, const QString& title, int count) {
    // Both part keys grow from the header's own key, so "alerts-open-header" gives
    // "alerts-open-header-title" and "alerts-open-header-count", and the two groups' headers stay
    // distinct.
    auto* text = new ThemedText(key + u"-title"_s, reportStrongStyle(15), 2);
    text->setText(title);
    auto* chip = withKey(new AppStatusChip(QString::number(count)), key + u"-count"_s);
    chip->setDense(true);
    return Row{Flex{1, text}, Space{AppSpace::s8}, chip}.align(Qt::AlignVCenter).padding(0, AppSpace::s4).build();
}

// The row callback keeps a reference to the items, so the caller must pass a list that stays in
// place, as the tab does with its members; a local one would be left dangling. The resolve
// callback is copied and has no such need.
LazyList* alertList(const QString& key, LazyListItems<Json>& items, const AlertTile::Resolve& resolve) {
    auto* list = withKey(new LazyList, key);
    list->setSpacing(AppSpace::s10);
    list->setModel(&items);
    // A tile is made without an alert and filled by the second callback, which looks the row up
    // when it runs and so reads the items as they are then.
    list->setRows<AlertTile>([resolve] { return new AlertTile(resolve); },
                             [&items](AlertTile& tile, int row) { tile.setAlert(items.at(row)); });
    return list;
}

}  // namespace

// The parts are built from the inside out: the two lists must exist before the group columns that
// hold them, and the groups before the body. The list and group pointers have no value until they
// are assigned here.
NotificationAlertsTab::NotificationAlertsTab(QWidget* parent)
    : ConsumerView(parent),
      counts_(withKey(new RebuiltRegion, u"alert-counts-region"_s)),
      empty_(withKey(new AppEmptyView(QString(), materialIcon(u"notifications_off"_s, {})), u"alerts-empty"_s)),
      openHeader_(new RebuiltRegion),
      closedHeader_(new RebuiltRegion) {
    setObjectName(u"notification-alerts-tab"_s);
    bindText(empty_, &AppEmptyView::setTitle, u"مفيش تنبيهات تشغيل"_s, u"No operational alerts"_s);
    empty_->setIllustration(u"assets/illustrations/29_No_Operational_Tasks_Today.webp"_s);
    // The tiles pass references, but resolve takes its strings by value, so they stay valid while
    // the launched coroutine is suspended. The same callback serves both lists, so a closed alert
    // can be changed as well.
    const AlertTile::Resolve onResolve = [this](const QString& id, const QString& status) {
        launch(resolve(id, status), "Changing an alert");
    };
    openList_ = alertList(u"alerts-open-list"_s, open_, onResolve);
    closedList_ = alertList(u"alerts-closed-list"_s, closed_, onResolve);
    openGroup_ = Column{openHeader_, Space{AppSpace::s8}, openList_}.build();
    closedGroup_ = Column{closedHeader_, Space{AppSpace::s8}, closedList_}.build();
    // The "this->" is needed: the local variable is already in scope inside its own initializer
    // and hides the method of the same name.
    auto* generate = withKey(bindText(new AppButton(QString(), [this] { launch(this->generate(), "Generating alerts"); },
                                                    AppButtonVariant::primary),
                                      u"توليد تنبيهات الآن"_s, u"Generate alerts now"_s),
                             u"alerts-generate"_s);
    generate->setIcon(materialIcon(u"auto_awesome"_s, [] { return 0xFFFFFFFFu; }));
    auto* body = withKey(new AppPageBody(Column{counts_, Space{AppSpace::s12}, Align{Qt::AlignLeading, generate},
                                                Space{AppSpace::s12}, empty_, openGroup_, Space{AppSpace::s12},
                                                closedGroup_, Stretch{}}
                                             .build(),
                                         AppPageBody::fullWidth),
                         u"notification-alerts-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    // The second argument rewrites the state before it is drawn. With user A's alerts shown,
    // shownFor_ is A; if B signs in and the reload still carries A's list, the ids differ and a
    // bare loading state replaces it. A reload for the same user passes through with its old
    // value. Before anything has been shown shownFor_ is empty, which also counts as different.
    auto* area = new AsyncValueView(
        operationalAlertsProvider,
        [this](const AsyncValue<QList<Json>>& state) {
            // Another user's alerts are not shown while theirs load.
            if (state.isLoading() && state.hasValue() && shownFor_ != read(currentUserIdProvider))
                return AsyncValue<QList<Json>>::loading();
            return state;
        },
        body,
        {.show = [this](const QList<Json>& alerts) { showAlerts(alerts); },
         .loading = bilingual(u"جاري تحميل التنبيهات"_s, u"Loading alerts"_s)},
        nullptr, container());
    Column{withKey(area, u"notification-alerts"_s)}.attachTo(this);
}

void NotificationAlertsTab::showAlerts(const QList<Json>& alerts) {
    // Noted when a list is drawn, since the state filter compares this user with the current one
    // on the next load.
    shownFor_ = read(currentUserIdProvider);
    QList<Json> open, closed;
    // Appending in one pass keeps the incoming order within each group. Statuses open, resolved,
    // open, acknowledged give two open alerts and two closed ones.
    for (const Json& alert : alerts) (isOpenAlert(alert) ? open : closed) << alert;
    const AlertCounts counts = alertCounts(alerts);
    // The draw function may run after this method has returned, so it captures the counts by
    // value; the headers below do the same with their numbers.
    counts_->setDrawn([counts] { return alertCountsStrip(counts); });
    const int openCount = int(open.size());
    const int closedCount = int(alerts.size()) - openCount;
    openHeader_->setDrawn([openCount] {
        return alertGroupHeader(u"alerts-open-header"_s, trText(u"مفتوحة"_s, u"Open"_s), openCount);
    });
    closedHeader_->setDrawn([closedCount] {
        return alertGroupHeader(u"alerts-closed-header"_s, trText(u"اتقفلت أو اتراجعت"_s, u"Closed or reviewed"_s),
                                closedCount);
    });
    open_.updateItems(open);
    closed_.updateItems(closed);
    // The empty view depends on the whole list, not on the open group: with closed alerts alone,
    // the open group hides and the empty view stays hidden too.
    empty_->setVisible(alerts.isEmpty());
    openGroup_->setVisible(!open.isEmpty());
    closedGroup_->setVisible(!closed.isEmpty());
}

// The tab can be destroyed while the controller works, so the QPointer is taken before the wait
// and tested straight after it; nothing of the tab may be used between the two. When the tab is
// gone, the call has already finished and just its message is dropped.
QCoro::Task<> NotificationAlertsTab::generate() {
    QPointer self(this);
    const ActionOutcome<Json> outcome = co_await read(notificationControllerProvider.notifier()).runOperationalAlerts();
    if (!self) co_return;
    if (!outcome)
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error()));
    else
        AppSnackbars::success(this, alertsGeneratedMessage(outcome.value()));
}

// Takes the strings by value because a coroutine's reference parameters could outlive what they
// refer to once it suspends. The guard after the wait works as in generate.
QCoro::Task<> NotificationAlertsTab::resolve(QString id, QString status) {
    QPointer self(this);
    const ActionOutcome<> outcome =
        co_await read(notificationControllerProvider.notifier()).resolveOperationalAlert(id, status);
    if (!self) co_return;
    if (!outcome)
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error()));
    else
        AppSnackbars::success(this, trText(u"تم تحديث التنبيه"_s, u"Alert updated"_s));
}

}  // namespace tarvo
