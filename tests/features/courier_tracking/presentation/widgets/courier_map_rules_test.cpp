/*
 * Checks the functions that decide what the live courier map shows: a courier's status, the
 * filters and counts over a list, the camera and the short texts. Couriers come from one helper
 * that writes a JSON row and parses it, so parsing is part of each case that uses them. Ages are
 * measured from one fixed moment passed in as the current time, so results do not depend on when
 * the tests run. Tests that expect worded text set the language first.
 */
#include "features/courier_tracking/presentation/widgets/courier_map_rules.h"

#include "features/courier_tracking/presentation/widgets/courier_map_texts.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

const LiveMoment mapNow = *readLiveMoment(u"2025-03-01T12:00:00Z"_s);

// A courier seen `ago` before mapNow, with a directory entry carrying the given phone and city.
CourierLiveLocation liveCourier(const QString& name, bool online, std::chrono::microseconds ago,
                            std::optional<QString> city = std::nullopt, std::optional<QString> phone = std::nullopt,
                            double latitude = 30, double longitude = 31) {
    // The cast drops whole-number remainders below a millisecond. An age of 180s + 1us is
    // 11:56:59.999999, written as 11:56:59.999, so the parsed courier is 180.001 s old and still
    // past the limit.
    const QString seen = QDateTime::fromMSecsSinceEpoch(
                             std::chrono::duration_cast<std::chrono::milliseconds>((mapNow - ago).time_since_epoch()).count(),
                             Qt::UTC)
                             .toString(Qt::ISODateWithMs);
    Json row{{"courier_id", name.toStdString()},
             {"latitude", latitude},
             {"longitude", longitude},
             {"is_online", online},
             {"last_seen_at", seen.toStdString()}};
    // The profile takes the phone before the city, the reverse of this helper's own parameters.
    // Both are optional strings, so a swap would compile and only show up in the region and search
    // cases.
    return CourierLiveLocation::fromJson(row, CourierProfileSummary{name, name, phone, city});
}

// Keeps the list's order, so comparing names also checks that filtering does not reorder couriers.
QStringList courierNames(const QList<CourierLiveLocation>& couriers) {
    QStringList list;
    for (const CourierLiveLocation& c : couriers) list << c.courierName();
    return list;
}

}  // namespace

// The limit is inclusive: exactly 180 s is still online. The flag is decided first, so a courier
// flagged offline is never stale, whatever its age.
TEST(CourierMapRules, StatusFollowsTheFlagAndThe180SecondRule) {
    const struct {
        const char* name;
        bool online;
        std::chrono::microseconds ago;
        CourierMapStatus status;
    } cases[] = {
        {"online, seen at the limit", true, 180s, CourierMapStatus::online},
        {"online, a microsecond past it", true, 180s + 1us, CourierMapStatus::stale},
        {"offline however recent", false, 0s, CourierMapStatus::offline},
        {"offline and old", false, 1h, CourierMapStatus::offline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courierMapStatus(liveCourier(u"A"_s, c.online, c.ago), mapNow), c.status);
    }
    EXPECT_EQ(courierMapStatusColour(CourierMapStatus::stale), 0xFFF59E0Bu);
}

