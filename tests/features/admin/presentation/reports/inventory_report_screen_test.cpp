/*
 * Runs the inventory report screen against a scripted backend and a fake export service and checks
 * what reaches the user. A test registers its replies first; open() then signs an admin in and
 * shows the page, and waitForData() holds until the page's AsyncValueFrame shows data. From there
 * on, figures, tables and hints are read from the widgets by object name. The export test steers
 * and inspects the page through the shared fake, while the user-switch test works through the
 * global session and its auth events.
 */
#include "features/admin/presentation/screens/admin_inventory_report_screen.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "support/fake_report_export_service.h"
#include "support/reply_gate.h"

#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

const QString inventoryScreenPath = u"/api/v1/reports/inventory-summary"_s;

// Builds the reply body under "data". The summary mixes kinds of number: the text "12" reads as 12
// and the text "12.5" as 0, while the numbers 12.5 and 2.5 round to 13 and 3. The first test
// expects exactly these in its first four cards.
QByteArray stockWith(int merchants, int products, bool optionalLists = true) {
    Json report = Json::parse(R"({"summary":{"total_products":"12","total_merchants":"12.5",
        "total_quantity_on_hand":12.5,"total_quantity_available":2.5,"low_stock_count":0,"out_of_stock_count":1},
        "order_stats":{"today_orders":3,"total_shipped":18420}})");
    Json rows = Json::array(), items = Json::array();
    for (int i = 0; i < merchants; ++i)
        rows.push_back({{"merchant_name", "Merchant " + std::to_string(i)}, {"total_on_hand", i}});
    for (int i = 0; i < products; ++i) items.push_back({{"product_name", "Product " + std::to_string(i)}});
    report["by_merchant"] = rows;
    report["top_products"] = items;
    // Without this step the two keys are absent, which is a different input from an empty list.
    // The inbound row carries no status, so its label has to come from the fallback, Pending.
    if (optionalLists) {
        report["low_stock"] = Json::parse(R"([{"product_name":"Ink","available":0},{"product_name":"Pen","available":3}])");
        report["recent_inbound"] = Json::parse(R"([{"merchant_name":"Nile","item_count":2}])");
    }
    return QByteArray::fromStdString(Json{{"data", report}}.dump());
}

class InventoryReportScreenTest : public CourierFleetTest {
protected:
    // Shared with the provider override, so a test can change the outcome while the page is open
    // and read the recorded exports afterwards.
    std::shared_ptr<FakeReportExportService> exports = std::make_shared<FakeReportExportService>();
    AdminInventoryReportScreen* page = nullptr;

    void open(int width = 1200) {
        // Signing in with the override comes before the page is built, so that the page finds the
        // fake when it asks for the export service.
        signInAs(branchUser(UserRole::admin),
                 {reportExportServiceProvider.overrideWithValue(std::shared_ptr<ReportExportService>(exports))});
        page = &show(new AdminInventoryReportScreen, {width, 900});
    }
    AsyncValueFrame::Showing showing() const {
        return findByKey<AsyncValueFrame>(page, u"inventory-report"_s)->showing();
    }
    void waitForData() { ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; })); }
    // Gives -1 when the page has no such table, which keeps a table left out apart from one shown
    // with 0 rows.
    int rowsOf(const QString& key) const {
        auto* table = page->findChild<PremiumDataTable*>(key);
        return table ? table->tableView()->model()->rowCount() : -1;
    }
    // Hidden widgets are skipped. isVisibleTo(page) judges visibility relative to the page, so the
    // state of the window around it does not matter.
    QStringList visibleTexts(const QString& key) const {
        QStringList texts;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (child->objectName() == key && child->isVisibleTo(page)) texts << paintedText(child);
        return texts;
    }
    // The session is seeded before the event goes out, so whoever reacts to the event already
    // finds the new id. The wait ends once the provider has caught up.
    void switchUser(const QString& id) {
        BackendSession::instance().seed(id, id + u"@x.io"_s, std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return root().read(currentUserIdProvider) == id; }));
    }
};

TEST_F(InventoryReportScreenTest, TenFiguresEveryMerchantTwentyProductsAndTheOptionalLists) {
    // 12 merchants and 35 products tell the two tables apart: the merchants are listed in full,
    // the products stop at 20.
    backend.on("GET", inventoryScreenPath).reply(200, stockWith(12, 35));
    open();
    waitForData();
    const QStringList values = visibleTexts(u"report-kpi-value"_s);
    ASSERT_EQ(values.size(), 10);
    EXPECT_EQ(values.mid(0, 4), (QStringList{u"12"_s, u"0"_s, u"13"_s, u"3"_s}));
    EXPECT_EQ(rowsOf(u"inventory-merchant-table"_s), 12);
    EXPECT_EQ(rowsOf(u"inventory-products-table"_s), 20);
    EXPECT_EQ(rowsOf(u"inventory-low-stock-table"_s), 2);
    auto* lowStock = findByKey<PremiumDataTable>(page, u"inventory-low-stock-table"_s)->tableView()->model();
    // Column 5 takes its colour from the stock left: Ink with 0 available is red, Pen with 3 is
    // amber.
    EXPECT_EQ(lowStock->index(0, 5).data(Qt::ForegroundRole).value<QColor>().rgba(), AppPalette::red500);
    EXPECT_EQ(lowStock->index(1, 5).data(Qt::ForegroundRole).value<QColor>().rgba(), AppPalette::amber500);
    EXPECT_EQ(visibleTexts(u"inventory-inbound-status-label"_s), QStringList{u"Pending"_s});
    EXPECT_EQ(unnamedControls(page), QStringList());
}

