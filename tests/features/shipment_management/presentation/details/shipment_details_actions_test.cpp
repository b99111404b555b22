/*
 * Checks the change actions of the shipment details page: which ones a status and a role get, what
 * each dialog sends, and how the page answers success, refusal and failure. A test serves a
 * shipment, opens the page, clicks a button by its key, fills the dialog and presses save, then
 * reads the recorded requests and the message shown. Success is followed by a fresh read of the
 * shipment and failure is not, so counts of reads taken before the click tell the two apart. The
 * tests of sent requests and of the courier list give each case a backend of its own, which must
 * outlive the page that uses it.
 */
#include "core/widgets/buttons/app_button.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "features/shipment_management/presentation/details/shipment_details_screen_fixture.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Later tests rely on these values: the shipping cost of 40 becomes the collected amount of a
// refusal with the fee paid, and the city and admin notes must come back unchanged in a COD
// update. Amounts are strings here but numbers in the requests.
const char* outForDeliveryRow = R"({"status":"out_for_delivery","courier_id":"c1","courier_name":"Omar",
    "amount_to_collect":"250","shipping_cost":"40","admin_notes":"call first","city":"Giza"})";
const char* deliveredRow = R"({"status":"delivered","courier_id":"c1","amount_to_collect":"250","admin_notes":"call first"})";

// The keys of the buttons of this kind that show in `root`, in order.
QStringList shownKeys(QWidget* root, const QString& prefix) {
    // Uses isHidden() because the card in the first test is never put on display, which would make
    // isVisible() false for all its children. isHidden() asks only about the child itself.
    QStringList keys;
    for (QWidget* child : root->findChildren<QWidget*>())
        if (child->objectName().startsWith(prefix) && !child->isHidden()) keys << child->objectName();
    return keys;
}

class ShipmentDetailsActionsTest : public ShipmentDetailsScreenTest {
protected:
    // A body that does not appear is reported as a failure, but the screen is returned all the
    // same and the caller goes on.
    ShipmentDetailsScreen* openLoaded() {
        ShipmentDetailsScreen* screen = openScreen();
        EXPECT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
        return screen;
    }
};

}  // namespace

