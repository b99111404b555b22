/*
 * Pins the replies of the rule-based support assistant and the table of guides behind them. A
 * question is normalized, then checked against fixed rules, and when none applies the best-scoring
 * guide answers, or an escalation if no guide scores enough. The role picks the action routes and
 * the language flag picks the wording. The replies come from the real guide table, so a change to
 * a guide's text can move the scores and titles expected here.
 */
#include "features/support/data/knowledge/tarvo_fin_kb_data.h"
#include "features/support/data/models/assistant_quick_prompts.h"
#include "features/support/data/services/tarvo_smart_assistant_engine.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>

using namespace tarvo;

namespace {

using Engine = TarvoSmartAssistantEngine;

QStringList routesOf(const AssistantReply& reply) {
    QStringList routes;
    for (const AssistantActionLink& action : reply.actions) routes << action.route;
    return routes;
}

// Turns a guide id into its position in the table, the form in which bestEntry reports its match.
// An unknown id gives -1.
qsizetype indexOf(QStringView id) {
    const auto entries = finKbEntries();
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
        if (entries[size_t(i)].id == id) return i;
    return -1;
}

constexpr std::optional<UserRole> visitor = std::nullopt;

}  // namespace

// Marks are treated in two ways: punctuation and emoji become a break between words, but
// diacritics and tatweel drop out without one, or a vowelled word would fall into pieces. The last
// row uses a character that takes two UTF-16 units, so a check of single units would see no letter
// there and split the word.
TEST(TarvoSmartAssistantEngine, NormalizeFoldsSpellingsAndPartsWordsAtAnythingButLettersAndNumbers) {
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"lower case, trimmed, single spaces", u"  Excel\t\n UPLOAD  "_s, u"excel upload"_s},
        {"alef forms, teh marbuta and alef maksura", u"أإآ مدرسة مستشفى"_s, u"ااا مدرسه مستشفي"_s},
        {"diacritics and tatweel vanish inside a word", u"كَلِمَةُ شـــحنة"_s, u"كلمه شحنه"_s},
        {"punctuation, symbols and emoji part words", u"excel?!upload👋(awb)"_s, u"excel upload awb"_s},
        {"digits of either script stay as they are", u"٢٧ محافظة 27"_s, u"٢٧ محافظه 27"_s},
        {"other hamza forms stay", u"مسؤول شئون ماء"_s, u"مسؤول شئون ماء"_s},
        {"nothing but marks", u"؟؟! ..."_s, QString()},
        {"a letter beyond the basic plane stays whole", u"a𝒜b"_s, u"a𝒜b"_s.toLower()},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::normalize(c.text), c.expected) << c.name;
}

