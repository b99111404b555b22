/*
 * Opens the store integrations page on the fake backend and checks what a merchant sees and can
 * press. The page has three blocks, for stores, orders and deliveries, which load and fail on
 * their own, while pulls, delegations and replays go through one shared controller that makes the
 * page busy. Tests script the replies, open the page, wait for the blocks to settle, then act and
 * wait again, since answers arrive through the event loop. Request counts show which lists an
 * action reloads, and held replies keep a busy state in place long enough to examine it.
 */
#include "features/ecommerce/presentation/screens/ecommerce_integrations_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"
#include "features/ecommerce/presentation/widgets/integration_card.h"
#include "features/ecommerce/presentation/widgets/store_orders_section.h"
#include "features/ecommerce/presentation/widgets/webhook_deliveries_section.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/reply_gate.h"
#include "ecommerce_screen_fixture.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

const QString screenStoresPath = u"/api/v1/integrations/stores"_s;
const QString screenOrdersPath = u"/api/v1/integrations/stores/s1/orders"_s;
const QString screenDeliveriesPath = u"/api/v1/integrations/stores/s1/deliveries"_s;

using Showing = AsyncValueFrame::Showing;

class EcommerceIntegrationsScreenTest : public EcommerceScreenTest {
protected:
    void SetUp() override {
        EcommerceScreenTest::SetUp();
        // One WooCommerce store, s1, is the default. A test that wants other stores has to clear
        // this reply first, or it would be served ahead of the new one.
        backend.on("GET", screenStoresPath).reply(200, ecommerceAnswer({ecommerceStoreRow("s1", "woocommerce", "Nile")}));
    }
    EcommerceIntegrationsScreen& page() { return static_cast<EcommerceIntegrationsScreen&>(*screen); }
    // The frame is used without a null check, so call this only after open and with the key of an
    // existing block.
    Showing block(const char* key) { return findByKey<AsyncValueFrame>(screen.get(), QString::fromLatin1(key))->showing(); }
    // Settled means no longer loading: an error or an empty block counts too. Tests that need a
    // certain outcome check the block's state afterwards.
    bool allShown() {
        return block("ecommerce-stores-state") != Showing::loading && block("ecommerce-orders-state") != Showing::loading &&
               block("ecommerce-deliveries-state") != Showing::loading;
    }
    template <typename W>
    QList<W*> shownOf(const QString& key) {
        QList<W*> shown;
        // Hidden widgets stay in the tree, so finding one by key does not prove that the user sees
        // it. isVisibleTo judges visibility relative to the screen.
        for (W* widget : screen->findChildren<W*>(key))
            if (widget->isVisibleTo(screen.get())) shown << widget;
        return shown;
    }
    QString chipText(const char* key) { return findByKey<AppStatusChip>(screen.get(), QString::fromLatin1(key))->label(); }
    // The widget the table holds in that cell while the row is in view.
    QWidget* cellWidget(int row, int column) {
        QTableView* view = page().ordersSection()->table()->tableView();
        // Rows and columns count from zero: cell (2, 5) holds the status of the third order.
        // indexWidget gives null for a cell without a widget.
        return view->indexWidget(view->model()->index(row, column));
    }
    AppButton* delegateButton(const char* order) {
        // Tests also use the result as a wait condition, since the button may not be there until
        // the table has built its rows.
        return findByKey<AppButton>(screen.get(), u"order-delegate-"_s + QString::fromLatin1(order));
    }
};

}  // namespace

