/*
 * Opens the merchant's product, inbound and order pages against a fake backend and checks the
 * widgets they draw. A test queues its replies first, because opening a page starts the reads,
 * then waits for an area to reach a state and looks texts up by key. Replies held behind a gate
 * stop a page between two loads, which shows what it says while one list is still on its way. Two
 * pages depend on a second list: a new inbound request needs a product, and a new order needs
 * something available in stock.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_fulfillment_orders_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inventory_screen.h"
#include "framework/view/lazy_list.h"
#include "fulfillment_screen_fixture.h"
#include "support/dialog_helpers.h"
#include "support/reply_gate.h"

#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;

class MerchantScreensTest : public FulfillmentScreenTest {
protected:
    // The routes are registered before a test body runs, so a test only has to queue replies on
    // them.
    FakeRoute& products = backend.on("GET", u"/api/v1/fulfillment/products"_s);
    FakeRoute& stock = backend.on("GET", u"/api/v1/fulfillment/inventory"_s);
    FakeRoute& inbound = backend.on("GET", u"/api/v1/fulfillment/inbound-requests"_s);
    FakeRoute& orders = backend.on("GET", u"/api/v1/fulfillment/orders"_s);

    AsyncValueFrame* area(const char* key) { return findByKey<AsyncValueFrame>(screen.get(), QString::fromLatin1(key)); }
    // Polls, since the lists arrive asynchronously; false means the state was not reached in time.
    bool showing(const char* key, Showing expected) {
        return waitUntil([&] { return area(key)->showing() == expected; });
    }
    // Cards repeat the same keys inside, so the row is found first and then the text within it.
    ThemedText* text(const QString& row, const char* key) {
        return findByKey<ThemedText>(findByKey<QWidget>(screen.get(), row), QString::fromLatin1(key));
    }
    AppEmptyView* emptyView(const char* key) { return findByKey<AppEmptyView>(screen.get(), QString::fromLatin1(key)); }
    QString emptyTitle(const char* key) { return findByKey<ClampedText>(emptyView(key), u"app_empty_title"_s)->text(); }
    // The area's own loading sentence, not that of an area inside it.
    QString loadingText(const char* key) {
        auto* loading = area(key)->findChild<QWidget*>(u"async_loading"_s, Qt::FindDirectChildrenOnly);
        return loading ? findByKey<ClampedText>(loading, u"app_loading_message"_s)->text() : QString();
    }
    QString snackbar() {
        const auto* toast = screen->window()->findChild<SnackbarToast*>();
        return toast ? toast->message() : QString();
    }
};

}  // namespace

TEST_F(MerchantScreensTest, EachProductSumsItsStockRowsAndSaysWhatOrdersHold) {
    products.reply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر", "S1"), fulfillmentProductRow("p2", "شمعة", "S2"),
                                           fulfillmentProductRow("p3", "صابون", "S3")}));
    // Rows give on hand, reserved and available. p1 sums to 2 + 1 = 3 available and 2 + 0 = 2
    // reserved, p2 has no row, and p9 is not a listed product, so its 9 turn up in no expected
    // text.
    stock.reply(200, fulfillmentAnswer({fulfillmentStockRow("a", "p1", 4, 2, 2), fulfillmentStockRow("b", "p1", 1, 0, 1),
                                        fulfillmentStockRow("c", "p3", 2, 0, 2), fulfillmentStockRow("d", "p9", 9, 0, 9)}));
    open<MerchantInventoryScreen>();
    ASSERT_TRUE(showing("merchant-products-area", Showing::data));
    ASSERT_TRUE(showing("merchant-stock-area", Showing::data));
    // The colour follows the available number: red at 0, emerald above it.
    const struct {
        const char* row;
        QString available;
        quint32 colour;
        QString reserved;  // empty: no reserved line
    } cases[] = {
        {"merchant-product-p1", u"متاح للبيع: 3 قطعة"_s, AppPalette::emerald500, u"محجوز لطلبات: 2 قطعة"_s},
        {"merchant-product-p2", u"متاح للبيع: 0 قطعة"_s, AppPalette::red500, {}},  // no stock row at all
        {"merchant-product-p3", u"متاح للبيع: 2 قطعة"_s, AppPalette::emerald500, {}},  // all it holds is free
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const QString row = QString::fromLatin1(c.row);
        ThemedText* available = text(row, "merchant-product-available");
        EXPECT_EQ(available->text(), c.available);
        EXPECT_EQ(available->style().color, c.colour);
        ThemedText* reserved = text(row, "merchant-product-reserved");
        // The line is found in every card of the table, so it is hidden rather than left out when
        // nothing is reserved.
        EXPECT_EQ(reserved->isVisibleTo(screen.get()), !c.reserved.isEmpty());
        if (!c.reserved.isEmpty()) EXPECT_EQ(reserved->text(), c.reserved);
    }
    // The products are asked for by merchant but the stock without a filter, so matching rows to
    // products is left to the app.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/fulfillment/products"_s).last().query,
              (QList<std::pair<QString, QString>>{{u"merchant_id"_s, u"m1"_s}}));
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/fulfillment/inventory"_s).last().query.isEmpty());
}

TEST_F(MerchantScreensTest, ProductsDecideFirstThenTheStockEachWithItsLoadingErrorAndRetry) {
    // Each gate holds one reply back until it is released, so that the two loading states can be
    // seen one at a time.
    ReplyGate heldProducts;
    ReplyGate heldStock;
    products.reply(FakeReply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر", "S1")})).heldBy(heldProducts));
    // The first answer fails, and the second is there for the retry.
    stock.reply(FakeReply(503, R"({"message":"stock asleep"})").heldBy(heldStock))
        .reply(200, fulfillmentAnswer({fulfillmentStockRow("a", "p1", 1, 0, 1)}));
    open<MerchantInventoryScreen>();
    ASSERT_TRUE(showing("merchant-products-area", Showing::loading));
    EXPECT_EQ(loadingText("merchant-products-area"), u"جاري تحميل منتجات المخزون..."_s);
    heldProducts.release();
    ASSERT_TRUE(showing("merchant-products-area", Showing::data));
    // With the products in, the stock area takes over with its own loading sentence, and the list
    // stays hidden until the stock arrives.
    ASSERT_TRUE(showing("merchant-stock-area", Showing::loading));
    EXPECT_EQ(loadingText("merchant-stock-area"), u"جاري تحميل أرصدة المخزون..."_s);
    EXPECT_TRUE(static_cast<MerchantInventoryScreen*>(screen.get())->list()->isVisibleTo(screen.get()) == false);
    heldStock.release();
    ASSERT_TRUE(showing("merchant-stock-area", Showing::error));
    EXPECT_EQ(findByKey<ClampedText>(area("merchant-stock-area"), u"app_error_title"_s)->text(), u"تعذر تحميل البيانات"_s);
    const int productReads = backend.requestsTo("GET", u"/api/v1/fulfillment/products"_s).size();
    click(findByKey<QWidget>(area("merchant-stock-area"), u"app_error_retry"_s));
    ASSERT_TRUE(showing("merchant-stock-area", Showing::data));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/fulfillment/products"_s).size(), productReads)
        << "the retry reads the failing list only";

    // clear drops the replies queued so far, so the next read gets the empty list. Signing in and
    // opening the page again makes it start over.
    products.clear().reply(200, R"({"data":[]})");
    screen.reset();
    signIn(UserRole::merchant);
    open<MerchantInventoryScreen>();
    ASSERT_TRUE(showing("merchant-products-area", Showing::empty));
    // Direct children only, so that an empty view deeper in the area is not taken for the area's
    // own.
    auto* empty = area("merchant-products-area")->findChild<AppEmptyView*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(findByKey<ClampedText>(empty, u"app_empty_title"_s)->text(), u"ابدأ بإضافة أول منتج"_s);
}

TEST_F(MerchantScreensTest, EveryAddButtonOfTheHeaderStaysDisabledUnderTheReadOnlyNotice) {
    products.reply(200, R"({"data":[]})");
    stock.reply(200, R"({"data":[]})");
    inbound.reply(200, R"({"data":[]})");
    orders.reply(200, R"({"data":[]})");
    // The pages are of different types, so each row carries a function that opens its own.
    const struct {
        std::function<void()> open;
        const char* add;
        QString tooltip;
    } pages[] = {
        {[&] { open<MerchantInventoryScreen>(); }, "merchant-products-add", u"إضافة منتج جديد"_s},
        {[&] { open<MerchantInboundScreen>(); }, "merchant-inbound-add", u"إرسال بضاعة جديدة للمخزن"_s},
        {[&] { open<MerchantFulfillmentOrdersScreen>(); }, "merchant-orders-add", u"إنشاء طلب تجهيز جديد"_s},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.add);
        page.open();
        // Looked up straight after opening, without waiting for a list. The disabled button must
        // still carry its tooltip.
        auto* add = findByKey<AppIconButton>(screen.get(), QString::fromLatin1(page.add));
        EXPECT_FALSE(add->isEnabled());
        EXPECT_EQ(add->toolTip(), page.tooltip);
    }
}

TEST_F(MerchantScreensTest, AnInboundCardShowsItsShortIdStatusAndOnlyTheLinesItHas) {
    products.reply(200, R"({"data":[]})");
    // No item list and an empty one are different: the first hides the line count, the second
    // reads as 0 items. The id 3fa85f64-5717 is cut to 3FA85F64, while the shorter ab12 is shown
    // whole, both in capitals.
    inbound.reply(200, fulfillmentAnswer({fulfillmentInboundRow("3fa85f64-5717", "pending", std::nullopt, "2024-03-09T00:00:00"),
                                          fulfillmentInboundRow("ab12", "receiving", std::vector<std::pair<const char*, qint64>>{}),
                                          fulfillmentInboundRow("c3", "completed", {{{"p1", 1}, {"p2", 2}}}),
                                          fulfillmentInboundRow("d4", "cancelled")}));
    open<MerchantInboundScreen>();
    ASSERT_TRUE(showing("merchant-inbound-area", Showing::data));
    const struct {
        const char* row;
        QString title;
        QString chip;
        AppStatusKind kind;
        // An absent value here or in lines means that the text must be hidden, not just empty.
        std::optional<QString> expected;
        std::optional<QString> lines;
    } cases[] = {
        {"merchant-inbound-3fa85f64-5717", u"طلب #3FA85F64"_s, u"مستني"_s, AppStatusKind::pending,
         u"التاريخ المتوقع للاستلام: 2024-03-09"_s, std::nullopt},
        {"merchant-inbound-ab12", u"طلب #AB12"_s, u"جاري الاستلام"_s, AppStatusKind::inTransit, std::nullopt,
         u"عدد الأصناف: 0 صنف"_s},
        {"merchant-inbound-c3", u"طلب #C3"_s, u"مكتمل (تم التخزين)"_s, AppStatusKind::delivered, std::nullopt,
         u"عدد الأصناف: 2 صنف"_s},
        {"merchant-inbound-d4", u"طلب #D4"_s, u"ملغي"_s, AppStatusKind::danger, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const QString row = QString::fromLatin1(c.row);
        EXPECT_EQ(text(row, "merchant-inbound-title")->text(), c.title);
        auto* chip = findByKey<AppStatusChip>(findByKey<QWidget>(screen.get(), row), u"merchant-inbound-status"_s);
        EXPECT_EQ(chip->label(), c.chip);
        EXPECT_EQ(chip->kind(), c.kind);
        // This date comes with its time. The expected date shows the day only, although its row
        // holds a time too.
        EXPECT_EQ(text(row, "merchant-inbound-requested")->text(), u"تاريخ الطلب: 2024-03-05 09:07"_s);
        ThemedText* expected = text(row, "merchant-inbound-expected");
        EXPECT_EQ(expected->isVisibleTo(screen.get()), c.expected.has_value());
        if (c.expected) EXPECT_EQ(expected->text(), *c.expected);
        ThemedText* lines = text(row, "merchant-inbound-lines");
        EXPECT_EQ(lines->isVisibleTo(screen.get()), c.lines.has_value());
        if (c.lines) EXPECT_EQ(lines->text(), *c.lines);
    }
}

TEST_F(MerchantScreensTest, WithoutProductsTheInboundPageSendsToThemAndRefusesTheDialog) {
    ReplyGate held;
    // The products stay held through the first half. The page treats not yet loaded like having
    // none, and points to the products page instead of offering a request.
    products.reply(FakeReply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر", "S1")})).heldBy(held));
    inbound.reply(200, R"({"data":[]})");
    auto& page = open<MerchantInboundScreen>();
    ASSERT_TRUE(waitUntil([&] { return emptyView("merchant-inbound-empty")->isVisibleTo(screen.get()); }));
    EXPECT_EQ(emptyTitle("merchant-inbound-empty"), u"أضف منتجاتك قبل أول توريد"_s) << "while the products load";
    // Called directly, past the button, so the method itself has to refuse when there is no
    // product.
    page.openInboundRequest();
    EXPECT_EQ(snackbar(), u"أضف منتجا أولا قبل إنشاء طلب توريد."_s);
    EXPECT_EQ(screen->findChildren<AppDialog*>().size(), 0);
    // One button serves both states of the empty view: now it leads to the products, and after the
    // release below it opens the dialog.
    click(findByKey<QWidget>(emptyView("merchant-inbound-empty"), u"app_empty_action"_s));
    // The router moves on, but screen still holds the page, so the test can go on with it.
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/merchant/fulfillment/products"_s; }));

    held.release();
    ASSERT_TRUE(waitUntil([&] { return emptyTitle("merchant-inbound-empty") == u"لسه مفيش طلبات توريد"_s; }));
    click(findByKey<QWidget>(emptyView("merchant-inbound-empty"), u"app_empty_action"_s));
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_dialog_title"_s)->text(), u"طلب توريد بضاعة جديد"_s);
    dialog->dismiss();
}

TEST_F(MerchantScreensTest, NothingStockedSendsToAnInboundRequestFirst) {
    ReplyGate held;
    products.reply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر", "S1"), fulfillmentProductRow("p2", "شمعة", "S2")}));
    // p1 has 2 on hand but both are reserved, while p2 has 3 free. Until this held reply comes,
    // the page acts as if nothing were in stock.
    stock.reply(FakeReply(200, fulfillmentAnswer({fulfillmentStockRow("a", "p2", 3, 0, 3), fulfillmentStockRow("b", "p1", 2, 2, 0)}))
                    .heldBy(held));
    orders.reply(200, R"({"data":[]})");
    auto& page = open<MerchantFulfillmentOrdersScreen>();
    ASSERT_TRUE(waitUntil([&] { return emptyView("merchant-orders-empty")->isVisibleTo(screen.get()); }));
    EXPECT_EQ(emptyTitle("merchant-orders-empty"), u"مفيش مخزون يتجهز"_s) << "while the stock loads";
    page.openOrderDialog();
    EXPECT_EQ(snackbar(), u"مفيش مخزون. ابعت توريد واستلمه الأول."_s);
    click(findByKey<QWidget>(emptyView("merchant-orders-empty"), u"app_empty_action"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/merchant/fulfillment/inbound"_s; }));

    held.release();
    ASSERT_TRUE(waitUntil([&] { return emptyTitle("merchant-orders-empty") == u"لسه مفيش طلبات تجهيز"_s; }));
    // Being on hand is not enough: p1 is dropped because 2 - 2 leaves 0.
    ASSERT_EQ(page.stocked().size(), 1);
    EXPECT_EQ(page.stocked()[0].id, u"p2"_s) << "only what has a unit available";
    click(findByKey<QWidget>(emptyView("merchant-orders-empty"), u"app_empty_action"_s));
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_dialog_title"_s)->text(), u"إنشاء طلب تجهيز جديد"_s);
    dialog->dismiss();
}

TEST_F(MerchantScreensTest, AnOrderOpensOnItsDetailsAndStaysOpenWhenTheListIsReadAgain) {
    products.reply(200, R"({"data":[]})");
    stock.reply(200, R"({"data":[]})");
    Json shipped = fulfillmentOrderRow("o1", "shipped", "منى", {{{"p1", 2}, {"p2", 1}}}, 150);
    shipped["shipment_id"] = "SH-9";
    // The same answer serves the first load and the read after the invalidation, so a card that
    // closed in between could not blame the data.
    const QByteArray answer = fulfillmentAnswer({shipped, fulfillmentOrderRow("o2", "picking", "سارة", std::nullopt, 12.5)});
    orders.reply(200, answer).reply(200, answer);
    open<MerchantFulfillmentOrdersScreen>();
    ASSERT_TRUE(showing("merchant-orders-area", Showing::data));
    const QString first = u"merchant-order-o1"_s;
    // Amounts keep a decimal even when they are whole: 150 is written as 150.0.
    EXPECT_EQ(text(first, "merchant-order-subtitle")->text(), u"المدينة: القاهرة | التحصيل: 150.0 ج.م"_s);
    EXPECT_EQ(text(u"merchant-order-o2"_s, "merchant-order-subtitle")->text(), u"المدينة: القاهرة | التحصيل: 12.5 ج.م"_s);
    EXPECT_FALSE(text(first, "merchant-order-phone")->isVisibleTo(screen.get()));
    // Both cards have a header under this key; the search gives the first one, which is that of
    // o1.
    click(findByKey<QWidget>(screen.get(), u"merchant-order-row-header"_s));
    ASSERT_TRUE(waitUntil([&] { return text(first, "merchant-order-phone")->isVisibleTo(screen.get()); }));
    EXPECT_EQ(text(first, "merchant-order-shipment")->text(), u"رقم الشحنة: SH-9"_s);
    // Line keys count from 0, so 1 is the line of p2 with its single unit.
    EXPECT_EQ(text(first, "merchant-order-line-quantity-1")->text(), u"الكمية: 1"_s);
    EXPECT_EQ(text(first, "merchant-order-line-price-0")->text(), u"75.5 ج.م"_s);

    {
        // The language holds until the end of the block. Labels and currency change at once,
        // without a wait, while the city is data and stays as it came.
        ScopedLanguage english(u"en"_s);  // the open card draws its data texts again
        EXPECT_EQ(text(first, "merchant-order-subtitle")->text(), u"City: القاهرة | COD: 150.0 EGP"_s);
        EXPECT_EQ(text(first, "merchant-order-shipment")->text(), u"Shipment: SH-9"_s);
        EXPECT_EQ(text(first, "merchant-order-line-quantity-0")->text(), u"Qty: 2"_s);
        EXPECT_EQ(text(first, "merchant-order-line-price-0")->text(), u"75.5 EGP"_s);
        EXPECT_EQ(findByKey<AppStatusChip>(findByKey<QWidget>(screen.get(), first), u"merchant-order-status"_s)->label(),
                  u"Shipped"_s);
    }
    // The page follows this provider, so dropping the loaded value makes it read the orders again.
    scope->container().invalidate(fulfillmentOrdersProvider);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/fulfillment/orders"_s).size() == 2; }));
    // The request is counted before the page has taken in the answer, and with equal data nothing
    // visible changes that could be waited for. The pause gives the page time to rebuild, and so
    // to close the card if the open state were lost.
    QTest::qWait(30);
    EXPECT_TRUE(text(first, "merchant-order-phone")->isVisibleTo(screen.get())) << "an open order stays open";
    EXPECT_FALSE(text(u"merchant-order-o2"_s, "merchant-order-phone")->isVisibleTo(screen.get()));
}