// Builds the card straight from a shipment and callbacks, with no page or backend. Targets are
// compared as whole lists, so their order on the card counts too. Editing the COD is offered for
// all seven statuses, recording a delivery for out_for_delivery and rescheduled, and reopening for
// delivered and lost but not for returned_to_merchant.
TEST(ShipmentDetailsActionsCard, OffersTheLegalTargetsAndTheControlsOfEachStatus) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* status;
        QStringList targets;
        QStringList controls;
    } cases[] = {
        {"created", {u"actions-to-in_warehouse"_s}, {u"actions-edit-cod"_s}},
        {"in_warehouse", {u"actions-to-processing"_s, u"actions-to-lost"_s, u"actions-to-damaged"_s}, {u"actions-edit-cod"_s}},
        {"out_for_delivery",
         {u"actions-to-rescheduled"_s, u"actions-to-lost"_s, u"actions-to-damaged"_s},
         {u"actions-edit-cod"_s, u"actions-record-delivery"_s}},
        {"rescheduled",
         {u"actions-to-in_warehouse"_s, u"actions-to-lost"_s, u"actions-to-damaged"_s},
         {u"actions-edit-cod"_s, u"actions-record-delivery"_s}},
        {"delivered", {}, {u"actions-edit-cod"_s, u"actions-reopen"_s}},
        {"lost", {}, {u"actions-edit-cod"_s, u"actions-reopen"_s}},
        {"returned_to_merchant", {}, {u"actions-edit-cod"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const Shipment shipment =
            Shipment::fromJson(shipmentRow(u"s1"_s, Json{{"status", c.status}}.dump().c_str()));
        ShipmentDetailsActions actions;
        // The callbacks do nothing, since this test looks at the buttons and presses none.
        actions.changeStatus = [](ShipmentStatus) {};
        actions.editCod = actions.reopen = actions.recordDelivery = [] {};
        // The test owns the card, so each pass ends by deleting it.
        std::unique_ptr<QWidget> card(detailsActionsCard(shipment, actions));
        QStringList targets = shownKeys(card.get(), u"actions-to-"_s);
        EXPECT_EQ(targets, c.targets);
        QStringList controls;
        // Unlike the targets, these controls are judged by existence: one that does not apply must
        // not be built at all, as a hidden one would still be found here.
        for (const QString& key : {u"actions-edit-cod"_s, u"actions-record-delivery"_s, u"actions-reopen"_s})
            if (card->findChild<QWidget*>(key)) controls << key;
        EXPECT_EQ(controls, c.controls);
        // The text appears exactly when no target is offered, here for delivered, lost and
        // returned_to_merchant.
        EXPECT_EQ(card->findChild<QWidget*>(u"actions-no-targets"_s) != nullptr, c.targets.isEmpty());
    }
}

// The shipment is delivered, a status that can be reopened, so a missing header-reopen is due to
// the role alone. Header buttons and actions card come together for admin and hub manager, the
// other two staff roles get the page without them, and the merchant gets a different view in its
// place.
TEST_F(ShipmentDetailsActionsTest, TheRoleDecidesTheActionsAndTheMerchantSeesOnlyTheMerchantView) {
    serveShipment(deliveredRow);
    const struct {
        UserRole role;
        bool headerButtons;
        bool actionsCard;
        bool staffPage;
    } cases[] = {
        {UserRole::admin, true, true, true},
        {UserRole::hubManager, true, true, true},
        {UserRole::customerService, false, false, true},
        {UserRole::finance, false, false, true},
        {UserRole::merchant, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // Set before open(), so that the page of this pass runs under the role.
        role = c.role;
        open();
        ShipmentDetailsScreen* screen = openLoaded();
        EXPECT_EQ(shows(screen, u"header-print"_s), c.headerButtons);
        EXPECT_EQ(shows(screen, u"header-reopen"_s), c.headerButtons);
        EXPECT_EQ(shows(screen, u"details-actions"_s), c.actionsCard);
        for (const QString& key : {u"details-timeline"_s, u"details-audit"_s, u"details-attempts"_s, u"details-money"_s})
            EXPECT_EQ(shows(screen, key), c.staffPage) << key.toStdString();
        EXPECT_EQ(shows(screen, u"merchant-details"_s), !c.staffPage);
    }
}

// Each case names the button to press, how to fill the dialog and the fields the body must hold.
// Spaces around a typed reason are dropped: "  Box gone  " is sent as "Box gone". A comma is read
// in two ways: 300,5 is sent as 300.5 but 1,500 as 1500. The refusal case types no amount and
// still collects 40.0, the shipment's shipping cost.
TEST_F(ShipmentDetailsActionsTest, EachActionSendsItsRequestThenReloadsTheShipment) {
    const struct {
        const char* name;
        const char* shipment;
        const char* button;
        std::function<void(AppDialog*)> fill;
        QString path;
        const char* sent;  // fields the body must hold
    } cases[] = {
        {"declare lost", outForDeliveryRow, "actions-to-lost",
         [](AppDialog* open) { find<QPlainTextEdit>(open, "transition-reason")->setPlainText(u"  Box gone  "_s); },
         u"/api/v1/shipments/s1/status"_s, R"({"status":"lost","note":"Box gone"})"},
        {"refusal with the fee", outForDeliveryRow, "actions-record-delivery",
         [](AppDialog* open) { pick(find<QComboBox>(open, "delivery-outcome"), u"returned"_s); },
         u"/api/v1/shipments/s1/delivery"_s,
         R"({"status":"returned","collected_amount":40.0,"failure_reason":"Refused by consignee with shipping fee paid","recipient_name":"Mona"})"},
        {"COD typed with a comma", outForDeliveryRow, "actions-edit-cod",
         [](AppDialog* open) { find<QLineEdit>(open, "cod-amount")->setText(u"300,5"_s); },
         u"/api/v1/shipments/s1/admin-update"_s, R"({"amount_to_collect":300.5,"admin_notes":"call first","customer_city":"Giza","shipping_cost":40.0,
             "service_type":"standard","max_delivery_attempts":3})"},
        {"COD typed with a thousands comma", outForDeliveryRow, "actions-edit-cod",
         [](AppDialog* open) { find<QLineEdit>(open, "cod-amount")->setText(u"1,500"_s); },
         u"/api/v1/shipments/s1/admin-update"_s, R"({"amount_to_collect":1500.0})"},
        {"collected amount typed with a thousands comma", outForDeliveryRow, "actions-record-delivery",
         [](AppDialog* open) { find<QLineEdit>(open, "delivery-amount")->setText(u"1,500"_s); },
         u"/api/v1/shipments/s1/delivery"_s, R"({"status":"delivered","collected_amount":1500.0})"},
        {"reopen", deliveredRow, "header-reopen",
         [](AppDialog* open) { find<QPlainTextEdit>(open, "reopen-reason")->setPlainText(u"closed by mistake"_s); },
         u"/api/v1/shipments/s1/override"_s,
         R"({"status":"out_for_delivery","reason":"closed by mistake","admin_notes":"call first"})"},
        {"assign", outForDeliveryRow, "header-assign",
         [](AppDialog* open) {
             auto* couriers = find<QComboBox>(open, "details-courier-list");
             // The list shows only after the couriers have arrived, so the choice has to wait for
             // it. A failed ASSERT here leaves just this lambda, and the test itself carries on.
             ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
             pick(couriers, u"c2"_s);
         },
         u"/api/v1/shipments/s1/assign-courier"_s, R"({"courier_id":"c2"})"},
    };
    // Each case has a backend of its own, kept until the screens that used them have gone.
    std::vector<std::unique_ptr<FakeBackend>> backends;
    // Declared after the backends and so destroyed before them, which means no client is left
    // holding a backend that has gone.
    std::vector<std::shared_ptr<LaravelTarvoBackend>> clients;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by pointer, so a backend stays at its address when the vector grows and moves its
        // elements.
        FakeBackend& other = *backends.emplace_back(std::make_unique<FakeBackend>());
        useBackend(other, clients.emplace_back());
        other.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        other.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c2","full_name":"Hany"}]})");
        other.on("GET", u"/api/v1/shipments/s1"_s)
            .reply(200, Json{{"data", shipmentRow(u"s1"_s, c.shipment)}}.dump().c_str());
        other.on("POST", c.path).reply(200, R"({"data":{"changed":true}})");
        open();
        ShipmentDetailsScreen* screen = openLoaded();
        // Opening the page has already read the shipment, so only a count above this one shows a
        // reload.
        const qsizetype readsBefore = other.requestsTo("GET", u"/api/v1/shipments/s1"_s).size();
        click(screen, QString::fromLatin1(c.button));
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        c.fill(open);
        // Each dialog has its own key for the button that sends, so the first of the five found is
        // pressed. If none were found, the dialog would stay open and the wait below would fail.
        for (const char* key : {"transition-save", "delivery-save", "cod-save", "reopen-save", "details-courier-assign"})
            if (open->findChild<QWidget*>(QString::fromLatin1(key))) {
                click(open, QString::fromLatin1(key));
                break;
            }
        const QPointer<AppDialog> shown(open);
        ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
        const QList<RecordedRequest> sent = other.requestsTo("POST", c.path);
        // Asserted because first() below needs at least one request, and exactly one because a
        // single press must not send twice.
        ASSERT_EQ(sent.size(), 1);
        const Json body = jsonOf(sent.first().body);
        const Json expected = Json::parse(c.sent);
        // Only the listed fields are compared, so others in the body do no harm. A listed field
        // that is missing reads as null and fails under its key. Numbers are compared by value, so
        // 1500 matches 1500.0.
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(body.value(key, Json()), value) << key;
        EXPECT_TRUE(waitUntil([&] { return other.requestsTo("GET", u"/api/v1/shipments/s1"_s).size() > readsBefore; }));
        EXPECT_EQ(lastSnack(), u"Action completed and shipment updated"_s);
    }
    // The local backends end with the test body, before the fixture's TearDown runs, so the page
    // has to be closed here.
    close();
}

