/*
 * Checks the plain functions behind the customer portal, with no widgets and no backend: phone and
 * required-field validation, digit normalising, the request kinds with the fields they need, and
 * the portal's titles, dates and references. Most tests walk a table of inputs and expected
 * results. Texts depend on the language in force, so a ScopedLanguage is set up before they are
 * compared.
 */
#include "features/public_site/data/models/customer_request_kind.h"
#include "features/public_site/presentation/customer_portal/customer_field_checks.h"
#include "features/public_site/presentation/customer_portal/customer_portal_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CustomerFieldChecks, PhonesNeedSevenToFifteenDigitsAndAtMostALeadingPlus) {
    ScopedLanguage english(u"en"_s);
    const QString required = u"This field is required"_s;
    const QString invalid = u"Enter a valid phone number (7–15 digits)"_s;
    struct Case {
        const char* typed;
        const QString* message;  // nullptr: valid
        const char* sent;
    };
    // 6 digits fail, 7 and 15 pass, 16 fail. "0100+1234567" has 11 digits but fails for the plus
    // in the middle. The last two rows use Arabic-Indic and Persian digits, and both come out as
    // ASCII.
    const Case cases[] = {
        {"", &required, ""},
        {"   ", &required, ""},
        {"123456", &invalid, "123456"},
        {"1234567", nullptr, "1234567"},
        {"123456789012345", nullptr, "123456789012345"},
        {"1234567890123456", &invalid, "1234567890123456"},
        {"+20 100 123 4567", nullptr, "201001234567"},
        {"0100+1234567", &invalid, "01001234567"},
        {"٠١٠٠١٢٣٤٥٦٧", nullptr, "01001234567"},
        {"۰۱۰۰-۱۲۳-۴۵۶۷", nullptr, "01001234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(validateCustomerPhone(typed), c.message ? *c.message : QString());
        // Normalising does not depend on validity: rejected numbers are also reduced to their
        // digits, and blank input gives an empty string.
        EXPECT_EQ(normalizeCustomerDigits(typed), QString::fromUtf8(c.sent));
    }
    EXPECT_EQ(validateRequiredCustomerField(u" x "_s), QString());
}

TEST(CustomerRequestKinds, ServerValuesAndWhatEachKindAsks) {
    struct Case {
        CustomerRequestKind kind;
        const char* value;
        bool date;
        bool address;
        bool details;
    };
    // The row order is part of the check, since the loop compares customerRequestKinds() position
    // by position. Code that turns a kind into a list index depends on that order.
    const Case cases[] = {
        {CustomerRequestKind::reschedule, "reschedule", true, false, false},
        {CustomerRequestKind::changeAddress, "change_address", false, true, false},
        {CustomerRequestKind::returnFollowup, "return_followup", false, false, true},
        {CustomerRequestKind::complaint, "complaint", false, false, true},
    };
    // An ASSERT, because the loop below indexes the list up to 3 and must not run on a shorter
    // one.
    ASSERT_EQ(customerRequestKinds().size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.value);
        EXPECT_EQ(customerRequestKinds()[i], c.kind);
        EXPECT_EQ(serverValue(c.kind), QString::fromLatin1(c.value));
        EXPECT_EQ(needsDate(c.kind), c.date);
        EXPECT_EQ(needsAddress(c.kind), c.address);
        EXPECT_EQ(requiresDetails(c.kind), c.details);
    }
}

TEST(CustomerPortalTexts, TitlesDatesAndReferences) {
    {
        // The inner block ends the English scope before the Arabic one starts. A blank name and a
        // missing one both give the title without a name.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(customerPortalTitle(u"Fast"_s), u"Fast Customer Portal"_s);
        EXPECT_EQ(customerPortalTitle(u"   "_s), u"Customer Portal"_s);
        EXPECT_EQ(customerPortalTitle(std::nullopt), u"Customer Portal"_s);
        EXPECT_EQ(complaintSubmittedMessage(u"AB12"_s), u"Support ticket submitted successfully. Reference: AB12"_s);
    }
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(customerPortalTitle(u"فاست"_s), u"بوابة عملاء فاست"_s);
    EXPECT_EQ(customerPortalTitle(u" "_s), u"بوابة العميل"_s);
    // Year first, with month and day padded to two digits, and ASCII digits even in Arabic.
    EXPECT_EQ(pickedDateText(QDate(2026, 3, 7)), u"2026/03/07"_s);
    struct Case {
        const char* id;
        const char* reference;
    };
    // Hyphens are dropped, letters upper-cased and at most eight characters kept. A shorter id is
    // not padded: "ab-cd" gives "ABCD", and an empty id gives an empty reference.
    const Case cases[] = {
        {"3f2a9c1e-77b4-4d2e-9a10-5c6b7d8e9f00", "3F2A9C1E"},
        {"ab-cd", "ABCD"},
        {"abcdefgh", "ABCDEFGH"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(complaintReference(QString::fromLatin1(c.id)), QString::fromLatin1(c.reference));
    }
}
