/*
 * Runs four staff notification sources against a fake HTTP backend and checks both halves of the
 * exchange: the request target that went out and the notifications built from the JSON that came
 * back. The first test walks a table with a row for each source, the second checks that titles
 * take the language in force at the poll, and the third that an HTTP 500 comes out as an
 * exception. The backend, the client, the clock and the blocking poll come from the fixture, whose
 * clock stands at 2026-03-10T12:00:00Z.
 */
#include "features/notifications/data/sources/staff_notification_sources.h"
#include "features/notifications/notification_backend_fixture.h"
#include "support/http/recorded_request.h"

using namespace tarvo;

namespace {

// The offset in the text fixes the instant, and the conversion to local time gives it the same
// form as the fixture's clock.
QDateTime utc(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toLocalTime(); }

using StaffNotificationSources = NotificationBackendTest;

}  // namespace

TEST_F(StaffNotificationSources, EachAsksItsListAndMapsEveryKeptRow) {
    struct Case {
        const char* name;
        std::shared_ptr<NotificationSource> source;
        const char* pathAndQuery;
        const char* answer;
        QList<AppNotification> expected;
    };
    // The answers mix good rows with rows to drop: the bare string, the approved courier c1 and
    // complaint 3, whose category is customer_request, yield nothing. Gaps are filled or skipped:
    // a null city leaves "Mona Shop · 0100", and an unknown request_type gives the plain title
    // "Customer request". For c2, requested_at is unreadable, so created_at counts, and
    // 10:00+02:00 becomes 08:00Z. The two customer requests carry no time and take the fixture's
    // clock, 12:00Z.
    const Case cases[] = {
        {"merchant join requests", merchantJoinRequestsSource(context()),
         "/api/v1/company-site/join-requests?status=pending",
         R"({"data":[{"id":7,"full_name":" Mona ","store_name":"Mona Shop","city":null,"phone":"0100",
                      "created_at":"2026-03-09 08:00:00"}, "not a row"]})",
         {{.id = u"mjoin:7"_s, .kind = AppNotificationKind::merchantJoin, .title = u"Merchant join request: Mona"_s,
           .body = u"Mona Shop · 0100"_s, .time = utc("2026-03-09T08:00:00Z"),
           .route = u"/admin/company-site?tab=requests"_s}}},
        {"courier join requests", courierJoinRequestsSource(context()), "/api/v1/couriers/join-requests",
         R"({"data":{"rows":[{"id":"c1","status":"approved","full_name":"A"},
                              {"id":"c2","status":"pending","full_name":"Sami","phone":"011",
                               "requested_at":"bad","created_at":"2026-03-08T10:00:00+02:00"}]}})",
         {{.id = u"cjoin:c2"_s, .kind = AppNotificationKind::courierJoin, .title = u"Courier join request: Sami"_s,
           .body = u"011"_s, .time = utc("2026-03-08T08:00:00Z"), .route = u"/warehouse/couriers"_s}}},
        {"customer requests", customerRequestsSource(context()),
         "/api/v1/customer-requests?status=pending&limit=20",
         R"({"data":[{"id":1,"request_type":"reschedule","shipment":{"tracking_number":"TR9","customer_name":"Ali"},
                      "requested_delivery_date":"2026-03-12","notes":"after 5"},
                     {"id":2,"request_type":"something_new","shipment":"TR1","requested_address":"Giza"}]})",
         {{.id = u"creq:1"_s, .kind = AppNotificationKind::customerRequest,
           .title = u"Delivery date change request: TR9"_s, .body = u"Ali · Requested: 2026-03-12 · after 5"_s,
           .time = utc("2026-03-10T12:00:00Z"), .route = u"/admin/customer-service-center"_s},
          {.id = u"creq:2"_s, .kind = AppNotificationKind::customerRequest, .title = u"Customer request"_s,
           .body = u"Giza"_s, .time = utc("2026-03-10T12:00:00Z"), .route = u"/admin/customer-service-center"_s}}},
        {"open complaints", openComplaintsSource(context()), "/api/v1/complaints?status=open&limit=20",
         R"({"data":[{"id":3,"category":"customer_request","subject":"dup"},
                     {"id":4,"category":"delay","subject":"Late","tracking_number":"TR4","creator_name":"Huda",
                      "created_at":"2026-03-10T11:00:00Z"}]})",
         {{.id = u"complaint:4"_s, .kind = AppNotificationKind::complaint, .title = u"New complaint: Late"_s,
           .body = u"TR4 · Huda"_s, .time = utc("2026-03-10T11:00:00Z"), .route = u"/admin/complaints"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers are registered by path alone, so "/api/v1/complaints?status=open&limit=20" is
        // cut to "/api/v1/complaints". The query is checked afterwards through rawTarget.
        const QString path = QString::fromLatin1(c.pathAndQuery).section(u'?', 0, 0);
        backend.on("GET", path).reply(200, c.answer);
        const QList<AppNotification> got = poll(*c.source);
        EXPECT_EQ(got, c.expected);
        // Has to stop the test on a mismatch, because the loop below uses the positions of got to
        // index expected.
        ASSERT_EQ(got.size(), c.expected.size());
        for (qsizetype n = 0; n < got.size(); ++n) {
            EXPECT_EQ(got[n].kind, c.expected[n].kind);
            EXPECT_EQ(got[n].route, c.expected[n].route);
        }
        const QList<RecordedRequest> sent = backend.requestsTo("GET", path);
        // One poll sends exactly one request to the path, and the count must hold before sent[0]
        // is read.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].rawTarget, QByteArray(c.pathAndQuery));
    }
}

TEST_F(StaffNotificationSources, TitlesFollowTheLanguageOfThePoll) {
    backend.on("GET", u"/api/v1/customer-requests"_s).reply(200, R"({"data":[{"id":1,"request_type":"complaint"}]})");
    // Replaces the English that SetUp chose. Nothing needs undoing here, since TearDown sets
    // Arabic anyway.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(poll(*customerRequestsSource(context())).value(0).title, u"شكوى من العميل"_s);
}

TEST_F(StaffNotificationSources, AFailedRequestFailsThePoll) {
    backend.on("GET", u"/api/v1/complaints"_s).reply(500, R"({"message":"down"})");
    // The failure must not turn into an empty list: the center keeps the earlier notifications of
    // a source that fails, but takes an empty answer to mean that nothing is left.
    EXPECT_ANY_THROW(poll(*openComplaintsSource(context())));
}
