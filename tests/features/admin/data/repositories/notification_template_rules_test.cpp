/*
 * Exercises the editing rules for message templates as static calls on literal text: which message
 * a body earns, how long it is, which placeholders it holds and how the preview fills them. Each
 * check compares a complete result, so no backend takes part. Only the first test sets a language,
 * because it compares translated wording. The last test moves on to template records in JSON and
 * pins the fallbacks used when fields are missing or of another kind.
 */
#include "features/admin/data/repositories/notification_repository.h"

#include "features/admin/data/models/whatsapp_template.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using Rules = NotificationRepository;

// Compared in full with the validator's answer, so any change of wording there has to be repeated
// here.
const QString templateEmptyMessage = u"مينفعش تحفظ قالب فاضي. اكتب الرسالة أو اضغط استعادة الافتراضي."_s;
const QString templateMalformedMessage = u"فيه متغير مكتوب غلط. اكتبه بالشكل ده {{اسم_المتغير}}."_s;

}  // namespace

// A body gets one message at most. Emptiness is judged before length: 4500 spaces count as empty,
// not as too long. Length is judged before placeholder syntax.
TEST(NotificationTemplateRulesTest, TheFirstBrokenRuleGivesTheMessage) {
    ScopedLanguage arabic(u"ar"_s);
    const QString tooLong = u"القالب طويل أوي (4001 من 4000 حرف). اختصره قبل ما تحفظ."_s;
    struct Case {
        const char* name;
        QString body;
        std::optional<QString> message;
    };
    // Cases sit on both sides of the limit. 3999 letters plus two braces make 4001, so the length
    // message wins over the broken placeholder. The 4000 emoji take 8000 UTF-16 units yet pass,
    // because code points are counted.
    const Case cases[] = {
        {"plain text", u"شحنتك في الطريق"_s, std::nullopt},
        {"known placeholders only", u"{{tracking_number}}{{cod_amount}}"_s, std::nullopt},
        {"extra braces around a placeholder", u"{{{customer_name}}}"_s, std::nullopt},
        {"white space only", u" \n\t "_s, templateEmptyMessage},
        {"white space past the limit", QString(4500, u' '), templateEmptyMessage},
        {"4000 code points", QString(4000, u'a'), std::nullopt},
        {"4001 code points", QString(4001, u'a'), tooLong},
        {"4000 code points outside the basic plane", QString(4000, u' ').replace(u" "_s, u"😀"_s), std::nullopt},
        {"too long before a broken placeholder", QString(3999, u'a') + u"{{"_s, tooLong},
        {"a space inside the braces", u"{{ city }}"_s, templateMalformedMessage},
        {"empty braces", u"{{}}"_s, templateMalformedMessage},
        {"one closing brace missing", u"{{city}"_s, templateMalformedMessage},
        {"an Arabic name", u"{{المدينة}}"_s, templateMalformedMessage},
        {"a stray closing pair", u"done }}"_s, templateMalformedMessage},
        {"unknown names, sorted and once each", u"{{zeta}} {{City}} {{zeta}} {{city}}"_s,
         u"متغيرات مش معروفة: {{City}}، {{zeta}}"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::validateWhatsAppTemplateBody(c.body), c.message);
    }
}

TEST(NotificationTemplateRulesTest, LengthCountsCodePointsAsTyped) {
    EXPECT_EQ(Rules::whatsappTemplateLength(u""_s), 0);
    // QString::size() would give 3 here, as the emoji is a surrogate pair. The expected 2 shows
    // that a pair counts once.
    EXPECT_EQ(Rules::whatsappTemplateLength(u"😀a"_s), 2);
    EXPECT_EQ(Rules::whatsappTemplateLength(u"e\u0301"_s), 2);  // a letter with a combining mark
    // Placeholders count as written, braces included, not by the length of the value that replaces
    // them.
    EXPECT_EQ(Rules::whatsappTemplateLength(u"{{city}}"_s), 8);
    EXPECT_EQ(Rules::whatsappTemplateLength(QString(1, QChar(0xD83D))), 1);  // a lone surrogate still counts
}

