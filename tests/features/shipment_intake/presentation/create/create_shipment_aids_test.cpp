/*
 * Tests two helpers of the create-shipment form: the card that recognises a returning customer by
 * phone, and the area chips under the city field. The card's text and warning rule are checked on
 * a bare card fed with parsed JSON, the rest on the whole screen. There a typed phone starts
 * lookupWait, elapse() ends that pause, and the fake backend answers with replies registered
 * beforehand. Answers arrive asynchronously, so a test waits for the card before reading it.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen_fixture.h"
#include "features/shipment_intake/presentation/create/customer_history_card.h"
#include "features/shipment_intake/presentation/create/customer_location_row.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace std::chrono_literals;
using namespace tarvo;

namespace {

constexpr const char* lookupPath = "/api/v1/shipments/customer-lookup";

// Joins the answer without escaping, so name must hold no quote or backslash. more is pasted
// straight after the returned count and therefore has to start with a comma when it is not empty.
std::string foundCustomer(const char* name, int total, int delivered, int returned, const char* more = "") {
    return std::string(R"({"data":{"found":true,"customer_name":")") + name + R"(","total_shipments":)" +
           std::to_string(total) + R"(,"delivered":)" + std::to_string(delivered) + R"(,"returned":)" +
           std::to_string(returned) + more + "}}";
}

class CreateShipmentAidsTest : public CreateShipmentScreenTest {
protected:
    // As a member it is in place before SetUp() and the test body run, which the English texts
    // expected below rely on.
    ScopedLanguage english{u"en"_s};

    // Narrows the recorded traffic to customer lookups, so other requests of the screen do not
    // disturb the counts.
    QList<RecordedRequest> lookups() const { return backend.requestsTo("GET", QString::fromLatin1(lookupPath)); }
    bool cardShown() const { return find("create-history-card")->isVisible(); }
    QString cardLine() const { return find<ThemedText>("create-history-line")->text(); }
    // The chips share one object name, so they are told apart by their text. Their order is that
    // of findChildren, which the tests read as the order of the suggestions.
    QStringList chips() const {
        QStringList shown;
        for (AppButton* chip : find("create-city-suggestions")->findChildren<AppButton*>(u"create-city-suggestion"_s))
            shown << chip->text();
        return shown;
    }
};

}  // namespace

TEST(CustomerHistoryCard, CountsTheReturnsAndWarnsWhenTheCustomerReturnsMany) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* name;
        const char* reply;
        bool warns;
        QString line;
    } cases[] = {
        {"two of six returned", R"({"customer_name":"Mona","total_shipments":6,"delivered":4,"returned":2})", true,
         u"Returning customer: Mona · received 4 of 6, returned 2"_s},
        {"two of seven returned", R"({"customer_name":"Mona","total_shipments":7,"delivered":5,"returned":2})", false,
         u"Returning customer: Mona · received 5 of 7, returned 2"_s},
        {"one return of two is no high rate", R"({"customer_name":"Mona","total_shipments":2,"returned":1})", false,
         u"Returning customer: Mona · received 0 of 2, returned 1"_s},
        {"nothing returned", R"({"customer_name":"Mona","total_shipments":3,"delivered":3,"returned":0})", false,
         u"Returning customer: Mona · received 3 of 3"_s},
        {"fractions cut, counts as text, no name", R"({"total_shipments":"6","delivered":3.9,"returned":2.7})", true,
         u"Returning customer:  · received 3 of 6, returned 2"_s},
        {"unreadable counts are none", R"({"customer_name":7,"total_shipments":[1],"returned":1e300})", false,
         u"Returning customer:  · received 0 of 0"_s},
        {"the largest counts", R"({"total_shipments":9000000000000000000,"returned":9000000000000000000})", true,
         u"Returning customer:  · received 0 of 9000000000000000000, returned 9000000000000000000"_s},
    };
    // The host owns the card. One card serves the cases in turn, so a warning raised by one case
    // must be taken back by the next.
    QWidget host;
    auto& card = *new CustomerHistoryCard([](const Json&) {}, &host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card.present(Json::parse(c.reply));
        EXPECT_EQ(findByKey<ThemedText>(&card, u"create-history-line"_s)->text(), c.line);
        // The host is not shown, so isVisible() would be false in every case; isVisibleTo() tells
        // whether the warning would show together with its host.
        EXPECT_EQ(findByKey(&card, u"create-history-warning"_s)->isVisibleTo(&host), c.warns);
        EXPECT_EQ(card.findChild<TintedIconView*>()->colour(), c.warns ? AppPalette::amber500 : AppPalette::sky500);
    }
}

TEST_F(CreateShipmentAidsTest, TheCityFieldSuggestsAreasAndAChipWritesItsName) {
    open();
    EXPECT_FALSE(find("create-city-suggestions")->isVisible());
    typeText(find("create-city"), u"شبرا"_s);
    EXPECT_EQ(chips(), (QStringList{u"شبرا الخيمة"_s, u"شبراخيت"_s})) << "the typed area itself is no chip";
    click(find("create-city-suggestions")->findChildren<AppButton*>(u"create-city-suggestion"_s).first());
    EXPECT_EQ(find<QLineEdit>("create-city")->text(), u"شبرا الخيمة"_s);
    EXPECT_FALSE(find("create-city-suggestions")->isVisible());

    typeText(find("create-city"), u"ال"_s, Typing::replace);
    EXPECT_EQ(chips().size(), 6);
    EXPECT_EQ(chips().first(), u"مصر الجديدة"_s);
    // Nothing is typed after this: choosing the zone has to reorder the chips that are already
    // there.
    pick(find<QComboBox>("create-zone"), 5);
    EXPECT_EQ(chips().first(), u"الجيزة"_s) << "the chosen zone's governorate comes first";
}

TEST_F(CreateShipmentAidsTest, APhoneIsLookedUpAfterThePauseAndOnlyTheNewestAnswerShows) {
    ReplyGate slow;
    // The first request gets "Old", held back until slow.release(), and the second gets "Mona" at
    // once, so the answers arrive in the reverse order of the requests.
    backend.on("GET", QString::fromLatin1(lookupPath))
        .reply(FakeReply(200, foundCustomer("Old", 1, 1, 0).c_str()).heldBy(slow))
        .reply(200, foundCustomer("Mona", 6, 4, 2).c_str());
    open();
    typeText(find("create-phone"), u"010012345"_s);
    EXPECT_FALSE(lookupWait.running()) << "nine digits are no number to look up";
    // The tenth digit is an Arabic-Indic six. It makes the number long enough and is sent as a
    // plain 6.
    typeText(find("create-phone"), u"٦"_s);
    ASSERT_TRUE(lookupWait.running());
    EXPECT_TRUE(lookups().isEmpty());
    lookupWait.elapse();
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_EQ(lookups().first().rawQueryString, "phone=0100123456");

    typeText(find("create-phone"), u"+20 100 123 4567"_s, Typing::replace);
    lookupWait.elapse();
    ASSERT_TRUE(waitUntil([&] { return cardShown(); }));
    ASSERT_EQ(lookups().size(), 2);
    EXPECT_EQ(lookups().last().rawQueryString, "phone=%2B201001234567") << "a plus is never read as a blank";
    EXPECT_EQ(cardLine(), u"Returning customer: Mona · received 4 of 6, returned 2"_s);
    EXPECT_TRUE(find("create-history-warning")->isVisible());

    slow.release();
    // A negative check: the released answer gets 300 ms to arrive, and the wait has to run out
    // without "Old" appearing.
    EXPECT_FALSE(waitUntil([&] { return cardLine().contains(u"Old"_s); }, 300ms)) << "a late answer of an older number";

    // The same number written another way asks nothing again.
    typeText(find("create-phone"), u" "_s);
    lookupWait.elapse();
    EXPECT_EQ(lookups().size(), 2);
    EXPECT_TRUE(cardShown());

    // Below ten digits the card goes at once, without a request.
    typeText(find("create-phone"), u"+20 100 12"_s, Typing::replace);
    EXPECT_FALSE(lookupWait.running());
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(lookups().size(), 2);
}

TEST_F(CreateShipmentAidsTest, AFailedOrEmptyLookUpHidesTheCard) {
    backend.on("GET", QString::fromLatin1(lookupPath))
        .reply(200, foundCustomer("Mona", 2, 2, 0).c_str())
        .reply(500, R"({"message":"down"})")
        .reply(200, foundCustomer("Mona", 2, 2, 0).c_str())
        .reply(200, R"({"data":{"found":false}})");
    open();
    // Ten digits would already be looked up, but the pause is not elapsed here, so the first
    // request goes out with eleven.
    typeText(find("create-phone"), u"0100123456"_s);
    // Each number differs from the one before in its last digit only, so the card stays until the answer.
    const std::pair<QString, bool> answers[] = {{u"7"_s, true}, {u"8"_s, false}, {u"7"_s, true}, {u"9"_s, false}};
    for (const auto& answer : answers) {
        const QString& lastDigit = answer.first;
        const bool shown = answer.second;
        SCOPED_TRACE(lastDigit.toStdString());
        // The third number equals the first and must still send a request of its own, because
        // another number was looked up in between.
        const qsizetype before = lookups().size();
        if (before > 0) QTest::keyClick(find("create-phone"), Qt::Key_Backspace);
        typeText(find("create-phone"), lastDigit);
        // Until the answer comes, the card shows the previous result: hidden on the first pass,
        // visible when 8 follows the successful 7, hidden when 7 follows the failed 8.
        EXPECT_EQ(cardShown(), !shown && before > 0) << "the card waits for the answer";
        lookupWait.elapse();
        ASSERT_TRUE(waitUntil([&] { return lookups().size() == before + 1 && cardShown() == shown; }));
    }
}

TEST_F(CreateShipmentAidsTest, UseTheseDetailsFillsTheFormAndNeverReplacesAChosenZone) {
    // The latitude is text and the longitude a number, and both have to be read. The blanks around
    // the address are trimmed before it reaches the form.
    backend.on("GET", QString::fromLatin1(lookupPath))
        .reply(200, foundCustomer("Mona Ali", 2, 2, 0,
                                  R"(,"customer_address":" 12 Nile St ","customer_city":"Giza","zone_id":5,)"
                                  R"("customer_latitude":"30.05","customer_longitude":31.2)")
                        .c_str());
    // The answer names zone 5. The first pass has no zone, so 5 is taken; the second has chosen 4,
    // which must survive.
    for (const std::optional<qint64> chosen : {std::optional<qint64>(), std::optional<qint64>(4)}) {
        SCOPED_TRACE(chosen ? "a zone chosen" : "no zone chosen");
        open();
        if (chosen) pick(find<QComboBox>("create-zone"), *chosen);
        typeText(find("create-phone"), u"01001234567"_s);
        lookupWait.elapse();
        ASSERT_TRUE(waitUntil([&] { return cardShown(); }));
        click(screen, u"create-history-use"_s);
        EXPECT_EQ(find<QLineEdit>("create-name")->text(), u"Mona Ali"_s);
        EXPECT_EQ(find<QPlainTextEdit>("create-address")->toPlainText(), u"12 Nile St"_s);
        EXPECT_EQ(find<QLineEdit>("create-city")->text(), u"Giza"_s);
        EXPECT_EQ(find<QLineEdit>("create-phone")->text(), u"01001234567"_s);
        EXPECT_EQ(screen->findChild<CustomerLocationRow*>()->point(), std::optional(GeoPoint{30.05, 31.2}));
        EXPECT_EQ(find<QComboBox>("create-zone")->currentData(), chosen.value_or(5));
        if (!chosen) {
            EXPECT_TRUE(pricingWait.running()) << "the new zone is priced";
        }
        EXPECT_TRUE(cardShown());
    }
}

TEST_F(CreateShipmentAidsTest, GalleryTheSuggestionsAndTheWarningCardInBothLanguages) {
    backend.on("GET", QString::fromLatin1(lookupPath)).reply(200, foundCustomer("منى علي", 6, 4, 2).c_str());
    for (const char* language : {"ar", "en"}) {
        // The language is set before open(), so the screen is built in it. Two returns of six
        // bring up the warning form of the card.
        ScopedLanguage scoped(QString::fromLatin1(language));
        open();
        typeText(find("create-phone"), u"01001234567"_s);
        lookupWait.elapse();
        ASSERT_TRUE(waitUntil([&] { return cardShown(); }));
        typeText(find("create-city"), u"شبر"_s);
        EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"create_shipment_aids_"_s + QString::fromLatin1(language))));
    }
}