// A phone of spaces leaves no number to call: the button is off with its tooltip, yet the order counts as ready.
TEST_F(EcommerceIntegrationsScreenTest, TheOrdersTableOffersAShipmentOnlyWhereOneCanBeMade) {
    // One order per outcome: o1 is complete, o2 has a blank phone, o3 already has a shipment, and
    // o4 has an empty shipment id, which counts as none.
    backend.on("GET", screenOrdersPath)
        .reply(200, ecommerceAnswer({ecommerceOrderRow("o1", "s1"), ecommerceOrderRow("o2", "s1", {{"customer_phone", "   "}}),
                                     ecommerceOrderRow("o3", "s1", {{"shipment_id", "sh-9"}}),
                                     ecommerceOrderRow("o4", "s1", {{"shipment_id", ""}, {"customer_email", nullptr}})}));
    open<EcommerceIntegrationsScreen>();
    // A loaded block is not enough here. Waiting for the last row's button makes sure the cell
    // widgets exist before they are looked up.
    ASSERT_TRUE(waitUntil([&] { return allShown() && delegateButton("o4"); }));
    EXPECT_EQ(page().ordersSection()->table()->tableView()->model()->columnCount(), 7);
    const struct {
        const char* order;
        bool enabled;
        QString tooltip;
    } cases[] = {{"o1", true, u"اعمل شحنة"_s},
                 {"o2", false, u"الطلب ناقصه رقم موبايل أو عنوان"_s},
                 {"o3", false, u"الطلب ده اتعملت له شحنة"_s},
                 {"o4", true, u"اعمل شحنة"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(delegateButton(c.order)->isEnabled(), c.enabled);
        EXPECT_EQ(delegateButton(c.order)->toolTip(), c.tooltip);
    }
    // o1, o2 and o4 have no shipment, which makes three. The chip asks only about the shipment, so
    // o2 is counted even though its button is off.
    EXPECT_EQ(chipText("ecommerce-orders-ready"), u"3 جاهز"_s);
    // The status follows the same rule: o3 reads as shipped, and o2 as new in spite of its missing
    // phone.
    EXPECT_EQ(findByKey<AppStatusChip>(cellWidget(2, 5), u"order-status"_s)->label(), u"اتعملها شحنة"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(cellWidget(1, 5), u"order-status"_s)->label(), u"جديد"_s);
    EXPECT_EQ(findByKey<ThemedText>(cellWidget(0, 0), u"order-cell-second"_s)->text(), u"WooCommerce"_s);

    backend.on("POST", u"/api/v1/integrations/stores/s1/orders/o1/delegate"_s)
        .reply(200, R"({"data":{"shipment_id":"sh-1"}})");
    click(delegateButton("o1"));
    ASSERT_TRUE(waitUntil([&] { return lastSnackbar() == u"الشحنة اتعملت من الطلب #o1"_s; }));
    // Opening the page made the first read, so a count of two means the delegation caused exactly
    // one more.
    EXPECT_TRUE(waitUntil([&] { return reads(screenOrdersPath) == 2; })) << "a shipment reloads the orders";
}

TEST_F(EcommerceIntegrationsScreenTest, ThirtyDeliveriesCountThirtyAndShowTwentyFiveTiles) {
    std::vector<Json> rows;
    // The 30 rows split into one dead letter (d0), two failed (d1 and d2) and 27 succeeded. Only
    // d1 is replayable, although d2 is in the same state, so a replay button tied to the state
    // would show up as a second one.
    for (int n = 0; n < 30; ++n)
        rows.push_back(ecommerceDeliveryRow(u"d%1"_s.arg(n), n == 0 ? "dead_letter" : n < 3 ? "failed" : "succeeded",
                                            {{"is_replayable", n == 1}}));
    backend.on("GET", screenDeliveriesPath).reply(200, ecommerceAnswer(std::move(rows)));
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown() && screen->findChild<QWidget*>(u"webhook-delivery-d0"_s); }));
    // The chips count the whole list and not just the tiles on show, so this says 30 while 25
    // tiles are built.
    EXPECT_EQ(chipText("webhook-count-received"), u"30 مستلم"_s);
    EXPECT_EQ(chipText("webhook-count-failed"), u"2 ما نجحش"_s);
    EXPECT_EQ(chipText("webhook-count-dead_letter"), u"1 يحتاج تدخل"_s);
    // A state with no deliveries gets no chip at all, instead of one reading zero.
    EXPECT_EQ(screen->findChild<QWidget*>(u"webhook-count-processing"_s), nullptr);
    // The prefix ends in the d of the delivery ids, which keeps other keys such as
    // webhook-delivery-replay out of the count.
    int tiles = 0;
    for (QWidget* widget : screen->findChildren<QWidget*>())
        if (widget->objectName().startsWith(u"webhook-delivery-d"_s)) ++tiles;
    EXPECT_EQ(tiles, 25);
    EXPECT_NE(screen->findChild<QWidget*>(u"webhook-delivery-d24"_s), nullptr);
    EXPECT_EQ(screen->findChild<QWidget*>(u"webhook-delivery-d25"_s), nullptr);
    // Only the one the backend marks replayable offers the replay, whatever its state.
    EXPECT_EQ(shownOf<AppButton>(u"webhook-delivery-replay"_s).size(), 1);
    // Searching inside d1's tile ties the single replay button to the right delivery.
    EXPECT_NE(findByKey<QWidget>(screen->findChild<QWidget*>(u"webhook-delivery-d1"_s), u"webhook-delivery-replay"_s), nullptr);
}

