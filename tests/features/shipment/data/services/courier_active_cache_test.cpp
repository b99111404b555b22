/*
 * Checks how a courier's active list is kept in the preference store and which stored copies count
 * when it is read back. The tests save through the cache, move a clock of their own or replace the
 * stored text, then load again. A copy counts only for the user it was saved for and on the
 * calendar day it was saved; otherwise the load gives an empty optional, not an error.
 */
#include "core/services/preference_store.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/wait_for_task.h"
#include "support/json_assertions.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using namespace std::chrono_literals;

QList<Shipment> shipmentsNamed(std::initializer_list<const char*> ids) {
    QList<Shipment> shipments;
    for (const char* id : ids) shipments << Shipment::fromJson(shipmentRow(QString::fromLatin1(id)));
    return shipments;
}

class CourierActiveCacheTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s), 0ms};
    QDateTime now{QDate(2026, 3, 2), QTime(9, 15, 2, 123)};
    // The lambda reads the field at every call, so assigning a new time in a test moves the
    // cache's clock. The members depend on each other in this order: the store needs the folder,
    // and the cache needs the store.
    CourierActiveCache cache{store, [this] { return now; }};
};

}  // namespace

TEST_F(CourierActiveCacheTest, ACopyIsReadBackTheSameDayUnderItsUsersOwnKey) {
    const QList<Shipment> rows = shipmentsNamed({"s2", "s1"});
    waitForTask(cache.save(u"u1"_s, rows));
    const std::optional<QString> stored = store.getString(u"tarvo.courier.active_cache.v1.u1"_s);
    ASSERT_TRUE(stored);
    const Json copy = jsonOf(stored->toUtf8());
    EXPECT_EQ(copy.size(), 2);
    EXPECT_EQ(copy["saved_at"], "2026-03-02T09:15:02.123");
    ASSERT_EQ(copy["rows"].size(), 2);
    EXPECT_THAT(copy["rows"][0], JsonIs(rows[0].toCacheJson().dump()));

    // Nearly fifteen hours after the save, yet still 2 March: the calendar day decides, not the
    // age of the copy.
    now = QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59));
    const std::optional<CourierActiveCopy> read = waitForTask(cache.load(u"u1"_s));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows, rows);
    EXPECT_EQ(read->savedAt, QDateTime(QDate(2026, 3, 2), QTime(9, 15, 2, 123)));

    EXPECT_FALSE(waitForTask(cache.load(u"u2"_s))) << "another courier of the same device has no copy";
    waitForTask(cache.save(u"u2"_s, {}));
    EXPECT_TRUE(waitForTask(cache.load(u"u2"_s))->rows.isEmpty()) << "an empty list is a copy too";
    EXPECT_EQ(waitForTask(cache.load(u"u1"_s))->rows, rows);
}

TEST_F(CourierActiveCacheTest, ACopyOfAnEarlierDayIsNoCopyAndStaysStored) {
    now = QDateTime(QDate(2026, 3, 1), QTime(23, 50));
    waitForTask(cache.save(u"u1"_s, shipmentsNamed({"s1"})));
    // Only ten minutes and one second after the save, but the date has changed, so the copy no
    // longer counts.
    now = QDateTime(QDate(2026, 3, 2), QTime(0, 0, 1));
    EXPECT_FALSE(waitForTask(cache.load(u"u1"_s)));
    // Loading turns the old copy down without deleting it.
    EXPECT_TRUE(store.contains(CourierActiveCache::keyFor(u"u1"_s)));
}

TEST_F(CourierActiveCacheTest, AnIdCannotReachAnotherKey) {
    EXPECT_EQ(CourierActiveCache::keyFor(u"8f2c-11"_s), u"tarvo.courier.active_cache.v1.8f2c-11"_s);
    // Dots and slashes in an id are percent-encoded, since a dot also separates the parts of the
    // key. The hyphen in the id above stays as it is.
    EXPECT_EQ(CourierActiveCache::keyFor(u"../u1"_s), u"tarvo.courier.active_cache.v1.%2E%2E%2Fu1"_s);
    waitForTask(cache.save(u"a.b"_s, shipmentsNamed({"s1"})));
    EXPECT_FALSE(waitForTask(cache.load(u"a"_s)));
    EXPECT_TRUE(waitForTask(cache.load(u"a.b"_s)));
}

TEST_F(CourierActiveCacheTest, AnUnreadableCopyIsNoCopy) {
    const QDate today(2026, 3, 2);
    // A text that does decode for this day comes first, and the dated cases below carry the same
    // day, so they fail for their shape and not for their date.
    const QString good = CourierActiveCache::encode(shipmentsNamed({"s1"}), QDateTime(today, QTime(8, 0)));
    ASSERT_TRUE(CourierActiveCache::decode(good, today));
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"not JSON", u"{rows"_s},
        {"a list", u"[]"_s},
        {"no saved time", uR"({"rows":[]})"_s},
        {"a saved time that is no time", uR"({"saved_at":"morning","rows":[]})"_s},
        {"a numeric saved time", uR"({"saved_at":20260302,"rows":[]})"_s},
        {"no rows", uR"({"saved_at":"2026-03-02T08:00:00.000"})"_s},
        {"rows that are no list", uR"({"saved_at":"2026-03-02T08:00:00.000","rows":{}})"_s},
        {"a row that is no object", uR"({"saved_at":"2026-03-02T08:00:00.000","rows":[7]})"_s},
        {"a row that does not read", uR"({"saved_at":"2026-03-02T08:00:00.000","rows":[{"id":"s1"}]})"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CourierActiveCache::decode(c.text, today));
        // The same text now goes through the store, so that load is shown to turn it down as well
        // as decode.
        store.setString(CourierActiveCache::keyFor(u"u1"_s), c.text);
        EXPECT_FALSE(waitForTask(cache.load(u"u1"_s)));
    }
}

TEST_F(CourierActiveCacheTest, AStoreThatCannotBeWrittenLosesTheCopyQuietly) {
    PreferenceStore unopenable(dir.path(), 0ms);  // a folder, not a database
    const CourierActiveCache broken(unopenable, [this] { return now; });
    // The save has to end normally here, because an exception from the task would fail the test.
    waitForTask(broken.save(u"u1"_s, shipmentsNamed({"s1"})));
    EXPECT_FALSE(waitForTask(broken.load(u"u1"_s)));
}
