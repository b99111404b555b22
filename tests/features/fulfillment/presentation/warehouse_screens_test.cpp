/*
 * Opens the admin's inventory, receiving and picking pages on a fake backend and checks what they
 * list, add up and filter, along with the scan filter on its own. SetUp signs in an admin and
 * answers products and merchants, so a test mostly queues just stock, inbound requests or orders.
 * The lists come from separate reads, so the tests wait for the one a check depends on before they
 * read widgets by key. Some checks ask the page for the records it shows, others wait for the rows
 * its lazy list has made.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/admin/admin_inbound_receiving_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_inventory_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_picking_packing_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_product_card.h"
#include "features/fulfillment/presentation/screens/admin/fulfillment_scan_filter.h"
#include "framework/view/lazy_list.h"
#include "fulfillment_screen_fixture.h"
#include "support/dialog_helpers.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;

// The least scanFiltered needs of a record: an id and, if known, lines with a product id. It
// accepts this local type, so it depends on those members and not on a request or order class.
struct ScannedRecord {
    struct Line {
        QString productId;
    };
    QString id;
    // Absent when the lines are not known; such a record can only be found by its own id.
    std::optional<QList<Line>> items;
};

class WarehouseScreensTest : public FulfillmentScreenTest {
protected:
    FakeRoute& products = backend.on("GET", u"/api/v1/fulfillment/products"_s);
    FakeRoute& stock = backend.on("GET", u"/api/v1/fulfillment/inventory"_s);
    FakeRoute& inbound = backend.on("GET", u"/api/v1/fulfillment/inbound-requests"_s);
    FakeRoute& orders = backend.on("GET", u"/api/v1/fulfillment/orders"_s);
    FakeRoute& merchants = backend.on("GET", u"/api/v1/profiles"_s);

    void SetUp() override {
        FulfillmentScreenTest::SetUp();
        signIn(UserRole::admin);
        // Three products of three merchants; only p1 is given a barcode, 6221.
        products.reply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر عود", "OUD-1", "m1", "6221"),
                                               fulfillmentProductRow("p2", "Sandal Candle", "CAN-2", "m2"),
                                               fulfillmentProductRow("p3", "صابون", "SOAP-3", "m9")}));
        // The merchants differ in the names they have: m1 has a store name, which wins over the
        // full name, m2 a full name only, and m9 neither.
        merchants.reply(200, R"({"data":[{"id":"m1","store_name":"متجر النيل","full_name":"Mona"},
                                         {"id":"m2","full_name":"Delta Shop"},{"id":"m9","email":"x@y.z"}]})");
    }
    ThemedText* text(const QString& row, const char* key) {
        return findByKey<ThemedText>(findByKey<QWidget>(screen.get(), row), QString::fromLatin1(key));
    }
    // The inventory once its stock rows are read too (the products may be listed before them).
    bool stockShown() {
        return waitUntil([&] {
            return findByKey<AsyncValueFrame>(screen.get(), u"admin-inventory-stock-area"_s)->showing() == Showing::data;
        });
    }
    bool pageShown(const char* key) {
        // Looked up once, before waiting: the parts asked for exist from the opening on, and only
        // their visibility is waited for.
        auto* page = findByKey<QWidget>(screen.get(), QString::fromLatin1(key));
        return waitUntil([&] { return page->isVisibleTo(screen.get()); });
    }
    void pressF5() {
        screen->activateWindow();
        findByKey<QWidget>(screen.get(), u"admin-inventory-search"_s)->setFocus();
        // sendEvent delivers at once and does not take the event over, so it may live on the
        // stack. It goes to the screen itself while the search field has been given the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QCoreApplication::sendEvent(screen.get(), &press);
    }
    // Types the code into the scanner dialog the page's scan button opens.
    void scan(const char* button, const QString& code) {
        click(findByKey<QWidget>(screen.get(), QString::fromLatin1(button)));
        AppDialog* dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        findByKey<QLineEdit>(dialog, u"manualCodeField"_s)->setText(code);
        // Triggering the action confirms the typed code. The scan is over only when the dialog has
        // closed, so the page is free again when this returns.
        findByKey<QAction>(dialog, u"useCodeAction"_s)->trigger();
        ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    }
};

}  // namespace

TEST(FulfillmentScanFilter, ACodeFindsARecordByItsIdOrByAProductItHoldsLetterCaseAside) {
    // P2 is in capitals here and in r3 while the code looked for is p2, so comparing ids must
    // ignore case.
    const QList<FulfillmentProduct> listed{{.id = u"p1"_s, .sku = u"OUD-1"_s, .barcode = u"6221"_s},
                                           {.id = u"P2"_s, .sku = u"CAN-2"_s}};
    // r1 and r4 both hold p1, so one code can bring up two records. r3 also holds x, which is not
    // a listed product.
    const QList<ScannedRecord> records{{u"r1"_s, QList<ScannedRecord::Line>{{u"p1"_s}}},
                                       {u"R2-Upper"_s, std::nullopt},
                                       {u"r3"_s, QList<ScannedRecord::Line>{{u"x"_s}, {u"P2"_s}}},
                                       {u"r4"_s, QList<ScannedRecord::Line>{{u"p1"_s}}}};
    // No code at all shows everything in its order. With oud-1, the SKU leads to p1 and p1 to r1
    // and r4; R2-Upper has no lines and is matched by its id.
    const struct {
        std::optional<QString> code;
        QStringList shown;
    } cases[] = {
        {std::nullopt, {u"r1"_s, u"R2-Upper"_s, u"r3"_s, u"r4"_s}},
        {u"oud-1"_s, {u"r1"_s, u"r4"_s}},        // a SKU lists every record holding the product
        {u" 6221 "_s, {u"r1"_s, u"r4"_s}},       // a barcode, blanks aside
        {u"r2-upper"_s, {u"R2-Upper"_s}},        // a record's own id in another case
        {u"p2"_s, {u"r3"_s}},                    // a product's id in another case
        {u"OUD"_s, {}},                          // part of a code matches nothing
        {u"nothing"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or(u"(none)"_s).toStdString());
        QStringList shown;
        for (const ScannedRecord& record : scanFiltered(records, listed, c.code)) shown << record.id;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(WarehouseScreensTest, TheInventorySearchFindsByPartAndTheTotalsStayOverTheWholeWarehouse) {
    // Rows give on hand, reserved and available. p9 is not a listed product, but its units still
    // belong in the totals.
    stock.reply(200, fulfillmentAnswer({fulfillmentStockRow("a", "p1", 4, 2, 2, "A-01"), fulfillmentStockRow("b", "p1", 1, 0, 1, "B-07"),
                                        fulfillmentStockRow("c", "p2", 3, 3, 0), fulfillmentStockRow("d", "p9", 9, 0, 9)}));
    auto& page = open<AdminInventoryScreen>();
    ASSERT_TRUE(stockShown());
    // Merchant names come with a read of their own and may follow the products and the stock, so
    // the first line's label is waited for too.
    ASSERT_TRUE(waitUntil([&] { return page.shownLines().size() == 3 && page.shownLines()[0].merchantLabel; }));
    const auto summary = [&] {
        QStringList labels;
        for (const char* key : {"products", "on-hand", "available", "allocated"})
            labels << findByKey<AppStatusChip>(screen.get(), u"admin-inventory-summary-"_s + QString::fromLatin1(key))->label();
        return labels;
    };
    // On hand 4 + 1 + 3 + 9 = 17, available 2 + 1 + 0 + 9 = 12, reserved 2 + 0 + 3 + 0 = 5.
    // Leaving p9 out would give 8, 3 and 5.
    const QStringList totals{u"المنتجات: 3"_s, u"إجمالي القطع: 17"_s, u"متاح: 12"_s, u"محجوز للتجهيز: 5"_s};
    EXPECT_EQ(summary(), totals);
    EXPECT_FALSE(findByKey<AppIconButton>(screen.get(), u"admin-inventory-add"_s)->isEnabled());
    EXPECT_EQ(text(u"admin-product-p1"_s, "admin-product-subtitle")->text(), u"متجر النيل • SKU: OUD-1"_s);
    EXPECT_EQ(text(u"admin-product-p2"_s, "admin-product-subtitle")->text(), u"Delta Shop • SKU: CAN-2"_s);
    // m9 has only an email, which is not used as a name; the plain word for a merchant takes its
    // place.
    EXPECT_EQ(text(u"admin-product-p3"_s, "admin-product-subtitle")->text(), u"تاجر • SKU: SOAP-3"_s)
        << "a merchant row without either name";
    // p2 has 3 on hand and all 3 are reserved, which sets it apart from p1 with 3 available.
    EXPECT_EQ(adminProductTone(page.shownLines()[1].stock), AppPalette::orange500) << "nothing available";
    EXPECT_EQ(adminProductTone(page.shownLines()[0].stock), AppPalette::emerald500);

    auto* search = findByKey<QLineEdit>(screen.get(), u"admin-inventory-search"_s);
    // A part is enough, in the merchant's label, the product's name or the barcode, and blanks
    // around the text are ignored. The word that stands in for a nameless merchant can be searched
    // for as well, which brings up p3. Nothing typed shows all three.
    const struct {
        QString typed;
        QStringList ids;
    } cases[] = {{u"النيل"_s, {u"p1"_s}}, {u"  delta "_s, {u"p2"_s}}, {u"can"_s, {u"p2"_s}}, {u"622"_s, {u"p1"_s}},
                 {u"صاب"_s, {u"p3"_s}},   {u"تاجر"_s, {u"p3"_s}},   {u"zzz"_s, {}},
                 {u""_s, {u"p1"_s, u"p2"_s, u"p3"_s}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The filter follows the text at once: the lines are read right after it, without a wait.
        search->setText(c.typed);
        QStringList ids;
        for (const AdminProductLine& line : page.shownLines()) ids << line.product.id;
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(summary(), totals) << "the totals ignore the search";
        EXPECT_EQ(findByKey<QWidget>(screen.get(), u"admin-inventory-no-match"_s)->isVisibleTo(screen.get()), c.ids.isEmpty());
    }
}

TEST_F(WarehouseScreensTest, AProductOpensOnItsBinsOrSaysNothingWasReceived) {
    stock.reply(200, fulfillmentAnswer({fulfillmentStockRow("a", "p1", 4, 2, 2, "A-01"), fulfillmentStockRow("b", "p1", 1, 0, 1, "B-07")}));
    auto& page = open<AdminInventoryScreen>();
    ASSERT_TRUE(stockShown());
    // The list makes its rows lazily, so the headers to click are looked for only once three rows
    // exist.
    ASSERT_TRUE(waitUntil([&] { return page.list()->rowsMade() == 3; }));
    for (QWidget* header : screen->findChildren<QWidget*>(u"admin-product-row-header"_s)) click(header);
    QStringList shown;
    const auto stockLines = [&] {
        // Emptied on each poll, or the lines found earlier would be counted again.
        shown.clear();
        for (ThemedText* line : screen->findChildren<ThemedText*>())
            if (line->isVisibleTo(screen.get()) && (line->text().startsWith(u"الموقع"_s) ||
                                                    line->text().startsWith(u"إجمالي "_s) || line->text().startsWith(u"لم تستلم"_s)))
                shown << line->text();
        // The two bins of p1 have a location and a count line each, which makes 4, and one
        // sentence each for p2 and p3 makes 6.
        return shown.size() == 6;
    };
    ASSERT_TRUE(waitUntil(stockLines)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"الموقع: A-01"_s));
    EXPECT_TRUE(shown.contains(u"إجمالي 4 • محجوز 2 • متاح 2"_s));
    EXPECT_TRUE(shown.contains(u"الموقع: B-07"_s));
    EXPECT_EQ(shown.count(u"لم تستلم أي كمية لهذا المنتج بعد."_s), 2) << "the two products without rows";
}

TEST_F(WarehouseScreensTest, TheInventorySaysWhatFailedInItsOwnWordsWithoutARetryAndReadsAgainOnF5OnceLoaded) {
    stock.reply(503, R"({"message":"stock asleep"})");
    open<AdminInventoryScreen>();
    auto* failure = findByKey<QWidget>(screen.get(), u"admin-inventory-stock-error"_s);
    ASSERT_TRUE(waitUntil([&] { return failure->isVisibleTo(screen.get()); }));
    const QString message = findByKey<ClampedText>(failure, u"app_error_message"_s)->text();
    // The page puts its own sentence first. The text then ends with the exception and its status,
    // not with the message the server sent.
    EXPECT_TRUE(message.startsWith(u"خطأ في تحميل أرصدة المخزون: "_s)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u"BackendApiException(http_503, status=503, requestId=null)"_s))
        << "the error's own text: " << message.toStdString();
    EXPECT_FALSE(findByKey<QWidget>(failure, u"app_error_retry"_s)->isVisibleTo(screen.get()));
    const qsizetype reads = backend.requests().size();
    pressF5();
    // No request is expected, so there is no event to wait for; the pause gives an unwanted read
    // the time to show.
    QTest::qWait(30);
    EXPECT_EQ(backend.requests().size(), reads) << "no reload before the lists have loaded";

    // Replaces the failing stock and the products from SetUp for a second opening on empty lists.
    stock.clear().reply(200, R"({"data":[]})");
    products.clear().reply(200, R"({"data":[]})");
    signIn(UserRole::admin);
    open<AdminInventoryScreen>();
    // An empty answer counts as loaded, so F5 works from here on.
    ASSERT_TRUE(pageShown("admin-inventory-no-products"));
    EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"admin-inventory-no-products"_s), u"app_empty_title"_s)->text(),
              u"لسه مفيش منتجات متسجلة للتخزين."_s);
    const auto readsOf = [&](const char* path) { return backend.requestsTo("GET", QString::fromLatin1(path)).size(); };
    // The backend has recorded both openings by now, so the counts before the key press serve as
    // the base.
    const qsizetype productReads = readsOf("/api/v1/fulfillment/products");
    const qsizetype stockReads = readsOf("/api/v1/fulfillment/inventory");
    const qsizetype merchantReads = readsOf("/api/v1/profiles");
    pressF5();
    // One key press reads products, stock and merchants, one more time each. The three answers are
    // independent, so they are waited for together.
    ASSERT_TRUE(waitUntil([&] {
        return readsOf("/api/v1/fulfillment/products") == productReads + 1 &&
               readsOf("/api/v1/fulfillment/inventory") == stockReads + 1 && readsOf("/api/v1/profiles") == merchantReads + 1;
    })) << readsOf("/api/v1/fulfillment/products") - productReads << readsOf("/api/v1/fulfillment/inventory") - stockReads
        << readsOf("/api/v1/profiles") - merchantReads;
}

TEST_F(WarehouseScreensTest, ReceivingListsTheOpenRequestsAndTheirItemsWithDisabledReceiveButtons) {
    // Only pending and receiving requests are still open; the completed and the cancelled one must
    // not be listed. The id gone belongs to no product.
    inbound.reply(200, fulfillmentAnswer({fulfillmentInboundRow("3fa85f64-5717", "pending", {{{"p1", 10}, {"gone", 5}}}),
                                          fulfillmentInboundRow("in2", "receiving", {{{"p2", 3}}}),
                                          fulfillmentInboundRow("in3", "completed", {{{"p1", 1}}}),
                                          fulfillmentInboundRow("in4", "cancelled", {{{"p1", 1}}})}));
    auto& page = open<AdminInboundReceivingScreen>();
    // The page can know its requests before the list has made their widgets, so both are waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return page.shownRequests().size() == 2 && page.list()->rowsMade() == 2; }));
    EXPECT_EQ(page.shownRequests()[0].id, u"3fa85f64-5717"_s);
    EXPECT_EQ(page.shownRequests()[1].id, u"in2"_s);
    const QString first = u"receiving-request-3fa85f64-5717"_s;
    EXPECT_EQ(text(first, "receiving-request-title")->text(), u"طلب #3FA85F64"_s);
    EXPECT_EQ(text(first, "receiving-request-date")->text(), u"تاريخ: 2024-03-05"_s);
    auto* pending = findByKey<AppStatusChip>(findByKey<QWidget>(screen.get(), first), u"receiving-request-status"_s);
    EXPECT_EQ(pending->label(), u"منتظر"_s);
    EXPECT_EQ(pending->colours().foreground, AppPalette::orange500);
    EXPECT_EQ(findByKey<AppStatusChip>(findByKey<QWidget>(screen.get(), u"receiving-request-in2"_s), u"receiving-request-status"_s)->label(),
              u"جاري"_s);

    click(findByKey<QWidget>(findByKey<QWidget>(screen.get(), first), u"receiving-request-row-header"_s));
    ASSERT_TRUE(waitUntil([&] {  // the products' names come with their own read
        auto* name = screen->findChild<ThemedText*>(u"receiving-item-0-name"_s);
        return name && name->text() == u"عطر عود"_s;
    }));
    EXPECT_EQ(text(first, "receiving-item-0-name")->text(), u"عطر عود"_s);
    // An item whose product cannot be found is still listed, with a phrase in place of the name.
    EXPECT_EQ(text(first, "receiving-item-1-name")->text(), u"منتج مش موجود"_s);
    // 10 of 10 have come, so the first button says received. The second still offers receiving,
    // but is disabled just the same.
    EXPECT_EQ(text(first, "receiving-item-0-progress")->text(), u"المتوقع: 10 | المستلم: 10"_s);
    auto* received = findByKey<AppButton>(findByKey<QWidget>(screen.get(), first), u"receiving-item-0-receive"_s);
    auto* waiting = findByKey<AppButton>(findByKey<QWidget>(screen.get(), first), u"receiving-item-1-receive"_s);
    EXPECT_EQ(received->text(), u"تم الاستلام"_s) << "all it expected has come";
    EXPECT_EQ(waiting->text(), u"استلام"_s);
    EXPECT_FALSE(received->isEnabled());
    EXPECT_FALSE(waiting->isEnabled());
}

TEST_F(WarehouseScreensTest, AScanFiltersBothPagesAndEitherButtonShowsEverythingAgain) {
    inbound.reply(200, fulfillmentAnswer({fulfillmentInboundRow("in1", "pending", {{{"p1", 10}}}),
                                          fulfillmentInboundRow("in2", "receiving", {{{"p2", 3}}})}));
    // The picking page lists o1 and o2. o3 is still pending and o4 has already shipped, so neither
    // shows, although both hold p1.
    orders.reply(200, fulfillmentAnswer({fulfillmentOrderRow("o1", "picking", "منى", {{{"p2", 2}}}),
                                         fulfillmentOrderRow("o2", "packed", "سارة", {{{"p1", 1}}}),
                                         fulfillmentOrderRow("o3", "pending", "هدى", {{{"p1", 1}}}),
                                         fulfillmentOrderRow("o4", "shipped", "ليلى", {{{"p1", 1}}})}));
    // One run of steps for two page types. Each shown function casts screen to its own page and
    // may be called only while that page is open. The page word is also the start of the widget
    // keys.
    const struct {
        const char* page;
        std::function<QStringList()> shown;
        const char* scanButton;
    } pages[] = {
        {"receiving",
         [&] {
             QStringList ids;
             for (const auto& r : static_cast<AdminInboundReceivingScreen*>(screen.get())->shownRequests()) ids << r.id;
             return ids;
         },
         "receiving-scan"},
        {"picking",
         [&] {
             QStringList ids;
             for (const auto& o : static_cast<AdminPickingPackingScreen*>(screen.get())->shownOrders()) ids << o.id;
             return ids;
         },
         "picking-scan"},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(c.page);
        const QString key = QString::fromLatin1(c.page);
        if (key == u"receiving"_s)
            open<AdminInboundReceivingScreen>();
        else
            open<AdminPickingPackingScreen>();
        ASSERT_TRUE(waitUntil([&] { return c.shown().size() == 2; })) << "only the records of this page's steps";
        // oud-1 is the SKU of p1, held by in1 on the first page and by o2 on the second. o3 and o4
        // hold it as well and must stay out, which keeps the count at 1.
        scan(c.scanButton, u"oud-1"_s);
        ASSERT_TRUE(waitUntil([&] { return c.shown().size() == 1; }));
        // The card repeats the code as typed, not in the SKU's own spelling.
        EXPECT_EQ(text(key + u"-scan-card"_s, (key + u"-scan-card-code"_s).toLatin1().constData())->text(), u"oud-1"_s);
        click(findByKey<QWidget>(screen.get(), key + u"-scan-card-clear"_s));
        EXPECT_EQ(c.shown().size(), 2);
        EXPECT_FALSE(findByKey<QWidget>(screen.get(), key + u"-scan-card"_s)->isVisibleTo(screen.get()));

        // A code that fits nothing puts another page in the place of the list, with its own button
        // to drop the filter.
        scan(c.scanButton, u"missing"_s);
        ASSERT_TRUE(pageShown((key + u"-no-match"_s).toLatin1().constData()));
        click(findByKey<QWidget>(screen.get(), key + u"-show-all"_s));
        ASSERT_TRUE(pageShown((key + u"-body"_s).toLatin1().constData()));
        EXPECT_EQ(c.shown().size(), 2);
    }
    // The picking page came last in the loop and is still open, which this cast relies on.
    auto* picking = static_cast<AdminPickingPackingScreen*>(screen.get());
    ASSERT_TRUE(waitUntil([&] { return picking->list()->rowsMade() == 2; }));
    EXPECT_EQ(text(u"picking-order-o1"_s, "picking-order-title")->text(), u"طلب منى"_s);
    // Counts lines, not units: the single line is for 2 pieces.
    EXPECT_EQ(text(u"picking-order-o1"_s, "picking-order-line")->text(), u"المدينة: القاهرة | عدد الأصناف: 1"_s);
    // The two escapes are Unicode isolates, which keep a Latin name from upsetting the order of
    // the Arabic text around it.
    EXPECT_EQ(text(u"picking-order-o1"_s, "picking-item-0")->text(), u"\u2068Sandal Candle\u2069 (الكمية: 2)"_s);
    // The order's status decides both texts: picking leads on to packed, and packed to shipping.
    const struct {
        const char* row;
        QString step;
        QString next;
    } steps[] = {{"picking-order-o1", u"تجميع (Pick)"_s, u"تم التجميع (Mark as Packed)"_s},
                 {"picking-order-o2", u"تغليف (Pack)"_s, u"طباعة بوليصة وشحن (Ship)"_s}};
    for (const auto& s : steps) {
        QWidget* row = findByKey<QWidget>(screen.get(), QString::fromLatin1(s.row));
        EXPECT_EQ(findByKey<ThemedText>(row, u"picking-order-step"_s)->text(), s.step);
        auto* next = findByKey<AppButton>(row, u"picking-order-next"_s);
        EXPECT_EQ(next->text(), s.next);
        EXPECT_FALSE(next->isEnabled());
    }
}

TEST_F(WarehouseScreensTest, EmptyAndFailedListsSayItInTheMiddleOfThePage) {
    // The answer is not empty, but a completed request is none of this page's business, so the
    // page must still say that nothing is waiting.
    inbound.reply(200, fulfillmentAnswer({fulfillmentInboundRow("in3", "completed")}));
    orders.reply(500, R"({"message":"orders broke"})");
    open<AdminInboundReceivingScreen>();
    ASSERT_TRUE(pageShown("receiving-none"));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"receiving-none-text"_s)->text(), u"مفيش طلبات استلام مستنية."_s);
    open<AdminPickingPackingScreen>();
    ASSERT_TRUE(pageShown("picking-failure"));
    const QString failure = findByKey<ThemedText>(screen.get(), u"picking-failure-text"_s)->text();
    EXPECT_TRUE(failure.startsWith(u"خطأ: "_s)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(u"BackendApiException(http_500"_s)) << failure.toStdString();
    // Here no retry button is made at all, whereas the inventory's stock error has one that stays
    // hidden.
    EXPECT_TRUE(screen->findChildren<QWidget*>(u"app_error_retry"_s).isEmpty()) << "no retry";
}
