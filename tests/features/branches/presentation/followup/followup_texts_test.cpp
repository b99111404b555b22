/*
 * Checks the text helpers that turn a backend row into what the followup page prints, and the
 * column rule of its counter grid. The rows are built by hand, so no page is opened and no request
 * is sent. A counter that is null or absent is expected to read "0", and a day or transit line
 * without a usable value to be an empty text.
 */
#include "features/branches/presentation/followup/followup_metric_grid.h"
#include "features/branches/presentation/followup/followup_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

using namespace tarvo;

TEST(FollowupTextsTest, CountersAndDaysReadWhatTheBackendSendsAndFallBackQuietly) {
    const Json row{{"sent_pending", 4}, {"issues", "12"}, {"missing_open", nullptr}, {"created_at", "2024-13-40"}};
    const struct {
        const char* key;
        const char* shown;
    } counters[] = {{"sent_pending", "4"}, {"issues", "12"}, {"missing_open", "0"}, {"custody_active", "0"}};
    for (const auto& c : counters) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(followupMetricValue(row, c.key), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(followupCreatedDay(row), QString()) << "a text that is no date";
    EXPECT_EQ(followupCreatedDay(Json{{"created_at", 20240305}}), QString()) << "a date that is no text";
    // The expected day goes through toLocalTime because 23:30 UTC is already 2024/03/06 in a zone
    // two hours ahead; a fixed text would fail there.
    const QDateTime utc(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(followupCreatedDay(Json{{"created_at", "2024-03-05T23:30:00Z"}}),
              utc.toLocalTime().toString(u"yyyy/MM/dd"_s))
        << "the day in local time";
    EXPECT_EQ(followupTransitLine(Json{{"in_transit_manifest_number", nullptr}}), QString());
    {
        ScopedLanguage arabic(u"ar"_s);
        EXPECT_EQ(followupTransitLine(Json{{"in_transit_manifest_number", 77}}), u"في الطريق على منافيست: 77"_s);
        EXPECT_EQ(followupShipmentsTitle(u"Nasr"_s), u"شحنات Nasr"_s);
    }
    EXPECT_EQ(followupMetrics().size(), 6);
}

TEST(FollowupTextsTest, TheCounterGridTakesThreeColumnsAbove900AndTwoAbove560) {
    const struct {
        int width;
        int columns;
    } cases[] = {{1200, 3}, {901, 3}, {900, 2}, {561, 2}, {560, 1}, {320, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FollowupMetricGrid::columnsFor(c.width), (CardColumns{c.columns, 10, 10}));
    }
}
