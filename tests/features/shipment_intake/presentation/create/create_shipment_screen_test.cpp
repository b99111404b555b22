/*
 * Drives the create form the way a user would and checks what it shows and what it sends. Most
 * tests script the quote and create answers, open the form, fill it, let the pricing pause end and
 * then press a submit button. Pricing is the thread through them: a quote has to arrive before a
 * shipment goes out, and its final cost travels in the create request. The remaining tests cover
 * the merchant chooser, the way back, and pictures of the form in both languages. Widgets found
 * before an open() belong to the earlier window and must be looked up again after it.
 */
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen_fixture.h"
#include "support/blank_routes.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The parts add up to the final cost: 45 + 15 - 5 = 55, the figure a create request must carry as
// shipping_cost.
const char* pricedAnswer = R"({"data":{"final_cost":55,"base_cost":45,"cod_fee":15,"discount":5}})";

}  // namespace

TEST_F(CreateShipmentScreenTest, AZoneIsPricedOnlyAfterThePauseAndTheQuoteShowsItsBreakdown) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer);
    open();
    EXPECT_EQ(quoteCase(), QuoteCase::noInputs);
    EXPECT_FALSE(find<AppButton>("create-submit")->isEnabled());
    // Arabic-Indic digits for 100; the quote request below must carry the plain number.
    typeText(find("create-cod"), u"١٠٠"_s);
    pick(find<QComboBox>("create-zone"), 4);
    EXPECT_EQ(quoteCase(), QuoteCase::waiting);
    EXPECT_TRUE(find<AppButton>("create-submit")->isEnabled());
    // The zone is picked and the button is already enabled, yet nothing may reach the backend
    // while the pause is still running.
    EXPECT_TRUE(quotes().isEmpty());

    pricingWait.elapse();
    ASSERT_TRUE(waitUntil([&] { return quoteCase() == QuoteCase::priced; }));
    ASSERT_EQ(quotes().size(), 1);
    EXPECT_EQ(quotes().first().queryValue(u"merchant_id"_s), u"u1"_s);
    EXPECT_EQ(quotes().first().queryValue(u"zone_id"_s), u"4"_s);
    EXPECT_EQ(quotes().first().queryValue(u"cod"_s).toDouble(), 100);
    // The minus here is the typographic sign U+2212, not a hyphen, so the text must match to the
    // character.
    EXPECT_TRUE(find<ThemedText>("create-quote-breakdown")->text().contains(u"Discount: −"_s));
    // The breakdown's lines under the quote each have their line's height.
    QApplication::processEvents();
    // One line break means at least two lines, which is what makes the check for cut texts below
    // worth doing.
    EXPECT_GE(find<ThemedText>("create-quote-breakdown")->text().count(u'\n'), 1);
    EXPECT_TRUE(cutTexts(screen).isEmpty()) << cutTexts(screen).join(u"; "_s).toStdString();

    // An edit that leaves the same question asks nothing again.
    typeText(find("create-cod"), u" "_s);
    EXPECT_FALSE(pricingWait.running());
    EXPECT_EQ(quoteCase(), QuoteCase::priced);
}

