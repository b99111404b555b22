/*
 * Turns four back-office lists into notifications with one shared polling class and one mapping
 * function per list. A source function picks the kind, path, query and mapper; fetch() sends the
 * query, cuts the answer to the rows asked for and passes it to the mapper with the context's
 * time. The mappers make no requests and keep no state. Their ids are a fixed prefix plus the
 * row's id, so the same row has the same id at every poll.
 */
#include "features/notifications/data/sources/staff_notification_sources.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/router/page_routes.h"
#include "features/notifications/data/models/notification_time.h"
#include "features/notifications/data/sources/notification_rows.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

using RowsToNotifications = QList<AppNotification> (*)(const Json& answer, const QDateTime& now);

// A source that polls one list and maps its answer.
class ListNotificationSource : public NotificationSource {
public:
    // The kind only feeds kinds(); the mapper sets the kind of each notification itself, so the
    // two arguments must be chosen to agree.
    ListNotificationSource(NotificationSourceContext context, AppNotificationKind kind, QString path, QueryParams query,
                           RowsToNotifications map)
        : context_(std::move(context)), kind_(kind), path_(std::move(path)), query_(std::move(query)), map_(map) {}

    QList<AppNotificationKind> kinds() const override { return {kind_}; }
    QCoro::Task<QList<AppNotification>> fetch() const override { return poll(context_, path_, query_, map_); }

private:
    // Static and with parameters by value, so that after the co_await it uses only copies in the
    // coroutine frame and never the source object, which may be gone by then.
    static QCoro::Task<QList<AppNotification>> poll(NotificationSourceContext context, QString path,
                                                    QueryParams query, RowsToNotifications map) {
        // Must be read before the query is moved from below.
        const qsizetype asked = askedRows(query);
        // An empty query is sent as no query at all, which is the case for the courier join
        // requests.
        std::optional<QueryParams> sent;
        if (!query.isEmpty()) sent = std::move(query);
        Json answer = co_await context.backend().get(std::move(path), std::move(sent));
        keepAskedNotificationRows(answer, asked);
        // The time is taken after the reply, so a row without a readable time is dated to the
        // arrival of the answer and not to the start of the request.
        co_return map(answer, context.now());
    }

    NotificationSourceContext context_;
    AppNotificationKind kind_;
    QString path_;
    QueryParams query_;
    RowsToNotifications map_;
};

// The fallback covers both a missing key and a value that cannot be parsed. Calls can be nested to
// try one key after another.
QDateTime notificationRowTime(const Json& row, const char* key, const QDateTime& fallback) {
    const auto value = row.find(key);
    if (value == row.end()) return fallback;
    return parseNotificationTime(*value).value_or(fallback);
}

// An unknown or empty type gets the general label, so a new request type of the backend still
// produces a notification. The texts are chosen at each call, which lets a language change show at
// the next poll.
QString customerRequestLabel(const QString& type) {
    if (type == u"reschedule") return trText(u"طلب تغيير موعد التسليم"_s, u"Delivery date change request"_s);
    if (type == u"change_address") return trText(u"طلب تعديل عنوان التسليم"_s, u"Delivery address change request"_s);
    if (type == u"return_followup") return trText(u"طلب متابعة مرتجع"_s, u"Return follow-up request"_s);
    if (type == u"complaint") return trText(u"شكوى من العميل"_s, u"Customer complaint"_s);
    return trText(u"طلب من العميل"_s, u"Customer request"_s);
}

}  // namespace

// Takes every row without looking at its status, because the source's query already asks for
// pending ones. Another caller has to pass an answer filtered the same way.
QList<AppNotification> merchantJoinNotifications(const Json& answer, const QDateTime& now) {
    QList<AppNotification> notifications;
    for (const Json* row : notificationRows(answer)) {
        notifications.append({.id = u"mjoin:"_s + notificationField(*row, "id"),
                              .kind = AppNotificationKind::merchantJoin,
                              .title = trText(u"طلب انضمام تاجر: "_s, u"Merchant join request: "_s) +
                                       notificationField(*row, "full_name"),
                              .body = joinedNotificationFields(*row, {"store_name", "city", "phone"}),
                              .time = notificationRowTime(*row, "created_at", now),
                              .route = companySiteJoinRequestsRoute()});
    }
    return notifications;
}

QList<AppNotification> courierJoinNotifications(const Json& answer, const QDateTime& now) {
    QList<AppNotification> notifications;
    for (const Json* row : notificationRows(answer)) {
        // The request for this list carries no status filter, so the choice of pending rows is
        // made here.
        if (notificationField(*row, "status") != u"pending") continue;
        // The time is tried in three steps: "requested_at", then "created_at", then `now`. A row
        // with only "created_at" is dated by that.
        notifications.append({.id = u"cjoin:"_s + notificationField(*row, "id"),
                              .kind = AppNotificationKind::courierJoin,
                              .title = trText(u"طلب انضمام مندوب: "_s, u"Courier join request: "_s) +
                                       notificationField(*row, "full_name"),
                              .body = joinedNotificationFields(*row, {"phone"}),
                              .time = notificationRowTime(*row, "requested_at", notificationRowTime(*row, "created_at", now)),
                              .route = courierManagementRoute()});
    }
    return notifications;
}