TEST_F(EcommerceIntegrationsScreenTest, AnEmptyLogShowsOnlyTheReceivedChipAndItsLine) {
    // Neither orders nor deliveries are scripted, so both get the fixture's empty default answer.
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown(); }));
    // The received chip is the exception to the rule for empty counts: it stays and shows zero.
    EXPECT_EQ(chipText("webhook-count-received"), u"0 مستلم"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"webhook-deliveries-empty"_s)->text(), u"لسه مفيش طلبات Webhook وصلت"_s);
    for (const char* absent : {"webhook-count-processing", "webhook-count-failed", "webhook-count-dead_letter"})
        EXPECT_EQ(screen->findChild<QWidget*>(QString::fromLatin1(absent)), nullptr) << absent;
    EXPECT_TRUE(findByKey<QWidget>(screen.get(), u"ecommerce-orders-empty"_s)->isVisibleTo(screen.get()));
}

// Each block stands alone: the orders fail with a retry while the stores and deliveries show.
TEST_F(EcommerceIntegrationsScreenTest, AFailingListShowsItsErrorInItsOwnBlockAndItsRetryReadsItAgain) {
    // The failure comes first and an empty list second, so the block can only recover by asking
    // again.
    backend.on("GET", screenOrdersPath).reply(422, R"({"message":"orders are being rebuilt"})").reply(200, R"({"data":[]})");
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown(); }));
    EXPECT_EQ(block("ecommerce-orders-state"), Showing::error);
    EXPECT_EQ(block("ecommerce-stores-state"), Showing::data);
    EXPECT_EQ(block("ecommerce-deliveries-state"), Showing::data);
    auto* orders = findByKey<QWidget>(screen.get(), u"ecommerce-orders-state"_s);
    const QStringList texts = shownTexts(orders);
    // The block names what failed in its own prefix and then adds the general loading message.
    EXPECT_TRUE(texts.join(u"\n"_s).contains(u"مقدرناش نحمل الطلبات: "_s)) << texts.join(u"\n"_s).toStdString();
    EXPECT_TRUE(texts.join(u"\n"_s).contains(u"تعذر تحميل البيانات"_s));
    // The retry is looked up inside the orders block, so the click cannot land on another block's
    // button.
    click(findByKey<QWidget>(orders, u"app_error_retry"_s));
    // An empty order list still shows as data, with its own empty line inside. The stores block
    // differs: without stores it shows as empty.
    EXPECT_TRUE(waitUntil([&] { return block("ecommerce-orders-state") == Showing::data; }));
}

TEST_F(EcommerceIntegrationsScreenTest, NoStoreOffersTheFirstConnectionEvenWhileBusy) {
    // The default store from SetUp has to go, or the page would open with s1.
    backend.on("GET", screenStoresPath).clear().reply(200, R"({"data":[]})");
    // The gate keeps the sync reply back until release, so the controller stays busy while the
    // page is examined.
    ReplyGate held;
    backend.on("POST", u"/api/v1/integrations/stores/s1/sync"_s).reply(FakeReply(200, R"({"data":{"synced":1}})").heldBy(held));
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return block("ecommerce-stores-state") == Showing::empty; }));
    // With no store there is no card to press, so the pull is started on the controller directly.
    // The lambda captures nothing, which matters because the coroutine may still be running after
    // the temporary lambda is gone.
    launch([]() -> QCoro::Task<> {
        co_await rootContainer().read(ecommerceControllerProvider.notifier()).syncIntegration(u"s1"_s);
    }(), "test");
    // The connect button going off is the sign that the page has noticed the running pull.
    ASSERT_TRUE(waitUntil([&] { return !findByKey<AppButton>(screen.get(), u"ecommerce-connect"_s)->isEnabled(); }));
    EXPECT_FALSE(findByKey<AppIconButton>(screen.get(), u"ecommerce-refresh"_s)->isEnabled());
    // Looked up within the stores block, since other blocks may have an empty action of their own.
    auto* first = findByKey<QWidget>(findByKey<QWidget>(screen.get(), u"ecommerce-stores-state"_s), u"app_empty_action"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isEnabled());
    click(first);
    // The first connection must really open while the pull is held, not just look enabled.
    EXPECT_NE(waitForOpenDialog(*screen->window()), nullptr);
    // Lets the held request finish before the fixture is taken down.
    held.release();
}

