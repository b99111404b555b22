/*
 * Drives the seller's carrier dialogs against a fake backend: editing a carrier, stopping and
 * resuming it, recording a transfer of money and listing its cities. A test opens a dialog on the
 * fixture's window, types and clicks through widget keys, then checks the recorded request bodies
 * and what the window shows. The fixture stubs the carriers list and the PATCH route up front,
 * while tests that submit a transfer queue their own POST replies. Where a fresh read of the
 * report is expected, the test holds a subscription to it and watches the hits on the carriers
 * route grow.
 */
#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/network/laravel/laravel_scope.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/carrier_changes.h"
#include "features/seller/presentation/widgets/carrier_cities_dialog.h"
#include "features/seller/presentation/widgets/carrier_transfer_dialog.h"
#include "features/seller/presentation/widgets/edit_carrier_dialog.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/async/launch.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The slash in the id matters: in a request path it has to come out as c%2F1, or the id would read
// as two segments. In a JSON body it stays c/1, as the transfer's courier_id shows.
SellerCarrier aramex(double balance = 0) {
    SellerCarrier carrier;
    carrier.id = u"c/1"_s;
    carrier.name = u"Aramex"_s;
    carrier.phone = u"0100"_s;
    carrier.money.balance = balance;
    return carrier;
}

class CarrierDialogsTest : public SellerDialogTest {
protected:
    // Matched by prefix, since the carrier's id is part of the path. Both the edit dialog and the
    // stop or resume toggle land here.
    FakeRoute& changes = backend.onPrefix("PATCH", u"/api/v1/seller/carriers/"_s);
    FakeRoute& transfers = backend.on("POST", u"/api/v1/courier-settlements"_s);

    void SetUp() override {
        SellerDialogTest::SetUp();
        carriers.reply(200, R"({"data":{"carriers":[]}})");
        changes.reply(200, R"({"data":{"id":"c/1","name":"Aramex"}})");
    }
    // Starts the dialog's task without waiting for it, as the test still has to work in the open
    // dialog, and returns that dialog. Only the balance varies between callers.
    AppDialog* openTransfer(double balance) {
        launch(showTransferDialog(window.get(), container(), aramex(balance)), "A transfer in a test");
        return dialog();
    }
    // Bodies come in the order they were sent, so a size taken before a click and compared after
    // it tells whether the click sent a transfer.
    QList<Json> transferBodies() const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/courier-settlements"_s))
            bodies << jsonOf(request.body);
        return bodies;
    }
};

}  // namespace

TEST_F(CarrierDialogsTest, AnEditSendsTheNameOnlyWhenGivenAndAnEmptiedNumberAsEmpty) {
    // Both fields are trimmed, but blanks mean different things: a blank name is left out of the
    // body, while an emptied phone is sent as an empty string.
    const struct {
        const char* name;
        QString typedName;
        QString typedPhone;
        const char* body;
    } cases[] = {
        {"both changed", u" Aramex Egypt "_s, u" 0111 "_s, R"({"name":"Aramex Egypt","phone":"0111"})"},
        {"the name emptied", u"   "_s, u"0111"_s, R"({"phone":"0111"})"},
        {"the number emptied", u"Aramex"_s, u""_s, R"({"name":"Aramex","phone":""})"},
    };
    const ProviderSubscription report = watchedReport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int reads = carriers.hits();
        // The dialog is already open when this call returns. The task ends with the dialog, so it
        // is awaited only after the click on save.
        auto task = showEditCarrierDialog(window.get(), container(), aramex());
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(findByKey<QLineEdit>(open, u"edit-carrier-name"_s)->text(), u"Aramex"_s);
        EXPECT_EQ(findByKey<QLineEdit>(open, u"edit-carrier-phone"_s)->text(), u"0100"_s);
        typeText(findByKey<QLineEdit>(open, u"edit-carrier-name"_s), c.typedName, Typing::replace);
        typeText(findByKey<QLineEdit>(open, u"edit-carrier-phone"_s), c.typedPhone, Typing::replace);
        click(open, u"edit-carrier-save"_s);
        waitForTask(std::move(task));
        // The raw path is compared because a decoded one would read c/1 whether or not the slash
        // had been escaped.
        EXPECT_EQ(backend.requests().last().rawPath, QByteArray("/api/v1/seller/carriers/c%2F1"));
        EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(c.body));
        EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "the report reads again";
    }
    // Counts requests to all routes, so a cancel that merely read the report again would fail here
    // just like one that saved.
    const qsizetype sent = backend.requests().size();
    auto cancelled = showEditCarrierDialog(window.get(), container(), aramex());
    click(dialog(), u"edit-carrier-cancel"_s);
    waitForTask(std::move(cancelled));
    EXPECT_EQ(backend.requests().size(), sent);
}