// Combines two levels of the row: the request's own fields and those of its nested "shipment".
// That is why the body is built by hand here and not by joinedNotificationFields, which reads one
// object.
QList<AppNotification> customerRequestNotifications(const Json& answer, const QDateTime& now) {
    QList<AppNotification> notifications;
    for (const Json* row : notificationRows(answer)) {
        const auto shipmentField = row->find("shipment");
        // A missing, null or non-object shipment becomes an empty object, so the field reads below
        // need no checks of their own and the request is still reported.
        const Json shipment = shipmentField != row->end() && shipmentField->is_object() ? *shipmentField : Json::object();
        QString title = customerRequestLabel(notificationField(*row, "request_type"));
        const QString tracking = notificationField(shipment, "tracking_number");
        // Without a tracking number the title is the bare label, with no trailing colon.
        if (!tracking.isEmpty()) title += u": "_s + tracking;
        // Empty parts are left out before joining, so separators stand only between real texts: a
        // request with just an address and notes gives two parts and one separator. With no parts
        // the body is an empty text, not an absent one.
        QStringList body;
        if (QString name = notificationField(shipment, "customer_name"); !name.isEmpty()) body.append(name);
        if (const QString date = notificationField(*row, "requested_delivery_date"); !date.isEmpty())
            body.append(trText(u"الموعد المطلوب: "_s, u"Requested: "_s) + date);
        if (QString address = notificationField(*row, "requested_address"); !address.isEmpty()) body.append(address);
        if (QString notes = notificationField(*row, "notes"); !notes.isEmpty()) body.append(notes);
        notifications.append({.id = u"creq:"_s + notificationField(*row, "id"),
                              .kind = AppNotificationKind::customerRequest,
                              .title = title,
                              .body = body.join(u" · "_s),
                              .time = notificationRowTime(*row, "created_at", now),
                              .route = customerServiceCenterRoute()});
    }
    return notifications;
}

// The category test runs on rows already limited by the query, so an answer of 20 rows with 5
// customer requests gives 15 notifications.
QList<AppNotification> openComplaintNotifications(const Json& answer, const QDateTime& now) {
    QList<AppNotification> notifications;
    for (const Json* row : notificationRows(answer)) {
        if (notificationField(*row, "category") == u"customer_request") continue;  // the customer requests cover it
        notifications.append({.id = u"complaint:"_s + notificationField(*row, "id"),
                              .kind = AppNotificationKind::complaint,
                              .title = trText(u"شكوى جديدة: "_s, u"New complaint: "_s) +
                                       notificationField(*row, "subject"),
                              .body = joinedNotificationFields(*row, {"tracking_number", "creator_name"}),
                              .time = notificationRowTime(*row, "created_at", now),
                              .route = complaintsRoute()});
    }
    return notifications;
}

// The status filter in this query is what the mapper relies on; dropping it would report join
// requests that are already settled.
std::shared_ptr<NotificationSource> merchantJoinRequestsSource(NotificationSourceContext context) {
    return std::make_shared<ListNotificationSource>(std::move(context), AppNotificationKind::merchantJoin,
                                                    u"/api/v1/company-site/join-requests"_s,
                                                    QueryParams{{u"status"_s, u"pending"_s}}, merchantJoinNotifications);
}

// With no parameters there is no row limit to ask for, and the mapper does the filtering.
std::shared_ptr<NotificationSource> courierJoinRequestsSource(NotificationSourceContext context) {
    return std::make_shared<ListNotificationSource>(std::move(context), AppNotificationKind::courierJoin,
                                                    u"/api/v1/couriers/join-requests"_s, QueryParams{},
                                                    courierJoinNotifications);
}

// The limit serves twice: it goes to the backend, and askedRows reads the same query to decide how
// many rows are kept if the answer holds more.
std::shared_ptr<NotificationSource> customerRequestsSource(NotificationSourceContext context) {
    return std::make_shared<ListNotificationSource>(
        std::move(context), AppNotificationKind::customerRequest, u"/api/v1/customer-requests"_s,
        QueryParams{{u"status"_s, u"pending"_s}, {u"limit"_s, u"20"_s}}, customerRequestNotifications);
}

// The query restricts the list to open complaints, since the mapper checks only the category and
// not the status.
std::shared_ptr<NotificationSource> openComplaintsSource(NotificationSourceContext context) {
    return std::make_shared<ListNotificationSource>(std::move(context), AppNotificationKind::complaint,
                                                    u"/api/v1/complaints"_s,
                                                    QueryParams{{u"status"_s, u"open"_s}, {u"limit"_s, u"20"_s}},
                                                    openComplaintNotifications);
}

}  // namespace tarvo