// A pull runs on the shared controller: every change control waits for it, then the lists come back.
TEST_F(EcommerceIntegrationsScreenTest, APullDisablesTheChangeControlsThenReloadsTheStoresAndOrders) {
    backend.on("GET", screenOrdersPath).reply(200, ecommerceAnswer({ecommerceOrderRow("o1", "s1")}));
    backend.on("GET", screenDeliveriesPath)
        .reply(200, ecommerceAnswer({ecommerceDeliveryRow(u"d1"_s, "failed", {{"is_replayable", true}})}));
    // Held so that the disabled controls can be checked one after another without the pull ending
    // in between.
    ReplyGate held;
    backend.on("POST", u"/api/v1/integrations/stores/s1/sync"_s).reply(FakeReply(200, R"({"data":{"synced":7}})").heldBy(held));
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown() && delegateButton("o1"); }));
    auto* card = findByKey<EcommerceIntegrationCard>(screen.get(), u"store-card-s1"_s);
    click(findByKey<AppButton>(card, u"store-card-sync"_s));
    // The pressed button turning off shows that the busy state has arrived; the controls checked
    // next hang on the same state.
    ASSERT_TRUE(waitUntil([&] { return !findByKey<AppButton>(card, u"store-card-sync"_s)->isEnabled(); }));
    // One control from each part of the page: the card's test, a delivery's replay, an order's
    // delegation and the page's connect.
    for (const QString& key : {u"store-card-test"_s, u"webhook-delivery-replay"_s, u"order-delegate-o1"_s, u"ecommerce-connect"_s})
        EXPECT_FALSE(findByKey<QWidget>(screen.get(), key)->isEnabled()) << key.toStdString();
    held.release();
    // The number comes from synced in the answer, so the toast also proves that the reply was
    // read.
    ASSERT_TRUE(waitUntil([&] { return lastSnackbar() == u"اتسحب 7 طلب"_s; }));
    // The reload may rebuild the table, so the button is looked up anew on each try instead of
    // being kept in a pointer.
    EXPECT_TRUE(waitUntil([&] { return reads(screenOrdersPath) == 2 && delegateButton("o1") && delegateButton("o1")->isEnabled(); }));
    // The one read is from opening the page. The delivery log would show two if the pull reloaded
    // it too.
    EXPECT_EQ(reads(screenDeliveriesPath), 1) << "a pull leaves the deliveries";
}

TEST_F(EcommerceIntegrationsScreenTest, AFailedReplaySaysSoWithItsPrefix) {
    backend.on("GET", screenDeliveriesPath)
        .reply(200, ecommerceAnswer({ecommerceDeliveryRow(u"d1"_s, "failed", {{"is_replayable", true}})}));
    // A 422 whose message must reach the merchant behind the page's own prefix.
    backend.on("POST", u"/api/v1/integrations/stores/s1/deliveries/d1/replay"_s).reply(422, R"({"message":"too soon"})");
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown() && screen->findChild<QWidget*>(u"webhook-delivery-replay"_s); }));
    click(findByKey<QWidget>(screen.get(), u"webhook-delivery-replay"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnackbar().startsWith(u"مقدرناش نعيده: "_s); }));
    // The backend's reason has to survive, as the prefix alone would not say why the replay was
    // refused.
    EXPECT_TRUE(lastSnackbar().contains(u"too soon"_s));
}