// The rows also settle the precedence. The password question mentions training yet gets the
// guardrail, and "translate" triggers the policy reply because its letters contain "sla", so that
// rule matches parts of words. When scores tie, the earlier guide wins, which makes the table's
// order matter. The same guide may link elsewhere by role: the warehouse one has no rule for a
// merchant, who gets /complaint, while a visitor gets no link at all.
TEST(TarvoSmartAssistantEngine, AnswersByRuleThenByScoreWithActionsForTheRole) {
    const struct {
        const char* name;
        QString question;
        bool isEn;
        std::optional<UserRole> role;
        QString title;
        QStringList routes;
    } cases[] = {
        {"empty: welcome with sign-up", u"  "_s, true, visitor, u"Tarvo Fin Knowledge Base"_s, {u"/start-company"_s}},
        {"marks only: welcome with training", u"؟؟!"_s, false, UserRole::admin, u"مساعد ترفو الذكي"_s, {u"/training"_s}},
        {"a password shared", u"My password is hunter2, training"_s, true, visitor, u"Security Guardrail"_s,
         {u"/tracking"_s}},
        {"teh marbuta folded for the guardrail", u"كلمة السر بتاعتي 1234"_s, false, UserRole::merchant,
         u"حماية الحساب والخصوصية"_s, {u"/complaint"_s}},
        {"an OTP in any case", u"رمز OTP وصلني"_s, true, UserRole::courier, u"Security Guardrail"_s, {u"/feedback"_s}},
        {"training for a signed-in user", u"training videos"_s, true, UserRole::finance,
         u"Training Library · 34 Lessons"_s, {u"/training"_s}},
        {"sla inside a word", u"please translate this"_s, true, UserRole::operation, u"Verified Policy Boundary"_s,
         {u"/admin/complaints"_s, u"/feedback/bug-report"_s}},
        {"excel for a merchant", u"excel"_s, true, UserRole::merchant, u"Verified Guide · SH-02"_s,
         {u"/bulk-upload"_s}},
        {"an English question in the Arabic interface", u"excel"_s, false, UserRole::hubManager,
         u"دليل موثق · SH-02"_s, {u"/bulk-upload"_s}},
        {"an equal score: the earlier entry", u"مشكلة إسناد مندوب"_s, true, UserRole::admin,
         u"Guided Procedure · PR-05"_s, {u"/admin/dispatch"_s}},
        {"an entry without a rule for the role", u"receiving shipments into the warehouse"_s, true,
         UserRole::merchant, u"Verified Guide · BR-02"_s, {u"/complaint"_s}},
        {"the same entry for a visitor", u"receiving shipments into the warehouse"_s, true, visitor,
         u"Verified Guide · BR-02"_s, {}},
        {"a visitor's apps", u"download apps"_s, true, visitor, u"Verified Guide · GS-02"_s, {u"/apps"_s}},
        {"apps for any role", u"download apps"_s, true, UserRole::employee, u"Verified Guide · GS-02"_s,
         {u"/apps"_s}},
        {"finance: settlements", u"merchant settlements billing"_s, true, UserRole::finance,
         u"Verified Guide · CF-03"_s, {u"/finance"_s}},
        {"finance: custody", u"close courier custody"_s, true, UserRole::finance, u"Verified Guide · CF-02"_s,
         {u"/finance/custody"_s}},
        {"an admin's custody", u"cod cash on delivery lifecycle"_s, true, UserRole::admin,
         u"Verified Guide · CF-01"_s, {u"/warehouse/settlement"_s}},
        {"a merchant's stores", u"shopify"_s, true, UserRole::merchant, u"Verified Guide · ME-04"_s,
         {u"/merchant/ecommerce"_s}},
        {"customer service is no staff for branches", u"branches hubs workspace"_s, true,
         UserRole::customerService, u"Verified Guide · BR-01"_s, {u"/admin/complaints"_s, u"/feedback/bug-report"_s}},
        {"nothing known", u"qwxz"_s, true, UserRole::hubManager, u"Human Escalation · PR-08"_s, {u"/feedback"_s}},
    };
    for (const auto& c : cases) {
        const AssistantReply reply = Engine::answer(c.question, c.isEn, c.role);
        EXPECT_EQ(reply.title, c.title) << c.name;
        EXPECT_EQ(routesOf(reply), c.routes) << c.name;
    }
}

// The heading and full-text points go to the whole question found as one phrase, the rest to
// single words. So "excel" earns 24 + 18 + 8 = 50, while two body words that don't stand together
// earn 3 + 3 = 6. The nonsense word qwxz matches no guide and keeps the phrase points out, leaving
// the other word's own score: 3 for a body word, 8 for one that matches once its article is
// dropped.
TEST(TarvoSmartAssistantEngine, ScoresWholeQuestionHeadingTokensAndStems) {
    const struct {
        const char* name;
        QString question;
        QString entry;  // empty: none reaches the threshold
        int score;
    } cases[] = {
        {"heading 24, full text 18, token 8", u"excel"_s, u"SH-02"_s, 50},
        {"two body words apart give 3 each", u"بهدوء الفلاش"_s, u"PR-03"_s, 6},
        {"one body word stays below the threshold", u"بهدوء qwxz"_s, QString(), 3},
        {"a long word loses its article", u"الاكسل qwxz"_s, u"SH-02"_s, 8},
    };
    for (const auto& c : cases) {
        const auto match = Engine::bestEntry(Engine::normalize(c.question));
        EXPECT_EQ(match.score, c.score) << c.name;
        // The score is reported even when it is too low, but such a row makes no claim about the
        // entry.
        if (!c.entry.isEmpty()) EXPECT_EQ(match.entry, indexOf(c.entry)) << c.name;
    }
    EXPECT_EQ(Engine::answer(u"بهدوء qwxz"_s, true, visitor).title, u"Human Escalation · PR-08"_s);
}