TEST(NotificationTemplateRulesTest, PlaceholdersAreDistinctAndSortedByCharacterCode) {
    // The order follows the codes: 2 (0x32), B (0x42), _ (0x5F), b (0x62), d (0x64). The repeated
    // b appears once, the spaced c is no placeholder, and the triple braces still yield d.
    EXPECT_EQ(Rules::extractPlaceholders(u"{{b}} {{_x}} {{B}} {{2a}} {{b}} {{ c }} {{{d}}}"_s),
              (QStringList{u"2a"_s, u"B"_s, u"_x"_s, u"b"_s, u"d"_s}));
    // Names are case-sensitive: Status is reported although status is a known variable.
    EXPECT_EQ(Rules::unknownPlaceholders(u"{{city}} {{Status}} {{weight_kg}}"_s), QStringList{u"Status"_s});
}

TEST(NotificationTemplateRulesTest, ThePreviewFillsKnownVariablesAndKeepsEverythingElse) {
    struct Case {
        QString body;
        QString shown;
    };
    // Replacement takes only the inner double braces, so a third pair survives as single braces
    // around the value. Unknown, spaced or unclosed placeholders stay exactly as typed instead of
    // becoming blank.
    const Case cases[] = {
        {u"الحالة: {{status}}"_s, u"الحالة: out_for_delivery"_s},
        {u"{{{city}}}"_s, u"{الرياض}"_s},
        {u"{{amount_to_collect}}={{cod_amount}}"_s, u"1500=1500"_s},
        {u"{{unknown}} {{ city }} {{city"_s, u"{{unknown}} {{ city }} {{city"_s},
        {u"{{tracking_number}}{{weight_kg}}"_s, u"TRV-A1B2C3D4"_s + u"2.50"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(Rules::renderTemplate(c.body), c.shown);
    }
    // Catches a variable that is listed without a sample value: the preview would leave its braces
    // in place or show nothing.
    for (const WhatsAppTemplateVariable& variable : whatsAppTemplateVariables()) {
        SCOPED_TRACE(variable.key.toStdString());
        const QString shown = Rules::renderTemplate(u"{{"_s + variable.key + u"}}"_s);
        EXPECT_FALSE(shown.contains(u"{{"_s));
        EXPECT_FALSE(shown.trimmed().isEmpty());
    }
    EXPECT_EQ(whatsAppTemplateVariables().size(), 16);
}

TEST(NotificationTemplateRulesTest, RecordsReadTheirBodyAndFlagsTolerantly) {
    struct Case {
        const char* record;
        const char* body;
        bool active;
        bool isDefault;
    };
    // A null effective_template falls back to message_template, a number is read as its text, and
    // an absent body becomes empty. Flags are stricter: only a JSON true counts, so 1 and "true"
    // both read as false.
    const Case cases[] = {
        {R"({"status":"delivered","effective_template":"E","message_template":"M","is_active":true,"is_default":true})",
         "E", true, true},
        {R"({"effective_template":null,"message_template":"M","is_active":1,"is_default":"true"})", "M", false, false},
        {R"({"effective_template":12})", "12", false, false},
        {R"({})", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const Json record = Json::parse(c.record);
        EXPECT_EQ(WhatsAppTemplateRecord::body(record), QString::fromUtf8(c.body));
        EXPECT_EQ(WhatsAppTemplateRecord::isActive(record), c.active);
        EXPECT_EQ(WhatsAppTemplateRecord::isDefault(record), c.isDefault);
    }
    EXPECT_EQ(whatsAppStatusCodes().size(), 15);
    // A status without a label of its own is shown by its code.
    EXPECT_EQ(whatsAppStatusLabel(u"custom_code"_s), u"custom_code"_s);
}
