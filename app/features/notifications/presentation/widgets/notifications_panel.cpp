/*
 * Builds the notifications list and the popup that carries it. The center provider's state feeds
 * two paths: the body view picks a loading, error, empty or data page and calls fillList() for
 * data, while showCenter() sets the partial strip and the "Mark all read" action. User actions go
 * back through the center's notifier, and the new state comes round by the same watch. Closing and
 * navigation are handed in as callbacks, so the panel knows neither its cover nor the router. A
 * ticker that runs between show and hide events renews the rows' time texts.
 */
#include "features/notifications/presentation/widgets/notifications_panel.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/notifications/presentation/providers/notifications_center_controller.h"
#include "features/notifications/presentation/providers/notifications_polling.h"
#include "features/notifications/presentation/providers/notifications_providers.h"
#include "features/notifications/presentation/widgets/notification_tile.h"
#include "features/notifications/presentation/widgets/notifications_panel_cover.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

NotificationTimeRefresh NotificationTimeRefresh::forThisProcess() {
    // `period` is not named here, so it keeps its default of 30 seconds.
    return {.now = [] { return QDateTime::currentDateTime(); },
            .makeTicker = NotificationsPolling::forThisProcess().makeTicker};
}

NotificationsPanel::NotificationsPanel(bool showOutboxLink, Actions actions, NotificationTimeRefresh times,
                                       QWidget* parent)
    : ConsumerView(parent),
      actions_(std::move(actions)),
      times_(std::move(times)),
      markAll_(bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"notifications-mark-all"_s),
                        u"تعليم الكل كمقروء"_s, u"Mark all read"_s)),
      partial_(bindText(new TintedNotice(u"notifications-partial"_s, u"notifications-partial-text"_s,
                                         AppGlyph::warningTriangle,
                                         [] { return TintedNotice::tinted(AppPalette::amber500, 0.10); }),
                        &TintedNotice::setText, u"شوية إشعارات ما حملتش، وهنجرب تاني لوحدنا."_s,
                        u"Some notifications could not be loaded. Retrying automatically."_s)),
      partialRoom_(Column{partial_}.padding(AppSpace::s12, AppSpace::s8).build()),
      error_(withKey(bindText(new AppErrorView({}), &AppErrorView::setMessage, u"الإشعارات ما حملتش. جرب تاني."_s,
                              u"Notifications could not be loaded. Try again."_s),
                     u"notifications-error"_s)),
      list_(nullptr),
      rows_(nullptr) {
    setObjectName(u"notifications-panel"_s);
    // `rows_` and `list_` are set before the body view is made, because its `show` callback fills
    // `rows_`.
    auto* rows = new QWidget;
    rows_ = new QVBoxLayout(rows);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    list_ = withKey(new AppPageBody(rows, AppPageBody::fullWidth), u"notifications-list"_s);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    error_->setCompact(true);
    // The failure keeps the panel's own wording: a poll retries by itself.
    body_ = new AsyncValueView(
        notificationsCenterProvider, list_,
        {.show = [this](const NotificationsCenterState& state) { fillList(state); },
         .isEmpty = [](const NotificationsCenterState& state) { return state.notifications.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش إشعارات لسه. هنا هتلاقي أهم التحديثات عن شحناتك وطلباتك."_s,
                                      u"No notifications yet. Important updates on your shipments and requests "
                                      u"will appear here."_s),
                   .icon = glyphIcon(AppGlyph::bell)},
         .errorPage = {error_, [](const QString&) {}}},
        nullptr, container());

    // Looks the notifier up at each call instead of holding a reference to it. The refresh button
    // and the opening timer each keep a copy of this lambda.
    const auto center = [this]() -> NotificationsCenterController& { return read(notificationsCenterProvider.notifier()); };
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, {}, [center] {
                                launch(center().refresh(), "Refreshing notifications");
                            }),
                            u"notifications-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    auto* outbox = bindText(withKey(new AppButton({}, [this] {
                                        if (actions_.close) actions_.close();
                                        if (actions_.pushRoute) actions_.pushRoute(adminNotificationsRoute());
                                    }, AppButtonVariant::tertiary),
                                    u"notifications-outbox-link"_s),
                            u"سجل الرسائل الصادرة"_s, u"Outgoing messages log"_s);
    outbox->setIcon(glyphIcon(AppGlyph::document));
    auto* outboxDivider = new ThemeDivider;
    // Link and divider are switched together, so no line is left above an empty place.
    outbox->setVisible(showOutboxLink);
    outboxDivider->setVisible(showOutboxLink);
    // Starts with no action; showCenter() supplies one once there is something unread.
    markAll_->setOnPressed({});

    watch(notificationsCenterProvider, [this](const AsyncValue<NotificationsCenterState>& state) { showCenter(state); });
    // The panel's opening asks for a fresh list once; the list on screen stays until it arrives.
    QTimer::singleShot(0, this, [center] { launch(center().refresh(), "Refreshing notifications"); });

    Column{Row{Flex{1, bindText(new ThemedText(u"notifications-title"_s, [] { return AppType::sectionTitle(); }),
                                &ThemedText::setText, u"الإشعارات"_s, u"Notifications"_s)},
               markAll_, refresh}
               .spacing(AppSpace::s8)
               .padding(AppSpace::s16, AppSpace::s8),
           new ThemeDivider,
           partialRoom_,
           Flex{1, body_},
           outboxDivider,
           Align{Qt::AlignLeading, outbox}}
        .attachTo(this);
}