TEST_F(ShipmentDetailsActionsTest, TheRescheduleDialogNamesThePickedDayAsYearMonthDay) {
    serveShipment(outForDeliveryRow);
    ShipmentDetailsScreen* screen = openLoaded();
    click(screen, u"actions-to-rescheduled"_s);
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* dateButton = find<AppButton>(open, "reschedule-date-button");
    click(dateButton);
    QCalendarWidget* calendar = nullptr;
    // The picker appears only after the click, so it is waited for. Its OK button is then looked
    // for in the window that the calendar itself sits in.
    ASSERT_TRUE(waitUntil([&] { return (calendar = window->findChild<QCalendarWidget*>(u"reschedule-calendar"_s)); }));
    // Counted from today, so the chosen day lies ahead whenever the test runs.
    const QDate chosen = QDate::currentDate().addDays(3);
    calendar->setSelectedDate(chosen);
    click(findByKey(calendar->window(), u"reschedule-ok"_s));
    // The button keeps its prompt until the chosen day is taken over, so the text is compared only
    // after it has changed.
    ASSERT_TRUE(waitUntil([&] { return dateButton->text() != u"Select Rescheduled Date"_s; }));
    EXPECT_EQ(dateButton->text(), u"Date: "_s + chosen.toString(u"yyyy/MM/dd"_s));
}