TEST_F(CarrierDialogsTest, StoppingAndResumingSendTheOppositeFlagAndAFailureShowsOnThePage) {
    // aramex() leaves isActive at its default, which has to be true for the first toggle below to
    // send false. The flag sent is the opposite of the one in the carrier passed in.
    SellerCarrier stopped = aramex();
    stopped.isActive = false;
    waitForTask(toggleCarrierActive(window.get(), container(), aramex()));
    EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(R"({"is_active":false})"));
    waitForTask(toggleCarrierActive(window.get(), container(), stopped));
    EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(R"({"is_active":true})"));
    // The success queued in SetUp is cleared so that the next PATCH meets the 422. No dialog is
    // open to hold the message, so it is expected in the window's snack.
    changes.clear().reply(422, R"({"message":"carrier locked"})");
    waitForTask(toggleCarrierActive(window.get(), container(), aramex()));
    EXPECT_EQ(windowSnack(), u"carrier locked"_s);
}

TEST_F(CarrierDialogsTest, TheAmountTakesOnlyDigitsPointsAndCommasAndIsPrefilledWithTheBalance) {
    // The prefill rounds to one decimal and drops it when it is not needed: 350.76 gives 350.8 and
    // 1200 stays 1200. A zero or negative balance leaves the field empty.
    const struct {
        double balance;
        QString prefilled;
    } prefills[] = {{350.76, u"350.8"_s}, {1200, u"1200"_s}, {0, u""_s}, {-40, u""_s}};
    for (const auto& c : prefills) {
        AppDialog* open = openTransfer(c.balance);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(findByKey<QLineEdit>(open, u"transfer-amount"_s)->text(), c.prefilled) << c.balance;
        open->dismiss();
    }
    AppDialog* open = openTransfer(0);
    auto* amount = findByKey<QLineEdit>(open, u"transfer-amount"_s);
    // The field keeps 1, 2, the comma, the Arabic-Indic three and the point, and drops the rest,
    // so digits are not limited to the Latin ones.
    typeText(amount, u"1a2b,٣-e.x"_s);
    EXPECT_EQ(amount->text(), u"12,٣."_s) << "letters, signs and exponents cannot be typed";
    amount->clear();
    // insert() hands over the whole string at once, as a paste does, so the filter has to strip
    // the unwanted characters and keep 75 rather than refuse the lot.
    amount->insert(u"EGP 75"_s);
    EXPECT_EQ(amount->text(), u"75"_s) << "nor pasted";
    open->dismiss();
    EXPECT_TRUE(transferBodies().isEmpty());
}

TEST_F(CarrierDialogsTest, AmountsReadAsTypedAndUnreadableOnesSendNothing) {
    // A comma can go either way: in 1,250 it groups thousands and gives 1250, in 12,5 it is the
    // decimal mark and gives 12.5. Zero counts as unreadable, along with a lone point and a second
    // point.
    const struct {
        QString typed;
        std::optional<double> sent;
    } cases[] = {{u"١٢٥٠"_s, 1250}, {u"1,250"_s, 1250}, {u"12,5"_s, 12.5}, {u"0"_s, std::nullopt},
                 {u"."_s, std::nullopt}, {u"1.2.3"_s, std::nullopt}, {u""_s, std::nullopt}};
    transfers.reply(201, R"({"data":{}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const qsizetype before = transferBodies().size();
        AppDialog* open = openTransfer(0);
        ASSERT_NE(open, nullptr);
        typeText(findByKey<QLineEdit>(open, u"transfer-amount"_s), c.typed);
        click(open, u"transfer-save"_s);
        // An unreadable amount leaves the dialog open with its error, so this round has to dismiss
        // it. A sent amount closes the dialog by itself.
        if (!c.sent) {
            EXPECT_EQ(findByKey<QLabel>(open, u"transfer-error"_s)->text(), u"Enter the amount you received."_s);
            EXPECT_EQ(transferBodies().size(), before);
            open->dismiss();
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return transferBodies().size() == before + 1; }));
        EXPECT_EQ(transferBodies().last()["amount"].get<double>(), *c.sent);
        const QPointer<AppDialog> closing(open);
        ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    }
}