TEST(TarvoSmartAssistantEngine, RepliesCarryTheEntryTitleAndBodyInTheReplyLanguage) {
    const AssistantReply en = Engine::answer(u"excel"_s, true, UserRole::merchant);
    EXPECT_TRUE(en.text.startsWith(u"Bulk Uploading Shipments via Excel\n\nDownload the official Excel template"_s));
    // value(0) gives an empty link when there are no actions, so a missing one fails the check
    // instead of reading past the list.
    EXPECT_EQ(en.actions.value(0).label, u"Open Bulk Upload"_s);
    const AssistantReply ar = Engine::answer(u"excel"_s, false, UserRole::merchant);
    EXPECT_TRUE(ar.text.startsWith(u"رفع شحنات Excel\n\n• قبل ما تبدأ:\n"_s));
    EXPECT_EQ(ar.actions.value(0).label, u"فتح رفع شيت Excel"_s);
    // A visitor's training question is scored like any other.
    EXPECT_NE(Engine::answer(u"training videos"_s, true, visitor).title, u"Training Library · 34 Lessons"_s);
}

TEST(TarvoSmartAssistantEngine, TheKnowledgeBaseHoldsFiftyFiveGuidesInBothLanguages) {
    const auto entries = finKbEntries();
    // Stops here on a wrong count, since front and back below need a table that isn't empty.
    ASSERT_EQ(entries.size(), 55u);
    QSet<QString> ids;
    for (const FinKbEntry& e : entries) {
        const QString id = e.id.toString();
        ids.insert(id);
        EXPECT_EQ(e.isProcedure, id.startsWith(u"PR-"_s)) << qPrintable(id);
        EXPECT_TRUE(e.bodyAr.contains(u'\n') || id == u"GS-01"_s) << qPrintable(id);
        EXPECT_FALSE(e.bodyEn.isEmpty() || e.titleAr.isEmpty() || e.titleEn.isEmpty() || e.keywords.isEmpty())
            << qPrintable(id);
    }
    // A repeated id would leave the set smaller than the table, and indexOf would find just the
    // first of the two.
    EXPECT_EQ(ids.size(), 55);
    EXPECT_EQ(entries.front().id, u"PR-01");
    EXPECT_EQ(entries.back().id, u"TS-08");
}

TEST(TarvoSmartAssistantEngine, EverySuggestedQuestionFindsAGuideOrAFixedReply) {
    const std::optional<UserRole> roles[] = {visitor, UserRole::merchant, UserRole::courier, UserRole::finance,
                                             UserRole::admin};
    int asked = 0;
    for (const bool isEn : {true, false})
        for (const auto role : roles)
            for (const AssistantQuickPrompt& prompt : assistantQuickPrompts(isEn, role)) {
                ++asked;
                const AssistantReply reply = Engine::answer(prompt.query, isEn, role);
                // PR-08 is the escalation, so its title would mean that a question the app itself
                // suggests found no answer.
                EXPECT_FALSE(reply.title.contains(u"PR-08"_s)) << qPrintable(prompt.query);
                // A visitor may get a reply without links; a signed-in role may not.
                EXPECT_FALSE(reply.actions.isEmpty() && role) << qPrintable(prompt.query);
            }
    // The total shows that the loops really ran: with empty prompt lists the checks above would
    // pass without asking anything.
    EXPECT_EQ(asked, 48);
}