// A failed test says nothing and keeps the facts of the last one that answered.
TEST_F(EcommerceIntegrationsScreenTest, AStoreCardKeepsItsLastTestThroughAFailedOne) {
    // Three providers that the card treats differently: s1 can be tested, while s2 and s3 offer no
    // test button.
    backend.on("GET", screenStoresPath)
        .clear()
        .reply(200, ecommerceAnswer({ecommerceStoreRow("s1", "woocommerce", "Nile", {{"status", "pending"}}),
                                     ecommerceStoreRow("s2", "easyorders", "Delta", {{"status", "error"}}),
                                     ecommerceStoreRow("s3", "magento", "Other")}));
    // The first test answers and the second fails, in the order of the two clicks below.
    backend.on("POST", u"/api/v1/integrations/stores/s1/validate"_s)
        .reply(200, R"({"data":{"credentials_valid":true}})")
        .reply(503, R"({"message":"down"})");
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown() && screen->findChild<QWidget*>(u"store-card-s3"_s); }));
    auto* woo = findByKey<EcommerceIntegrationCard>(screen.get(), u"store-card-s1"_s);
    // Reads the lines from the card on every call, so a card that rebuilds its facts between two
    // checks is still read correctly.
    const auto facts = [&] {
        QStringList texts;
        for (ThemedText* line : woo->findChildren<ThemedText*>(u"store-card-fact"_s)) texts << line->text();
        return texts;
    };
    // Before any test the card shows one fact, the REST API line, so a second line can only come
    // from a test.
    EXPECT_EQ(facts(), QStringList{u"REST API: wc/v3 (https)"_s});
    // The store's own status is pending, yet the card labels it as active; only s2's error status
    // gets the error label here.
    EXPECT_EQ(findByKey<AppStatusChip>(woo, u"store-card-status"_s)->label(), u"نشط"_s);
    auto* easy = findByKey<QWidget>(screen.get(), u"store-card-s2"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(easy, u"store-card-status"_s)->label(), u"خطأ"_s);
    EXPECT_EQ(easy->findChild<QWidget*>(u"store-card-test"_s), nullptr);
    auto* other = findByKey<QWidget>(screen.get(), u"store-card-s3"_s);
    EXPECT_EQ(other->findChild<QWidget*>(u"store-card-test"_s), nullptr);
    // A provider the page has no logo for, magento here, gets the public icon.
    EXPECT_NE(other->findChild<QWidget*>(u"ecommerce-provider-public"_s), nullptr);

    click(findByKey<AppButton>(woo, u"store-card-test"_s));
    // The successful test adds its line to the REST API one, which makes two.
    ASSERT_TRUE(waitUntil([&] { return facts().size() == 2; }));
    EXPECT_EQ(facts().last(), u"Credentials valid: true"_s);
    click(findByKey<AppButton>(woo, u"store-card-test"_s));
    // Waiting for the second request alone would be too early, since its answer may still be on
    // the way. isTesting turning false shows that the failure has been handled.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/integrations/stores/s1/validate"_s).size() == 2 &&
                                       !woo->isTesting(); }));
    EXPECT_EQ(facts().last(), u"Credentials valid: true"_s);
    EXPECT_TRUE(findByKey<AppButton>(woo, u"store-card-test"_s)->isEnabled());
    // Covers both tests: neither the one that answered nor the failed one raises a toast.
    EXPECT_TRUE(lastSnackbar().isEmpty());
}

