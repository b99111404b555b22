/*
 * Tests the helpers that turn a company's typed contact details into links, and those that choose
 * the texts, the hero's text colour and the service icons of its page. They are called directly,
 * mostly from tables of input and expected output, with no page or network behind them. Input
 * without digits gives an empty string, and an address that may not be opened gives an empty
 * optional.
 */
#include "features/public_site/presentation/company_site/company_site_blocks.h"
#include "features/public_site/presentation/company_site/company_site_links.h"
#include "features/public_site/presentation/company_site/company_site_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CompanySiteLinks, WhatsAppDigitsBecomeAnInternationalNumber) {
    struct Case {
        const char* typed;
        const char* digits;
    };
    // The number is judged by its digits alone: "(010) 0123 4567" leaves 01001234567, which has 11
    // digits and a leading 0, and so gains the 2.
    const Case cases[] = {
        {"00201001234567", "201001234567"},  // "00" and the country code: the "00" goes
        {"01001234567", "201001234567"},     // 11 digits with a leading 0 gain a 2
        {"0100123456", "0100123456"},        // 10 digits stay as they are
        {"+20 100-123-4567", "201001234567"},
        {"(010) 0123 4567", "201001234567"},
        {"+966 50 123 4567", "966501234567"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(whatsappDigits(QString::fromUtf8(c.typed)), QString::fromUtf8(c.digits));
    }
    EXPECT_EQ(siteWhatsAppLink(u"01001234567"_s).toString(), u"https://wa.me/201001234567"_s);
}

TEST(CompanySiteLinks, TelephoneKeepsOnlyALeadingPlus) {
    struct Case {
        const char* typed;
        const char* dialled;
    };
    // Blanks before the plus do not stop it from being the leading one, while the plus inside
    // "100+200" is dropped and the digits on both sides are kept.
    const Case cases[] = {
        {" +20 100 123 ", "+20100123"}, {"0100-123", "0100123"}, {"100+200", "100200"}, {"  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(siteDialDigits(QString::fromUtf8(c.typed)), QString::fromUtf8(c.dialled));
    }
    EXPECT_EQ(siteTelephoneLink(u"+20 100"_s).toString(), u"tel:+20100"_s);
}

TEST(CompanySiteLinks, MailIsEncodedAndOnlyWebAddressesOpen) {
    const QUrl mail = siteMailLink(u"a@b.com?cc=x@y.com&body=hi"_s);
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    // The question mark has to be encoded as part of the address; left bare, it would start a
    // query and a mail program would take cc and body from it. path() decodes again, so the next
    // line sees the typed text.
    EXPECT_FALSE(mail.hasQuery());
    EXPECT_EQ(mail.path(), u"a@b.com?cc=x@y.com&body=hi"_s);
    struct Case {
        const char* stored;
        bool opens;
    };
    const Case cases[] = {
        {"https://facebook.com/fast", true}, {"http://fast.example", true}, {"HTTPS://fast.example/x", true},
        {"javascript:alert(1)", false},      {"file:///etc/passwd", false}, {"fast.example", false},
        {"mailto:a@b.c", false},             {"https://", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(siteWebLink(QString::fromUtf8(c.stored)).has_value(), c.opens);
    }
}

TEST(CompanySiteTexts, NamesAndCountsInBothLanguages) {
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(siteServicesTitle(u"Fast"_s), u"Fast services"_s);
        EXPECT_EQ(siteCoverageSubtitle(19), u"We deliver to 19 areas."_s);
        EXPECT_EQ(siteMoreZones(1), u"Show 1 more"_s);
        EXPECT_EQ(siteAboutTitle(u"Fast"_s), u"Why Fast?"_s);
        EXPECT_EQ(siteJoinTitle(u"Fast"_s), u"Have a store? Ship with Fast"_s);
    }
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(siteServicesTitle(u"فاست"_s), u"خدمات فاست"_s);
    EXPECT_EQ(siteCoverageSubtitle(19), u"بنوصل لـ 19 منطقة."_s);
    EXPECT_EQ(siteMoreZones(1), u"اعرض 1 منطقة كمان"_s);
    EXPECT_EQ(siteAboutTitle(u"فاست"_s), u"ليه فاست؟"_s);
    EXPECT_EQ(siteJoinTitle(u"فاست"_s), u"عندك متجر؟ اشحن مع فاست"_s);
    EXPECT_EQ(siteCopyright(2026, u"Fast"_s), u"© 2026 Fast"_s);
    // The first name wins unless it is blank, and the one chosen is trimmed.
    EXPECT_EQ(siteDisplayName(u"  "_s, u" Fast "_s), u"Fast"_s);
    EXPECT_EQ(siteDisplayName(u" فاست "_s, u"Fast"_s), u"فاست"_s);
}

TEST(CompanySiteHero, TextIsWhiteOnADarkPrimaryElseNearBlack) {
    struct Case {
        quint32 primary;
        quint32 text;
    };
    // Colours are 0xAARRGGBB, so 0xDE000000 is black at 222/255, about 87% opacity.
    const Case cases[] = {
        {0xFF0F5E9C, 0xFFFFFFFF}, {0xFF000000, 0xFFFFFFFF}, {0xFFFFFFFF, 0xDE000000},
        {0xFFFDE047, 0xDE000000}, {0xFF10B981, 0xDE000000}, {0xFF1D4ED8, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primary);
        EXPECT_EQ(siteHeroTextColor(c.primary), c.text);
    }
    EXPECT_EQ(siteServiceIcon(8), siteServiceIcon(0));  // a ninth card repeats the first icon
    // Rules out a single icon for all cards, which would satisfy the line above as well.
    EXPECT_NE(siteServiceIcon(7), siteServiceIcon(0));
}
