/*
 * Checks the WhatsApp texts that are put together from data, in Arabic and in English, and the
 * link that opens the template editor. The texts go through one table that is run in both
 * languages, while the link is built, parsed again and compared with the values it was made from.
 */
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_pages.h"
#include "framework/routing/route_matcher.h"
#include "support/scoped_language.h"

#include <QtCore/QDateTime>
#include <gtest/gtest.h>

using namespace tarvo;

TEST(WhatsAppTextsTest, TextsMadeFromDataReadInBothLanguages) {
    // Given in UTC but expected as the local 09:07, so the text must convert back to local time;
    // this holds in whatever zone the test runs.
    const QDateTime time = QDateTime(QDate(2026, 3, 5), QTime(9, 7)).toUTC();
    // The text is a function because it has to be made after the language is set, once for each.
    // An empty English entry means the exact wording is not compared.
    struct Case {
        const char* name;
        std::function<QString()> text;
        QString arabic;
        QString english;
    };
    const Case cases[] = {
        {"session time", [&] { return whatsAppSessionTime(time); }, u"05/03 09:07"_s, u"05/03 09:07"_s},
        {"subtitle of a company", [] { return *whatsAppStatusSubtitle(std::nullopt, u"Nile"_s); },
         u"جلسة واتساب Nile"_s, u"WhatsApp session Nile"_s},
        {"group tile", [] { return whatsAppGroupTileSubtitle(14, u"1@g.us"_s); },
         u"14 عضو  •  معرف المجموعة: 1@g.us"_s, u"14 members  •  Group ID: 1@g.us"_s},
        {"one link", [] { return merchantGroupLinkCount(1); }, u"1 ربط محفوظ"_s, u"1 saved link"_s},
        {"saved link", [] { return merchantGroupSavedText(u"Team"_s, 5); },
         u"تم حفظ إعدادات إشعارات التاجر\nالجروب: Team · 5 حالة"_s, u""_s},
        {"delete question", [] { return merchantGroupDeleteMessage(u"Blue"_s, u"Team"_s); },
         u"إيقاف وحذف ربط Blue بالجروب Team؟"_s, u""_s},
        {"membership", [] { return merchantGroupMembershipHint(3); },
         u"الجروب فيه 3 عضو. لو رقم التاجر مش فيه، ضيفه من واتساب."_s, u""_s},
        {"length", [] { return whatsAppTemplateLengthText(4001); }, u"4001 / 4000 حرف"_s, u"4001 / 4000 characters"_s},
        {"unknown names", [] { return whatsAppUnknownVariablesLine({u"a"_s, u"b"_s}); },
         u"متغيرات غير معروفة: {{a}}، {{b}}"_s, u""_s},
        {"restore question", [] { return whatsAppRestoreTemplateMessage(u"Delivered"_s); },
         u"قالب \"Delivered\" هيرجع للقالب الافتراضي بتاع النظام. تكمل؟"_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(c.text(), c.arabic);
        ScopedLanguage::set(u"en"_s);
        const QString english = c.text();
        if (!c.english.isEmpty()) EXPECT_EQ(english, c.english);
        // Catches an Arabic part left in an English text, even where no wording is given. The
        // range also holds the Arabic comma, so a list joined with the wrong separator fails too.
        EXPECT_FALSE(english.contains(QRegularExpression(u"[\\x{0600}-\\x{06FF}]"_s))) << english.toStdString();
    }
    // The loop ends in English, so the language is set back before the last checks.
    ScopedLanguage::set(u"ar"_s);
    // A name of its own wins over the company's; with neither there is no subtitle at all, not an
    // empty one.
    EXPECT_EQ(whatsAppStatusSubtitle(u"Bot"_s, u"Nile"_s), u"Bot"_s);
    EXPECT_EQ(whatsAppStatusSubtitle(std::nullopt, std::nullopt), std::nullopt);
}

TEST(WhatsAppTextsTest, TheEditorLinkEncodesEachValueAndReadsBackUnchanged) {
    // The values hold the characters that have a meaning in a link, such as &, =, #, / and ?,
    // besides spaces and Arabic letters.
    const QString location = whatsAppTemplateEditorLocation(u"a&b=c"_s, u"مع المندوب & #1"_s, u"co 1/?"_s);
    EXPECT_FALSE(location.contains(u' '));
    // Three parameters need two separators. The status and the label each contain an & of their
    // own, so leaving them unencoded would give four.
    EXPECT_EQ(location.count(u'&'), 2);
    const ParsedLocation parsed = parseLocation(location);
    EXPECT_EQ(parsed.path, whatsAppTemplateEditorPage.path);
    // A list of pairs, so the order of the parameters is compared as well as their values.
    const QList<std::pair<QString, QString>> expected{
        {u"status"_s, u"a&b=c"_s}, {u"label"_s, u"مع المندوب & #1"_s}, {u"company_id"_s, u"co 1/?"_s}};
    EXPECT_EQ(parsed.query, expected);
}