TEST_F(CreateShipmentScreenTest, APressWhileTheQuoteWaitsAsksItAtOnceAndSendsItsCost) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer);
    // The answers are used in order: the first create is refused with 422 and the second succeeds.
    backend.on("POST", u"/api/v1/shipments"_s).reply(422, R"({"message":"zone closed"})").reply(201, createdAnswer().c_str());
    open();
    fillValidShipment();
    pick(find<QComboBox>("create-zone"), 4);
    // The pause has not been ended by the test, so the press itself must ask for the quote and
    // then go on to create the shipment.
    click(screen, u"create-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return !snack().isEmpty(); }));
    // The press used up the pause; if it were still running, a second quote could follow for the
    // same question.
    EXPECT_FALSE(pricingWait.running());
    EXPECT_EQ(quotes().size(), 1);
    ASSERT_EQ(creates().size(), 1);
    const Json body = jsonOf(creates().first().body);
    // 55 is final_cost from the quote, not base_cost, so the figure sent is the one the merchant
    // was shown.
    EXPECT_EQ(body["shipping_cost"], 55);
    // The phone was typed as "+20 100 123 4567"; the spaces are dropped and the plus sign is kept.
    EXPECT_EQ(body["customer_phone"], "+201001234567");
    EXPECT_EQ(body["zone_id"], 4);
    EXPECT_EQ(body["merchant_id"], "u1");

    // A failed create keeps every value and lets the user press again.
    EXPECT_TRUE(snack().startsWith(u"Error: "_s)) << snack().toStdString();
    EXPECT_EQ(find<QLineEdit>("create-name")->text(), u"Mona Ali"_s);
    // The toast and the button's return need not come in the same step, and a press on a disabled
    // button would be lost.
    ASSERT_TRUE(waitUntil([&] { return find<AppButton>("create-submit")->isEnabled(); }));
    click(screen, u"create-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return snack() == u"Shipment created successfully"_s; }));
    EXPECT_EQ(creates().size(), 2);
    // Nothing in the form changed after the refusal, so the second press reuses the price it has.
    EXPECT_EQ(quotes().size(), 1);
}

TEST_F(CreateShipmentScreenTest, AFailedQuoteRefusesTheShipmentUntilRetryPricesIt) {
    // Three answers in order: a server error, a 200 that has "cost" but no "final_cost", and a
    // complete quote. The second one looks like success by its status alone.
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(500, "{}").reply(200, R"({"data":{"cost":55}})").reply(200, pricedAnswer);
    open();
    fillValidShipment();
    pick(find<QComboBox>("create-zone"), 4);
    pricingWait.elapse();
    ASSERT_TRUE(waitUntil([&] { return quoteCase() == QuoteCase::failed; }));
    EXPECT_FALSE(find<AppButton>("create-submit")->isEnabled());
    EXPECT_FALSE(find<AppButton>("create-submit-another")->isEnabled());

    // An answer without a readable final cost is a failure too, never a free shipment.
    click(screen, u"create-quote-retry"_s);
    // The status was already failed before the press, so the count of two requests is needed to
    // tell that the retry was really asked.
    ASSERT_TRUE(waitUntil([&] { return quotes().size() == 2 && quoteCase() == QuoteCase::failed; }));
    click(screen, u"create-quote-retry"_s);
    ASSERT_TRUE(waitUntil([&] { return quoteCase() == QuoteCase::priced; }));
    EXPECT_TRUE(find<AppButton>("create-submit")->isEnabled());
    EXPECT_TRUE(creates().isEmpty());
}

TEST_F(CreateShipmentScreenTest, FieldMessagesShowOnSubmitOnlyAndStopTheShipment) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer);
    open();
    typeText(find("create-name"), u"M"_s);
    // Replaced rather than added to, because the weight field starts with a value; 501 is just
    // past the limit of 500.
    typeText(find("create-weight"), u"501"_s, Typing::replace);
    // The item count is judged against a range of 2 to 100,000 here, so the 1 typed next falls
    // just below it.
    find<QCheckBox>("create-partial-delivery")->setChecked(true);
    typeText(find("create-item-count"), u"1"_s);
    EXPECT_TRUE(find<QLabel>("create-name-error")->isHidden());
    // The submit button needs a quote, so the zone is priced first; this is also why the zone
    // shows no error after the press.
    priceInZone(4);
    click(screen, u"create-submit"_s);
    EXPECT_EQ(find<QLabel>("create-name-error")->text(), u"Consignee name is required"_s);
    EXPECT_EQ(find<QLabel>("create-phone-error")->text(), u"Phone number is required"_s);
    EXPECT_EQ(find<QLabel>("create-weight-error")->text(), u"Weight cannot exceed 500"_s);
    EXPECT_EQ(find<QLabel>("create-item-count-error")->text(), u"Enter a whole number between 2 and 100,000"_s);
    EXPECT_TRUE(find<QLabel>("create-zone-error")->isHidden());
    EXPECT_TRUE(creates().isEmpty());
}

TEST_F(CreateShipmentScreenTest, ACodWithAThousandsCommaIsPricedAndSentAsThatSumAndASignOrExponentIsRefused) {
    // This one scripted answer is expected to serve the later quotes of the test as well.
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer);
    backend.on("POST", u"/api/v1/shipments"_s).reply(201, createdAnswer().c_str());
    open();
    fillValidShipment();
    priceInZone(4);
    // Typing cannot put a sign or a letter into the field; a restored draft or a paste can.
    for (const QString& refused : {u"-500"_s, u"1e9"_s}) {
        SCOPED_TRACE(refused.toStdString());
        find<QLineEdit>("create-cod")->setText(refused);
        click(screen, u"create-submit"_s);
        EXPECT_EQ(find<QLabel>("create-cod-error")->text(),
                  u"Enter a valid numeric value for Cash on Delivery (COD)"_s);
        // A refused sum must stop the create altogether; sending it as zero or as a cleaned-up
        // number would collect the wrong amount.
        EXPECT_TRUE(creates().isEmpty());
    }
    // Arabic-Indic digits with the Arabic comma U+060C; the field must keep the text as typed
    // instead of dropping the comma.
    typeText(find("create-cod"), u"١،٥٠٠"_s, Typing::replace);  // the Arabic comma is typed too
    EXPECT_EQ(find<QLineEdit>("create-cod")->text(), u"١،٥٠٠"_s);
    typeText(find("create-cod"), u"1,500"_s, Typing::replace);
    pricingWait.elapse();
    // The edits above changed the sum more than once, so the number of quotes is only bounded from
    // below; the last one must be for 1500.
    ASSERT_TRUE(waitUntil([&] { return quotes().size() >= 2 && quoteCase() == QuoteCase::priced; }));
    EXPECT_EQ(quotes().last().queryValue(u"cod"_s).toDouble(), 1500);
    click(screen, u"create-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return creates().size() == 1; }));
    EXPECT_EQ(jsonOf(creates().first().body)["amount_to_collect"], 1500.0);
}

