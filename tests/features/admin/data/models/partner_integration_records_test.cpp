/*
 * Tests the readers for partner API keys, created keys, webhook endpoints, webhook deliveries and
 * API log entries. They are strict about kinds and lenient about gaps: a present value of the
 * wrong kind throws a TypeError, while null or a missing key gives a default. Dates are the
 * exception, since an unreadable one counts as missing. Most of the readers take the time of
 * reading as an argument and use it where a record must have a date, which lets the tests compare
 * exact values.
 */
#include "features/admin/data/models/partner_api_key.h"
#include "features/admin/data/models/partner_api_log.h"
#include "features/admin/data/models/partner_webhook_delivery.h"
#include "features/admin/data/models/partner_webhook_endpoint.h"

#include "core/utils/type_error.h"
#include "support/qt_printers.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>
#include <functional>

using namespace tarvo;

namespace {

// Stands in for the current time, so a date filled in by default can be recognized.
const QDateTime recordsReadAt(QDate(2026, 3, 2), QTime(10, 0));

using Reader = std::function<void(const Json&)>;

// The wrappers give the different readers one signature, so a single table can run them all. The
// record itself is thrown away, because the table asks just whether reading fails.
const Reader readKey = [](const Json& object) { PartnerApiKey::fromJson(object, recordsReadAt); };
const Reader readCreated = [](const Json& object) { PartnerCreatedApiKey::fromJson(object); };
const Reader readEndpoint = [](const Json& object) { PartnerWebhookEndpoint::fromJson(object, recordsReadAt); };
const Reader readDelivery = [](const Json& object) { PartnerWebhookDelivery::fromJson(object, recordsReadAt); };
const Reader readLog = [](const Json& object) { PartnerApiLog::fromJson(object, recordsReadAt); };

}  // namespace