TEST_F(InventoryReportScreenTest, WithoutTheOptionalListsTheirSectionsSayTheyAreEmpty) {
    backend.on("GET", inventoryScreenPath).reply(200, stockWith(0, 0, false));
    open(420);
    waitForData();
    // Four hints: two for the lists that came empty and two for the lists that did not come at
    // all.
    EXPECT_EQ(visibleTexts(u"report-empty-hint"_s).size(), 4);
    EXPECT_EQ(rowsOf(u"inventory-merchant-table"_s), -1);
}

TEST_F(InventoryReportScreenTest, ASummaryGivenAsAListShowsTheErrorWithARetryThatAsksAgain) {
    // The first reply has status 200, so the error must come from the summary being a list instead
    // of an object. The second reply serves the retry.
    backend.on("GET", inventoryScreenPath)
        .reply(200, R"({"data":{"summary":[],"order_stats":{},"by_merchant":[],"top_products":[]}})")
        .reply(200, stockWith(1, 1));
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    click(page, u"app_error_retry"_s);
    waitForData();
    EXPECT_EQ(backend.requestsTo("GET", inventoryScreenPath).size(), 2);
}

TEST_F(InventoryReportScreenTest, ExportsSendTheReportShownAndSayOnlyWhatHappened) {
    backend.on("GET", inventoryScreenPath).reply(200, stockWith(2, 1));
    open();
    waitForData();
    // The cancelled case runs first, before an export has put up a message, so its check for an
    // empty snack does not meet the text of an earlier case.
    const struct {
        const char* button;
        FileSaveOutcome outcome;
        bool fails;
        QString snack;
    } cases[] = {{"inventory-report-excel", FileSaveOutcome::cancelled, false, QString()},
                 {"inventory-report-excel", FileSaveOutcome::saved, false, u"Inventory Excel report exported"_s},
                 {"inventory-report-pdf", FileSaveOutcome::saved, false, u"Inventory PDF report generated"_s},
                 {"inventory-report-pdf", FileSaveOutcome::saved, true, u"disk full"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        exports->outcome = c.outcome;
        // Set on each round, so a failure does not carry over into the next case. When it is set,
        // its text is expected in the snack even though the outcome says saved.
        exports->failure = c.fails ? std::make_exception_ptr(std::runtime_error("disk full")) : nullptr;
        const qsizetype before = exports->staffStockExports.size();
        findByKey<AppButton>(page, QString::fromLatin1(c.button))->click();
        ASSERT_TRUE(waitUntil([&] { return exports->staffStockExports.size() == before + 1; }));
        // The absence of a snack cannot be waited for. Handling the pending events first gives a
        // wrong message the chance to appear before the check.
        QCoreApplication::processEvents();
        if (c.snack.isEmpty()) EXPECT_TRUE(lastSnack().isEmpty());
        else EXPECT_TRUE(waitUntil([&] { return lastSnack() == c.snack; })) << lastSnack().toStdString();
    }
    EXPECT_EQ(exports->staffStockExports.first().format, u"inventory-xlsx"_s);
    // Two merchants, as in stockWith(2, 1): the export was handed the report on screen.
    EXPECT_EQ(exports->staffStockExports.last().report.at("by_merchant").size(), 2u);
    EXPECT_EQ(backend.requestsTo("GET", inventoryScreenPath).size(), 1);  // exports fetch nothing
}

TEST_F(InventoryReportScreenTest, AnotherUserNeverSeesThePreviousUsersFigures) {
    ReplyGate gate;
    // The first user gets 3 merchants at once. The second user's reply, with 1 merchant, is held
    // by the gate, which keeps the loading state in place long enough to be checked.
    backend.on("GET", inventoryScreenPath).reply(200, stockWith(3, 1)).reply(FakeReply(200, stockWith(1, 1)).heldBy(gate));
    BackendSession::instance().seed(u"first"_s, u"first@x.io"_s, std::nullopt);
    open();
    waitForData();
    EXPECT_EQ(root().read(currentUserIdProvider), u"first"_s);
    EXPECT_EQ(rowsOf(u"inventory-merchant-table"_s), 3);
    switchUser(u"second"_s);
    // While the reply is held, the page must show loading and not the first user's 3 rows.
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::loading; }));
    gate.release();
    waitForData();
    EXPECT_EQ(rowsOf(u"inventory-merchant-table"_s), 1);
}

TEST_F(InventoryReportScreenTest, GalleryImages) {
    backend.on("GET", inventoryScreenPath).reply(200, stockWith(6, 4));
    for (const GalleryLook& look : galleryLooks) {
        for (int width : {1200, 420}) {
            SCOPED_TRACE(look.name);
            // Theme and language are set before open(), so the page is built in them. The language
            // lasts for one pass of the loop.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(width);
            waitForData();
            QCoreApplication::processEvents();
            EXPECT_TRUE(grabToPng(page, galleryImagePath(u"inventory_report_%1_"_s.arg(width) +
                                                         QString::fromLatin1(look.name))));
        }
    }
    // The theme belongs to the whole application, so it is put back for the tests that run later
    // in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
