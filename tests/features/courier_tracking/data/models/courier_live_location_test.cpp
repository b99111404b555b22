/*
 * Checks how a courier's live location is built from a backend row and a directory entry, and how
 * its age decides whether the courier counts as online. The tests start from one valid row and
 * change single fields, so a failure points at the field that was changed. Position and readings
 * come from the row, while name, phone and city come from the directory entry matched by courier
 * id. Ages are compared to the microsecond, and rows of the wrong shape are told apart by the
 * exception they raise.
 */
#include "features/courier_tracking/data/models/courier_live_location.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using std::chrono::microseconds;

// A valid row with the given fields added or replaced. A null in extra stays in the row as a JSON
// null and does not remove the key, so {"is_online":null} tests a null flag, not an absent one.
// The whole-number longitude also checks that an integer is accepted as a coordinate.
Json liveRow(const char* extra = "{}") {
    Json row{{"courier_id", "c1"},
             {"latitude", 30.05},
             {"longitude", 31},
             {"is_online", true},
             {"last_seen_at", "2025-03-01T09:15:02.123456Z"}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// Has the same id as liveRow(), which is how listFrom() pairs the two.
const CourierProfileSummary omar{u"c1"_s, u"Omar"_s, u"010"_s, u"Giza"_s};

}  // namespace

TEST(CourierLiveLocation, IsOnlineOnlyForTheJsonTrueAndRecentFor180SecondsToTheMicrosecond) {
    const LiveMoment seen = *readLiveMoment(u"2025-03-01T09:15:02.123456Z"_s);
    // sinceSeen is added to the seen time to get the clock reading. 180,000,000 microseconds is
    // still recent and one more is not; a negative value puts the clock before the sighting and
    // still counts as recent.
    const struct {
        const char* name;
        const char* row;
        microseconds sinceSeen;
        bool online;
        bool recent;
    } cases[] = {
        {"180 s exactly", "{}", microseconds(180'000'000), true, true},
        {"180.000001 s is stale", "{}", microseconds(180'000'001), true, false},
        {"a time in the future", "{}", microseconds(-5'000'000), true, true},
        {"1 is offline", R"({"is_online":1})", microseconds(0), false, true},
        {"\"true\" is offline", R"({"is_online":"true"})", microseconds(0), false, true},
        {"false", R"({"is_online":false})", microseconds(0), false, true},
        {"no flag", R"({"is_online":null})", microseconds(0), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CourierLiveLocation location = CourierLiveLocation::fromJson(liveRow(c.row), omar);
        EXPECT_EQ(location.lastSeen(), seen);
        EXPECT_EQ(location.isOnline(), c.online);
        EXPECT_EQ(location.isRecentlySeen(seen + c.sinceSeen), c.recent);
        // Both conditions are needed: a courier flagged online 180.000001 s ago is not effectively
        // online, and neither is one seen just now whose flag is the number 1.
        EXPECT_EQ(location.isEffectivelyOnline(seen + c.sinceSeen), c.online && c.recent);
    }
}

TEST(CourierLiveLocation, ReadsItsPositionFromTheRowAndItsCourierFromTheDirectoryOnly) {
    // The row carries its own full_name and phone on purpose, to show that the directory's values
    // are used instead.
    const CourierLiveLocation full = CourierLiveLocation::fromJson(
        liveRow(R"({"accuracy_meters":12,"speed_mps":3.5,"heading_degrees":"90","battery_level":80,
                   "full_name":"Row Name","phone":"099","updated_at":"2025-03-01T09:15:00Z"})"),
        omar);
    EXPECT_EQ(full.courierName(), u"Omar"_s);
    EXPECT_EQ(full.phone(), u"010"_s);
    EXPECT_EQ(full.city(), u"Giza"_s);
    EXPECT_EQ(full.latitude(), 30.05);
    EXPECT_EQ(full.longitude(), 31);
    EXPECT_EQ(full.accuracyMeters(), 12);
    EXPECT_EQ(full.speedMps(), 3.5);
    EXPECT_FALSE(full.headingDegrees()) << "a reading that is no number is left out";
    // QDateTime holds milliseconds, so .123456 is read here as .123. lastSeen() keeps the full
    // fraction, which the 180-second limit needs.
    EXPECT_EQ(full.lastSeenAt(), QDateTime(QDate(2025, 3, 1), QTime(9, 15, 2, 123), QTimeZone::utc()));

    ScopedLanguage english(u"en"_s);
    // Without a directory entry the phone in the row is still not used; the phone stays empty and
    // the name becomes a placeholder.
    const CourierLiveLocation unknown = CourierLiveLocation::fromJson(liveRow(R"({"phone":"099"})"), std::nullopt);
    EXPECT_EQ(unknown.courierName(), u"Courier name not available"_s);
    EXPECT_FALSE(unknown.phone());
    EXPECT_FALSE(unknown.city());
    // The placeholder follows the language in force, so it is checked in the second language as
    // well.
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(CourierLiveLocation::fromJson(liveRow(), std::nullopt).courierName(), u"اسم المندوب مش ظاهر"_s);
}

// A value of the wrong JSON kind raises TypeError, while a text that is no date raises
// FormatError. Battery level is strict in the same way: 80.5 and "80" are both refused, unlike a
// heading sent as text, which is left out.
TEST(CourierLiveLocation, ARowOfTheWrongShapeFails) {
    const struct {
        const char* row;
        bool format;  // a date text that does not read, else a wrong kind
    } cases[] = {
        {R"({"latitude":null})", false},
        {R"({"latitude":"30.05"})", false},
        {R"({"longitude":true})", false},
        {R"({"courier_id":7})", false},
        {R"({"courier_id":null})", false},
        {R"({"battery_level":80.5})", false},
        {R"({"battery_level":"80"})", false},
        {R"({"last_seen_at":null})", false},
        {R"({"last_seen_at":1740820502})", false},
        {R"({"last_seen_at":"a while ago"})", true},
        {R"({"updated_at":"later"})", true},
        {R"({"updated_at":5})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.format)
            EXPECT_THROW(CourierLiveLocation::fromJson(liveRow(c.row), omar), FormatError);
        else
            EXPECT_THROW(CourierLiveLocation::fromJson(liveRow(c.row), omar), TypeError);
    }
    // Null is accepted for these two fields, whereas the cases above refuse it for the courier id,
    // the latitude and the last-seen time.
    EXPECT_NO_THROW(CourierLiveLocation::fromJson(liveRow(R"({"battery_level":null,"updated_at":null})"), omar));
}

TEST(CourierLiveLocation, AListIsNamedByCourierAndNewestFirst) {
    // In UTC the rows were seen at 09:00, 08:00 and just after 09:30, so the order is c3, c2, c1.
    // Sorting by the text would wrongly put the 10:00 at +02:00 first.
    const QList<Json> rows{liveRow(R"({"courier_id":"c2","last_seen_at":"2025-03-01T09:00:00Z"})"),
                           liveRow(R"({"last_seen_at":"2025-03-01T10:00:00+02:00"})"),
                           liveRow(R"({"courier_id":"c3","last_seen_at":"2025-03-01T09:30:00.000001Z"})")};
    ScopedLanguage english(u"en"_s);
    const QList<CourierLiveLocation> locations =
        CourierLiveLocation::listFrom(rows, {omar, {u"c3"_s, u"Hany"_s, std::nullopt, std::nullopt}});
    ASSERT_EQ(locations.size(), 3);
    EXPECT_EQ(locations[0].courierName(), u"Hany"_s);
    EXPECT_EQ(locations[1].courierName(), u"Courier name not available"_s);
    EXPECT_EQ(locations[2].courierName(), u"Omar"_s) << "10:00 at +02:00 is 08:00 UTC";
    // The first row is valid, so the error can come from nothing but the second; the good row is
    // not handed back on its own.
    EXPECT_THROW(CourierLiveLocation::listFrom({rows[0], liveRow(R"({"latitude":"x"})")}, {}), TypeError)
        << "one row that does not read fails the list";
}