TEST_F(CarrierDialogsTest, ARetryKeepsItsKeyUntilTheAmountOrNoteChangesAndTheEmptyNoteIsArabic) {
    // A client that gives up before the first answer, which the backend may still have applied.
    auto quick = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::milliseconds(300));
    LaravelScope::overrideForTests(quick, store);
    // The first answer takes 900 ms against the client's limit of 300 ms, so the dialog gives up
    // on it. A refusal and a success are queued behind it.
    transfers.reply(FakeReply(201, R"({"data":{}})").delayedBy(std::chrono::milliseconds(900)))
        .reply(422, R"({"message":"amount insufficient"})")
        .reply(201, R"({"data":{}})");
    const ProviderSubscription report = watchedReport();
    AppDialog* open = openTransfer(500);
    ASSERT_NE(open, nullptr);
    auto* error = findByKey<QLabel>(open, u"transfer-error"_s);
    click(open, u"transfer-save"_s);
    ASSERT_TRUE(waitUntil([&] { return error->isVisible(); })) << error->text().toStdString() << " sent "
                                                                << transferBodies().size() << " snack " << windowSnack().toStdString();
    EXPECT_TRUE(findByKey<QLineEdit>(open, u"transfer-amount"_s)->isEnabled());
    click(open, u"transfer-save"_s);
    // The backend's wording is not shown as it stands: the dialog turns it into a sentence of its
    // own that names the carrier.
    ASSERT_TRUE(waitUntil([&] { return error->text().startsWith(u"That is more than Aramex"_s); }));
    typeText(findByKey<QLineEdit>(open, u"transfer-amount"_s), u"400"_s, Typing::replace);
    const int reads = carriers.hits();
    // Taken before the click, because the dialog may be deleted as it closes. QPointer then turns
    // null, and the wait accepts that as well as a dialog that is only hidden.
    const QPointer<AppDialog> closing(open);
    click(open, u"transfer-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return windowSnack() == u"Recorded a transfer of 400 from Aramex."_s; }));
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "the report reads again";

    const QList<Json> sent = transferBodies();
    // At least three sends are asked for, not exactly three, so the retry and the edited transfer
    // are counted from the end of the list.
    ASSERT_GE(sent.size(), 3);
    const Json& first = sent[0];
    const Json& retry = sent[sent.size() - 2];
    const Json& edited = sent.last();
    // An unchanged key lets a backend that did apply the first request recognise the second as the
    // same transfer instead of recording it twice.
    EXPECT_EQ(first["idempotency_key"], retry["idempotency_key"]) << "the same transfer after a time-out";
    EXPECT_NE(edited["idempotency_key"], first["idempotency_key"]) << "a new amount is a new transfer";
    EXPECT_EQ(first["amount"].get<double>(), 500);
    // No note was typed, so the body carries a default one in Arabic built around the carrier's
    // name.
    EXPECT_EQ(first["notes"], "تحويل من Aramex");
    EXPECT_EQ(first["courier_id"], "c/1");
}

TEST_F(CarrierDialogsTest, CitiesShowTheirRatesInTheRatesColoursWithBarsKeptWithinTheirTrack) {
    // The bounds belong to the upper band: 80 is emerald and 79.9 amber, 60 is amber and 59.9 red.
    // Rates beyond 0 to 100 keep their figure in the text, and a missing rate shows a dash in a
    // muted colour.
    const struct {
        std::optional<double> rate;
        quint32 colour;
        QString text;
    } cases[] = {{80, AppPalette::emerald500, u"80%"_s}, {79.9, AppPalette::amber500, u"79.9%"_s},
                 {60, AppPalette::amber500, u"60%"_s},   {59.9, AppPalette::red500, u"59.9%"_s},
                 {140, AppPalette::emerald500, u"140%"_s}, {-5, AppPalette::red500, u"-5%"_s},
                 {std::nullopt, AppColors::textSubOn(), u"—"_s}};
    for (const auto& c : cases) {
        EXPECT_EQ(deliveryRateColour(c.rate), c.colour);
        SellerCityStats city{u"Giza"_s, 4, 3, 1, 0, c.rate};
        std::unique_ptr<QWidget> row(carrierCityRow(city));
        EXPECT_EQ(findByKey<ThemedText>(row.get(), u"carrier-city-rate"_s)->text(), c.text);
    }
    // The bar takes a fraction, so 1.4 asks for more than the whole track. The pixel is placed
    // from the grabbed image's own width, which can differ from 100 on a scaled display.
    std::unique_ptr<QWidget> full(rateBar(1.4, [] { return AppPalette::emerald500; }, 6));
    full->resize(100, 6);
    const QImage drawn = full->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 4, 3).rgba(), AppPalette::emerald500) << "filled to its end, no further";

    // This carrier has no city figures, so the dialog shows its empty line in place of rows.
    SellerCarrier none = aramex();
    auto task = showCarrierCitiesDialog(window.get(), none);
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(titleOf(open), u"Aramex by governorate"_s);
    EXPECT_EQ(findByKey<ThemedText>(open, u"carrier-cities-empty"_s)->text(), u"No orders with it in this period."_s);
    click(open, u"carrier-cities-done"_s);
    waitForTask(std::move(task));
}