TEST_F(CreateShipmentScreenTest, SaveAndAddAnotherKeepsThePlaceAndResetsTheParcel) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer).reply(200, pricedAnswer);
    backend.on("POST", u"/api/v1/shipments"_s).reply(201, createdAnswer().c_str());
    open();
    fillValidShipment();
    typeText(find("create-weight"), u"2"_s, Typing::replace);
    pick(find<QComboBox>("create-service-type"), u"zazudiz"_s);
    pick(find<QComboBox>("create-request-type"), u"PTP"_s);
    find<QCheckBox>("create-partial-delivery")->setChecked(true);
    typeText(find("create-item-count"), u"3"_s);
    // Zone 5 is the second in the list, so finding it still chosen after the reset cannot be
    // mistaken for a fall back to the first entry.
    priceInZone(5);
    click(screen, u"create-submit-another"_s);
    ASSERT_TRUE(waitUntil([&] { return snack() == u"Shipment saved. You can enter the next one"_s; }));
    ASSERT_EQ(creates().size(), 1);
    EXPECT_EQ(jsonOf(creates().first().body)["original_item_count"], 3);

    for (const char* key : {"create-name", "create-phone", "create-cod", "create-item-count"})
        EXPECT_TRUE(find<QLineEdit>(key)->text().isEmpty()) << key;
    // Weight goes back to its starting value instead of becoming empty like the fields above.
    EXPECT_EQ(find<QLineEdit>("create-weight")->text(), u"1.0"_s);
    EXPECT_EQ(find<QLineEdit>("create-city")->text(), u"Nasr City"_s);
    EXPECT_EQ(find<QComboBox>("create-zone")->currentData(), 5);
    EXPECT_EQ(find<QComboBox>("create-service-type")->currentData(), u"zazudiz"_s);
    EXPECT_EQ(find<QComboBox>("create-request-type")->currentData(), u"PTP"_s);
    EXPECT_FALSE(find<QCheckBox>("create-partial-delivery")->isChecked());
    // The reset form is a new question: it is priced again after the pause.
    EXPECT_TRUE(pricingWait.running());
}

TEST_F(CreateShipmentScreenTest, StaffChooseTheMerchantAndTheShipmentIsPricedForIt) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, pricedAnswer).reply(200, pricedAnswer);
    backend.on("POST", u"/api/v1/shipments"_s).reply(201, createdAnswer().c_str());
    role = UserRole::admin;
    open();
    EXPECT_EQ(find<QComboBox>("create-merchant")->count(), 2);
    fillValidShipment();
    // With no merchant chosen the form can still be priced, so the submit button can be pressed
    // and the refusal comes from the merchant check.
    priceInZone(4);
    click(screen, u"create-submit"_s);
    EXPECT_EQ(find<QLabel>("create-merchant-error")->text(), u"Choose the merchant first"_s);
    EXPECT_TRUE(creates().isEmpty());

    pick(find<QComboBox>("create-merchant"), u"m2"_s);
    pricingWait.elapse();
    // The status may still read priced from the earlier quote, so the count is checked along with
    // it.
    ASSERT_TRUE(waitUntil([&] { return quotes().size() == 2 && quoteCase() == QuoteCase::priced; }));
    EXPECT_EQ(quotes().last().queryValue(u"merchant_id"_s), u"m2"_s);
    click(screen, u"create-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return creates().size() == 1; }));
    EXPECT_EQ(jsonOf(creates().first().body)["merchant_id"], "m2");
}

