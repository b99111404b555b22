/*
 * Checks how a JSON value is parsed into a notification time: text without a zone counts as UTC,
 * an offset is applied, and what is not a readable time gives nullopt, numbers included.
 */
#include "features/notifications/data/models/notification_time.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(NotificationTime, ZonelessTimesAreUtcAndOffsetsAreKept) {
    const auto utc = [](const char* text) {
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toLocalTime();
    };
    struct Case {
        Json value;
        std::optional<QDateTime> expected;
    };
    // With an offset, 10:30 at +02:00 is 08:30 UTC; both spellings of the offset are accepted, as
    // are surrounding spaces.
    const Case cases[] = {
        {"2026-03-10 08:30:00", utc("2026-03-10T08:30:00Z")},
        {"  2026-03-10T08:30:00.250  ", utc("2026-03-10T08:30:00.250Z")},
        {"2026-03-10T10:30:00+02:00", utc("2026-03-10T08:30:00Z")},
        {"2026-03-10T10:30:00+0200", utc("2026-03-10T08:30:00Z")},
        {"2026-03-10T08:30:00Z", utc("2026-03-10T08:30:00Z")},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"yesterday", std::nullopt},
        {1710000000, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const std::optional<QDateTime> parsed = parseNotificationTime(c.value);
        EXPECT_EQ(parsed, c.expected);
        if (parsed) {
            // Equal QDateTime values only share the same instant, so local time has to be checked
            // separately.
            EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime);
        }
    }
}
