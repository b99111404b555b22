/*
 * Checks the texts and links a courier sends to a consignee over WhatsApp: the list of ready
 * messages, the format of the amounts in them and the wa.me link that carries one. A helper builds
 * a single shipment whose amount and store name vary, and the tests compare the results with
 * literal strings. The language is shared application state, so a test sets it before asking for
 * messages, and the fixture puts Arabic back after each test. Links are parsed again with Qt's URL
 * classes, so what counts is what a receiver would read out of them.
 */
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "features/courier/presentation/outcomes/courier_whatsapp_texts.h"
#include "features/shipment/data/models/shipment.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

using namespace tarvo;

namespace {

// The fixed values are chosen to be awkward where they are used: the phone has a space and a dash,
// and the address holds an "&". A null store and a blank one are separate inputs, and both must
// lead to the fallback sender.
Shipment consignee(double amount, std::optional<QString> store) {
    Shipment shipment;
    shipment.id = u"s1"_s;
    shipment.trackingNumber = u"AWB-77"_s;
    shipment.customerName = u"Mona"_s;
    shipment.customerPhone = u"0100 123-4567"_s;
    shipment.customerAddress = u"12 Nile St & Corniche"_s;
    shipment.amountToCollect = amount;
    shipment.merchantStoreName = std::move(store);
    return shipment;
}

class CourierWhatsAppTexts : public ::testing::Test {
protected:
    // The registry is static and outlives the test, so English left behind would change the texts
    // of whatever runs next.
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

}  // namespace

TEST_F(CourierWhatsAppTexts, TheSixMessagesCarryTheShipmentsValuesInTheInterfaceLanguage) {
    AppLocaleRegistry::update(u"en"_s);
    // Read after the switch to English, because the label follows the language; the Arabic half
    // below asks for it again.
    const QString egp = AppCurrencyBuildContext().currencyLabel();
    // The spaces around the store name must be gone in the message, which expects "from Nile
    // Shop." exactly.
    const QStringList english = courierWhatsAppMessages(consignee(250, u"  Nile Shop "_s));
    ASSERT_EQ(english.size(), 6);
    EXPECT_EQ(english[0], u"Hello Mona,\nThis is your delivery courier regarding waybill (AWB-77) from Nile Shop.\n"
                          u"Your shipment is on the way. Amount due on delivery: 250.00 "_s + egp +
                              u".\nPlease confirm your availability."_s);
    EXPECT_EQ(english[1], u"Hello Mona, I have arrived at your delivery address with shipment (AWB-77). Amount due: 250.00 "_s +
                              egp + u"."_s);
    EXPECT_EQ(english[2], u"We tried reaching you by phone regarding shipment (AWB-77). Please reply with a convenient delivery time."_s);
    EXPECT_EQ(english[3], u"Please share your location pin or confirm address details for shipment (AWB-77). "
                          u"Registered address: 12 Nile St & Corniche"_s);
    EXPECT_EQ(english[4], u"Would you like to reschedule delivery of shipment (AWB-77) to the next business day?"_s);
    EXPECT_EQ(english[5], u"Delivery reminder for shipment (AWB-77): Cash on delivery amount is 250.00 "_s + egp + u"."_s);

    AppLocaleRegistry::update(u"ar"_s);
    const QStringList arabic = courierWhatsAppMessages(consignee(0, std::nullopt));
    // No store: the company stands in as the sender; a zero amount keeps its two decimals.
    EXPECT_TRUE(arabic[0].startsWith(u"أهلا Mona،\nمعاك مندوب التوصيل بخصوص شحنتك (AWB-77) من شركة الشحن.\n"_s)) << arabic[0].toStdString();
    EXPECT_TRUE(arabic[0].contains(u": 0.00 "_s + AppCurrencyBuildContext().currencyLabel() + u".\n"_s));
    EXPECT_TRUE(arabic[1].contains(u"0.00"_s));
    EXPECT_TRUE(arabic[5].contains(u"0.00"_s));
}

TEST_F(CourierWhatsAppTexts, AmountsHaveTwoDecimalsAndNoGrouping) {
    // 1234567.5 would show a thousands separator if one were used, and 12.345 must round up to
    // 12.35 instead of being cut to 12.34.
    const struct {
        double amount;
        const char16_t* text;
    } cases[] = {{250, u"250.00"}, {0, u"0.00"}, {1234567.5, u"1234567.50"}, {12.345, u"12.35"}, {0.1, u"0.10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(courierWhatsAppAmount(c.amount), QString::fromUtf16(c.text));
    }
    AppLocaleRegistry::update(u"en"_s);
    // A store name of spaces only counts as no store, so the general sender appears instead of an
    // empty gap after "from".
    const QString none = courierWhatsAppMessages(consignee(0, u"   "_s))[0];
    EXPECT_TRUE(none.contains(u"from our shipping service."_s)) << none.toStdString();
}

TEST_F(CourierWhatsAppTexts, TheLinkCarriesTheWholeMessageToTheInternationalNumber) {
    // Each special character could damage an unescaped query: "&" splits it, "#" starts a
    // fragment, "%" begins an escape and "+" may be read as a space.
    const QString message = u"Hello (AWB-7) & you,\nأهلا ١٢ 50% + = ?x#y"_s;
    const struct {
        const char16_t* phone;
        const char16_t* number;
    } cases[] = {
        {u"0100 123-4567", u"201001234567"},  // local Egyptian mobile
        {u"+20 (100) 1234567", u"201001234567"},
        {u"00201001234567", u"201001234567"},
        {u"٠١٠٠١٢٣٤٥٦٧", u"201001234567"},  // Arabic-Indic digits
        {u"", u""},                          // no recipient: the message alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.phone).toStdString());
        // The conversion to Latin-1 would lose Arabic letters, so this works only if the link is
        // already fully percent-encoded. "EG" is the country whose code replaces the leading zero:
        // 0100 123-4567 becomes 201001234567.
        const QUrl url = QUrl::fromEncoded(courierWhatsAppLink(QString::fromUtf16(c.phone), u"EG"_s, message).toLatin1());
        EXPECT_EQ(url.scheme() + u"://"_s + url.host() + url.path(), u"https://wa.me/"_s + QString::fromUtf16(c.number));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItems().size(), 1);  // the "&" did not split the message
        EXPECT_EQ(query.queryItemValue(u"text"_s, QUrl::FullyDecoded), message);
        // The encoded form is checked as well, since the decoded comparison alone does not show
        // that "&" and the line break travel as escapes.
        EXPECT_TRUE(url.toEncoded().contains("%26")) << url.toEncoded().toStdString();
        EXPECT_TRUE(url.toEncoded().contains("%0A"));
    }
}