// Defined here because the header only forward-declares NotificationsTicker, and destroying the
// unique_ptr needs the complete type.
NotificationsPanel::~NotificationsPanel() = default;

void NotificationsPanel::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // Without a ticker factory the rows keep the time texts they were built with.
    if (!times_.makeTicker) return;
    // Made on the first show and reused afterwards; hideEvent() only stops it.
    if (!timeTicker_) timeTicker_ = times_.makeTicker();
    refreshTimes();  // the texts may have aged while the panel was hidden
    timeTicker_->start(times_.period, [this] { refreshTimes(); });
}

void NotificationsPanel::hideEvent(QHideEvent* event) {
    // Null when the panel was never shown or has no ticker factory.
    if (timeTicker_) timeTicker_->stop();
    ConsumerView::hideEvent(event);
}

void NotificationsPanel::refreshTimes() {
    // Tiles are looked up afresh on each tick instead of being kept in a list, since fillList()
    // replaces them all. Tiles still waiting for their deferred deletion may be among those found.
    for (NotificationTile* tile : list_->findChildren<NotificationTile*>()) tile->refreshTime();
}

QString NotificationsPanel::shownPage() const {
    switch (body_->showing()) {
    case AsyncValueFrame::Showing::loading:
        return u"notifications-loading"_s;
    case AsyncValueFrame::Showing::error:
        return u"notifications-error"_s;
    case AsyncValueFrame::Showing::empty:
        return u"notifications-empty"_s;
    case AsyncValueFrame::Showing::data:
        // Data leaves the switch for the return below, which also gives the function a result on
        // the path after the switch.
        break;
    }
    return u"notifications-list"_s;
}

void NotificationsPanel::showCenter(const AsyncValue<NotificationsCenterState>& center) {
    // While a refresh is loading the strip is hidden, even if the earlier value was partial. An
    // error that still carries a partial value does not hide it.
    const bool partial = center.hasValue() && !center.isLoading() && center.value().partial;
    partialRoom_->setVisible(partial);
    // Stricter than the strip: loading or an error counts as 0 unread. With 3 unread and a refresh
    // under way, "Mark all read" has no action until the refresh settles, and then gets it back.
    const int unread = center.hasValue() && !center.hasError() && !center.isLoading() ? center.value().unreadCount() : 0;
    // Both branches are spelled as std::function because a lambda and an empty function have no
    // common type for the conditional.
    markAll_->setOnPressed(unread > 0 ? std::function<void()>([this] {
        read(notificationsCenterProvider.notifier()).markAllRead();
    })
                                      : std::function<void()>());
}

void NotificationsPanel::fillList(const NotificationsCenterState& state) {
    // Takes everything out, including the trailing stretch, which has no widget. takeAt() hands
    // over the layout item but not its widget, so the two are disposed of separately. The widget's
    // deletion is deferred because a refill may be set off by a tile's own press, through open()
    // and markRead(), while that tile's callback is still running.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (qsizetype n = 0; n < state.notifications.size(); ++n) {
        const AppNotification& notification = state.notifications[n];
        // Dividers go between tiles only: 3 notifications give 3 tiles and 2 dividers, followed by
        // the stretch.
        if (n > 0) rows_->addWidget(new ThemeDivider);
        // The press callback captures its own copy of the notification, as `state` is only
        // borrowed for this call.
        rows_->addWidget(new NotificationTile(notification, !state.isRead(notification),
                                              [this, notification] { open(notification); }, times_.now));
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    rows_->addStretch(1);
}

void NotificationsPanel::open(const AppNotification& notification) {
    // Marked read first, while the panel is certain to be there to reach the notifier.
    read(notificationsCenterProvider.notifier()).markRead(notification);
    const Actions actions = actions_;  // closing may take the panel down
    if (actions.close) actions.close();
    // A missing route and an empty one are treated alike: the panel closes and nothing is pushed.
    const QString route = notification.route.value_or(QString());
    if (!route.isEmpty() && actions.pushRoute) actions.pushRoute(route);
}

QWidget* showNotificationsPanel(QWidget* context, bool showOutboxLink) {
    QWidget* window = context ? context->window() : nullptr;
    if (!window) return nullptr;
    auto* cover = new NotificationsPanelCover(window);
    // The close action may be called after the cover has deleted itself; the guarded pointer is
    // null by then and the call does nothing.
    QPointer<NotificationsPanelCover> closing(cover);
    NotificationsPanel::Actions actions;
    actions.close = [closing] {
        if (closing) closing->close();
    };
    // Goes through the root container and captures nothing of the panel, because it runs after the
    // close action.
    actions.pushRoute = [](const QString& route) { rootContainer().read(routerProvider)->push(route); };
    cover->setPanel(new NotificationsPanel(showOutboxLink, std::move(actions)));
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    cover->show();
    return cover;
}

}  // namespace tarvo