// The refresh key reads all three lists again and the refresh ends only once the last has answered.
TEST_F(EcommerceIntegrationsScreenTest, TheRefreshKeyWaitsForAllThreeLists) {
    ReplyGate held;
    // The page loads fully before the held reply is scripted; otherwise the first load itself
    // would hang on the gate.
    open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return allShown(); }));
    backend.on("GET", screenDeliveriesPath).reply(FakeReply(200, R"({"data":[]})").heldBy(held));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // The key goes straight to the body widget, so the test does not depend on window focus.
    QCoreApplication::sendEvent(findByKey<QWidget>(screen.get(), u"ecommerce-body"_s), &press);
    // The orders have been read a second time while the refresh is still marked as running.
    ASSERT_TRUE(waitUntil([&] { return page().isRefreshing() && reads(screenOrdersPath) == 2; }));
    // Opening the page reads the stores three times: for their own list, for the orders and for
    // the deliveries, because the last two look up the stores first. The refresh does the same
    // again, and 3 + 3 gives 6.
    EXPECT_TRUE(waitUntil([&] { return reads(screenStoresPath) == 6; }));
    // The stores and orders have been asked again and only the deliveries are held, so the refresh
    // must not end yet and its button stays off.
    EXPECT_FALSE(findByKey<AppIconButton>(screen.get(), u"ecommerce-refresh"_s)->isEnabled());
    EXPECT_TRUE(page().isRefreshing());
    held.release();
    EXPECT_TRUE(waitUntil([&] { return !page().isRefreshing(); }));
    EXPECT_TRUE(findByKey<AppIconButton>(screen.get(), u"ecommerce-refresh"_s)->isEnabled());
}

TEST_F(EcommerceIntegrationsScreenTest, TheStoresPageInEachLook) {
    // The rows aim at the layout's harder cases: a long Arabic name with an error line, a store
    // with settings, and one with neither.
    backend.on("GET", screenStoresPath)
        .clear()
        .reply(200, ecommerceAnswer({ecommerceStoreRow("s1", "woocommerce", "متجر النيل للأدوات المنزلية",
                                                       {{"last_sync_at", "2026-03-05T09:07:00Z"},
                                                        {"last_error", "The store refused the consumer key"}}),
                                     ecommerceStoreRow("s2", "shopify", "Delta Shop",
                                                       {{"settings", {{"apiVersion", "2024-10"}, {"scopes", "read_orders"}}}}),
                                     ecommerceStoreRow("s3", "easyorders", "EasyOrders Store")}));
    // Orders are scripted for s1 alone; s2 and s3 fall back to the empty default answer. The three
    // rows show an order with several lines, one with a blank phone and one already shipped.
    backend.on("GET", screenOrdersPath)
        .reply(200, ecommerceAnswer({ecommerceOrderRow("1001", "s1", {{"currency", "egp"}, {"shipping_city", "القاهرة"},
                                                                     {"items", Json::parse(R"([{"id":"i1","name":"صابون"},{"id":"i2","name":"شمعة"},{"id":"i3","name":"محفظة"}])")}}),
                                     ecommerceOrderRow("1002", "s1", {{"customer_phone", " "}, {"currency", "XOF"}}),
                                     ecommerceOrderRow("1003", "s1", {{"shipment_id", "sh-1"}})}));
    // Three different states, the first with nearly every optional field filled, the last with
    // none.
    backend.on("GET", screenDeliveriesPath)
        .reply(200, ecommerceAnswer({ecommerceDeliveryRow(u"d1"_s, "dead_letter",
                                                          {{"store_name", "متجر النيل"}, {"event_type", "order.updated"},
                                                           {"external_order_id", "1001"}, {"http_status", 500},
                                                           {"attempt_count", 5}, {"is_replayable", true},
                                                           {"last_error", "The order matched no merchant"}}),
                                     ecommerceDeliveryRow(u"d2"_s, "succeeded", {{"replay_requested_at", "2026-03-05T10:00:00Z"}}),
                                     ecommerceDeliveryRow(u"d3"_s, "processing")}));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // The theme and language are in place before the page is built, so its widgets are created
        // in the look being pictured.
        applyThemeToApplication(look.theme());
        // Lives for one pass of the loop, which gives every look its own language.
        ScopedLanguage language(QString::fromLatin1(look.language));
        open<EcommerceIntegrationsScreen>(1280);
        ASSERT_TRUE(waitUntil([&] { return allShown() && delegateButton("1003"); }));
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"ecommerce_stores_"_s + QString::fromLatin1(look.name))));
        // The page is closed within the pass, while its language still holds and before the next
        // theme is applied.
        screen.reset();
    }
    // The theme belongs to the whole application, so it is set back to light for the tests that
    // run after this one.
    applyThemeToApplication(AppTheme::lightTheme());
}