TEST_F(CreateShipmentScreenTest, MerchantsWhoseIdsAreNumbersAreListedByTheTextOfTheirId) {
    role = UserRole::operation;
    // A numeric id 7 becomes the text "7", and the row whose id is null is left out, so three
    // merchants give two entries.
    merchants = {Json{{"id", 7}, {"store_name", "Nile"}}, Json{{"id", "m2"}, {"full_name", "Sara"}},
                 Json{{"id", nullptr}, {"store_name", "No id"}}};
    open();
    auto* merchant = find<QComboBox>("create-merchant");
    ASSERT_EQ(merchant->count(), 2);
    EXPECT_EQ(merchant->itemText(0), u"Nile"_s);
    EXPECT_EQ(merchant->itemData(0).toString(), u"7"_s);
}

TEST_F(CreateShipmentScreenTest, TheBackButtonShowsWheneverThePageCanGoBack) {
    // routed puts a page beneath the form; back and bar are the expected visibility of the button
    // and of the bar around it. The bar shows when the window is narrow or there is a page to go
    // back to, so only the wide, unrouted case hides it.
    const struct {
        bool routed;
        int width;
        bool back;
        bool bar;
    } cases[] = {{false, 1200, false, false}, {true, 1200, true, true}, {false, 700, false, true}, {true, 700, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routed << " " << c.width);
        // Drops the router of the case before, so that an unrouted case opens the form with none.
        router.reset();
        if (c.routed) {
            router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/shipments", "/create-shipment"})});
            router->go(u"/shipments"_s);
            router->push(u"/create-shipment"_s);
            ASSERT_TRUE(waitUntil([&] { return router->canPop(); }));
        }
        width = c.width;
        open();
        ASSERT_TRUE(waitUntil([&] { return screen->isVisible(); }));
        EXPECT_EQ(find("create-back")->isVisibleTo(screen), c.back);
        EXPECT_EQ(find("create-back")->parentWidget()->isVisibleTo(screen), c.bar);
        if (!c.back) continue;
        // The kit's back button, whose arrow follows the reading direction, at the bar's start edge.
        auto* back = findByKey<AppBackButton>(screen, u"create-back"_s);
        ASSERT_NE(back, nullptr);
        const QWidget* bar = back->parentWidget();
        // QRect::right() is x + width - 1, hence the extra 1. In a bar 1200 wide, a button 40 wide
        // at the right edge has x 1160 and right 1199, and 1200 - 1199 - 1 = 0.
        EXPECT_EQ(back->isRightToLeft() ? bar->width() - back->geometry().right() - 1 : back->x(), 0);
        click(back);
        ASSERT_TRUE(waitUntil([&] { return !router->canPop(); }));
        EXPECT_EQ(router->currentLocation(), u"/shipments"_s);
        // Alt+Left goes back as the button does.
        router->push(u"/create-shipment"_s);
        ASSERT_TRUE(waitUntil([&] { return router->canPop(); }));
        // The click above went back to the list, so the route is pushed again and a fresh form is
        // opened over it.
        open();
        ASSERT_TRUE(waitUntil([&] { return find("create-back")->isVisible(); }));
        // Shortcuts fire only in the active window. The result of the wait is discarded, so a
        // window that does not become active shows up as a failure of the canPop wait below.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
        ASSERT_TRUE(waitUntil([&] { return !router->canPop(); }));
    }
}

TEST_F(CreateShipmentScreenTest, CustomerServiceAndMerchantsChooseNoMerchant) {
    for (UserRole shown : {UserRole::customerService, UserRole::merchant}) {
        role = shown;
        open();
        // open() has shown the window, so false means the title or something around it is hidden,
        // not that nothing is on screen yet.
        EXPECT_FALSE(find("create-merchant-title")->isVisible());
    }
}

TEST_F(CreateShipmentScreenTest, GalleryWideAndNarrowInBothLanguages) {
    for (const char* language : {"ar", "en"}) {
        // Set before open() so the form is built in this language, and kept until both widths are
        // done.
        ScopedLanguage scoped(QString::fromLatin1(language));
        for (const int shownWidth : {1200, 700}) {
            width = shownWidth;
            // An admin's form includes the merchant chooser, so the pictures and the text checks
            // cover that row too.
            role = UserRole::admin;
            open();
            QApplication::processEvents();
            // The hint belongs to the wide layout: it must show at 1200 and not at 700.
            EXPECT_EQ(find("create-shortcut-hint")->isVisible(), shownWidth >= 1000);
            EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            const QString name = u"create_shipment_"_s + (shownWidth >= 1000 ? u"wide_"_s : u"narrow_"_s) +
                                 QString::fromLatin1(language);
            EXPECT_TRUE(grabToPng(screen, galleryImagePath(name)));
            EXPECT_TRUE(cutTexts(screen).isEmpty()) << cutTexts(screen).join(u"; "_s).toStdString();
        }
    }
}
