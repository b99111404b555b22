/*
 * Drives the merchant invoice list screen against a scripted backend and checks both the query it
 * sends and the widgets it then shows. A test scripts the reply for the invoices path first, then
 * signs a user in and opens the screen, and waits for a request or for widgets before it asserts,
 * because replies arrive through the event loop. The helpers read the fixture's current screen and
 * the backend's last request, so they speak of whichever screen was opened last. The gallery test
 * also changes application-wide settings and sets them again at its end.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/invoice_card.h"
#include "features/finance/presentation/invoices/invoice_summary_bar.h"
#include "features/finance/presentation/invoices/merchant_invoice_list_screen.h"
#include "features/finance/presentation/shared/finance_chips_bar.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

const QString invoicesPath = u"/api/v1/invoices"_s;

// The rows cover both signs of a payout: i1 nets 5000 - 400 = 4600 and waits for its payout, while
// i2 nets 100 - 250 = -150, so that merchant owes 150. The totals below agree with these rows. The
// empty merchant_name of i2 exercises the card's fallback title.
const QByteArray twoInvoices = R"({"data":{"rows":[
    {"invoice_id":"i1","invoice_number":"INV-0001","merchant_id":"m1","merchant_name":"Nile Store",
     "period_start":"2024-05-01T00:00:00","period_end":"2024-05-31T00:00:00","shipments_count":10,
     "delivered_count":8,"returned_count":2,"delivered_cod":5000,"shipping_fees":400,"net_payout":4600,
     "payment_state":"awaiting_payout","status":"issued"},
    {"invoice_id":"i2","invoice_number":"INV-0002","merchant_id":"m2","merchant_name":"",
     "period_start":"2024-05-01T00:00:00","period_end":"2024-05-31T00:00:00","shipments_count":3,
     "delivered_count":1,"returned_count":2,"delivered_cod":100,"shipping_fees":250,"net_payout":-150,
     "payment_state":"draft","status":"draft"}],
  "total":2,"awaiting_payout_count":1,"awaiting_payout_amount":4600,"paid_count":0,"paid_amount":0,
  "merchant_owes_count":1,"merchant_owes_amount":150,"has_more":false}})";

class MerchantInvoiceListTest : public MoneyScreenTest {
protected:
    // The profile carries merchant m7, which matches neither row, so an m7 seen in a query can
    // only have come from the signed-in user.
    MerchantInvoiceListScreen* openAs(UserRole role, MerchantInvoiceListOptions options) {
        signIn(moneyProfile(role, u"m7"_s));
        return open<MerchantInvoiceListScreen>(std::move(options));
    }
    AppButton* chip(const QString& value) { return findByKey<AppButton>(screen.get(), u"invoice_state-"_s + value); }
    // Looks for the name itself, because the tests must know that a parameter was left out and not
    // merely that its value is empty. At least one request must have been recorded before the
    // call.
    bool lastHas(const QString& key) const {
        for (const auto& [name, value] : backend.requests().last().query)
            if (name == key) return true;
        return false;
    }
    // Waits for the exact number of cards and gives false when the wait runs out.
    bool cardsShown(int count) {
        return waitUntil([&] { return screen->findChildren<InvoiceCard*>().size() == count; });
    }
};

}  // namespace

TEST_F(MerchantInvoiceListTest, TheRouteStateSelectsItsChipAndAllSendsNoStateFromTheFirstPage) {
    // The rows are empty, but a total of 30 with has_more set still gives the pager a next page to
    // go to.
    backend.on("GET", invoicesPath).reply(200, R"({"data":{"rows":[],"total":30,"has_more":true}})");
    auto* list = openAs(UserRole::finance, {.initialState = u"merchant_owes"_s});
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_EQ(backend.requests().last().queryValue(u"state"_s), u"merchant_owes"_s);
    EXPECT_FALSE(lastHas(u"merchant_id"_s));
    EXPECT_EQ(chip(u"merchant_owes"_s)->variant(), AppButtonVariant::primary);
    // The pager is not there until the reply has been handled, so it is waited for before its
    // button is pressed.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<AppPager*>(u"finance_pager"_s) != nullptr; }));
    click(findByKey<AppPager>(screen.get(), u"finance_pager"_s)->nextButton());
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_EQ(list->pageIndex(), 1);
    // The offset is the page index times the page size: index 1 gives 20, so a page holds 20 rows.
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"20"_s);

    // Changing the state while on the second page must go back to the first, or offset 20 would be
    // applied to a different set of invoices.
    click(chip(u"all"_s));
    ASSERT_TRUE(backend.waitForRequest(3));
    EXPECT_EQ(list->pageIndex(), 0);
    EXPECT_FALSE(lastHas(u"state"_s));
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"0"_s);
}

TEST_F(MerchantInvoiceListTest, EachPlaceHasItsOwnHeader) {
    backend.on("GET", invoicesPath).reply(200, twoInvoices);
    const struct {
        const char* name;
        UserRole role;
        MerchantInvoiceListOptions options;
        const char* title;  // none: no header
        bool walletButton;
    } cases[] = {
        {"finance list", UserRole::finance, {}, "Merchant Invoices", false},
        {"merchant's own", UserRole::merchant, {.merchantView = true}, "My Invoices", true},
        {"embedded", UserRole::merchant, {.merchantView = true, .embedded = true}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAs(c.role, c.options);
        ASSERT_TRUE(cardsShown(2));
        auto* header = screen->findChild<AppPageHeader*>();
        EXPECT_EQ(header != nullptr, c.title != nullptr);
        EXPECT_EQ(screen->findChild<QWidget*>(u"finance_page_refresh"_s) != nullptr, c.title != nullptr);
        // The embedded case has no header, so its title is read only where one is expected.
        if (c.title) EXPECT_EQ(findByKey<ThemedText>(header, u"app_page_header_title"_s)->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(screen->findChild<QWidget*>(u"invoices_wallet"_s) != nullptr, c.walletButton);
        if (c.walletButton) {
            click(screen.get(), u"invoices_wallet"_s);
            EXPECT_EQ(router->currentLocation(), u"/wallet"_s);
        }
    }
    // A merchant's list is always his own, whatever the screen asks.
    EXPECT_EQ(backend.requests().last().queryValue(u"merchant_id"_s), u"m7"_s);
}

TEST_F(MerchantInvoiceListTest, TheCardsFollowTheSummaryAndANarrowPageScrollsTheChipsSideways) {
    backend.on("GET", invoicesPath).reply(200, twoInvoices);
    openAs(UserRole::admin, {});
    ASSERT_TRUE(cardsShown(2));
    const QList<AppKpiItem> figures = screen->findChild<InvoiceSummaryBar*>()->items();
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures[2].label, u"Merchant Debit Balances"_s);
    // The cards are expected in the order of the rows, so cards[0] is i1 and cards[1] is i2, whose
    // empty name is replaced by the word "Merchant".
    const QList<InvoiceCard*> cards = screen->findChildren<InvoiceCard*>();
    EXPECT_EQ(findByKey<ThemedText>(cards[0], u"invoice_card_title"_s)->text(), u"Nile Store"_s);
    EXPECT_EQ(findByKey<ThemedText>(cards[1], u"invoice_card_title"_s)->text(), u"Merchant"_s);
    click(cards[0]);
    EXPECT_EQ(router->currentLocation(), u"/finance/invoices/i1"_s);

    auto* chips = findByKey<FinanceChipsBar>(screen.get(), u"finance_chips_bar"_s);
    EXPECT_TRUE(chips->isFilterBar());
    screen->resize(560, 800);
    // The bar changes its form in answer to the resize through the event loop, hence the waits in
    // both directions.
    ASSERT_TRUE(waitUntil([&] { return !chips->isFilterBar(); }));
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen.get(), u"finance_chips_scroll_row"_s)->isVisible(); }));
    // isVisibleTo asks whether the chip is hidden, not whether it is clipped, so a chip scrolled
    // out of sight still passes.
    EXPECT_TRUE(chip(u"draft"_s)->isVisibleTo(screen.get()));
    screen->resize(900, 800);
    ASSERT_TRUE(waitUntil([&] { return chips->isFilterBar(); }));
}

TEST_F(MerchantInvoiceListTest, NoInvoicesInAStateIsTheEmptyState) {
    backend.on("GET", invoicesPath).reply(200, R"({"data":{"rows":[],"total":0}})");
    openAs(UserRole::platformOwner, {.initialState = u"paid"_s});
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen.get(), u"async_empty"_s)->isVisible(); }));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"No Invoices in This State"_s);
}

TEST_F(MerchantInvoiceListTest, GalleryImages) {
    backend.on("GET", invoicesPath).reply(200, twoInvoices);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the screen opens so that it is built with them; the
        // language object lives until the image has been taken.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openAs(UserRole::finance, {});
        ASSERT_TRUE(cardsShown(2));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"merchant_invoices_"_s + QString::fromLatin1(look.name))));
    }
    // The theme and the layout direction belong to the application and would outlast this test, so
    // they are set to light and right-to-left once the screen is gone.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