TEST_F(ShipmentDetailsActionsTest, AWaybillThatDidNotPrintSaysSoInTheDetailsPagesWords) {
    serveShipment(outForDeliveryRow);
    // This reply is what makes the print fail, so the test depends on printing reading the waybill
    // configuration.
    backend.on("GET", u"/api/v1/awb-configs"_s).reply(500, R"({"message":"boom"})");
    ShipmentDetailsScreen* screen = openLoaded();
    click(screen, u"header-print"_s);
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    // Only the opening words are fixed. The reason after them may vary, and it is printed if the
    // check fails.
    EXPECT_TRUE(lastSnack().startsWith(u"The waybill did not print: "_s)) << lastSnack().toStdString();
}

// The technical-id row stands for the whole section. Two presses on the title show that it closes
// the section again as well as opening it.
TEST_F(ShipmentDetailsActionsTest, TheTechnicalDetailsAreClosedAtFirstAndOpenFromTheirTitle) {
    serveShipment(outForDeliveryRow);
    ShipmentDetailsScreen* screen = openLoaded();
    EXPECT_TRUE(shows(screen, u"details-technical-toggle"_s));
    EXPECT_FALSE(shows(screen, u"technical-id"_s));
    click(screen, u"details-technical-toggle"_s);
    EXPECT_TRUE(shows(screen, u"technical-id"_s));
    click(screen, u"details-technical-toggle"_s);
    EXPECT_FALSE(shows(screen, u"technical-id"_s));
}

