/*
 * Checks the rules behind the commission page without showing it: sums and filters by status, the
 * actions a status allows, the labels and dates, and the body sent for a new agent. Plain JSON
 * goes in and texts, lists or numbers come out, so the cases can cover broken or missing fields
 * that the screen test does not reach. Labels depend on the application language, which is why the
 * test on chips and dates fixes it to English.
 */
#include "features/admin/presentation/sales/sales_commission_texts.h"

#include "core/theme/app_palette.h"
#include "features/admin/data/models/sales_agent_form.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The amounts come as a whole number, a text and a decimal, so that the sums have to read each
// kind.
QList<Json> fourEntries() {
    QList<Json> entries;
    for (const char* entry : {R"({"id":"e1","status":"pending","commission_amount":10})",
                              R"({"id":"e2","status":"approved","commission_amount":"5"})",
                              R"({"id":"e3","status":"paid","commission_amount":7.0})",
                              R"({"id":"e4","status":"cancelled","commission_amount":3})"})
        entries << Json::parse(entry);
    return entries;
}

// Reduces entries to their ids, enough to compare both the choice and the order. Each entry needs
// a text id, since get throws on any other type.
QStringList entryIds(const QList<Json>& entries) {
    QStringList ids;
    for (const Json& entry : entries) ids << QString::fromStdString(entry["id"].get<std::string>());
    return ids;
}

}  // namespace

TEST(SalesCommissionTexts, TheSumsAndTheLedgerFiltersGoByStatus) {
    const QList<Json> entries = fourEntries();
    EXPECT_EQ(commissionSum(entries, {u"pending"_s}), 10);
    EXPECT_EQ(commissionSum(entries, {u"approved"_s}), 5) << "an amount given as text counts";
    EXPECT_EQ(commissionSum(entries, {u"paid"_s}), 7);
    EXPECT_EQ(commissionSum(entries, {u"cancelled"_s}), 3);
    EXPECT_EQ(commissionSum({}, {u"paid"_s}), 0);
    struct Case {
        LedgerFilter filter;
        QStringList ids;
    };
    // Open means pending or approved. Cancelled entries appear under all alone, and the order of
    // the list is kept.
    const Case cases[] = {{LedgerFilter::open, {u"e1"_s, u"e2"_s}},
                          {LedgerFilter::paid, {u"e3"_s}},
                          {LedgerFilter::all, {u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s}}};
    for (const Case& c : cases) EXPECT_EQ(entryIds(filterLedger(entries, c.filter)), c.ids);
    // The actions lead forward: approved cannot go back to pending, and paid and cancelled are
    // final, so they offer nothing.
    EXPECT_EQ(ledgerActions(u"pending"_s), (QStringList{u"approved"_s, u"paid"_s, u"cancelled"_s}));
    EXPECT_EQ(ledgerActions(u"approved"_s), (QStringList{u"paid"_s, u"cancelled"_s}));
    EXPECT_TRUE(ledgerActions(u"paid"_s).isEmpty());
    EXPECT_TRUE(ledgerActions(u"cancelled"_s).isEmpty());
}

TEST(SalesCommissionTexts, ChipsDatesAndCommissionsReadAsThePageShowsThem) {
    ScopedLanguage english(u"en"_s);
    struct Chip {
        const char* status;
        const char* label;
        quint32 colour;
    };
    // An unknown status such as on_hold is shown as it came, in the same slate as an inactive
    // agent.
    const Chip chips[] = {{"pending", "Pending", AppPalette::amber500}, {"approved", "Approved", AppPalette::sky500},
                          {"paid", "Paid", AppPalette::emerald500},     {"cancelled", "Cancelled", AppPalette::red500},
                          {"active", "Active", AppPalette::emerald500}, {"off", "Inactive", AppPalette::slate400},
                          {"on_hold", "on_hold", AppPalette::slate400}};
    for (const Chip& chip : chips) {
        const SalesStatusLook look = salesStatusLook(QString::fromLatin1(chip.status));
        EXPECT_EQ(look.label, QString::fromLatin1(chip.label));
        EXPECT_EQ(look.colour, chip.colour);
    }
    struct Date {
        Json value;
        const char* shown;
    };
    // The day is taken in UTC: 01:00 at +02:00 on the 8th is 23:00 on the 7th. A time without a
    // zone keeps its own date. Text that is no date is cut at the T, so "soonTlater" gives "soon",
    // and empty text gives a dash.
    const Date dates[] = {{"2025-03-07T22:15:00Z", "2025/03/07"},
                          {"2025-03-08T01:00:00+02:00", "2025/03/07"},
                          {"2025-03-07T23:30:00", "2025/03/07"},
                          {"2025-03-07", "2025/03/07"},
                          {"", "-"},
                          {nullptr, "-"},
                          {"soonTlater", "soon"}};
    for (const Date& date : dates) {
        SCOPED_TRACE(date.value.dump());
        // A JSON null is handed over as a null pointer, the way a missing field would be, so
        // salesDate() must accept one.
        EXPECT_EQ(salesDate(date.value.is_null() ? nullptr : &date.value), QString::fromUtf8(date.shown));
    }
    EXPECT_EQ(assignmentCommissionText(Json::parse(R"({"commission_type":"percentage","commission_value":2.5})")),
              u"2.50% of shipping"_s);
    EXPECT_TRUE(assignmentCommissionText(Json::parse(R"({"commission_type":"fixed","commission_value":15})"))
                    .endsWith(u" fixed"_s));
    // Without a store name the merchant's full name is used. If merchant is not an object at all,
    // the caller's fallback text is returned.
    EXPECT_EQ(salesMerchantName(Json::parse(R"({"merchant":{"full_name":"Mona"}})")), u"Mona"_s);
    EXPECT_EQ(salesMerchantName(Json::parse(R"({"merchant":"broken"})"), u"Merchant"_s), u"Merchant"_s);
    // An empty phone counts as none, so the email takes its place; without either, the line tells
    // whether the agent is active.
    EXPECT_EQ(salesAgentLine(Json::parse(R"({"phone":"","email":"a@b.c"})")), u"a@b.c"_s);
    EXPECT_EQ(salesAgentLine(Json::parse(R"({"is_active":false})")), u"Inactive"_s);
    EXPECT_EQ(salesAgentLine(Json::object()), u"Active"_s) << "an agent without the flag is active";
}

TEST(SalesCommissionTexts, ANewAgentIsSentTrimmedWithEmptyTextsAsNull) {
    // A blank phone and an empty email both become null, while notes keep the blank between their
    // words and lose those around them.
    const SalesAgentForm form{.companyId = u"co1"_s, .fullName = u"  Sara  "_s, .phone = u" "_s, .email = u""_s,
                              .notes = u" top seller "_s, .isActive = false};
    EXPECT_THAT(form.toJson(), JsonIs(R"({"company_id":"co1","full_name":"Sara","phone":null,"email":null,
        "notes":"top seller","is_active":false})"));
}