TEST(PartnerIntegrationRecords, AValueOfTheWrongKindFailsTheReadAndNullsReadAsMissing) {
    struct Case {
        const char* name;
        const Reader* reader;
        const char* object;
        bool fails;
    };
    // Some neighbouring cases draw a fine line. Scopes must be a list, but its elements may be
    // numbers or flags and are turned into text. A count of 1e300 is a number that no integer type
    // can hold, so it fails, while a duration of 12.9 is accepted. A number where a date belongs
    // is ignored, whereas a number where an id belongs throws.
    const Case cases[] = {
        {"a key id given as a number", &readKey, R"({"id":12})", true},
        {"a key's scopes as a text", &readKey, R"({"scopes":"shipments:read"})", true},
        {"a key's flag as a text", &readKey, R"({"is_active":"true"})", true},
        {"a key's creator as a number", &readKey, R"({"created_by":5})", true},
        {"a key's scope elements in their text form", &readKey, R"({"scopes":[1,"a",true]})", false},
        {"nulls everywhere", &readKey, R"({"id":null,"scopes":null,"is_active":null,"revoked_at":null})", false},
        {"a date that is a number is no date", &readKey, R"({"expires_at":5})", false},
        {"a created key's secret as a number", &readCreated, R"({"secret":42})", true},
        {"an endpoint's events as an object", &readEndpoint, R"({"subscribed_events":{}})", true},
        {"an endpoint's url as a list", &readEndpoint, R"({"url":[]})", true},
        {"a delivery's payload as a list", &readDelivery, R"({"payload":[]})", true},
        {"a delivery's attempts as a text", &readDelivery, R"({"attempt_count":"2"})", true},
        {"a delivery's status as a number", &readDelivery, R"({"status":3})", true},
        {"a delivery's huge attempt count", &readDelivery, R"({"attempt_count":1e300})", true},
        {"a log's status code as a text", &readLog, R"({"status_code":"200"})", true},
        {"a log's method as a number", &readLog, R"({"method":1})", true},
        {"a log's key id as a number", &readLog, R"({"api_key_id":7})", true},
        {"a log's duration with a fraction", &readLog, R"({"duration_ms":12.9})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json object = Json::parse(c.object);
        // A different exception type also fails the case, since callers can then rely on catching
        // TypeError alone.
        if (c.fails)
            EXPECT_THROW((*c.reader)(object), TypeError);
        else
            EXPECT_NO_THROW((*c.reader)(object));
    }
}

TEST(PartnerIntegrationRecords, MissingKeysReadAsTheirDefaults) {
    // Both dates are unreadable, with different results. The revocation is optional and stays
    // unset, so the key does not appear revoked; the update time is required and takes the reading
    // time.
    const PartnerApiKey key = PartnerApiKey::fromJson(Json::parse(R"({"revoked_at":"soon","updated_at":"x"})"), recordsReadAt);
    EXPECT_TRUE(key.isActive);
    EXPECT_EQ(key.revokedAt, std::nullopt) << "a text that is no date is no revocation";
    EXPECT_EQ(key.createdAt, recordsReadAt);
    EXPECT_EQ(key.updatedAt, recordsReadAt);
    EXPECT_TRUE(key.scopes.isEmpty());
    EXPECT_EQ(key.createdBy, std::nullopt);

    // A whole number written as 502.0 is accepted as 502.
    const PartnerWebhookDelivery delivery =
        PartnerWebhookDelivery::fromJson(Json::parse(R"({"http_status":502.0,"attempt_count":-2.7})"), recordsReadAt);
    EXPECT_EQ(delivery.status, u"pending"_s);
    EXPECT_EQ(delivery.maxAttempts, 5);
    EXPECT_EQ(delivery.httpStatus, 502);
    EXPECT_EQ(delivery.attemptCount, -2) << "a fraction is dropped toward zero";
    // A missing payload becomes an empty object that can be read like any other, while a missing
    // response summary stays unset.
    EXPECT_EQ(delivery.payload, Json::object());
    EXPECT_EQ(delivery.responseSummary, std::nullopt);

    const PartnerApiLog log = PartnerApiLog::fromJson(Json::object(), recordsReadAt);
    EXPECT_EQ(log.method, u"GET"_s);
    EXPECT_EQ(log.statusCode, 200);
    EXPECT_EQ(log.durationMs, 0);
    EXPECT_EQ(log.apiKeyId, std::nullopt);
    EXPECT_EQ(log.createdAt, recordsReadAt);

    // A created key has no required date, so its reader takes no reading time. A missing secret
    // does not throw.
    const PartnerCreatedApiKey created = PartnerCreatedApiKey::fromJson(Json::object());
    EXPECT_TRUE(created.secret.isEmpty());
    EXPECT_EQ(created.expiresAt, std::nullopt);

    const PartnerWebhookEndpoint endpoint =
        PartnerWebhookEndpoint::fromJson(Json::parse(R"({"subscribed_events":["shipment.created"]})"), recordsReadAt);
    EXPECT_TRUE(endpoint.isActive);
    EXPECT_EQ(endpoint.subscribedEvents, QStringList{u"shipment.created"_s});
}

TEST(PartnerIntegrationRecords, ATimeWithAZoneReadsAsUtcAndOneWithoutAsLocalTime) {
    // Must be set before the table is built, because the expected local time is made in the
    // current zone. With a zone away from UTC, mixing up local time and UTC gives a different
    // moment; on a machine running in UTC it would not.
    const ScopedTimeZone cairo{"Africa/Cairo"};
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // An explicit offset is converted and not kept: 10:30 at +02:00 becomes 08:30 UTC.
    const Case cases[] = {
        {"2026-03-02T08:30:00Z", QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC)},
        {"2026-03-02T08:30:00", QDateTime(QDate(2026, 3, 2), QTime(8, 30))},
        {"2026-03-02T10:30:00+02:00", QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Json object{{"expires_at", c.text}, {"created_at", c.text}};
        const PartnerApiKey key = PartnerApiKey::fromJson(object, recordsReadAt);
        ASSERT_TRUE(key.expiresAt);
        EXPECT_EQ(*key.expiresAt, c.expected);
        // QDateTime compares moments, so two equal values can still differ in their time spec, and
        // that has to be checked on its own.
        EXPECT_EQ(key.expiresAt->timeSpec(), c.expected.timeSpec());
        EXPECT_EQ(PartnerApiLog::fromJson(object, recordsReadAt).createdAt.timeSpec(), c.expected.timeSpec());
    }
}
