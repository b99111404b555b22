/*
 * Tests the screen on which a seller hands orders to a carrier, either by scanned or pasted codes
 * or by ticking orders in a list. The two ways fill separate collections, codes() and picked(),
 * and the mode in force decides which of them goes into the POST. A successful answer replaces the
 * form with a result card that tells what was handed, skipped and missing, and offers a print when
 * there is a run sheet. Tests queue the carriers reply before open(), which waits for that list to
 * load. The last test writes gallery images instead of checking behaviour.
 */
#include "features/seller/presentation/screens/carrier_handover_screen.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/ready_orders_picker.h"
#include "framework/view/lazy_list.h"
#include "support/gallery.h"
#include "support/rendered_pdf.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Named for the active carriers only. The stopped c3 is in both lists, so the tests can check that
// it is neither offered nor chosen.
constexpr const char* twoActive = R"({"data":{"carriers":[
    {"id":"c1","name":"Aramex"},{"id":"c2","name":"Bosta"},{"id":"c3","name":"Old","is_active":false}]}})";
constexpr const char* oneActive = R"({"data":{"carriers":[{"id":"c1","name":"Aramex"},{"id":"c3","name":"Old","is_active":false}]}})";
// The rows differ where the search needs it: s2 has its city under "city" instead of
// "customer_city" and is the only one with a shop's number, #77. A search for Giza finds it only
// if that second key is read too.
constexpr const char* threeReady = R"({"data":[
    {"id":"s1","tracking_number":"AWB-1","customer_name":"Mona","customer_city":"Cairo","amount_to_collect":100},
    {"id":"s2","tracking_number":"AWB-2","external_reference":"#77","customer_name":"Omar","city":"Giza","amount_to_collect":50.5},
    {"id":"s3","tracking_number":"AWB-3","customer_name":"Salma","customer_city":"Alexandria","amount_to_collect":0}]})";

class CarrierHandoverScreenTest : public SellerDialogTest {
protected:
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
    FakeRoute& ready = backend.on("GET", u"/api/v1/shipments"_s);
    // Null until open() runs, and the helpers below use it unchecked, so a test has to open the
    // page first. Each open() points it at the new page.
    CarrierHandoverScreen* screen = nullptr;

    // Shows a new screen and waits until the carriers have loaded and the submit button is
    // visible, because the chosen carrier and the button's label depend on that list. It uses
    // EXPECT since a fatal assertion cannot stand in a function that returns a value, so a
    // time-out is recorded and the test goes on.
    CarrierHandoverScreen* open(std::optional<QString> carrier = std::nullopt, bool pick = false,
                                QSize size = QSize(1000, 800)) {
        screen = showPage(new CarrierHandoverScreen(std::move(carrier), pick), size);
        EXPECT_TRUE(waitUntil([&] {
            return !container().read(sellerCarriersProvider).isLoading() &&
                   findByKey<QWidget>(screen, u"handover-submit"_s)->isVisible();
        }));
        return screen;
    }
    QString submitLabel() const { return findByKey<AppButton>(screen, u"handover-submit"_s)->text(); }
    QLineEdit* scanEdit() const { return screen->scanField()->edit(); }
    // Lists only the chips the lazy grid has on show, so with many codes the result is shorter
    // than codes().
    QStringList chips() const {
        QStringList shown;
        for (QWidget* chip : findByKey<LazyList>(screen, u"handover-code-grid"_s)->shownRows())
            shown << static_cast<QAbstractButton*>(chip)->text();
        return shown;
    }
    ReadyOrdersPicker* picker() const { return screen->findChild<ReadyOrdersPicker*>(); }
    // Waits for the row first, as the orders load after the picker appears. The click toggles the
    // box, so calling this twice for one id unticks it. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void tick(const QString& id) {
        ASSERT_TRUE(waitUntil([&] {
            auto* row = screen->findChild<QWidget*>(u"ready-order-"_s + id);
            return row && row->isVisible();
        }));
        click(findByKey<QCheckBox>(findByKey<QWidget>(screen, u"ready-order-"_s + id), u"ready-order-tick"_s));
    }
    // A missing widget gives an empty string, so this can be polled before the result card exists.
    // Visibility is not looked at: a hidden text is returned as well.
    QString shownText(const char* key) const {
        auto* text = screen->findChild<ThemedText*>(QString::fromLatin1(key));
        return text ? text->text() : QString();
    }
};

}  // namespace

