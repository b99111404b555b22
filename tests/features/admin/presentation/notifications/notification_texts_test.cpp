/*
 * Checks the plain functions that turn notification data into counts, labels, colours, dates and
 * chat links, with no screen or backend involved. Most cases pair a known value with an unknown or
 * missing one, to fix what the fallback is. Language and time zone are set by scoped objects, so
 * one test's choice does not reach the next.
 */
#include "features/admin/presentation/notifications/notification_texts.h"

#include "core/theme/app_palette.h"
#include "support/scoped_language.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(NotificationTexts, AnAlertWithoutAStatusIsOpenOnItsTileButCountedClosed) {
    const QList<Json> alerts{Json::parse(R"({"status":"open","severity":"urgent"})"),
                             Json::parse(R"({"status":"open","severity":"high"})"),
                             Json::parse(R"({"status":"open"})"),
                             Json::parse(R"({"severity":"urgent"})"),
                             Json::parse(R"({"status":"acknowledged","severity":"high"})"),
                             Json::parse(R"({"status":["open"]})")};
    // Severity counts only among open alerts: the urgent row without a status and the acknowledged
    // high one add nothing. A status that is a list is not open either, which leaves three open,
    // one urgent and one high.
    EXPECT_EQ(alertCounts(alerts), (AlertCounts{.open = 3, .urgent = 1, .high = 1}));
    EXPECT_FALSE(isOpenAlert(alerts[3]));
    EXPECT_EQ(alertTileStatus(alerts[3]), u"open"_s);
    EXPECT_EQ(alertCounts({}), AlertCounts{});
}

TEST(NotificationTexts, LabelsColoursAndKindsWithUnknownValuesAsTheyCame) {
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(alertTypeLabel(u"whatsapp_failed"_s), u"واتساب ما اتبعتش"_s);
    EXPECT_EQ(alertTypeLabel(u"new_thing"_s), u"new_thing"_s);
    EXPECT_EQ(alertSeverityLabel(u"urgent"_s), u"عاجل"_s);
    EXPECT_EQ(alertSeverityColor(u"urgent"_s), AppPalette::red500);
    EXPECT_EQ(alertSeverityColor(u"high"_s), AppPalette::amber500);
    // Unknown values have fallbacks of their own: blue for a severity, warning for an outbox
    // status and the campaign icon for a channel, while an unknown alert type is shown as its raw
    // text.
    EXPECT_EQ(alertSeverityColor(u"odd"_s), AppPalette::blue600);
    EXPECT_EQ(alertStatusLabel(u"ignored"_s), u"متجاهل"_s);
    EXPECT_EQ(outboxStatusLabel(u"failed"_s), u"ما اتبعتش"_s);
    EXPECT_EQ(outboxStatusKind(u"sent"_s), AppStatusKind::success);
    EXPECT_EQ(outboxStatusKind(u"bounced"_s), AppStatusKind::warning);
    EXPECT_EQ(outboxChannelLabel(u"admin_alert"_s), u"تنبيه أدمن"_s);
    EXPECT_EQ(outboxChannelIcon(u"fax"_s), u"campaign"_s);
    EXPECT_EQ(alertsGeneratedMessage(Json::parse(R"({"ok":true,"dispatched":true})")), u"اتعمل 0 تنبيه جديد"_s);
    EXPECT_EQ(alertsGeneratedMessage(Json::parse(R"({"total_created":4})")), u"اتعمل 4 تنبيه جديد"_s);
    // With both spellings present totalCreated wins, so the answer is 2 and not 4; with neither,
    // the count is 0.
    EXPECT_EQ(alertsGeneratedMessage(Json::parse(R"({"totalCreated":2,"total_created":4})")), u"اتعمل 2 تنبيه جديد"_s);
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(alertTypeLabel(u"whatsapp_failed"_s), u"WhatsApp not sent"_s);
    EXPECT_EQ(alertsGeneratedMessage(Json::object()), u"0 new alerts created"_s);
}

TEST(NotificationTexts, TimesAreShownAsWrittenWithoutTheirOffset) {
    // Cairo is two hours ahead of UTC in December, so a conversion to local time would turn 09:00Z
    // into 11:00 and fail the first case.
    const ScopedTimeZone cairo{"Africa/Cairo"};
    const struct {
        const char* row;
        const char* shown;
    } cases[] = {{R"({"t":"2026-12-02T09:00:00Z"})", "2026/12/02 09:00"},
                 {R"({"t":"2026-12-02T23:30:00+02:00"})", "2026/12/02 23:30"},
                 {R"({"t":12})", "-"},
                 {"{}", "-"},
                 {R"({"t":"soon"})", "soon"}};
    // A number and a missing field both give a dash, while text that is no date is shown
    // unchanged.
    for (const auto& c : cases) EXPECT_EQ(notificationDate(Json::parse(c.row), "t"), QString::fromUtf8(c.shown)) << c.row;
}

TEST(NotificationTexts, TheChatLinkKeepsOnlyThePhonesDigitsAndEncodesTheMessage) {
    const QUrl link = whatsAppChatLink(u"+20 100-555 0001"_s, u"Hi & welcome? #1"_s);
    // The question mark and the hash must be encoded too; a bare hash would start the fragment and
    // cut the message off there.
    EXPECT_EQ(link.toString(QUrl::FullyEncoded), u"https://wa.me/201005550001?text=Hi%20%26%20welcome%3F%20%231"_s);
    EXPECT_EQ(link.host(), u"wa.me"_s);
    // A phone without digits still gives a link, with an empty path and an empty text.
    EXPECT_EQ(whatsAppChatLink(u"abc"_s, QString()).toString(QUrl::FullyEncoded), u"https://wa.me/?text="_s);
}

}  // namespace