TEST(CourierMapRules, FiltersDefaultToOnlineAndCompareRegionsTrimmed) {
    ScopedLanguage english(u"en"_s);
    // Sara is flagged online but 600 s old, hence stale. Ali is offline and has no city. Cairo
    // carries blanks on purpose, and Giza appears twice to show that regions are listed once.
    const QList<CourierLiveLocation> all{
        liveCourier(u"Omar"_s, true, 10s, u" Cairo "_s, u"0100"_s),
        liveCourier(u"Sara"_s, true, 10min, u"Giza"_s),
        liveCourier(u"Ali"_s, false, 10s),
        liveCourier(u"Mona"_s, true, 5s, u"Giza"_s, u"0122"_s),
    };
    // Ali's missing city adds no entry to the list.
    EXPECT_EQ(courierMapRegions(all), (QStringList{u"Cairo"_s, u"Giza"_s}));
    // Fields left out keep their defaults, so the Cairo row also asks for online couriers. The row
    // for no city must widen the status to all, because Ali is offline.
    const struct {
        const char* name;
        CourierMapFilters filters;
        QStringList visible;
    } cases[] = {
        {"the default: online only", {}, {u"Omar"_s, u"Mona"_s}},
        {"stale", {.status = u"stale"_s}, {u"Sara"_s}},
        {"all", {.status = u"all"_s}, {u"Omar"_s, u"Sara"_s, u"Ali"_s, u"Mona"_s}},
        {"a city with blanks around it", {.region = u"Cairo"_s}, {u"Omar"_s}},
        {"no city is unspecified", {.region = u"Unspecified"_s, .status = u"all"_s}, {u"Ali"_s}},
        {"a phone", {.search = u"012"_s, .status = u"all"_s}, {u"Mona"_s}},
        {"a name in any case", {.search = u"omar"_s}, {u"Omar"_s}},
        {"nothing matches", {.search = u"zz"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courierNames(visibleCouriers(all, c.filters, mapNow)), c.visible);
    }
    // Counts take the whole list and no filters: Omar and Mona are online, Sara is stale, and Ali
    // falls in neither.
    const CourierMapCounts counts = courierMapCounts(all, mapNow);
    EXPECT_EQ(counts.online, 2);
    EXPECT_EQ(counts.stale, 1);
}

TEST(CourierMapRules, ARegionNoCourierHasAnyMoreFallsBackToAll) {
    EXPECT_EQ(withRegionIn({.region = u"Tanta"_s}, {u"Giza"_s}).region, allRegions);
    EXPECT_EQ(withRegionIn({.region = u"Giza"_s}, {u"Giza"_s}).region, u"Giza"_s);
}

// No courier gives the fallback centre at zoom 11, one gives its own place at zoom 15, and two
// give the middle between them: (29, 30) and (31, 32) give (30, 31).
TEST(CourierMapRules, CenterMapFramesTheVisibleCouriers) {
    const GeoPoint country{30.0444, 31.2357};
    EXPECT_EQ(courierMapFocus({}, country), (MapCamera{country, 11}));
    const auto one = liveCourier(u"A"_s, true, 0s, {}, {}, 29, 30);
    EXPECT_EQ(courierMapFocus({one}, country), (MapCamera{{29, 30}, 15}));
    const auto two = liveCourier(u"B"_s, true, 0s, {}, {}, 31, 32);
    EXPECT_EQ(courierMapFocus({one, two}, country), (MapCamera{{30, 31}, 11}));
}

// Below 45 s, future times included, the text is "Just now". After that whole units are cut, not
// rounded: 45 s is 0 minutes and 59:59 is 59. From 24 h on a date is shown.
TEST(CourierMapTexts, LastSeenSpeedAndAccuracy) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* name;
        std::chrono::microseconds ago;
        const char* text;
    } cases[] = {
        {"44 seconds", 44s, "Just now"},
        {"in the future", -30s, "Just now"},
        {"45 seconds", 45s, "0m ago"},
        {"59:59", 59min + 59s, "59m ago"},
        {"23:59", 23h + 59min, "23h ago"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courierLastSeenText(mapNow - c.ago, mapNow, LastSeenForm::tile), QString::fromUtf8(c.text));
    }
    const LiveMoment dayAgo = mapNow - 24h;
    // The expected text is built in the machine's own time zone, so the test holds in any zone. In
    // UTC it is 28/2/2025, and the sheet form adds 12:00. Only the minute is padded to two digits.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(dayAgo.time_since_epoch()).count()).toLocalTime();
    const QString date = u"%1/%2/%3"_s.arg(local.date().day()).arg(local.date().month()).arg(local.date().year());
    EXPECT_EQ(courierLastSeenText(dayAgo, mapNow, LastSeenForm::tile), date);
    EXPECT_EQ(courierLastSeenText(dayAgo, mapNow, LastSeenForm::sheet),
              date + u" %1:%2"_s.arg(local.time().hour()).arg(local.time().minute(), 2, 10, QChar(u'0')));

    // The speed is multiplied by 3.6: 2.5 gives 9, and 0.125 gives 0.45, shown as 0. An accuracy
    // of 12.5 rounds up to 13. A missing value is a dash, distinct from a real zero.
    EXPECT_EQ(courierSpeedText(2.5), u"9 km/h"_s);
    EXPECT_EQ(courierSpeedText(0.125), u"0 km/h"_s);
    EXPECT_EQ(courierSpeedText(std::nullopt), u"-"_s);
    EXPECT_EQ(courierAccuracyText(12.5), u"13 m"_s);
    EXPECT_EQ(courierAccuracyText(std::nullopt), u"-"_s);
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(courierLastSeenText(mapNow - 5min, mapNow, LastSeenForm::sheet), u"منذ 5 دقيقة"_s);
    EXPECT_EQ(courierSpeedText(2.5), u"9 كم/س"_s);
}