TEST_F(CarrierHandoverScreenTest, TheCarrierComesFromTheRouteOnlyWhenActiveAndALoneActiveCarrierIsChosen) {
    // A carrier from the route counts only when it is active. Failing that, a lone active carrier
    // is taken, so the unknown zz ends in c1, while with two active ones nothing is chosen and the
    // seller has to decide.
    const struct {
        const char* name;
        const char* carriersAnswer;
        std::optional<QString> route;
        std::optional<QString> chosen;
    } cases[] = {
        {"the route's carrier", twoActive, u"c2"_s, u"c2"_s},
        {"two carriers and none in the route", twoActive, std::nullopt, std::nullopt},
        {"a stopped carrier in the route", twoActive, u"c3"_s, std::nullopt},
        {"an unknown carrier and one active", oneActive, u"zz"_s, u"c1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        carriers.clear().reply(200, c.carriersAnswer);
        // Without this the new screen could be given the carriers read in the round before.
        container().invalidate(sellerCarriersProvider);
        open(c.route);
        EXPECT_EQ(screen->chosenCarrier(), c.chosen);
        auto* box = findByKey<QComboBox>(screen, u"handover-carrier-box"_s);
        EXPECT_EQ(box->findData(u"c3"_s), -1) << "stopped carriers are not offered";
        // With nothing chosen the box's current data reads as an empty string, which is what
        // value_or supplies for comparison.
        EXPECT_EQ(box->currentData().toString(), c.chosen.value_or(QString()));
    }
}

TEST_F(CarrierHandoverScreenTest, TypedAndPastedCodesSplitAndKeepTheirFirstPlaceAndCase) {
    carriers.reply(200, twoActive);
    open(u"c1"_s);
    EXPECT_TRUE(waitUntil([&] { return scanEdit()->hasFocus(); })) << "the scan field waits for the scanner";
    EXPECT_EQ(submitLabel(), u"Hand over"_s);
    EXPECT_EQ(shownText("handover-no-codes"), u"No orders scanned yet."_s);

    // Comma, blank, semicolon and line break all split, giving a, b, c and b, and the second b is
    // dropped. No key is pressed here: the line break inside the text is enough to commit it.
    scanEdit()->insert(u"a, b;c\nb"_s);  // a pasted list ends up with its line break
    EXPECT_EQ(screen->codes(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_TRUE(scanEdit()->text().isEmpty());
    typeText(scanEdit(), u"A"_s);
    QTest::keyClick(scanEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return screen->codes().size() == 4; }));
    EXPECT_EQ(screen->codes().last(), u"A"_s) << "letter case counts";
    typeText(scanEdit(), u"b\u060C a"_s);
    QTest::keyClick(scanEdit(), Qt::Key_Return);
    EXPECT_EQ(screen->codes().size(), 4) << "a code scanned again is listed once";

    typeText(scanEdit(), u" , ;  "_s);
    QTest::keyClick(scanEdit(), Qt::Key_Return);
    EXPECT_EQ(scanEdit()->text(), u" , ;  "_s) << "nothing to add leaves the field as it was";
    EXPECT_EQ(screen->codes().size(), 4);

    // The chips follow a change of codes with a delay, hence the wait. They run in the reverse of
    // codes(), which keeps the order of first scan.
    ASSERT_TRUE(waitUntil([&] { return chips().size() == 4; }));
    EXPECT_EQ(chips(), (QStringList{u"A"_s, u"c"_s, u"b"_s, u"a"_s})) << "newest first";
    EXPECT_EQ(shownText("handover-codes-count"), u"4 orders"_s);
    EXPECT_EQ(submitLabel(), u"Hand 4 orders to Aramex"_s);
    // All chips share one object name, so the one to click is found by its text. A click on a chip
    // removes its code.
    for (QAbstractButton* chip : screen->findChildren<QAbstractButton*>(u"handover-code"_s))
        if (chip->text() == u"b"_s) click(chip);
    EXPECT_EQ(screen->codes(), (QStringList{u"a"_s, u"c"_s, u"A"_s}));
    clickShown(screen, u"handover-clear-codes"_s);
    EXPECT_TRUE(screen->codes().isEmpty());
    EXPECT_EQ(submitLabel(), u"Hand over"_s);
}

TEST_F(CarrierHandoverScreenTest, APastedThousandMakesOnlyTheChipsInViewAndEachStillRemovesItsOwnCode) {
    carriers.reply(200, twoActive);
    open(u"c1"_s);
    QString pasted;
    // The codes run from AWB-1000 to AWB-1999. With the newest first, row n shows 1999 - n: row 0
    // is AWB-1999 and row 500 is AWB-1499. Each code ends in a line break, so the paste commits
    // without Return.
    for (int i = 0; i < 1000; ++i) pasted += u"AWB-"_s + QString::number(1000 + i) + u"\n"_s;
    scanEdit()->insert(pasted);
    ASSERT_EQ(screen->codes().size(), 1000);
    auto* grid = findByKey<LazyList>(screen, u"handover-code-grid"_s);
    ASSERT_TRUE(waitUntil([&] { return !chips().isEmpty(); }));
    EXPECT_LT(grid->rowsMade(), 300) << "chips are made for the codes in view, not for all of them";
    EXPECT_EQ(chips().first(), u"AWB-1999"_s) << "newest first";
    EXPECT_EQ(shownText("handover-codes-count"), u"1000 orders"_s);

    // Row 500 lies far outside the first view, so its chip is made or reused only after this
    // scroll. Its click has to act on the code of the row it holds now, not on one it showed
    // earlier.
    grid->scrollToRow(500);
    QAbstractButton* middle = nullptr;
    // The assignment inside the condition is meant: it keeps the chip found by the poll that
    // succeeds. Until the row has been made there is no widget, and the cast passes the null on.
    ASSERT_TRUE(waitUntil([&] { return (middle = qobject_cast<QAbstractButton*>(grid->rowWidget(500))); }));
    EXPECT_EQ(middle->text(), u"AWB-1499"_s);
    EXPECT_EQ(middle->accessibleName(), u"Remove AWB-1499"_s);
    click(middle);
    EXPECT_EQ(screen->codes().size(), 999);
    EXPECT_FALSE(screen->codes().contains(u"AWB-1499"_s)) << "a re-bound chip removes the code it shows now";
    EXPECT_TRUE(screen->codes().contains(u"AWB-1498"_s));
}

TEST_F(CarrierHandoverScreenTest, PickModeLoadsAtOnceAndTheSearchKeepsHiddenTicks) {
    carriers.reply(200, twoActive);
    ready.reply(200, threeReady);
    open(std::nullopt, true);
    ASSERT_TRUE(waitUntil([&] { return picker() && picker()->isVisible(); }));
    // One read shows that the picker loads by itself and that becoming visible does not start a
    // second load.
    EXPECT_EQ(ready.hits(), 1);
    EXPECT_EQ(findByKey<AppSectionCard>(screen, u"ready-orders-card"_s)->findChild<ThemedText*>()->text(),
              u"Ready orders (3)"_s);
    tick(u"s1"_s);
    EXPECT_EQ(submitLabel(), u"Hand over 1 orders"_s) << "no carrier chosen yet";

    // The search trims and ignores case, so "  GIZ" still matches Giza and leaves s2 as the only
    // row.
    typeText(picker()->search(), u"  GIZ"_s);
    ASSERT_EQ(picker()->shown().size(), 1);
    EXPECT_EQ(picker()->shown()[0].id, u"s2"_s);
    // Select-all speaks for the shown rows only. s1 is ticked but filtered out, so the box is
    // clear, and clicking it adds s2 to the s1 already picked.
    EXPECT_FALSE(picker()->selectAll()->isChecked());
    click(picker()->selectAll());
    EXPECT_EQ(screen->picked(), (QSet<QString>{u"s1"_s, u"s2"_s})) << "the hidden tick stays";
    EXPECT_TRUE(picker()->selectAll()->isChecked());
    typeText(picker()->search(), u"#77"_s, Typing::replace);
    EXPECT_EQ(picker()->shown().size(), 1) << "the shop's order number is searched too";
    // s2 is again the only row shown and is ticked, so this click clears s2 alone and leaves s1.
    click(picker()->selectAll());
    EXPECT_EQ(screen->picked(), (QSet<QString>{u"s1"_s}));

    typeText(picker()->search(), u"nobody"_s, Typing::replace);
    EXPECT_TRUE(picker()->shown().isEmpty());
    // With no rows to act on, the click must neither change the picks nor leave the box checked,
    // which would claim that something was selected.
    click(picker()->selectAll());
    EXPECT_FALSE(picker()->selectAll()->isChecked());
    EXPECT_EQ(screen->picked(), (QSet<QString>{u"s1"_s}));

    // One order is still ticked, so the missing carrier alone is what stops the request.
    clickShown(screen, u"handover-submit"_s);
    EXPECT_EQ(windowSnack(), u"Choose the carrier first."_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).isEmpty());
}