// In the first case the shipment has courier c1 while the directory returns only c2. The dialog
// then adds an entry "Current Courier" ahead of the directory's, and assigning is possible at
// once. In the second case there is no courier, so the button stays disabled until c2 is picked.
TEST_F(ShipmentDetailsActionsTest, TheCourierDialogOffersTheCurrentCourierAndAssignsOnlyOnceOneIsChosen) {
    const struct {
        const char* name;
        const char* shipment;
        QStringList entries;
        bool assignable;
    } cases[] = {
        {"a courier the directory does not hold", outForDeliveryRow, {u"Current Courier"_s, u"Hany"_s}, true},
        {"no courier yet", R"({"status":"in_warehouse"})", {u"Hany"_s}, false},
    };
    // Each case has a backend of its own, kept until the screens that used them have gone.
    std::vector<std::unique_ptr<FakeBackend>> backends;
    std::vector<std::shared_ptr<LaravelTarvoBackend>> clients;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& other = *backends.emplace_back(std::make_unique<FakeBackend>());
        useBackend(other, clients.emplace_back());
        other.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        other.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c2","full_name":"Hany"}]})");
        other.on("GET", u"/api/v1/shipments/s1"_s)
            .reply(200, Json{{"data", shipmentRow(u"s1"_s, c.shipment)}}.dump().c_str());
        open();
        ShipmentDetailsScreen* screen = openLoaded();
        click(screen, u"header-assign"_s);
        AppDialog* shown = dialog();
        ASSERT_NE(shown, nullptr);
        auto* couriers = find<QComboBox>(shown, "details-courier-list");
        ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
        QStringList entries;
        for (int i = 0; i < couriers->count(); ++i) entries << couriers->itemText(i);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(find(shown, "details-courier-assign")->isEnabled(), c.assignable);
        pick(couriers, u"c2"_s);
        // Holds in both cases: picking another courier keeps the button enabled in the first and
        // enables it in the second.
        EXPECT_TRUE(find(shown, "details-courier-assign")->isEnabled());
        // Cancelled rather than assigned, so these backends need no POST route.
        click(shown, u"details-courier-cancel"_s);
    }
    // The page has to go before the local backends do, at the end of the test body.
    close();
}

// A sign and an exponent are both things an ordinary number parser accepts, so -500 and 1e9 would
// get through if the dialogs only asked whether the text is a number. The refusal comes from the
// dialog itself, before any request.
TEST_F(ShipmentDetailsActionsTest, TheCodAndDeliveryDialogsRefuseASignedOrExponentAmountAndSendNothing) {
    serveShipment(outForDeliveryRow);
    const struct {
        const char* button;
        const char* amount;
        const char* save;
        QString refusal;
    } dialogs[] = {
        {"actions-edit-cod", "cod-amount", "cod-save", u"Enter a valid COD amount (0 or greater)"_s},
        {"actions-record-delivery", "delivery-amount", "delivery-save", u"Enter a valid collected amount"_s},
    };
    ShipmentDetailsScreen* screen = openLoaded();
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.button);
        click(screen, QString::fromLatin1(d.button));
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        for (const QString& refused : {u"-500"_s, u"1e9"_s}) {
            SCOPED_TRACE(refused.toStdString());
            // Replaces what the field holds; added to the end, the second input would make -5001e9
            // and no longer test the exponent alone.
            typeText(find<QLineEdit>(open, d.amount), refused, Typing::replace);
            click(open, QString::fromLatin1(d.save));
            EXPECT_EQ(snack(open), d.refusal);
            // The dialog stays open, so the amount can be corrected and saved again.
            EXPECT_TRUE(open->isVisible());
        }
        // Dismissing may delete the dialog as well as hide it. QPointer turns null in that case,
        // so the wait reads no deleted object and takes either as closed.
        const QPointer<AppDialog> shown(open);
        open->dismiss();
        // Both dialogs open from the same page, so this one has to be gone before the next pass
        // presses its button.
        ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
    }
    EXPECT_TRUE(writes().isEmpty());
}

