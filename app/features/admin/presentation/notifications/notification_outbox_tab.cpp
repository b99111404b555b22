/*
 * Shows the message outbox as a lazily built list and lets a tile open a chat or mark its entry
 * sent or failed. The constructor wires it all: notificationOutboxProvider feeds an
 * AsyncValueView, whose show callback puts the entries into the model that the list reads its rows
 * from. The tile actions run the other way, to the notification controller or to an outside
 * program, and leave the model alone. The state filter and the show callback share shownFor_,
 * which records whose entries were last drawn.
 */
#include "features/admin/presentation/notifications/notification_outbox_tab.h"

#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/notifications/notification_texts.h"
#include "features/admin/presentation/notifications/notification_tiles.h"
#include "features/admin/presentation/providers/notification_controller.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

// The list is tied to the entries_ member from the start, so later loads just replace the items
// and the widgets stay in place.
NotificationOutboxTab::NotificationOutboxTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"notification-outbox-tab"_s);
    list_ = withKey(new LazyList, u"notification-outbox-list"_s);
    list_->setSpacing(AppSpace::s10);
    list_->setModel(&entries_);
    // The actions are gathered once and copied into each tile the list makes. Opening the chat
    // changes no entry; marking it sent or failed is a separate action.
    const OutboxTile::Actions actions{
        .openWhatsApp =
            [](const Json& entry) {
                // A link no program opens is dropped without a word.
                openOutsideLink(
                    whatsAppChatLink(notificationField(entry, "recipient_phone"), notificationField(entry, "body")));
            },
        .markSent =
            [this](const QString& id) {
                // The lambda captures nothing and receives the controller and id as parameters on
                // purpose. The lambda object is gone at the end of this statement, and captures
                // would go with it, while parameters live in the coroutine's own frame. As the tab
                // is not used after the wait, no QPointer guard is needed.
                launch([](NotificationController& controller, QString id) -> QCoro::Task<> {
                    co_await controller.markSent(std::move(id));
                }(read(notificationControllerProvider.notifier()), id),
                       "Marking an outbox entry sent");
            },
        .markFailed =
            [this](const QString& id) {
                // Keep the id and controller as parameters here too; moving them into a capture
                // would leave the suspended coroutine reading a destroyed lambda.
                launch([](NotificationController& controller, QString id) -> QCoro::Task<> {
                    co_await controller.markFailed(std::move(id));
                }(read(notificationControllerProvider.notifier()), id),
                       "Marking an outbox entry failed");
            }};
    // The first callback makes a tile with its actions, the second gives it the entry at that row
    // of the current items.
    list_->setRows<OutboxTile>([actions] { return new OutboxTile(actions); },
                               [this](OutboxTile& tile, int row) { tile.setEntry(entries_.at(row)); });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth),
                         u"notification-outbox-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    // A loading state that still carries a list is passed on only when shownFor_ matches the
    // current user, so a refresh for the same user keeps its entries. After a change from user A
    // to user B, the ids differ and the plain loading state is drawn until B's list arrives.
    auto* area = new AsyncValueView(
        notificationOutboxProvider,
        [this](const AsyncValue<QList<Json>>& state) {
            // Another user's messages are not shown while theirs load.
            if (state.isLoading() && state.hasValue() && shownFor_ != read(currentUserIdProvider))
                return AsyncValue<QList<Json>>::loading();
            return state;
        },
        body,
        {.show =
             [this](const QList<Json>& entries) {
                 // Must be set along with the entries: left at an older user, it would make the
                 // filter above hide this user's own list on each reload.
                 shownFor_ = read(currentUserIdProvider);
                 entries_.updateItems(entries);
             },
         .isEmpty = [](const QList<Json>& entries) { return entries.isEmpty(); },
         .empty = {.title = bilingual(u"لسه مفيش رسايل اتبعتت"_s, u"No messages sent yet"_s), .icon = materialIcon(u"outbox"_s, {})},
         .loading = bilingual(u"جاري تحميل السجلات"_s, u"Loading the send log"_s)},
        nullptr, container());
    area->emptyView()->setIllustration(u"assets/illustrations/27_No_Notifications.webp"_s);
    Column{withKey(area, u"notification-outbox"_s)}.attachTo(this);
}

}  // namespace tarvo