TEST_F(CarrierHandoverScreenTest, TicksThenScanModeSendOnlyTheScannedCodes) {
    carriers.reply(200, twoActive);
    ready.reply(200, threeReady);
    handovers.reply(200, R"({"data":{"handed":1}})");
    open(u"c2"_s, true);
    tick(u"s1"_s);
    tick(u"s3"_s);
    EXPECT_EQ(submitLabel(), u"Hand 2 orders to Bosta"_s);
    // Leaving pick mode takes both ticks out of play: the label and the submit now look at the
    // codes, and there are none yet.
    clickShown(screen, u"handover-mode-scan"_s);
    EXPECT_EQ(submitLabel(), u"Hand over"_s);
    clickShown(screen, u"handover-submit"_s);
    EXPECT_EQ(windowSnack(), u"Scan or pick the orders to hand over."_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).isEmpty());

    screen->addCodes(u"AWB-9"_s);
    clickShown(screen, u"handover-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"handover-result"_s); }));
    // The whole body is compared, so a shipment_ids entry left over from the earlier ticks would
    // fail here.
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/handovers"_s), JsonIs(R"({"carrier_id":"c2","codes":["AWB-9"]})"));

    clickShown(screen, u"handover-more"_s);
    clickShown(screen, u"handover-mode-pick"_s);
    ASSERT_TRUE(waitUntil([&] { return picker()->isVisible(); }));
    // The ticks made before the first handover must be gone by now. tick() toggles, so a leftover
    // tick on s1 or s3 would be switched off here and its id would be absent from the body below.
    tick(u"s3"_s);
    tick(u"s1"_s);
    clickShown(screen, u"handover-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).size() == 2; }));
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/handovers"_s),
                JsonIs(R"({"carrier_id":"c2","shipment_ids":["s1","s3"]})"))
        << "ticks go in the list's order, without codes";
}