// Save is pressed three times but sends once: the first press is refused for a short reason, the
// second goes out, and the third falls while the second is still waiting for its answer.
TEST_F(ShipmentDetailsActionsTest, AFailedChangeKeepsTheDialogAndWhatWasTypedAndReloadsNothing) {
    serveShipment(outForDeliveryRow);
    // Holds the answer back until release(), which keeps the change running long enough to look at
    // the disabled buttons.
    ReplyGate answer;
    backend.on("POST", u"/api/v1/shipments/s1/status"_s)
        .reply(FakeReply(422, R"({"message":"The status was changed by someone else."})").heldBy(answer));
    ShipmentDetailsScreen* screen = openLoaded();
    const qsizetype readsBefore = detailReads();
    click(screen, u"actions-to-damaged"_s);
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* reason = find<QPlainTextEdit>(open, "transition-reason");
    // "Wet" has 3 characters, one below the minimum of 4, so the dialog refuses it without a
    // request. "Wet box" has 7 and is sent.
    reason->setPlainText(u"Wet"_s);
    click(open, u"transition-save"_s);
    EXPECT_EQ(snack(open), u"Enter a clear reason (at least 4 characters)"_s);
    reason->setPlainText(u"Wet box"_s);
    click(open, u"transition-save"_s);
    // The request must have gone out before the buttons are looked at; until then the page need
    // not be busy.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/shipments/s1/status"_s).size() == 1; }));
    // While it runs, the page's change buttons and the dialog's save take no second press.
    ASSERT_TRUE(waitUntil([&] { return !findByKey(screen, u"header-print"_s)->isEnabled(); }));
    EXPECT_FALSE(findByKey(screen, u"actions-to-lost"_s)->isEnabled());
    EXPECT_FALSE(find(open, "transition-save")->isEnabled());
    // A press during the wait must be dropped; the count of one POST further down depends on it.
    click(open, u"transition-save"_s);
    answer.release();
    // The earlier message about the reason may still be showing, so the wait looks for the opening
    // words of the new one before the full text is compared.
    ASSERT_TRUE(waitUntil([&] { return snack(open).startsWith(u"This action was not done: "_s); }));
    EXPECT_EQ(snack(open), u"This action was not done: The status was changed by someone else."_s);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(reason->toPlainText(), u"Wet box"_s);
    // Everything is usable again after the failure, so the same reason can be sent once more
    // without retyping.
    EXPECT_TRUE(find(open, "transition-save")->isEnabled());
    EXPECT_TRUE(findByKey(screen, u"header-print"_s)->isEnabled());
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/shipments/s1/status"_s).size(), 1);
    EXPECT_EQ(detailReads(), readsBefore);
}

// Hands afterMutation() a finished outcome directly, so no dialog is opened and no change request
// is sent.
TEST_F(ShipmentDetailsActionsTest, AChangeWhoseCustomerMessageFailedWarnsAndReloadsNothing) {
    serveShipment(outForDeliveryRow);
    ShipmentDetailsScreen* screen = openLoaded();
    const qsizetype readsBefore = detailReads();
    // The refresh count shows whether a reload was asked for, and detailReads() whether one was
    // sent; both must stand still.
    const int refreshesBefore = scope->container().read(shipmentDetailRefreshProvider);
    // The change was saved; only the customer's WhatsApp message could not be sent.
    const bool saved = waitForTask(screen->afterMutation(
        []() -> QCoro::Task<ActionOutcome<>> {
            // An ordinary failure around a plain runtime_error, so its text is all that tells this
            // case from a change that was not saved.
            co_return ActionOutcome<>::failure(
                std::make_exception_ptr(std::runtime_error("WhatsApp notification could not be queued")));
        },
        nullptr));
    // The result counts as saved even though the outcome is a failure.
    EXPECT_TRUE(saved);
    EXPECT_EQ(lastSnack(), u"Shipment status updated, but customer notification could not be delivered."_s);
    EXPECT_EQ(scope->container().read(shipmentDetailRefreshProvider), refreshesBefore);
    EXPECT_EQ(detailReads(), readsBefore);
}
