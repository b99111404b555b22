/*
 * Drives the merchant's order and inbound forms, from their plain field checks up to the body that
 * gets posted. The fixture shows an empty host widget, opens a dialog over it with two products
 * and a frozen clock, and works the dialog's parts by key. In the fixture's own scope a submit
 * that passes the checks is refused before a request is sent, and the form must keep what was
 * typed. The last test builds its scope around another repository, so there the submit reaches the
 * fake backend and the lists are read again.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/data/repositories/fulfillment_repository.h"
#include "features/fulfillment/presentation/providers/fulfillment_notifier.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/merchant/create_fulfillment_order_dialog.h"
#include "features/fulfillment/presentation/screens/merchant/create_inbound_dialog.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_form_checks.h"
#include "framework/async/launch.h"
#include "fulfillment_screen_fixture.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString refusal = u"خطأ: التخزين والتجهيز متوقفين مؤقتا في النسخة دي."_s;
// The clock handed to both dialogs. It makes tomorrow 2024-03-06 and the last day on offer
// 2025-03-05, whatever day the tests run.
const QDateTime opened(QDate(2024, 3, 5), QTime(9, 7));

QList<FulfillmentProduct> twoProducts() {
    return {FulfillmentProduct{.id = u"p1"_s, .sku = u"S1"_s, .name = u"عطر"_s},
            FulfillmentProduct{.id = u"p2"_s, .sku = u"S2"_s, .name = u"شمعة"_s}};
}

// p1 has two rows, so its available total is 2 + 1 = 3 while 4 are on hand. A form that took the
// wrong column, or only one row, would show another limit.
QList<FulfillmentInventory> threeOfTheFirst() {
    return {FulfillmentInventory{.productId = u"p1"_s, .quantityOnHand = 3, .quantityAvailable = 2},
            FulfillmentInventory{.productId = u"p1"_s, .quantityOnHand = 1, .quantityAvailable = 1},
            FulfillmentInventory{.productId = u"p2"_s, .quantityOnHand = 9, .quantityAvailable = 9}};
}

class MerchantDialogsTest : public FulfillmentScreenTest {
protected:
    // Turns null when the dialog is deleted, so a test can still ask after a submit whether it has
    // gone.
    QPointer<AppDialog> dialog;

    void SetUp() override {
        FulfillmentScreenTest::SetUp();
        signIn(UserRole::merchant);
        screen = std::make_unique<QWidget>();
        screen->resize(900, 1000);
        screen->show();
    }
    // The dialog runs as a launched task that is not awaited here, because it stays open until the
    // test submits or dismisses it. Products and stock are passed in and do not depend on what the
    // backend answers.
    void openOrderDialog() {
        launch(showCreateFulfillmentOrderDialog(screen.get(), scope->container(), twoProducts(), threeOfTheFirst(),
                                                [] { return opened; }),
               "Test order dialog");
        dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
    }
    void openInboundDialog() {
        launch(showCreateInboundDialog(screen.get(), scope->container(), twoProducts(), [] { return opened; }),
               "Test inbound dialog");
        dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
    }
    template <typename W = QWidget>
    W* part(const QString& key) { return findByKey<W>(dialog, key); }
    void type(const QString& key, const QString& text) { part<QLineEdit>(key)->setText(text); }
    // Setting the index from code emits no activated signal, which Qt keeps for a choice made by
    // the user, so it is emitted by hand.
    void choose(const QString& key, int index) {
        auto* box = part<QComboBox>(key);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // A hidden label counts as no error whatever text it holds, so comparing with an empty string
    // means that nothing is shown.
    QString error(const QString& key) {
        auto* line = part<QLabel>(key);
        return line->isVisibleTo(dialog) ? line->text() : QString();
    }
    QString snackbar() {
        const auto* toast = screen->window()->findChild<SnackbarToast*>();
        return toast ? toast->message() : QString();
    }
    // Leaves product, quantity and amount to each test. The name has blanks around it, which the
    // field keeps and the posted body drops.
    void fillCustomer() {
        type(u"order-customer-name"_s, u" منى "_s);
        type(u"order-customer-phone"_s, u"0100"_s);
        type(u"order-customer-address"_s, u"12 شارع النيل"_s);
        type(u"order-city"_s, u"القاهرة"_s);
    }
};

}  // namespace

TEST(FulfillmentFormChecks, EachFieldSaysWhatIsWrongWithWhatWasTyped) {
    // An empty string means no problem. The three checks differ on the same text: 5 is over the 3
    // available but fine for an inbound request, and 1.5 is a price but not a quantity. 1e3 is
    // turned down by all three, so exponent notation does not pass as a number.
    const struct {
        QString typed;
        QString orderQuantity;  // with 3 available
        QString inboundQuantity;
        QString price;
    } cases[] = {
        {u"1"_s, {}, {}, {}},
        {u"3"_s, {}, {}, {}},
        {u"5"_s, u"أكبر من المتاح"_s, {}, {}},
        {u"٢"_s, {}, {}, {}},  // Arabic-Indic digits read as ASCII ones
        {u"0"_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, {}},  // a price of 0 is free, a quantity of 0 is none
        {u"-2"_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, u"سعر صحيح"_s},
        {u"1.5"_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, {}},
        {u""_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, u"سعر صحيح"_s},
        {u"abc"_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, u"سعر صحيح"_s},
        {u"1e3"_s, u"كمية صحيحة"_s, u"كمية صحيحة"_s, u"سعر صحيح"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(orderQuantityProblem(c.typed, 3), c.orderQuantity);
        EXPECT_EQ(inboundQuantityProblem(c.typed), c.inboundQuantity);
        EXPECT_EQ(unitPriceProblem(c.typed), c.price);
    }
    EXPECT_EQ(orderQuantityProblem(u"50"_s, std::nullopt), QString()) << "no product chosen: nothing to exceed";
    EXPECT_EQ(requiredFieldProblem(u"  "_s), u"مطلوب"_s);
    EXPECT_EQ(productChoiceProblem(QString()), u"اختر المنتج"_s);

    // Text that is no number, and an empty field, read as 0 without complaint. A negative, an
    // exponent or far too large a number is refused, also with 0. The comma in 1,500 groups
    // thousands.
    const struct {
        QString typed;
        double amount;
        bool refused;
    } amounts[] = {{u"150"_s, 150, false}, {u"1,500"_s, 1500, false}, {u"مية"_s, 0, false}, {u""_s, 0, false},
                   {u"-5"_s, 0, true},     {u"1e5"_s, 0, true},       {u"99999999999999999"_s, 0, true}};
    for (const auto& c : amounts) {
        SCOPED_TRACE(c.typed.toStdString());
        const TypedAmountToCollect read = typedAmountToCollect(c.typed);
        EXPECT_DOUBLE_EQ(read.amount, c.amount);
        EXPECT_EQ(read.refused, c.refused);
    }
    // p1 is found at both ends of the list, so the check is not limited to neighbours. Empty ids
    // are lines with no product chosen yet and do not count as repeats.
    EXPECT_TRUE(repeatsAProduct({u"p1"_s, u"p2"_s, u"p1"_s}));
    EXPECT_FALSE(repeatsAProduct({u"p1"_s, u""_s, u""_s}));
}

// Submits three times: with nothing filled, with too large a quantity, and with valid fields whose
// write is then refused.
TEST_F(MerchantDialogsTest, TheOrderFormChecksOnSubmitAndShowsTheRefusalWithEverythingKept) {
    openOrderDialog();
    EXPECT_FALSE(part(u"order-line-0-remove"_s)->isVisibleTo(dialog)) << "one line cannot be removed";
    click(part(u"order-create"_s));
    EXPECT_EQ(error(u"order-customer-name-error"_s), u"مطلوب"_s);
    EXPECT_EQ(error(u"order-city-error"_s), u"مطلوب"_s);
    EXPECT_EQ(error(u"order-line-0-product-error"_s), u"اختر المنتج"_s);
    EXPECT_EQ(error(u"order-amount-to-collect-error"_s), QString());

    fillCustomer();
    choose(u"order-line-0-product"_s, 0);
    EXPECT_EQ(part<ThemedText>(u"order-line-0-available"_s)->text(), u"المتاح حاليا: 3 قطعة"_s) << "over both stock rows";
    type(u"order-line-0-quantity"_s, u"5"_s);
    click(part(u"order-create"_s));
    EXPECT_EQ(error(u"order-line-0-quantity-error"_s), u"أكبر من المتاح"_s);
    EXPECT_EQ(error(u"order-customer-name-error"_s), QString());

    // Exactly what is available: the limit itself passes.
    type(u"order-line-0-quantity"_s, u"3"_s);
    type(u"order-amount-to-collect"_s, u"كتير"_s);  // unreadable: 0, no message
    click(part(u"order-create"_s));
    ASSERT_TRUE(waitUntil([&] { return snackbar() == refusal; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(part<AppButton>(u"order-create"_s)->isEnabled());
    EXPECT_TRUE(part<AppButton>(u"order-cancel"_s)->isEnabled());
    EXPECT_EQ(part<QLineEdit>(u"order-customer-name"_s)->text(), u" منى "_s);
    // The refusal comes before any request, yet the notifier has recorded it as an error.
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_TRUE(scope->container().read(fulfillmentNotifierProvider).hasError());
    dialog->dismiss();
}

TEST_F(MerchantDialogsTest, OrderLinesComeAndGoAndAProductChosenTwiceSendsNothing) {
    openOrderDialog();
    click(part(u"order-add-line"_s));
    ASSERT_EQ(dialog->findChild<CreateFulfillmentOrderForm*>()->lineCount(), 2);
    ASSERT_TRUE(waitUntil([&] { return part(u"order-line-1-remove"_s)->isVisibleTo(dialog); }));
    EXPECT_TRUE(part(u"order-line-0-remove"_s)->isVisibleTo(dialog));
    click(part(u"order-add-line"_s));
    ASSERT_TRUE(waitUntil([&] { return part(u"order-line-2-product"_s)->isVisibleTo(dialog); }));
    choose(u"order-line-2-product"_s, 1);
    click(part(u"order-line-0-remove"_s));
    ASSERT_EQ(dialog->findChild<CreateFulfillmentOrderForm*>()->lineCount(), 2);
    EXPECT_EQ(part<QComboBox>(u"order-line-1-product"_s)->currentText(), u"شمعة (S2)"_s) << "the lines after it move up";

    fillCustomer();
    choose(u"order-line-0-product"_s, 1);
    click(part(u"order-create"_s));
    ASSERT_TRUE(waitUntil([&] { return snackbar() == u"المنتج ده متضاف قبل كده."_s; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(scope->container().read(fulfillmentNotifierProvider).hasError()) << "the write never started";
    dialog->dismiss();
}

TEST_F(MerchantDialogsTest, TheInboundFormExpectsTomorrowOffersAYearAndShowsTheRefusal) {
    openInboundDialog();
    auto* form = dialog->findChild<CreateInboundForm*>();
    EXPECT_EQ(form->expectedDate(), opened.addDays(1));
    EXPECT_EQ(part<ThemedText>(u"inbound-expected-date-text"_s)->text(), u"2024-03-06"_s);
    click(part(u"inbound-expected-date"_s));
    QCalendarWidget* calendar = nullptr;
    // The calendar is searched for under the screen, not the dialog. The assignment in the
    // condition is meant: it keeps the pointer for the lines below once the search succeeds.
    ASSERT_TRUE(waitUntil([&] { return (calendar = screen->findChild<QCalendarWidget*>(u"inbound-date-calendar"_s)); }));
    // Today can be chosen although tomorrow is the default. 29 February 2024 is already past on
    // the opening day, so 365 days lead to the same date a year later.
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 3, 5));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 5)) << "365 days on, past a leap day";
    calendar->setSelectedDate(QDate(2024, 4, 1));
    click(findByKey<QWidget>(screen.get(), u"inbound-date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return part<ThemedText>(u"inbound-expected-date-text"_s)->text() == u"2024-04-01"_s; }));

    click(part(u"inbound-send"_s));
    EXPECT_EQ(error(u"inbound-line-0-product-error"_s), u"اختر المنتج"_s);
    choose(u"inbound-line-0-product"_s, 0);
    type(u"inbound-line-0-quantity"_s, u"1.5"_s);
    click(part(u"inbound-send"_s));
    EXPECT_EQ(error(u"inbound-line-0-quantity-error"_s), u"كمية صحيحة"_s);
    // Far over the stock of p1 used for the order form; this form is given no stock and sets no
    // such limit.
    type(u"inbound-line-0-quantity"_s, u"40"_s);
    click(part(u"inbound-send"_s));
    ASSERT_TRUE(waitUntil([&] { return snackbar() == refusal; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(part<AppButton>(u"inbound-send"_s)->isEnabled());
    EXPECT_TRUE(backend.requests().isEmpty());
    dialog->dismiss();
}

TEST_F(MerchantDialogsTest, WhereWritesGoThroughACreatedOrderClosesTheDialogAndReadsTheListsAgain) {
    screen.reset();
    scope.reset();
    // The overrides are given when the scope is built, so the merchant's profile is set here as
    // well. With this repository a write is sent to the backend.
    scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWithValue(fulfillmentProfile(UserRole::merchant)),
        fulfillmentRepositoryProvider.overrideWithValue(std::make_shared<const FulfillmentRepository>([] {}))});
    screen = std::make_unique<QWidget>();
    screen->resize(900, 1000);
    screen->show();
    backend.on("GET", u"/api/v1/fulfillment/orders"_s).reply(200, R"({"data":[]})");
    backend.on("GET", u"/api/v1/fulfillment/inventory"_s).reply(200, R"({"data":[]})");
    backend.on("POST", u"/api/v1/fulfillment/orders"_s)
        .reply(201, QByteArray::fromStdString(Json{{"data", fulfillmentOrderRow("o9", "pending", "منى")}}.dump()));
    // Loads both lists before the dialog opens, so that the requests counted after this point are
    // due to the submit.
    waitForTask(scope->container().read(fulfillmentOrdersProvider.future()));
    waitForTask(scope->container().read(fulfillmentInventoryProvider.future()));
    const int reads = backend.requests().size();

    openOrderDialog();
    fillCustomer();
    choose(u"order-line-0-product"_s, 1);
    // Here the comma is a decimal one: 12,5 is posted as 12.5, while 1,500 in the amount below
    // becomes 1500. The quantity is left untouched and goes out as 1.
    type(u"order-line-0-price"_s, u"12,5"_s);
    type(u"order-amount-to-collect"_s, u"1,500"_s);
    click(part(u"order-create"_s));
    ASSERT_TRUE(waitUntil([&] { return snackbar() == u"تم إنشاء طلب التجهيز بنجاح"_s; }));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    const QList<RecordedRequest> posted = backend.requestsTo("POST", u"/api/v1/fulfillment/orders"_s);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_THAT(posted[0].body, JsonIs(R"({"customer_name":"منى","customer_phone":"0100","customer_address":"12 شارع النيل",
                                          "city":"القاهرة","amount_to_collect":1500.0,"notes":"",
                                          "items":[{"product_id":"p2","quantity":1,"price":12.5}]})"));
    waitForTask(scope->container().read(fulfillmentOrdersProvider.future()));
    waitForTask(scope->container().read(fulfillmentInventoryProvider.future()));
    // The three are the POST and one new read of each list, both awaited above so that they are in
    // the count.
    EXPECT_EQ(backend.requests().size(), reads + 3);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/fulfillment/orders"_s).size(), 2) << "orders read again";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/fulfillment/inventory"_s).size(), 2) << "and the stock they hold";
}