TEST_F(CarrierHandoverScreenTest, TheResultCardTellsWhatWasHandedRefusedAndNotFound) {
    carriers.reply(200, twoActive);
    // The three answers are a refusal, a mixed outcome and one with nothing handed. Amounts come
    // both as a number and as a string: 100 and "50.5" add up to the 150.5 EGP on the card.
    handovers.reply(422, R"({"message":"carrier is closed today"})")
        .reply(200, R"({"data":{"runsheet_id":77,"handed":2,
            "shipments":[{"id":"s1","tracking_number":"AWB-1","amount_to_collect":100},
                         {"id":"s2","tracking_number":"AWB-2","amount_to_collect":"50.5"}],
            "skipped":[{"tracking_number":"AWB-3","customer_name":"Salma","reason":"on_other_sheet"},
                       {"tracking_number":"AWB-4","reason":"Delivered"}],
            "missing":["X-1","X-2"]}})")
        .reply(200, R"({"data":{"handed":0,"missing":["X-3"]}})");
    const ProviderSubscription report = watchedReport();
    open(u"c1"_s);
    screen->addCodes(u"AWB-1 AWB-2 AWB-3 AWB-4 X-1 X-2"_s);
    clickShown(screen, u"handover-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return windowSnack() == u"carrier is closed today"_s; }));
    EXPECT_EQ(screen->codes().size(), 6) << "a refused handover keeps what was collected";

    // Counted after the refusal, so that a rise belongs to the handover that went through.
    const int reads = carriers.hits();
    clickShown(screen, u"handover-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"handover-result"_s); }));
    auto* card = findByKey<AppSectionCard>(screen, u"handover-result"_s);
    QStringList texts;
    for (ThemedText* text : card->findChildren<ThemedText*>()) texts << text->text();
    EXPECT_TRUE(texts.contains(u"2 orders handed to Aramex"_s));
    EXPECT_TRUE(texts.contains(u"They carry 150.5 EGP to collect. Print the sheet for their driver to sign."_s))
        << texts.join(u" | "_s).toStdString();
    EXPECT_EQ(shownText("handover-skipped-heading"), u"2 not handed over:"_s);
    QStringList skipped;
    for (ThemedText* line : card->findChildren<ThemedText*>(u"handover-skipped"_s)) skipped << line->text();
    // The reason on_other_sheet has a wording of its own, while Delivered is told by the general
    // line about the order's status.
    EXPECT_EQ(skipped, (QStringList{u"• AWB-3 (Salma): On another handover sheet"_s,
                                    u"• AWB-4 (): Its status does not allow a handover now"_s}));
    EXPECT_EQ(shownText("handover-missing-heading"), u"These numbers were not found:"_s);
    EXPECT_EQ(shownText("handover-missing"), u"X-1  ·  X-2"_s);
    for (const char* button : {"handover-print", "handover-more", "handover-back-to-carriers"})
        EXPECT_NE(card->findChild<QWidget*>(QString::fromLatin1(button)), nullptr) << button;
    EXPECT_FALSE(findByKey<QWidget>(screen, u"handover-scan-card"_s)->isVisible()) << "the card replaces the form";
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "the report reads again";

    // Going on to more orders brings the form back with its codes cleared and its carrier kept, so
    // a further batch needs no new choice.
    clickShown(screen, u"handover-more"_s);
    EXPECT_TRUE(findByKey<QWidget>(screen, u"handover-scan-card"_s)->isVisible());
    EXPECT_TRUE(screen->codes().isEmpty());
    EXPECT_EQ(screen->chosenCarrier(), u"c1"_s);
    screen->addCodes(u"X-3"_s);
    clickShown(screen, u"handover-submit"_s);
    // Waits for the new number and not merely for a card, since a card was on show before as well.
    ASSERT_TRUE(waitUntil([&] { return shownText("handover-missing") == u"X-3"_s; }));
    // The earlier pointer belongs to the first result, so the card is looked up again before its
    // children are checked.
    card = findByKey<AppSectionCard>(screen, u"handover-result"_s);
    // This answer has neither a runsheet_id nor a skipped list, so the card goes without the print
    // button and the skipped heading.
    EXPECT_EQ(card->findChild<QWidget*>(u"handover-print"_s), nullptr) << "no sheet, no print";
    EXPECT_EQ(card->findChild<QWidget*>(u"handover-skipped-heading"_s), nullptr);
    clickShown(card, u"handover-back-to-carriers"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/carriers"_s; }));
}

TEST_F(CarrierHandoverScreenTest, TheSheetPrintsAsAStandardRunsheetWithTheCarrierAsCourierAndMoneyAndAddresses) {
    carriers.reply(200, twoActive);
    handovers.reply(200, R"({"data":{"runsheet_id":77,"handed":1}})");
    // The 77 from the handover's answer leads to this route when printing. The first read is
    // refused so that the test can try a second time.
    backend.on("GET", u"/api/v1/runsheets/77"_s)
        .reply(422, R"({"message":"sheet not ready"})")
        .reply(200, R"({"data":{"id":77,"courier_id":"c1","created_at":"2026-12-17T08:00:00Z"}})");
    // Printing reads the sheet's orders from the shipments route, the same one pick mode uses. The
    // amount and the address set here are looked for in the PDF below.
    ready.reply(200, QByteArray::fromStdString(
                         Json{{"data", Json::array({shipmentRow(u"s1"_s, R"({"amount_to_collect":1234.5,
                                 "customer_address":"12 Nile Corniche Street"})")})}}
                             .dump()));
    open(u"c1"_s);
    screen->addCodes(u"AWB-s1"_s);
    clickShown(screen, u"handover-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"handover-print"_s); }));
    clickShown(screen, u"handover-print"_s);
    ASSERT_TRUE(waitUntil([&] { return windowSnack() == u"sheet not ready"_s; }));
    // The button is found anew in every poll, so the wait holds even if the card is rebuilt after
    // the failure.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<AppButton*>(u"handover-print"_s) &&
                                       screen->findChild<AppButton*>(u"handover-print"_s)->isEnabled(); }))
        << "a failed print can be tried again";
    clickShown(screen, u"handover-print"_s);
    PrintPreviewScaffold* preview = nullptr;
    // The preview can be on show before its document is ready, so the wait asks for both. It is
    // searched for in the whole window because it is not looked for as a part of the screen.
    ASSERT_TRUE(waitUntil([&] { return (preview = window->findChild<PrintPreviewScaffold*>()) && !preview->bytes().isEmpty(); }));
    const RenderedPdf pdf(preview->bytes());
    ASSERT_TRUE(pdf.loaded());
    // The text comes back without blanks, hence NileCornicheStreet and TemplateStandard below. The
    // amount 1234.5 is printed with two decimals.
    const QString text = pdf.compactText(0);
    EXPECT_TRUE(text.contains(u"Aramex"_s)) << "the carrier stands where the courier would";
    EXPECT_TRUE(text.contains(u"NileCornicheStreet"_s)) << "the address column";
    EXPECT_TRUE(text.contains(u"COD"_s) && text.contains(u"1234.50"_s)) << "the money columns: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"TemplateStandard"_s));
}

TEST_F(CarrierHandoverScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the screen is built, so that the whole page is made
        // under the look being photographed.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        carriers.clear().reply(200, twoActive);
        ready.clear().reply(200, threeReady);
        container().invalidate(sellerCarriersProvider);
        for (const QSize size : {QSize(1200, 900), QSize(420, 900)}) {
            // Each width gets a new screen, which starts in scan mode, so the scan image has to be
            // taken before the switch to the picker.
            open(u"c1"_s, false, size);
            screen->addCodes(u"AWB-100200300 AWB-100200301 RT-7 #88"_s);
            const QString name = u"carrier_handover_"_s + QString::fromLatin1(look.name) + u'_' +
                                 QString::number(size.width());
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(name + u"_scan"_s)));
            clickShown(screen, u"handover-mode-pick"_s);
            ASSERT_TRUE(waitUntil([&] { return picker() && picker()->isVisible(); }));
            tick(u"s2"_s);
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(name + u"_pick"_s)));
        }
    }
    // The theme applies to the whole application and would outlast the loop, so it is set back for
    // the tests that follow in this process.
    applyThemeToApplication(AppTheme::lightTheme());
}
