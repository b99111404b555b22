/*
 * Runs the transactions screen against a fake backend and checks both what it asks for and what it
 * shows. A test registers the JSON replies first, then signs in with a role and opens the screen
 * with a scope, because the screen may read as soon as it opens. From there the tests click chips,
 * the pager, rows and refresh, and compare the recorded requests, the visible widgets and the
 * router's location.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/finance/presentation/wallet/finance_transaction_row_view.h"
#include "features/finance/presentation/wallet/finance_transactions_screen.h"
#include "features/finance/presentation/wallet/transactions_pending_bar.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

const QString listPath = u"/api/v1/finance/transactions"_s;

// Wraps rows in the reply envelope. The text is spliced in as raw JSON, so it must be a complete
// array, "[]" for none. The pending count is independent of the rows, and the pending amount stays
// 300 whatever the count.
QByteArray pageOf(const char* rows, int pending = 0, bool hasMore = false) {
    return QByteArray(R"({"data":{"scope_required":false,"window_days":45,"rows":)") + rows +
           R"(,"pending_count":)" + QByteArray::number(pending) + R"(,"pending_amount":300,"has_more":)" +
           (hasMore ? "true" : "false") + "}}";
}

class FinanceTransactionsScreenTest : public MoneyScreenTest {
protected:
    FinanceTransactionsScreen* openAs(UserRole role, FinanceTransactionsScope scope) {
        signIn(moneyProfile(role));
        return open<FinanceTransactionsScreen>(std::move(scope));
    }
    bool showing(const QString& key) {
        // Looks the widget up again at each poll, so one created only after a reply is still
        // found, and one that exists but is hidden does not count.
        return waitUntil([&] {
            QWidget* found = screen->findChild<QWidget*>(key);
            return found && found->isVisible();
        });
    }
    AppButton* chip(const QString& value) { return findByKey<AppButton>(screen.get(), u"transaction_type-"_s + value); }
    // Compares names only, so a parameter sent with an empty value still counts as present. At
    // least one request must have been recorded before the call.
    bool lastHas(const QString& key) const {
        for (const auto& [name, value] : backend.requests().last().query)
            if (name == key) return true;
        return false;
    }
};

}  // namespace

TEST_F(FinanceTransactionsScreenTest, StaffWithoutAScopeSeeWhereToPickOneAndNothingIsRead) {
    openAs(UserRole::admin, {});
    ASSERT_TRUE(showing(u"scope_required_state"_s));
    // With an empty scope the screen decides by itself that a scope is needed. The last test
    // covers the other way into this state, where the backend asks for it.
    EXPECT_EQ(reads(listPath), 0);
    click(screen.get(), u"scope_required_custody"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/custody"_s);
}

TEST_F(FinanceTransactionsScreenTest, TheRouteTypeSelectsItsChipAndEveryChoiceStartsAtTheFirstPage) {
    // has_more is true although a single row comes back, which gives the pager a next page to go
    // to.
    backend.on("GET", listPath).reply(200, pageOf(R"([{"type":"shipping_fee","amount":20,"status":"completed"}])", 0, true));
    auto* transactions = openAs(UserRole::finance, {.type = u"shipping_fee"_s, .courierId = u"c1"_s});
    ASSERT_TRUE(showing(u"finance_transaction_row"_s));
    EXPECT_EQ(chip(u"shipping_fee"_s)->variant(), AppButtonVariant::primary);
    const RecordedRequest first = backend.requests().first();
    EXPECT_EQ(first.queryValue(u"courier_id"_s), u"c1"_s);
    EXPECT_EQ(first.queryValue(u"type"_s), u"shipping_fee"_s);
    // This is the first request, so the 45 days are sent before any reply has told the screen its
    // window.
    EXPECT_EQ(first.queryValue(u"days"_s), u"45"_s);

    click(findByKey<AppPager>(screen.get(), u"probe_pager"_s)->nextButton());
    ASSERT_TRUE(backend.waitForRequest(2));
    // Pages hold 20 rows, so the second page starts at offset 20. The range reads 21 – 40 although
    // the reply holds one row: it follows from the page and its size, not from the rows received.
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"20"_s);
    ASSERT_TRUE(showing(u"probe_pager"_s));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"app_pager_range"_s)->text(), u"21 – 40"_s);

    // Clicked from the second page, so the return to offset 0 is a real change. Choosing all
    // clears the filter and leaves the type parameter out of the request instead of sending a
    // value for it.
    click(chip(u"all"_s));
    ASSERT_TRUE(backend.waitForRequest(3));
    EXPECT_EQ(transactions->pageIndex(), 0);
    EXPECT_EQ(transactions->typeFilter(), std::nullopt);
    EXPECT_FALSE(lastHas(u"type"_s));
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"0"_s);
    EXPECT_EQ(chip(u"all"_s)->variant(), AppButtonVariant::primary);
}

TEST_F(FinanceTransactionsScreenTest, RowsTellWhatWhoAndWhenInTheColourOfTheirStatus) {
    // The first row is complete; the others have no name, date or description and show dashes. The
    // third has an unknown type and an upper-case status: its title is the raw code and its colour
    // is sky, not the green of the first row.
    backend.on("GET", listPath)
        .reply(200, pageOf(R"([
            {"type":"courier_cash_collection","amount":150,"status":"completed","counterparty_name":"Ali",
             "created_at":"2024-05-01T10:00:00","description":"COD of AWB-1","shipment_id":"s1"},
            {"type":"deposit","amount":-20,"status":"pending"},
            {"type":"mystery_code","amount":5,"status":"COMPLETED"},
            {"type":"merchant_payout","amount":1,"status":"rejected"}])",
                           3));
    openAs(UserRole::operation, {.merchantId = u"m1"_s});
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<FinanceTransactionRowView*>().size() == 4; }));
    // The checks below pair rows by index, so they rely on the widgets being found in the order of
    // the reply.
    const QList<FinanceTransactionRowView*> rows = screen->findChildren<FinanceTransactionRowView*>();
    const struct {
        QString title;
        QString subtitle;
        // Line limit of the subtitle: three when a description follows on a line of its own, two
        // without one.
        int lines;
        quint32 tone;
    } expected[] = {
        {u"Consignee COD Collection"_s, u"Ali · 2024/05/01 - 10:00\nCOD of AWB-1"_s, 3, FinanceTone::green},
        {u"Deposit"_s, u"- · -"_s, 2, FinanceTone::amber},
        {u"mystery_code"_s, u"- · -"_s, 2, FinanceTone::sky},
        {u"Merchant Payout"_s, u"- · -"_s, 2, FinanceTone::red},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(findByKey<ThemedText>(rows[i], u"finance_transaction_title"_s)->text(), expected[i].title);
        auto* subtitle = findByKey<ThemedText>(rows[i], u"finance_transaction_subtitle"_s);
        EXPECT_EQ(subtitle->text(), expected[i].subtitle);
        EXPECT_EQ(subtitle->maxLines(), expected[i].lines);
        EXPECT_EQ(findByKey<TintedIconView>(rows[i], u"finance_transaction_icon"_s)->colour(), expected[i].tone);
    }
    EXPECT_EQ(FinanceTransactionRowView::iconName(u"deposit"_s), u"swap_vert"_s);
    EXPECT_EQ(FinanceTransactionRowView::iconName(u"shipping_fee"_s), u"local_shipping"_s);
    // The three-line row has the height of its three lines, and every row a name for screen readers.
    ASSERT_TRUE(grabToPng(screen.get(), galleryImagePath(u"finance_transactions_rows"_s)));
    EXPECT_TRUE(cutTexts(screen.get()).isEmpty()) << cutTexts(screen.get()).join(u"; "_s).toStdString();
    EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
    const QList<AppKpiItem> pending = screen->findChild<TransactionsPendingBar*>()->items();
    // The reply says three are pending while just one of the four rows is, so the bar is fed by
    // the reply's count.
    EXPECT_EQ(pending.first().color, FinanceTone::amber);

    // The row without a shipment goes first; after the other click the location would already be
    // the shipment's and this check could not hold.
    click(rows[1]);  // no shipment: stays
    EXPECT_NE(router->currentLocation(), u"/shipments/s1"_s);
    click(rows[0]);
    EXPECT_EQ(router->currentLocation(), u"/shipments/s1"_s);
}

TEST_F(FinanceTransactionsScreenTest, AnEmptyScopeNamesTheWindowAndAScopeTheBackendAsksForShowsThePicker) {
    // The replies are used in order, the empty page on opening and the second on refresh. The
    // second also carries a row, to show that scope_required wins over rows that come with it.
    backend.on("GET", listPath)
        .reply(200, pageOf("[]"))
        .reply(200, R"({"data":{"scope_required":true,"rows":[{"type":"deposit","amount":1}]}})");
    openAs(UserRole::finance, {.shipmentId = u"s9"_s});
    ASSERT_TRUE(showing(u"finance_empty_state"_s));
    EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"finance_empty_state"_s), u"app_empty_title"_s)->text(), u"No Transactions in This Scope"_s);
    EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"finance_empty_state"_s), u"app_empty_message"_s)->text(),
              u"Last 45 days · try selecting another transaction filter"_s);
    click(screen.get(), u"finance_page_refresh"_s);
    ASSERT_TRUE(showing(u"scope_required_state"_s));
    EXPECT_TRUE(screen->findChildren<FinanceTransactionRowView*>().isEmpty());
}
